/*
 * Writes, copies and removes files and folders, reporting write and copy failures as text.
 * copyFolder hands its files to copyFile, which reads each one whole into memory and passes it to
 * writeWhole; the bytes then go through writeBytes to the installed writer, or to the file's own
 * write when there is none. That writer is one static shared by all callers, without a lock.
 */
#include "publish/ExportFiles.h"

#include "platform/OutputFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace ExportFiles {

namespace {

Writer& installedWriter()
{
    static Writer writer;
    return writer;
}

qint64 writeBytes(QIODevice& file, const QByteArray& bytes)
{
    return installedWriter() ? installedWriter()(file, bytes) : file.write(bytes);
}

} // namespace

void setWriter(Writer writer)
{
    installedWriter() = std::move(writer);
}

bool writeWhole(const QString& path, const QByteArray& bytes, QString& error)
{
    // The bytes go to the path OutputFile gives, and only commit puts them in place; each earlier
    // return leaves without it.
    OutputFile output(path);
    QFile file(output.path());
    if (!output.isValid() || !file.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("%1 could not be written: %2")
                    .arg(path, output.isValid() ? file.errorString() : output.errorString());
        return false;
    }
    // QFile buffers, so a full disk may show only at the flush. A short count and -1 both fail the
    // comparison.
    if (writeBytes(file, bytes) != bytes.size() || !file.flush()) {
        // An installed writer can report too few bytes without setting an error on the file, hence
        // the general wording.
        const QString why = file.errorString().isEmpty() || file.error() == QFileDevice::NoError
                                ? QStringLiteral("not every byte could be written")
                                : file.errorString();
        error = QStringLiteral("%1 could not be written: %2").arg(path, why);
        return false;
    }
    file.close();
    QString why;
    if (!output.commit(&why)) {
        error = QStringLiteral("%1 could not be written: %2").arg(path, why);
        return false;
    }
    return true;
}

bool copyFile(const QString& from, const QString& to, QString& error)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1 could not be read: %2").arg(from, source.errorString());
        return false;
    }
    return writeWhole(to, source.readAll(), error);
}

QStringList copyFolder(const QString& from, const QString& to)
{
    if (!QFileInfo(from).isDir())
        return {QStringLiteral("The folder %1 is missing").arg(from)};
    if (!QDir().mkpath(to))
        return {QStringLiteral("The folder %1 could not be made").arg(to)};
    QStringList problems;
    const QDir source(from);
    QDirIterator entries(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    // The closing slash keeps the match to whole names: with a target of /a/b, /a/b/c is skipped
    // but /a/bc is not.
    const QString inside = QDir(to).absolutePath() + u'/';
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        // A copy made inside its own source is not copied into itself.
        if ((entry.absoluteFilePath() + u'/').startsWith(inside))
            continue;
        const QString target = QDir(to).filePath(source.relativeFilePath(entry.filePath()));
        QString error;
        // A link to a folder is not recreated as a folder here but goes to copyFile like a file. A
        // problem with one entry is noted and the rest are still copied.
        if (entry.isDir() && !entry.isSymLink()) {
            if (!QDir().mkpath(target))
                problems.append(QStringLiteral("The folder %1 could not be made").arg(target));
        } else if (!copyFile(entry.filePath(), target, error)) {
            problems.append(error);
        }
    }
    return problems;
}

bool removeItem(const QString& path)
{
    const QFileInfo item(path);
    // A link to a folder is removed as a link; going through it would delete the contents of the
    // folder it points to.
    if (item.isDir() && !item.isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
    // exists() follows links and answers false for a dangling one, so a leftover link needs its
    // own check. A path that was never there counts as removed.
    return !QFileInfo::exists(path) && !QFileInfo(path).isSymLink();
}

} // namespace ExportFiles
