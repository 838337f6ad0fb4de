/*
 * Carries an export from the user's command to the closing message in two halves. On the window's
 * thread it asks for a destination, has the pages stored, lets a responsive product write its
 * publish versions and gathers what the copying needs into a SourceExportJob. A worker thread then
 * runs that job, sharing with the window only a progress object and a result that is read after
 * the thread has ended. Both the normal finish and an early end go through endSourceExport, which
 * must run before the thread and progress members can serve another export.
 */
#include "window/pagelist/SourceFileExport.h"

#include "document/facade/SKTDocument.h"
#include "platform/Alert.h"
#include "platform/FilePanel.h"
#include "platform/Questions.h"
#include "platform/Workspace.h"
#include "profile/DataCentre.h"
#include "profile/services/JobProgress.h"
#include "profile/services/ProgressWindow.h"
#include "window/pagelist/GroupFormCheck.h"
#include "window/pagelist/PageAsStored.h"
#include "window/pagelist/PageList.h"
#include "window/pages/ProjectFolder.h"
#include "window/pages/PageNames.h"
#include "window/pages/SourceExport.h"
#include "window/pages/VelkNSButton.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

// The export of the website's source files into a folder the user chooses.

namespace {

const QString kOKButton = QStringLiteral("OK");
const QString kExportTitle = QStringLiteral("Select location for export");
const QString kExportPrompt = QStringLiteral("Export");
const QString kExportConflictText =
    QStringLiteral("File or folder with the same name exists already, would you like to replace?\n\nExport "
                   "will output a folder named \"%1\" containing all files");
const QString kExportIncomplete = QStringLiteral("Export Incomplete");
const QString kExportIncompleteText = QStringLiteral("Not every file could be written to\n%1\n\n%2");
const QString kExportStopped = QStringLiteral("Export Stopped");
const QString kExportStoppedText = QStringLiteral(
    "The export was stopped after %1 of %2 page(s). Nothing was written to\n%3\nwhich is as it was before.");
const QString kExportAgain = QStringLiteral(" Export again to have every page.");
const QString kTempFilesFolder = QStringLiteral("tempFiles");
const QString kSiteExportFolder = QStringLiteral("siteExport-XXXXXX");

} // namespace

SourceFileExport::SourceFileExport(QWidget& window, PageList& pages, GroupFormCheck& forms,
                                   std::function<void()> loopThroughPages)
    : m_window(window)
    , m_pageList(pages)
    , m_forms(forms)
    , m_loopThroughPages(std::move(loopThroughPages))
{}

void SourceFileExport::exportAllFileTo()
{
    // A second export would overwrite m_exportThread and m_progress while the first still uses
    // them.
    if (m_pageList.openWebsiteFolderPath().isEmpty() || isExporting())
        return;
    const ProductProfile& profile = DataCentre::profile();
    // Exported forms go onto a server as published ones do: none without a word about its missing address.
    const auto checks = [this] { return m_forms.mayGoOut(GroupFormCheck::Command::Export); };
    QString destination;
    // Fills `destination` as a side effect and answers whether to go on: false when the panel is
    // cancelled or the replacement declined. The folder picked is the parent; the export gets its
    // own named folder inside it.
    const auto chooseDestination = [&] {
        FilePanelRequest request;
        request.title = kExportTitle;
        request.prompt = kExportPrompt;
        request.canChooseFiles = false;
        request.canChooseDirectories = true;
        request.allowsMultipleSelection = false;
        const QStringList chosen = FilePanel::runOpen(request, &m_window);
        if (chosen.isEmpty())
            return false;
        const QString folderName = PageNames::exportFolderName(m_pageList.openWebsiteFolder());
        destination = QDir(chosen.first()).filePath(folderName);
        // QFileInfo::exists follows links, so a link whose target is gone counts as absent;
        // isSymLink catches that one, and the user is asked about it too.
        const bool replacing = QFileInfo::exists(destination) || QFileInfo(destination).isSymLink();
        return !replacing ||
               Alert(Question::ReplaceExport, kExportConflictText.arg(folderName)).runModal(&m_window) ==
                   Alert::FirstButton;
    };
    // The pages go out as stored: the open one with its edits saved, those another program stored since
    // this window read them read again.
    SKTDocument* document = m_pageList.document();
    // Without a document there is no open page to store, so the two steps run directly, the checks
    // first: when they fail, no folder panel appears.
    const bool goOn = document ? PageAsStored::website(*document, m_pageList, PageAsStored::Output::Export,
                                                       {checks, chooseDestination})
                               : checks() && chooseDestination();
    if (!goOn)
        return;
    // A folder of the export's own: previews and other jobs keep their copies in "tempFiles" meanwhile.
    const QString tempFiles = QDir(profile.workingFolderPath).filePath(kTempFilesFolder);
    // QTemporaryDir does not make missing parent folders, so "tempFiles" has to exist first.
    QDir().mkpath(tempFiles);
    // Shared because the folder must outlive this method: QTemporaryDir deletes it with its
    // contents when the last holder, in the end the finished handler, lets go.
    auto versions = std::make_shared<QTemporaryDir>(QDir(tempFiles).filePath(kSiteExportFolder));
    if (!versions->isValid()) {
        showExportCompleteAlert(destination, {QStringLiteral("%1 could not be made").arg(versions->path())});
        return;
    }
    if (profile.responsiveDesign) {
        // Set only around the page loop. Left set, pages opened later would go on writing their
        // publish versions into a folder that is deleted after the export.
        m_pageList.setPublishVersionFolder(versions->path());
        m_loopThroughPages();
        m_pageList.setPublishVersionFolder({});
    }

    SourceExportJob job;
    job.destination = destination;
    job.workingCopyFolder = m_pageList.openWebsiteFolderTempPath();
    job.tempFilesFolder = versions->path();
    job.responsive = profile.responsiveDesign;
    QStringList documentNames;
    // Both lists are filled in the same pass, so one index finds a page's file names and its
    // document name. The names are copied out here so that the worker needs no tile, as a rescan
    // replaces the tiles.
    for (const VelkNSButton* tile : m_pageList.siteIconArray()) {
        job.pages.append({tile->pageLocalFileName(), tile->pagePublishFileName()});
        documentNames << tile->documentName();
    }
    // The worker unpacks each page as it comes to it: a large collection takes a while, told in the
    // progress window.
    job.unpackPage = [project = m_pageList.openWebsiteFolderPath(), working = job.workingCopyFolder,
                      documentNames, pages = job.pages](qsizetype page) {
        ProjectFolder::unpackPage(project, working, documentNames.at(page), pages.at(page).first);
    };
    moveFilesToExportedLocation(job, versions);
}

