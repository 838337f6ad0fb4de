#pragma once

#include <QString>

// Which files page data may name. A page document comes from anyone, so the names it carries for its
// pictures decide file paths only after these checks: a picture's files lie directly in the page folder.
namespace PageFolderFiles {

// A picture's base name: letters, digits, "_" and "-" only, so no separator or dot can lead elsewhere.
bool isPlainImageName(const QString& name);
// The picture types pages use ("PNG", "JPG", "JPEG", "GIF"), in any case.
bool isKnownImageType(const QString& type);

// The path of the file named fileName directly inside folder; empty when the name is not a plain file
// name (a separator, "." or "..", a NUL) or when the file there is a symbolic link, which could point
// anywhere.
QString fileInside(const QString& folder, const QString& fileName);
// The same without looking at the file: for a caller that has looked at the folder's entries already.
QString pathInside(const QString& folder, const QString& fileName);

// A second name sharing the file's bytes: a hard link, or a reflink where the file system clones files.
// Page folder files are only ever replaced whole (written beside and renamed), never rewritten in place, so
// a change under one name never reaches another. False when the target exists or the bytes cannot be shared.
bool shareFile(const QString& from, const QString& to);

} // namespace PageFolderFiles
