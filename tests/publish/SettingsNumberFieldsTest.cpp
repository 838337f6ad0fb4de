/*
 * Runs a table of typed texts through six number fields and checks what the save button does with
 * each. For every row the single test makes a fresh document, open() brings up the window that
 * owns the field, the text is typed as keystrokes, and kept() reads the setting from where it is
 * stored. An accepted text must close the window and be stored; a refused one must raise exactly
 * one alert, taken from kRefusals, and leave the stored value alone. The FTP and mail settings
 * objects are shared by all rows, so their windows have to be hidden again after each one.
 */
#include "PublishTestSupport.h"

#include "document/core/FormSettingsPanel.h"
#include "platform/SegmentedControl.h"
#include "publish/ftp/FTPSettings.h"
#include "publish/ftp/PreferenceWindowController.h"
#include "publish/mail/MailSettingWindowController.h"
#include "publish/mail/MailSettings.h"
#include "window/sheets/AdjustCanvasSizeWindowController.h"
#include "window/sheets/FormSettingsWindowController.h"
#include "window/sheets/PageSettingsWindowController.h"

#include <QLineEdit>
#include <QPushButton>

// Every number field of the settings windows takes a whole number within the range the program can use it
// in, and refuses anything else with an alert naming the field and its range, the window staying open.

namespace {

// The values double as indexes into kRefusals and kFieldNames, so a new field must be added at the
// same position in all three.
enum class Field { FtpPort, MailPort, FormPort, PageWidth, CanvasWidth, CanvasHeight };

// What each field refuses a value with.
struct Refusal {
    // Repeats the row's position as a value, so the test can assert that the index it used found
    // the right row.
    Field field;
    const char* message;
    const char* informative;
};

const Refusal kRefusals[] = {
    {Field::FtpPort, "Invalid Port",
     "Port must be a whole number from 1 to 65535, or empty for the usual one."},
    {Field::MailPort, "Invalid Port",
     "Port must be a whole number from 1 to 65535, or empty for the usual one."},
    {Field::FormPort, "Invalid SMTP Port",
     "SMTP Port must be a whole number from 1 to 65535, or empty for the usual one."},
    {Field::PageWidth, "Invalid Page Width", "Page Width must be a whole number from 1 to 10000."},
    {Field::CanvasWidth, "Invalid Width", "Width must be a whole number from 1 to 10000."},
    {Field::CanvasHeight, "Invalid Height", "Height must be a whole number from 1 to 60000."},
};

// One row of the table. An empty kept differs from a null one: it means the text was accepted and
// an empty setting stored. The rows probe both sides of each limit, such as 65535 stored and 65536
// refused. Spaces around a number are dropped, so " 2121 " stores 2121, while a space inside, as
// in "5 87", is refused. An empty mail port stores 25, but an empty FTP or form port stays empty.
struct Case {
    Field field;
    const char* typed;
    const char* kept; // what the setting holds once saved; null: refused
};

// clang-format off
const Case kCases[] = {
    {Field::FtpPort, "abc", nullptr},        {Field::FtpPort, "2a1", nullptr},
    {Field::FtpPort, "0", nullptr},          {Field::FtpPort, "65536", nullptr},
    {Field::FtpPort, "99999", nullptr},      {Field::FtpPort, "-21", nullptr},
    {Field::FtpPort, "1", "1"},              {Field::FtpPort, "65535", "65535"},
    {Field::FtpPort, " 2121 ", "2121"},      {Field::FtpPort, "", ""},
    {Field::MailPort, "abc", nullptr},       {Field::MailPort, "99999", nullptr},
    {Field::MailPort, "0", nullptr},         {Field::MailPort, "5 87", nullptr},
    {Field::MailPort, "587", "587"},         {Field::MailPort, "65535", "65535"},
    {Field::MailPort, "", "25"},
    {Field::FormPort, "abc", nullptr},       {Field::FormPort, "65536", nullptr},
    {Field::FormPort, "12.5", nullptr},      {Field::FormPort, "465", "465"},
    {Field::FormPort, "", ""},
    {Field::PageWidth, "abc", nullptr},      {Field::PageWidth, "99999", nullptr},
    {Field::PageWidth, "10001", nullptr},    {Field::PageWidth, "0", nullptr},
    {Field::PageWidth, "", nullptr},         {Field::PageWidth, "12a0", nullptr},
    {Field::PageWidth, "10000", "10000"},    {Field::PageWidth, "980", "980"},
    {Field::CanvasWidth, "wide", nullptr},   {Field::CanvasWidth, "10001", nullptr},
    {Field::CanvasWidth, "-20", nullptr},    {Field::CanvasWidth, "10000", "10000"},
    {Field::CanvasHeight, "99999", nullptr}, {Field::CanvasHeight, "60001", nullptr},
    {Field::CanvasHeight, "", nullptr},      {Field::CanvasHeight, "60000", "60000"},
    {Field::CanvasHeight, "1", "1"},
};
// clang-format on

const char* const kFieldNames[] = {"FTP port",   "SMTP port",    "form SMTP port",
                                   "page width", "canvas width", "canvas height"};

// Holds the settings objects behind the FTP and mail windows; the other four fields are reached
// through the document or its window.
class SettingsNumberFieldsTest : public PublishTest {
protected:
    void SetUp() override
    {
        PublishTest::SetUp();
        // open() casts the document's form and page settings windows to these two classes, so both
        // are installed before a document is asked for either window.
        FormSettingsWindowController::install();
        PageSettingsWindowController::install();
    }
    void TearDown() override
    {
        // The factories are static state of SKTDocument and would outlast this test, so they are
        // emptied before the base class tears down.
        SKTDocument::setFormSettingsPanelFactory({});
        SKTDocument::setPageSettingsPanelFactory({});
        PublishTest::TearDown();
    }

