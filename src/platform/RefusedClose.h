#pragma once

#include <QList>
#include <QPointer>

class QEvent;
class QObject;
class QWidget;

// Closes refused while work went on under the windows, the program's quit among them: the work stops as by
// its Cancel, and once it has told its end the closes are asked again, so that the user need not ask twice.
// What was not asked again by then is asked as the owner goes.
class RefusedClose {
public:
    RefusedClose() = default;
    ~RefusedClose();
    RefusedClose(const RefusedClose&) = delete;
    RefusedClose& operator=(const RefusedClose&) = delete;

    // Notes the refused close of the window, or the quit when the program was quitting.
    void refuse(QWidget& window);
    // Refuses and notes the close `event` asks of `window`, when it is one; answers whether it was, so that
    // the caller stops its work.
    bool refuseClose(QWidget* window, const QObject& watched, QEvent& event);
    // Asks the quit, or the windows' closes, again once the events in hand are through; then forgets them.
    void askAgain();

private:
    bool m_quit = false;
    QList<QPointer<QWidget>> m_windows;
};