void SourceFileExport::moveFilesToExportedLocation(const SourceExportJob& job,
                                                   const std::shared_ptr<QTemporaryDir>& versions)
{
    // Written by the thread and read by the finished handler; shared so that it lives until both
    // are done.
    auto result = std::make_shared<SourceExportResult>();
    m_progress = JobProgress::showWindow();
    m_exportThread = QThread::create(
        [job, result, progress = m_progress] { *result = SourceExport::run(job, progress.get()); });
    m_exportThread->setParent(&m_window);
    // The thread touches only files; what it came to is shown here once it ends.
    // The publish versions go once the thread has used them.
    connect(m_exportThread, &QThread::finished, this,
            [this, result, versions, destination = job.destination, total = int(job.pages.size())] {
                endSourceExport();
                if (result->stopped)
                    showExportStoppedAlert(destination, *result, total);
                else
                    showExportCompleteAlert(destination, result->problems);
                m_refusedClose.askAgain();
            });
    // The callback holds its own share of the progress, so it stays valid after m_progress is
    // reset.
    m_refusedClose.watch(&m_window, [progress = m_progress] { progress->requestStop(); });
    m_exportThread->start();
}

void SourceFileExport::endSourceExport()
{
    if (!m_exportThread)
        return;
    // Disconnected before the wait, so that an export ended early does not bring up its closing
    // alert. Called from the finished handler itself, this method finds the thread's work done and
    // the wait is short.
    disconnect(m_exportThread, nullptr, this, nullptr);
    m_refusedClose.stopWatching();
    // A window that closes, or a product that quits, does not wait for the pages still to come.
    m_progress->requestStop();
    // Blocks until the job returns, which is why the stop is requested first.
    m_exportThread->wait();
    m_exportThread->deleteLater();
    m_exportThread = nullptr;
    m_progress.reset();
    DataCentre::dismissProgressIndicator();
}

void SourceFileExport::showExportStoppedAlert(const QString& destination, const SourceExportResult& result,
                                              int total)
{
    // The destination goes in last: a path containing "%2" would otherwise have that part replaced
    // by a later arg. With 3 of 12 pages done the text reads "after 3 of 12 page(s)".
    QString text = kExportStoppedText.arg(result.pagesExported).arg(total).arg(destination) +
                   JobProgress::afterStop(kExportAgain);
    if (!result.problems.isEmpty())
        text += QStringLiteral("\n\n") + result.problems.join(u'\n');
    Alert(kExportStopped, text, {kOKButton}).runModal(&m_window);
}

void SourceFileExport::showExportCompleteAlert(const QString& destination, const QStringList& problems)
{
    if (!problems.isEmpty()) {
        // The two-argument arg replaces both places in one pass, so a "%2" within the destination
        // path stays as it is.
        Alert(kExportIncomplete, kExportIncompleteText.arg(destination, problems.join(u'\n')), {kOKButton})
            .runModal(&m_window);
        return;
    }
    if (Alert(Question::ShowExportedSourceFiles).runModal(&m_window) == Alert::FirstButton)
        Workspace::openURL(QUrl::fromLocalFile(destination));
}
