#pragma once

#include <QObject>
#include <QTimer>

#include <utility>

#include <signal.h>
#include <sys/types.h>

// Keeps the window manager of an X screen (its process named in VELK_WINDOW_MANAGER_PID) from framing the
// windows shown meanwhile and from handing them the keyboard, for a while, as a busy one does. Without one
// there is nothing to keep busy. The while ends in the event loop, or when the keeper goes.
class BusyWindowManager {
public:
    explicit BusyWindowManager(int milliseconds)
        : m_process(qEnvironmentVariableIntValue("VELK_WINDOW_MANAGER_PID"))
    {
        if (m_process <= 0)
            return;
        kill(m_process, SIGSTOP);
        QTimer::singleShot(milliseconds, &m_resume, [this] { resume(); });
    }
    ~BusyWindowManager() { resume(); }
    BusyWindowManager(const BusyWindowManager&) = delete;
    BusyWindowManager& operator=(const BusyWindowManager&) = delete;

private:
    void resume()
    {
        if (m_process > 0)
            kill(std::exchange(m_process, 0), SIGCONT);
    }

    pid_t m_process;
    QObject m_resume;
};
