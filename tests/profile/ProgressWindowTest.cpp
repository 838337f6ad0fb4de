/*
 * Drives the shared progress window through the DataCentre calls that show, update, hide and
 * dismiss it, and reads the result from its controls. Showing makes a fresh window, a final step
 * or a hide keeps it but out of sight, and a dismiss destroys it. A final step also makes the main
 * window opaque again. Calls from a worker thread are queued and run in order on the GUI thread,
 * so tests that use one must let the queue be delivered before looking. The last test follows the
 * keyboard focus to Cancel and back.
 */
#include "FileTestSupport.h"

#include "platform/ElidedLabel.h"
#include "platform/Format.h"
#include "platform/UserDefaults.h"
#include "profile/DataCentre.h"
#include "profile/services/LevelIndicator.h"
#include "profile/services/ProgressWindow.h"
#include "support/VelkTest.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <thread>

namespace {

using DataCentre::sharedProgressWindow;

class ProgressWindowTest : public VelkTest {
protected:
    void SetUp() override
    {
        VelkTest::SetUp();
        DataCentre::resetProfile();
    }
    void TearDown() override
    {
        // The progress window goes first. The main window is then unregistered, because m_main
        // dies with the fixture and its address must not stay behind.
        DataCentre::dismissProgressIndicator();
        DataCentre::setMainWindow(nullptr);
        DataCentre::resetProfile();
        VelkTest::TearDown();
    }

    // These readers dereference the shared window, so they may be called only between a show and a
    // dismiss.
    static QString status() { return sharedProgressWindow()->progressStatusTextfield()->text(); }
    static QString fileLine() { return sharedProgressWindow()->progressFileTextField()->text(); }
    static LevelIndicator* level() { return sharedProgressWindow()->levelIndicator(); }
    // A QProgressBar whose minimum and maximum are both 0 shows a moving busy bar instead of a
    // percentage.
    static bool spinning(QProgressBar* bar)
    {
        return bar->isVisible() && bar->minimum() == 0 && bar->maximum() == 0;
    }

    // A document window made transparent, as page loops leave it while they run.
    QWidget* transparentMainWindow()
    {
        m_main.show();
        // Starting from opacity 0 lets a test see whether a call brought the window back to 1.
        m_main.setWindowOpacity(0.0);
        DataCentre::setMainWindow(&m_main);
        return &m_main;
    }

private:
    QWidget m_main;
};

TEST_F(ProgressWindowTest, WindowHoldsTheNamedControls)
{
    DataCentre::showProgressIndicator();
    ProgressIndicatorWindowController* window = sharedProgressWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->objectName(), "ProgressIndicatorWindowController");
    // The lookup by name and type must find the same widget the accessor returns, so renaming a
    // control fails here as much as replacing it.
    EXPECT_EQ(window->findChild<QProgressBar*>("progressIndicator"), window->progressIndicator());
    EXPECT_EQ(window->findChild<QLabel*>("progressStatusTextfield"), window->progressStatusTextfield());
    EXPECT_EQ(window->findChild<QLabel*>("progressFileTextField"), window->progressFileTextField());
    EXPECT_EQ(window->findChild<LevelIndicator*>("levelIndicator"), window->levelIndicator());
    EXPECT_EQ(window->findChild<QProgressBar*>("progressIndicator2"), window->progressIndicator2());
}

TEST_F(ProgressWindowTest, ShowOpensTheStepForm)
{
    DataCentre::showProgressIndicator();
    EXPECT_EQ(status(), "Please wait");
    EXPECT_EQ(fileLine(), "");
    EXPECT_TRUE(spinning(sharedProgressWindow()->progressIndicator()));
    EXPECT_TRUE(level()->isVisible());
    EXPECT_EQ(level()->doubleValue(), 0.0);
    // The scale of 10 is only the opening one; an update puts its own total in place, such as 7
    // for step 3 of 7.
    EXPECT_EQ(level()->maxValue(), 10.0);
    EXPECT_FALSE(sharedProgressWindow()->progressIndicator2()->isVisible());
}

TEST_F(ProgressWindowTest, UpdateShowsStepOfTotal)
{
    DataCentre::showProgressIndicator();
    DataCentre::updateProgressBar(3, 7, "image3.png");
    EXPECT_EQ(status(), "Please wait: 3/7 completed");
    EXPECT_EQ(fileLine(), "image3.png");
    EXPECT_EQ(level()->doubleValue(), 3.0);
    EXPECT_EQ(level()->maxValue(), 7.0);
    EXPECT_TRUE(sharedProgressWindow()->isVisible());
}

