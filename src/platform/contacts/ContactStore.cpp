/*
 * Gathers the people of vCard files into one list, with a message for each file that gave none.
 * The static read() works on its arguments alone: it lists the files, skips repeats, hands the
 * rest to readFile() and finally passes the collected people to ContactKeys. The store itself
 * remembers the folder, the added paths and the last contents. reload() reads on the calling
 * thread; a reading made elsewhere enters through setContents().
 */
#include "platform/contacts/ContactStore.h"

#include "platform/BoundedRead.h"
#include "platform/contacts/ContactKeys.h"
#include "platform/contacts/VCardReader.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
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

// The form in which paths are compared: links and ".." are resolved, so two spellings of one file
// match. The canonical path is empty for a file that does not exist, and the absolute path then
// stands in, which keeps different missing files apart.
QString identity(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
}

void readFile(const QString& path, ContactStore::Contents& into)
{
    constexpr qint64 kMaxFileSize = ContactStore::kMaxFileSize;
    QFile file(path);
    // A missing file has size 0, so it passes here and is reported by the failed open below. For
    // the message, the limit divided by 1024 * 1024 gives 20.
    if (QFileInfo(path).size() > kMaxFileSize) {
        into.problems.append(kTooLarge.arg(path).arg(kMaxFileSize / (1024 * 1024)));
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        into.problems.append(kNotOpened.arg(path, file.errorString()));
        return;
    }
    // The size may have grown since it was asked; no more than the limit is read.
    const std::optional<QByteArray> data = BoundedRead::readToEnd(file, kMaxFileSize);
    // No data and no file error means that the limit was exceeded while reading.
    if (!data) {
        into.problems.append(file.error() == QFileDevice::NoError
                                 ? kTooLarge.arg(path).arg(kMaxFileSize / (1024 * 1024))
                                 : kNotOpened.arg(path, file.errorString()));
        return;
    }
    const QList<Person> people = VCardReader::read(*data, identity(path));
    if (people.isEmpty())
        into.problems.append(kNoCards.arg(path));
    into.people.append(people);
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
    setContents(read(m_folder, m_addedFiles));
}

void ContactStore::setContents(Contents contents)
{
    m_people = std::move(contents.people);
    m_problems = std::move(contents.problems);
}

ContactStore::Contents ContactStore::read(const QString& folder, const QStringList& addedFiles,
                                          const ReadProgress& progress, const std::atomic_bool* stopRequested)
{
    QStringList files;
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
        // Links are not followed, so a link to a parent folder cannot make the walk endless.
        QDirIterator walk(folder, QDir::Files | QDir::Readable | QDir::Hidden, QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            const QFileInfo file(walk.next());
            if (isVCardFile(file))
                files.append(file.filePath());
        }
        // A directory walk has no fixed order; sorting gives the same list at each reading.
        files.sort();
    }
    files += addedFiles;
    Contents contents;
    QSet<QString> read;
    for (int done = 0; done < files.size(); ++done) {
        // The count is of files already passed, so the first call says 0; a repeat skipped below
        // still counts.
        if (progress)
            progress(done, int(files.size()));
        if (stopRequested && stopRequested->load())
            break;
        const QString id = identity(files[done]);
        if (read.contains(id))
            continue;
        read.insert(id);
        readFile(files[done], contents);
    }
    if (progress)
        progress(int(files.size()), int(files.size()));
    // Runs after the loop because the ids depend on the whole list.
    ContactKeys::assign(contents.people);
    return contents;
}
