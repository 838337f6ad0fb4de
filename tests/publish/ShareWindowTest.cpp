/*
 * Clicks the buttons of the share window and checks what leaves the program: addresses opened,
 * mail drafts, action names, clipboard contents, alerts and file panels. The fixture puts
 * recording responders in place of the outside world, and published() gives each test a document
 * with its window open. The product name decides which buttons exist, so it has to be set before
 * published() is called. Several tests close the window and show it again through the document's
 * sharing object, which keeps the same window.
 */
#include "PublishTestSupport.h"

#include "platform/MailComposer.h"
#include "platform/Pasteboard.h"
#include "platform/Workspace.h"
#include "publish/share/DocumentSharing.h"
#include "publish/share/ShareWindowController.h"

#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>

// The share window's buttons per product and what they do for a published page.
namespace {

// Nothing is fetched from this address, because the responder set in SetUp only records what it is
// asked to open.
const QString kLink = QStringLiteral("http://example.test/site/P.html");

// Collects the requests in three lists which the tests compare whole, so an unexpected extra
// request fails as surely as a missing one.
class ShareWindowTest : public PublishTest {
protected:
    void SetUp() override
    {
        PublishTest::SetUp();
        // The default for tests that name no product of their own; the others overwrite it before
        // their window is made.
        DataCentre::mutableProfile().productDisplayName = QStringLiteral("HTML Velk Pro");
        // Answers true after noting the address, so the window goes on as it would after a request
        // that was taken. The mail responder does the same.
        Workspace::setResponder([this](const QUrl& url) {
            opened << url;
            return true;
        });
        MailComposer::setResponder([this](const MailDraft& draft) {
            drafts << draft;
            return true;
        });
        SKTWindowController::setActionSender([this](const QString& action) { sent << action; });
    }
    void TearDown() override
    {
        // The three callbacks capture this fixture and are held in static state, so they are
        // emptied before the fixture and its lists are gone.
        SKTWindowController::setActionSender({});
        MailComposer::setResponder({});
        Workspace::setResponder({});
        PublishTest::TearDown();
    }

    // The page P published at kLink, its share window open.
    ShareWindowController& published(SKTDocument& document)
    {
        document.setPageName(QStringLiteral("P"));
        window(document).show();
        DocumentSharing& sharing = publishing(document).sharing();
        // The link given here ends up in the window's label. The buttons use the one set on the
        // document in the next line, which is why a test can change it while the window is open.
        sharing.showPublished(kLink);
        document.setShareLink(kLink);
        return *sharing.shareWindowController();
    }

    QList<QUrl> opened;
    QList<MailDraft> drafts;
    // Action names in the order they were sent. The actions themselves do not run here.
    QStringList sent;
};

// Buttons are 100 wide and high on a grid of 130, four to a row. For the six of the PDF product,
// index 4 is column 0 of row 1 and lands at 0, 130, and index 5 lands at 130, 130. The last
// product has no buttons, yet its window still opens with the label.
TEST_F(ShareWindowTest, EachProductShowsItsButtonsFourToARow)
{
    const struct {
        const char* product;
        QStringList titles;
        QList<QPoint> places;
    } cases[] = {
        {"HTML Velk Pro",
         {"Launch In Safari", "Copy To Clipboard", "Email", "Rate App"},
         {{0, 0}, {130, 0}, {260, 0}, {390, 0}}},
        {"Tazmir PDF Author",
         {"Save Page As PDF", "Save As PDF Book", "Fast Export", "Copy Page", "Email Page", "Rate App"},
         {{0, 0}, {130, 0}, {260, 0}, {390, 0}, {0, 130}, {130, 130}}},
        {"Plimsy Mails Pro 2", {"Save As PNG", "Copy To Clipboard", "Rate App"}, {{0, 0}, {130, 0}, {260, 0}}},
        {"Folder Size Ombrel", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.product);
        DataCentre::mutableProfile().productDisplayName = QString::fromLatin1(c.product);
        ShareWindowController& share = published(newDocument());
        EXPECT_TRUE(share.isVisible());
        EXPECT_EQ(share.windowModality(), Qt::WindowModal);
        QStringList titles;
        QList<QPoint> places;
        for (QToolButton* button : share.shareButtonList()) {
            titles << button->text();
            places << button->pos();
            EXPECT_TRUE(button->isVisible());
            EXPECT_EQ(button->size(), QSize(100, 100));
            EXPECT_EQ(button->parentWidget(), share.mainView());
            EXPECT_FALSE(button->icon().isNull());
        }
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(places, c.places);
        // Counts the tool buttons really present in the view, so one created but missing from
        // shareButtonList() is noticed too.
        EXPECT_EQ(share.mainView()->findChildren<QToolButton*>().size(), c.titles.size());
        EXPECT_EQ(share.labelTextField()->text(), QStringLiteral("Successfully published!\n\n") + kLink);
    }
}

// The three buttons are clicked one after the other in one open window, which stays usable after
// each.
TEST_F(ShareWindowTest, TheLinkIsCopiedOpenedAndMailed)
{
    SKTDocument& document = newDocument();
    ShareWindowController& share = published(document);

    QTest::mouseClick(share.sendToClipBoardButton(), Qt::LeftButton);
    EXPECT_EQ(Pasteboard::general().text(), kLink);
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records().first().message, QStringLiteral("Copied to Clipboard"));
    EXPECT_EQ(alerts.records().first().informative, kLink);

