#include "print/PersonalizedCopyList.h"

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

bool keep(const QString& projectPath, const QString& design, const QStringList& copies)
{
    QJsonObject list = readList(projectPath);
    QJsonArray names;
    for (const QString& name : copies) {
        if (isCopyOfDesign(projectPath, design, name) && !names.contains(name))
            names.append(name);
    }
    if (names.isEmpty())
        list.remove(design);
    else
        list.insert(design, names);
    return FileReplacement::write(QDir(projectPath).filePath(kFileName), QJsonDocument(list).toJson());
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
