#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

// The file work of previews and exports. Every byte written goes through one writer, so a test can stand in
// for a full disk; every failure is answered with a line naming the file, never passed over.
namespace ExportFiles {

// Writes the whole file or nothing: the old file stays until the new one is complete.
bool writeWhole(const QString& path, const QByteArray& bytes, QString& error);
bool copyFile(const QString& from, const QString& to, QString& error);
// Copies the folder with everything below it into `to` (made with its parents); answers the problems.
QStringList copyFolder(const QString& from, const QString& to);
// Removes a file or a folder with everything below it; answers whether nothing is left at the path.
bool removeItem(const QString& path);

// Writes the bytes to the open file and answers how many it wrote, -1 on an error. Tests replace it; an
// empty writer restores the file's own.
using Writer = std::function<qint64(QIODevice& file, const QByteArray& bytes)>;
void setWriter(Writer writer);

} // namespace ExportFiles