    QTest::mouseClick(share.launchInSafariButton(), Qt::LeftButton);
    EXPECT_EQ(opened, QList<QUrl>{QUrl(kLink)});

    QTest::mouseClick(share.sendToEmailButton(), Qt::LeftButton);
    ASSERT_EQ(drafts.size(), 1);
    EXPECT_EQ(drafts.first().subject, QStringLiteral("Shared work from HTML Velk Pro"));
    EXPECT_EQ(drafts.first().body, kLink);
    // The draft names no recipient; only subject, link and page picture are filled in.
    EXPECT_TRUE(drafts.first().to.isEmpty());
    ASSERT_EQ(drafts.first().attachments.size(), 1);
    const QImage attached(drafts.first().attachments.first());
    EXPECT_EQ(attached.size(), document.generatePNG(false).size());
    // Needed beside the size check, because two null images have equal sizes and would pass it.
    EXPECT_FALSE(attached.isNull());
}

// Tries a local file, a script and an address without a scheme. All three must stop at an alert
// quoting the link, and none may reach the responder.
TEST_F(ShareWindowTest, OnlyWebAddressesAreOpenedAndTheUserIsToldWhyAnotherIsNot)
{
    SKTDocument& document = newDocument();
    ShareWindowController& share = published(document);
    for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "example.test/P.html"}) {
        SCOPED_TRACE(link);
        alerts.clear();
        // Changes the link under the open window, which works because the button reads the
        // document's link at the click.
        document.setShareLink(QString::fromLatin1(link));
        QTest::mouseClick(share.launchInSafariButton(), Qt::LeftButton);
        ASSERT_EQ(alerts.records().size(), 1);
        EXPECT_EQ(alerts.records().first().message, QStringLiteral("The page could not be opened"));
        EXPECT_EQ(alerts.records().first().informative,
                  u'"' + QString::fromLatin1(link) + "\" is not a web address.");
    }
    EXPECT_TRUE(opened.isEmpty());

    // A page not published has no address to open or copy.
    document.setShareLink(QString());
    // Emptied first, so that the empty text checked further down shows that the copy button wrote
    // nothing.
    Pasteboard::general().clear();
    for (QToolButton* button : {share.launchInSafariButton(), share.sendToClipBoardButton()}) {
        alerts.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("This page has no web address yet")});
    }
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(Pasteboard::general().text().isEmpty());
    // The window must still open a proper address after all the refusals, and the list then holds
    // that one alone.
    document.setShareLink(QStringLiteral("https://example.test/P.html"));
    QTest::mouseClick(share.launchInSafariButton(), Qt::LeftButton);
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://example.test/P.html"))});
}

