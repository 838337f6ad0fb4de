/*
 * Renders the page as a PNG, puts it where the storage option says and ends in the code window or
 * the send step. The public requests go through startRequest, which notes the wanted ending in the
 * document's code-only flag before uploadPNG runs. An attached picture goes on at once, while the
 * image host is served by a worker thread whose result comes back as a queued call.
 * continueAfterHosting then reads the flag and picks the ending. The upload list holds the one
 * picture item, from which later steps take the remote name.
 */
#include "publish/mail/DocumentMail.h"

#include "document/core/DocumentWindow.h"
#include "document/facade/SKTDocument.h"
#include "platform/Alert.h"
#include "platform/FileReplacement.h"
#include "platform/UserDefaults.h"
#include "platform/transfer/ImageHost.h"
#include "profile/DataCentre.h"
#include "profile/ProductProfile.h"
#include "profile/services/ImageEncoding.h"
#include "profile/services/ProgressWindow.h"
#include "publish/ftp/FTPAccount.h"
#include "publish/mail/ImageHostAccount.h"
#include "publish/mail/ImageMapEmail.h"
#include "publish/mail/ImageStorageOption.h"
#include "publish/upload/DocumentUpload.h"

#include <QDir>
#include <QFile>
#include <QLocale>

namespace {

const QString kCodeTitle = QStringLiteral("HTML Code");
const QString kPictureItemName = QStringLiteral("plimsymails");
const QString kHostNotSetUp = QStringLiteral("Image Host Not Set Up");
const QString kHostNotSetUpText = QStringLiteral(
    "Image Host is selected as the current image upload option, but no image host address is set.\n\nTo set "
    "one or choose a different image upload option, please visit Settings to configure your image hosting "
    "options.");
const QString kUploadFailed = QStringLiteral("Image Upload Failed");
const QString kUploadFailedText = QStringLiteral("Please check Settings and your image host address.");
const QString kPictureNotSaved = QStringLiteral("Page Picture Not Saved");
const QString kPictureNotSavedText = QStringLiteral("The picture of the page could not be written to %1.");

// One step serves every DocumentMail. The static is built at the first call, so setting it does
// not depend on the order in which files initialise, and it stays empty until setSendStep fills
// it.
DocumentMail::SendStep& sendStep()
{
    static DocumentMail::SendStep step;
    return step;
}

QString workingFile(QLatin1StringView name)
{
    return QDir(DataCentre::profile().workingFolderPath).filePath(name);
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    return FileReplacement::write(path, bytes);
}

} // namespace

DocumentMail::DocumentMail(SKTDocument& document, DocumentUpload& upload) : m_document(document), m_upload(upload) {}

// The worker uses this object's stop flag and posts its result to it, so it has to be joined
// before the members go; destroying a joinable std::thread would also end the program. A result
// still queued is discarded with the QObject.
DocumentMail::~DocumentMail()
{
    stopImageHostUpload();
}

// The flag goes up before the join, so that the wait need not last for the whole upload, and comes
// down after it, so that a later upload does not begin already stopped.
void DocumentMail::stopImageHostUpload()
{
    m_stopHostUpload = true;
    if (m_hostWorker.joinable())
        m_hostWorker.join();
    m_stopHostUpload = false;
}

void DocumentMail::setSendStep(SendStep step)
{
    sendStep() = std::move(step);
}

// The fixed locale keeps month and day names independent of the user's language. 5 March 2024 at
// 14:07:09 gives "Mar052024Tuesday140709".
QString DocumentMail::timeStamp(const QDateTime& when)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(when, QStringLiteral("MMMddyyyyddddHHmmss"));
}

void DocumentMail::showMailSourceCode()
{
    startRequest(true);
}

void DocumentMail::uploadPNGToSend()
{
    startRequest(false);
}

void DocumentMail::startRequest(bool codeOnly)
{
    // A running upload ends as its own request asked; a new request says how it ends, so that no earlier
    // request's ending can turn a send into a code window.
    if (isBusy())
        return;
    m_document.setShowCodeOnlyFlag(codeOnly);
    uploadPNG();
}

// The host part stays true until imageHostUploadEnded joins the thread, so a finished upload whose
// result still waits in the event queue counts as busy too.
bool DocumentMail::isBusy() const
{
    return m_upload.isUploading() || isUploadingToImageHost();
}

void DocumentMail::stopRequest()
{
    m_document.setShowCodeOnlyFlag(false);
}

bool DocumentMail::savePNG(const QString& path)
{
    const QImage picture = m_document.generatePNG(true);
    // Empty bytes mean there is no picture to store; the test keeps an empty file from being
    // written as if it were one.
    const QByteArray bytes = DataCentre::PNGRepresentationOfImage(picture);
    return !bytes.isEmpty() && writeFile(path, bytes);
}

