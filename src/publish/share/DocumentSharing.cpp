/*
 * Carries out for one document what the share window's buttons ask: opening, copying, mailing or
 * exporting its page. The dialog is created at the first showing and then reused, and its buttons
 * reach the slots here by name. Opening or copying the link stops with a message while the
 * document has no share link, and the operations that make a page image go through PageAsStored
 * first and stop when it answers false. The export and rating operations close the share window
 * before they pass control to the document or send an action.
 */
#include "publish/share/DocumentSharing.h"

#include "document/facade/SKTDocument.h"
#include "platform/Alert.h"
#include "platform/MailComposer.h"
#include "platform/Pasteboard.h"
#include "platform/Questions.h"
#include "platform/WindowFront.h"
#include "platform/Workspace.h"
#include "profile/DataCentre.h"
#include "publish/share/ShareWindowController.h"
#include "window/SKTWindowController.h"
#include "window/pagelist/PageAsStored.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMimeData>
#include <QUrl>

namespace {

const QString kCopied = QStringLiteral("Copied to Clipboard");
const QString kOK = QStringLiteral("OK");
const QString kSharedWork = QStringLiteral("Shared work from %1");
const QString kShareImageFolder = QStringLiteral("sharedImages");
const QString kFastExportText = QStringLiteral(
    "The fast export option generates based on cached PDF pages.\n\nThis option works best for large books "
    "where edits are made to existing pages (without changes to the base template). \n\nIf you're making "
    "changes that involves a full book refresh, please use \"Save as PDF Book\".");
const QString kNotPublished = QStringLiteral("This page has no web address yet");
const QString kNotPublishedText =
    QStringLiteral("The page gets its web address when it is published. Please publish it first.");
const QString kNotOpened = QStringLiteral("The page could not be opened");
const QString kNotWebAddressText = QStringLiteral("\"%1\" is not a web address.");
const QString kNoBrowserText = QStringLiteral("No web browser took the address %1.");
// These three names are passed to sendAction as plain strings, so the compiler does not notice
// when a spelling no longer matches its receiver.
const QString kFeedbackAction = QStringLiteral("launchFeedbackModalSheet");
const QString kAllPagesPDFAction = QStringLiteral("generateTruePDFFile");
const QString kAllPagesPDFFastAction = QStringLiteral("generateTruePDFFileFast");

} // namespace

DocumentSharing::DocumentSharing(SKTDocument& document)
    : m_document(document)
{}

DocumentSharing::~DocumentSharing() = default;

void DocumentSharing::showShareWindowController()
{
    // What an earlier publish said is not news when the user opens the window again.
    showWithLabel(QString());
}

void DocumentSharing::showPublished(const QString& link)
{
    showWithLabel(kPublishedText.arg(link));
}

void DocumentSharing::showWithLabel(const QString& label)
{
    QWidget* window = m_document.documentWindow();
    if (!m_shareWindowController) {
        // The document's window becomes the dialog's parent, and the buttons are connected once,
        // at creation. Later calls change only the label, the layout and the position.
        m_shareWindowController = std::make_unique<ShareWindowController>(window);
        m_shareWindowController->setTarget(this);
    }
    // The dialog is window-modal, so a hidden document window is brought up first to give it
    // something visible to sit over.
    if (window && !window->isVisible()) {
        WindowFront::bringToFront(*window);
    }
    m_shareWindowController->labelTextField()->setText(label);
    // The label is set before this point because its text changes the size the layout asks for,
    // and the size must be final before the centring below.
    m_shareWindowController->placeButtons();
    m_shareWindowController->adjustSize();
    // Subtracting half the dialog's size puts its middle on the window's middle. With the window
    // centred at (500, 400) and a dialog of 600 by 300, rect().center() is (299, 149) and the
    // dialog moves to (201, 251).
    if (window)
        m_shareWindowController->move(window->geometry().center() - m_shareWindowController->rect().center());
    m_shareWindowController->open();
}

void DocumentSharing::hideShareWindowControllerPanel()
{
    // done hides the dialog without destroying it, so the next showing finds the same object.
    // Nothing happens when it was never created.
    if (m_shareWindowController)
        m_shareWindowController->done(1);
}

QWidget* DocumentSharing::alertParent() const
{
    if (m_shareWindowController && m_shareWindowController->isVisible())
        return m_shareWindowController.get();
    return m_document.documentWindow();
}

