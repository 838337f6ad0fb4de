/*
 * Drives the sending of a page document by e-mail through its real windows and checks what an SMTP
 * test server received, which alerts appeared and what the windows show. The usual path is
 * openSheet, which types the recipients, then sendFromSheet, which presses send on the sheet and
 * on the review and waits for a result alert; the tests of long sends use startLongSend instead
 * and get control back while the send still runs. The recorded alerts and the stored user defaults
 * are shared state, so tests that loop over cases clear the alerts and set the defaults again for
 * each case. For layout, canvasSections reads the sections from the document and MailInBrowser
 * measures them in the received mail, and the two lists are compared index by index.
 */
#include "HtmlMailTestSupport.h"
#include "MailInBrowser.h"
#include "document/BundledTemplates.h"
#include "document/HtmlParsing.h"
#include "document/PageAssemblyTestSupport.h"
#include "document/core/SectionOverlap.h"
#include "model/SKTTable.h"
#include "model/records/myTextView.h"

#include "platform/Alert.h"
#include "profile/services/LevelIndicator.h"
#include "profile/services/ProgressWindow.h"
#include "publish/log/ConnectionLogWindowController.h"
#include "publish/mail/DocumentMailSending.h"
#include "publish/mail/MailRecipientWindowController.h"
#include "publish/mail/MailingLists.h"
#include "publish/mail/ReviewMailDataWindowController.h"
#include "publish/upload/DocumentUpload.h"
#include "support/CloseUnderWork.h"
#include "support/WaitUntil.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <limits>

// A page document sent by e-mail: the recipients sheet, the account check, the review and the send to the
// SMTP test server on a worker, with its result alerts and error log.
namespace {

// Distances in a mail reader against the canvas: margins are whole pixels and a column cell has a pixel of
// padding of its own.
constexpr double kSpacingTolerance = 2;

// A section of the canvas with the boxes of each of its columns, top to bottom; a box lying in two columns
// is the first one's, as the mail places it.
struct CanvasSection {
    // The table's bounds on the page. Their top is where the first gap of each column is measured
    // from, and their height is what the section's height in the reader is checked against.
    QRectF bounds;
    // One list for each cell of the table, kept even when no box lies in the cell, so that column
    // j here is column j of the measured mail.
    QList<QList<QRectF>> columns;
};

// Builds the list in the order the comparison needs: sections by their top, columns in the table's
// cell order, boxes by their top. A change to this order breaks the match with the sections
// measured in the browser, which are paired with these by index alone.
QList<CanvasSection> canvasSections(const SKTDocument& document)
{
    QList<CanvasSection> sections;
    // Shared by all the tables, not renewed for each one, so a box that reaches into two columns
    // or two sections is counted once, in the first that meets it. Counted twice, it would make
    // the box counts differ from the mail's.
    QSet<const SKTGraphic*> placed;
    GraphicList tables;
    for (const std::shared_ptr<SKTGraphic>& graphic : document.graphics()) {
        if (isSection(*graphic))
            tables << graphic;
    }
    // The document keeps its graphics in an order of its own, which need not run down the page,
    // while the mail's sections are compared from top to bottom.
    std::sort(tables.begin(), tables.end(),
              [](const auto& a, const auto& b) { return a->bounds().y() < b->bounds().y(); });
    for (const std::shared_ptr<SKTGraphic>& table : tables) {
        CanvasSection section{table->bounds(), {}};
        // The result of the cast is used directly, which relies on isSection picking out nothing
        // but SKTTable objects.
        for (const std::shared_ptr<myTextView>& column :
             qobject_cast<const SKTTable*>(table.get())->cellHelperArray()) {
            // The cell's area in the same page coordinates as the bounds of the graphics, since
            // the two are intersected below.
            const QRectF spot(column->originX(), column->originY(), column->width(), column->height());
            QList<QRectF> boxes;
            for (const std::shared_ptr<SKTGraphic>& graphic : document.graphics()) {
                // Sections are passed over because a table overlaps its own cells and would be
                // taken for one of its boxes. Overlap needs a shared area: a box whose edge just
                // touches the cell is not in it.
                if (isSection(*graphic) || placed.contains(graphic.get()) ||
                    !graphic->bounds().intersects(spot))
                    continue;
                placed.insert(graphic.get());
                boxes << graphic->bounds();
            }
            // The gap above a box is measured from the bottom of the one before it, so the boxes
            // must follow each other down the column.
            std::sort(boxes.begin(), boxes.end(),
                      [](const QRectF& a, const QRectF& b) { return a.y() < b.y(); });
            section.columns << boxes;
        }
        sections << section;
    }
    return sections;
}

// The fixture for these tests. Its helpers press the buttons and fill the fields of the real
// windows, so a test also covers the steps between them. The steps build on each other: the
// account is stored first, then the sheet is opened, then the send is pressed.
class MailSendingTest : public HtmlMailTest {
protected:
    void SetUp() override
    {
        HtmlMailTest::SetUp();
        PagePublishing::install();
    }

    static DocumentMailSending& sending(SKTDocument& document) { return publishing(document).sending(); }

    // The stored account of the SMTP sheet: the test server's, sender "Shop".
    static void storeAccount(const SmtpTestServer& server,
                             const QString& password = SmtpTestServer::kPassword)
    {
        // Every key of the account is written, so a call replaces whatever account an earlier pass
        // of a loop stored. A test that needs another sender address sets it after this call.
        UserDefaults& defaults = UserDefaults::standard();
        defaults.setObject(SmtpTestServer::kUser, QStringLiteral("mailAddress"));
        defaults.setObject(QStringLiteral("Shop"), QStringLiteral("mailName"));
        defaults.setObject(QStringLiteral("127.0.0.1"), QStringLiteral("mailSMTPServer"));
        defaults.setObject(password, QStringLiteral("mailPassword"));
        // The port is read from the running server, so the server has to exist when the account is
        // stored. A test that wants a dead server stores the account first and destroys the server
        // afterwards.
        defaults.setObject(QString::number(server.port()), QStringLiteral("mailPortnumber"));
        defaults.setObject(QStringLiteral("None"), QStringLiteral("connectionType"));
    }

