#pragma once

#include "profile/services/ProgressWindow.h"

#include <QPushButton>
#include <QTest>

#include <functional>

// The three ways a user stops a long command from its progress window: Escape, its Cancel, its close box.
struct ProgressStop {
    const char* how;
    std::function<void(ProgressIndicatorWindowController&)> stop;
};

inline const ProgressStop kProgressStops[] = {
    {"Escape", [](ProgressIndicatorWindowController& progress) { QTest::keyClick(&progress, Qt::Key_Escape); }},
    {"Cancel",
     [](ProgressIndicatorWindowController& progress) {
         QTest::mouseClick(progress.cancelButton(), Qt::LeftButton);
     }},
    {"close box", [](ProgressIndicatorWindowController& progress) { progress.close(); }},
};
