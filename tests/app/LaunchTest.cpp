/*
 * Drives the application delegate through its launch callbacks and checks the windows, menus and
 * folders that result. Tests about windows mostly run the whole launch with launchApplication.
 * Tests about folders and menus call applicationWillFinishLaunching, change the disk or the
 * profile, and then call applicationDidFinishLaunching to see what it makes of the change. Some
 * effects come later, from a worker or the event loop, so those checks wait with qWaitFor or a
 * signal spy.
 */
#include "AppTestSupport.h"

#include "app/launch/ApplicationLaunch.h"
#include "app/menus/AdHocViewController.h"
#include "app/templates/PageListing.h"
#include "app/templates/TemplateChooser.h"
#include "app/templates/TemplateWindowController.h"
#include "platform/FolderEmptying.h"
#include "platform/NotificationCenter.h"
#include "platform/RunningCopies.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// From start-up to the first window, and back to a window when the application comes to the front.

namespace {

class LaunchTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        runAs(QStringLiteral("HTML Velk Pro"));
        delegate = std::make_unique<SKTAppDelegate>();
    }
    void TearDown() override
    {
        delegate.reset();
        AppTest::TearDown();
    }

    // Put together from the current profile on each call; the tests ask for it after
    // applicationWillFinishLaunching, before they put anything into the folder.
    QString receivedPagesFolder() const
    {
        const ProductProfile& profile = DataCentre::profile();
        return profile.workingFolderPath + u'/' + profile.receivedPagesFolderName;
    }

    std::unique_ptr<SKTAppDelegate> delegate;
};

} // namespace

TEST_F(LaunchTest, LaunchShowsOnlyTheWelcomeWindowAndOpensNoUntitledDocument)
{
    launchApplication(*delegate, {});
    ASSERT_NE(delegate->welcomeWindow(), nullptr);
    // The whole list is compared, so a second visible window of whatever kind fails the test.
    EXPECT_EQ(visibleWindows(), QList<QWidget*>{delegate->welcomeWindow()});
    EXPECT_TRUE(delegate->documentController().documents().isEmpty());
    EXPECT_FALSE(delegate->applicationShouldOpenUntitledFile());
    EXPECT_FALSE(delegate->applicationOpenUntitledFile());
    // The welcome window carries the product's menus.
    const auto* window = qobject_cast<QMainWindow*>(delegate->welcomeWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->menuBar()->actions().contains(
        delegate->mainMenu().menu(QStringLiteral("fileMenu"))->menuAction()));
    EXPECT_EQ(DataCentre::profile().productDisplayName, QStringLiteral("HTML Velk Pro"));
    EXPECT_FALSE(delegate->mainMenu().item(QStringLiteral("exportAllToPDFMenuItem"))->isVisible());
}

