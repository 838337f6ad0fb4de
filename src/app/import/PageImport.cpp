/*
 * Runs a page import as a chain of steps that alternate between a worker thread and the GUI
 * thread. syncPage() starts the download, finishFetch() judges it and has it packed,
 * finishPacking() opens the packed page on trial and settles the target, and finishPlacing() shows
 * the result. Worker steps do the network and file work on copied values; the finish functions
 * touch windows and ask questions. m_jobWindow holds the window the running job belongs to, and a
 * job that has started must end in endJob(), which makes the window ready for the next one.
 */
#include "app/import/PageImport.h"

#include "app/documents/DocumentController.h"
#include "app/import/ImportAddress.h"
#include "app/import/ImportImageRules.h"
#include "app/import/ImportPageWindowController.h"
#include "app/import/ImportPictures.h"
#include "app/import/PageImportLimits.h"
#include "app/launch/SKTAppDelegate.h"
#include "app/templates/TemplateLibrary.h"
#include "document/facade/SKTDocument.h"
#include "document/files/PagePackaging.h"
#include "document/format/PageText.h"
#include "document/reading/StringServices.h"
#include "platform/Alert.h"
#include "platform/NotificationCenter.h"
#include "platform/Questions.h"
#include "platform/SegmentedControl.h"
#include "platform/StrictDecoding.h"
#include "platform/WindowFront.h"
#include "platform/transfer/HttpGet.h"
#include "platform/transfer/UploadFTPS.h"
#include "profile/DataCentre.h"
#include "profile/services/ProgressWindow.h"
#include "window/SKTWindowController.h"
#include "window/pages/PageNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

namespace {

const QString kWindowTitle = QStringLiteral("Import Page");
const QString kRefusedMessage = QStringLiteral("Not able to import");
const QString kRefusedText =
    QStringLiteral(
        "Please check to make sure:\n\n1.This page is compatible with HTML Velk\n2.You have internet "
        "connection and are able to access this URL\n3.URL is complete with file name and "
        "extension\n") +
    QStringLiteral("Example: http://www.yourwebsite.com/index.html");
const QString kUnusableNameMessage = QStringLiteral("The page's name cannot be used");
const QString kUnusableNameText =
    QStringLiteral("The file name at the end of the address leaves no name a page can be saved under. Please "
                   "import a page whose file name has letters or digits.");
const QString kNotSavedText = QStringLiteral("The imported page could not be saved as \"%1\".");
const QString kNotOpenedText = QStringLiteral("The page was downloaded, but it cannot be opened: %1");
const QString kReplaceText = QStringLiteral("Do you want to replace it with the imported page?");
const QString kWebsiteUpdated = QStringLiteral("websiteUpdated");
const QString kPackingPrefix = QStringLiteral(".importing-");
const QString kMissingPicturesMessage = QStringLiteral("Some pictures were not imported");
const QString kMissingPicturesText = QStringLiteral(
    "The page was imported without %1 of the pictures it names, which could not be downloaded:%2");
const QString kMorePictures = QStringLiteral("and %1 more");
constexpr qsizetype kPicturesNamed = 8;

// The pictures' addresses as a person reads them, one a line.
QString pictureLines(const QStringList& addresses)
{
    QString lines;
    // With 10 addresses, 8 are listed and the last line reads "and 2 more"; with 8 or fewer that
    // line is left out.
    for (const QString& address : addresses.mid(0, kPicturesNamed))
        lines += QStringLiteral("\n ") + QUrl(address).toDisplayString();
    if (addresses.size() > kPicturesNamed)
        lines += QStringLiteral("\n ") + kMorePictures.arg(addresses.size() - kPicturesNamed);
    return lines;
}

// The page document is packed in the import's work folder first (received-pages/N/N.<type>), where it is
// opened on trial before anything outside that folder is written.
QString trialDocumentPath(const PageImport::Fetched& fetched)
{
    // The type is appended to the folder's own path, so the packed file lies beside the folder it
    // is made from and is not packed into itself.
    return fetched.pageFolder + u'.' + fetched.kind.documentType;
}

bool packTrial(const QString& pageFolder, const QString& trial)
{
    // Called on the worker thread with a transfer object of its own; its log is read only when
    // packing fails.
    UploadFTPS transfer;
    const bool written = DataCentre::profile().responsiveDesign
                             ? transfer.zipDocument_mailchimp(pageFolder, trial)
                             : transfer.zipDocument(pageFolder, trial);
    if (!written)
        qWarning("The imported page could not be packed: %s", qPrintable(transfer.textLog().join(u' ')));
    return written;
}

// Why the packed page does not open, in the page reader's words; empty when it opens. The trial document
// has no window and goes with the folder it was unpacked into.
QString openingFailure(const QString& trial)
{
    SKTDocument document;
    document.setFileLocation(trial);
    const DocumentResult opened = document.opening().refreshDocument();
    const QString unpacked = document.tempSavePathLocal();
    // The folder is deleted only if it lies inside the received pages folder. The added "/" keeps
    // that folder itself, and a sibling whose name merely begins the same, from matching.
    if (!unpacked.isEmpty() && unpacked.startsWith(TemplateLibrary::receivedPagesFolder() + u'/'))
        QDir(unpacked).removeRecursively();
    if (opened.ok())
        return {};
    // An empty text means success to the caller, so a failure without words needs a text of its
    // own.
    return opened.error.isEmpty() ? QStringLiteral("The page could not be read.") : opened.error;
}

// Copies the trial under a hidden name beside the target and renames it into place, so the target is never
// half written and a failed copy leaves it as it was.
bool placeInto(const QString& trial, const QString& target)
{
    const QFileInfo targetInfo(target);
    const QString placing = QDir(targetInfo.path()).filePath(kPackingPrefix + targetInfo.fileName());
    // QFile::copy does not overwrite, so a file left by an interrupted import would make this copy
    // fail.
    QFile::remove(placing);
    if (QFile::copy(trial, placing) && DataCentre::moveReplacing(placing, target))
        return true;
    qWarning("The imported page could not be put at %s", qPrintable(target));
    QFile::remove(placing);
    return false;
}

} // namespace

