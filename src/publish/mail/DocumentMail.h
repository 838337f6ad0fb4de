#pragma once

#include <QDateTime>
#include "platform/transfer/TransferTimeouts.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <thread>

class DocumentUpload;
class SKTDocument;

// The HTML e-mail of a page document: the page picture saved in the working folder, hosted as the image
// storage option says (by FTP through the document's upload, or attached), then the e-mail page written for
// the send step or shown in the code window when only the code was asked for.
class DocumentMail : public QObject {
    Q_OBJECT

public:
    DocumentMail(SKTDocument& document, DocumentUpload& upload);
    // A running image host upload is stopped and waited for; its result is dropped.
    ~DocumentMail() override;

    // What sends the written e-mail page (the recipients sheet's step); nothing is sent without one.
    using SendStep = std::function<void(SKTDocument&)>;
    static void setSendStep(SendStep step);
    // Tests shorten the image host's limits; the application keeps the defaults.
    void setTransferTimeouts(const TransferTimeouts& timeouts) { m_timeouts = timeouts; }

    // Saves and hosts the picture, then continues: at once when attached, after the upload by FTP or to the
    // image host (which runs on a worker of its own).
    void uploadPNG();
    // The recipients sheet's send: the picture is hosted and the flow ends in the send step. Nothing starts
    // while a picture is on its way.
    void uploadPNGToSend();
    // The page picture as PNG at the path (kept as the document's mailImage); false when nothing was
    // rendered or written.
    bool savePNG(const QString& path);
    // The e-mail page with the picture's source the storage option gives.
    QString generateEmailCode();
    // Writes the e-mail page to "imagemap.html" in the working folder; answers that path, empty when it
    // could not be written.
    QString generateImageMapEmail();
    // Shows the e-mail page in the document's code window, titled "HTML Code".
    void presentGeneratedSourceCode();
    // The picture is where the mail can reach it: the code window when only the code was asked for, else
    // the send step.
    void continueAfterHosting();
    bool isUploadingToImageHost() const { return m_hostWorker.joinable(); }

    // What names the picture on a host: the time as "MMMddyyyyddddHHmmss" in US English. The calendar year
    // and the 24-hour clock, so pictures of mails sent at different times never share a name.
    static QString timeStamp(const QDateTime& when);

public Q_SLOTS:
    // The mail products' source-code item: the flow ends in the code window instead of sending.
    void showMailSourceCode();

private:
    void startRequest(bool codeOnly);
    bool isBusy() const;
    // A request that stops before its end leaves no code-only state behind for the next one.
    void stopRequest();
    QString pictureSource() const;
    void startImageHostUpload();
    // The worker's result, on the GUI thread.
    void imageHostUploadEnded(const QString& link, const QString& errorText);
    void stopImageHostUpload();

    SKTDocument& m_document;
    DocumentUpload& m_upload;
    TransferTimeouts m_timeouts;
    std::atomic_bool m_stopHostUpload = false;
    std::thread m_hostWorker;
};