// Drawn on a worker while the first window is made, the icon reaches the windows when it is done.
TEST_F(LaunchTest, TheWindowsGetTheProductsIconAtTheLargestSizeADesktopShows)
{
    // The application icon belongs to the process. Clearing it keeps an icon set by an earlier
    // test from ending the wait below at once.
    QApplication::setWindowIcon(QIcon());
    launchApplication(*delegate, {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QApplication::windowIcon().isNull(); }));
    EXPECT_EQ(QApplication::windowIcon().availableSizes(), QList<QSize>{QSize(256, 256)});
    // Copies of one QIcon share a cache key, so equal keys mean that the window shows the
    // application's icon and not one of its own.
    EXPECT_EQ(delegate->welcomeWindow()->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

TEST_F(LaunchTest, TheReceivedPagesFolderStartsEmptyAtEveryLaunch)
{
    delegate->applicationWillFinishLaunching();
    const QString folder = receivedPagesFolder();
    // Made between the two callbacks, so the second one meets a folder that is already filled,
    // with a page nested one level down.
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/Old Page")));
    QFile leftOver(folder + QStringLiteral("/Old Page/index.html"));
    ASSERT_TRUE(leftOver.open(QIODevice::WriteOnly));
    leftOver.write("<html></html>");
    leftOver.close();

    delegate->applicationDidFinishLaunching();
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // AllEntries leaves hidden entries out unless Hidden is given too; without it a leftover with
    // a dot name would pass as an empty folder.
    EXPECT_TRUE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

// The old pages are moved aside at once and removed on a worker, with what an interrupted run left aside.
TEST_F(LaunchTest, TheReceivedPagesOfEarlierRunsLeaveTheWorkingFolder)
{
    delegate->applicationWillFinishLaunching();
    const QString folder = receivedPagesFolder();
    const QString working = DataCentre::profile().workingFolderPath;
    // The name starts with asidePrefix(), the mark by which asideFolders below finds what is still
    // waiting to be removed.
    const QString interrupted =
        working + u'/' + FolderEmptying::asidePrefix() + QStringLiteral("a1b2c3/removed");
    ASSERT_TRUE(QDir().mkpath(interrupted + QStringLiteral("/Older Page")));
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/Old Page")));
    // A link inside is removed, not what it names.
    const QString outside = pathInHome(QStringLiteral("outside"));
    ASSERT_TRUE(QDir().mkpath(outside));
    ASSERT_TRUE(QFile::link(outside, folder + QStringLiteral("/Old Page/link")));

    delegate->applicationDidFinishLaunching();
    // Checked without waiting: the folder must be empty when the callback returns, even if the
    // removal is still going on.
    EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    const auto asideFolders = [&working] {
        return QDir(working).entryList({FolderEmptying::asidePrefix() + u'*'}, QDir::Dirs | QDir::Hidden);
    };
    // An empty list means that both are gone: the folder of the interrupted run and whatever this
    // launch moved aside.
    ASSERT_TRUE(QTest::qWaitFor([&] { return asideFolders().isEmpty(); }));
    EXPECT_TRUE(QFileInfo(outside).isDir());
}

// Copies of one product run side by side, each in a folder of its own: a launch clears away the folders of
// copies that ended, crashed ones included, and never one a running copy holds.
TEST_F(LaunchTest, TheFoldersOfEndedCopiesGoAndThoseOfRunningCopiesStay)
{
    delegate->applicationWillFinishLaunching();
    const QString own = DataCentre::profile().workingFolderPath;
    // The folders of a product's copies share one parent, so the two made here stand beside this
    // copy's own.
    const QString product = QFileInfo(own).absolutePath();
    const QString ended = product + QStringLiteral("/copy-1-ended");
    const QString running = product + QStringLiteral("/copy-2-running");
    for (const QString& copy : {ended, running})
        ASSERT_TRUE(QDir().mkpath(copy + QStringLiteral("/0000Received_Pages/Site-1a2b")));
    // Held by an open of its own, as a running copy holds its folder.
    const int held = ::open(QFile::encodeName(running).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    // A flock lock belongs to the open file description, so another open of the folder meets it
    // even within this process. LOCK_NB makes a lock that cannot be had fail at once instead of
    // blocking the test.
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    EXPECT_TRUE(RunningCopies::isHeld(own));
    EXPECT_TRUE(RunningCopies::isHeld(running));
    EXPECT_FALSE(RunningCopies::isHeld(ended));

    delegate->applicationDidFinishLaunching();
    // The ended copy's folder has left its place when the callback returns. What carries the aside
    // prefix in the product folder may take longer, so that is waited for below.
    EXPECT_FALSE(QFileInfo::exists(ended));
    EXPECT_TRUE(QFileInfo(running + QStringLiteral("/0000Received_Pages/Site-1a2b")).isDir());
    EXPECT_TRUE(QFileInfo(receivedPagesFolder()).isDir());
    EXPECT_TRUE(RunningCopies::isHeld(own));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return QDir(product)
            .entryList({FolderEmptying::asidePrefix() + u'*'}, QDir::Dirs | QDir::Hidden)
            .isEmpty();
    }));
    ::close(held);
}

TEST_F(LaunchTest, AFileWhereTheReceivedPagesFolderBelongsMakesWayForTheFolder)
{
    delegate->applicationWillFinishLaunching();
    const QString folder = receivedPagesFolder();
    // The first callback may have made the folder already, and a file cannot be opened for writing
    // where a folder has the name, so the folder goes first.
    QDir(folder).removeRecursively();
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    delegate->applicationDidFinishLaunching();
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST_F(LaunchTest, AdHocBuildsGainTheUpdateItemThirdFromTheEndOfTheApplicationMenu)
{
    delegate->applicationWillFinishLaunching();
    // Changed between the callbacks, so that the second one meets the new channel while `before`
    // still records the menu without the update item.
    DataCentre::mutableProfile().distributionChannel = QStringLiteral("AdHoc");
    QMenu* appMenu = delegate->mainMenu().mainAppMenu();
    const QList<QAction*> before = appMenu->actions();
    delegate->applicationDidFinishLaunching();

    ASSERT_NE(delegate->adHocViewController(), nullptr);
    const QList<QAction*> after = appMenu->actions();
    // With n items before, the new one stands at index n - 2 and the last two keep their places.
    // Of 10 items, for example, 11 remain after the launch, with the new one at index 8 and the
    // old last two at 9 and 10.
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after.at(after.size() - 3), delegate->adHocViewController()->updateMenuItem());
    EXPECT_EQ(after.mid(after.size() - 2), before.mid(before.size() - 2));
}

TEST_F(LaunchTest, AppStoreBuildsKeepTheApplicationMenuAsItIs)
{
    delegate->applicationWillFinishLaunching();
    DataCentre::mutableProfile().distributionChannel = QStringLiteral("AppStore");
    const QList<QAction*> before = delegate->mainMenu().mainAppMenu()->actions();
    delegate->applicationDidFinishLaunching();
    // This channel gets no controller at all, and the menu keeps the same actions in the same
    // order.
    EXPECT_EQ(delegate->adHocViewController(), nullptr);
    EXPECT_EQ(delegate->mainMenu().mainAppMenu()->actions(), before);
}