PageImport::PageImport(SKTAppDelegate& delegate)
    : m_delegate(delegate)
{}

// The worker's function uses this object, so the thread must have ended before the members go.
// Only the download step looks at the stop token; packing and placing run to their end and the
// join waits for them. The window was made without a parent and is therefore deleted here.
PageImport::~PageImport()
{
    m_worker.request_stop();
    if (m_worker.joinable())
        m_worker.join();
    delete m_windowController.data();
}

// Null until showPageImport() has run for the first time.
ImportPageWindowController* PageImport::importPageWindowController() const
{
    return m_windowController;
}

void PageImport::showPageImport()
{
    // The window is made once and then reused, so the address typed last is still there and
    // importRequested is connected a single time.
    if (!m_windowController) {
        m_windowController = new ImportPageWindowController;
        connect(m_windowController, &ImportPageWindowController::importRequested, this,
                &PageImport::syncPage);
    }
    // Noted on each call, and before the import window comes to the front, so that it refers to
    // the window the command was given from.
    m_commandWindow = PageMakingWindow(m_delegate.keyWindow());
    m_windowController->setWindowTitle(kWindowTitle);
    WindowFront::bringToFront(*m_windowController);
}

void PageImport::syncPage()
{
    // One job at a time: a request made while another import runs is dropped.
    if (!m_windowController || isImporting())
        return;
    // The job keeps its own copy, so choosing the command again from another window does not
    // redirect an import already running.
    m_jobWindow = m_commandWindow;
    m_address = ImportAddress::completed(m_windowController->urlTextField()->text());
    m_windowController->urlTextField()->setText(m_address);
    // Stays disabled until endJob().
    m_windowController->importButton()->setEnabled(false);
    const int segment = m_windowController->encodingControl()->selectedSegment();
    DataCentre::showProgressIndicator();
    m_finished = false;
    // The address and segment are copied in because the worker must not read the widgets.
    runInBackground([this, address = m_address, segment](std::stop_token stop) -> std::function<void()> {
        const Fetched fetched = syncPageAction(address, segment, stop);
        return [this, fetched] { finishFetch(fetched); };
    });
}

// Runs the work on the worker thread, then the function it returns on the GUI thread. That
// function is where the next step may be started.
void PageImport::runInBackground(std::function<std::function<void()>(std::stop_token)> work)
{
    // The earlier thread has by now queued the call that led here, so the wait is short. Joining
    // first also lets it end without the stop request that assigning over a running jthread would
    // send.
    if (m_worker.joinable())
        m_worker.join();
    m_worker = std::jthread([this, work = std::move(work)](std::stop_token stop) {
        std::function<void()> then = work(stop);
        // Dropped, not run, when the import is gone by the time the GUI thread gets to it.
        QMetaObject::invokeMethod(this, std::move(then), Qt::QueuedConnection);
    });
}