    // The sheet of the document, opened from its "Send Email..." action, with the texts typed in.
    static MailRecipientWindowController& openSheet(SKTDocument& document,
                                                    const MailingLists::Texts& texts = {},
                                                    const QString& subject = QStringLiteral("News"))
    {
        // The action is called by its name through Qt's meta-object system. A renamed method would
        // therefore still compile, and the visibility check below is what would report it.
        QMetaObject::invokeMethod(&sending(document), "showSendMailWindow");
        MailRecipientWindowController* sheet = sending(document).recipientController();
        // An EXPECT and not an ASSERT, because the ASSERT macros return without a value and cannot
        // be used in a function that returns a reference.
        EXPECT_TRUE(sheet && sheet->isVisible());
        // The four fields are overwritten even when the texts are empty, so what the sheet filled
        // in from the stored defaults does not reach the test. A test of those defaults has to
        // open the sheet without this helper.
        sheet->mailSubjectTextField()->setText(subject);
        sheet->toFieldTextView()->setPlainText(texts.to);
        sheet->ccFieldTextView()->setPlainText(texts.cc);
        sheet->bccFieldTextView()->setPlainText(texts.bcc);
        return *sheet;
    }

    static ReviewMailDataWindowController* review(SKTDocument& document)
    {
        return sending(document).reviewMailDataWindowController();
    }

    // Presses send on the sheet and then on the review window, and waits for the result alert.
    void sendFromSheet(SKTDocument& document)
    {
        // The alerts must be empty before this helper is called: its last wait ends at the first
        // recorded alert, and one left over would end it before the send has finished. A failed
        // ASSERT here leaves the helper but not the calling test, so callers check the alerts
        // themselves.
        QTest::mouseClick(sending(document).recipientController()->sendMailButton(), Qt::LeftButton);
        // The review may have no controller yet when the sheet's button returns, so the pointer is
        // tested before its visibility each time the condition is polled.
        ASSERT_TRUE(waitUntil([&] { return review(document) && review(document)->isVisible(); }));
        QTest::mouseClick(review(document)->sendButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return !alerts.records().isEmpty(); }));
    }

    // The e-mail designer's designed templates, its profile set up and the server's account stored.
    QStringList designedMails(const SmtpTestServer& server)
    {
        // The whole profile is replaced on the next line, and with it the working folder the
        // fixture was using, so that path is saved here and put back afterwards.
        const QString working = DataCentre::profile().workingFolderPath;
        DataCentre::mutableProfile() = launchProfile(QStringLiteral("Brevold Responsive Email Designer"));
        DataCentre::mutableProfile().workingFolderPath = working;
        storeAccount(server);
        const QStringList templates = designedFolder().entryList({QStringLiteral("*.qz")}, QDir::Files);
        // Without this check a wrong folder or an empty one would give the calling tests no
        // template to loop over, and they would pass without testing anything.
        EXPECT_FALSE(templates.isEmpty());
        return templates;
    }

    static QDir designedFolder()
    {
        return QDir(QDir(Bundle::defaultResourcesPath())
                        .filePath(QStringLiteral("responsive_mail_templates/templates")));
    }

    // A copy of the designed template, opened in a window.
    SKTDocument& openDesignedMail(const QString& name)
    {
        // The template is opened from a copy in the test's home, which keeps the bundled file out
        // of reach of the document. QFile::copy neither creates the folder nor replaces an
        // existing file, so the folder is made first and the name must still be free there.
        const QString copy = pathInHome(QStringLiteral("Mails/") + name);
        QDir().mkpath(QFileInfo(copy).path());
        EXPECT_TRUE(QFile::copy(designedFolder().filePath(name), copy));
        // The list owns the document through a unique_ptr, so the returned reference stays valid
        // when more documents are added and the list moves its pointers.
        documents.push_back(std::make_unique<SKTDocument>());
        SKTDocument& document = *documents.back();
        document.setFileLocation(copy);
        EXPECT_TRUE(document.refreshDocument().ok());
        document.makeWindowControllers();
        return document;
    }

    // Sends the document to one recipient; answers the message the server received, or an empty one when the
    // send did not end with "Mail Sent" alone.
    QJsonObject sendDesignedMail(SKTDocument& document, const SmtpTestServer& server)
    {
        // Alerts of the template sent before would end the wait in sendFromSheet at once and would
        // also spoil the comparison with the single expected message.
        alerts.clear();
        // The server is shared by all the templates of a test and keeps the earlier messages, so
        // the new one is recognised by the count growing by exactly one. With 3 messages before, 4
        // are expected and the last is returned; any other count gives the empty object that
        // callers test for.
        const qsizetype before = server.messages().size();
        openSheet(document, {QStringLiteral("a@x.test"), {}, {}});
        sendFromSheet(document);
        EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("Mail Sent")})
            << "nothing left out, nothing refused";
        // Good news is told as such, not under a warning sign.
        EXPECT_TRUE(!alerts.records().isEmpty() && alerts.records().last().style == Alert::Informational);
        const QList<QJsonObject> messages = server.messages();
        EXPECT_EQ(messages.size(), before + 1);
        return messages.size() == before + 1 ? messages.last() : QJsonObject();
    }

    // A section of one column across the top of the page with a text box in it, and optionally a text box
    // below every section.
    // A server that takes its time over each recipient it accepts.
    static SmtpTestServer::Options slowServer()
    {
        // With 202 recipients the delay of 50 ms adds up to about 10 seconds (202 x 50 = 10,100
        // ms), which leaves the tests time to look at the progress window and to stop the send
        // while recipients are still being accepted.
        SmtpTestServer::Options options;
        options.recipientDelayMs = 50;
        return options;
    }
    // One message to a@x.test and 200 blind copies, sent through the sheet and its review to the server
    // given: the progress window of the send under way (null when the send did not start).
    ProgressIndicatorWindowController* startLongSend(SKTDocument& document, SmtpTestServer& server)
    {
        // Unlike sendFromSheet, this returns straight after the review's send button is pressed
        // and waits for no alert, so the caller finds the send still running. The server must
        // outlive the send, and the caller has to bring the send to its end.
        storeAccount(server);
        QStringList bcc;
        for (int i = 0; i < 200; ++i)
            bcc.append(QStringLiteral("reader%1@x.test").arg(i));
        openSheet(document, {QStringLiteral("a@x.test"), {}, bcc.join(u',')});
        QTest::mouseClick(sending(document).recipientController()->sendMailButton(), Qt::LeftButton);
        if (!waitUntil([&] { return review(document) && review(document)->isVisible(); }))
            return nullptr;
        QTest::mouseClick(review(document)->sendButton(), Qt::LeftButton);
        return publishing(document).upload().progressIndicatorWindowController();
    }
    // The section covers 0 to 100 down the page and its text box 20 to 60, so that box lies
    // inside. The box with the outside text starts at 400, well below the section, and is added
    // only when a text is given.
    static void addResponsiveMail(SKTDocument& document, const QString& outside = {})
    {
        using namespace PageObjects;
        GraphicList graphics = {
            textBox(QStringLiteral("Inside the section"), QRectF(20, 20, 300, 40)),
            section(QRectF(0, 0, 600, 100),
                    {sectionColumn(QRectF(0, 0, 600, 100), 12, 12, 12, 12, QStringLiteral("FFFFFF"))})};
        if (!outside.isEmpty())
            graphics.prepend(textBox(outside, QRectF(20, 400, 300, 40)));
        // The graphics go in one at a time, and the position is read from the current count each
        // time, so each lands after those already there and the document keeps the order of this
        // list.
        for (const std::shared_ptr<SKTGraphic>& graphic : graphics)
            document.insertGraphics({graphic}, {int(document.graphics().size())});
    }
};

} // namespace

