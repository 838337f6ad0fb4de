#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class LevelIndicator;
class QCloseEvent;
class QHideEvent;
class QKeyEvent;
class QShowEvent;
class QLabel;
class QProgressBar;
class QPushButton;

// The one small window of long jobs: a status line, a line naming the current item, a spinning bar, a
// level indicator of steps done, and a second spinning bar for the form that counts no steps. A job that
// can be stopped shows the Cancel button, hidden otherwise.
//
// Without Cancel the window takes no typing: it shows without taking the keyboard from where the user has
// it. Once Cancel shows, enabled, while the user works in the program, the window comes to the front with
// the keyboard focus on Cancel: Escape and Space press it. Return does not: it is the key that started the
// job in the window before, and a Return pressed twice there would stop the job it just started. Its close
// box stops the job as Cancel does. As the window goes, the keyboard goes back to the window it came from.
class ProgressIndicatorWindowController : public QWidget {
    Q_OBJECT
public:
    static inline const QString frameAutosaveName = QStringLiteral("ProgressIndicatorWindowController");

    ProgressIndicatorWindowController();

    QProgressBar* progressIndicator() const { return m_progressIndicator; }
    QLabel* progressStatusTextfield() const { return m_progressStatusTextfield; }
    QLabel* progressFileTextField() const { return m_progressFileTextField; }
    LevelIndicator* levelIndicator() const { return m_levelIndicator; }
    QProgressBar* progressIndicator2() const { return m_progressIndicator2; }
    QPushButton* cancelButton() const { return m_cancelButton; }

    void setVisible(bool visible) override;
    // While a job runs under the window, its close by the program's quit is refused: `hold` notes the quit,
    // which the job asks again once it has told what it made and kept, and answers false once the job is
    // gone.
    void holdQuitWith(std::function<bool()> hold) { m_holdQuit = std::move(hold); }

protected:
    // The window reopens where the user last left it.
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Closing the window of a job that can be stopped, with its close box or as the program quits, presses
    // Cancel: the job stops after the item in hand and tells what it kept.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool cancelOffered() const;
    void takeKeyboardForCancel();

    QPointer<QWidget> m_keyboardCameFrom;
    std::function<bool()> m_holdQuit;
    QProgressBar* m_progressIndicator;
    QLabel* m_progressStatusTextfield;
    QLabel* m_progressFileTextField;
    LevelIndicator* m_levelIndicator;
    QProgressBar* m_progressIndicator2;
    QPushButton* m_cancelButton;
};

// Every operation below may be called from any thread. Calls made off the GUI thread are handed to it and
// run there in the order they were made; a call on the GUI thread first runs the calls still waiting, so
// the window always shows the calls in the order they happened. Without a GUI application they do nothing.
namespace DataCentre {

// The one progress window, or null when none exists. Read it on the GUI thread only.
ProgressIndicatorWindowController* sharedProgressWindow();

// Replaces any progress window by a fresh one: "Please wait", no file line, spinning, level 0 of 10.
void showProgressIndicator();
// "Please wait: step/total completed", the level at step of total, the file line; when step equals total
// the window hides (and stays the shared one) and the main window comes to the front, fully opaque.
void updateProgressBar(int step, int total, const QString& fileText);
// The same for a job that cannot know its total yet: "Please wait: count so far", and the file line.
void updateProgressCount(int count, const QString& fileText);
// Hides and forgets the progress window.
void dismissProgressIndicator();

// The form without steps: a fresh window with both spinning bars and the level indicator hidden.
void showMainThreadProgressIndicator();
// Hides the progress window without forgetting it.
void hideMainThreadProgressIndicator();

// The application's main window (the document window in front), which a finished job brings back; the
// window controller registers it. Null when there is none. GUI thread only.
void setMainWindow(QWidget* window);
QWidget* mainWindow();

} // namespace DataCentre