// Runs on the worker thread and reports through the outcome instead of showing anything. The early
// returns that set no outcome leave the one Fetched starts with.
PageImport::Fetched PageImport::syncPageAction(const QString& address, int encodingSegment,
                                               std::stop_token stop)
{
    Fetched fetched;
    HttpGet::Limits limits;
    limits.maxBytes = PageImportLimits::kMaxPageBytes;
    limits.timeoutMs = PageImportLimits::kTransferMs;
    const HttpGet::Result answer = HttpGet::get(address, limits, stop);
    // Checked before the answer, so a download cut short by the stop counts as stopped and brings
    // up no message.
    if (stop.stop_requested()) {
        fetched.outcome = Fetched::Stopped;
        return fetched;
    }
    if (!answer.ok() || answer.body.isEmpty()) {
        qInfo("The page was not downloaded: %s", qPrintable(answer.errorText));
        return fetched;
    }
    // Text that does not decode and a page of an unknown kind are treated alike: neither yields a
    // kind.
    const std::optional<QString> text =
        StrictDecoding::decode(answer.body, ImportedPage::encodingOfSegment(encodingSegment));
    const std::optional<ImportedPage::Kind> kind =
        text ? ImportedPage::kindOf(ImportAddress::pathExtension(address), *text,
                                    DataCentre::profile().documentExtension)
             : std::nullopt;
    if (!kind)
        return fetched;
    fetched.pageText = *text;
    fetched.kind = *kind;
    fetched.pageName = DataCentre::generateNewFileName(ImportAddress::lastComponentStem(address));
    // The name must pass before it is joined into a path, because the steps below delete what lies
    // at those paths.
    if (!PageNames::isSafeStem(fetched.pageName)) {
        fetched.outcome = Fetched::UnusableName;
        return fetched;
    }

    // received-pages/N/N.html (or .php) beside the page folder received-pages/N/N, which starts empty so
    // no picture of an earlier import is packed with this one.
    const QDir workFolder(QDir(TemplateLibrary::receivedPagesFolder()).filePath(fetched.pageName));
    fetched.pageFolder = workFolder.filePath(fetched.pageName);
    const QString source = fetched.pageFolder + u'.' + fetched.kind.sourceExtension;
    QFile::remove(source);
    QDir(fetched.pageFolder).removeRecursively();
    if (!QDir().mkpath(fetched.pageFolder) || !PageText::write(source, fetched.pageText)) {
        fetched.outcome = Fetched::NotWritten;
        return fetched;
    }
    // Missing pictures do not fail the import; they are carried along and reported after the page
    // is shown.
    fetched.missingPictures = grabImages(fetched.pageFolder, fetched.pageText, address, stop);
    // The picture download returns normally when stopped, so the token has to be asked again here.
    fetched.outcome = stop.stop_requested() ? Fetched::Stopped : Fetched::Imported;
    return fetched;
}

QStringList PageImport::grabImages(const QString& pageFolder, const QString& pageText,
                                   const QString& pageAddress, std::stop_token stop)
{
    // The address tells where the pictures lie, the page text which ones to ask for.
    return ImportPictures::fetch(ImportAddress::imageFolderAddress(pageAddress),
                                 ImportImageRules::read(pageText), pageFolder, std::move(stop));
}

// The common end of a failed job. The progress indicator goes before the alert appears, and the
// job ends after the alert is closed, so the Import button stays disabled while the message is up.
void PageImport::refuse(const QString& message, const QString& informative)
{
    DataCentre::dismissProgressIndicator();
    Alert(message, informative).runModal(m_windowController);
    endJob();
}

// Runs on the GUI thread. Outcomes other than Imported end the job here.
void PageImport::finishFetch(const Fetched& fetched)
{
    switch (fetched.outcome) {
    case Fetched::Stopped:
        DataCentre::dismissProgressIndicator();
        endJob();
        return;
    case Fetched::Refused:
        refuse(kRefusedMessage, kRefusedText);
        return;
    case Fetched::UnusableName:
        refuse(kUnusableNameMessage, kUnusableNameText);
        return;
    case Fetched::NotWritten:
        refuse(kRefusedMessage, kNotSavedText.arg(fetched.pageFolder + u'.' + fetched.kind.sourceExtension));
        return;
    case Fetched::Imported:
        break;
    }
    m_windowController->setImportPage(fetched.pageText);
    // fetched is captured by copy because the caller's object is gone before the later steps use
    // it.
    runInBackground([this, fetched](std::stop_token) -> std::function<void()> {
        const bool packed = packTrial(fetched.pageFolder, trialDocumentPath(fetched));
        return [this, packed, fetched] { finishPacking(packed, fetched); };
    });
}

