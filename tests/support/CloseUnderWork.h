#pragma once

#include "platform/QuitKey.h"
#include "support/WaitUntil.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <utility>

#include <gtest/gtest.h>

// A window closed while long work goes on under it, in the two ways a user does it: by its close box, or by
// the program's quit, which asks every window. The quits asked again once the work has told its end are
// counted here in place of the program's quitter.
class CloseUnderWork {
public:
    // The two ways, in the order the tests take them.
    static constexpr bool kQuitting[] = {false, true};

    CloseUnderWork()
    {
        QuitKey::setQuitter([this] {
            if (std::exchange(m_quitClosesWindows, false)) {
                const QuitKey::Underway underway;
                QApplication::closeAllWindows();
                return;
            }
            ++m_quits;
        });
    }
    ~CloseUnderWork() { QuitKey::setQuitter({}); }
    CloseUnderWork(const CloseUnderWork&) = delete;
    CloseUnderWork& operator=(const CloseUnderWork&) = delete;

    static const char* name(bool quitting) { return quitting ? "quit" : "close box"; }

    // The next quit asked (by the key, not by the test) closes every window as the program's quit does; only
    // the quits asked after it are counted.
    void quitAsTheProgram() { m_quitClosesWindows = true; }

    // Asks the window to close as the way does: the window stays while the work goes on.
    static void close(QWidget& window, bool quitting)
    {
        if (quitting) {
            const QuitKey::Underway underway;
            QApplication::closeAllWindows();
        } else {
            window.close();
        }
        EXPECT_TRUE(window.isVisible());
    }

    // Once the work has told its end, the close is asked again: the window goes, or the quit is asked once
    // (and the window is closed here, as the program's quit would).
    void expectAskedAgain(const QPointer<QWidget>& window, bool quitting)
    {
        if (quitting) {
            EXPECT_TRUE(waitUntil([this] { return m_quits == 1; }, 5000));
            m_quits = 0;
            if (window)
                window->close();
        } else {
            EXPECT_EQ(m_quits, 0);
        }
        EXPECT_TRUE(waitUntil([&window] { return !window || !window->isVisible(); }, 5000));
    }

private:
    int m_quits = 0;
    bool m_quitClosesWindows = false;
};
