#pragma once

#include "document/core/DocumentPublishing.h"

#include <memory>

class QTemporaryDir;
class SKTDocument;
class VelkWebPreviewWindowController;
class WebPreviewWindowController;

// The page document's previews, exports and page image. The document owns it; its preview windows and the
// copies the desktop previews show go with it.
class PagePublishing : public DocumentPublishing {
public:
    explicit PagePublishing(SKTDocument& document);
    ~PagePublishing() override;

    // Every document made from now on gets one.
    static void install();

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
    // Writes the page as for publishing; answers the page file, null after telling the user why not.
    QString preparePreview(bool presentation);

    SKTDocument& m_document;
    // The copy goes after the window that shows it.
    std::unique_ptr<QTemporaryDir> m_webPreviewCopy;
    std::unique_ptr<VelkWebPreviewWindowController> m_webPreview;
    std::unique_ptr<WebPreviewWindowController> m_mobilePreview;
};
