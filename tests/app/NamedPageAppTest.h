#pragma once

#include "TemplateTestSupport.h"

#include "app/menus/MainMenu.h"
#include "platform/UserDefaults.h"

#include <QAction>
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
