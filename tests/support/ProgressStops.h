#pragma once

#include "profile/services/ProgressWindow.h"

#include <QApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

// The three ways a user stops a long command from its progress window: Escape, its Cancel, its close box.
struct ProgressStop {
    const char* how;
    std::function<void(ProgressIndicatorWindowController&)> stop;
};

inline const ProgressStop kProgressStops[] = {
    {"Escape",
     [](ProgressIndicatorWindowController& progress) { QTest::keyClick(&progress, Qt::Key_Escape); }},
    {"Cancel",
     [](ProgressIndicatorWindowController& progress) {
         QTest::mouseClick(progress.cancelButton(), Qt::LeftButton);
     }},
    {"close box", [](ProgressIndicatorWindowController& progress) { progress.close(); }},
};

// The fourth way, which ends the program too: Ctrl+Q in the progress window. The command stops as by the
// other three and tells its end, and then the program quits.
inline const ProgressStop kQuitFromProgress = {"Ctrl+Q", [](ProgressIndicatorWindowController& progress) {
                                                   QTest::keySequence(&progress,
                                                                      QKeySequence(QStringLiteral("Ctrl+Q")));
                                               }};

// What a long command tells as it ends by the program's quit: its account of what it made and kept, then that
// the program quits.
inline QString toldAsTheProgramQuits(const QString& account, const QString& product)
{
    return account + QStringLiteral(" %1 is quitting now.").arg(product);
}

// Runs the program's own event loop, as the launched program does, until the program quits; answers false
// when it still ran after `milliseconds`. What was shown before the quit has been shown once this returns;
// what would have come after it has not.
inline bool runUntilTheProgramQuits(int milliseconds = 30000)
{
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &limit, [] { QCoreApplication::exit(1); });
    limit.start(milliseconds);
    const bool quit = QApplication::exec() == 0;
    // The last window's close asked for the quit too; the process goes on with the next test instead.
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
    return quit;
}
