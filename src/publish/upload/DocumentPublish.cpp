/*
 * Runs a document's publish commands for a single page, the whole website or files the user picks.
 * Each command first refuses while an upload is running, then gathers its files into a list of
 * items, asks for confirmation on the way, and hands the list to DocumentUpload, which does the
 * sending. The document's upload flags carry the choice between these ways, and the image flag
 * must be set before the confirmation text and the item list are made, as both read it. Copies
 * made for a job lie in a folder owned by m_jobFolder, which is kept after the command returns and
 * replaced by the next job. A step that fails or is declined ends the command before anything is
 * sent.
 */
#include "publish/upload/DocumentPublish.h"

#include "document/facade/SKTDocument.h"
#include "platform/Alert.h"
#include "platform/FilePanel.h"
#include "platform/Questions.h"
#include "platform/StringsTable.h"
#include "platform/UserDefaults.h"
#include "platform/WorkFolder.h"
#include "profile/DataCentre.h"
#include "publish/ExportAlerts.h"
#include "publish/LeftOutObjects.h"
#include "publish/PagePreparation.h"
#include "publish/ftp/FTPAccount.h"
#include "publish/upload/DocumentUpload.h"
#include "publish/upload/PublishCopy.h"
#include "publish/upload/PublishItems.h"
#include "window/SKTWindowController.h"
#include "window/menu/RuleHiddenItem.h"
#include "window/pagelist/PageAsStored.h"
#include "window/pagelist/PageList.h"
#include "window/pages/VelkNSButton.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

namespace {

const QString kStringsTable = QStringLiteral("Localizable");
const QString kNotPublishedTitle = QStringLiteral("Not Published");
const QString kBusy = QStringLiteral("An upload of this page is still running; please wait for it to end.");
const QString kNothingToSend = QStringLiteral("The website has no page and no icon to upload.");
const QString kPageNotWritten = QStringLiteral("The page %1 could not be written for publishing.");
const QString kFileMissing = QStringLiteral(
    "The page names the file \"%1\", which is not in its folder on this computer (%2). Nothing was uploaded; "
    "save the page and publish it again.");
const QString kRecommendPublishAllText = QStringLiteral(
    "Changes have been detected in images used in the website, to ensure all images load properly, it's "
    "recommended you choose Publish All at this time");
const QString kCancelledWhilePreparing = QStringLiteral(
    "The publish was cancelled while the pages were prepared (%1 of %2 ready). Nothing was sent.");
const QString kUploadPrompt = QStringLiteral("Upload");
const QString kUploadPanelTitle = QStringLiteral("Please select one or multiple Files");
const QString kTempFiles = QStringLiteral("tempFiles");
const QString kResponsiveVersion = QStringLiteral("responsiveVersion");

// The places are filled in the order server, user name, remote path, base URL. A translation may
// move the numbers around but has to keep their meaning.
const QString kSettings =
    QStringLiteral("\n\nCurrent FTP Settings:\nServer: %1\nUsername: %2\nRemote Path: %3\nBase URL: %4");
const QString kQuickRefreshLead =
    QStringLiteral("Quick Refresh Mode selected, only text and layout changes will be updated.\n\n");
const QString kPageText = QStringLiteral(
    "%1 and related files will be uploaded, this will update files with the same names on the server.");
const QString kPageQuickText =
    QStringLiteral("Proceed will upload %1. This will update files with the same names on the server.");
const QString kFormText = QStringLiteral(
    "This form (%1) will be published.\n\nResponse will be sent to %2 (can be updated under Settings > Form "
    "Preferences).");
const QString kSiteText = QStringLiteral(
    "Proceed will upload all files. This will update files with the same names on the server.");
const QString kChosenText = QStringLiteral(
    "All selected files will be uploaded to %1, this will update files with the same names on the "
    "server.\n\nFiles will be uploaded into folder: %2");
const QString kChosenNoServerText = QStringLiteral(
    "All selected files will be uploaded, this will update files with the same names on the server.\n\nFiles "
    "will be uploaded into folder: %1");

// The account as the confirmation shows it; absent values are empty.
struct Account {
    QString server;
    QString username;
    QString remotePath;
    QString baseURL;

