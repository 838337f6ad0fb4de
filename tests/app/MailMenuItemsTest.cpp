/*
 * Launches an e-mail designer product on a saved page, triggers its mail menu items as a user
 * would and checks the sheet, file or window that each brings up. SetUp finds the document window
 * and makes it active before the menu items are validated. The tests reach the recipients sheet
 * through that window's document, its publishing object and the sending held there. Answers for
 * file panels and alerts are given before the step that asks for them.
 */
#include "AppTestSupport.h"

#include "app/launch/ApplicationLaunch.h"
#include "document/facade/SKTDocument.h"
#include "profile/LaunchInitialisation.h"
#include "publish/PagePublishing.h"
#include "publish/mail/DocumentMailSending.h"
#include "publish/mail/MailListWindowController.h"
#include "publish/mail/MailRecipientWindowController.h"
#include "platform/contacts/ContactStore.h"
#include "platform/contacts/PeoplePickerView.h"
#include "platform/transfer/ZipArchive.h"
#include "publish/mail/MailSettingWindowController.h"
#include "publish/mail/MailSettings.h"
#include "window/SKTWindowController.h"
#include "window/source/SourceCodeWindowController.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QTest>

// The e-mail designers' mail items reach the page document in front: the recipients sheet over its window
// and the e-mail page in the code window.

namespace {

class MailMenuItemsTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // The desktop's contact folder of this test's home.
        m_previousDataHome = qgetenv("XDG_DATA_HOME");
        // The variable belongs to the whole process, so its old value is kept for TearDown. It is
        // set before the delegate is made and launched, so that the launch already sees this
        // test's home.
        qputenv("XDG_DATA_HOME", homePath().toUtf8());
        runAs(QStringLiteral("Plimsy Mails Pro 2"));
        DataCentre::initializeData();
        const QString page = savedPage(QStringLiteral("mail"), QStringLiteral("Hello from the mail"));
        delegate = std::make_unique<SKTAppDelegate>();
        launchApplication(*delegate, {page});
        // Keeps the first visible window that is a document window; the later ones leave it
        // unchanged.
        for (QWidget* shown : visibleWindows())
            window = window ? window : qobject_cast<SKTWindowController*>(shown);
        EXPECT_NE(window, nullptr);
        QApplication::setActiveWindow(window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        // Validated after the window has become active, because the items act on the document in
        // front. The tests then assert the enabled states that this call leaves.
        delegate->validateAllMenuItems();
    }
    void TearDown() override
    {
        // The delegate goes while the test's data folder is still in force; the variable is put
        // back after it.
        delegate.reset();
        qputenv("XDG_DATA_HOME", m_previousDataHome);
        AppTest::TearDown();
    }

    // Finds an item of the mail menu by the name of its action, so a changed title does not
    // matter. Gives null when no item has that action.
    QAction* mailMenuItem(const char* action) const
    {
        for (QAction* item : delegate->mainMenu().menu(QStringLiteral("publishMenuMail"))->actions()) {
            if (MainMenu::actionName(item) == QLatin1String(action))
                return item;
        }
        return nullptr;
    }

    std::unique_ptr<SKTAppDelegate> delegate;
    SKTWindowController* window = nullptr;

private:
    QByteArray m_previousDataHome;
};

} // namespace

TEST_F(MailMenuItemsTest, SendEmailOpensTheRecipientsSheetOverTheDocumentWindow)
{
    QAction* item = mailMenuItem("showSendMailWindow");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Send Email..."));
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    // The document hands out its publishing under a more general type. The cast gives null for
    // another kind of object, which the next line catches before the sending is used.
    auto* publishing = dynamic_cast<PagePublishing*>(window->document()->publishing());
    ASSERT_NE(publishing, nullptr);
    MailRecipientWindowController* sheet = publishing->sending().recipientController();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->parentWidget(), window);
    EXPECT_NE(sheet->optionalTextContent(), nullptr);
    // Ends the sheet before TearDown takes the delegate away.
    sheet->reject();
}

