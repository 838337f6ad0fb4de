#include "profile/services/StepRun.h"
#include "profile/DataCentre.h"
#include "profile/services/ProgressWindow.h"
#include "support/BusyWindowManager.h"
#include "support/VelkTest.h"
#include "support/WaitUntil.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <optional>
#include <utility>

namespace {

// How long the window manager frames no window: a busy one, which puts a new window up only after the work
// that showed it has begun.
constexpr int kManagerBusyMs = 300;
// How long a window may take to come up on a machine busy with many tests at once, a window manager just
// started among them: a bound on the wait, not a measure of speed.
constexpr int kComingUpMs = 60000;

class StepRunTest : public VelkTest {
protected:
    void TearDown() override
    {
        DataCentre::dismissProgressIndicator();
        VelkTest::TearDown();
    }
};

// The count is on the screen before the first step keeps the program busy, also where the window system puts
// the progress window up some time after the run has begun: the first step waits for it. As the run ends, the
// window hides and is kept, as a run on the GUI thread leaves it.
TEST_F(StepRunTest, TheCountIsOnScreenBeforeTheFirstStep)
{
    QWidget window;
    window.show();
    ASSERT_TRUE(
        waitUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }, kComingUpMs));

    constexpr int kSteps = 3;
    bool countOnScreen = false;
    int ranSteps = 0;
    std::optional<std::pair<int, bool>> told;
    const auto step = [&](int index) {
        ++ranSteps;
        if (index != 0)
            return;
        const ProgressIndicatorWindowController* progress = DataCentre::sharedProgressWindow();
        countOnScreen =
            progress && progress->windowHandle() && progress->windowHandle()->isExposed() &&
            progress->progressStatusTextfield()->text() == QStringLiteral("Please wait: 0/3 completed");
    };
    const BusyWindowManager busy(kManagerBusyMs);
    StepRun::start(window, {kSteps, [](int index) { return QStringLiteral("step %1").arg(index + 1); }, step,
                            [&](int done, bool stopped) {
                                told = {done, stopped};
                            }});
    ASSERT_TRUE(waitUntil([&] { return told.has_value(); }, kComingUpMs));
    EXPECT_TRUE(countOnScreen);
    EXPECT_EQ(ranSteps, kSteps);
    EXPECT_EQ(*told, std::pair(kSteps, false));
    // The window hid as the run ended and stays the one progress window, with the count it showed last.
    const ProgressIndicatorWindowController* progress = DataCentre::sharedProgressWindow();
    ASSERT_NE(progress, nullptr);
    EXPECT_FALSE(progress->isVisible());
    EXPECT_EQ(progress->progressStatusTextfield()->text(), QStringLiteral("Please wait: 2/3 completed"));
}

} // namespace