    // Read afresh from the user defaults at each call, so a confirmation shows the settings as
    // they are at that moment.
    static Account stored()
    {
        const UserDefaults& defaults = UserDefaults::standard();
        return {defaults.stringForKey(FTPAccount::kServer), defaults.stringForKey(FTPAccount::kUsername),
                defaults.stringForKey(FTPAccount::kRemotePath), defaults.stringForKey(FTPAccount::kBaseURL)};
    }
    // All four values go in with one arg call. Chained calls would treat a %1 inside a user's path
    // or address as another place to fill.
    QString settings() const { return localized(kSettings).arg(server, username, remotePath, baseURL); }

    // The English text is itself the lookup key, so rewording one of the constants above also
    // means changing its entry in the strings table. Values are filled in after the lookup,
    // because a completed text would no longer match a key.
    static QString localized(const QString& text)
    {
        return StringsTable::localizedString(text, QString(), kStringsTable);
    }
};

// The menus keep each item's action name in this property.
const char* const kActionProperty = "action";

// The two actions that need a website with pages. The names must equal the text stored in the menu
// item's action property.
bool isWebsiteAction(const QString& action)
{
    return action == QLatin1String("publishWebsiteWithImages") ||
           action == QLatin1String("publishWebsiteNoImages");
}

} // namespace

DocumentPublish::DocumentPublish(SKTDocument& document, DocumentUpload& upload)
    : m_document(document)
    , m_upload(upload)
{}

DocumentPublish::~DocumentPublish() = default;

QString DocumentPublish::jobFolderPath() const
{
    return m_jobFolder ? m_jobFolder->path() : QString();
}

// Null when the document has no window controller or one of another class, so callers test the
// result before using it.
SKTWindowController* DocumentPublish::window() const
{
    return dynamic_cast<SKTWindowController*>(m_document.windowController());
}

bool DocumentPublish::validateMenuItem(QAction* item)
{
    const QString action = item->property(kActionProperty).toString();
    // A running upload disables the item whatever its action, and returns before the item's
    // visibility is touched.
    if (m_upload.isUploading())
        return false;
    if (!isWebsiteAction(action))
        return true;
    const SKTWindowController* shown = window();
    const bool pages = shown && !shown->siteIconArray().isEmpty();
    // Shown again for the next window with pages, and once this window's list is read again.
    RuleHiddenItem::showOnlyWhen(*item, pages);
    return pages;
}

// True means the command has been refused and the user has been told, so the caller only has to
// return.
bool DocumentPublish::refuseWhileUploading() const
{
    if (!m_upload.isUploading())
        return false;
    showPublishFailure(kBusy);
    return true;
}

void DocumentPublish::showPublishFailure(const QString& reason) const
{
    Alert(kNotPublishedTitle, reason, {QStringLiteral("OK")}).runModal(m_document.documentWindow());
}

bool DocumentPublish::confirmUpload(const QString& informative) const
{
    const Alert alert(Question::ConfirmUpload, informative);
    return alert.runModal(m_document.documentWindow()) == Alert::FirstButton;
}

// Null means failure, already reported to the user here; callers stop without a message of their
// own.
QString DocumentPublish::newJobFolder()
{
    const QString folder = QDir(DataCentre::profile().workingFolderPath).filePath(kTempFiles);
    QDir().mkpath(folder);
    // The previous job's copies go: no job of this document runs now.
    m_jobFolder = std::make_unique<WorkFolder>(QDir(folder).filePath(QStringLiteral("publish-XXXXXX")));
    if (!m_jobFolder->isValid()) {
        showPublishFailure(QStringLiteral("%1 could not be written.").arg(folder));
        // An unusable folder is dropped at once, so jobFolderPath answers with a null string
        // rather than a path that cannot be written.
        m_jobFolder.reset();
        return {};
    }
    return m_jobFolder->path();
}

void DocumentPublish::publishSinglePageWithImages()
{
    // Set before prepforUpload, which reads the flag for the wording of the confirmation and again
    // for the choice of items.
    m_document.setUploadImageFlag(true);
    prepforUpload();
}

void DocumentPublish::publishSinglePageNoImages()
{
    m_document.setUploadImageFlag(false);
    prepforUpload();
}

