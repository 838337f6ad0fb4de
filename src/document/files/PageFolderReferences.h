#pragma once

#include <QString>

// A page file names the files of its page folder by the folder's name ("about/image0@2x.JPG"): the name of
// the page it was written for. A page that lies under another name (a page document copied and named anew,
// or a second page of one name) names the other page's folder until it is written again; these make its
// references name its own folder, so whatever reads the page file as it lies (an export, a publish) finds
// the page's own pictures.
namespace PageFolderReferences {

// The text with every reference to a file of the page folder under `oldName` naming `newName` instead.
// A reference is a URL path as the page writes one (percent-encoded, "@" and "/" kept), right after a quote,
// "(" or "=", whose file the folder at `pageFolder` holds; other text, and
// references to files the folder lacks, stay as they are.
QString renamed(const QString& text, const QString& pageFolder, const QString& oldName,
                const QString& newName);

// Rewrites the page file beside its page folder (the page file's path without extension) so that its
// references to that folder's files, written under `oldName`, name the folder's own name. The file is
// written only when a reference changes; false when it had to be and could not be.
bool followPageName(const QString& pageFilePath, const QString& oldName);

} // namespace PageFolderReferences
