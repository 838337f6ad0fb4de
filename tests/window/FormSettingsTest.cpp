/*
 * Opens the settings window of a form page, types into it as a user would, and follows the values
 * into the document, through a saved page file and back into a second document. Nothing reaches
 * the document until Save is clicked, and nothing reaches the file until the page itself is saved,
 * so the tests check these stages apart. Input that can't be used for mail is refused with an
 * alert and leaves the window open. The remaining tests cover the publishing check of the response
 * address and the menu item that opens the window.
 */
#include "WebsiteTestSupport.h"
#include "support/PhpSyntax.h"
#include "support/Typing.h"

#include "document/core/FormSettingsPanel.h"
#include "window/menu/WindowMenuValidation.h"
#include "window/sheets/FormSettingsWindowController.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

// The form settings window of a form page, and the check of its response address before publishing.

namespace {

const QString kCheckMessage = QStringLiteral("Check Form Response Email");
// The default submission response: shown on a new form page, and back again after a cleared one
// has been saved and reopened.
const QString kThankYou = QStringLiteral("Thank you for submitting this form.");

class FormSettingsTest : public WebsiteTest {
protected:
    void SetUp() override
    {
        WebsiteTest::SetUp();
        // Both installs come before any document is made, because a document's window and its
        // settings window depend on them.
        FormSettingsWindowController::install();
        SKTWindowController::installAsWindowMaker();
    }
    void TearDown() override
    {
        // The panel factory is static, so it is emptied here and doesn't outlive the test.
        SKTDocument::setFormSettingsPanelFactory({});
        WebsiteTest::TearDown();
    }

    // A form page document opened on its own in its window.
    SKTDocument& openFormPage(const QString& location)
    {
        // A new document on each call. Opening the same location a second time therefore shows
        // what the file holds, not what the first document has in memory.
        SKTDocument& document = newDocument();
        document.makeWindowControllers();
        // The location has to be set before refreshDocument, which loads the page from it.
        document.setFileLocation(location);
        EXPECT_TRUE(document.refreshDocument());
        return document;
    }

    static FormSettingsWindowController& show(SKTDocument& document)
    {
        document.showFormPreferences();
        // The document hands out its controller as a general type; the cast gives the tests access
        // to the fields and buttons.
        auto* settings = dynamic_cast<FormSettingsWindowController*>(document.formSettingsWindowController());
        EXPECT_NE(settings, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(settings));
        return *settings;
    }

    // Replaces a field's text by key events, as a user does. With an empty text nothing is typed
    // after the delete, so the field ends up empty.
    static void type(FormSettingsWindowController& settings, FormSetting setting, const QString& text)
    {
        QLineEdit* field = settings.field(setting);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        typeText(field, text);
    }

