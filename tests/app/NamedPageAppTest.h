#pragma once

#include "TemplateTestSupport.h"

#include "app/menus/MainMenu.h"
#include "document/facade/SKTDocument.h"
#include "model/SKTText.h"
#include "platform/UserDefaults.h"

#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QTest>

// The application launched as a product, with the page the user works on saved under a name.
class NamedPageAppTest : public TemplateAppTest {
protected:
    // A text box typed onto the page of the window, below those typed before.
    void type(const QString& text)
    {
        window->addGraphicViewTextBox(text, {}, -99, QRectF(40, 40 + 50 * typed++, 300, 40));
    }
    // The action sent from the window, made the active one first as the user's click makes it.
    void sendFromWindow(const QString& action)
    {
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        delegate->sendActionNamed(action);
    }
    // File > Save in the window.
    void save() { sendFromWindow(QStringLiteral("saveDocument")); }
    // Whether the window's page holds a text box of that text.
    bool shows(const QString& text) const
    {
        for (const std::shared_ptr<SKTGraphic>& graphic : window->document()->graphics()) {
            const auto box = std::dynamic_pointer_cast<SKTText>(graphic);
            if (box && box->textString() == text)
                return true;
        }
        return false;
    }

    // The page has a file, as a page the user works on has: a product of single documents names its page
    // at the first save. A form page is given a response address first.
    void saveUnnamedPage(SKTDocument& document)
    {
        // A form has where its answers go, so that its saves have nothing to say of it.
        if (document.isFormPage() && document.siteFeedbackEmail().isEmpty())
            document.setSiteFeedbackEmail(QStringLiteral("owner@example.com"));
        if (!document.fileLocation().isEmpty())
            return;
        panels.choose({pathInHome(QStringLiteral("mine/Mine.") + document.settings().documentExtension())});
        delegate->sendActionNamed(QStringLiteral("saveDocumentAs"));
        EXPECT_TRUE(QFileInfo(document.fileLocation()).isFile());
    }

    // A website folder of one page the product ships, of its own document type, opened as Open Recent opens
    // a page: the window lists the folder's pages.
    SKTWindowController* openWebsiteOfShippedPage(const QString& folder)
    {
        const ProductProfile& profile = DataCentre::profile();
        const QString site = pathInHome(QStringLiteral("sites/") + folder);
        QDir().mkpath(site);
        QDirIterator shipped(QDir(Bundle::main().resourcesPath()).filePath(profile.templateFolder),
                             {QStringLiteral("*.") + profile.documentExtension}, QDir::Files,
                             QDirIterator::Subdirectories);
        const QString page = QDir(site).filePath(QStringLiteral("first.") + profile.documentExtension);
        EXPECT_TRUE(shipped.hasNext() && QFile::copy(shipped.next(), page))
            << profile.templateFolder.toStdString();
        SKTDocument* document = delegate->documentController().openNamedDocument(page);
        SKTWindowController* window =
            document ? delegate->documentController().windowForDocument(document) : nullptr;
        EXPECT_NE(window, nullptr);
        if (window) {
            EXPECT_EQ(window->openWebsiteFolderPath(), site);
        }
        return window;
    }

    // The product's settings file as it stands on the disk.
    static QByteArray storedSettings()
    {
        UserDefaults::standard().synchronize();
        QFile file(UserDefaults::standard().storageFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The main menu's item that sends the action, its menus validated as they are before they open.
    QAction* menuItem(const char* action) const
    {
        delegate->validateAllMenuItems();
        for (QMenu* menu : delegate->mainMenu().menus()) {
            for (QAction* item : menu->actions()) {
                if (MainMenu::actionName(item) == QLatin1String(action))
                    return item;
            }
        }
        return nullptr;
    }

    // The window of the page the user works on.
    SKTWindowController* window = nullptr;
    int typed = 0;
};