TEST_F(MailSendingTest, AMissingSenderOrServerStopsWithTheIncompleteSettingsAlert)
{
    // The first two cases show that a missing sender is reported alone, whether or not the server
    // is missing too. The line break at the start of the third reason is part of the expected
    // text, both in the document's string and in the alert.
    const struct {
        const char* sender;
        const char* server;
        const char* reason;
    } cases[] = {{"", "", "Sender Mail is missing"},
                 {"", "smtp.test", "Sender Mail is missing"},
                 {"s@x", "", "\nSender Mail Server is missing"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.reason);
        alerts.clear();
        UserDefaults& defaults = UserDefaults::standard();
        defaults.setObject(QString::fromLatin1(each.sender), QStringLiteral("mailAddress"));
        defaults.setObject(QString::fromLatin1(each.server), QStringLiteral("mailSMTPServer"));
        SKTDocument& document = newDocument();
        MailRecipientWindowController& sheet = openSheet(document, {QStringLiteral("a@x"), {}, {}});
        // The answer has to be waiting before the button is pressed, because the alert is raised
        // and answered during the click itself; the checks below follow without any wait.
        alerts.answer(QStringLiteral("Dismiss"));
        QTest::mouseClick(sheet.sendMailButton(), Qt::LeftButton);

        // Incomplete settings close the sheet, whereas an address that is not valid leaves it
        // open.
        EXPECT_FALSE(sheet.isVisible());
        EXPECT_EQ(document.sendMailInCompleteString(), QLatin1String(each.reason));
        ASSERT_EQ(alerts.records().size(), 1);
        EXPECT_EQ(alerts.records()[0].message, QStringLiteral("Sender SMTP Settings Incomplete"));
        EXPECT_EQ(
            alerts.records()[0].informative,
            QStringLiteral("SMTP Settings contain information about your email.  Please check to ensure "
                           "this setting is complete with your email and accurate mail server "
                           "information.\n") +
                QLatin1String(each.reason));
        EXPECT_EQ(alerts.records()[0].buttons,
                  (QStringList{QStringLiteral("Check SMTP Settings"), QStringLiteral("Dismiss")}));
        // The account check comes before the review is built, so there is not even a hidden
        // controller.
        EXPECT_EQ(review(document), nullptr);
    }
}

TEST_F(MailSendingTest, CheckSmtpSettingsAsksForTheAccountSheet)
{
    QStringList sent;
    SKTWindowController::setActionSender([&](const QString& action) { sent.append(action); });
    SKTDocument& document = newDocument();
    // No account has been stored in this test, so pressing send leads to the alert about
    // incomplete settings, which offers the answer given below.
    openSheet(document);
    alerts.answer(QStringLiteral("Check SMTP Settings"));
    QTest::mouseClick(sending(document).recipientController()->sendMailButton(), Qt::LeftButton);
    // The sender is set for the class, not for one window, and the lambda refers to the local
    // list. It is removed before that list goes out of scope, or a later action would write to a
    // dead object.
    SKTWindowController::setActionSender({});
    EXPECT_EQ(sent, QStringList{QStringLiteral("showMailSettings")});
}

TEST_F(MailSendingTest, TheReviewListsEveryRecipientAndWhoGetsTheToField)
{
    SmtpTestServer server;
    storeAccount(server);
    // Replaces the address that storeAccount wrote, while the name "Shop" stays, which is why the
    // expected texts say "Shop (s@x)".
    UserDefaults::standard().setObject(QStringLiteral("s@x"), QStringLiteral("mailAddress"));
    const QString note = QStringLiteral(
        "Note compatibility of HTML emails vary by mail client, always send a copy to yourself first to test "
        "out the look and feel.\n\nFrom: s@x\n\nSubject: News\n\n");
    // The total counts the typed recipients and leaves out the sender, who is mentioned
    // separately: one Cc gives 1, two To and one Bcc give 3. In the last case the spaces are
    // trimmed and the two empty entries after the commas dropped, which leaves 2. The progress
    // window counts differently and includes the sender.
    const struct {
        MailingLists::Texts texts;
        QString summary;
        int count;
    } cases[] = {
        {{{}, QStringLiteral("c@x"), {}},
         note +
             QStringLiteral("Total Number of Recipients: 1\n\nThere are NO RECIPIENTS specified in the To: "
                            "field, s@x will be populated in the To: field for this email.\n\nThe sender, "
                            "Shop (s@x), will also receive a copy of this email\n\nCC:  c@x\n"),
         1},
        {{QStringLiteral("a@x,b@x"), {}, QStringLiteral("d@x")},
         note + QStringLiteral(
                    "Total Number of Recipients: 3\n\nThe sender, Shop (s@x), will also receive a copy "
                    "of this email\n\nTo:  a@x\nTo:  b@x\nBCC: d@x\n"),
         3},
        {{QStringLiteral(" a@x, b@x,,"), {}, {}},
         note + QStringLiteral(
                    "Total Number of Recipients: 2\n\nThe sender, Shop (s@x), will also receive a copy "
                    "of this email\n\nTo:  a@x\nTo:  b@x\n"),
         2},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.texts.to.toStdString());
        SKTDocument& document = newDocument();
        MailRecipientWindowController& sheet = openSheet(document, each.texts);
        QTest::mouseClick(sheet.sendMailButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return review(document) && review(document)->isVisible(); }));
        EXPECT_FALSE(sheet.isVisible());
        EXPECT_EQ(review(document)->textView()->toPlainText(), each.summary);
        EXPECT_TRUE(review(document)->textView()->isReadOnly());
        EXPECT_EQ(sending(document).getMailingListCount(), each.count);
        QTest::mouseClick(review(document)->cancelButton(), Qt::LeftButton);
        EXPECT_FALSE(review(document)->isVisible());
        // One server serves all the cases, so this also shows that no cancelled case before it
        // sent anything late.
        EXPECT_TRUE(server.messages(0).isEmpty());
    }
}

