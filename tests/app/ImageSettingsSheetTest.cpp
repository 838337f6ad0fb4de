/*
 * Drives the sheet with real mouse clicks and checks what each choice leaves behind: the stored
 * string, the colours and label, the alerts and which windows are visible. Each test reaches the
 * sheet through its menu item and then keeps using the window the delegate hands back. An alert's
 * answer is set before the click that raises it, and that answer decides whether the sheet stays
 * open or gives way to another window.
 */
#include "MailProductTestSupport.h"

#include "platform/UserDefaults.h"
#include "publish/ftp/FTPSettings.h"
#include "publish/ftp/PreferenceWindowController.h"
#include "publish/mail/ImageHostForm.h"
#include "publish/mail/ImageSettingsSheet.h"
#include "publish/mail/ImageSettingsWindowController.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The image storage sheet from the Settings menu: the stored option on its buttons and label, each choice
// stored at once, the image host's form and the way to the FTP settings.

namespace {

// Compared exactly with the palette's colour, so a button in even a slightly different green
// counts as not chosen.
const QColor kGreen(0x30, 0xB3, 0x4F);

class ImageSettingsSheetTest : public MailProductTest {
protected:
    // Going through the menu item also checks that the action is wired up. The checks are EXPECTs
    // because googletest's ASSERT macros return without a value and cannot stand in a function
    // that returns one.
    ImageSettingsWindowController& openSheet()
    {
        QAction* item = delegate->mainMenu().item(QStringLiteral("imageSettingsMenuItem"));
        EXPECT_TRUE(item);
        item->trigger();
        ImageSettingsWindowController* sheet = delegate->imageSettingsSheet().imageSettingsWindowController();
        EXPECT_TRUE(sheet && sheet->isVisible());
        return *sheet;
    }

    // Read afresh at each call; a null string means that nothing has been stored yet.
    static QString stored() { return UserDefaults::standard().stringForKey(QStringLiteral("uploadOption")); }

    // Only `chosen` is green, every title white, and the label names it.
    static void expectChosen(ImageSettingsWindowController& sheet, QPushButton* chosen, const char* label)
    {
        for (QPushButton* button : {sheet.dropboxButton(), sheet.ftpButton(), sheet.attachmentButton()}) {
            // Names the button in a failure, since the checks below share their lines for all
            // three.
            SCOPED_TRACE(button->objectName().toStdString());
            // Comparing two booleans covers both directions: with FTP chosen, its button must give
            // true == true and the other two false == false.
            EXPECT_EQ(button->palette().color(QPalette::Button) == kGreen, button == chosen);
            EXPECT_EQ(button->palette().color(QPalette::ButtonText), QColor(Qt::white));
        }
        EXPECT_EQ(sheet.currentOptionTextField()->text(),
                  QStringLiteral("Current option selected: ") + QLatin1String(label));
    }

};

TEST_F(ImageSettingsSheetTest, NothingStoredShowsTheAttachment)
{
    ImageSettingsWindowController& sheet = openSheet();
    expectChosen(sheet, sheet.attachmentButton(), "Attachment");
    // Showing the attachment as the default must not write it; the setting stays unset until the
    // user clicks.
    EXPECT_TRUE(stored().isNull());
}

TEST_F(ImageSettingsSheetTest, TheAttachmentAndFtpChoicesAreStoredAndTurnGreen)
{
    ImageSettingsWindowController& sheet = openSheet();
    alerts.answer(QStringLiteral("OK"));
    QTest::mouseClick(sheet.ftpButton(), Qt::LeftButton);
    EXPECT_EQ(stored(), QStringLiteral("ftp"));
    expectChosen(sheet, sheet.ftpButton(), "FTP");
    // Stops the test here if no alert came, since first() needs a record to read.
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records().first().message, QStringLiteral("FTP Selected"));
    EXPECT_EQ(alerts.records().first().informative, QStringLiteral("Image option updated to FTP"));
    EXPECT_EQ(alerts.records().first().buttons,
              (QStringList{QStringLiteral("Configure FTP Settings"), QStringLiteral("OK")}));
    EXPECT_TRUE(sheet.isVisible());

    QTest::mouseClick(sheet.attachmentButton(), Qt::LeftButton);
    EXPECT_EQ(stored(), QStringLiteral("attachment"));
    expectChosen(sheet, sheet.attachmentButton(), "Attachment");

    QTest::mouseClick(sheet.cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(sheet.isVisible());
}

TEST_F(ImageSettingsSheetTest, ConfigureFtpSettingsClosesTheSheetAndOpensTheFtpSheet)
{
    ImageSettingsWindowController& sheet = openSheet();
    alerts.answer(QStringLiteral("Configure FTP Settings"));
    QTest::mouseClick(sheet.ftpButton(), Qt::LeftButton);
    EXPECT_FALSE(sheet.isVisible());
    PreferenceWindowController* ftp = delegate->ftpSettings().preferenceWindowController();
    ASSERT_TRUE(ftp);
    EXPECT_TRUE(ftp->isVisible());
}

TEST_F(ImageSettingsSheetTest, TheImageHostIsStoredBeforeItsFormIsFilled)
{
    ImageSettingsWindowController& sheet = openSheet();
    // No upload address is stored yet, so the click leads straight to the form without an alert,
    // and the sheet stays open behind it. The option is stored as "dropbox" although the label
    // reads "Image Host".
    QTest::mouseClick(sheet.dropboxButton(), Qt::LeftButton);
    EXPECT_EQ(stored(), QStringLiteral("dropbox"));
    expectChosen(sheet, sheet.dropboxButton(), "Image Host");
    EXPECT_TRUE(alerts.records().isEmpty());
    ImageHostForm* form = delegate->imageSettingsSheet().imageHostForm();
    ASSERT_TRUE(form && form->isVisible());
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(form->tokenField()->echoMode(), QLineEdit::Password);

    // The blanks around the address are deliberate: the stored value must come back without them.
    form->uploadURLField()->setText(QStringLiteral(" https://img.example.test/up "));
    form->tokenField()->setText(QStringLiteral("T0ken"));
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(UserDefaults::standard().stringForKey(QStringLiteral("imageHostUploadURL")),
              QStringLiteral("https://img.example.test/up"));
    EXPECT_EQ(UserDefaults::standard().stringForKey(QStringLiteral("imageHostToken")), QStringLiteral("T0ken"));

    // With an address set, the choice offers to change it; "OK" keeps the sheet.
    alerts.answer(QStringLiteral("OK"));
    QTest::mouseClick(sheet.dropboxButton(), Qt::LeftButton);
    // One record in all, as the first click on this button raised none.
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records().first().message, QStringLiteral("Image Host Set"));
    EXPECT_EQ(alerts.records().first().buttons,
              (QStringList{QStringLiteral("Change Image Host Settings"), QStringLiteral("OK")}));
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_FALSE(form->isVisible());

    alerts.answer(QStringLiteral("Change Image Host Settings"));
    QTest::mouseClick(sheet.dropboxButton(), Qt::LeftButton);
    EXPECT_FALSE(sheet.isVisible());
    // Fetched again rather than reusing the earlier pointer, as the form may have been made anew;
    // its field must show the address saved before.
    form = delegate->imageSettingsSheet().imageHostForm();
    ASSERT_TRUE(form && form->isVisible());
    EXPECT_EQ(form->uploadURLField()->text(), QStringLiteral("https://img.example.test/up"));
}

} // namespace