// A file line longer than the window (a photo's path deep in the user's folders) keeps the window as wide
// as it was and shows the path's start and the file's name, its middle left out, all within the window.
TEST_F(ProgressWindowTest, ALongFileLineShowsTheFilesNameWithinTheWindow)
{
    const QString path =
        QStringLiteral("/home/someone/Pictures/Holidays/2023 Summer trip to the mountains and "
                       "the lakes of the north/Day 12 - the long walk/IMG_20230712_1545.jpg");
    DataCentre::showProgressIndicator();
    ProgressIndicatorWindowController& window = *sharedProgressWindow();
    // Read before the long text is set. Events are processed after the update, so a pending layout
    // change would have taken effect by the time the widths are compared.
    const int width = window.width();
    DataCentre::updateProgressBar(3, 7, path);
    QApplication::processEvents();
    // text() still gives the full path; the shortening shows only in shownText().
    EXPECT_EQ(fileLine(), path);
    EXPECT_EQ(window.width(), width);
    const auto* line = dynamic_cast<const ElidedLabel*>(window.progressFileTextField());
    ASSERT_NE(line, nullptr) << "the file line shortens what it cannot show whole";
    EXPECT_TRUE(window.rect().contains(QRect(line->mapTo(&window, QPoint()), line->size())));
    const QString shown = line->shownText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("/home/"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("IMG_20230712_1545.jpg"))) << shown.toStdString();
    // Measured with the label's own font against the space inside its margins, so the shortened
    // text fits where it is drawn.
    EXPECT_LE(line->fontMetrics().horizontalAdvance(shown), line->contentsRect().width());
}

TEST_F(ProgressWindowTest, FinalStepHidesButKeepsTheWindowAndRestoresTheMainWindow)
{
    // A step is final when it equals the total, so 0 of 0 ends the job just as 7 of 7 does.
    const int finalSteps[][2] = {{7, 7}, {0, 0}};
    for (const auto& step : finalSteps) {
        QWidget* main = transparentMainWindow();
        DataCentre::showProgressIndicator();
        // QPointer turns null when the window is destroyed, which tells a hidden window from a
        // forgotten one.
        QPointer<ProgressIndicatorWindowController> window = sharedProgressWindow();
        DataCentre::updateProgressBar(step[0], step[1], "last.png");
        ASSERT_EQ(sharedProgressWindow(), window.data()) << step[1];
        EXPECT_FALSE(window->isVisible()) << step[1];
        EXPECT_EQ(main->windowOpacity(), 1.0) << step[1];

        // Hidden: further updates rewrite the hidden controls; dismiss still forgets the window.
        DataCentre::updateProgressBar(1, 4, "again.png");
        EXPECT_EQ(status(), "Please wait: 1/4 completed");
        EXPECT_FALSE(window->isVisible());
        DataCentre::dismissProgressIndicator();
        EXPECT_EQ(sharedProgressWindow(), nullptr);
        EXPECT_TRUE(window.isNull());
    }
}

TEST_F(ProgressWindowTest, ShowWhileOpenGivesAFreshWindow)
{
    DataCentre::showProgressIndicator();
    DataCentre::updateProgressBar(4, 9, "page4.html");
    QPointer<ProgressIndicatorWindowController> old = sharedProgressWindow();
    DataCentre::showProgressIndicator();
    EXPECT_TRUE(old.isNull());
    ASSERT_NE(sharedProgressWindow(), nullptr);
    EXPECT_TRUE(sharedProgressWindow()->isVisible());
    EXPECT_EQ(status(), "Please wait");
    EXPECT_EQ(fileLine(), "");
    EXPECT_EQ(level()->doubleValue(), 0.0);
    EXPECT_EQ(level()->maxValue(), 10.0);
}

TEST_F(ProgressWindowTest, WithoutAWindowOnlyAFinalStepRestoresTheMainWindow)
{
    QWidget* main = transparentMainWindow();
    // Neither step 2 of 5 nor a dismiss touches the main window. The final 5 of 5 does, even with
    // no progress window to hide.
    DataCentre::updateProgressBar(2, 5, "a.png");
    DataCentre::dismissProgressIndicator();
    EXPECT_EQ(sharedProgressWindow(), nullptr);
    EXPECT_EQ(main->windowOpacity(), 0.0);
    DataCentre::updateProgressBar(5, 5, "a.png");
    EXPECT_EQ(sharedProgressWindow(), nullptr);
    EXPECT_EQ(main->windowOpacity(), 1.0);
}

