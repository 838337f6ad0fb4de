#pragma once

#include <QElapsedTimer>
#include <QTest>

#include <functional>

// Runs the event loop until `done` answers true; false when the time ran out first.
inline bool waitUntil(const std::function<bool()>& done, int milliseconds = 30000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QTest::qWait(10);
    }
    return true;
}