TEST_F(MailSendingTest, ASendAfterARefusedCodeRequestReachesTheReview)
{
    SmtpTestServer server;
    storeAccount(server);
    // The image host is chosen but has no address: the code request stops at its alert.
    UserDefaults& defaults = UserDefaults::standard();
    defaults.setObject(ImageStorageOption::kImageHost, ImageStorageOption::kKey);
    defaults.setObject(QString(), QStringLiteral("imageHostUploadURL"));
    SKTDocument& document = newDocument();
    publishing(document).mail().showMailSourceCode();
    ASSERT_EQ(alerts.messages(), QStringList{QStringLiteral("Image Host Not Set Up")});
    // The refusal must leave this flag down. The second half of the test then checks that the send
    // leads to the review and that no code window has opened.
    EXPECT_FALSE(document.showCodeOnlyFlag());

    // Attachments need no upload address, so the send that follows does not stop at the image host
    // alert again.
    defaults.setObject(ImageStorageOption::kAttachment, ImageStorageOption::kKey);
    MailRecipientWindowController& sheet = openSheet(document, {QStringLiteral("a@x.test"), {}, {}});
    QTest::mouseClick(sheet.sendMailButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return review(document) && review(document)->isVisible(); }));
    EXPECT_EQ(codeWindow(), nullptr);
    QTest::mouseClick(review(document)->sendButton(), Qt::LeftButton);
    // The alert of the refused code request is still recorded, so the result of the send is the
    // second one. That is also why sendFromSheet is not used here: its wait would be satisfied by
    // the first.
    ASSERT_TRUE(waitUntil([&] { return alerts.records().size() == 2; }));
    EXPECT_EQ(server.messages().size(), 1);
}

TEST_F(MailSendingTest, AnEntryThatIsNotOneAddressStopsTheSendNamingIt)
{
    SmtpTestServer server;
    storeAccount(server);
    // A word without an @, an address with a space in it, and an address followed by a line break
    // and an SMTP command. The last would add a recipient to the envelope if it were passed on to
    // the server as typed. The To field holds an accepted address, so it is the Bcc entry that
    // stops the send.
    for (const char* entry : {"nobody", "a b@x", "a@x\r\nRCPT TO:<z@x>"}) {
        SCOPED_TRACE(entry);
        alerts.clear();
        SKTDocument& document = newDocument();
        MailRecipientWindowController& sheet =
            openSheet(document, {QStringLiteral("ok@x"), {}, QString::fromLatin1(entry)});
        QTest::mouseClick(sheet.sendMailButton(), Qt::LeftButton);
        ASSERT_EQ(alerts.records().size(), 1);
        EXPECT_EQ(alerts.records()[0].message, QStringLiteral("Recipient Address Not Valid"));
        // The text view keeps a line break as "\n".
        const QString named =
            QString::fromLatin1(entry).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        EXPECT_TRUE(alerts.records()[0].informative.startsWith(u'"' + named + u'"'))
            << alerts.records()[0].informative.toStdString();
        // The sheet stays open with the entry still in it, and the review is not built, as the
        // addresses are checked before it.
        EXPECT_TRUE(sheet.isVisible());
        EXPECT_EQ(review(document), nullptr);
    }
}

TEST_F(MailSendingTest, AnAttachedDesignReachesEveryRecipientOnceWithItsPicture)
{
    SmtpTestServer server;
    ASSERT_TRUE(server.listening());
    storeAccount(server);
    UserDefaults::standard().setObject(ImageStorageOption::kAttachment, ImageStorageOption::kKey);
    SKTDocument& document = newDocument();
    MailRecipientWindowController& sheet = openSheet(
        document, {QStringLiteral("a@x.test"), QStringLiteral("c@x.test"), QStringLiteral("b@x.test")});
    sheet.headerTextView()->setPlainText(QStringLiteral("Hello"));
    sendFromSheet(document);

    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records()[0].message, QStringLiteral("Mail Sent"));
    EXPECT_EQ(alerts.records()[0].informative,
              QStringLiteral("This mail has been sent.\n\nA copy of this email has been sent to ") +
                  SmtpTestServer::kUser);
    const QList<QJsonObject> messages = server.messages();
    ASSERT_EQ(messages.size(), 1);
    QStringList envelope;
    for (const QJsonValue& address : messages[0][u"rcpt_tos"].toArray())
        envelope.append(address.toString());
    // The blind copy and the sender's own copy are envelope entries of the one message; the server
    // receives no second message for them.
    EXPECT_EQ(envelope, (QStringList{QStringLiteral("a@x.test"), QStringLiteral("c@x.test"),
                                     QStringLiteral("b@x.test"), SmtpTestServer::kUser}));
    EXPECT_EQ(messages[0][u"headers"][u"Subject"].toString(), QStringLiteral("News"));
    const QJsonArray parts = messages[0][u"parts"].toArray();
    ASSERT_EQ(parts.size(), 2);
    // The first part is the HTML with the sheet's header text placed in it, the second the picture
    // of the design. The picture needs a content id because a page can refer to a part of its own
    // mail only by that id.
    EXPECT_TRUE(server.partContent(parts[0][u"file"].toString()).contains("Hello<p>"));
    EXPECT_EQ(parts[1][u"type"].toString(), QStringLiteral("image/png"));
    EXPECT_FALSE(parts[1][u"cid"].toString().isEmpty());
    // Compared byte for byte with the file in the working folder, so a picture damaged by the
    // transfer encoding would be noticed.
    EXPECT_EQ(server.partContent(parts[1][u"file"].toString()),
              content(workingFile(QStringLiteral("plimsymails.png"))));
    EXPECT_EQ(document.mailHeader(), QStringLiteral("Hello"));
    EXPECT_FALSE(publishing(document).upload().progressIndicatorWindowController()->isVisible());
    EXPECT_FALSE(sending(document).isSending());
}

