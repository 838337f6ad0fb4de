#pragma once

#include <QString>

// The generic CSS family of a face this machine has, read from the face itself, for the families no table of
// the program classes: what a browser without the family is to fall back on.
namespace GenericFontFamily {

// "monospace" for a face of one width; "serif", "sans-serif", "cursive" or "fantasy" as the face's own
// classification says; "sans-serif", the kind of the text family the screen falls back on, where it says
// nothing.
QString ofInstalledFamily(const QString& family);

} // namespace GenericFontFamily
