#pragma once

#include <QByteArray>
#include <QString>

// Files replaced whole. The new bytes go into a temporary file beside the target, reach the disk, and the
// temporary file is renamed over the target, whose folder entry is flushed in turn. Stopped at any moment
// (killed, out of space, over a size limit), the target holds either its old bytes or the new ones, never
// a part of either; a file another name links to keeps its bytes under that name.
namespace FileReplacement {

// Replaces or creates the file. False on failure, the file as it was, with the system's reason ("No space
// left on device", "File too large") in `reason` when given.
bool write(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

// Replaces or creates the file as `write` does, without waiting for the bytes to reach the disk: for files
// no later run reads, whose folder goes with the run that wrote them, also one that crashed. A reader still
// meets the old bytes or the new ones, never a part of either; the file keeps the mode of the one it
// replaces, and a new one gets the usual mode of a new file.
bool writeUnflushed(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

// Replaces or creates the target with a copy of the source file, as `write` does, read and written in
// blocks. False on failure, the target as it was.
bool copy(const QString& source, const QString& target, QString* reason = nullptr);
// The same without waiting for the disk, as `writeUnflushed`.
bool copyUnflushed(const QString& source, const QString& target, QString* reason = nullptr);

// Makes a file's bytes reach the disk before it is renamed into place. False, with the reason, when the
// file cannot be opened or flushed.
bool syncFile(const QString& path, QString* reason = nullptr);

// Makes the entries of a folder reach the disk, so that a rename into it outlives a power cut.
void syncFolder(const QString& folder);

} // namespace FileReplacement
