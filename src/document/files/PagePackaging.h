#pragma once

#include <QString>
#include <QStringList>

// Page documents as whole files: packing a page folder with its page file and screenshots, and turning a
// page document into a page of a website folder.
namespace DataCentre {

// The page file among the top-level files of a folder: the one named after the base name with one of the
// extensions, else the first by name with one of them; empty when there is none.
QString pageFileIn(const QString& folder, const QString& baseName, const QStringList& extensions);

// Moves the file onto the target, replacing it; the source stays when the move fails.
bool moveReplacing(const QString& from, const QString& to);

// Packs the page folder (a path without extension), the page file and the screenshots beside it into the
// page document at the path, in the flat layout; false, with the document at the path as it was, when the
// package cannot be written.
bool packageDocument(const QString& pageFolderPath, const QString& pageDocumentPath);

// Unpacks the page document into the unpack folder F and moves the page into F's parent folder P as a
// website page: page file, screenshots and page folder side by side under a name no page of P has yet
// (the document's name, else that name followed by 4, 5, ...), its references to its page folder following
// that name. Answers the path of the page's screenshot: the "@2x" one when it exists, else the plain one;
// empty when unpacking failed or the document holds no page file. The responsive designer's package holds
// its page folder beside the page file, which is its HTML or PHP page whatever the package is called.
QString migrateWebsitePage(const QString& pageDocumentPath, const QString& unpackFolderPath);

// Moves the page unpacked in the unpack folder beside the pages of the placed page file's folder: its page
// file (a name in the unpack folder) to the placed page file, its screenshots, its page folder (in the
// nested layout the folder named after the page, else what is left of the unpack folder) and in the nested
// layout its other page file (HTML or PHP) after the placed page file's base name, in place of what lay
// there under those names. The page file's references to its
// folder follow the new name. False when the page file or the page folder could not be moved.
bool placeUnpackedPage(const QString& unpackFolderPath, const QString& pageFile,
                       const QString& placedPageFile, bool nested);

// Gives an unpacked page, whose page file lies at the path beside its screenshots and page folder, the new
// base name: page file, screenshots and page folder are renamed, the page file's references to its folder
// follow, and the folder's style sheet goes (the next save writes it under the new name). Answers the page
// file's new path; empty when the page file cannot be moved.
QString renameUnpackedPage(const QString& pageFilePath, const QString& newName);

// Copies the page document to the target path, which must not exist yet. A package holds its page under
// the page's own name, so a copy under another name is unpacked, its page file, screenshots and page
// folder renamed after the target (its references to its folder too), and packed again in the product's
// layout. False when nothing was written.
bool copyPageDocument(const QString& sourcePath, const QString& targetPath);

} // namespace DataCentre