TEST_F(LaunchTest, ComingToTheFrontWithNoWindowShowsANewWelcomeWindow)
{
    launchApplication(*delegate, {});
    // A QPointer becomes null when its window is deleted, which the wait further down relies on; a
    // plain pointer would be left dangling.
    QPointer<QWidget> first = delegate->welcomeWindow();
    // The first activation finds the welcome window up and changes nothing.
    delegate->applicationDidBecomeActive();
    EXPECT_EQ(delegate->welcomeWindow(), first.data());

    first->close();
    ASSERT_TRUE(visibleWindows().isEmpty());
    delegate->applicationDidBecomeActive();
    ASSERT_NE(delegate->welcomeWindow(), nullptr);
    EXPECT_TRUE(delegate->welcomeWindow()->isVisible());
    EXPECT_NE(delegate->welcomeWindow(), first.data()); // replaced, not shown again
    // The replaced window need not be gone when the activation returns, so its deletion is given
    // time in the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&first] { return first.isNull(); })) << "the old one goes";
    EXPECT_TRUE(delegate->documentController().documents().isEmpty());
}

TEST_F(LaunchTest, WhenTheLastWindowGoesOffScreenTheWelcomeWindowComesBack)
{
    launchApplication(*delegate, {});
    // wait() succeeds only on an emission that comes while it runs the event loop, so the spy is
    // connected before the chooser is asked for.
    QSignalSpy displayed(&delegate->templateChooser(), &TemplateChooser::templatesDisplayed);
    delegate->showTemplateWebsite();
    ASSERT_TRUE(displayed.wait(20000));
    // Choose hides the welcome window; the folder opens nothing, and the chooser is cancelled: no dock here
    // brings a program without a window back.
    delegate->hideWelcomeWindow();
    delegate->cancelTemplateView();
    ASSERT_FALSE(delegate->templateChooser().window()->isVisible());
    // The window may come back through the event loop, so its existence and its visibility are
    // polled together; the null check covers the time in between.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return delegate->welcomeWindow() && delegate->welcomeWindow()->isVisible(); }));
    EXPECT_EQ(visibleWindows(), QList<QWidget*>{delegate->welcomeWindow()});
}

TEST_F(LaunchTest, TheWindowsClosedByQuittingBringNoWindowBack)
{
    launchApplication(*delegate, {});
    delegate->terminate();
    // Gives the event loop 20 ms in which a window could come back after the quit.
    QTest::qWait(20);
    EXPECT_TRUE(visibleWindows().isEmpty());
}

TEST_F(LaunchTest, AutosaveStaysOffAfterLaunch)
{
    launchApplication(*delegate, {});
    EXPECT_FALSE(delegate->autosaves());
    // Switching autosave on is accepted without effect, whereas the delay set below is kept and
    // read back.
    delegate->setAutosaves(true);
    EXPECT_FALSE(delegate->autosaves());
    delegate->setAutosavingDelay(30);
    EXPECT_EQ(delegate->autosavingDelay(), 30);
}

TEST_F(LaunchTest, RefreshingTheTemplateCollectionRebuildsOnlyAnOpenChooser)
{
    launchApplication(*delegate, {});
    // The button has no parent, so nothing but the refresh can delete it here; the QPointer shows
    // whether it did.
    QPointer<QPushButton> thumbnail = new QPushButton;
    delegate->pageListing().siteIconArray << thumbnail.data();
    NotificationCenter::defaultCenter().post(QStringLiteral("refreshTemplateCollection"));
    EXPECT_TRUE(delegate->pageListing().siteIconArray.isEmpty());
    EXPECT_EQ(delegate->templateChooser().window(), nullptr);
    // deleteLater only posts a DeferredDelete event. No event loop runs between the refresh and
    // the check, so the event is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(thumbnail.isNull());

    QSignalSpy displayed(&delegate->templateChooser(), &TemplateChooser::templatesDisplayed);
    delegate->showTemplate();
    ASSERT_TRUE(displayed.wait(20000));
    const qsizetype shown = delegate->pageListing().siteIconArray.size();
    ASSERT_GT(shown, 0);
    NotificationCenter::defaultCenter().post(QStringLiteral("refreshTemplateCollection"));
    // With the chooser open, the refresh hides it at once and it returns with the next
    // templatesDisplayed. The thumbnail count must match the first one, which shows that the old
    // thumbnails were replaced and not added to.
    EXPECT_FALSE(delegate->templateChooser().window()->isVisible());
    ASSERT_TRUE(displayed.wait(20000));
    EXPECT_TRUE(delegate->templateChooser().window()->isVisible());
    EXPECT_EQ(delegate->pageListing().siteIconArray.size(), shown);
}
