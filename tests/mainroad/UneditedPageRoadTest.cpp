#include "MainRoadSupport.h"

#include "platform/NotificationCenter.h"
#include "support/FileBytes.h"

#include <QThreadPool>

// A page the user opens and never edits is never written, whatever else the user does around it: the
// windows it loses the focus to, the welcome window and the template chooser opened from there, the page
// list read again, the work the open leaves for later, a quit and the next launch.

namespace {

class UneditedPageRoadTest : public MainRoadTest {
protected:
    // The product launched as from the command line with the document to open.
    SKTWindowController* launchWith(const QString& product, const QString& document)
    {
        delegate.reset();
        DataCentre::resetProfile();
        runAs(product);
        delegate = std::make_unique<SKTAppDelegate>();
        launchApplication(*delegate, {document});
        SKTWindowController* window = delegate->mainDocumentWindow();
        EXPECT_NE(window, nullptr) << "the document opens";
        if (window && QTest::qWaitForWindowExposed(window))
            bringToFront(*window);
        return window;
    }

    // The welcome window in front, as Windows > Welcome Window brings it.
    QWidget* welcomeInFront()
    {
        delegate->sendActionNamed(QStringLiteral("showWelcomeWindow"));
        QWidget* welcome = delegate->welcomeWindow();
        EXPECT_NE(welcome, nullptr);
        if (!welcome)
            return nullptr;
        welcome->raise();
        welcome->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(welcome));
        return welcome;
    }

    // Runs what is left to run: queued calls and timers due now, and the work handed to other threads.
    static void settle()
    {
        QCoreApplication::processEvents();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST_F(UneditedPageRoadTest, AChartOpenedFromTheCommandLineIsNeverWrittenWithoutAnEdit)
{
    const QString product = QStringLiteral("Tamble Chart Designer Pro 2");
    runAs(product);
    DataCentre::runAppSpecificSetups();
    const QString shipped =
        QDir(Bundle::defaultResourcesPath())
            .filePath(DataCentre::profile().templateFolder + QStringLiteral("/team/Team.vintrosk"));
    // The chart as saved, and a copy under another name, whose page is read under that name.
    for (const QString name : {QStringLiteral("Team"), QStringLiteral("Org Chart")}) {
        SCOPED_TRACE(name.toStdString());
        const QString chart = pathInHome(name + QStringLiteral("/") + name + QStringLiteral(".vintrosk"));
        QDir().mkpath(QFileInfo(chart).path());
        ASSERT_TRUE(QFile::copy(shipped, chart));
        ASSERT_TRUE(QFile(chart).setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        const QDateTime written = QFileInfo(chart).lastModified();
        const QByteArray bytes = fileBytes(chart);
        const auto expectUnwritten = [&] {
            EXPECT_EQ(QFileInfo(chart).lastModified(), written) << "the unedited chart was written";
            EXPECT_TRUE(fileBytes(chart) == bytes);
        };

        SKTWindowController* window = launchWith(product, chart);
        ASSERT_NE(window, nullptr);
        const QPointer<SKTDocument> document = window->document();
        const std::pair<const char*, std::function<void()>> paths[] = {
            {"the welcome window in front", [this] { welcomeInFront(); }},
            {"the template chooser opened from the welcome window",
             [this] {
                 QWidget* welcome = welcomeInFront();
                 ASSERT_NE(welcome, nullptr);
                 QSignalSpy displayed(&delegate->templateChooser(), &TemplateChooser::templatesDisplayed);
                 click(control<QAbstractButton>(welcome, QStringLiteral("addNewWebsiteButton")));
                 EXPECT_TRUE(displayed.count() > 0 || displayed.wait(60000)) << "the template chooser shows";
                 settle();
                 click(delegate->templateChooser().window()->cancelButton());
             }},
            {"the page window back in front", [this, window] { bringToFront(*window); }},
            {"the open's later work run", [] { settle(); }},
            {"the page's tile picture refreshed",
             [&document] {
                 NotificationCenter::defaultCenter().post(QStringLiteral("refreshDocIcon"), document.data());
             }},
            {"the page list read again for another window's change",
             [] {
                 QObject elsewhere;
                 NotificationCenter::defaultCenter().post(QStringLiteral("websiteUpdated"), &elsewhere);
                 settle();
             }},
            {"the page list read again", [window] { window->refreshWebsite(); }},
        };
        for (const auto& [path, run] : paths) {
            SCOPED_TRACE(path);
            run();
            // The page window loses the focus after each: that is when a page is saved.
            bringToFront(*window);
            welcomeInFront();
            expectUnwritten();
        }

        // Quit, and launched again with the chart; an edit is then written as the window is left.
        bringToFront(*window);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
        ASSERT_TRUE(waitUntil([this] { return delegate->documentController().documents().isEmpty(); }));
        EXPECT_TRUE(alerts.messages().isEmpty()) << alerts.messages().join(u'|').toStdString();
        window = launchWith(product, chart);
        ASSERT_NE(window, nullptr);
        welcomeInFront();
        expectUnwritten();
        bringToFront(*window);
        window->addGraphicViewTextBox(QStringLiteral("Interns"), QString(), -99, QRectF(20, 20, 200, 40));
        welcomeInFront();
        EXPECT_TRUE(fileBytes(chart) != bytes) << "the edited chart is written";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
        ASSERT_TRUE(waitUntil([this] { return delegate->documentController().documents().isEmpty(); }));
    }
}