TEST_F(MailSendingTest, AResponsiveProductSendsItsPageWithoutAPicture)
{
    // Set before the document and its sheet are made, because the sheet is built differently for a
    // responsive product: it has an image view, and the optional text and the header field are
    // absent.
    DataCentre::mutableProfile().responsiveDesign = true;
    SmtpTestServer server;
    storeAccount(server);
    SKTDocument& document = newDocument();
    addResponsiveMail(document);
    MailRecipientWindowController& sheet = openSheet(document, {QStringLiteral("a@x.test"), {}, {}});
    EXPECT_EQ(sheet.optionalTextContent(), nullptr);
    EXPECT_EQ(sheet.headerTextView(), nullptr);
    ASSERT_NE(sheet.imageView(), nullptr);
    EXPECT_TRUE(sheet.imageView()->isVisible());
    sendFromSheet(document);

    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records()[0].message, QStringLiteral("Mail Sent"));
    // The file that the attached design sends as its picture must not have been made at all. The
    // page travels as HTML, which the checks for its text and for the missing image map confirm
    // below.
    EXPECT_FALSE(QFile::exists(workingFile(QStringLiteral("plimsymails.png"))));
    EXPECT_EQ(UserDefaults::standard().stringForKey(QStringLiteral("emailOption")), QStringLiteral("editor"));
    const QList<QJsonObject> messages = server.messages();
    ASSERT_EQ(messages.size(), 1);
    const QByteArray page = server.partContent(messages[0][u"parts"].toArray()[0][u"file"].toString());
    EXPECT_TRUE(page.contains("<html")) << page.left(200).toStdString();
    EXPECT_TRUE(page.contains("Inside the section"));
    EXPECT_FALSE(page.contains("usemap=\"#map1\""));
}

// A responsive mail shows only what lies inside its sections. One that would arrive empty is not sent and
// the alert names what lies outside; objects left outside are named before the send, which goes on only when
// the user says so.
TEST_F(MailSendingTest, AResponsiveMailNamesWhatLiesOutsideItsSectionsAndIsNeverSentEmpty)
{
    DataCentre::mutableProfile().responsiveDesign = true;
    SmtpTestServer server;
    storeAccount(server);
    const MailingLists::Texts to{QStringLiteral("a@x.test"), {}, {}};
    const QString outside = QStringLiteral("Left behind");

    SKTDocument& empty = newDocument();
    // The document gets a text box but no section, so nothing of it would be in the mail. The
    // position 20, 400 given here is the one the alert is expected to name.
    empty.insertGraphics({PageObjects::textBox(outside, QRectF(20, 400, 300, 40))}, {0});
    openSheet(empty, to);
    QTest::mouseClick(sending(empty).recipientController()->sendMailButton(), Qt::LeftButton);
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records()[0].message, QStringLiteral("Nothing to Send"));
    EXPECT_TRUE(
        alerts.records()[0].informative.contains(QStringLiteral("Text box \"Left behind\" at 20, 400")))
        << alerts.records()[0].informative.toStdString();
    EXPECT_FALSE(review(empty) && review(empty)->isVisible()) << "no review of an empty mail";

    // Both answers use the same server, which had already stood through the refused empty mail. A
    // single message at the end therefore shows that neither the empty mail nor the cancelled one
    // was sent.
    for (const QString& answer : {QStringLiteral("Cancel"), QStringLiteral("Continue")}) {
        SCOPED_TRACE(answer.toStdString());
        alerts.clear();
        SKTDocument& document = newDocument();
        addResponsiveMail(document, outside);
        openSheet(document, to);
        alerts.answer(answer);
        QTest::mouseClick(sending(document).recipientController()->sendMailButton(), Qt::LeftButton);
        ASSERT_FALSE(alerts.records().isEmpty());
        EXPECT_EQ(alerts.records()[0].message, QStringLiteral("Some objects are not inside a section"));
        EXPECT_TRUE(alerts.records()[0].informative.contains(QStringLiteral("Text box \"Left behind\"")));
        if (answer == QLatin1String("Cancel")) {
            EXPECT_FALSE(review(document) && review(document)->isVisible()) << "the send stops";
            continue;
        }
        ASSERT_TRUE(waitUntil([&] { return review(document) && review(document)->isVisible(); }));
        QTest::mouseClick(review(document)->sendButton(), Qt::LeftButton);
        // The first recorded alert is the question about the objects outside, so the result of the
        // send is awaited as a further one.
        ASSERT_TRUE(waitUntil([&] { return alerts.records().size() > 1; }));
        EXPECT_EQ(alerts.records().last().message, QStringLiteral("Mail Sent"));
    }
    const QList<QJsonObject> messages = server.messages();
    ASSERT_EQ(messages.size(), 1) << "only the mail the user let go";
    const QByteArray page = server.partContent(messages[0][u"parts"].toArray()[0][u"file"].toString());
    EXPECT_TRUE(page.contains("Inside the section"));
    EXPECT_FALSE(page.contains("Left behind"));
}