TEST_F(ProgressWindowTest, SecondFormSpinsBothBarsAndHidesWithoutForgetting)
{
    DataCentre::showProgressIndicator();
    QPointer<ProgressIndicatorWindowController> old = sharedProgressWindow();
    DataCentre::showMainThreadProgressIndicator();
    // The second form replaces an open window just as the first does, so a pointer taken before
    // the call is stale.
    EXPECT_TRUE(old.isNull());
    ProgressIndicatorWindowController* window = sharedProgressWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(status(), "Please wait");
    EXPECT_EQ(fileLine(), "");
    EXPECT_TRUE(spinning(window->progressIndicator()));
    EXPECT_TRUE(spinning(window->progressIndicator2()));
    EXPECT_FALSE(level()->isVisible());
    EXPECT_EQ(level()->doubleValue(), 0.0);
    EXPECT_EQ(level()->maxValue(), 10.0);

    DataCentre::hideMainThreadProgressIndicator();
    EXPECT_EQ(sharedProgressWindow(), window);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ProgressWindowTest, WindowReopensWhereItWasLeft)
{
    DataCentre::showProgressIndicator();
    const QRect moved(QPoint(140, 95), sharedProgressWindow()->size());
    sharedProgressWindow()->setGeometry(moved);
    DataCentre::dismissProgressIndicator();
    // The dismiss saves the frame as text under this key, and the next show gives the new window
    // the same geometry.
    EXPECT_EQ(UserDefaults::standard().stringForKey("Window Frame ProgressIndicatorWindowController"),
              Format::rect(moved));
    DataCentre::showProgressIndicator();
    EXPECT_EQ(sharedProgressWindow()->geometry(), moved);
}

TEST_F(ProgressWindowTest, AHiddenWindowHoldsNoPictureOfItselfAndShowsAgainWhereItWas)
{
    DataCentre::showMainThreadProgressIndicator();
    ProgressIndicatorWindowController* window = sharedProgressWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QRect moved(QPoint(120, 85), window->size());
    window->setGeometry(moved);
    window->repaint();
    // The backing store is shown to exist first, so that its absence after the hide means
    // something.
    ASSERT_NE(window->backingStore(), nullptr);

    DataCentre::hideMainThreadProgressIndicator();
    // The native window and its backing store need not be gone when the hide returns, so this
    // waits with the event loop running.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->backingStore() && !window->windowHandle(); }));

    DataCentre::updateProgressBar(2, 5, QStringLiteral("b.png"));
    // Shown directly, since showProgressIndicator() would build a new window and lose the text
    // just set on the hidden one.
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->geometry(), moved);
    EXPECT_EQ(window->grab().size(), window->size());
    EXPECT_EQ(status(), "Please wait: 2/5 completed");
    EXPECT_EQ(fileLine(), "b.png");

    // Closed by the window system, or hidden by a job that Escape cancelled, from within the window's own
    // events: the window goes once they are handled.
    window->windowHandle()->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->windowHandle(); }));
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
}

TEST_F(ProgressWindowTest, CallsFromAWorkerThreadRunInOrderOnTheGuiThread)
{
    DataCentre::showProgressIndicator();
    ProgressSteps recorded;
    constexpr int total = 300;
    bool touchedOffGuiThread = false;
    QObject::connect(level(), &LevelIndicator::valueChanged, level(),
                     [&] { touchedOffGuiThread |= QThread::currentThread() != qApp->thread(); });

    std::thread worker([] {
        for (int step = 1; step <= total; ++step)
            DataCentre::updateProgressBar(step, total, QStringLiteral("file%1.png").arg(step));
    });
    // Waiting runs the event loop, which is what delivers the queued updates; a join alone would
    // deliver none. It gives up after 20 seconds.
    const bool arrived = QTest::qWaitFor([&] { return recorded.steps().size() == total; }, 20000);
    // Joined before the ASSERT, because leaving the test with a joinable std::thread would
    // terminate the whole program.
    worker.join();
    ASSERT_TRUE(arrived);

    QList<int> expected;
    for (int step = 1; step <= total; ++step)
        expected.append(step);
    EXPECT_EQ(recorded.steps(), expected);
    EXPECT_FALSE(touchedOffGuiThread);
    EXPECT_EQ(status(), "Please wait: 300/300 completed");
    EXPECT_EQ(fileLine(), "file300.png");
    // Step 300 of 300 is a final step, so the window has hidden itself.
    EXPECT_FALSE(sharedProgressWindow()->isVisible());
}