    // A settings window open with its field and its save button.
    struct Opened {
        // All three pointers are null when open() matches no field, which the test rules out
        // before it uses them.
        QWidget* window;
        QLineEdit* field;
        QPushButton* save;
    };

    // Opens the window through the same call for every row of a field, puts it in a state where
    // the field counts, and fills in whatever else could hold back a save. The document's own
    // window must already be shown, as the sheets are opened on it.
    Opened open(Field field, SKTDocument& document)
    {
        SKTWindowController& shown = window(document);
        switch (field) {
        case Field::FtpPort: {
            ftp.showPreferencesPanel(&shown);
            PreferenceWindowController* sheet = ftp.preferenceWindowController();
            // A complete account, so that only the port can hold the save back.
            for (QLineEdit* filled :
                 {sheet->FTPServer(), sheet->FTPUsername(), sheet->FTPPassword(), sheet->FTPWebsiteBaseURL()})
                filled->setText(QStringLiteral("x"));
            return {sheet, sheet->FTPServerPortNumber(), sheet->saveAndCloseButton()};
        }
        case Field::MailPort: {
            mail.showMailSettings(&shown);
            MailSettingWindowController* sheet = mail.mailSettingsWindowController();
            return {sheet, sheet->mailServerPortNumber(), sheet->saveAndCloseButton()};
        }
        case Field::FormPort: {
            document.setPageFileExtension(QStringLiteral("php"));
            document.showFormPreferences();
            auto* settings =
                dynamic_cast<FormSettingsWindowController*>(document.formSettingsWindowController());
            return {settings, settings->field(FormSetting::EmailPort), settings->saveButton()};
        }
        case Field::PageWidth: {
            document.showPagePreferences();
            auto* settings =
                dynamic_cast<PageSettingsWindowController*>(document.pageSettingsWindowController());
            // Segment 1 is selected and the handler then called directly, before the width field
            // is handed over for typing.
            settings->segmentedControl(PageSettingsSegment::PageWidth)->setSelectedSegment(1);
            settings->changePageWidthCalculateSetting();
            return {settings, settings->pageWidthField(), settings->saveButton()};
        }
        case Field::CanvasWidth:
        case Field::CanvasHeight: {
            shown.showAdjustCanvasSheet();
            AdjustCanvasSizeWindowController* sheet = shown.adjustCanvasSizeWindowController();
            sheet->adjustmentSegmentedControl()->setSelectedSegment(1);
            sheet->updateTypeOfCanvasSize();
            // The dimension not under test gets 500, which lies within both the width limit of
            // 10000 and the height limit of 60000, so a refusal can only come from the field being
            // typed into.
            const bool width = field == Field::CanvasWidth;
            (width ? sheet->heightTextField() : sheet->widthTextField())->setText(QStringLiteral("500"));
            return {sheet, width ? sheet->widthTextField() : sheet->heightTextField(), sheet->saveButton()};
        }
        }
        return {};
    }