void DocumentMail::uploadPNG()
{
    // The picture of a running upload is neither rewritten nor replaced in the upload list.
    if (isBusy())
        return;
    if (DocumentWindow* window = m_document.windowController())
        window->deSelectAllObjects();
    const QString picturePath = workingFile(ImageMapEmail::kPictureFileName);
    // With the old file gone first, a failed save cannot leave an earlier mail's picture at the
    // path to be taken for this one.
    QFile::remove(picturePath);
    if (!savePNG(picturePath)) {
        // Nothing is hosted or sent without the picture; the code window is not shown either.
        stopRequest();
        Alert(kPictureNotSaved, kPictureNotSavedText.arg(QDir::toNativeSeparators(picturePath)),
              {QStringLiteral("OK")})
            .runModal(m_document.documentWindow());
        return;
    }
    // The time is read once, so the folder stamp and the file name agree even when the second
    // changes between the two uses.
    const QString stamp = timeStamp(QDateTime::currentDateTime());
    m_document.setUploadTimeStampFolder(stamp);
    const QString option = ImageStorageOption::current();
    UploadItem item;
    item.localPath = picturePath;
    item.remoteFolder = option == ImageStorageOption::kFTP ? QString() : QStringLiteral("/");
    item.remoteFileName = stamp + u'_' + ImageMapEmail::kPictureFileName;
    item.imageName = kPictureItemName;
    // The list is replaced, not extended: startImageHostUpload and pictureSource take its first
    // item as the picture.
    m_upload.setUploadItemArray({item});
    if (option == ImageStorageOption::kFTP) {
        // The FTP way returns without continuing; the request goes on when continueAfterHosting is
        // called after the upload.
        m_upload.startUpload();
        return;
    }
    if (option == ImageStorageOption::kImageHost) {
        startImageHostUpload();
        return;
    }
    continueAfterHosting();
}

void DocumentMail::startImageHostUpload()
{
    if (!ImageHostAccount::isLinked()) {
        stopRequest();
        Alert(kHostNotSetUp, kHostNotSetUpText, {QStringLiteral("OK")}).runModal(m_document.documentWindow());
        return;
    }
    m_upload.showProgressIndicator();
    const ImageHost::Account account{ImageHostAccount::uploadURL(), ImageHostAccount::token()};
    const UploadItem item = m_upload.uploadItemArray().constFirst();
    // Account, item and timeouts are copied into the worker, so changes made on the GUI thread
    // meanwhile do not reach it. The atomic stop flag is shared by address and outlives the worker
    // because the destructor joins.
    m_hostWorker = std::thread([this, account, item, timeouts = m_timeouts] {
        const ImageHost::Result result =
            ImageHost::upload(account, item.localPath, item.remoteFileName, timeouts, &m_stopHostUpload);
        // Queued, so that the ending runs on this object's thread: it shows windows and joins the
        // worker, which a thread cannot do to itself.
        QMetaObject::invokeMethod(
            this, [this, result] { imageHostUploadEnded(result.link, result.errorText); }, Qt::QueuedConnection);
    });
}

void DocumentMail::imageHostUploadEnded(const QString& link, const QString& errorText)
{
    // Joining comes first because it ends the busy state, and because a new std::thread may not be
    // assigned over one that is still joinable.
    if (m_hostWorker.joinable())
        m_hostWorker.join();
    if (ProgressIndicatorWindowController* progress = m_upload.progressIndicatorWindowController())
        progress->hide();
    if (!errorText.isEmpty()) {
        // The error text comes masked: the token never reaches a log.
        qWarning("file upload failed: %s", qPrintable(errorText));
        stopRequest();
        Alert(kUploadFailed, kUploadFailedText, {QStringLiteral("Cancel")}).runModal(m_document.documentWindow());
        return;
    }
    QList<UploadItem> items = m_upload.uploadItemArray();
    // The link is kept twice: in the upload item and, below, in the document, where pictureSource
    // reads it.
    items.first().dropboxLink = link;
    m_upload.setUploadItemArray(items);
    m_document.setDropboxLink(link);
    m_document.setUploadCounter(int(items.size()));
    continueAfterHosting();
}

void DocumentMail::continueAfterHosting()
{
    if (m_document.showCodeOnlyFlag()) {
        presentGeneratedSourceCode();
        return;
    }
    if (sendStep())
        sendStep()(m_document);
}

// The option is read anew, not remembered from the upload. The image host gives the stored link,
// FTP gives a web address built from the base address and the remote name, and anything else, FTP
// with an empty list included, gives the bare file name. The FTP case also sets the document's
// upload counter to 0.
QString DocumentMail::pictureSource() const
{
    const QString option = ImageStorageOption::current();
    if (option == ImageStorageOption::kImageHost)
        return m_document.dropboxLink();
    if (option == ImageStorageOption::kFTP && !m_upload.uploadItemArray().isEmpty()) {
        m_document.setUploadCounter(0);
        return FTPAccount::webAddress(UserDefaults::standard().stringForKey(FTPAccount::kBaseURL),
                                      {m_upload.uploadItemArray().constFirst().remoteFileName});
    }
    return ImageMapEmail::kPictureFileName;
}

QString DocumentMail::generateEmailCode()
{
    const QString code = ImageMapEmail::emailCode(m_document, pictureSource());
    return code;
}

QString DocumentMail::generateImageMapEmail()
{
    const QString path = workingFile(ImageMapEmail::kPageFileName);
    return writeFile(path, ImageMapEmail::encodeGeneratedHtml(generateEmailCode())) ? path : QString();
}

void DocumentMail::presentGeneratedSourceCode()
{
    // Lowered before the code is shown, so the next request does not inherit the code-only ending.
    m_document.setShowCodeOnlyFlag(false);
    m_document.presentCode(kCodeTitle, generateEmailCode());
}