    // Writes a form page into the test site and returns its location, which both the opening and
    // the saving need.
    QString formDocument()
    {
        return makePageDocument(site, QStringLiteral("contact"), QStringLiteral("Contact"), {},
                                QStringLiteral("quarnel"));
    }
};

TEST_F(FormSettingsTest, TheWindowShowsThePagesFormSettingsWithEmptyAddressesAsPlaceholders)
{
    SKTDocument& document = openFormPage(formDocument());
    // Must hold first, as the form settings belong to form pages.
    ASSERT_TRUE(document.isFormPage());
    FormSettingsWindowController& settings = show(document);
    EXPECT_EQ(settings.windowTitle(), QStringLiteral("Preferences"));
    // Not modal, so the page's window stays usable while the settings are open.
    EXPECT_EQ(settings.windowModality(), Qt::NonModal);
    // The widgets are looked up by object name, so renaming one in the window breaks this list.
    for (const char* outlet : {"primaryResponseEmail",        "secondaryResponseEmail",
                               "emailServerTextField",        "emailUsernameTextField",
                               "emailPasswordTextField",      "postSubmitURL",
                               "formSubmissionResponse",      "missingFieldResponse",
                               "emailVerificationMsg",        "botCheckerMsg",
                               "submitButtonValue",           "formSubmitterIPCheckbox",
                               "emailDisplayOptionMatrix",    "saveButton",
                               "primaryResponseEmailLabel",   "secondaryResponseEmailLabel",
                               "formSubmissionResponseLabel", "missingFieldResponseLabel",
                               "submitButtonValueLabel",      "postSubmitURLLabel",
                               "emailVerificationMsgLabel",   "botCheckerMsgLabel"})
        EXPECT_NE(settings.findChild<QWidget*>(QString::fromLatin1(outlet)), nullptr) << outlet;

    // No address yet: the fields are empty and only hint at what goes there.
    for (FormSetting empty :
         {FormSetting::PrimaryResponseEmail, FormSetting::SecondaryResponseEmail, FormSetting::EmailServer,
          FormSetting::EmailUsername, FormSetting::EmailPassword}) {
        // The hint has to be placeholder text and not the field's text, because Save would
        // otherwise store it as an address.
        EXPECT_TRUE(settings.field(empty)->text().isEmpty());
        EXPECT_FALSE(settings.field(empty)->placeholderText().isEmpty());
    }
    EXPECT_EQ(settings.field(FormSetting::SubmissionResponse)->text(), kThankYou);
    EXPECT_EQ(settings.field(FormSetting::SubmitButtonValue)->text(), QStringLiteral("Submit"));
    EXPECT_EQ(settings.field(FormSetting::EmailPassword)->echoMode(), QLineEdit::Password);

    // The start of each tip is compared, which is enough to show that a tip sits on the right
    // label and leaves the rest of its wording free.
    const struct {
        FormSetting label;
        const char* start;
    } tips[] = {
        {FormSetting::PrimaryResponseEmail,
         "Primary Response Email receives the form results after submission."},
        {FormSetting::SecondaryResponseEmail, "Secondary Response Email is an optional field, if completed"},
        {FormSetting::PostSubmitURL, "Post Submit Redirect URL is the web address the user is sent to"},
        {FormSetting::SubmissionResponse, "Form Submission Response is the message returned after the form"},
        {FormSetting::MissingFieldResponse, "Missing Field Response is the message returned if a required"},
        {FormSetting::EmailVerificationMsg, "Email Verification Alert is the message returned if an invalid"},
        {FormSetting::BotCheckerMsg, "Bot Checker Message is the message returned when the bot answer"},
    };
    for (const auto& tip : tips)
        EXPECT_TRUE(settings.label(tip.label)->toolTip().startsWith(QString::fromLatin1(tip.start)))
            << tip.start;
    EXPECT_TRUE(settings.label(FormSetting::MissingFieldResponse)
                    ->toolTip()
                    .endsWith(QStringLiteral("right click on it and choose 'Completion Required'.")));

    // The window closes by its cancel button, and a new one comes for every showing.
    QTest::mouseClick(settings.cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(settings.isVisible());
    FormSettingsWindowController& again = show(document);
    // Compares the objects, not their contents: a second showing has to build another window.
    EXPECT_NE(&again, &settings);
    // The document can close its settings window too, without the cancel button.
    document.hideAllDocPanels();
    EXPECT_FALSE(again.isVisible());
}

TEST_F(FormSettingsTest, SavedSettingsReachThePageFileAndAClearedMessageComesBackAsTheDefault)
{
    const QString location = formDocument();
    SKTDocument& document = openFormPage(location);
    FormSettingsWindowController& settings = show(document);
    type(settings, FormSetting::PrimaryResponseEmail, QStringLiteral("owner@example.org"));
    type(settings, FormSetting::SecondaryResponseEmail, QStringLiteral("copy@example.org"));
    type(settings, FormSetting::EmailServer, QStringLiteral("mail.example.org"));
    type(settings, FormSetting::EmailUsername, QStringLiteral("owner"));
    type(settings, FormSetting::EmailPassword, QStringLiteral("s3cret"));
    type(settings, FormSetting::PostSubmitURL, QStringLiteral("https://example.org/thanks"));
    type(settings, FormSetting::MissingFieldResponse, QStringLiteral("Fill everything in."));
    type(settings, FormSetting::EmailVerificationMsg, QStringLiteral("That address looks wrong."));
    type(settings, FormSetting::BotCheckerMsg, QStringLiteral("Count again."));
    // Cleared and not retyped: an empty message is the case whose default has to come back after
    // reopening.
    settings.field(FormSetting::SubmissionResponse)->clear();
    QTest::mouseClick(settings.formSubmitterIPCheckbox(), Qt::LeftButton);
    // The display options are radio buttons whose object names end in their number, so this is
    // option 1, the value expected from formOrderLayoutOption below.
    auto* layerOrder =
        settings.emailDisplayOptionMatrix()->findChild<QRadioButton*>(QStringLiteral("emailDisplayOption1"));
    ASSERT_NE(layerOrder, nullptr);
    QTest::mouseClick(layerOrder, Qt::LeftButton);
    // Typing and clicking in the window must not touch the page before Save.
    EXPECT_FALSE(document.isDocumentEdited());
    QTest::mouseClick(settings.saveButton(), Qt::LeftButton);
    EXPECT_FALSE(settings.isVisible());

    EXPECT_EQ(document.siteFeedbackEmail(), QStringLiteral("owner@example.org"));
    // In memory the cleared message stays empty. The default appears in the reopened document,
    // further down.
    EXPECT_EQ(document.formSentResponse(), QStringLiteral(""));
    // A setting nobody touched keeps its value when the others are saved.
    EXPECT_EQ(document.formSubmitButtonValue(), QStringLiteral("Submit"));
    EXPECT_EQ(document.grabIPFlag(), 1);
    EXPECT_EQ(document.formOrderLayoutOption(), 1);
    // Not in the file yet: closing now asks first.
    EXPECT_TRUE(document.isDocumentEdited());
    // The answer is queued before the call that raises the alert.
    alerts.answer(QStringLiteral("Cancel"));
    EXPECT_FALSE(document.canCloseDocumentWithDelegate());
    EXPECT_EQ(alerts.messages(), QStringList({"This file has changed"}));

    // Saves to the same location, so that the document opened next reads the new settings.
    ASSERT_TRUE(document.saveThisPage(location, 0));
    SKTDocument& reopened = openFormPage(location);
    // Pairs each text getter with its expected value through a pointer to member function. The row
    // with the thank-you text is the cleared message.
    const struct {
        QString (SKTDocument::*field)() const;
        QString expected;
    } stored[] = {
        {&SKTDocument::siteFeedbackEmail, QStringLiteral("owner@example.org")},
        {&SKTDocument::siteCCFeedbackEmail, QStringLiteral("copy@example.org")},
        {&SKTDocument::formEmailServer, QStringLiteral("mail.example.org")},
        {&SKTDocument::formEmailUsername, QStringLiteral("owner")},
        {&SKTDocument::formEmailPassword, QStringLiteral("s3cret")},
        {&SKTDocument::formRedirectURL, QStringLiteral("https://example.org/thanks")},
        {&SKTDocument::formRequiredResponse, QStringLiteral("Fill everything in.")},
        {&SKTDocument::formEmailVerificationMsg, QStringLiteral("That address looks wrong.")},
        {&SKTDocument::formBotCheckerResponse, QStringLiteral("Count again.")},
        {&SKTDocument::formSentResponse, kThankYou},
        {&SKTDocument::formSubmitButtonValue, QStringLiteral("Submit")},
    };
    for (const auto& field : stored)
        EXPECT_EQ((reopened.*field.field)(), field.expected) << qPrintable(field.expected);
    EXPECT_EQ(reopened.grabIPFlag(), 1);
    EXPECT_EQ(reopened.formOrderLayoutOption(), 1);
    FormSettingsWindowController& shown = show(reopened);
    EXPECT_TRUE(shown.formSubmitterIPCheckbox()->isChecked());
    // The window must also show the stored choice, not just keep it in the document.
    EXPECT_EQ(shown.selectedDisplayColumn(), 1);
}

TEST_F(FormSettingsTest, EveryPartOfAnSmtpAccountIsKeptThroughSaveAndReopenEvenWhenIncomplete)
{
    // Every row leaves at least one part of the account empty, and an empty part must neither be
    // filled in nor drop the others. The third row has a port within the server text: it must stay
    // there, with the port field still empty.
    const struct {
        QString server;
        QString username;
        QString password;
        QString port;
    } cases[] = {
        {QStringLiteral("mail.example.org"), QString(), QString(), QString()},
        {QString(), QStringLiteral("owner"), QStringLiteral("s3cret"), QString()},
        {QStringLiteral("mail.example.org:587"), QString(), QStringLiteral("s3cret"), QString()},
        {QStringLiteral("mail.example.org"), QStringLiteral("owner"), QString(), QStringLiteral("2525")},
        {QString(), QString(), QString(), QStringLiteral("465")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.server + u' ' + c.username + u' ' + c.password + u' ' + c.port));
        const QString location = formDocument();
        SKTDocument& document = openFormPage(location);
        FormSettingsWindowController& settings = show(document);
        type(settings, FormSetting::EmailServer, c.server);
        type(settings, FormSetting::EmailUsername, c.username);
        type(settings, FormSetting::EmailPassword, c.password);
        type(settings, FormSetting::EmailPort, c.port);
        QTest::mouseClick(settings.saveButton(), Qt::LeftButton);
        ASSERT_TRUE(document.saveThisPage(location, 0));

        SKTDocument& reopened = openFormPage(location);
        // Checked twice, in the document and in the window, to tell a value lost in the file from
        // one that is merely not shown.
        EXPECT_EQ(reopened.formEmailServer(), c.server);
        EXPECT_EQ(reopened.formEmailUsername(), c.username);
        EXPECT_EQ(reopened.formEmailPassword(), c.password);
        EXPECT_EQ(reopened.formEmailPort(), c.port);
        FormSettingsWindowController& shown = show(reopened);
        EXPECT_EQ(shown.field(FormSetting::EmailServer)->text(), c.server);
        EXPECT_EQ(shown.field(FormSetting::EmailUsername)->text(), c.username);
        EXPECT_EQ(shown.field(FormSetting::EmailPassword)->text(), c.password);
        EXPECT_EQ(shown.field(FormSetting::EmailPort)->text(), c.port);
        // Closes the reopened page's settings window before the next row opens its own.
        reopened.hideAllDocPanels();
    }
}

TEST_F(FormSettingsTest, EveryTypedSettingComesBackExactlyAndNoneBreaksThePage)
{
    // Texts that mean something to PHP, HTML or the page's own format: a PHP closing tag, quotes
    // and backslashes, script and entity markup, letters outside ASCII, comment marks, marker
    // words with percent signs, and spaces at the edges. Each has to come back as plain text.
    const QString values[] = {
        QStringLiteral("x?>LEAKPW"),
        QStringLiteral("it's \"quoted\" and \\back\\slash\\"),
        QStringLiteral("<script>alert(1)</script> & <?php echo 1; ?> &amp;"),
        QStringLiteral("G\u00e4stebuch \u2014 \u5317\u4eac \u2713 caf\u00e9"),
        QStringLiteral("a--b --> c <!-- d -- e"),
        QStringLiteral("==FORMRESPONSEEMAILEND==SMTP_EMAIL_PASSWORD_END %41 %zz $var {x} (y); //z */"),
        QStringLiteral("  spaces at both ends  "),
    };
    // Each setting holds its own variant, so no value can stand in for another's.
    const FormSetting texts[] = {
        FormSetting::PrimaryResponseEmail, FormSetting::SecondaryResponseEmail,
        FormSetting::EmailServer,          FormSetting::EmailUsername,
        FormSetting::EmailPassword,        FormSetting::PostSubmitURL,
        FormSetting::SubmissionResponse,   FormSetting::MissingFieldResponse,
        FormSetting::EmailVerificationMsg, FormSetting::BotCheckerMsg,
        FormSetting::SubmitButtonValue,
    };
    // The addresses are addresses, with every character of PHP's and the page's own that an address may hold.
    const auto typed = [](const QString& value, FormSetting setting) {
        // The two addresses ignore the round's value, since Save would refuse most such texts. The
        // setting's number takes the place of %1, so the two still differ from each other.
        if (setting == FormSetting::PrimaryResponseEmail || setting == FormSetting::SecondaryResponseEmail)
            return QStringLiteral("it's.{$v%1}+q?#&*/=^`|~!%-_@mail.example.org").arg(int(setting));
        // The setting's number is added at the end. Two fields swapped on the way through the file
        // would therefore show up as a mismatch.
        return value + QString::number(int(setting));
    };
    for (const QString& value : values) {
        SCOPED_TRACE(value.toStdString());
        const QString location = formDocument();
        SKTDocument& document = openFormPage(location);
        FormSettingsWindowController& settings = show(document);
        for (const FormSetting setting : texts)
            type(settings, setting, typed(value, setting));
        QTest::mouseClick(settings.saveButton(), Qt::LeftButton);
        // A window that has closed shows that Save accepted the values; a refusal would have left
        // it open.
        EXPECT_FALSE(settings.isVisible());
        ASSERT_TRUE(document.saveDocumentWithDelegate());
        // The page's PHP is written under the document's temporary save path and named after the
        // page, which is where the syntax check looks.
        const QString pageFile =
            QDir(document.tempSavePathLocal()).filePath(document.pageName() + QStringLiteral(".php"));
        // An empty result means that PHP found no syntax error, so no typed text has broken out of
        // its place in the source.
        EXPECT_EQ(phpSyntaxErrors(pageFile), QString());

        SKTDocument& reopened = openFormPage(location);
        FormSettingsWindowController& shown = show(reopened);
        // Compared exactly, edge spaces and backslashes included.
        for (const FormSetting setting : texts)
            EXPECT_EQ(shown.field(setting)->text(), typed(value, setting)) << int(setting);
        reopened.hideAllDocPanels();
        document.hideAllDocPanels();
    }
}

// What no mail can go with is refused as it is saved, naming the field; the window stays open and the page
// keeps its settings.
TEST_F(FormSettingsTest, AnAddressThatIsNoneOrAPortThatIsNoPortIsRefusedAndTheWindowStaysOpen)
{
    // The message quotes the whole typed text, not just the part that is wrong: for a list with
    // one good and one bad entry, both are named.
    const QString kNoAddress = QStringLiteral(
        "\"%1\" is not an email address. Please enter an address such as name@example.com (several are "
        "separated by commas).");
    // The refused rows cover text without an at sign, a list with one bad entry, a domain without
    // a dot, and ports that are no number or lie above 65535. The accepted ones cover a list with
    // a display name, an empty optional address and a usual port.
    const struct {
        FormSetting setting;
        QString typed;
        QString message; // empty: taken
        QString informative;
    } cases[] = {
        {FormSetting::PrimaryResponseEmail, QStringLiteral("not an email"),
         QStringLiteral("Invalid Primary Response Email"), kNoAddress.arg(QStringLiteral("not an email"))},
        {FormSetting::PrimaryResponseEmail, QStringLiteral("owner@example.org, someone"),
         QStringLiteral("Invalid Primary Response Email"),
         kNoAddress.arg(QStringLiteral("owner@example.org, someone"))},
        {FormSetting::PrimaryResponseEmail, QStringLiteral("owner@example"),
         QStringLiteral("Invalid Primary Response Email"), kNoAddress.arg(QStringLiteral("owner@example"))},
        {FormSetting::SecondaryResponseEmail, QStringLiteral("copy at example.org"),
         QStringLiteral("Invalid Secondary Response Email"),
         kNoAddress.arg(QStringLiteral("copy at example.org"))},
        {FormSetting::EmailPort, QStringLiteral("abc"), QStringLiteral("Invalid SMTP Port"),
         QStringLiteral("SMTP Port must be a whole number from 1 to 65535, or empty for the usual one.")},
        {FormSetting::EmailPort, QStringLiteral("99999"), QStringLiteral("Invalid SMTP Port"),
         QStringLiteral("SMTP Port must be a whole number from 1 to 65535, or empty for the usual one.")},
        {FormSetting::PrimaryResponseEmail,
         QStringLiteral("Owner <owner@example.org>, o'neil+forms@mail.example.co.uk"), QString(), QString()},
        {FormSetting::SecondaryResponseEmail, QStringLiteral(""), QString(), QString()},
        {FormSetting::EmailPort, QStringLiteral("587"), QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // A fresh page for each row, so the stored value starts out empty and a refusal can be
        // told by its staying so.
        SKTDocument& document = openFormPage(formDocument());
        FormSettingsWindowController& settings = show(document);
        type(settings, c.setting, c.typed);
        // Cleared just before Save, so that the records hold what this click raises and nothing
        // earlier.
        alerts.clear();
        QTest::mouseClick(settings.saveButton(), Qt::LeftButton);
        // Taken after the click. It holds the new text if that was accepted and the page's former
        // value if it was refused.
        const FormSettingsValues stored = document.formPreferencesValues();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
            EXPECT_FALSE(settings.isVisible());
            // Accepted text is stored as typed; a display name and the commas of a list are kept.
            EXPECT_EQ(stored.text(c.setting), c.typed);
            continue;
        }
        ASSERT_EQ(alerts.records().size(), 1);
        EXPECT_EQ(alerts.records()[0].message, c.message);
        EXPECT_EQ(alerts.records()[0].informative, c.informative);
        EXPECT_TRUE(settings.isVisible());
        // The page had no value here before, so empty means that the refused text wasn't stored.
        EXPECT_EQ(stored.text(c.setting), QString());
        EXPECT_FALSE(document.isDocumentEdited());
        // A refused window is still open and has to be closed before the next row. The accepted
        // rows have closed theirs by saving.
        document.hideAllDocPanels();
    }
}

TEST_F(FormSettingsTest, TheCenterPageBoxShowsAndSetsThePagesCentring)
{
    const QString location = formDocument();
    SKTDocument& document = openFormPage(location);
    // The test needs a page that isn't centred, or the first click would switch centring off
    // instead of on.
    ASSERT_EQ(document.centreFlag(), 0);
    FormSettingsWindowController& settings = show(document);
    QCheckBox* centre = settings.findChild<QCheckBox*>(QStringLiteral("centerPageCheckbox"));
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->text(), QStringLiteral("Center Page"));
    EXPECT_EQ(centre->toolTip(), QStringLiteral("Centers content on the page"));
    EXPECT_TRUE(centre->isVisible());
    EXPECT_FALSE(centre->isChecked());
    // On its box, at the left: the row is wider than the box and its words.
    const auto onTheBox = [](QCheckBox* box) { return QPoint(8, box->height() / 2); };
    // Clicked at a point on the box itself, because a click at the widget's middle could miss both
    // the box and its words.
    QTest::mouseClick(centre, Qt::LeftButton, {}, onTheBox(centre));
    QTest::mouseClick(settings.saveButton(), Qt::LeftButton);
    EXPECT_EQ(document.centreFlag(), 1);
    EXPECT_TRUE(document.isDocumentEdited());

