#include "print/PersonalizedCopyList.h"

#include "document/files/StoredPageSignature.h"
#include "platform/BoundedRead.h"
#include "platform/FileReplacement.h"
#include "window/pages/ProjectFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Far beyond the names of any merge: a larger file is no list of ours.
constexpr qint64 kMaxListSize = 16 * 1024 * 1024;
// What the copies were made from, by design and copy. No page document is named so, and so no design.
const QString kMadeKey = QStringLiteral(".made");
const QString kFromKey = QStringLiteral("from");
const QString kSizeKey = QStringLiteral("size");
const QString kModifiedKey = QStringLiteral("modified");
const QString kInodeKey = QStringLiteral("inode");
const QString kSmallerKey = QStringLiteral("textSetSmaller");
const QString kContactKey = QStringLiteral("contact");

const QString kDesignKey = QStringLiteral("design");
const QString kCopyKey = QStringLiteral("copy");
// A copy on its way: the file it replaces, none when there was none.
const QString kReplacesKey = QStringLiteral("replaces");

QJsonObject identityOf(const StoredFileIdentity& file)
{
    return {{kSizeKey, QString::number(file.size)},
            {kModifiedKey, QString::number(file.modifiedNanoseconds)},
            {kInodeKey, QString::number(file.inode)}};
}

// A copy on its way when the journal ended is made when its file is no longer the one it replaces: files are
// put in place whole, under a new inode, so that is the copy's file. Null when it is not.
QJsonObject madeOnItsWay(const QString& projectPath, const QString& copy, QJsonObject entry)
{
    const std::optional<StoredFileIdentity> file = StoredFileIdentity::of(QDir(projectPath).filePath(copy));
    const QJsonValue replaced = entry.take(kReplacesKey);
    if (!file || (replaced.isObject() && replaced.toObject() == identityOf(*file)))
        return {};
    const QJsonObject identity = identityOf(*file);
    for (auto field = identity.constBegin(); field != identity.constEnd(); ++field)
        entry.insert(field.key(), field.value());
    return entry;
}

// Times and inodes run past what a JSON number holds whole: they are kept as text.
QJsonObject stampOf(const PersonalizedCopyList::MadeCopy& made)
{
    return {{kFromKey, QString::fromLatin1(made.madeFrom.toHex())},
            {kSizeKey, QString::number(made.size)},
            {kModifiedKey, QString::number(made.modifiedNanoseconds)},
            {kInodeKey, QString::number(made.inode)},
            {kSmallerKey, made.textSetSmaller},
            {kContactKey, made.contact}};
}

std::optional<QByteArray> readBounded(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return BoundedRead::readToEnd(file, kMaxListSize);
}

// The copies the journal tells, each in its design's list with what it was made from; a later line of a
// copy tells of a later file. A line cut short by a kill is no line.
void applyJournal(const QString& projectPath, QJsonObject& list)
{
    const std::optional<QByteArray> journal =
        readBounded(QDir(projectPath).filePath(PersonalizedCopyList::kJournalName));
    if (!journal)
        return;
    QJsonObject allStamps = list.value(kMadeKey).toObject();
    for (const QByteArray& line : journal->split('\n')) {
        QJsonObject entry = QJsonDocument::fromJson(line).object();
        const QString design = entry.take(kDesignKey).toString();
        const QString copy = entry.take(kCopyKey).toString();
        if (design.isEmpty() || copy.isEmpty() || design == kMadeKey)
            continue;
        if (entry.contains(kReplacesKey)) {
            entry = madeOnItsWay(projectPath, copy, entry);
            if (entry.isEmpty())
                continue;
        }
        QJsonArray names = list.value(design).toArray();
        if (!names.contains(copy))
            names.append(copy);
        list.insert(design, names);
        QJsonObject stamps = allStamps.value(design).toObject();
        stamps.insert(copy, entry);
        allStamps.insert(design, stamps);
    }
    if (!allStamps.isEmpty())
        list.insert(kMadeKey, allStamps);
}

QJsonObject readList(const QString& projectPath)
{
    const std::optional<QByteArray> bytes =
        readBounded(QDir(projectPath).filePath(PersonalizedCopyList::kFileName));
    QJsonObject list = bytes ? QJsonDocument::fromJson(*bytes).object() : QJsonObject();
    applyJournal(projectPath, list);
    return list;
}

// Only a page document right in the project folder, never the design itself, is taken for a copy: the
// list may have been edited by hand.
bool isCopyOfDesign(const QString& projectPath, const QString& design, const QString& name)
{
    return name != design && ProjectFolder::isAcceptablePageName(name) &&
           ProjectFolder::isPageDocumentName(name) && QFileInfo(QDir(projectPath).filePath(name)).isFile();
}

} // namespace

