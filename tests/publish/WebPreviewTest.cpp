/*
 * Opens real browser views on previewed pages and asks the loaded page itself, by script, what it
 * shows. The desktop preview makes a new copy of the page each time and drops the former one,
 * while the mobile preview reloads the publish version in a single window. Loading and scripts
 * answer later through the event loop, so the tests wait on signals or flags before they check.
 * The remaining tests cover the end of a view during its load, page names, the alerts that come
 * with or instead of a preview, and the time stamp of a copy.
 */
#include "PublishTestSupport.h"
#include "canvas/view/SKTGraphicView.h"
#include "document/core/PublishVersionFile.h"
#include "platform/BrowserView.h"
#include "publish/PagePreparation.h"
#include "publish/PreviewCopy.h"
#include "publish/WebPreviewWindow.h"

#include <QFileInfo>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTcpServer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace {

// Milliseconds, and only an upper limit: the waits return as soon as their condition holds.
constexpr int kLoadTimeout = 30000;

// The preview's browser view, made by the browser module.
QWebEngineView& engineView(WebPreviewWindow& window)
{
    auto* view = qobject_cast<QWebEngineView*>(window.webView());
    // When the widget is of another type, its text property goes into the failure message to tell
    // what stands there instead.
    EXPECT_NE(view, nullptr) << qPrintable(window.webView()->property("text").toString());
    return *view;
}

// The computed background colour of the shown page's body.
QString bodyColour(WebPreviewWindow& window)
{
    // The script's result arrives in a callback that writes to these two locals by reference, so
    // the function runs the event loop until the flag is set. The browser reports colours in its
    // own form: FF0000 comes back as rgb(255, 0, 0).
    QString colour;
    bool answered = false;
    engineView(window).page()->runJavaScript(
        QStringLiteral("getComputedStyle(document.body).backgroundColor"), [&](const QVariant& result) {
            colour = result.toString();
            answered = true;
        });
    EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, kLoadTimeout));
    return colour;
}

// Takes the six digits without a leading #, which is added for QColor only; the bare digits are
// passed on beside the brush.
void recolour(SKTDocument& document, const QString& hex)
{
    document.windowController()->updateDocumentColor(QBrush(QColor(u'#' + hex)), hex);
}

} // namespace

// Adds only the wait for a page load; windows and documents come from the base fixture.
class WebPreviewTest : public PublishTest {
protected:
    // The spy starts counting here, so call this straight after showing a preview, before anything
    // else runs the event loop, or the signal is missed. The signal's first argument tells whether
    // the load succeeded, and only the last load is checked for it. A failed ASSERT leaves this
    // helper but not the calling test.
    void waitForLoad(WebPreviewWindow& window, int loads = 1)
    {
        QSignalSpy loaded(&window, &WebPreviewWindow::pageLoaded);
        ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.size() >= loads; }, kLoadTimeout));
        EXPECT_TRUE(loaded.last().at(0).toBool());
    }
};

// Covers both ways a view can end. During a load the widget must outlive its BrowserView for a
// while; after a load it must be destroyed together with it.
TEST_F(WebPreviewTest, AViewEndedWhileItsPageLoadsLetsTheEngineEndTheLoadFirst)
{
    // A server that takes every connection and never answers: the page stays loading.
    QTcpServer silent;
    // No port is given, so the system picks a free one, which serverPort() then reports for the
    // address.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    QWidget window;
    QString error;
    std::unique_ptr<BrowserView> browser = BrowserViews::make(&window, &error);
    ASSERT_NE(browser, nullptr) << error.toStdString();
    auto* engine = qobject_cast<QWebEngineView*>(browser->widget());
    ASSERT_NE(engine, nullptr);
    // Set up before load(), so that the start signal cannot slip past.
    QSignalSpy started(engine, &QWebEngineView::loadStarted);
    browser->load(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort())));
    ASSERT_TRUE(started.wait(kLoadTimeout));

    // Ended while loading: the view leaves its window at once, and goes once the engine has stopped the load.
    const QPointer<QWidget> loading = browser->widget();
    // The QPointer turns null when the widget is destroyed, so it can watch the widget after its
    // owner is gone.
    browser.reset();
    ASSERT_FALSE(loading.isNull()) << "the page went while it was still loading";
    // Without a parent the widget no longer depends on the window's lifetime while the engine
    // finishes.
    EXPECT_EQ(loading->parent(), nullptr);
    EXPECT_FALSE(loading->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return loading.isNull(); }, kLoadTimeout));

    // Ended after its load: it goes at once.
    const QString page = pathInHome(QStringLiteral("page.html"));
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><body>shown</body></html>");
    file.close();
    browser = BrowserViews::make(&window, &error);
    // widget() is typed as a plain QWidget, which has no loadFinished member to point to, so the
    // signal is named by its string form.
    QSignalSpy finished(browser->widget(), SIGNAL(loadFinished(bool)));
    browser->load(QUrl::fromLocalFile(page));
    ASSERT_TRUE(finished.wait(kLoadTimeout));
    const QPointer<QWidget> loaded = browser->widget();
    browser.reset();
    // Checked without running the event loop in between, so a deletion put off until later would
    // fail here.
    EXPECT_TRUE(loaded.isNull());
}

