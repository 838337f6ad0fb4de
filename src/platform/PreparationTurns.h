#pragma once

#include <QObject>

class QAbstractButton;
class QWidget;
class RefusedClose;

// The turns the window system gets while a job's pages are made ready on the GUI thread: the windows paint
// and the progress window takes clicks and keys, its Cancel above all (Ctrl+Q too); every other window waits
// for the end of the preparation, and Escape, wherever it is pressed, cancels, as the progress window's close
// box does. Another window's close, the program's quit among them, is refused and cancels too; it is noted
// in `refused`, to be asked again once the job has told its end.
class PreparationTurns : public QObject {
public:
    PreparationTurns(QWidget& progressWindow, QAbstractButton& cancel, RefusedClose& refused);
    ~PreparationTurns() override;
    PreparationTurns(const PreparationTurns&) = delete;
    PreparationTurns& operator=(const PreparationTurns&) = delete;

    // Lets the window system run what waits.
    void turn();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Refuses the close of a window of the user's (not a menu or a tip going) and cancels the job.
    void refuseClose(QObject& watched, QEvent& event);

    QWidget& m_progressWindow;
    QAbstractButton& m_cancel;
    RefusedClose& m_refused;
};