bool DocumentPublish::confirmPageUpload()
{
    // The name is settled first, because the question shows the file name built from it.
    if (m_document.pageName().isEmpty())
        m_document.setPageName(m_document.createFileName());
    const Account account = Account::stored();
    QString text;
    if (m_document.isFormPage()) {
        const QString recipients =
            m_document.siteCCFeedbackEmail().isEmpty()
                ? m_document.siteFeedbackEmail()
                : QStringLiteral("%1 and %2")
                      .arg(m_document.siteFeedbackEmail(), m_document.siteCCFeedbackEmail());
        text = Account::localized(kFormText).arg(m_document.pageName() + QStringLiteral(".php"), recipients);
    } else {
        // The publish extension wins over the page's own. A page named index with no publish
        // extension and the page extension html is announced as index.html.
        const QString extension =
            m_document.publishExt().isEmpty() ? m_document.pageFileExtension() : m_document.publishExt();
        const QString file = m_document.pageName() + u'.' + extension;
        // The quick refresh wording needs both a stored server and images left out. In the other
        // cases the text speaks of the page and its related files.
        text = account.server.isEmpty() || m_document.uploadImageFlag()
                   ? Account::localized(kPageText).arg(file)
                   : Account::localized(kQuickRefreshLead) + Account::localized(kPageQuickText).arg(file);
    }
    if (!account.server.isEmpty())
        text += account.settings();
    return confirmUpload(text);
}

// Each step may end the publish with false, and nothing is sent before startUpload on the last
// line. The order matters: the page is checked and confirmed, then written, then copied into the
// job folder, and only then are the items built from that copy.
bool DocumentPublish::prepforUpload()
{
    if (refuseWhileUploading())
        return false;
    // Cleared because an earlier website publish or file upload of this document may have left
    // them set.
    m_document.setUploadDocumentsFlag(false);
    m_document.setUploadAllPagesFlag(false);
    // The form check (a form page needs a response address) and the confirmation naming what is sent read
    // the page as it goes out.
    const auto checks = [this] {
        // The first call is the document's own check, not this method. Evaluation stops at the
        // first refusal, so the user is not asked to confirm a page that fails its check or is not
        // saved.
        return m_document.prepforUpload() && ExportAlerts::ensureSaved(m_document) && confirmPageUpload();
    };
    if (!PageAsStored::page(m_document, PageAsStored::Output::Publish, {.checks = checks}))
        return false;

    if (m_document.publishExt().isEmpty())
        m_document.setPublishExt(m_document.pageFileExtension());
    QString error;
    const QString written = PagePreparation::prepForPresentation(m_document, true, error);
    if (written.isNull()) {
        showPublishFailure(error);
        return false;
    }
    if (!LeftOutObjects::confirm(m_document))
        return false;
    const QString folder = newJobFolder();
    if (folder.isNull())
        return false;
    // The copy carries the name of the page: index with the extension html becomes index.html
    // inside the job folder.
    const QString copy = QDir(folder).filePath(m_document.pageName() + u'.' + m_document.pageFileExtension());
    // The page names its encoding, UTF-8 when it names none; the publish write wrote the file in it.
    const QString charset =
        m_document.encodingType().isEmpty() ? QStringLiteral("UTF-8") : m_document.encodingType();
    // The function answers with the error text, and an empty string means success, the opposite of
    // a true or false result.
    error = PublishCopy::write(written, copy, charset);
    if (!error.isEmpty()) {
        showPublishFailure(error);
        return false;
    }
    // The list has to contain at least the page file, and as its last entry: items.last() below
    // takes the page's remote name from it.
    const QList<UploadItem> items = PublishItems::singlePageItems(m_document, m_document.uploadImageFlag(),
                                                                  DataCentre::profile().tableImages, copy);
    // A file the page names but this computer lacks is this computer's fault, not the server's: said before
    // anything is sent, rather than as a failed upload blamed on the FTP settings.
    if (const QString missing = PublishItems::firstMissingFile(items); !missing.isEmpty()) {
        showPublishFailure(
            kFileMissing.arg(QFileInfo(missing).fileName(), QDir::toNativeSeparators(missing)));
        return false;
    }
    // The page is on the server once its page file, sent last, is.
    m_upload.setUploadItemArray(items, {{items.last().remoteFileName, 0, items.size()}});
    return m_upload.startUpload();
}

// Without a website window there are no forms to look at and the answer is true. Otherwise the
// window's form check decides.
bool DocumentPublish::websiteFormsMayGoOut() const
{
    const SKTWindowController* shown = window();
    return !shown || shown->groupFormCheck().mayGoOut(GroupFormCheck::Command::Publish);
}