// An empty template name gives "untitled", a set one gives the page that name. The same result is
// expected from the preparation step called directly and from the preview window.
TEST_F(WebPreviewTest, APageWithoutNameTakesTheTemplatesOrUntitled)
{
    struct Case {
        QString templateName;
        QString expected;
    };
    for (const Case& c :
         {Case{{}, QStringLiteral("untitled")}, Case{QStringLiteral("Promo"), QStringLiteral("Promo")}}) {
        SKTDocument& document = newDocument(QStringLiteral("page-") + c.expected, false);
        document.setMainTemplateName(c.templateName);
        QString error;
        const QString written = PagePreparation::prepForPresentation(document, false, error);
        // Written beside the page's working copy, which it leaves as it was.
        EXPECT_EQ(written, QDir(document.tempSavePathLocal())
                               .filePath(PublishVersionFile::fileName(c.expected, QStringLiteral("html"))))
            << error.toStdString();
        // A folder bearing the page's name must stand beside the written file.
        EXPECT_TRUE(QFileInfo(QDir(document.tempSavePathLocal()).filePath(c.expected)).isDir());

        document.showWebPreview();
        VelkWebPreviewWindowController* preview = publishing(document).webPreviewWindowController();
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(QFileInfo(preview->webURLString()).fileName(), c.expected + QStringLiteral(".html"));
        EXPECT_TRUE(QFileInfo(preview->webURLString()).isFile());
        // Lets this page finish loading before the loop goes on to the next document.
        waitForLoad(*preview);
    }
}

// The page is red for the first preview and blue for the second. Colour and copy path together
// show that the second window displays a new copy and not the earlier page.
TEST_F(WebPreviewTest, EveryDesktopPreviewShowsItsOwnFreshCopy)
{
    SKTDocument& document = newDocument();
    document.setPageName(QStringLiteral("P"));
    recolour(document, QStringLiteral("FF0000"));
    document.showWebPreview();
    VelkWebPreviewWindowController* first = publishing(document).webPreviewWindowController();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Preview"));
    // 1200 wide, or as wide as a narrower screen: the preview opens whole on it.
    EXPECT_EQ(first->width(), std::min(1200, first->screen()->availableGeometry().width()));
    EXPECT_TRUE(first->isVisible());
    EXPECT_NE(first->findChild<QWebEngineView*>(QStringLiteral("webView")), nullptr);
    // An off-the-record profile without HTTP cache keeps nothing on disk from which an older state
    // of the page could come back.
    EXPECT_TRUE(engineView(*first).page()->profile()->isOffTheRecord());
    EXPECT_EQ(engineView(*first).page()->profile()->httpCacheType(), QWebEngineProfile::NoCache);
    waitForLoad(*first);
    EXPECT_EQ(bodyColour(*first), QStringLiteral("rgb(255, 0, 0)"));
    const QString firstCopy = publishing(document).webPreviewCopyPath();
    EXPECT_TRUE(
        firstCopy.startsWith(DataCentre::profile().workingFolderPath + QStringLiteral("/tempFiles/")));

    // Within the same second: a copy of its own, and the new colour.
    recolour(document, QStringLiteral("0000FF"));
    document.showWebPreview();
    VelkWebPreviewWindowController* second = publishing(document).webPreviewWindowController();
    waitForLoad(*second);
    EXPECT_EQ(bodyColour(*second), QStringLiteral("rgb(0, 0, 255)"));
    const QString secondCopy = publishing(document).webPreviewCopyPath();
    // PreviewCopy::stamp counts no finer than seconds, so two copies made this quickly can carry
    // the same stamp and still need different paths.
    EXPECT_NE(secondCopy, firstCopy);
    // Making the second copy removes the first, so the copies do not pile up while a document
    // stays open.
    EXPECT_FALSE(QFileInfo::exists(firstCopy));
    EXPECT_TRUE(QFileInfo::exists(secondCopy));

    // The copies go with the document.
    documents.clear();
    // Only the path, taken earlier as a string, is used here, since the document it came from has
    // been let go.
    EXPECT_FALSE(QFileInfo::exists(secondCopy));
}