bool DocumentSharing::hasShareLink() const
{
    if (!m_document.shareLink().isEmpty())
        return true;
    Alert(kNotPublished, kNotPublishedText, {kOK}).runModal(alertParent());
    return false;
}

void DocumentSharing::launchInSafari()
{
    if (!hasShareLink())
        return;
    // Strict parsing makes a malformed link invalid instead of letting Qt repair it. The scheme
    // test then turns away well-formed addresses of other kinds, such as file: or mailto:.
    const QUrl address(m_document.shareLink(), QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        Alert(kNotOpened, kNotWebAddressText.arg(m_document.shareLink()), {kOK}).runModal(alertParent());
        return;
    }
    if (!Workspace::openURL(address))
        Alert(kNotOpened, kNoBrowserText.arg(address.toString()), {kOK}).runModal(alertParent());
}

void DocumentSharing::sendShareLinkToClipboard()
{
    if (!hasShareLink())
        return;
    auto* data = new QMimeData;
    data->setText(m_document.shareLink());
    Pasteboard::setContents(data);
    Alert(kCopied, m_document.shareLink(), {kOK}).runModal(m_shareWindowController.get());
}

void DocumentSharing::sendShareImageToClipboard()
{
    // This step comes before the image is generated; when it answers false, the clipboard keeps
    // what it held.
    if (!PageAsStored::page(m_document, PageAsStored::Output::Share))
        return;
    auto* data = new QMimeData;
    data->setImageData(m_document.generatePNG(false));
    Pasteboard::setContents(data);
    Alert(kCopied, QString(), {kOK}).runModal(m_shareWindowController.get());
}

QString DocumentSharing::writeShareImage()
{
    const QImage image = m_document.generatePNG(false);
    const QString workingFolder = DataCentre::profile().workingFolderPath;
    if (image.isNull() || workingFolder.isEmpty())
        return {};
    const QString folder = QDir(workingFolder).filePath(kShareImageFolder);
    QDir().mkpath(folder);
    // The file takes the page's name, so a page called flyer becomes sharedImages/flyer.png, and
    // sharing it again overwrites that file. A folder that could not be created shows up as a
    // failed save, which gives the null result.
    const QString name =
        m_document.pageName().isEmpty() ? m_document.createFileName() : m_document.pageName();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    return image.save(path, "PNG") ? path : QString();
}

void DocumentSharing::shareByEmail()
{
    if (!PageAsStored::page(m_document, PageAsStored::Output::Share))
        return;
    MailDraft draft;
    draft.subject = kSharedWork.arg(DataCentre::profile().productDisplayName);
    draft.body = m_document.shareLink();
    // Mailing asks for neither a link nor an image: an unpublished page leaves the body empty, and
    // a null path leaves out the attachment, but the draft is still composed.
    const QString image = writeShareImage();
    if (!image.isNull())
        draft.attachments << image;
    MailComposer::compose(draft, alertParent());
}

void DocumentSharing::rateApp()
{
    hideShareWindowControllerPanel();
    SKTWindowController::sendAction(kFeedbackAction);
}

void DocumentSharing::exportPNGPageFromShare()
{
    hideShareWindowControllerPanel();
    m_document.exportPNGPage();
}

void DocumentSharing::exportJPEGPageFromShare()
{
    hideShareWindowControllerPanel();
    m_document.exportJPEGPage();
}

void DocumentSharing::exportPDFPageFromShare()
{
    hideShareWindowControllerPanel();
    m_document.exportPDFPage();
}

void DocumentSharing::exportAllPDF()
{
    hideShareWindowControllerPanel();
    SKTWindowController::sendAction(kAllPagesPDFAction);
}

void DocumentSharing::exportAllPDFFast()
{
    hideShareWindowControllerPanel();
    Alert alert(Question::FastPDFExport, kFastExportText);
    // Any answer but the first button ends the export here, with the share window already closed.
    if (alert.runModal(m_document.documentWindow()) != Alert::FirstButton)
        return;
    // The page is asked to save itself before the action goes out, so the request comes ahead of
    // the export.
    m_document.saving().askPageToSaveItself();
    SKTWindowController::sendAction(kAllPagesPDFFastAction);
}
