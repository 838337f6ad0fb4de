#pragma once

#include <QString>
#include <QStringList>

// Families the program names but the machine may lack. Left to the font system, a missing family can be
// matched by any installed font, icon and symbol fonts included, and a title then shows as pictograms. The
// names are kept wherever they are stored; only what is drawn is substituted, by a text font.
namespace ReadableFonts {

// The families the windows of the program name for their own texts.
const QStringList& windowFamilies();
// Whether the installed family draws letters: it writes Latin and is no symbol font.
bool isTextFamily(const QString& family);
// The text family drawn in place of a missing one: the platform's own font, else an installed text font.
QString readableFamily();
// The family the screen draws for a family: itself when installed, else its first installed look-alike
// (FontLookalikes), else the readable family.
QString shownFamily(const QString& family);
// For each family the machine lacks, draws its shown family in its place.
void substituteMissingFamilies(const QStringList& families);
// Draws each of the families, which the machine lacks, in the one family given.
void drawMissingFamiliesAs(const QStringList& families, const QString& shown);

} // namespace ReadableFonts
