/*
 * Runs a product, makes a page from its template and drives the share window through real mouse
 * clicks, judging each button by what it leaves behind: a written file, clipboard contents, an
 * opened URL, a feedback sheet, a mailto address or an alert. One suite opens the window anew for
 * each button of a product and closes it afterwards, so that one button's effects cannot pass for
 * the next one's. The other follows the window's label across opening from the menu, publishing
 * and opening again. Both test bodies must set the window and document before any helper runs,
 * since the helpers reach everything through these two.
 */
#include "TemplateTestSupport.h"

#include "platform/Pasteboard.h"
#include "publish/PagePublishing.h"
#include "publish/feedback/FeedbackSheet.h"
#include "publish/feedback/FeedbackWindowController.h"
#include "publish/share/DocumentSharing.h"
#include "publish/share/ShareWindowController.h"
#include "support/TestMailProgram.h"
#include "support/WaitUntil.h"

#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QToolButton>
#include <QUrlQuery>

// Every button of the share window, in every product that shows it, pressed on a page made from the product's
// own template: each does what it names, or tells the user why it cannot.

namespace {

const QString kLink = QStringLiteral("https://example.test/site/page.html");

// Products without share buttons are left out, since the button loop would pass for them without
// checking anything.
QStringList productsSharing()
{
    QStringList products;
    for (const QString& product : everyProductName()) {
        if (!ShareWindowController::shareButtonNames(product).isEmpty())
            products << product;
    }
    return products;
}

class ShareButtonsTest : public TemplateAppTest, public testing::WithParamInterface<QString> {
protected:
    // The share window as the product shows it: File > Share..., or, where the product offers no such item,
    // after the page was published at kLink.
    ShareWindowController* showShareWindow()
    {
        QApplication::setActiveWindow(window);
        QAction* item = delegate->mainMenu().item(QStringLiteral("shareMenuItem"));
        if (delegate->mainMenu().isReachable(item)) {
            // The item's enabled state is brought up to date for the window just made active
            // before it is checked and triggered.
            delegate->validateAllMenuItems();
            EXPECT_TRUE(item->isEnabled());
            item->trigger();
        } else {
            document->setShareLink(kLink);
            sharing().showPublished(kLink);
        }
        ShareWindowController* share = sharing().shareWindowController();
        // An ASSERT cannot be used in a function that returns a value, so this only records the
        // failure; callers check the pointer themselves.
        EXPECT_TRUE(share && share->isVisible());
        return share;
    }

    DocumentSharing& sharing() const { return PagePublishing::of(*document)->sharing(); }

    // Presses the button of the share window, shown anew.
    void press(const QString& button)
    {
        ShareWindowController* share = showShareWindow();
        ASSERT_NE(share, nullptr);
        auto* shown = share->mainView()->findChild<QToolButton*>(button);
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(shown->isVisible());
        QTest::mouseClick(shown, Qt::LeftButton);
    }

    // The files written into the folder.
    static QStringList writtenFiles(const QString& folder)
    {
        // Empty files are not counted, so a caller that polls goes on waiting while a file exists
        // but has no content yet. A folder that does not exist gives an empty list.
        QStringList written;
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
            if (file.size() > 0)
                written << file.fileName();
        }
        return written;
    }

    void expectOneAlert(const QString& message)
    {
        // The whole list is compared, so a second alert fails as much as a missing one. Clearing
        // it lets the next check start from nothing.
        EXPECT_EQ(alerts.messages(), QStringList{message});
        alerts.clear();
    }

    // Each button's own check, after it was pressed in a fresh state.
    void pressAndCheck(const QString& button);
    void pressEmail();

    SKTWindowController* window = nullptr;
    SKTDocument* document = nullptr;
};

void ShareButtonsTest::pressAndCheck(const QString& button)
{
    SCOPED_TRACE(button.toStdString());
    alerts.clear();
    // The mail button needs two desktops of its own, so it leaves here and closes the share window
    // itself.
    if (button == u"sendToEmailButton")
        return pressEmail();
    const bool savesAFile = button.startsWith(QLatin1String("save"));
    // Chopping two characters drops the "/x", which leaves a folder named after the button;
    // another button's file cannot satisfy the wait below.
    const QString folder = pathInHome(QStringLiteral("saved/%1/x").arg(button)).chopped(2);
    if (savesAFile)
        panels.choose({QDir(folder).filePath(QStringLiteral("shared"))});
    // Whatever an earlier button copied or opened must be gone, or the checks below could pass on
    // old results.
    Pasteboard::general().clear();
    openedURLs.clear();
    press(button);
    if (savesAFile) {
        ASSERT_TRUE(waitUntil([&] { return !writtenFiles(folder).isEmpty(); }, 60000)) << "nothing was saved";
        EXPECT_FALSE(sharing().shareWindowController()->isVisible());
    } else if (button == u"sendImageToClipBoardButton") {
        const QImage copied = qvariant_cast<QImage>(Pasteboard::contents()->imageData());
        // Two null images have equal sizes, so the null check that follows is needed to prove that
        // something was copied.
        EXPECT_EQ(copied.size(), document->generatePNG(false).size());
        EXPECT_FALSE(copied.isNull());
        expectOneAlert(QStringLiteral("Copied to Clipboard"));
    } else if (button == u"sendToClipBoardButton") {
        EXPECT_EQ(Pasteboard::general().text(), kLink);
        expectOneAlert(QStringLiteral("Copied to Clipboard"));
    } else if (button == u"launchInSafariButton") {
        EXPECT_EQ(openedURLs, QList<QUrl>{QUrl(kLink)});
    } else if (button == u"rateAppButton") {
        EXPECT_FALSE(sharing().shareWindowController()->isVisible());
        FeedbackWindowController* sheet = delegate->feedbackSheet().feedbackWindowController();
        ASSERT_NE(sheet, nullptr);
        EXPECT_TRUE(sheet->isVisible());
        // The sheet is closed again, as further buttons may be pressed in the same run.
        delegate->feedbackSheet().cancelFeedbackModalSheet();
    } else {
        // A newly added button name ends up here until it gets a branch, unless it begins with
        // "save", where writing a non-empty file is enough.
        ADD_FAILURE() << "a button this test does not know";
    }
    sharing().hideShareWindowControllerPanel();
}

