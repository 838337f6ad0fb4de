/*
 * Joins one page document to its ways out: previews, exports, sharing, upload and mail. install
 * registers the factory, and of finds the helper again from its document, which is how the static
 * upload and mail steps reach the right instance. Both previews go through preparePreview, which
 * asks about the stored page, writes the publish file and then asks about left-out objects; a null
 * path from it ends the preview. The desktop preview then shows a copy of the folder, the mobile
 * one the written file itself.
 */
#include "publish/PagePublishing.h"

#include "document/facade/SKTDocument.h"
#include "platform/Alert.h"
#include "platform/WorkFolder.h"
#include "profile/DataCentre.h"
#include "publish/FolderExport.h"
#include "publish/LeftOutObjects.h"
#include "publish/PagePreparation.h"
#include "publish/PageSnapshot.h"
#include "publish/PictureExport.h"
#include "publish/PreviewCopy.h"
#include "publish/WebPreviewWindow.h"
#include "publish/ZipExport.h"
#include "publish/mail/DocumentMail.h"
#include "publish/mail/DocumentMailSending.h"
#include "publish/share/DocumentSharing.h"
#include "publish/upload/DocumentPublish.h"
#include "publish/upload/DocumentUpload.h"
#include "window/SKTWindowController.h"
#include "window/pagelist/PageAsStored.h"
#include "window/pagelist/PageList.h"
#include "window/pages/VelkNSButton.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kPreviewFailed = QStringLiteral("Preview Not Available");
const QString kPreviewFailedText = QStringLiteral("The page could not be prepared for the preview.\n\n%1");

// The page is generated for the desktop preview while it lives: the assembler then links the local scripts.
class PresentationExport {
public:
    // The flag sits in the shared profile, so it is tied to a scope and cleared on whichever
    // return ends it. The destructor sets false instead of the earlier value, so two marking
    // objects must not be nested: the inner one would end the marking of the outer.
    explicit PresentationExport(bool on) : m_on(on)
    {
        if (m_on)
            DataCentre::mutableProfile().presentationExportFlag = true;
    }
    ~PresentationExport()
    {
        if (m_on)
            DataCentre::mutableProfile().presentationExportFlag = false;
    }
    // A copy's destructor would clear the flag while the first object still needs it.
    PresentationExport(const PresentationExport&) = delete;
    PresentationExport& operator=(const PresentationExport&) = delete;

private:
    const bool m_on;
};

void showPreviewFailure(const QString& why)
{
    Alert(kPreviewFailed, kPreviewFailedText.arg(why), {QStringLiteral("OK")}).runModal();
}

// The page as the copy shows it: the published text, written hidden beside the working copy so it never
// replaces it, takes the page's own name in the copy. Null when it could not, with the reason in `error`.
QString pageInCopy(const QString& copy, const QString& written, const QString& pageFileName, QString& error)
{
    // `written` is relative to the copied folder, so a page in a subfolder stays there:
    // "pages/hidden.html" with the page name "Menu.html" becomes "pages/Menu.html" inside the
    // copy, and its relative links keep their base.
    const QString hidden = QDir(copy).filePath(written);
    const QString shown = QDir(QFileInfo(hidden).path()).filePath(pageFileName);
    // With equal names the removal below would delete the very file to be shown.
    if (hidden == shown)
        return shown;
    // QFile::rename does not replace an existing file, so the copied working page has to go first.
    // A removal that fails shows up as a failed rename.
    QFile::remove(shown);
    if (!QFile::rename(hidden, shown)) {
        error = QStringLiteral("%1 could not be written").arg(shown);
        return {};
    }
    return shown;
}

} // namespace

// Members are built in the order the class declares them, not the order written here. The upload
// has to stay declared before the publish, mail and sending helpers, and the mail before the
// sending, because they are handed references to them.
PagePublishing::PagePublishing(SKTDocument& document)
    : m_document(document)
    , m_sharing(std::make_unique<DocumentSharing>(document))
    , m_upload(std::make_unique<DocumentUpload>(document))
    , m_publish(std::make_unique<DocumentPublish>(document, *m_upload))
    , m_mail(std::make_unique<DocumentMail>(document, *m_upload))
    , m_sending(std::make_unique<DocumentMailSending>(document, *m_upload, *m_mail))
{
    // The handler uses m_sharing through this. The upload is destroyed before the sharing, so the
    // handler cannot outlive what it calls.
    m_upload->setPublishedHandler([this](const QString& link) { m_sharing->showPublished(link); });
}

// Defined here because the header only forward-declares the held types, and deleting them needs
// their full definitions.
PagePublishing::~PagePublishing() = default;

void PagePublishing::install()
{
    SKTDocument::setDocumentPublishingFactory(
        [](SKTDocument& document) { return std::make_unique<PagePublishing>(document); });
    // The e-mail designers' uploads carry the picture of an HTML e-mail, which goes on once it is hosted.
    DocumentUpload::setMailStep([](SKTDocument& document) {
        if (PagePublishing* publishing = of(document))
            publishing->mail().continueAfterHosting();
    });
    // Once the picture is hosted the recipients sheet's send goes on to the review.
    DocumentMail::setSendStep([](SKTDocument& document) {
        if (PagePublishing* publishing = of(document))
            publishing->sending().sendHTMLEmail();
    });
}