// The e-mail designer's own designed templates lie in their sections and arrive with every text of the
// design.
TEST_F(MailSendingTest, TheResponsiveMailDesignersTemplatesArriveAsDesigned)
{
    SmtpTestServer server;
    // The list is built once, before the first pass, and building it also sets the designer's
    // profile and stores the account for all the templates.
    for (const QString& name : designedMails(server)) {
        SCOPED_TRACE(name.toStdString());
        SKTDocument& document = openDesignedMail(name);
        QStringList texts;
        for (const std::shared_ptr<SKTGraphic>& graphic : document.graphics()) {
            if (!graphic->textString().trimmed().isEmpty())
                texts << graphic->textString().trimmed();
        }
        // A template that opened without its texts would otherwise pass, since the loop over them
        // would have little or nothing to look for.
        ASSERT_GE(texts.size(), 5);
        const QJsonObject message = sendDesignedMail(document, server);
        ASSERT_FALSE(message.isEmpty());
        const QString page =
            QString::fromUtf8(server.partContent(message[u"parts"].toArray()[0][u"file"].toString()));
        // One text of the design may be spread over several elements of the page, so all the text
        // nodes are joined with spaces and runs of white space are reduced to one on both sides.
        // "Spring" and "sale" in two elements are thus found as "Spring sale".
        const QStringList shown = htmlTexts(page.toUtf8(), "//body//text()");
        for (const QString& text : texts) {
            EXPECT_TRUE(shown.join(u' ').simplified().contains(text.simplified())) << text.toStdString();
        }
    }
}

// A mail reader shows the designed templates as the canvas does, with no style sheet of the page: every box
// lies as far below its section's top or the box above it as on the canvas, every section is as high as on
// the canvas less what the boxes of its fullest column render shorter than their canvas boxes (the reader's
// fonts lay the texts out), and every box stays within its column.
TEST_F(MailSendingTest, TheResponsiveMailDesignersTemplatesKeepTheirSpacingInAMailReader)
{
    SmtpTestServer server;
    for (const QString& name : designedMails(server)) {
        SCOPED_TRACE(name.toStdString());
        SKTDocument& document = openDesignedMail(name);
        const QList<CanvasSection> canvas = canvasSections(document);
        ASSERT_FALSE(canvas.isEmpty());
        const QJsonObject message = sendDesignedMail(document, server);
        ASSERT_FALSE(message.isEmpty());

        // The window is as wide as the first section and 200 pixels higher than the bottom of the
        // last, which works because the sections are sorted from top to bottom. A last section
        // ending at 1400 gives a height of 1600, so the mail fits without a scroll bar taking some
        // of the width.
        const MailInBrowser::Layout layout = MailInBrowser::layOut(
            server, message, pathInHome(QStringLiteral("Read/") + name),
            QSize(int(canvas.first().bounds.width()), int(canvas.last().bounds.bottom()) + 200));
        ASSERT_TRUE(layout.measured) << layout.problem.toStdString();
        // The counts of sections, columns and boxes are asserted before each level is entered,
        // because the loops use one index for both lists and would read past the end of the
        // shorter one.
        ASSERT_EQ(layout.sections.size(), canvas.size());
        for (qsizetype i = 0; i < canvas.size(); ++i) {
            const MailInBrowser::Section& shown = layout.sections[i];
            ASSERT_EQ(shown.columns.size(), canvas[i].columns.size()) << "section " << i;
            // A section is held open by its tallest column, so its height falls by the smallest
            // loss among the columns. If a section of 400 has columns whose boxes render 30 and 10
            // pixels shorter, the second still holds it at 390, and 390 is the expected height.
            double leastShrink = std::numeric_limits<double>::max();
            for (qsizetype j = 0; j < canvas[i].columns.size(); ++j) {
                const QList<QRectF>& designed = canvas[i].columns[j];
                const QList<MailInBrowser::Span>& boxes = shown.columns[j];
                ASSERT_EQ(boxes.size(), designed.size()) << "section " << i << ", column " << j;
                double shrink = 0;
                for (qsizetype k = 0; k < designed.size(); ++k) {
                    // Gaps are taken from the box above and not from the top of the page, so a
                    // text that renders higher or lower does not shift the boxes after it in the
                    // comparison. In a section starting at 100 with boxes at 120 to 160 and 180 to
                    // 200, both gaps are 20.
                    const double designedGap =
                        designed[k].top() - (k == 0 ? canvas[i].bounds.top() : designed[k - 1].bottom());
                    const double shownGap = boxes[k].top - (k == 0 ? shown.span.top : boxes[k - 1].bottom);
                    EXPECT_NEAR(shownGap, designedGap, kSpacingTolerance)
                        << "the gap above box " << k << " of column " << j << " of section " << i;
                    // Summed over the column. A box that the reader renders taller than the canvas
                    // counts as a negative amount, so the sum can fall below zero and the section
                    // is then expected to be higher than designed.
                    shrink += designed[k].height() - (boxes[k].bottom - boxes[k].top);
                }
                // An empty column has a sum of zero, which would pass for the smallest loss and
                // make the section's full canvas height the expected one, although no box holds it
                // open.
                if (!designed.isEmpty())
                    leastShrink = std::min(leastShrink, shrink);
            }
            // The starting value is still there when no column of the section holds a box. No
            // expected height can be worked out from it, so the height is not compared.
            if (leastShrink == std::numeric_limits<double>::max())
                continue;
            EXPECT_NEAR(shown.span.bottom - shown.span.top, canvas[i].bounds.height() - leastShrink,
                        kSpacingTolerance)
                << "section " << i;
        }
        EXPECT_TRUE(layout.outsideTheirColumns.isEmpty())
            << layout.outsideTheirColumns.join(u'\n').toStdString();
    }
}

