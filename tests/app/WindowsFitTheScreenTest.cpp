#include "NamedPageAppTest.h"

#include "app/welcome/WelcomeWindowKeeper.h"
#include "canvas/view/SKTZoomingScrollView.h"
#include "platform/ScreenPlacement.h"

#include <QScreen>
#include <QWindow>

// Every product's windows open whole on the screen the test runs on, frame included: the welcome window,
// the template chooser, the document window and the settings windows. The test runs on the test
// platform's own screen and, registered again in CMakeLists.txt, on a laptop's 1366 x 768 and on a
// double-density screen (2880 x 1800 pixels at scale 2). Each frame is checked as this platform frames the
// window, and as the window is placed when a window manager frames it with a title bar; on a real X screen of a
// laptop's size, framed by openbox, every window of every product launched three times, and the choosers.
// A window given another size or place after it opened, by the program or by the window manager, comes back
// whole onto its screen.

namespace {

// The frame openbox puts around a window: a title bar above, thin borders around.
const QMargins kTitleBarFrame(1, 20, 1, 4);

// What the settings menu offers that opens no window of its own.
const QStringList kNoWindow = {QStringLiteral("switchBaseTemplate")};

class ScreenFitTest : public NamedPageAppTest {
protected:
    static void expectWholeOnScreen(QWidget& window)
    {
        SCOPED_TRACE(window.objectName().toStdString());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_NE(window.screen(), nullptr);
        const QRect area = window.screen()->availableGeometry();
        // A window manager frames the window as it maps it, and the window may move once framed, as it may
        // after it was given another frame: what the user sees is the frame once it has settled. The wait
        // only gives the frame that time: where the frame stands then is what the test checks, below.
        const bool framed = QGuiApplication::platformName() != QLatin1String("xcb");
        static_cast<void>(QTest::qWaitFor(
            [&] {
                return (framed || window.frameGeometry() != window.geometry()) &&
                       area.contains(window.frameGeometry());
            },
            3000));
        EXPECT_TRUE(area.contains(window.frameGeometry()))
            << "frame " << qPrintable(Format::rect(window.frameGeometry())) << " on "
            << qPrintable(Format::rect(area));
        const QRect titled = ScreenPlacement::framePlacement(window, area, kTitleBarFrame);
        EXPECT_TRUE(area.contains(titled)) << "with a title bar: " << qPrintable(Format::rect(titled))
                                           << " on " << qPrintable(Format::rect(area));
    }

    // The thumbnails are drawn with a pixel of their picture for each pixel of the screen.
    static void expectSharpThumbnails(const QList<TemplateIconButton*>& shown)
    {
        for (TemplateIconButton* thumbnail : shown) {
            const qreal ratio = thumbnail->devicePixelRatioF();
            const QPixmap drawn = thumbnail->icon().pixmap(thumbnail->iconSize(), ratio);
            EXPECT_EQ(drawn.size(), thumbnail->iconSize() * ratio) << thumbnail->fileName().toStdString();
        }
    }

    // The windows shown since those given.
    static QList<QWidget*> windowsOpenedSince(const QList<QWidget*>& before)
    {
        QList<QWidget*> opened;
        for (QWidget* window : visibleWindows()) {
            if (!before.contains(window))
                opened << window;
        }
        return opened;
    }
};

class WindowsFitTheScreenTest : public ScreenFitTest, public ::testing::WithParamInterface<QString> {};

// Who gives the document window another frame once it is on the screen: the program, or the window system,
// as a window manager does that puts the window where and as large as it likes while it maps it.
struct LaterFrame {
    const char* name;
    bool byWindowSystem;
};

const LaterFrame kLaterFrames[] = {{"ByTheProgram", false}, {"ByTheWindowSystem", true}};

// A row goes by its name in the test's name.
void PrintTo(const LaterFrame& frame, std::ostream* out)
{
    *out << frame.name;
}

class LaterFrameTest : public ScreenFitTest, public ::testing::WithParamInterface<LaterFrame> {};

} // namespace

