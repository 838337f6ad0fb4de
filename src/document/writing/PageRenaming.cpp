#include "document/writing/PageSaving.h"

#include "codegen/ElementCodeParts.h"
#include "document/core/DocumentPageName.h"
#include "document/core/DocumentWindow.h"
#include "document/reading/PageOpening.h"
#include "document/writing/FileNameRules.h"
#include "document/writing/PageGeneration.h"
#include "model/SKTGalleryGrid.h"
#include "model/SKTSlideshow.h"
#include "model/SKTTable.h"
#include "platform/Alert.h"
#include "platform/FolderCopy.h"
#include "profile/DataCentre.h"
#include "profile/ProductSelection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

// Renaming a page document: the page is written under the new name, and only once the new page document is
// complete does the old one go. A failure leaves the page under its old name with its old file.

namespace {

const QString kConflict = QStringLiteral("File Conflict");
const QString kConflictText = QStringLiteral(
    "Sorry a file with the new file name already exists at this location.  File name has not been changed.");
const QString kNotRenamed = QStringLiteral("File Name Not Changed");
const QString kNotRenamedText =
    QStringLiteral("The page could not be written to %1. File name has not been changed.\n\n%2");
const QString kFormDocumentExtension = QStringLiteral("quarnel");
const QStringList kPageFileExtensions = {QStringLiteral("html"), QStringLiteral("php")};
const QStringList kScreenshotSuffixes = {QStringLiteral(".png"), QStringLiteral("@2x.png")};

// Both paths name one file: on a disk that ignores case, "About" and "about" are the same page.
bool isSameFile(const QString& a, const QString& b)
{
    struct stat first {};
    struct stat second {};
    return !a.isEmpty() && !b.isEmpty() && ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

// Something other than `own` lies at the path.
bool takenByAnother(const QString& path, const QString& own)
{
    return QFileInfo::exists(path) && !isSameFile(path, own);
}

// The working copy of a page under one name: page file, screenshots and page folder.
struct WorkingCopy {
    QString pageFile;
    QStringList screenshots;
    QString folder;

    WorkingCopy(const QString& workingFolder, const QString& name, const QString& extension)
    {
        const QDir dir(workingFolder);
        pageFile = dir.filePath(name + u'.' + extension);
        for (const QString& suffix : kScreenshotSuffixes)
            screenshots.append(dir.filePath(name + suffix));
        folder = dir.filePath(name);
    }

    // Removes what is not also part of the other copy (the same files on a disk that ignores case).
    void removeApartFrom(const WorkingCopy& other) const
    {
        if (!isSameFile(pageFile, other.pageFile))
            QFile::remove(pageFile);
        for (qsizetype i = 0; i < screenshots.size(); ++i) {
            if (!isSameFile(screenshots[i], other.screenshots[i]))
                QFile::remove(screenshots[i]);
        }
        if (QFileInfo(folder).isDir() && !isSameFile(folder, other.folder))
            QDir(folder).removeRecursively();
    }
};

// The objects of the page, and the pictures they hold, name the page they belong to (with or without the
// page file's extension); those of a base template keep its name.
void movePageObjects(const GraphicList& graphics, const QString& from, const QString& to)
{
    const auto move = [&](auto& object) {
        if (ElementCodeParts::withoutPathExtension(object.templateName()) == from)
            object.setTemplateName(to);
    };
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
        move(*graphic);
        TransformViewList pictures;
        if (const auto* show = qobject_cast<SKTSlideshow*>(graphic.get()))
            pictures = show->imageArray();
        else if (const auto* grid = qobject_cast<SKTGalleryGrid*>(graphic.get()))
            pictures = grid->imageArray();
        else if (const auto* table = qobject_cast<SKTTable*>(graphic.get()))
            pictures = table->imageArray();
        for (const std::shared_ptr<TransformView>& picture : pictures)
            move(*picture);
    }
}

} // namespace

void PageSaving::takeNameOfNewPlace(const QString& location)
{
    const QString newName = documentPageName(location);
    if (location.isEmpty() || newName.isEmpty() || settings().pageName().isEmpty() ||
        newName == settings().pageName() || !settings().openWebsiteFolderTempPath().isEmpty() ||
        settings().tempSavePathLocal().isEmpty())
        return;
    const WorkingCopy oldCopy(settings().tempSavePathLocal(), settings().pageName(),
                              settings().pageFileExtension());
    const WorkingCopy newCopy(settings().tempSavePathLocal(), newName, settings().pageFileExtension());
    if (!QFileInfo::exists(oldCopy.pageFile) || takenByAnother(newCopy.pageFile, oldCopy.pageFile) ||
        takenByAnother(newCopy.folder, oldCopy.folder))
        return;
    if (QFileInfo(oldCopy.folder).isDir() && !QDir().rename(oldCopy.folder, newCopy.folder))
        return;
    if (!QFile::rename(oldCopy.pageFile, newCopy.pageFile)) {
        QDir().rename(newCopy.folder, oldCopy.folder);
        return;
    }
    for (qsizetype i = 0; i < oldCopy.screenshots.size(); ++i)
        QFile::rename(oldCopy.screenshots[i], newCopy.screenshots[i]);
    movePageObjects(m_content.graphics(), settings().pageName(), newName);
    settings().setPageName(newName);
    settings().setPagePath(newCopy.pageFile);
}