void DocumentPublish::publishWebsiteWithImages()
{
    if (refuseWhileUploading())
        return;
    // The refusal above comes first so that a refresh does not run while an upload is under way.
    // The refresh itself comes before the publish, so that the pages sent are the refreshed ones.
    SKTWindowController* shown = window();
    if (shown && shown->needToForceRefresh())
        shown->forceRefreshWebsite();
    m_document.setUploadImageFlag(true);
    publishAllPages();
}

void DocumentPublish::publishWebsiteNoImages()
{
    if (refuseWhileUploading())
        return;
    SKTWindowController* shown = window();
    bool withImages = false;
    // The question appears only when a refresh was needed. The first button turns the command into
    // a publish with images, the third gives up, and the remaining answer goes on without images.
    // The refresh has already taken place by the time the user answers.
    if (shown && shown->needToForceRefresh()) {
        shown->forceRefreshWebsite();
        const Alert alert(Question::RecommendPublishAll, kRecommendPublishAllText);
        const int answer = alert.runModal(m_document.documentWindow());
        if (answer == Alert::ThirdButton)
            return;
        withImages = answer == Alert::FirstButton;
    }
    m_document.setUploadImageFlag(withImages);
    publishAllPages();
}

// Expects its callers to have refused a running upload and to have set the image flag. False means
// that nothing was started, either because a step failed or because the user declined.
bool DocumentPublish::publishAllPages()
{
    SKTWindowController* shown = window();
    if (!shown)
        return false;
    m_document.setUploadDocumentsFlag(false);
    m_document.setUploadAllPagesFlag(true);
    // The pages are those of the folder now, whatever other programs added, renamed or removed since the
    // list was read.
    shown->pageList().followFolder();
    const QString websiteFolder = shown->openWebsiteFolderPath();
    // Nothing to send would start a job that never reports.
    if (shown->siteIconArray().isEmpty() &&
        !QFileInfo(QDir(websiteFolder).filePath(QStringLiteral("favicon.ico"))).isFile()) {
        showPublishFailure(kNothingToSend);
        return false;
    }
    const Account account = Account::stored();
    QString text = account.server.isEmpty() || m_document.uploadImageFlag()
                       ? Account::localized(kSiteText)
                       : Account::localized(kQuickRefreshLead) + Account::localized(kSiteText);
    if (!account.server.isEmpty())
        text += account.settings();
    // The forms are checked as they go out; the pages are those the folder holds once they are answered.
    const auto checks = [&] { return websiteFormsMayGoOut() && confirmUpload(text); };
    if (!PageAsStored::website(m_document, shown->pageList(), PageAsStored::Output::Publish,
                               {.checks = checks}))
        return false;
    // The pages' publish versions are written here: what each leaves out is known once all are.
    QStringList leftOut;
    // Each name is prefixed with its page, so the user can tell where an object is missing: an
    // object Video left out of about.html is listed as "about: Video".
    shown->loopThroughPages(false, [&leftOut](const SKTDocument& page, const QString& pageName) {
        for (const QString& name : LeftOutObjects::names(page))
            leftOut << QFileInfo(pageName).completeBaseName() + QStringLiteral(": ") + name;
    });
    if (!LeftOutObjects::confirm(leftOut, m_document.documentWindow()))
        return false;
    const QString folder = newJobFolder();
    if (folder.isNull())
        return false;
    // An empty optional means that preparePages has already told the user and ended the preparing
    // state, so there is nothing to clean up here.
    const std::optional<QList<PublishItems::SitePage>> pages = preparePages(*shown, folder);
    if (!pages)
        return false;
    m_document.transferJquery();
    QList<PublishItems::PageSpan> spans;
    // Besides the items, the call fills spans, which tells the upload which stretch of the list
    // belongs to which page.
    const QList<UploadItem> items =
        PublishItems::websiteItems(*pages, m_document.uploadImageFlag(), websiteFolder, &spans);
    m_upload.setUploadItemArray(items, spans);
    if (m_upload.startUpload())
        return true;
    // A successful preparePages leaves the upload in its preparing state. When the start is
    // refused, that state has to be ended here, before the message is shown.
    m_upload.endPreparing();
    showPublishFailure(kNothingToSend);
    return false;
}