// Shows the page green, then yellow, and expects the same controller both times, in contrast to
// the desktop preview's new copies.
TEST_F(WebPreviewTest, TheMobilePreviewReloadsThePageInOneWindow)
{
    SKTDocument& document = newDocument();
    document.setPageName(QStringLiteral("P"));
    recolour(document, QStringLiteral("00FF00"));
    // Taken after the first recolouring. The comparison at the end spans both previews and the
    // second recolouring, so none of them may raise the counter.
    const int changes = document.documentChangedCounter();
    document.showMobileWebPreview();
    WebPreviewWindowController* mobile = publishing(document).mobileWebPreviewWindowController();
    ASSERT_NE(mobile, nullptr);
    EXPECT_EQ(mobile->windowTitle(), QStringLiteral("Mobile Preview"));
    // The size is that of the page view inside the window, not of the window with its frame.
    EXPECT_EQ(mobile->webView()->size(), QSize(800, 600));
    // The publish version beside the working copy, whose picture paths it shares.
    EXPECT_EQ(mobile->webURLString(), document.saving().publishPageFilePath());
    waitForLoad(*mobile);
    EXPECT_EQ(bodyColour(*mobile), QStringLiteral("rgb(0, 255, 0)"));

    recolour(document, QStringLiteral("FFFF00"));
    document.showMobileWebPreview();
    EXPECT_EQ(publishing(document).mobileWebPreviewWindowController(), mobile);
    // This wait has a spy of its own, so it is satisfied by the reload and not by the load that
    // ended earlier.
    waitForLoad(*mobile);
    EXPECT_EQ(bodyColour(*mobile), QStringLiteral("rgb(255, 255, 0)"));

    // The previews wrote nothing the page's document is packed from: the page is not changed by them.
    EXPECT_EQ(document.documentChangedCounter(), changes);
}

// The first alert is awaited before the mobile preview is asked for. The count going from 1 to 2
// thus shows that each window gave its own warning, where two quick calls could hide which one
// did.
TEST_F(WebPreviewTest, AFormPageWarnsInBothWindows)
{
    SKTDocument& document = newDocument();
    document.setPageName(QStringLiteral("contact"));
    // The php extension is what makes this a form page for the previews; no form is placed on it.
    document.setPageFileExtension(QStringLiteral("php"));
    document.showWebPreview();
    ASSERT_TRUE(QTest::qWaitFor([&] { return alerts.messages().size() == 1; }, kLoadTimeout));
    document.showMobileWebPreview();
    ASSERT_TRUE(QTest::qWaitFor([&] { return alerts.messages().size() == 2; }, kLoadTimeout));
    for (const auto& record : alerts.records()) {
        EXPECT_EQ(record.message, QStringLiteral("Web Forms Do Not Show In Preview"));
        EXPECT_EQ(
            record.informative,
            QStringLiteral("Web forms need to be published to a web host with PHP support in order to load "
                           "properly.\nWhen previewed locally, only the raw source code will be visible."));
        EXPECT_EQ(record.buttons, QStringList({"OK"}));
    }
}