bool PageSaving::mayGoOnFromStoredPage()
{
    const QString location = m_content.fileLocation();
    const std::optional<StoredPageChange> change = storedChangeAt(location);
    if (!change)
        return true;
    // The user's answer is carried out as a save's would be: replaced, the stored document now holds this
    // page; reopened, this page is the stored one. Either way nothing of the other program's is lost.
    const DocumentResult answered = answerStoredPageChange(*change, location, 0);
    return answered.ok() && m_content.fileLocation() == location && !storedChangeAt(location);
}

QString PageSaving::renamedLocation(const QString& newName) const
{
    const QFileInfo oldDocument(m_content.fileLocation());
    const QString documentExtension =
        settings().pageFileType().isEmpty() ? oldDocument.suffix() : settings().pageFileType();
    return QDir(oldDocument.path()).filePath(newName + u'.' + documentExtension);
}

std::optional<FileNameRules::Refusal> PageSaving::renameRefusal(const QString& newName) const
{
    if (newName == settings().pageName())
        return std::nullopt;
    if (std::optional<FileNameRules::Refusal> refusal = FileNameRules::nameRefusal(newName))
        return refusal;
    if (m_content.fileLocation().isEmpty() || settings().tempSavePathLocal().isEmpty())
        return std::nullopt;
    const QDir projectFolder(QFileInfo(m_content.fileLocation()).path());
    const WorkingCopy oldCopy(settings().tempSavePathLocal(), settings().pageName(),
                              settings().pageFileExtension());
    const WorkingCopy newCopy(settings().tempSavePathLocal(), newName, settings().pageFileExtension());

    // The name is another page's when a document of either kind has it, or when the working folder holds
    // another page under it: two pages of one name would share their picture folder.
    bool taken = takenByAnother(renamedLocation(newName), m_content.fileLocation());
    for (const QString& extension : {DataCentre::profile().documentExtension, kFormDocumentExtension})
        taken = taken ||
                takenByAnother(projectFolder.filePath(newName + u'.' + extension), m_content.fileLocation());
    for (const QString& extension : kPageFileExtensions)
        taken =
            taken || takenByAnother(QDir(settings().tempSavePathLocal()).filePath(newName + u'.' + extension),
                                    oldCopy.pageFile);
    taken = taken || takenByAnother(newCopy.folder, oldCopy.folder);
    if (taken)
        return FileNameRules::Refusal{kConflict, kConflictText};
    return std::nullopt;
}

bool PageSaving::renameFileName(const QString& newName)
{
    if (newName == settings().pageName())
        return false;
    if (const std::optional<FileNameRules::Refusal> refusal = renameRefusal(newName)) {
        Alert::show(refusal->message, refusal->informative);
        return false;
    }
    // A page never saved has no file to rename; it takes its name when it is first saved.
    if (m_content.fileLocation().isEmpty() || settings().tempSavePathLocal().isEmpty())
        return false;
    if (!mayGoOnFromStoredPage())
        return false;

    const QFileInfo oldDocument(m_content.fileLocation());
    const QString newLocation = renamedLocation(newName);
    const WorkingCopy oldCopy(settings().tempSavePathLocal(), settings().pageName(),
                              settings().pageFileExtension());
    const WorkingCopy newCopy(settings().tempSavePathLocal(), newName, settings().pageFileExtension());

    const QString oldName = settings().pageName();
    const QString oldLocation = m_content.fileLocation();
    const QString oldPagePath = settings().pagePath();
    const bool sameDocument = isSameFile(newLocation, oldLocation);
    // The pictures and their unscaled copies live only in the page folder: the new name gets a copy.
    const bool folderReady = !QFileInfo(oldCopy.folder).isDir() ||
                             isSameFile(oldCopy.folder, newCopy.folder) ||
                             FolderCopy::copy(oldCopy.folder, newCopy.folder).isEmpty();
    if (!folderReady)
        m_lastSaveError = QStringLiteral("The page folder could not be copied to ") + newCopy.folder;

    settings().setPageName(newName);
    m_content.setFileLocation(newLocation);
    settings().setPagePath(newCopy.pageFile);
    // The new document is this page's own from the start: whatever was once read under the new name (a
    // page removed earlier) is no stored document this save writes over.
    StoredPageSignatures::remember(newCopy.pageFile, std::nullopt);
    settings().setDocumentChangedCounter(settings().documentChangedCounter() + 1);
    const bool written = folderReady && m_opening.savingRefusal().isEmpty() &&
                         directlySavePageFile(m_generation.generateSourceCode(newName, 0));
    const DocumentResult result = written ? saveThisPage(newLocation, 0)
                                          : DocumentResult::failed(DocumentResult::NotSaved, m_lastSaveError);
    if (!result.ok()) {
        newCopy.removeApartFrom(oldCopy);
        if (!sameDocument)
            QFile::remove(newLocation);
        settings().setPageName(oldName);
        m_content.setFileLocation(oldLocation);
        settings().setPagePath(oldPagePath);
        settings().setDocumentChangedCounter(std::max(settings().documentChangedCounter(), 1));
        m_hooks.updateWindowTitle();
        const QString why = result.error.isEmpty() ? m_opening.savingRefusal() : result.error;
        Alert::show(kNotRenamed, kNotRenamedText.arg(newLocation, why));
        return false;
    }

    if (!sameDocument)
        QFile::remove(oldLocation);
    oldCopy.removeApartFrom(newCopy);
    if (oldName == DataCentre::kBaseTemplateName)
        m_generation.resetTemplateName(newName);
    if (DocumentWindow* window = m_content.windowController())
        window->pageDocumentRenamed(oldDocument.fileName(), QFileInfo(newLocation).fileName());
    return true;
}
