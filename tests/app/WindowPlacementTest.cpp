#include "TemplateTestSupport.h"

#include "app/catalogues/AddPhotoSettingsWindowController.h"
#include "app/catalogues/CatalogueRoad.h"
#include "platform/Format.h"
#include "platform/UserDefaults.h"
#include "profile/DataCentre.h"
#include "profile/services/ProgressWindow.h"

#include <QScreen>

// Windows open whole on the screen they belong to, however they were left, and a window the user must
// answer opens at a size that shows its controls, over the window it belongs to.

namespace {

class WindowPlacementTest : public TemplateAppTest {
protected:
    // The window's frame lies on its screen's free area, and the window is as large as its controls need.
    static void expectWholeOnScreen(const QWidget& window)
    {
        ASSERT_NE(window.screen(), nullptr);
        const QRect area = window.screen()->availableGeometry();
        EXPECT_TRUE(area.contains(window.frameGeometry()))
            << "frame " << qPrintable(Format::rect(window.frameGeometry())) << " on "
            << qPrintable(Format::rect(area));
        EXPECT_GE(window.width(), window.minimumSizeHint().width());
        EXPECT_GE(window.height(), window.minimumSizeHint().height());
    }

    // A frame as a window left it on a taller screen: it runs past the bottom of this one.
    static QRect frameRunningPastTheBottom(const QSize& size)
    {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        return QRect(QPoint(area.left() + 40, area.bottom() - size.height() / 2), size);
    }
};

} // namespace

TEST_F(WindowPlacementTest, TheTemplateChooserLeftTallerThanTheScreenOpensWholeOnIt)
{
    QWidget earlier;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    earlier.setGeometry(QRect(QPoint(area.left(), area.top() + area.height() / 3),
                              QSize(area.width() + 200, area.height() + 120)));
    UserDefaults::standard().setObject(earlier.saveGeometry(), TemplateWindowController::frameAutosaveName);
    launchAs(QStringLiteral("HTML Velk Pro"));
    openChooser();
    expectWholeOnScreen(chooserWindow());
    EXPECT_FALSE(shownThumbnails().isEmpty());
}

TEST_F(WindowPlacementTest, TheProgressWindowLeftBelowTheScreenOpensWholeOnIt)
{
    launchAs(QStringLiteral("Fennick Label Designer Pro"));
    UserDefaults::standard().setObject(Format::rect(frameRunningPastTheBottom(QSize(360, 160))),
                                       QStringLiteral("Window Frame ProgressIndicatorWindowController"));
    DataCentre::showProgressIndicator();
    ProgressIndicatorWindowController* progress = DataCentre::sharedProgressWindow();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isVisible());
    expectWholeOnScreen(*progress);
    DataCentre::dismissProgressIndicator();
}

// The settings asked for before photos are added: opened in front of the timeline's window, over it, with
// its choices and its button in view.
TEST_F(WindowPlacementTest, TheAddPhotoSettingsOpenOverTheTimelineShowingTheirControls)
{
    launchAs(QStringLiteral("My Photos Drimble"));
    panels.choose({pathInHome(QStringLiteral("sites/Timeline"))});
    delegate->sendActionNamed(QStringLiteral("saveNewWebsite"));
    SKTWindowController* timeline = documentWindowInFront();
    ASSERT_NE(timeline, nullptr);
    scanFolderOfOnePhoto();
    AddPhotoSettingsWindowController* settings = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            settings = delegate->catalogueRoad().sharedAddPhotoSettingsWindowController();
            return settings && settings->isVisible();
        },
        30000));
    expectWholeOnScreen(*settings);
    EXPECT_GE(settings->width(), settings->sizeHint().width());
    EXPECT_GE(settings->height(), settings->sizeHint().height());
    EXPECT_TRUE(timeline->frameGeometry().contains(settings->frameGeometry().center()))
        << qPrintable(Format::rect(settings->frameGeometry())) << " not over "
        << qPrintable(Format::rect(timeline->frameGeometry()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == settings; }, 5000));
}