PagePublishing* PagePublishing::of(SKTDocument& document)
{
    // Gives null as well when the document's helper is of another class, so callers have to test
    // the result.
    return dynamic_cast<PagePublishing*>(document.publishing());
}

QList<QObject*> PagePublishing::responders() const
{
    return {m_publish.get(), m_sharing.get(), m_mail.get(), m_sending.get()};
}

QString PagePublishing::prepForPresentation(bool flag)
{
    QString error;
    const QString written = PagePreparation::prepForPresentation(m_document, flag, error);
    // Here a failure goes to the log and the caller gets the null string; preparePreview shows an
    // alert instead.
    if (written.isNull())
        qWarning("%s", qPrintable(error));
    return written;
}

QString PagePublishing::preparePreview(bool presentation)
{
    // Asked before anything is written, so stopping here leaves the publish file as it was.
    if (!PageAsStored::page(m_document, PageAsStored::Output::Preview))
        return {};
    // Has to be a named local: a temporary would clear the flag before the page is written.
    const PresentationExport marking(presentation);
    QString error;
    const QString written = PagePreparation::prepForPresentation(m_document, true, error);
    if (written.isNull())
        showPreviewFailure(error);
    // The left-out list comes from the writing just done, so the question can only follow it, and
    // it is skipped when the writing failed.
    if (written.isNull() || !LeftOutObjects::confirm(m_document))
        return {};
    return written;
}

QString PagePublishing::webPreviewCopyPath() const
{
    return m_webPreviewCopy ? m_webPreviewCopy->path() : QString();
}

void PagePublishing::showWebPreview()
{
    const QString written = preparePreview(true);
    if (written.isNull())
        return;
    // The page's own folder, or the whole website's working folder with the site's other pages.
    QString source = m_document.openingFromWebsiteFlag() && !m_document.openWebsiteFolderTempPath().isEmpty()
                         ? m_document.openWebsiteFolderTempPath()
                         : QFileInfo(m_document.pagePath()).path();
    // A file outside the source folder would be missing from the copy. Its relative path then
    // starts with "..": from /a/site, /b/x.html is ../../b/x.html. The file's own folder is copied
    // instead.
    if (m_document.pagePath().isEmpty() || QDir(source).relativeFilePath(written).startsWith(QLatin1String("..")))
        source = QFileInfo(written).path();
    // The previewed page's links reach the website's other pages: those never opened are unpacked for it.
    if (source == m_document.openWebsiteFolderTempPath()) {
        // The source is compared again because the step above may have replaced the website's
        // folder.
        if (const auto* shown = dynamic_cast<const SKTWindowController*>(m_document.windowController())) {
            if (!PageAsStored::otherPages(m_document, shown->pageList(), PageAsStored::Output::Preview))
                return;
            for (const VelkNSButton* tile : shown->siteIconArray())
                shown->pageList().unpackPage(*tile);
        }
    }
    QString error;
    std::unique_ptr<WorkFolder> copy = PreviewCopy::copyFolder(source, error);
    if (!copy) {
        showPreviewFailure(error);
        return;
    }
    const QString address = pageInCopy(copy->path(), QDir(source).relativeFilePath(written),
                                     m_document.pageName() + u'.' + m_document.pageFileExtension(), error);
    if (address.isNull()) {
        showPreviewFailure(error);
        return;
    }
    // Nothing of an earlier preview is touched until the new window and copy are both ready, so
    // each return above leaves it open.
    auto window = std::make_unique<VelkWebPreviewWindowController>();
    window->setWebURLString(address);
    // The window is replaced before the copy: the old window goes while the folder it shows is
    // still held.
    m_webPreview = std::move(window);
    m_webPreviewCopy = std::move(copy);
    m_webPreview->loadPage();
    m_webPreview->show();
    // Opened from an alert, it would come up under the window the alert goes back to.
    m_webPreview->raise();
    m_webPreview->activateWindow();
}

void PagePublishing::showMobileWebPreview()
{
    // Made once and reused by later previews, unlike the desktop window, which is replaced each
    // time.
    if (!m_mobilePreview)
        m_mobilePreview = std::make_unique<WebPreviewWindowController>();
    const QString written = preparePreview(false);
    if (written.isNull())
        return;
    m_mobilePreview->setWebURLString(written);
    m_mobilePreview->loadPage();
    m_mobilePreview->show();
}

QImage PagePublishing::generatePNG(bool clearBackground)
{
    return PageSnapshot::generatePNG(m_document, clearBackground);
}

void PagePublishing::exportFileTo()
{
    FolderExport::exportFileTo(m_document);
}

void PagePublishing::exportZip()
{
    ZipExport::exportZip(m_document);
}

// The three picture exports differ only in the kind, which selects the allowed extensions and the
// encoder.
void PagePublishing::exportPNGPage()
{
    PictureExport::exportPicture(m_document, PictureExport::Png);
}

void PagePublishing::exportJPEGPage()
{
    PictureExport::exportPicture(m_document, PictureExport::Jpeg);
}

void PagePublishing::exportPDFPage()
{
    PictureExport::exportPicture(m_document, PictureExport::Pdf);
}
