#pragma once

#include <QString>

#include <functional>

// Shows a job's log under a title in the application's one log window, which its owner makes and keeps.
using LogShower = std::function<void(const QString& title, const QString& text)>;
