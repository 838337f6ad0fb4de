#pragma once

#include <QString>

// A page document keeps its page folder in one of two layouts: flat, the folder's files at the package's
// root beside the page file, or nested, in a folder named after the page file. Each product writes its own,
// and a page stored by a sister product may be opened by another; so an unpacked page is arranged into the
// layout this product reads, whichever layout the document was stored in.
namespace PackageLayout {

// Unpacks the page document into the folder (made when missing), arranged as this product's own documents
// unpack. Into a folder that holds something already, the page's files replace files of the same name and
// its folders join folders of the same name, as an unpacking in place does. False when the document
// cannot be unpacked; nothing of it is then left in the folder.
bool unpack(const QString& archivePath, const QString& folder);

// Arranges a page document unpacked into the folder for the layout asked for. The page is the page file
// named after the base name, else the first page file by name.
void arrange(const QString& folder, const QString& baseName, bool nested);

} // namespace PackageLayout
