#include "document/files/StoredPageSignature.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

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

} // namespace

std::optional<StoredPageSignature> StoredPageSignature::of(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return std::nullopt;
    StoredPageSignature signature;
    signature.size = file.size();
    signature.modified = QFileInfo(file).lastModified();
    signature.checksum = hash.result();
    return signature;
}

bool StoredPageSignature::sameDocumentAs(const StoredPageSignature& other) const
{
    return size == other.size && checksum == other.checksum;
}

std::optional<StoredPageSignature> StoredPageSignature::changedIn(const QString& path) const
{
    const QFileInfo file(path);
    if (file.exists() && file.size() == size && file.lastModified() == modified)
        return std::nullopt;
    std::optional<StoredPageSignature> now = of(path);
    if (now && now->sameDocumentAs(*this))
        return std::nullopt;
    return now;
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

} // namespace StoredPageSignatures
