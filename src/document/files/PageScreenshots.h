#pragma once

#include <QFuture>
#include <QStringList>

class ImageFileLedger;
class QImage;
class QSize;
class QString;
class PageContent;
class QSizeF;

namespace PngBands {
class Store;
}

// The page's two screenshots beside its folder: "page.png" and the one twice its size, "page@2x.png".
namespace PageScreenshots {

// The names of the page's screenshots beside a page file of that base name: "page.png" and "page@2x.png".
QStringList fileNames(const QString& baseName);

// The page's size in points: the document's own fixed size, else the default page size, else what the
// graphics reach; as tall as the page is shown (PageExtent).
QSizeF pagePictureSize(const PageContent& document);

// The part of the page its screenshots show, as its window draws it now (edits not saved included), at
// `pixels` (the page's own size where empty). Null without a window or for an empty page.
QImage drawnPicture(PageContent& document, const QSize& pixels);

// The page as its larger screenshot shows it, which the template chooser shows: drawn straight at that size
// (the page's own size without a screenshot size). Null as drawnPicture.
QImage drawnScreenshot(PageContent& document);

// Draws the page's picture for its screenshots (on the GUI thread) and starts writing them from it; the
// future ends when they are written. Nothing starts for a page without a folder. With `bands`, the
// screenshots are packed with the bands of the pictures packed with it before, which must outlive the future.
QFuture<void> start(PageContent& document, ImageFileLedger& ledger, PngBands::Store* bands = nullptr);

// Whether the page has a window to draw its screenshots but none beside its folder: a page saved without a
// window, or whose screenshots were deleted, gets them from its next save even if nothing else changed.
bool missing(const PageContent& document);

// Scales, encodes and writes the screenshots of the picture on a worker thread, so a save writes its
// page meanwhile. Files that already hold this picture at these sizes are left as they are; without a
// picture the screenshots of the last save stay.
QFuture<void> write(const QImage& picture, const QString& pagePath, int screenshotSize,
                    ImageFileLedger& ledger, PngBands::Store* bands = nullptr);

} // namespace PageScreenshots