    ASSERT_TRUE(document.saveThisPage(location, 0));
    // A second document on the same file shows that the flag was written and not just set in
    // memory.
    SKTDocument& reopened = openFormPage(location);
    EXPECT_EQ(reopened.centreFlag(), 1);
    FormSettingsWindowController& shown = show(reopened);
    EXPECT_TRUE(shown.centerPageCheckbox()->isChecked());
    // The box is ticked now, so this click clears it and the save below must bring the flag back
    // to 0.
    QTest::mouseClick(shown.centerPageCheckbox(), Qt::LeftButton, {}, onTheBox(shown.centerPageCheckbox()));
    QTest::mouseClick(shown.saveButton(), Qt::LeftButton);
    EXPECT_EQ(reopened.centreFlag(), 0);
}

TEST_F(FormSettingsTest, SavingUnchangedSettingsLeavesThePageUnedited)
{
    SKTDocument& document = openFormPage(formDocument());
    FormSettingsWindowController& settings = show(document);
    // Save with nothing typed. The fields already show default messages and hints, and these must
    // not count as changes or be stored as values.
    QTest::mouseClick(settings.saveButton(), Qt::LeftButton);
    EXPECT_FALSE(document.isDocumentEdited());
    EXPECT_EQ(document.siteFeedbackEmail(), QStringLiteral(""));
}

