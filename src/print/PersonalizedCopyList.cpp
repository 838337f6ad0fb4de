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

QJsonObject readList(const QString& projectPath)
{
    QFile file(QDir(projectPath).filePath(PersonalizedCopyList::kFileName));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const std::optional<QByteArray> bytes = BoundedRead::readToEnd(file, kMaxListSize);
    return bytes ? QJsonDocument::fromJson(*bytes).object() : QJsonObject();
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
        // Times and inodes run past what a JSON number holds whole: they are kept as text.
        found.insert(copy.key(),
                     {from, stamp.value(kSizeKey).toString().toLongLong(),
                      stamp.value(kModifiedKey).toString().toLongLong(),
                      stamp.value(kInodeKey).toString().toULongLong(), stamp.value(kSmallerKey).toBool()});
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
        stamps.insert(name, QJsonObject{{kFromKey, QString::fromLatin1(stamp->madeFrom.toHex())},
                                        {kSizeKey, QString::number(stamp->size)},
                                        {kModifiedKey, QString::number(stamp->modifiedNanoseconds)},
                                        {kInodeKey, QString::number(stamp->inode)},
                                        {kSmallerKey, stamp->textSetSmaller}});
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
    return FileReplacement::write(QDir(projectPath).filePath(kFileName), QJsonDocument(list).toJson());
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

} // namespace PersonalizedCopyList
