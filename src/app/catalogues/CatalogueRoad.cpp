/*
 * Leads a catalogue from the choice of a folder to the closing alert, passing back and forth
 * between the GUI thread and one worker thread per job. The scan job hands its end to the summary
 * through JobProgress::tellEnd, and the summary starts the writing job, which ends the same way.
 * The list in DataCentre::catalogFileList is shared by these steps: the scan's job sorts it, then
 * the summary and the writing job read it, so they must follow one another. Settings are read from
 * the windows before a job starts and travel into it as copies.
 */
#include "app/catalogues/CatalogueRoad.h"

#include "app/catalogues/AddPhotoSettingsWindowController.h"
#include "app/catalogues/CatalogueSettingsWindow.h"
#include "app/catalogues/EarlierCatalogue.h"
#include "app/catalogues/FileCatalogSettingsWindowController.h"
#include "app/catalogues/FolderCatalogue.h"
#include "app/catalogues/GridCatalogue.h"
#include "app/catalogues/PhotoCatalogSettingsWindowController.h"
#include "app/catalogues/PhotoPages.h"
#include "app/launch/SKTAppDelegate.h"
#include "document/format/PageText.h"
#include "platform/Alert.h"
#include "platform/FilePanel.h"
#include "platform/OutputFolder.h"
#include "platform/Questions.h"
#include "platform/SegmentedControl.h"
#include "platform/WindowFront.h"
#include "platform/Workspace.h"
#include "profile/DataCentre.h"
#include "profile/services/CatalogueFiles.h"
#include "profile/services/FileServices.h"
#include "profile/services/FolderScan.h"
#include "profile/services/JobProgress.h"
#include "profile/services/ProgressWindow.h"
#include "window/SKTWindowController.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QSet>
#include <QThread>

#include <algorithm>

