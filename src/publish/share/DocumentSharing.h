#pragma once

#include <QObject>
#include <QString>

#include <memory>

class SKTDocument;
class ShareWindowController;
class QWidget;

// The share window of a page document and what its buttons do: open the published page in the browser,
// copy its link or the page image, hand the link and image to the mail program, save the page as a picture
// or PDF, or rate the application. The slots are the buttons' operations; the application also sends the
// Share menu item's action here.
class DocumentSharing : public QObject {
    Q_OBJECT

public:
    static inline const QString kPublishedText = QStringLiteral("Successfully published!\n\n%1");

    explicit DocumentSharing(SKTDocument& document);
    ~DocumentSharing() override;

    // Made on first use for the document; null before.
    ShareWindowController* shareWindowController() const { return m_shareWindowController.get(); }
    // The share window of a page just published at the link.
    void showPublished(const QString& link);

public Q_SLOTS:
    void showShareWindowController();
    void hideShareWindowControllerPanel();
    // Opens shareLink in the web browser; only web addresses (http, https) are opened, and the user is told
    // why when none is opened.
    void launchInSafari();
    void sendShareLinkToClipboard();
    void sendShareImageToClipboard();
    // The link and the page image (attached) go to the mail program, subject "Shared work from <product>".
    void shareByEmail();
    // The share window goes and the feedback sheet comes.
    void rateApp();
    void exportPNGPageFromShare();
    void exportJPEGPageFromShare();
    void exportPDFPageFromShare();
    void exportAllPDF();
    void exportAllPDFFast();

private:
    // Shows the share window with the label given.
    void showWithLabel(const QString& label);
    // Over the share window while it shows, else over the document's window.
    QWidget* alertParent() const;
    // False (after telling the user) when the page has not been published, so it has no link to share.
    bool hasShareLink() const;
    // The page image written for the mail program; null when there is none.
    QString writeShareImage();

    SKTDocument& m_document;
    std::unique_ptr<ShareWindowController> m_shareWindowController;
};
