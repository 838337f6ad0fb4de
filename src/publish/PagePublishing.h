#pragma once

#include "document/core/DocumentPublishing.h"

#include <QList>

#include <memory>

class DocumentMail;
class DocumentMailSending;
class DocumentPublish;
class DocumentSharing;
class DocumentUpload;
class QObject;
class WorkFolder;
class SKTDocument;
class VelkWebPreviewWindowController;
class WebPreviewWindowController;

// The page document's previews, exports, page image, uploads and share window. The document owns it; its
// preview windows, the copies the desktop previews show and a running upload (stopped and waited for) go
// with it. The document library cannot see this one, so the application puts the objects whose slots are
// menu and button actions into the responder chain right after the document.
class PagePublishing : public DocumentPublishing {
public:
    explicit PagePublishing(SKTDocument& document);
    ~PagePublishing() override;

    // Every document made from now on gets one.
    static void install();
    // The document's helper; null when none is installed.
    static PagePublishing* of(SKTDocument& document);
    // The objects that take the document's publishing actions, in the order they are asked.
    QList<QObject*> responders() const;
    DocumentUpload& upload() const { return *m_upload; }
    DocumentSharing& sharing() const { return *m_sharing; }
    DocumentPublish& publish() const { return *m_publish; }
    DocumentMail& mail() const { return *m_mail; }
    DocumentMailSending& sending() const { return *m_sending; }

    QString prepForPresentation(bool flag) override;
    void showWebPreview() override;
    void showMobileWebPreview() override;
    QImage generatePNG(bool clearBackground) override;
    void exportFileTo() override;
    void exportZip() override;
    void exportPNGPage() override;
    void exportJPEGPage() override;
    void exportPDFPage() override;

    VelkWebPreviewWindowController* webPreviewWindowController() const { return m_webPreview.get(); }
    WebPreviewWindowController* mobileWebPreviewWindowController() const { return m_mobilePreview.get(); }
    // The folder the desktop preview shows its copy of the page from; empty without one.
    QString webPreviewCopyPath() const;

private:
    // Writes the page as for publishing into its hidden publish file, which the desktop preview copies and
    // the mobile preview shows; answers the file, null after telling the user why not or when the user stops
    // at the objects it leaves out or at the page another program stored.
    QString preparePreview(bool presentation);

    SKTDocument& m_document;
    // The copy goes after the window that shows it.
    std::unique_ptr<WorkFolder> m_webPreviewCopy;
    std::unique_ptr<VelkWebPreviewWindowController> m_webPreview;
    std::unique_ptr<WebPreviewWindowController> m_mobilePreview;
    std::unique_ptr<DocumentSharing> m_sharing;
    // After the share window: a running job stops before anything its result would reach goes.
    std::unique_ptr<DocumentUpload> m_upload;
    // Read the upload, so they go first.
    std::unique_ptr<DocumentPublish> m_publish;
    std::unique_ptr<DocumentMail> m_mail;
    // Sends what the mail writes, so it goes first.
    std::unique_ptr<DocumentMailSending> m_sending;
};