TEST_F(WebPreviewTest, ACopyThatCannotBeMadeIsAlertedAndShowsNoWindow)
{
    SKTDocument& document = newDocument();
    // "tempFiles" is a file: no copy can go into it.
    QFile blocker(DataCentre::profile().workingFolderPath + QStringLiteral("/tempFiles"));
    // Opening for writing creates the file, and closing it empty is enough to occupy the folder's
    // name.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    document.showWebPreview();
    ASSERT_EQ(alerts.messages(), QStringList({"Preview Not Available"}));
    // The document is new and had no preview before, so a null controller means the failed attempt
    // left none behind.
    EXPECT_EQ(publishing(document).webPreviewWindowController(), nullptr);
}

// Before a responsive page is previewed the objects it leaves out are named; stopping shows no window.
TEST_F(WebPreviewTest, ObjectsOutsideEverySectionAreNamedBeforeThePreview)
{
    // Done before the document is made, so that the document starts out under the responsive
    // setting.
    makeResponsive();
    SKTDocument& document = newDocument();
    document.setPageName(QStringLiteral("P"));
    // This box spans 20 to 60 from the top, above the section that starts at 300, so it lies in no
    // section. The second box starts at 320 and falls inside.
    window(document).addGraphicViewTextBox(QStringLiteral("Our title"), QString(), -99,
                                           QRectF(20, 20, 300, 40));
    window(document).graphicView()->addSection({QStringLiteral("12")}, 1, QPointF(0, 300));
    window(document).addGraphicViewTextBox(QStringLiteral("In a section"), QString(), -99,
                                           QRectF(40, 320, 300, 40));

    // Chosen before the preview is asked for, because the question comes up during that call.
    alerts.answer(QStringLiteral("Cancel"));
    document.showWebPreview();
    ASSERT_EQ(alerts.messages(), QStringList{QStringLiteral("Some objects are not inside a section")});
    // The alert names the object by kind, text and position, so that the user can find it on the
    // page.
    EXPECT_TRUE(
        alerts.records().first().informative.contains(QStringLiteral("Text box \"Our title\" at 20, 20")))
        << alerts.records().first().informative.toStdString();
    EXPECT_EQ(publishing(document).webPreviewWindowController(), nullptr);

    alerts.answer(QStringLiteral("Continue"));
    document.showWebPreview();
    // The records were not cleared, so two means the question came again: an earlier Cancel is not
    // remembered.
    ASSERT_EQ(alerts.messages().size(), 2);
    VelkWebPreviewWindowController* preview = publishing(document).webPreviewWindowController();
    ASSERT_NE(preview, nullptr);
    waitForLoad(*preview);
    QString text;
    bool answered = false;
    // Asks for the text as rendered, so the box left out can be told from the one in the section.
    engineView(*preview).page()->runJavaScript(QStringLiteral("document.body.innerText"),
                                               [&](const QVariant& result) {
                                                   text = result.toString();
                                                   answered = true;
                                               });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, kLoadTimeout));
    EXPECT_TRUE(text.contains(QStringLiteral("In a section"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Our title")));
}

// The stamp is six pairs of digits: minutes, day, year of the week, hour on a twelve-hour clock,
// minutes again, seconds. For 15:04:05 on 1 January 2027 that is 04, 01, 26, 03, 04, 05, where 26
// comes from the week still belonging to 2026.
TEST(PreviewCopyStamp, MinutesDayWeekYearHourMinutesSeconds)
{
    // 1 January 2027 is a Friday of week 53 of 2026.
    EXPECT_EQ(PreviewCopy::stamp(QDateTime(QDate(2027, 1, 1), QTime(15, 4, 5))),
              QStringLiteral("040126030405"));
    // Half past midnight gives hour 12, not 00, and the month appears nowhere: 30, 09, 26, 12, 30,
    // 59.
    EXPECT_EQ(PreviewCopy::stamp(QDateTime(QDate(2026, 7, 9), QTime(0, 30, 59))),
              QStringLiteral("300926123059"));
}
