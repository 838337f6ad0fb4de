#pragma once

#include <QString>

// The names a photo or video catalogue gives what it writes into its folder: its pages "<noun>1.html",
// "<noun>2.html", ... and, with the copy option, its copies "<noun>/<noun>0.<ext>", "<noun>/<noun>1.<ext>",
// ... A scan knows a catalogue's copies by them, and a catalogue made again knows what the earlier one left.
namespace CatalogueFiles {

// The page numbered from 1.
QString pageName(const QString& noun, int number);
// The folder inside the catalogue folder that holds the copies.
QString copiesFolder(const QString& catalogueFolder, const QString& noun);
// The copy of the catalogue's record at `index`, counted from 0.
QString copyName(const QString& noun, int index, const QString& extension);
// The index a copy's file name gives ("<noun><digits>.<extension>", the digits without leading zeros and
// an extension of some letters), or -1 for any other name.
int copyIndex(const QString& fileName, const QString& noun);
// Whether the folder holds a catalogue, finished or not: its first page, or the first of its copies. A
// catalogue made again and a scan know one by this same test.
bool holdsCatalogue(const QString& folder, const QString& noun);

} // namespace CatalogueFiles
