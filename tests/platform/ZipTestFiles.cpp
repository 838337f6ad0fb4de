/*
 * Creates and inspects the files and archives the ZIP tests compare against, using Qt for the disk
 * and libzip for the archives. The reading helpers report no errors: an archive or entry that
 * cannot be opened gives an empty result, so a caller that expects emptiness needs a second check.
 * Every libzip handle is opened and released within one function, so none is shared between calls.
 */
#include "ZipTestFiles.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <sys/stat.h>

namespace ZipTestFiles {

// Replaces existing content. A file that cannot be opened is skipped silently, so a test notices
// it only by its later checks.
void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QMap<QString, QByteArray> filesBelow(const QString& root)
{
    QMap<QString, QByteArray> files;
    // Folders do not appear in the result, so an empty folder leaves no trace here; treeBelow
    // shows it.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(root).relativeFilePath(path), fileBytes(path));
    }
    return files;
}

QStringList treeBelow(const QString& root)
{
    QStringList tree;
    // On Unix the System filter brings in broken links too, so leftovers of that kind are listed
    // as well.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        tree << QDir(root).relativeFilePath(path) + (it.fileInfo().isDir() ? "/" : "");
    }
    // QDirIterator promises no order, and callers compare whole lists.
    tree.sort();
    return tree;
}

QStringList entryNames(const QString& archivePath)
{
    QStringList names;
    zip_t* archive = zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, nullptr);
    if (!archive)
        return names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i)
        names << QString::fromUtf8(zip_get_name(archive, zip_uint64_t(i), 0));
    // Releases the handle without writing, which suits an archive opened only for reading.
    zip_discard(archive);
    return names;
}

QByteArray entryData(const QString& archivePath, const QString& entryName)
{
    QByteArray data;
    zip_t* archive = zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, nullptr);
    if (!archive)
        return data;
    if (zip_file_t* file = zip_fopen(archive, entryName.toUtf8().constData(), 0)) {
        char buffer[4096];
        zip_int64_t n = 0;
        // zip_fread returns 0 at the end and -1 on an error; both stop the loop, and the bytes
        // read so far are returned.
        while ((n = zip_fread(file, buffer, sizeof buffer)) > 0)
            data.append(buffer, n);
        zip_fclose(file);
    }
    zip_discard(archive);
    return data;
}

bool writeRawArchive(const QString& archivePath, const QList<RawEntry>& entries)
{
    zip_t* archive = zip_open(QFile::encodeName(archivePath).constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!archive)
        return false;
    for (const RawEntry& entry : entries) {
        // The entries outlive zip_close, so the sources may point into them.
        zip_source_t* source = zip_source_buffer(archive, entry.data.constData(), entry.data.size(), 0);
        // On success the archive takes over the source; on failure it still belongs to the caller,
        // which is why only the error branch frees it.
        const zip_int64_t index = zip_file_add(archive, entry.name.constData(), source, 0);
        if (index < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
        // Storing keeps the content readable in the archive file, so a test can find and change
        // its bytes there.
        zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
        // For Unix entries the upper 16 bits of the external attributes hold the file mode:
        // S_IFLNK | 0777 is 0xA1FF, which becomes 0xA1FF0000 after the shift.
        if (entry.symlink)
            zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(S_IFLNK | 0777) << 16);
    }
    // libzip reads the sources and writes the file only now, so earlier success does not mean that
    // the archive exists.
    return zip_close(archive) == 0;
}

} // namespace ZipTestFiles
