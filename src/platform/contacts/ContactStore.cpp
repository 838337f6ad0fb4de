#include "platform/contacts/ContactStore.h"

#include "platform/BoundedRead.h"
#include "platform/contacts/ContactKeys.h"
#include "platform/contacts/VCardReader.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString kTooLarge = QStringLiteral("\"%1\" is larger than %2 MB and was not read.");
const QString kNotOpened = QStringLiteral("\"%1\" could not be opened: %2");
const QString kNoCards = QStringLiteral("\"%1\" holds no contact cards.");

bool isVCardFile(const QFileInfo& file)
{
    const QString suffix = file.suffix().toLower();
    return suffix == u"vcf" || suffix == u"vcard";
}

QString identity(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
}

} // namespace

QString ContactStore::desktopContactsFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("contacts"));
}

ContactStore::ContactStore(QString folder)
    : m_folder(std::move(folder))
{}

void ContactStore::addFile(const QString& path)
{
    for (const QString& added : m_addedFiles) {
        if (identity(added) == identity(path))
            return;
    }
    m_addedFiles.append(path);
}

void ContactStore::reload()
{
    m_people.clear();
    m_problems.clear();
    QStringList files;
    if (!m_folder.isEmpty() && QFileInfo(m_folder).isDir()) {
        // Links are not followed, so a link to a parent folder cannot make the walk endless.
        QDirIterator walk(m_folder, QDir::Files | QDir::Readable | QDir::Hidden,
                          QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            const QFileInfo file(walk.next());
            if (isVCardFile(file))
                files.append(file.filePath());
        }
        files.sort();
    }
    QStringList read;
    for (const QString& path : files + m_addedFiles) {
        const QString id = identity(path);
        if (read.contains(id))
            continue;
        read.append(id);
        readFile(path);
    }
    ContactKeys::assign(m_people);
}

void ContactStore::readFile(const QString& path)
{
    QFile file(path);
    if (QFileInfo(path).size() > kMaxFileSize) {
        m_problems.append(kTooLarge.arg(path).arg(kMaxFileSize / (1024 * 1024)));
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        m_problems.append(kNotOpened.arg(path, file.errorString()));
        return;
    }
    // The size may have grown since it was asked; no more than the limit is read.
    const std::optional<QByteArray> data = BoundedRead::readToEnd(file, kMaxFileSize);
    if (!data) {
        m_problems.append(file.error() == QFileDevice::NoError
                              ? kTooLarge.arg(path).arg(kMaxFileSize / (1024 * 1024))
                              : kNotOpened.arg(path, file.errorString()));
        return;
    }
    const QList<Person> people = VCardReader::read(*data, identity(path));
    if (people.isEmpty())
        m_problems.append(kNoCards.arg(path));
    m_people.append(people);
}