TEST_F(ProgressWindowTest, AGuiThreadCallRunsAfterTheWorkerCallsMadeBeforeIt)
{
    std::thread worker([] {
        DataCentre::showProgressIndicator();
        DataCentre::updateProgressBar(1, 3, "one.png");
        DataCentre::updateProgressBar(2, 3, "two.png");
    });
    // The join does not run the event loop, so it returns only because the worker's calls are
    // queued without waiting for their turn.
    worker.join();
    // Nothing has been delivered yet; this call must come after the three queued ones.
    DataCentre::updateProgressBar(0, 3, "zero.png");
    ASSERT_NE(sharedProgressWindow(), nullptr);
    EXPECT_EQ(status(), "Please wait: 0/3 completed");
    EXPECT_EQ(fileLine(), "zero.png");
    // Turns the loop once more to catch a queued 1/3 or 2/3 that would overwrite 0/3 if it had
    // been left behind.
    QCoreApplication::processEvents();
    EXPECT_EQ(status(), "Please wait: 0/3 completed");
}

TEST_F(ProgressWindowTest, DismissFromAWorkerThreadForgetsTheWindow)
{
    DataCentre::showProgressIndicator();
    QPointer<ProgressIndicatorWindowController> window = sharedProgressWindow();
    std::thread worker([] { DataCentre::dismissProgressIndicator(); });
    worker.join();
    // The dismiss is only queued at this point; the window lives until the event loop runs.
    EXPECT_FALSE(window.isNull());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 5000));
    EXPECT_EQ(sharedProgressWindow(), nullptr);
}

} // namespace

namespace {

// A window the user types in, in front with the keyboard.
struct TypingWindow {
    QWidget window;
    // Declared after window because it is created as its child. The window deletes it, so nothing
    // else may.
    QLineEdit* field = new QLineEdit(&window);

    TypingWindow()
    {
        window.show();
        window.activateWindow();
        field->setFocus();
        // Activation is granted by the window system in its own time, so the constructor waits
        // until the field really has the focus.
        EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == field; }, 5000));
    }
};

} // namespace

// A job that can be stopped: its Cancel takes the keyboard as it shows; Escape and Space press it, Return,
// Enter and Tab do not (a Return meant for the window before would stop the job just started); as the window
// goes, the keyboard goes back where it was.
TEST_F(ProgressWindowTest, ACancelOfferedTakesTheKeyboardAndGivesItBack)
{
    TypingWindow typing;
    for (const Qt::Key pressing : {Qt::Key_Escape, Qt::Key_Space}) {
        SCOPED_TRACE(QKeySequence(pressing).toString().toStdString());
        // The window hidden at the end of the previous pass is replaced here, so the button and
        // the spy below belong to a new one.
        DataCentre::showProgressIndicator();
        ProgressIndicatorWindowController* window = sharedProgressWindow();
        ASSERT_NE(window, nullptr);
        QPushButton* cancel = window->cancelButton();
        QSignalSpy pressed(cancel, &QPushButton::clicked);
        cancel->show();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return QApplication::activeWindow() == window && QApplication::focusWidget() == cancel; },
            5000))
            << "the keyboard is not on Cancel";
        // Keys go to whichever widget has the focus, as typed ones would. Tab comes last, and the
        // focus check after the loop fails if it moved away from Cancel.
        for (const Qt::Key ignored : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab})
            QTest::keyClick(QApplication::focusWidget(), ignored);
        EXPECT_EQ(pressed.size(), 0);
        EXPECT_EQ(QApplication::focusWidget(), cancel);
        QTest::keyClick(QApplication::focusWidget(), pressing);
        EXPECT_EQ(pressed.size(), 1);

        window->hide();
        // The field lost the keyboard to Cancel above and must hold it again, so the next key is
        // tried from the same starting state.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == typing.field; }, 5000));
    }
}
