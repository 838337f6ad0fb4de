#include "NamedPageAppTest.h"

#include "canvas/view/SKTZoomingScrollView.h"
#include "platform/ScreenPlacement.h"

#include <QScreen>

// Every product's windows open whole on the screen the test runs on, frame included: the welcome window,
// the template chooser, the document window and the settings windows. The test runs on the test
// platform's own screen and, registered again in CMakeLists.txt, on a laptop's 1366 x 768 and on a
// double-density screen (2880 x 1800 pixels at scale 2). Each frame is checked as this platform frames the
// window, and as the window is placed when a window manager frames it with a title bar; on a real X screen of a
// laptop's size, framed by openbox, every window of every product launched three times, and the choosers.

namespace {

// The frame openbox puts around a window: a title bar above, thin borders around.
const QMargins kTitleBarFrame(1, 20, 1, 4);

// What the settings menu offers that opens no window of its own.
const QStringList kNoWindow = {QStringLiteral("switchBaseTemplate")};

class WindowsFitTheScreenTest : public NamedPageAppTest, public ::testing::WithParamInterface<QString> {
protected:
    static void expectWholeOnScreen(QWidget& window)
    {
        SCOPED_TRACE(window.objectName().toStdString());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_NE(window.screen(), nullptr);
        const QRect area = window.screen()->availableGeometry();
        // A window manager frames the window as it maps it, and the window may move once framed: what the
        // user sees is the frame once it has settled.
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            QTest::qWaitFor(
                [&] {
                    return window.frameGeometry() != window.geometry() &&
                           area.contains(window.frameGeometry());
                },
                3000);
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