TEST_F(MailMenuItemsTest, TheZipExportItemPacksTheEmailPageForAMailService)
{
    QAction* item = mailMenuItem("exportZip");
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    const QString zip = pathInHome(QStringLiteral("exports/mail.zip"));
    QDir().mkpath(QFileInfo(zip).path());
    // Queued before the trigger, because the save panel is asked while the item's action runs.
    panels.choose({zip});
    item->trigger();
    EXPECT_EQ(panels.lastNameFieldValue(), QStringLiteral("mail_MailChimpExport"));
    EXPECT_EQ(panels.lastAllowedTypes(), QStringList({"zip", "ZIP"}));
    EXPECT_TRUE(alerts.records().isEmpty());
    ZipArchive archive;
    ASSERT_TRUE(archive.openZip(zip));
    const QString unpacked = pathInHome(QStringLiteral("unpacked"));
    ASSERT_GT(archive.unzip(unpacked), 0);
    // The page was saved as `mail` in SetUp, and the archive holds it under that name at its top
    // level.
    QFile page(unpacked + QStringLiteral("/mail.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.readAll().contains("Hello from the mail"));
}

TEST_F(MailMenuItemsTest, TheSourceCodeItemShowsTheEmailPage)
{
    QAction* item = delegate->mainMenu().item(QStringLiteral("sourcecodeMenuItem"));
    ASSERT_NE(item, nullptr);
    // The source code item is looked up by its identifier in the whole main menu; in this product
    // it must carry the mail action.
    EXPECT_EQ(MainMenu::actionName(item), QStringLiteral("showMailSourceCode"));
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    SourceCodeWindowController* viewer = nullptr;
    for (QWidget* shown : visibleWindows())
        viewer = viewer ? viewer : qobject_cast<SourceCodeWindowController*>(shown);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("HTML Code"));
    EXPECT_TRUE(viewer->code().contains(QStringLiteral("<img src=plimsymails.png ")));
}

TEST_F(MailMenuItemsTest, CheckSmtpSettingsOpensTheAccountSheet)
{
    mailMenuItem("showSendMailWindow")->trigger();
    auto* publishing = dynamic_cast<PagePublishing*>(window->document()->publishing());
    MailRecipientWindowController* sheet = publishing->sending().recipientController();
    ASSERT_NE(sheet, nullptr);
    // No account was ever stored.
    alerts.answer(QStringLiteral("Check SMTP Settings"));
    QTest::mouseClick(sheet->sendMailButton(), Qt::LeftButton);
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records()[0].message, QStringLiteral("Sender SMTP Settings Incomplete"));
    // The answer queued for the single alert leads to the account sheet, and the recipients sheet
    // gives way to it.
    MailSettingWindowController* accountSheet = delegate->mailSettings().mailSettingsWindowController();
    ASSERT_NE(accountSheet, nullptr);
    EXPECT_TRUE(accountSheet->isVisible());
    EXPECT_FALSE(sheet->isVisible());
}

TEST_F(MailMenuItemsTest, TheMailContactPickerListsTheContactFilesAddedForTheRun)
{
    const QString cards = pathInHome(QStringLiteral("club.vcf"));
    QFile file(cards);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("BEGIN:VCARD\nVERSION:3.0\nFN:Eve\nEMAIL:eve@x.test\nEND:VCARD\n");
    file.close();
    // Added before the sheet and its picker are opened, so the picker finds the file when it first
    // lists contacts.
    delegate->contactStore().addFile(cards);
    mailMenuItem("showSendMailWindow")->trigger();
    auto* publishing = dynamic_cast<PagePublishing*>(window->document()->publishing());
    MailRecipientWindowController* sheet = publishing->sending().recipientController();
    ASSERT_NE(sheet, nullptr);
    QTest::mouseClick(sheet->contactsButton(), Qt::LeftButton);
    MailListWindowController* picker = sheet->mailListTableViewController();
    ASSERT_NE(picker, nullptr);
    // One card makes one top-level entry, and its only address is the first child under it.
    ASSERT_EQ(picker->peoplePickerView()->topLevelItemCount(), 1);
    EXPECT_EQ(picker->peoplePickerView()->topLevelItem(0)->child(0)->text(0), QStringLiteral("eve@x.test"));
}
