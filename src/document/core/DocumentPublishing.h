#pragma once

#include <QImage>

// What the page document does to show its page outside the editor: previews, exports and the page image.
// The publishing subsystem implements it; the document owns one, made at first use by the installed maker
// (none in headless runs, where these operations do nothing).
class DocumentPublishing {
public:
    virtual ~DocumentPublishing() = default;

    // Writes the page into the working folder (published text with the flag); answers the page file written.
    virtual QString prepForPresentation(bool flag) = 0;
    virtual void showWebPreview() = 0;
    virtual void showMobileWebPreview() = 0;
    // The page drawn by the document's window, one pixel per point; null without a window or for an empty
    // size. Also kept as the document's mailImage.
    virtual QImage generatePNG(bool clearBackground) = 0;
    virtual void exportFileTo() = 0;
    virtual void exportZip() = 0;
    virtual void exportPNGPage() = 0;
    virtual void exportJPEGPage() = 0;
    virtual void exportPDFPage() = 0;
};