    // The FTP and mail ports are read from the user defaults, the form port and the sizes from the
    // document. Sizes are turned into text so that every field compares as a string with the
    // table.
    static QString kept(Field field, const SKTDocument& document)
    {
        const UserDefaults& defaults = UserDefaults::standard();
        switch (field) {
        case Field::FtpPort:
            return defaults.stringForKey(FTPAccount::kPortNumber);
        case Field::MailPort:
            return defaults.stringForKey(QStringLiteral("mailPortnumber"));
        case Field::FormPort:
            return document.formEmailPort();
        case Field::PageWidth:
            return QString::number(document.webPageWidth());
        case Field::CanvasWidth:
            return QString::number(document.docSpecificPageWidth());
        case Field::CanvasHeight:
            return QString::number(document.docSpecificPageHeight());
        }
        return {};
    }

    // One object of each kind serves the whole table, so a port stored by one row is still there
    // when the next row starts.
    FTPSettings ftp{LogShower()};
    MailSettings mail{LogShower()};
};

// A row whose kept is set takes the accepting branch and moves on with continue; the others fall
// through to the refusal checks.
TEST_F(SettingsNumberFieldsTest, EachFieldTakesOnlyAWholeNumberOfItsRange)
{
    // Numbers the documents, giving every row its own name and file location.
    int page = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(kFieldNames[int(c.field)]) + " \"" + c.typed + '"');
        SKTDocument& document = newDocument(QStringLiteral("page%1").arg(++page));
        document.setFileLocation(pathInHome(QStringLiteral("Site/P%1.velkpage").arg(page)));
        window(document).show();
        const Opened opened = open(c.field, document);
        ASSERT_TRUE(opened.window && opened.field && opened.save);
        ASSERT_TRUE(opened.window->isVisible());
        // Read after the window has opened but before typing, so a refusal is measured against
        // whatever was stored, including a value left by an earlier row.
        const QString before = kept(c.field, document);
        // The old content is removed by keyboard first, since typing would otherwise add to it.
        // For an empty text this deletion is the whole edit.
        opened.field->selectAll();
        QTest::keyClick(opened.field, Qt::Key_Delete);
        QTest::keyClicks(opened.field, QString::fromLatin1(c.typed));
        // Cleared just before the click, so the records counted below come from the save alone.
        alerts.clear();
        QTest::mouseClick(opened.save, Qt::LeftButton);

        if (c.kept) {
            EXPECT_FALSE(opened.window->isVisible());
            EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
            EXPECT_EQ(kept(c.field, document), QString::fromLatin1(c.kept));
            window(document).hide();
            continue;
        }
        // Refused: said, and the window stays open for a better value.
        const Refusal& refusal = kRefusals[int(c.field)];
        // Catches a kRefusals table whose order no longer follows Field, before its texts are
        // compared with the alert.
        ASSERT_EQ(refusal.field, c.field);
        ASSERT_EQ(alerts.records().size(), 1) << alerts.messages().join(u'|').toStdString();
        EXPECT_EQ(alerts.records().first().message, QString::fromLatin1(refusal.message));
        EXPECT_EQ(alerts.records().first().informative, QString::fromLatin1(refusal.informative));
        EXPECT_TRUE(opened.window->isVisible());
        EXPECT_EQ(kept(c.field, document), before);
        // A refused window is still open. Left so, a later row on the same window could pass its
        // visibility check without the window having been shown again.
        opened.window->hide();
        window(document).hide();
    }
}

} // namespace