// Without a mail program the user is told so; with one, it gets the message with the page image attached.
void ShareButtonsTest::pressEmail()
{
    {
        // The enclosing block ends this desktop before the one with a mail program is set up.
        TestMailProgram desktop(pathInHome(QStringLiteral("no-mail/x")).chopped(2),
                                TestMailProgram::Desktop::WithoutMailProgram);
        press(QStringLiteral("sendToEmailButton"));
        EXPECT_TRUE(waitUntil([this] { return !alerts.records().isEmpty(); }, 20000));
        ASSERT_EQ(alerts.messages(), QStringList{QStringLiteral("No mail program")});
        alerts.clear();
        sharing().hideShareWindowControllerPanel();
    }
    TestMailProgram desktop(pathInHome(QStringLiteral("mail/x")).chopped(2),
                            TestMailProgram::Desktop::WithMailProgram);
    press(QStringLiteral("sendToEmailButton"));
    const QUrl address(desktop.receivedAddress(20000));
    sharing().hideShareWindowControllerPanel();
    EXPECT_EQ(address.scheme(), QStringLiteral("mailto"));
    const QUrlQuery fields(address);
    EXPECT_EQ(fields.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Shared work from ") + GetParam());
    const QString attached = fields.queryItemValue(QStringLiteral("attach"), QUrl::FullyDecoded);
    // A path that cannot be loaded gives a null image of size 0 by 0, which does not match the
    // page's; the path is then printed.
    EXPECT_EQ(QImage(attached).size(), document->generatePNG(false).size()) << attached.toStdString();
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
}

// File > Share... in every product.
class ShareItemTest : public ShareButtonsTest {};

} // namespace

TEST_P(ShareButtonsTest, EachButtonDoesWhatItNamesOrSaysWhyItCannot)
{
    launchAs(GetParam());
    window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    document = window->document();
    alerts.clear();
    const QStringList buttons = ShareWindowController::shareButtonNames(GetParam());
    // All buttons share one launch and one page, so each check has to tidy up after itself.
    for (const QString& button : buttons)
        pressAndCheck(button);
}

// GoogleTest asks for the parameters while registering tests, so the product list is built before
// any product is launched.
INSTANTIATE_TEST_SUITE_P(Products, ShareButtonsTest, testing::ValuesIn(productsSharing()), productTestName);

// Where File > Share... is offered its window has the product's buttons to press, and it says "Successfully
// published!" only when it comes after a publish of the page.
TEST_P(ShareItemTest, ShareIsOfferedWithButtonsAndTellsOfAPublishOnlyAfterOne)
{
    launchAs(GetParam());
    window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    document = window->document();
    QApplication::setActiveWindow(window);
    QAction* item = delegate->mainMenu().item(QStringLiteral("shareMenuItem"));
    // A product that does not offer the item passes here; its share window is reached by
    // publishing in the button suite.
    if (!delegate->mainMenu().isReachable(item))
        return;
    const auto shownButtons = [this] {
        QStringList shown;
        // Hidden buttons are children of the view too, hence the visibility test; the window must
        // be showing when this is called.
        for (const QToolButton* button :
             sharing().shareWindowController()->mainView()->findChildren<QToolButton*>()) {
            if (button->isVisible())
                shown << button->objectName();
        }
        return shown;
    };
    const QString published = DocumentSharing::kPublishedText.arg(kLink);
    ShareWindowController* share = showShareWindow();
    ASSERT_NE(share, nullptr);
    EXPECT_FALSE(shownButtons().isEmpty());
    EXPECT_EQ(shownButtons().size(), ShareWindowController::shareButtonNames(GetParam()).size());
    EXPECT_TRUE(share->labelTextField()->text().isEmpty()) << share->labelTextField()->text().toStdString();
    sharing().hideShareWindowControllerPanel();

    document->setShareLink(kLink);
    sharing().showPublished(kLink);
    // The pointer from the first opening is used again, so hiding the window must not destroy it.
    EXPECT_EQ(share->labelTextField()->text(), published);
    sharing().hideShareWindowControllerPanel();
    showShareWindow();
    // The document still has its share link at this point, so the label must depend on how the
    // window was opened and not on a link being present.
    EXPECT_TRUE(share->labelTextField()->text().isEmpty()) << share->labelTextField()->text().toStdString();
    sharing().hideShareWindowControllerPanel();
}

INSTANTIATE_TEST_SUITE_P(Products, ShareItemTest, testing::ValuesIn(everyProductName()), productTestName);
