/*
 * Remembers the recipe, size and modification time of each image file after it was written. A save
 * asks isCurrent() first, reports the outcome through record() or recordFailure(), and collects
 * the first failure with takeFailure().
 */
#include "document/core/ImageFileLedger.h"

#include <QFileInfo>

#include <optional>
#include <utility>

ImageFileLedger::~ImageFileLedger()
{
    const QMutexLocker locked(&m_lock);
    m_files.clear();
    m_failure.clear();
}

bool ImageFileLedger::isCurrent(const QString& path, const QString& recipe) const
{
    // The entry is copied out so that the disk is queried after the lock is released.
    std::optional<Entry> entry;
    {
        const QMutexLocker locked(&m_lock);
        const auto found = m_files.constFind(path);
        if (found != m_files.cend())
            entry = *found;
    }
    if (!entry || entry->recipe != recipe)
        return false;
    const QFileInfo file(path);
    return file.exists() && file.size() == entry->size && file.lastModified() == entry->modified;
}

void ImageFileLedger::record(const QString& path, const QString& recipe)
{
    const QFileInfo file(path);
    const QMutexLocker locked(&m_lock);
    // A file missing after its write must not keep an older entry.
    if (!file.exists()) {
        m_files.remove(path);
        return;
    }
    m_files.insert(path, Entry{recipe, file.size(), file.lastModified()});
}

void ImageFileLedger::forget(const QString& path)
{
    const QMutexLocker locked(&m_lock);
    m_files.remove(path);
}

void ImageFileLedger::keepOnlyFilesOf(const QString& pageFolder)
{
    const auto ofThePage = [&pageFolder](const QString& path) {
        if (pageFolder.isEmpty() || !path.startsWith(pageFolder))
            return false;
        const QStringView rest = QStringView(path).mid(pageFolder.size());
        return rest.startsWith(u'/') || rest == u".png" || rest == u"@2x.png";
    };
    const QMutexLocker locked(&m_lock);
    m_files.removeIf([&](const auto& entry) { return !ofThePage(entry.key()); });
}

void ImageFileLedger::recordFailure(const QString& path, const QString& reason)
{
    const QMutexLocker locked(&m_lock);
    // Without an entry, isCurrent() answers false and the next save tries the file again.
    m_files.remove(path);
    if (m_failure.isEmpty())
        m_failure = path + QStringLiteral(": ") + reason;
}

QString ImageFileLedger::takeFailure()
{
    const QMutexLocker locked(&m_lock);
    return std::exchange(m_failure, QString());
}
