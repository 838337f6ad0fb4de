#pragma once

#include <QString>

// What a name the user gives a file may be, wherever it is typed: one the file system takes once the program
// adds its own marks to it, and one without control characters (a line break pasted with it), which would
// break every line the name is shown in.
namespace FileNameLimits {

// The longest name, in UTF-8 bytes: the file system's 255, less room for what the program adds to a name for
// the files it keeps of it (an extension, the hidden draft a file is written through, a page's publish copy).
constexpr qsizetype kLongestNameBytes = 215;

bool isTooLong(const QString& name);

// Control characters and the line and paragraph separators.
bool holdsControlCharacters(const QString& name);
QString withoutControlCharacters(const QString& name);

} // namespace FileNameLimits