TEST_F(MailSendingTest, AFailedSendOffersTheErrorLogWithoutThePassword)
{
    // Two ways to fail: with false the server runs but is given a wrong password, with true the
    // password is right but the server is gone by the time of the send.
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped);
        alerts.clear();
        auto server = std::make_unique<SmtpTestServer>();
        storeAccount(*server, stopped ? SmtpTestServer::kPassword : QStringLiteral("wrong-Pa55"));
        // Destroyed only after storeAccount has read its port, so the account still names a port
        // where this server no longer listens.
        if (stopped)
            server.reset();
        SKTDocument& document = newDocument();
        // Short limits keep the test from waiting long for a connection that cannot succeed. They
        // belong to the document's sending object, so they are set for each new document before
        // its send.
        sending(document).setTransferTimeouts(
            {std::chrono::milliseconds(3000), std::chrono::milliseconds(3000)});
        openSheet(document, {QStringLiteral("a@x.test"), {}, {}});
        alerts.answer(QStringLiteral("View Error Log"));
        sendFromSheet(document);

        ASSERT_EQ(alerts.records().size(), 1);
        EXPECT_EQ(alerts.records()[0].message, QStringLiteral("Oops, we seem to have run into an error"));
        EXPECT_EQ(
            alerts.records()[0].informative,
            QStringLiteral("Please double check Sender Settings and check Error Log for more details."));
        ConnectionLogWindowController* log = sending(document).connectionLogController();
        ASSERT_NE(log, nullptr);
        EXPECT_TRUE(log->isVisible());
        EXPECT_EQ(log->windowTitle(), QStringLiteral("Error log"));
        EXPECT_FALSE(log->textView()->toPlainText().isEmpty());
        // The window shows the same text the document keeps, apart from white space at the ends,
        // so the two password checks below hold for what the user sees as well.
        EXPECT_EQ(log->textView()->toPlainText().trimmed(), document.sendMailResults().trimmed());
        EXPECT_FALSE(document.sendMailResults().contains(QStringLiteral("wrong-Pa55")));
        EXPECT_FALSE(document.sendMailResults().contains(SmtpTestServer::kPassword));
    }
}

TEST_F(MailSendingTest, TheWindowsRepaintWhileTheServerTakesItsTime)
{
    SmtpTestServer::Options options;
    options.stallData = true;
    SmtpTestServer server(options);
    storeAccount(server);
    SKTDocument& document = newDocument();
    // The server stalls and does not finish the exchange, so these limits are what ends the send.
    // They are long enough for the checks at 200 ms to find it still running and short enough for
    // the failure alert to come soon.
    sending(document).setTransferTimeouts({std::chrono::milliseconds(3000), std::chrono::milliseconds(2000)});
    openSheet(document, {QStringLiteral("a@x.test"), {}, {}});
    QTest::mouseClick(sending(document).recipientController()->sendMailButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return review(document) && review(document)->isVisible(); }));
    QTest::mouseClick(review(document)->sendButton(), Qt::LeftButton);

    // The event loop runs while the engine waits on the server.
    ASSERT_TRUE(sending(document).isSending());
    ProgressIndicatorWindowController* progress =
        publishing(document).upload().progressIndicatorWindowController();
    ASSERT_NE(progress, nullptr);
    // Runs the event loop for a while. Had the send blocked this thread, it would have been over
    // before the click returned, and the checks that it is still under way would fail.
    QTest::qWait(200);
    EXPECT_TRUE(sending(document).isSending());
    EXPECT_TRUE(progress->isVisible());
    // Disabled while the send runs, so a second press cannot start another one; it must be usable
    // again after the failure.
    EXPECT_FALSE(review(document)->sendButton()->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return !alerts.records().isEmpty(); }));
    EXPECT_EQ(alerts.records()[0].message, QStringLiteral("Oops, we seem to have run into an error"));
    EXPECT_TRUE(review(document)->sendButton()->isEnabled());
    EXPECT_FALSE(progress->isVisible());
}

// A long envelope to a slow server: the progress window counts the recipients the server has accepted, and
// its Cancel stops the send with an alert that says nobody gets the message.
TEST_F(MailSendingTest, TheProgressWindowCountsTheRecipientsAndItsCancelSaysWhatWasSent)
{
    SmtpTestServer server(slowServer());
    SKTDocument& document = newDocument();
    ProgressIndicatorWindowController* progress = startLongSend(document, server);
    ASSERT_NE(progress, nullptr);
    auto* cancel = progress->findChild<QPushButton*>(QStringLiteral("cancelButton"));
    ASSERT_NE(cancel, nullptr);
    EXPECT_TRUE(cancel->isVisible());
    // a@x.test, the 200 blind copies and the sender.
    ASSERT_TRUE(waitUntil([&] { return progress->levelIndicator()->doubleValue() >= 5; }));
    // The count is read once and no event loop runs before the two texts are compared, so all
    // three show the same moment although the server goes on accepting recipients.
    const int counted = int(progress->levelIndicator()->doubleValue());
    EXPECT_EQ(progress->levelIndicator()->maxValue(), 202.0);
    EXPECT_EQ(progress->progressFileTextField()->text(),
              QStringLiteral("Recipients accepted by the server: %1 of 202").arg(counted));
    EXPECT_EQ(progress->progressStatusTextfield()->text(),
              QStringLiteral("Please wait: %1/202 completed").arg(counted));
    EXPECT_TRUE(alerts.records().isEmpty());

    QTest::mouseClick(cancel, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !alerts.records().isEmpty(); }, 5000));
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records()[0].message, QStringLiteral("Sending Stopped"));
    const QRegularExpressionMatch said =
        QRegularExpression(
            QStringLiteral("^Sending stopped. The message was not sent: the server had accepted "
                           "(\\d+) of 202 recipients, and none of them receives it.$"))
            .match(alerts.records()[0].informative);
    ASSERT_TRUE(said.hasMatch()) << alerts.records()[0].informative.toStdString();
    // The server may accept more recipients between the reading above and the moment the Cancel
    // takes effect, so the number in the alert can be higher than the one read but not lower.
    EXPECT_GE(said.captured(1).toInt(), counted);
    EXPECT_EQ(alerts.records()[0].buttons, QStringList{QStringLiteral("OK")});
    // In SMTP the text of a message follows its recipients, so a send stopped while they are still
    // being accepted has delivered nothing to anyone.
    EXPECT_TRUE(server.messages(0).isEmpty());
    EXPECT_FALSE(progress->isVisible());
    // The progress window is hidden by now, and isVisible would be false for any button in it.
    // Asking for visibility relative to the window shows that the button itself has been hidden
    // again.
    EXPECT_FALSE(cancel->isVisibleTo(progress));
    EXPECT_FALSE(sending(document).isSending());
    EXPECT_TRUE(document.sendMailResults().startsWith(alerts.records()[0].informative));
}

