/*
 * Decides which file names pages may take and derives links and folder names from them, without
 * keeping any state. The checks for a new page run in a fixed order, and the first refusal is the
 * one returned. Names of copies are counted upwards against a test the caller supplies, and the
 * caller keeps the counter between calls.
 */
#include "window/pages/PageNames.h"

#include "document/reading/StringServices.h"
#include "document/writing/FileNameRules.h"
#include "profile/DataCentre.h"
#include "window/pages/ProjectFolder.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace PageNames {

namespace {

const QString kConflictMessage = QStringLiteral("File Name Conflict");
const QString kConflictText = QStringLiteral("Sorry a file named \"%1\" already exists at this location.");
const QString kRenameMessage = QStringLiteral("Please Rename");
const QString kRenameText =
    QStringLiteral("Sorry this file name is not available, please choose another file name.");
const QString kSourceFilesSuffix = QStringLiteral("_SourceFiles");
const QString kCopySuffix = QStringLiteral("Copy");
const QString kFallbackNoun = QStringLiteral("page");

} // namespace

QString stem(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // A dot in first place does not count, so ".page" stays whole instead of giving an empty stem.
    return dot > 0 ? fileName.left(dot) : fileName;
}

bool isSafeStem(const QString& stem)
{
    return FileNameRules::isSafeStem(stem);
}

Refusal conflictRefusal(const QString& name)
{
    return Refusal{kConflictMessage, kConflictText.arg(name)};
}

std::optional<Refusal> newFileCreationRefusal(const QString& projectPath, const QString& fileName,
                                              const QString& documentExtension)
{
    if (fileName.isEmpty())
        return FileNameRules::emptyNameRefusal();
    const QDir folder(projectPath);
    const QString name = stem(fileName);
    // Names that could leave the folder are never looked up in it; without a project there is no folder.
    const bool safe = isSafeStem(name) && isSafeStem(fileName);
    const bool lookUp = safe && !projectPath.isEmpty();
    if (lookUp && QFileInfo::exists(folder.filePath(fileName)))
        return conflictRefusal(name);
    // The stem must be free in both kinds: "Home.quarnel" in the folder also blocks a new "Home"
    // of the document type.
    for (const QString& extension : {documentExtension, QString(ProjectFolder::kFormDocumentExtension)}) {
        if (lookUp && QFileInfo::exists(folder.filePath(name + u'.' + extension)))
            return Refusal{kRenameMessage, kRenameText};
    }
    // An unsafe name has skipped every look-up above and is refused here for its characters.
    return safe ? FileNameRules::formRefusal(name) : FileNameRules::charactersRefusal();
}

QString copyName(const QString& name, const std::function<bool(const QString& candidate)>& taken, int& next)
{
    QString base = DataCentre::generateNewFileName(name);
    if (base.isEmpty())
        base = DataCentre::generateNewFileName(DataCentre::profile().pageNoun);
    if (base.isEmpty())
        base = kFallbackNoun;
    const auto numbered = [&base](int number) {
        return number < 2 ? base + kCopySuffix : base + kCopySuffix + QString::number(number);
    };
    // The search ends only at a name `taken` answers no to. With base "Home", next at 1 and
    // "HomeCopy" taken, the answer is "HomeCopy2" and next becomes 3.
    int number = std::max(next, 1);
    while (taken(numbered(number)))
        ++number;
    next = number + 1;
    return numbered(number);
}

QString pageLink(const QString& baseUrl, const QString& pageDocumentName)
{
    const bool form = pageDocumentName.endsWith(u'.' + QString(ProjectFolder::kFormDocumentExtension));
    return QStringLiteral("%1/%2.%3")
        .arg(baseUrl, stem(pageDocumentName), form ? QStringLiteral("php") : QStringLiteral("html"));
}

QString exportFolderName(const QString& openWebsiteFolder)
{
    return openWebsiteFolder + kSourceFilesSuffix;
}

} // namespace PageNames