namespace {

const QString kSummary = QStringLiteral("Summary");
const QString kNothingFound = QStringLiteral("Did not find any supported files in this folder");
const QString kSummaryText = QStringLiteral("Total count: %1\nEarliest date: %2\nLatest date: %3");
const QString kLeftOut = QStringLiteral("\n\nLeft out: %1 file(s) of other kinds (%2).");
const QString kKindCount = QStringLiteral("%1 .%2");
const QString kKindWithoutExtension = QStringLiteral("%1 without extension");
const QString kMoreKinds = QStringLiteral("%1 more kinds");
// Kinds past this number are only counted: ten kinds give eight names and then "2 more kinds".
constexpr qsizetype kKindsNamed = 8;
const QString kNotPictures =
    QStringLiteral("\n\n%1 file(s) could not be read as pictures and were left out, the first:\n %2");
const QString kCopiesLeftOut =
    QStringLiteral("\n\nLeft out: %1 file(s) a catalogue copied, so that none is catalogued twice, in:\n %2");
const QString kMoreCatalogues = QStringLiteral("and %1 more catalogue folder(s)");
constexpr qsizetype kCataloguesNamed = 3;
const QString kSavedAt = QStringLiteral("Saved at selected path:\n %1");
const QString kNotWritten = QStringLiteral("\n\n%1 file(s) could not be written or copied, the first:\n %2");
const QString kReplaced = QStringLiteral(
    "\n\nIt replaced the catalogue that was in this folder: %1 page(s) and %2 copied file(s).");

const QString kScanStopped = QStringLiteral("Scan Stopped");
const QString kScanStoppedText = QStringLiteral(
    "The scan was stopped after it had looked at %1 files and folders. Nothing was catalogued.");
const QString kCatalogueStopped = QStringLiteral("Catalogue Stopped");
const QString kCopyingStopped = QStringLiteral(
    "Stopped after %1 of %2 files were copied. No page was written, and the catalogue folder is as it was.");
const QString kPreparingStopped = QStringLiteral(
    "Stopped after %1 of %2 %3 were prepared. No page was written, and nothing was removed from the folder.");

const QString kFolderSizeProduct = QStringLiteral("Folder Size Ombrel");
const QString kPhotoTimelineProduct = QStringLiteral("My Photos Drimble");
// These names are compared exactly with the profile's display name. A product that matches none of
// them ends at its summary, with nothing generated.
const QStringList kGridProducts = {QStringLiteral("Kestrand Photo Grid"),
                                   QStringLiteral("Kestrand Video Grid"), kFolderSizeProduct};

// The copies of catalogues the scan met, and the catalogue folders that hold them.
QString copiesLeftOutText(const DataCentre::LeftOutFiles& leftOut)
{
    if (leftOut.catalogueCopies == 0)
        return {};
    // With five folders, three are listed and the last line reads "and 2 more catalogue
    // folder(s)"; with three or fewer, all are listed and no such line is added.
    QStringList folders = leftOut.catalogueFolders.mid(0, kCataloguesNamed);
    if (leftOut.catalogueFolders.size() > kCataloguesNamed)
        folders << kMoreCatalogues.arg(leftOut.catalogueFolders.size() - kCataloguesNamed);
    // Both values go in through one arg() call, so a "%2" inside a folder's name is not taken for
    // a place to fill.
    return kCopiesLeftOut.arg(QString::number(leftOut.catalogueCopies), folders.join(QStringLiteral("\n ")));
}

// What the scan passed over: the files of other kinds, most frequent kind first, then those named as photos
// that hold no picture, then the copies of catalogues; empty when it took every file.
QString leftOutText(const DataCentre::LeftOutFiles& leftOut)
{
    const QString notPictures =
        leftOut.notPictures.isEmpty()
            ? QString()
            : kNotPictures.arg(QString::number(leftOut.notPictures.size()), leftOut.notPictures.first());
    // Put together before the early return, as these two parts are told even when no file of
    // another kind was met.
    const QString afterKinds = notPictures + copiesLeftOutText(leftOut);
    if (leftOut.count == 0)
        return afterKinds;
    // Copied into a list because the container is keyed by extension, and the order wanted is by
    // count. Kinds with equal counts keep the order they had in it, as the sort is stable.
    QList<std::pair<QString, int>> kinds(leftOut.byExtension.keyValueBegin(),
                                         leftOut.byExtension.keyValueEnd());
    std::stable_sort(kinds.begin(), kinds.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    QStringList named;
    for (qsizetype k = 0; k < std::min(kinds.size(), kKindsNamed); ++k) {
        const auto& [extension, count] = kinds.at(k);
        named << (extension.isEmpty() ? kKindWithoutExtension.arg(count)
                                      : kKindCount.arg(count).arg(extension));
    }
    if (kinds.size() > kKindsNamed)
        named << kMoreKinds.arg(kinds.size() - kKindsNamed);
    return kLeftOut.arg(leftOut.count).arg(named.join(QStringLiteral(", "))) + afterKinds;
}

} // namespace

// What the grid job needs from the settings window, captured by value so that the worker thread
// has no widget to read and later changes in the window do not reach a running job.
struct CatalogueRoad::GridJob {
    GridCatalogue::Choices choices;
    QString outputFolder;
    QString pageNoun;
};

// The old count is tested before it grows, so only the first path is kept while later ones just
// raise the count.
void CatalogueRoad::Failures::add(const QString& path)
{
    if (count++ == 0)
        firstPath = path;
}

void CatalogueRoad::Failures::add(const QStringList& paths)
{
    for (const QString& path : paths)
        add(path);
}

CatalogueRoad::CatalogueRoad(SKTAppDelegate& delegate)
    : m_delegate(delegate)
    , m_photoPages(std::make_unique<PhotoPages>())
{}

CatalogueRoad::~CatalogueRoad()
{
    // A job whose end the event loop has not yet handed back is ended here, as its own clean-up goes with us.
    for (QThread* job : std::as_const(m_jobs)) {
        // Deleting a QThread that still runs would bring the program down, so its work has to
        // return first. Jobs whose end was handed back have already left the list and are not
        // deleted twice.
        job->wait();
        delete job;
    }
}

void CatalogueRoad::startJob(const std::shared_ptr<JobProgress>& progress, std::function<void()> work)
{
    // The handler holds its own share of the progress, so it can still ask for a stop if the
    // window is closed late in the job.
    m_refusedClose.watch(m_jobWindow, [progress] { progress->requestStop(); });
    QThread* job = QThread::create(std::move(work));
    m_jobs.append(job);
    // With this object as the context, the handler runs on the object's own thread and not on the
    // one that is ending. The list of jobs is therefore changed on one thread only and needs no
    // lock.
    connect(job, &QThread::finished, this, [this, job] {
        m_jobs.removeOne(job);
        job->deleteLater();
    });
    job->start();
}

void CatalogueRoad::launchSimplifiedWindowController(const QString& folderPath)
{
    CatalogueSettingsWindow* window = nullptr;
    if (DataCentre::profile().productDisplayName == kFolderSizeProduct) {
        // Assigning a new window destroys the one made by an earlier call.
        m_fileSettings = std::make_unique<FileCatalogSettingsWindowController>(nullptr);
        window = m_fileSettings.get();
    } else {
        m_photoSettings = std::make_unique<PhotoCatalogSettingsWindowController>(nullptr);
        // A weak pointer: it turns null when that window goes, which generateGallery checks before
        // reading any choices.
        m_currentPhotoSettings = m_photoSettings.get();
        window = m_photoSettings.get();
    }
    window->setFolderChoice([this, window] { selectInputFolderFrom(window); });
    window->setOpenWebsiteFolderPath(folderPath);
    WindowFront::bringToFront(*window);
}

void CatalogueRoad::showPhotoCatalogSettings(SKTWindowController* window)
{
    if (!window)
        return;
    // The window made by an earlier call is a child of the document window, so it is found here
    // and keeps the choices made in it.
    auto* settings = window->findChild<PhotoCatalogSettingsWindowController*>();
    if (!settings) {
        settings = new PhotoCatalogSettingsWindowController({});
        // Without the Qt::Window flag the settings would be drawn inside the document window. With
        // it they stay a window of their own, yet are owned and deleted by the document window.
        settings->setParent(window, Qt::Window);
        settings->setWindowTitle(QString());
        const QPointer<PhotoCatalogSettingsWindowController> own = settings;
        settings->setFolderChoice([this, own] {
            m_currentPhotoSettings = own;
            selectInputFolderFrom(own);
        });
    }
    // Set on each showing, not only when the settings are made, so that they follow the website
    // the document window has now.
    settings->setOpenWebsiteFolderPath(window->pageList().openWebsiteFolderPath());
    settings->show();
    settings->raise();
}

void CatalogueRoad::selectInputPhotoFolder()
{
    selectInputFolderFrom(m_delegate.keyWindow());
}

void CatalogueRoad::selectInputFolderFrom(QWidget* window)
{
    // Both windows are noted before the panel runs, and stay noted when the user cancels it.
    m_jobWindow = window;
    m_photoPagesWindow = PageMakingWindow(m_delegate.keyWindow());
    FilePanelRequest request;
    request.kind = FilePanelRequest::Open;
    request.canChooseFiles = false;
    request.canChooseDirectories = true;
    request.allowsMultipleSelection = false;
    const QStringList chosen = FilePanel::runOpen(request);
    if (chosen.isEmpty())
        return;
    // Set before the job starts, because the scan reads it on the worker thread, as the folder
    // report does later.
    m_catalogueInputFolder = QUrl::fromLocalFile(chosen.first());
    // The catalogue the settings window writes: its own copies are not scanned.
    const auto* settings = qobject_cast<const CatalogueSettingsWindow*>(window);
    // Any other window, or none, gives an empty path, and then no catalogue folder is named to the
    // scan as its own.
    const QString catalogueFolder = settings ? settings->openWebsiteFolderPath() : QString();
    const std::shared_ptr<JobProgress> progress = JobProgress::showWindow();
    // The job's copy of the shared pointer keeps the progress alive for as long as the reference
    // passed on is in use.
    startJob(progress, [this, progress, catalogueFolder] { retrievePhotoFiles(catalogueFolder, *progress); });
}

void CatalogueRoad::retrievePhotoFiles(const QString& catalogueFolder, JobProgress& progress)
{
    const DataCentre::LeftOutFiles leftOut =
        DataCentre::countNumberOfFiles(m_catalogueInputFolder, &progress, catalogueFolder);
    // A stopped scan ends before the sorting and the summary, so a partial list is not offered for
    // cataloguing.
    if (progress.stopRequested()) {
        jobStopped(progress, kScanStopped, kScanStoppedText.arg(progress.done()));
        return;
    }
    const ProductProfile& profile = DataCentre::profile();
    // A reference, so the sorted result replaces the shared list that the summary and the writing
    // jobs read. A profile with neither of the two modes leaves the list as the scan filled it.
    VelkFileHelperList& list = DataCentre::catalogFileList();
    if (profile.photoCatalogMode)
        list = DataCentre::sortArray(list, QStringLiteral("fileModDate"), true);
    else if (profile.fileCatalogMode)
        list = DataCentre::sortArray(list, QStringLiteral("fileSizeBytes"), false);
    // A quit, or the close of the window, that came as the scan ended has it stop there, as one before would
    // have.
    progress.tellEnd(this, m_refusedClose, [this, leftOut, looked = progress.done()](bool stoppedLate) {
        if (stoppedLate)
            Alert(kScanStopped, kScanStoppedText.arg(looked)).runModal();
        else
            doneCountingPhotos(leftOut);
    });
}

void CatalogueRoad::doneCountingPhotos(const DataCentre::LeftOutFiles& leftOut)
{
    // Runs back on the GUI thread, through tellEnd, so it may open alerts and start the next job.
    const VelkFileHelperList& list = DataCentre::catalogFileList();
    if (list.isEmpty()) {
        Alert(kSummary, kNothingFound + leftOutText(leftOut), {QStringLiteral("Cancel")}).runModal();
        return;
    }
    const auto byDate = [](const auto& a, const auto& b) { return a->fileModDate() < b->fileModDate(); };
    // The list may be in order of size, so the dates are searched for and not taken from its ends.
    // The check for an empty list above must stay first, as both iterators are dereferenced below.
    const auto [earliest, latest] = std::minmax_element(list.begin(), list.end(), byDate);
    const QString text = kSummaryText.arg(QString::number(list.size()), (*earliest)->fileModDateString(),
                                          (*latest)->fileModDateString()) +
                         leftOutText(leftOut);
    if (Alert(Question::CatalogueSummary, text).runModal() != Alert::FirstButton)
        return;
    const QString product = DataCentre::profile().productDisplayName;
    if (product == kPhotoTimelineProduct)
        showAddPhotoSettings();
    else if (kGridProducts.contains(product))
        generateGallery();
}

void CatalogueRoad::generateGallery()
{
    const ProductProfile& profile = DataCentre::profile();
    // The choices are read here, on the GUI thread, as they stand when the job starts.
    if (profile.photoCatalogMode || profile.videoCatalogMode) {
        // Null when the settings window was closed and destroyed since the folder was chosen, or
        // when none was used; nothing is generated then.
        const PhotoCatalogSettingsWindowController* settings = m_currentPhotoSettings.data();
        if (!settings)
            return;
        const GridJob job{settings->choices(), settings->openWebsiteFolderPath(), profile.pageNoun};
        const std::shared_ptr<JobProgress> progress = JobProgress::showWindow();
        startJob(progress, [this, job, progress] { generateGridCode(job, *progress); });
    } else if (profile.fileCatalogMode) {
        if (!m_fileSettings)
            return;
        // The segment and the folder are read before the job starts, for the same reason as the
        // grid's choices.
        const int segment = m_fileSettings->skipFolderSizeSegmentedControl()->selectedSegment();
        const QString folder = m_fileSettings->openWebsiteFolderPath();
        const std::shared_ptr<JobProgress> progress = JobProgress::showWindow();
        startJob(progress,
                 [this, segment, folder, progress] { generateFileGalleryCode(segment, folder, *progress); });
    }
}

void CatalogueRoad::jobStopped(JobProgress& progress, const QString& message, const QString& text)
{
    // The texts are copied, as the alert opens after this function has returned. The flag for a
    // late stop is ignored because the job is already ending as stopped.
    progress.tellEnd(this, m_refusedClose, [message, text](bool) { Alert(message, text).runModal(); });
}

void CatalogueRoad::generateFileGalleryCode(int skipSegment, const QString& outputFolder, JobProgress& progress)
{
    const VelkFileHelperList& folders = DataCentre::catalogFileList();
    const FolderCatalogue::Report report = FolderCatalogue::page(
        folders, skipSegment, m_catalogueInputFolder.toLocalFile(), QDateTime::currentDateTime(), &progress);
    // Tested before the output folder is made, so a stop up to here leaves nothing on disk to
    // clear away.
    if (progress.stopRequested()) {
        jobStopped(progress, kCatalogueStopped,
                   kPreparingStopped.arg(progress.done()).arg(folders.size()).arg(QStringLiteral("folders")));
        return;
    }
    const QString firstPage = CatalogueFiles::pageName(DataCentre::profile().pageNoun, 1);
    auto output = std::make_unique<OutputFolder>(outputFolder, firstPage);
    Failures failures;
    // The page is written to the path the output folder gives, but a failure is reported under the
    // place it was meant to take, which is the one the user knows.
    if (!PageText::write(output->pathOf(firstPage), report.page))
        failures.add(QDir(outputFolder).filePath(firstPage));
    finishCatalogue(progress, std::move(output), {firstPage}, failures);
}

void CatalogueRoad::generateGridCode(const GridJob& job, JobProgress& progress)
{
    // The pages and copies are written beside the catalogue folder and take their places there together
    // once all are written: stopped or killed before, the folder stays as it was.
    auto output = std::make_unique<OutputFolder>(job.outputFolder, CatalogueFiles::pageName(job.pageNoun, 1));
    Failures failures;
    const VelkFileHelperList& records = DataCentre::catalogFileList();
    QStringList written;
    // Copies come before pages, and their paths join the list of written files that
    // finishCatalogue commits. Without linked copies that list holds the pages alone.
    if (job.choices.linkCopies) {
        // The function passed in turns each copy's path into one beside the catalogue folder, so
        // nothing is copied straight into it.
        failures.add(DataCentre::duplicatePhotoRepository(
            job.outputFolder, &progress, [&output](const QString& copy) { return output->pathOf(copy); }));
        if (progress.stopRequested()) {
            // What was copied goes before the user hears the folder is as it was.
            output.reset();
            jobStopped(progress, kCatalogueStopped, kCopyingStopped.arg(progress.done()).arg(records.size()));
            return;
        }
        for (const auto& record : records)
            written << record->updatedFilePath();
    }
    const QList<GridCatalogue::Page> pages = GridCatalogue::pages(records, job.choices, job.pageNoun, &progress);
    if (progress.stopRequested()) {
        const QString items = job.choices.kind == GridCatalogue::Kind::Photo ? QStringLiteral("photos")
                                                                             : QStringLiteral("videos");
        // Copies may already lie beside the folder even though no page does, so they are dropped
        // here before the alert, as after a stop in the copying.
        output.reset();
        jobStopped(progress, kCatalogueStopped,
                   kPreparingStopped.arg(progress.done()).arg(records.size()).arg(items));
        return;
    }
    for (const GridCatalogue::Page& page : pages) {
        written << page.fileName;
        // A page that fails is noted and the loop goes on, so the closing alert can tell the full
        // count.
        if (!PageText::write(output->pathOf(page.fileName), page.text))
            failures.add(QDir(job.outputFolder).filePath(page.fileName));
    }
    finishCatalogue(progress, std::move(output), written, failures);
}

void CatalogueRoad::finishCatalogue(JobProgress& progress, std::unique_ptr<OutputFolder> output,
                                    const QStringList& written, Failures failures)
{
    const QDir folder(output->folder());
    // Made before commit() brings the new files in, so that it describes what stood in the folder
    // until now. Its counts are still asked for below, once the change is done.
    const EarlierCatalogue earlier(output->folder(), DataCentre::profile().pageNoun);
    const auto absolute = [](const QString& path) { return QFileInfo(path).absoluteFilePath(); };
    // Paths are compared as text, so all are first made absolute: "x.html" written for the folder
    // "/a/site" becomes "/a/site/x.html". A path that is absolute already passes through
    // filePath() unchanged.
    QSet<QString> kept;
    for (const QString& path : written)
        kept << absolute(folder.filePath(path));
    // The originals of the scan are gathered in the same form, so that one lying inside the
    // catalogue folder can be told from what an earlier catalogue left there.
    QSet<QString> scanned;
    for (const auto& record : std::as_const(DataCentre::catalogFileList()))
        scanned << absolute(record->filePath());
    QString reason;
    // Where nothing could be made beside the folder, every page has been counted already.
    if (!output->commit(written, earlier.entriesBut(kept, scanned), &reason) && output->isValid()) {
        qWarning().noquote() << "The catalogue could not take its place in" << output->folder() << ':'
                             << reason;
        // A refused commit counts as one failure, named by the folder, however many files it held.
        failures.add(output->folder());
    }
    // What the catalogue replaced goes before the user hears it is done.
    output.reset();
    const QString replaced = earlier.isEmpty() ? QString()
                                               : kReplaced.arg(QString::number(earlier.pageCount()),
                                                               QString::number(earlier.copyCount()));
    const QString firstPage = folder.filePath(CatalogueFiles::pageName(DataCentre::profile().pageNoun, 1));
    // The flag for a late stop is ignored: the commit has been tried by now, so the user is told
    // its outcome either way. All values are captured by copy, as the job may have ended when the
    // alert opens.
    progress.tellEnd(this, m_refusedClose, [this, firstPage, failures, replaced](bool) {
        launchGallery(firstPage, failures, replaced);
    });
}

void CatalogueRoad::launchGallery(const QString& firstPagePath, const Failures& failures,
                                  const QString& replaced)
{
    // The places in the text are filled before the other parts are added, so a "%1" in a later
    // path stays as it is.
    QString text = kSavedAt.arg(firstPagePath) + replaced;
    if (failures.count > 0)
        text += kNotWritten.arg(QString::number(failures.count), failures.firstPath);
    // The first button opens the page; any other answer leaves the catalogue written and just
    // closes the alert.
    if (Alert(Question::LaunchCatalogue, text).runModal() == Alert::FirstButton)
        Workspace::openURL(QUrl::fromLocalFile(firstPagePath));
}

void CatalogueRoad::showAddPhotoSettings()
{
    // Made once and then kept, so the boxes stand as the user left them when it is shown again.
    if (!m_addPhotoSettings)
        m_addPhotoSettings = std::make_unique<AddPhotoSettingsWindowController>();
    // Like a button without a target: the action travels the responder chain to whoever answers it.
    QPushButton* add = m_addPhotoSettings->addButton();
    // The button outlives each showing, so the earlier connection is cut first. Otherwise the
    // second showing would have one click send the action twice.
    add->disconnect(this);
    connect(add, &QPushButton::clicked, this, [this] {
        m_delegate.sendActionNamed(QStringLiteral("generatePhotoPages"));
        // Its choices are taken: the run's progress window and the document window have the keyboard.
        if (m_photoPages->isRunning())
            m_addPhotoSettings->hide();
    });
    m_addPhotoSettings->show();
    m_addPhotoSettings->raise();
    m_addPhotoSettings->activateWindow();
}
