#include "publish/FolderExport.h"

#include "document/core/OutgoingExtension.h"
#include "document/facade/SKTDocument.h"
#include "document/writing/PageLibraries.h"
#include "platform/Alert.h"
#include "platform/FilePanel.h"
#include "platform/OutputFolder.h"
#include "platform/Questions.h"
#include "platform/Workspace.h"
#include "profile/DataCentre.h"
#include "publish/ExportAlerts.h"
#include "publish/ExportFiles.h"
#include "publish/LeftOutObjects.h"
#include "publish/PagePreparation.h"
#include "window/pagelist/PageAsStored.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

const QString kExportTitle = QStringLiteral("Select location for export");
const QString kExportPrompt = QStringLiteral("Export");
const QString kConflictText =
    QStringLiteral("File with the same name exists already, would you like to replace?\n\nExport will output "
                   "document source file as well as a folder with the same name containing image files used on "
                   "the web page.");
const QString kConflictScriptsText =
    QStringLiteral("\n\nThis document uses jQuery scripts, a set of jQuery files will also be exported if "
                   "they're not already available at this location.");

bool exists(const QString& path)
{
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}

// The page written into the working folder as the export takes it; null after noting why not.
QString generatePage(SKTDocument& document, QStringList& problems)
{
    QString error;
    QString written = PagePreparation::prepForPresentation(document, false, error);
    if (!written.isNull() && DataCentre::profile().responsiveDesign)
        written = PagePreparation::prepForPresentation(document, true, error);
    if (written.isNull())
        problems.append(error);
    return written;
}

// Copies the source file and page folder beside the targets first, and puts them in place of what is there,
// together, only once both are complete: a failed or killed export leaves the folder as it was. Replacing,
// the page goes with its folder: a page without pictures takes away the folder of an earlier one.
void copyPage(const QString& sourceFile, const QString& sourceFolder, const QString& targetFile,
              const QString& targetFolder, QStringList& problems)
{
    const QString fileName = QFileInfo(targetFile).fileName();
    const QString folderName = QFileInfo(targetFolder).fileName();
    OutputFolder output(QFileInfo(targetFile).path(), fileName);
    if (!output.isValid()) {
        problems.append(QStringLiteral("%1 could not be written: %2").arg(targetFile, output.errorString()));
        return;
    }
    QString error;
    if (!ExportFiles::copyFile(sourceFile, output.pathOf(fileName), error))
        problems.append(error);
    const bool withFolder = QFileInfo(sourceFolder).isDir();
    if (withFolder)
        problems.append(ExportFiles::copyFolder(sourceFolder, output.pathOf(folderName)));
    if (!problems.isEmpty()) {
        // The user knows the files by where they were to go.
        const QString written = QFileInfo(output.pathOf(fileName)).path();
        for (QString& problem : problems)
            problem.replace(written, output.folder());
        return;
    }
    QString reason;
    if (!output.commit(withFolder ? QStringList{fileName, folderName} : QStringList{fileName},
                       withFolder ? QStringList() : QStringList{folderName}, &reason))
        problems.append(QStringLiteral("%1 could not be written: %2").arg(targetFile, reason));
}

// The script files the folder lacks; those already there are left alone.
void copyScripts(const QDir& folder, QStringList& problems)
{
    for (const QString& name : PageLibraries::exportScriptNames()) {
        const QString target = folder.filePath(name);
        if (exists(target))
            continue;
        const QString source = PageLibraries::exportScriptSource(name);
        QString error;
        if (source.isNull())
            problems.append(QStringLiteral("%1 could not be written: the file is not on this machine").arg(target));
        else if (!ExportFiles::copyFile(source, target, error))
            problems.append(error);
    }
}

// Where the page goes in a folder chosen: the file is named as the user knows the page, after its document;
// its folder keeps the name the page refers to its pictures by (a page made in another product may carry
// another name inside).
struct Targets {
    QString file;
    QString folder;
};

Targets targetsIn(const SKTDocument& document, const QString& chosen)
{
    const QDir folder(chosen);
    return {folder.filePath(document.createFileName() + u'.' + outgoingExtension(document.settings())),
            folder.filePath(document.pageName())};
}

// Whether the page may go into the folder chosen: nothing of its name is there, or the user replaces it.
bool mayExportInto(const SKTDocument& document, const QString& chosen, QWidget* window)
{
    const Targets targets = targetsIn(document, chosen);
    if (!exists(targets.file) && !exists(targets.folder))
        return true;
    const QString text = kConflictText + (document.needImagePopupScript() ? kConflictScriptsText : QString());
    return Alert(Question::ReplaceExport, text).runModal(window) == Alert::FirstButton;
}

void exportInto(SKTDocument& document, const QString& chosen, QWidget* window)
{
    QStringList problems;
    const QString written = generatePage(document, problems);
    if (written.isNull()) {
        ExportAlerts::showFailure(problems, window);
        return;
    }
    // A responsive page shows only what lies in its sections: the user hears what it leaves out first.
    if (!LeftOutObjects::confirm(document))
        return;
    const Targets targets = targetsIn(document, chosen);
    copyPage(written, document.pageFolderPath(), targets.file, targets.folder, problems);
    if (problems.isEmpty())
        copyScripts(QDir(chosen), problems);
    if (!problems.isEmpty()) {
        ExportAlerts::showFailure(problems, window);
        return;
    }
    if (Alert(Question::ShowExportedPage).runModal(window) == Alert::FirstButton)
        Workspace::openURL(QUrl::fromLocalFile(chosen));
}

} // namespace

namespace FolderExport {

void exportFileTo(SKTDocument& document)
{
    // An exported form goes onto a server as a published one does: not without an address for its answers.
    const auto checks = [&] {
        return document.formSettingsWindow().prepforUpload() && ExportAlerts::ensureSaved(document);
    };
    QWidget* window = ExportAlerts::documentWindow(document);
    QStringList folders;
    const auto chooseFolders = [&] {
        FilePanelRequest request;
        request.title = kExportTitle;
        request.prompt = kExportPrompt;
        request.canChooseFiles = false;
        request.canChooseDirectories = true;
        // A free-standing panel, not a sheet on the window.
        for (const QString& chosen : FilePanel::runOpen(request)) {
            if (mayExportInto(document, chosen, window))
                folders << chosen;
        }
        return !folders.isEmpty();
    };
    if (!PageAsStored::page(document, PageAsStored::Output::Export, {checks, chooseFolders}))
        return;
    for (const QString& folder : folders)
        exportInto(document, folder, window);
}

} // namespace FolderExport