// Back on the GUI thread. Nothing is written at the target until the trial opening, the replace
// question and the leaving of the open page have gone through.
void PageImport::finishPacking(bool packed, const Fetched& fetched)
{
    const QString trial = trialDocumentPath(fetched);
    if (!packed) {
        refuse(kRefusedMessage, kNotSavedText.arg(trial));
        return;
    }
    // A page that would not open is refused here, with the reader's reason, rather than written where the
    // user would open it.
    const QString failure = openingFailure(trial);
    if (!failure.isEmpty()) {
        // The parent of the page folder is the whole work folder: for received-pages/index/index,
        // received-pages/index goes with source, pictures and trial.
        QDir(QFileInfo(fetched.pageFolder).path()).removeRecursively();
        refuse(kRefusedMessage, kNotOpenedText.arg(failure));
        return;
    }

    // The website of the window the import was run from, if that window is still open.
    const QString website = m_jobWindow.websiteFolderPath();
    // Without a website the window is let go, so the questions below are passed over and
    // showImportedPage() opens the page untitled.
    if (website.isEmpty())
        m_jobWindow = {};
    // A page named "index" lands in the website folder, or else directly in the received pages
    // folder, beside its work folder.
    const QString target = QDir(website.isEmpty() ? TemplateLibrary::receivedPagesFolder() : website)
                               .filePath(fetched.pageName + u'.' + fetched.kind.documentType);
    if (SKTWindowController* window = m_jobWindow.window()) {
        // Asked before the open page is left, so that declining changes nothing in the window.
        if (QFileInfo::exists(target) &&
            Alert(Question::ReplaceImportedPage, kReplaceText, {QFileInfo(target).fileName()})
                    .runModal(m_windowController) != Alert::FirstButton) {
            // Declining ends the job without a message and leaves the existing file as it is.
            DataCentre::dismissProgressIndicator();
            endJob();
            return;
        }
        // The page shown now is left for the imported one: its changes are kept first.
        if (!window->pageList().leaveOpenPage()) {
            // The open page could not be left, so the import stops before the target is touched.
            DataCentre::dismissProgressIndicator();
            endJob();
            return;
        }
    }
    // The values are captured by copy because this function returns while the worker is still
    // placing the file.
    runInBackground(
        [this, trial, target, missing = fetched.missingPictures](std::stop_token) -> std::function<void()> {
            const bool placed = placeInto(trial, target);
            return [this, placed, target, missing] { finishPlacing(placed, target, missing); };
        });
}

// Last step, on the GUI thread. The page is shown before the missing pictures are reported, so
// that message appears over a finished import.
void PageImport::finishPlacing(bool placed, const QString& target, const QStringList& missingPictures)
{
    if (!placed) {
        refuse(kRefusedMessage, kNotSavedText.arg(target));
        return;
    }
    // The import window is hidden from here on, which is why the alert below is run without it as
    // parent.
    cancelImportView();
    showImportedPage(target);
    // The address lines go in with the last arg(), so percent signs in an address are not taken
    // for place markers.
    if (!missingPictures.isEmpty())
        Alert(kMissingPicturesMessage,
              kMissingPicturesText.arg(missingPictures.size()).arg(pictureLines(missingPictures)))
            .runModal();
    endJob();
}

void PageImport::showImportedPage(const QString& target)
{
    // Asked again, because the window may have been closed while the worker was placing the file.
    if (SKTWindowController* window = m_jobWindow.window()) {
        // Posted when the file is already in place and before the page is opened, so receivers
        // that look at the website folder find it there.
        NotificationCenter::defaultCenter().post(kWebsiteUpdated, &m_delegate);
        window->pageList().openWebsitePage(target);
        m_jobWindow.finish();
        return;
    }
    // A page from outside any website opens untitled, so saving it asks for a place.
    SKTDocument* document = m_delegate.documentController().openDocumentWithContentsOfURL(target);
    // Nothing is left to adjust then; the caller still ends the job.
    if (!document)
        return;
    document->setOpeningFromWebsiteFlag(false);
    document->setFileLocation({});
    // Comes last, so the title is made after the file location has been emptied.
    document->updateWindowTitle();
}

void PageImport::cancelImportView()
{
    // Hiding also makes the window store its frame if it was moved or resized.
    if (m_windowController)
        m_windowController->hide();
    DataCentre::dismissProgressIndicator();
}

// Puts back what syncPage() changed. The signal goes out last, so a receiver finds the job
// finished, its window released and the button enabled.
void PageImport::endJob()
{
    m_finished = true;
    m_jobWindow = {};
    if (m_windowController)
        m_windowController->importButton()->setEnabled(true);
    Q_EMIT importFinished();
}
