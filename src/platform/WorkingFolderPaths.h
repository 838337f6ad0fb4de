#pragma once

#include <QString>

// The program's working folder is its own: a path inside it tells the user nothing and, long as it is, makes
// an alert as wide as the screen. What the user reads names such a file by its own name alone.
namespace WorkingFolderPaths {

// The text with every path inside the working folder of this product's copies cut to its last name; the
// reason that may follow a path (": " and the system's words) stays.
QString hidden(const QString& text);

} // namespace WorkingFolderPaths