TEST_F(FormSettingsTest, AFormPageWithoutAValidResponseAddressIsNotPublished)
{
    // The answer is the button pressed in the alert, and an empty one means that no alert is
    // expected. The last flag says whether the settings window must be open afterwards.
    struct Case {
        QString extension;
        QString address;
        QString answer;
        bool mayPublish;
        bool windowShown;
    };
    // With the php extension the page needs a valid address, and a list fails if one of its
    // entries does. With html the same empty address is no obstacle. Just the Form Settings answer
    // opens the window; Cancel leaves it closed.
    const Case cases[] = {
        {QStringLiteral("php"), QStringLiteral(""), QStringLiteral("Form Settings"), false, true},
        {QStringLiteral("php"), QStringLiteral("abc"), QStringLiteral("Cancel"), false, false},
        {QStringLiteral("php"), QStringLiteral("owner@example.org, not an email"), QStringLiteral("Cancel"),
         false, false},
        {QStringLiteral("php"), QStringLiteral("not@n email"), QStringLiteral("Cancel"), false, false},
        {QStringLiteral("php"), QStringLiteral("owner@example.org"), QString(), true, false},
        {QStringLiteral("html"), QStringLiteral(""), QString(), true, false},
    };
    for (const Case& c : cases) {
        SKTDocument& document = newDocument();
        document.setPageFileExtension(c.extension);
        document.setSiteFeedbackEmail(c.address);
        alerts.clear();
        // An answer is queued only for rows that raise the alert, so none is left over for the
        // next row.
        if (!c.answer.isEmpty())
            alerts.answer(c.answer);
        // The result says whether publishing may go on. It must be false after either button, so
        // opening the settings doesn't let the upload continue.
        EXPECT_EQ(document.prepforUpload(), c.mayPublish) << qPrintable(c.address);
        if (c.mayPublish) {
            EXPECT_TRUE(alerts.messages().isEmpty());
            continue;
        }
        // Exactly one alert. The lines below read the first record, so the test stops here if
        // there is none.
        ASSERT_EQ(alerts.messages(), QStringList({kCheckMessage}));
        EXPECT_EQ(alerts.records()[0].informative,
                  QStringLiteral("A valid response email is not identified, please update Primary Response "
                                 "Email (available under Settings).\n\nResponse email is important as form "
                                 "responses will be sent to this email."));
        EXPECT_EQ(alerts.records()[0].buttons, QStringList({"Form Settings", "Cancel"}));
        // The document may have no settings window yet, in which case the cast gives null. No
        // window and a hidden one both count as not shown.
        auto* window = dynamic_cast<QWidget*>(document.formSettingsWindowController());
        EXPECT_EQ(window != nullptr && window->isVisible(), c.windowShown) << qPrintable(c.address);
    }
    // A quarnel page is a form page whatever its source's extension.
    SKTDocument& quarnel = newDocument();
    // Just the type is set here. With no response address, this alone must be enough to raise the
    // check.
    quarnel.setPageFileType(QStringLiteral("quarnel"));
    alerts.clear();
    alerts.answer(QStringLiteral("Cancel"));
    EXPECT_FALSE(quarnel.prepforUpload());
}

TEST_F(FormSettingsTest, TheMenuItemOpensTheWindowOnFormPagesOnly)
{
    SKTDocument& document = openFormPage(formDocument());
    auto* window = dynamic_cast<SKTWindowController*>(document.windowController());
    ASSERT_NE(window, nullptr);
    QAction item;
    // The item bears the name of the window's action, the same name that is invoked below;
    // validation is given nothing else to tell the item by.
    item.setObjectName(QStringLiteral("showFormPreferences"));
    // On a form page the item must be valid before its action is tried.
    EXPECT_TRUE(window->validateMenuItem(item));
    ASSERT_TRUE(QMetaObject::invokeMethod(window, "showFormPreferences"));
    auto* settings = dynamic_cast<QWidget*>(document.formSettingsWindowController());
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->isVisible());

    // Both are changed because either one can make a form page: the quarnel type, or the php
    // extension as in the publishing test.
    document.setPageFileType(QStringLiteral("velkpage"));
    document.setPageFileExtension(QStringLiteral("html"));
    EXPECT_FALSE(window->validateMenuItem(item));
    // On other pages the item is hidden as well as refused, so validation changes the item it is
    // given.
    EXPECT_FALSE(item.isVisible());
}

} // namespace
