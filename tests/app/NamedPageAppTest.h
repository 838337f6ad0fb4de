#pragma once

#include "TemplateTestSupport.h"

#include "app/menus/MainMenu.h"
#include "platform/UserDefaults.h"

#include <QAction>
#include <QDirIterator>
#include <QFile>
#include <QMenu>

// The application launched as a product, with the page the user works on saved under a name.
class NamedPageAppTest : public TemplateAppTest {
protected:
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
};
