#pragma once

#include <QObject>

class QAbstractButton;
class QWidget;

// The turns the window system gets while a job's pages are made ready on the GUI thread: the windows paint
// and the progress window takes clicks and keys, its Cancel above all; every other window waits for the end
// of the preparation, and Escape, wherever it is pressed, cancels, as the progress window's close box does.
class PreparationTurns : public QObject {
public:
    PreparationTurns(QWidget& progressWindow, QAbstractButton& cancel);
    ~PreparationTurns() override;
    PreparationTurns(const PreparationTurns&) = delete;
    PreparationTurns& operator=(const PreparationTurns&) = delete;

    // Lets the window system run what waits.
    void turn();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_progressWindow;
    QAbstractButton& m_cancel;
};
