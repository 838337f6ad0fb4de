#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

// Closes refused while work went on under the windows, the program's quit among them: the work stops as by
// its Cancel, and once it has told its end the closes are asked again, so that the user need not ask twice.
// What was not asked again by then is asked as the owner goes.
class RefusedClose : public QObject {
public:
    RefusedClose() = default;
    ~RefusedClose() override;
    RefusedClose(const RefusedClose&) = delete;
    RefusedClose& operator=(const RefusedClose&) = delete;

    // From now until stopWatching, a close of the window is refused and noted, and `stop` stops the work.
    void watch(QWidget* window, std::function<void()> stop);
    void stopWatching();
    // Notes the refused close of the window, or the quit when the program was quitting.
    void refuse(QWidget& window);
    // Whether a close or the quit was refused and waits to be asked again.
    bool refused() const { return m_quit || !m_windows.isEmpty(); }
    // Asks the quit, or the windows' closes, again once the events in hand are through; then forgets them.
    void askAgain();
    // Forgets the refused closes without asking them again: the quit asked again elsewhere closes every
    // window.
    void forget();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_watched;
    std::function<void()> m_stop;
    bool m_quit = false;
    QList<QPointer<QWidget>> m_windows;
};
