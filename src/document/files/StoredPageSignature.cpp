#include "document/files/StoredPageSignature.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QtEndian>

#include <sys/stat.h>
#include <xxhash.h>

#include <algorithm>
#include <memory>

namespace {

struct Remembered {
    QMutex lock;
    QHash<QString, StoredPageSignature> byWorkingCopy;
};

// Pages are saved from worker threads too (the photo catalogue's).
Remembered& sharedSignatures()
{
    static Remembered shared;
    return shared;
}

QString key(const QString& workingCopy)
{
    return QFileInfo(workingCopy).absoluteFilePath();
}

StoredFileIdentity identityOf(const struct stat& status)
{
    StoredFileIdentity identity;
    identity.size = status.st_size;
    identity.modifiedNanoseconds = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    identity.inode = status.st_ino;
    identity.device = status.st_dev;
    return identity;
}

constexpr quint32 kEndRecordSignature = 0x06054b50;
constexpr qint64 kEndRecordSize = 22;
constexpr qint64 kLongestComment = 0xFFFF;

// Where the central directory of the ZIP archive begins, found from its end record; none when the file is
// no archive of that kind (a ZIP64 one, one with data before it, or no archive at all).
std::optional<qint64> centralDirectoryStart(QFile& file, qint64 size)
{
    if (size < kEndRecordSize)
        return std::nullopt;
    const qint64 tailStart = std::max<qint64>(0, size - kEndRecordSize - kLongestComment);
    if (!file.seek(tailStart))
        return std::nullopt;
    const QByteArray tail = file.read(size - tailStart);
    if (tail.size() != size - tailStart)
        return std::nullopt;
    const auto* bytes = reinterpret_cast<const uchar*>(tail.constData());
    // The end record is the last one whose comment reaches exactly to the end of the file.
    for (qint64 at = tail.size() - kEndRecordSize; at >= 0; --at) {
        if (qFromLittleEndian<quint32>(bytes + at) != kEndRecordSignature ||
            at + kEndRecordSize + qFromLittleEndian<quint16>(bytes + at + 20) != tail.size())
            continue;
        const qint64 directorySize = qFromLittleEndian<quint32>(bytes + at + 12);
        const qint64 directoryStart = qFromLittleEndian<quint32>(bytes + at + 16);
        if (directoryStart + directorySize != tailStart + at)
            return std::nullopt;
        return directoryStart;
    }
    return std::nullopt;
}

// A 128-bit checksum of the file's bytes from the given place to its end.
QByteArray checksumFrom(QFile& file, qint64 start)
{
    if (!file.seek(start))
        return {};
    const std::unique_ptr<XXH3_state_t, decltype(&XXH3_freeState)> state(XXH3_createState(), &XXH3_freeState);
    if (!state || XXH3_128bits_reset(state.get()) != XXH_OK)
        return {};
    // What was hashed is part of the checksum: an archive's directory never stands for a whole other file.
    XXH3_128bits_update(state.get(), &start, sizeof start);
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 read = file.read(buffer.data(), buffer.size());
        if (read < 0)
            return {};
        if (read == 0)
            break;
        XXH3_128bits_update(state.get(), buffer.constData(), size_t(read));
    }
    XXH128_canonical_t canonical;
    XXH128_canonicalFromHash(&canonical, XXH3_128bits_digest(state.get()));
    return QByteArray(reinterpret_cast<const char*>(canonical.digest), sizeof canonical.digest);
}

} // namespace

std::optional<StoredFileIdentity> StoredFileIdentity::of(const QString& path)
{
    struct stat status {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0 ||
        !S_ISREG(status.st_mode))
        return std::nullopt;
    return identityOf(status);
}

std::optional<StoredPageSignature> StoredPageSignature::of(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    struct stat status {};
    if (::fstat(file.handle(), &status) != 0)
        return std::nullopt;
    StoredPageSignature signature;
    signature.identity = identityOf(status);
    signature.checksum = checksumFrom(file, centralDirectoryStart(file, signature.identity.size).value_or(0));
    if (signature.checksum.isEmpty())
        return std::nullopt;
    return signature;
}

QDateTime StoredPageSignature::modified() const
{
    return QDateTime::fromMSecsSinceEpoch(identity.modifiedNanoseconds / 1000000);
}

bool StoredPageSignature::sameDocumentAs(const StoredPageSignature& other) const
{
    return identity.size == other.identity.size && checksum == other.checksum;
}

std::optional<StoredPageSignature> StoredPageSignature::changedIn(const QString& path) const
{
    const std::optional<StoredFileIdentity> now = StoredFileIdentity::of(path);
    if (!now || *now == identity)
        return std::nullopt;
    std::optional<StoredPageSignature> stored = of(path);
    if (stored && stored->sameDocumentAs(*this))
        return std::nullopt;
    return stored;
}

namespace StoredPageSignatures {

void remember(const QString& workingCopy, const std::optional<StoredPageSignature>& signature)
{
    if (workingCopy.isEmpty())
        return;
    Remembered& shared = sharedSignatures();
    const QMutexLocker locked(&shared.lock);
    if (signature)
        shared.byWorkingCopy.insert(key(workingCopy), *signature);
    else
        shared.byWorkingCopy.remove(key(workingCopy));
}

std::optional<StoredPageSignature> remembered(const QString& workingCopy)
{
    Remembered& shared = sharedSignatures();
    const QMutexLocker locked(&shared.lock);
    const auto found = shared.byWorkingCopy.constFind(key(workingCopy));
    if (found == shared.byWorkingCopy.constEnd())
        return std::nullopt;
    return *found;
}

void forgetIn(const QString& folder, const QString& keptPageFile)
{
    if (folder.isEmpty())
        return;
    const QString inside = QDir::cleanPath(key(folder)) + u'/';
    const QString kept = keptPageFile.isEmpty() ? QString() : key(keptPageFile);
    Remembered& shared = sharedSignatures();
    const QMutexLocker locked(&shared.lock);
    shared.byWorkingCopy.removeIf([&](const auto& entry) {
        return entry.key().startsWith(inside) && entry.key() != kept;
    });
    // A merge remembers a working copy for each of its copies at once: their room goes with them.
    shared.byWorkingCopy.squeeze();
}

} // namespace StoredPageSignatures