// The window only closes, with result 1, and sends the action name; showing the feedback sheet is
// left to whoever receives it.
TEST_F(ShareWindowTest, RateAppClosesTheWindowAndAsksForTheFeedbackSheet)
{
    ShareWindowController& share = published(newDocument());
    QTest::mouseClick(share.rateAppButton(), Qt::LeftButton);
    EXPECT_FALSE(share.isVisible());
    EXPECT_EQ(share.result(), 1);
    EXPECT_EQ(sent, QStringList{QStringLiteral("launchFeedbackModalSheet")});

    // Shown again, the same window keeps its buttons and the close button closes it.
    SKTDocument& document = *documents.back();
    // published() returns only the share window, so its document is fetched back as the last one
    // made. The earlier reference must still name the window shown now.
    publishing(document).sharing().showShareWindowController();
    EXPECT_TRUE(share.isVisible());
    // Four and not eight: showing the window again must not add a second set of buttons.
    EXPECT_EQ(share.shareButtonList().size(), 4);
    QTest::mouseClick(share.closeButton(), Qt::LeftButton);
    EXPECT_FALSE(share.isVisible());
}

TEST_F(ShareWindowTest, ThePageImageGoesToTheClipboard)
{
    DataCentre::mutableProfile().productDisplayName = QStringLiteral("Tazmir Label Maker");
    SKTDocument& document = newDocument();
    ShareWindowController& share = published(document);
    QTest::mouseClick(share.sendImageToClipBoardButton(), Qt::LeftButton);
    // Gives a null image when the clipboard holds none, and its size then differs from the page
    // picture's.
    const QImage copied = qvariant_cast<QImage>(Pasteboard::contents()->imageData());
    EXPECT_EQ(copied.size(), document.generatePNG(false).size());
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records().first().message, QStringLiteral("Copied to Clipboard"));
    // Unlike the alert after copying a link, this one has no second text to show.
    EXPECT_TRUE(alerts.records().first().informative.isEmpty());
}

// The full book is asked for at once, while the fast export first explains itself and waits for an
// answer.
TEST_F(ShareWindowTest, TheBookButtonsCloseTheWindowAndAskForTheirPdf)
{
    DataCentre::mutableProfile().productDisplayName = QStringLiteral("Tazmir PDF Author");
    ShareWindowController& share = published(newDocument());
    QTest::mouseClick(share.saveAllPDFPagesButton(), Qt::LeftButton);
    EXPECT_FALSE(share.isVisible());
    EXPECT_EQ(sent, QStringList{QStringLiteral("generateTruePDFFile")});

    for (const char* answer : {"Cancel", "Proceed"}) {
        SCOPED_TRACE(answer);
        sent.clear();
        alerts.clear();
        // The answer has to be laid down before the click, as the alert is raised during it.
        alerts.answer(QString::fromLatin1(answer));
        publishing(*documents.back()).sharing().showShareWindowController();
        QTest::mouseClick(share.saveAllPDFPagesFastButton(), Qt::LeftButton);
        // The window closes whichever answer is given; only the action depends on it.
        EXPECT_FALSE(share.isVisible());
        ASSERT_EQ(alerts.records().size(), 1);
        EXPECT_EQ(alerts.records().first().message, QStringLiteral("Fast Export"));
        EXPECT_EQ(alerts.records().first().informative,
                  QStringLiteral("The fast export option generates based on cached PDF pages.\n\nThis option works "
                                 "best for large books where edits are made to existing pages (without changes "
                                 "to the base template). \n\nIf you're making changes that involves a full book "
                                 "refresh, please use \"Save as PDF Book\"."));
        EXPECT_EQ(alerts.records().first().buttons, (QStringList{QStringLiteral("Proceed"), QStringLiteral("Cancel")}));
        EXPECT_EQ(sent, QString::fromLatin1(answer) == QLatin1String("Proceed")
                            ? QStringList{QStringLiteral("generateTruePDFFileFast")}
                            : QStringList{});
    }
}

TEST_F(ShareWindowTest, ThePictureButtonsCloseTheWindowAndExport)
{
    DataCentre::mutableProfile().productDisplayName = QStringLiteral("Tazmir Markup");
    ShareWindowController& share = published(newDocument());
    // Set before the click so that the save panel is cancelled when it appears. The test then
    // looks at what the panel was asked for, not at a written picture.
    panels.cancel();
    QTest::mouseClick(share.saveAsPNGButton(), Qt::LeftButton);
    EXPECT_FALSE(share.isVisible());
    EXPECT_EQ(panels.requestCount(), 1);
    EXPECT_EQ(panels.lastRequest().allowedFileTypes, (QStringList{QStringLiteral("PNG"), QStringLiteral("png")}));
}

} // namespace
