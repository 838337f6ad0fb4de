#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QString>

// The whole content of a file, or nothing when it cannot be read.
inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the bytes over the file as another program (another running copy above all) stores it: later than
// the file's last writing, so its time tells the change too. False when it could not.
inline bool storeAsAnotherProgram(const QString& path, const QByteArray& bytes)
{
    const QDateTime later = QFileInfo(path).lastModified().addSecs(2);
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() &&
           file.flush() && file.setFileTime(later, QFileDevice::FileModificationTime);
}