// While a long send runs, its progress window has the keyboard on Cancel: Return, Enter and Tab leave the
// send going (a Return meant for the review's Send would otherwise stop it), Escape and Space stop it.
TEST_F(MailSendingTest, TheKeysStopASendFromItsProgressWindow)
{
    for (const Qt::Key stopping : {Qt::Key_Escape, Qt::Key_Space}) {
        SCOPED_TRACE(QKeySequence(stopping).toString().toStdString());
        alerts.clear();
        SmtpTestServer server(slowServer());
        SKTDocument& document = newDocument();
        ProgressIndicatorWindowController* progress = startLongSend(document, server);
        ASSERT_NE(progress, nullptr);
        QPushButton* cancel = progress->cancelButton();
        // Key events are sent to the widget with the focus, so both the active window and the
        // focus must have settled on Cancel first, or the keys would test some other widget.
        ASSERT_TRUE(waitUntil(
            [&] { return QApplication::activeWindow() == progress && QApplication::focusWidget() == cancel; },
            5000))
            << "the progress window does not have the keyboard";
        // Waits until the server has accepted some recipients, so the keys meet a send that is
        // really under way.
        ASSERT_TRUE(waitUntil([&] { return progress->levelIndicator()->doubleValue() >= 2; }));
        for (const Qt::Key going : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab})
            QTest::keyClick(QApplication::focusWidget(), going);
        // Gives a stop set off by one of these keys time to show itself; checked at once, the send
        // might still look as if it were running.
        QTest::qWait(100);
        EXPECT_TRUE(sending(document).isSending());
        EXPECT_TRUE(alerts.records().isEmpty());

        // The focus is looked up again after the Tab. Space presses the button that has the focus,
        // so it stops the send only if the Tab has left the focus on Cancel.
        QTest::keyClick(QApplication::focusWidget(), stopping);
        ASSERT_TRUE(waitUntil([&] { return !alerts.records().isEmpty(); }, 5000));
        EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("Sending Stopped")});
        EXPECT_TRUE(server.messages(0).isEmpty());
        EXPECT_FALSE(sending(document).isSending());
    }
}

// The page's window closed while a long send runs, by its close box or by the program's quit: the send stops
// as by Cancel, the user is told that nobody gets the message, and then the close, or the quit, is asked
// again.
TEST_F(MailSendingTest, ClosingOrQuittingDuringASendStopsItTellsWhatWasSentAndThenCloses)
{
    CloseUnderWork ways;
    for (const bool quitting : CloseUnderWork::kQuitting) {
        SCOPED_TRACE(CloseUnderWork::name(quitting));
        alerts.clear();
        SmtpTestServer server(slowServer());
        SKTDocument& document = newDocument();
        window(document).show();
        // The close has to reach a window that is really on the screen, so the test waits for it
        // to be exposed before the send begins.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window(document)));
        ProgressIndicatorWindowController* progress = startLongSend(document, server);
        ASSERT_NE(progress, nullptr);
        ASSERT_TRUE(waitUntil([&] { return progress->levelIndicator()->doubleValue() >= 2; }));
        CloseUnderWork::close(window(document), quitting);
        ASSERT_TRUE(waitUntil([&] { return !alerts.records().isEmpty(); }, 5000));
        EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("Sending Stopped")});
        // Compares two truth values, so it checks both ways: the alert ends with this sentence
        // when the program is quitting and must not have it when just the window is closed.
        EXPECT_EQ(alerts.records().last().informative.endsWith(QStringLiteral(" is quitting now.")), quitting);
        EXPECT_TRUE(server.messages(0).isEmpty());
        EXPECT_FALSE(sending(document).isSending());
        // Checked after the alert and the end of the send, because the close or quit is repeated
        // only once the user has been told.
        ways.expectAskedAgain(&window(document), quitting);
    }
}

TEST_F(MailSendingTest, TheSheetShowsTheStoredDefaultsAndSavesThemUnderOneSubjectKey)
{
    UserDefaults& defaults = UserDefaults::standard();
    defaults.setObject(QStringLiteral("Stored subject"), QStringLiteral("mailSubject"));
    defaults.setObject(QStringLiteral("a@x"), MailingLists::kToKey);
    defaults.setObject(ImageStorageOption::kImageHost, ImageStorageOption::kKey);
    SKTDocument& document = newDocument();
    // Opened directly and not through openSheet, which would overwrite the stored subject and
    // recipients that this test wants to see.
    QMetaObject::invokeMethod(&sending(document), "showSendMailWindow");
    MailRecipientWindowController& sheet = *sending(document).recipientController();
    EXPECT_EQ(sheet.mailSubjectTextField()->text(), QStringLiteral("Stored subject"));
    EXPECT_EQ(sheet.toFieldTextView()->toPlainText(), QStringLiteral("a@x"));
    EXPECT_EQ(sheet.mailStorageOptionTextField()->text(),
              QStringLiteral("Mail Storage Option Selected: Image Host"));
    EXPECT_TRUE(sheet.windowModality() == Qt::WindowModal);

    // The text a save leaves on the button is set by hand, so the next lines test just the reset.
    // The keys are typed as real key events, and the first change of a field has to bring "Save"
    // back.
    sheet.saveAsDefaultButton()->setText(QStringLiteral("Saved!"));
    QTest::keyClicks(sheet.ccFieldTextView(), QStringLiteral("c@x"));
    EXPECT_EQ(sheet.saveAsDefaultButton()->text(), QStringLiteral("Save"));
    sheet.mailSubjectTextField()->setText(QStringLiteral("New subject"));
    QTest::mouseClick(sheet.saveAsDefaultButton(), Qt::LeftButton);
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records()[0].message, QStringLiteral("Settings Saved"));
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("mailSubject")), QStringLiteral("New subject"));
    // The subject is kept under a single key, so a save must not write this second one beside it.
    EXPECT_FALSE(defaults.objectForKey(QStringLiteral("mailSubjectMail")).isValid());
    EXPECT_EQ(defaults.stringForKey(MailingLists::kCcKey), QStringLiteral("c@x"));

    defaults.setObject(QString(), ImageStorageOption::kKey);
    sheet.close();
    QMetaObject::invokeMethod(&sending(document), "showSendMailWindow");
    // Read through the reference taken before the sheet was closed: closing hides the sheet
    // without destroying it, and showing it again must fill in the label afresh from the changed
    // default.
    EXPECT_EQ(sheet.mailStorageOptionTextField()->text(),
              QStringLiteral("Mail Storage Option Selected: Attachment"));
}