namespace PersonalizedCopyList {

QStringList copiesOf(const QString& projectPath, const QString& design)
{
    QStringList copies;
    for (const QJsonValue& value : readList(projectPath).value(design).toArray()) {
        const QString name = value.toString();
        if (isCopyOfDesign(projectPath, design, name) && !copies.contains(name))
            copies.append(name);
    }
    return copies;
}

MadeCopies madeCopiesOf(const QString& projectPath, const QString& design)
{
    const QStringList copies = copiesOf(projectPath, design);
    const QJsonObject made = readList(projectPath).value(kMadeKey).toObject().value(design).toObject();
    MadeCopies found;
    for (auto copy = made.constBegin(); copy != made.constEnd(); ++copy) {
        const QJsonObject stamp = copy.value().toObject();
        const QByteArray from = QByteArray::fromHex(stamp.value(kFromKey).toString().toLatin1());
        if (!copies.contains(copy.key()) || from.isEmpty())
            continue;
        found.insert(copy.key(), {from, stamp.value(kSizeKey).toString().toLongLong(),
                                  stamp.value(kModifiedKey).toString().toLongLong(),
                                  stamp.value(kInodeKey).toString().toULongLong(),
                                  stamp.value(kSmallerKey).toBool(), stamp.value(kContactKey).toString()});
    }
    return found;
}

bool keep(const QString& projectPath, const QString& design, const QStringList& copies,
          const MadeCopies& made)
{
    QJsonObject list = readList(projectPath);
    QJsonArray names;
    QJsonObject stamps;
    for (const QString& name : copies) {
        if (!isCopyOfDesign(projectPath, design, name) || names.contains(name))
            continue;
        names.append(name);
        const auto stamp = made.constFind(name);
        if (stamp == made.constEnd())
            continue;
        stamps.insert(name, stampOf(*stamp));
    }
    QJsonObject allStamps = list.value(kMadeKey).toObject();
    if (names.isEmpty())
        list.remove(design);
    else
        list.insert(design, names);
    if (stamps.isEmpty())
        allStamps.remove(design);
    else
        allStamps.insert(design, stamps);
    if (allStamps.isEmpty())
        list.remove(kMadeKey);
    else
        list.insert(kMadeKey, allStamps);
    if (!FileReplacement::write(QDir(projectPath).filePath(kFileName), QJsonDocument(list).toJson()))
        return false;
    // The list holds what the journal told.
    QFile::remove(QDir(projectPath).filePath(kJournalName));
    return true;
}

std::optional<MadeCopy> MadeCopy::of(const QString& path, const QByteArray& madeFrom, bool textSetSmaller)
{
    const std::optional<StoredFileIdentity> file = StoredFileIdentity::of(path);
    if (!file)
        return std::nullopt;
    return MadeCopy{madeFrom, file->size, file->modifiedNanoseconds, file->inode, textSetSmaller};
}

bool MadeCopy::standsAt(const QString& path, const QByteArray& recipe) const
{
    const std::optional<StoredFileIdentity> file = StoredFileIdentity::of(path);
    return file && recipe == madeFrom && file->size == size &&
           file->modifiedNanoseconds == modifiedNanoseconds && file->inode == inode;
}

QString designOf(const QString& projectPath, const QString& copy)
{
    const QJsonObject list = readList(projectPath);
    for (auto design = list.constBegin(); design != list.constEnd(); ++design) {
        // The design, too, is a page document of the folder, and not the copy itself.
        if (isCopyOfDesign(projectPath, copy, design.key()) &&
            copiesOf(projectPath, design.key()).contains(copy))
            return design.key();
    }
    return {};
}

Journal::Journal(const QString& projectPath, const QString& design)
    : m_file(QDir(projectPath).filePath(kJournalName))
    , m_design(design)
{
    m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
}

bool Journal::expect(const QString& copy, const QString& path, const QByteArray& madeFrom,
                     bool textSetSmaller, const QString& contact)
{
    const std::optional<StoredFileIdentity> replaced = StoredFileIdentity::of(path);
    return append(
        {{kFromKey, QString::fromLatin1(madeFrom.toHex())},
         {kSmallerKey, textSetSmaller},
         {kContactKey, contact},
         {kReplacesKey, replaced ? QJsonValue(identityOf(*replaced)) : QJsonValue(QJsonValue::Null)}},
        copy);
}

bool Journal::record(const QString& copy, const MadeCopy& made)
{
    return append(stampOf(made), copy);
}

bool Journal::append(QJsonObject entry, const QString& copy)
{
    entry.insert(kDesignKey, m_design);
    entry.insert(kCopyKey, copy);
    // One write per line, so that a line stands whole or is cut short at its end, never mixed with another.
    const QByteArray line = QJsonDocument(entry).toJson(QJsonDocument::Compact) + '\n';
    const QMutexLocker lock(&m_mutex);
    return m_file.isOpen() && m_file.write(line) == line.size() && m_file.flush();
}

} // namespace PersonalizedCopyList