// Produces one SitePage for each tile whose document still exists, in tile order. On failure or
// cancellation it ends the preparing state, tells the user and returns an empty optional; on
// success the state stays open for publishAllPages to carry on from.
std::optional<QList<PublishItems::SitePage>> DocumentPublish::preparePages(const SKTWindowController& shown,
                                                                           const QString& jobFolder)
{
    const ProductProfile& profile = DataCentre::profile();
    const QList<VelkNSButton*> tiles = shown.siteIconArray();
    const QDir website(shown.openWebsiteFolderPath());
    m_upload.beginPreparing(int(tiles.size()));
    QList<PublishItems::SitePage> pages;
    for (const VelkNSButton* tile : tiles) {
        // A page whose document went in the meantime is not sent from what is left of it here.
        if (!QFileInfo(website.filePath(tile->documentName())).isFile())
            continue;
        // Each page by its own page file: a form page's is its ".php", whichever page is open.
        shown.pageList().unpackPage(*tile);
        const QString workingCopy = tile->pageLocalFileName();
        // The base name comes from the website's document and the suffix from the unpacked working
        // copy: a document contact.abc whose working copy is page.php gives contact.php.
        const QString localName =
            QFileInfo(tile->documentName()).completeBaseName() + u'.' + QFileInfo(workingCopy).suffix();
        // Responsive products keep the source under the local name in the temporary save path, the
        // others under the working copy's name in the website's temporary folder.
        const QString source = profile.responsiveDesign
                                   ? QDir(m_document.tempSavePathLocal()).filePath(localName)
                                   : QDir(m_document.openWebsiteFolderTempPath()).filePath(workingCopy);
        PublishItems::SitePage page;
        page.publishFileName = tile->pagePublishFileName();
        // The page's folder lies beside its source and has the same name without the suffix:
        // site/contact.php leads to site/contact.
        page.pageFolder = QDir(QFileInfo(source).path()).filePath(QFileInfo(source).completeBaseName());
        QString error;
        // A responsive page is sent from the file already in the working folder and is only
        // checked for existence. For other products the source is copied into the job folder, and
        // the reason for a failed copy is added to the message.
        if (profile.responsiveDesign) {
            // The page loop wrote the publish version; a page it could not write is not sent stale.
            page.localCopy =
                QDir(QDir(profile.workingFolderPath).filePath(kResponsiveVersion)).filePath(localName);
            if (!QFileInfo(page.localCopy).isFile())
                error = kPageNotWritten.arg(localName);
        } else {
            page.localCopy = QDir(jobFolder).filePath(localName);
            error = PublishCopy::write(source, page.localCopy);
            if (!error.isEmpty())
                error = kPageNotWritten.arg(localName) + u' ' + error;
        }
        if (!error.isEmpty()) {
            m_upload.endPreparing();
            showPublishFailure(error);
            return std::nullopt;
        }
        pages << page;
        // Reports how many pages are ready after each one; a false answer means the user
        // cancelled, so cancelling takes effect between pages.
        if (!m_upload.pagesPrepared(int(pages.size()))) {
            m_upload.endPreparing();
            showPublishFailure(kCancelledWhilePreparing.arg(pages.size()).arg(tiles.size()));
            // Comes last, once the preparing state has ended and the message has been dismissed.
            m_upload.askRefusedCloseAgain();
            return std::nullopt;
        }
    }
    return pages;
}

void DocumentPublish::selectDocumentsToUpload()
{
    if (refuseWhileUploading())
        return;
    // The chosen files go into a folder named after the page, so an unnamed page gets a name
    // before the panel opens.
    if (m_document.pageName().isEmpty())
        m_document.setPageName(m_document.createFileName());
    FilePanelRequest request;
    request.prompt = kUploadPrompt;
    request.title = kUploadPanelTitle;
    request.allowsMultipleSelection = true;
    const QStringList files = FilePanel::runOpen(request, m_document.documentWindow());
    // An empty list means that the panel was cancelled, and the command ends without a message.
    if (files.isEmpty())
        return;
    m_upload.setUploadItemArray(PublishItems::chosenFileItems(files, m_document.pageName()));
    const QString server = Account::stored().server;
    const QString text = server.isEmpty()
                             ? Account::localized(kChosenNoServerText).arg(m_document.pageName())
                             : Account::localized(kChosenText).arg(server, m_document.pageName());
    if (!confirmUpload(text))
        return;
    // The flags change only after the user has agreed, so a declined upload leaves them as they
    // were.
    m_document.setUploadDocumentsFlag(true);
    m_document.setUploadAllPagesFlag(false);
    m_document.setFTPUploadFlag(PagePreparation::kPublishWrite);
    m_upload.startUpload();
}