TEST_P(WindowsFitTheScreenTest, EveryWindowOpensWholeOnTheScreen)
{
    launchAs(GetParam());
    for (QWidget* window : visibleWindows())
        expectWholeOnScreen(*window);

    openChooser("showTemplateWebsite");
    expectWholeOnScreen(chooserWindow());
    expectSharpThumbnails(shownThumbnails());
    chooserWindow().hide();

    SKTWindowController* page = openNewPageFromChooser();
    ASSERT_NE(page, nullptr);
    expectWholeOnScreen(*page);
    saveUnnamedPage(*page->document());

    // The canvas pane takes the width the window leaves it beside the page list and the inspector.
    const QWidget* pane = page->findChild<QWidget*>(QStringLiteral("mainCanvasView"));
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(page->findChild<SKTZoomingScrollView*>()->geometry(), pane->rect());

    delegate->validateAllMenuItems();
    QMenu* settings = delegate->mainMenu().menu(QStringLiteral("settingsMenu"));
    ASSERT_NE(settings, nullptr);
    for (QAction* item : settings->actions()) {
        const QString action = MainMenu::actionName(item);
        if (action.isEmpty() || kNoWindow.contains(action) || !delegate->mainMenu().isReachable(item) ||
            !item->isEnabled())
            continue;
        SCOPED_TRACE(action.toStdString());
        documentWindowInFront();
        const QList<QWidget*> before = visibleWindows();
        item->trigger();
        for (QWidget* opened : windowsOpenedSince(before)) {
            expectWholeOnScreen(*opened);
            opened->close();
        }
    }
}

// The chooser is whole on the screen every time it opens, also opened again after another category was
// chosen, and so is the chooser of ready-made websites where File > New offers it.
TEST_P(WindowsFitTheScreenTest, EveryChooserOpensWholeEveryTime)
{
    launchAs(GetParam());
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        openChooser("showTemplateWebsite");
        expectWholeOnScreen(chooserWindow());
        const QList<QPushButton*> categories = chooser().templateCategoryButtonArray();
        ASSERT_FALSE(categories.isEmpty());
        QTest::mouseClick(categories.last(), Qt::LeftButton);
        expectWholeOnScreen(chooserWindow());
        QTest::mouseClick(chooserWindow().cancelButton(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !chooserWindow().isVisible(); }, 5000));
    }
    QAction* themes = menuItem("showSiteLevelTemplate");
    if (!themes || !delegate->mainMenu().isReachable(themes))
        return;
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        themes->trigger();
        expectWholeOnScreen(chooserWindow());
        QTest::mouseClick(chooserWindow().cancelButton(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !chooserWindow().isVisible(); }, 5000));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryProduct, WindowsFitTheScreenTest, ::testing::ValuesIn(everyProductName()),
                         productTestName);

// "Tazmir Responsive Form Designer" by the keys: Ctrl+N in the welcome window, Return in the chooser, a
// folder named in the panel. The document window that opens is then given a frame larger than the screen,
// where a user's window manager once put it (1400 x 900 at 482, 293 on a 1366 x 768 screen): it comes back
// whole.
TEST_P(LaterFrameTest, TheNewWebsitesWindowComesBackWholeOnItsScreen)
{
    launchAs(QStringLiteral("Tazmir Responsive Form Designer"));
    QWidget* welcome = delegate->welcomeWindowKeeper().window();
    ASSERT_TRUE(welcome && welcome->isVisible());
    welcome->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(welcome));
    const QString folder = pathInHome(QStringLiteral("projects/Form"));
    QDir().mkpath(QFileInfo(folder).path());
    panels.choose({folder});
    QSignalSpy displayed(&chooser(), &TemplateChooser::templatesDisplayed);
    QTest::keySequence(welcome->focusWidget() ? welcome->focusWidget() : welcome, QKeySequence::New);
    ASSERT_TRUE(displayed.wait(20000));
    TemplateWindowController& templates = chooserWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&templates));
    QTest::keyClick(templates.focusWidget() ? templates.focusWidget() : &templates, Qt::Key_Return);
    ASSERT_EQ(panels.requestCount(), 1);
    SKTWindowController* window = documentWindowInFront();
    ASSERT_NE(window, nullptr);
    expectWholeOnScreen(*window);

    const QRect area = window->screen()->availableGeometry();
    const QRect given(area.topLeft() + QPoint(482, 293), area.size() + QSize(34, 132));
    if (GetParam().byWindowSystem) {
        QSignalSpy moved(window->windowHandle(), &QWindow::xChanged);
        QSignalSpy sized(window->windowHandle(), &QWindow::widthChanged);
        window->windowHandle()->setGeometry(given);
        // The window system tells of the frame given, or of the first part of it, before the window is
        // looked at.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !moved.isEmpty() || !sized.isEmpty(); }, 5000));
    } else {
        window->setGeometry(given);
        ASSERT_EQ(window->geometry(), given);
    }
    expectWholeOnScreen(*window);
    // As large as the screen lets it be.
    EXPECT_GT(window->width() * 4, area.width() * 3);
    EXPECT_GT(window->height() * 4, area.height() * 3);
}

INSTANTIATE_TEST_SUITE_P(SizedAfterOpening, LaterFrameTest, ::testing::ValuesIn(kLaterFrames),
                         [](const ::testing::TestParamInfo<LaterFrame>& info) { return info.param.name; });
