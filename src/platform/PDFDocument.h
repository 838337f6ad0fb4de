#pragma once

#include "platform/RecordedPicture.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>
#include <utility>

// A picture placed on a PDF page, its frame in points from the page's top left.
struct PlacedPicture {
    QImage image;
    QRectF frame;
    // Or, where `image` is null, the picture as image file data, read only while its page is written: a
    // document of many pictures keeps them small until then.
    QByteArray imageData = {};
    // Or, where both are null, the picture drawn or read only while its page is written, for the same reason.
    RecordedPicture drawing = {};

    QImage picture() const
    {
        if (!image.isNull())
            return image;
        return imageData.isEmpty() ? drawing.drawn() : QImage::fromData(imageData);
    }
    // The same for every copy of the picture's data or drawing; null for a picture given as an image.
    const void* sharedIdentity() const
    {
        if (!image.isNull())
            return nullptr;
        return imageData.isEmpty() ? drawing.identity() : imageData.constData();
    }
    // Whether it holds a picture at all.
    bool isEmpty() const { return image.isNull() && imageData.isEmpty() && drawing.isNull(); }
};

// One page: its size in points and the pictures drawn on it in order.
struct PDFPage {
    QSizeF size;
    QList<PlacedPicture> pictures;
};

// The pictures of a page as it is drawn: one placed on several spots (one data or drawing) is made once and
// kept while the page is drawn; any other is made for its turn only, so drawing a page holds no more than
// the picture it draws and those it shows again.
class PagePictures {
public:
    explicit PagePictures(const PDFPage& page);
    // The picture as `make` makes it from the placed picture, made once for `variant` where it is shared.
    template <typename Make> QImage picture(const PlacedPicture& placed, Make make, const QSize& variant = {})
    {
        const void* shared = placed.sharedIdentity();
        if (!shared || m_uses.value(shared) < 2)
            return make(placed);
        const auto key = std::make_pair(shared, variant);
        auto found = m_kept.find(key);
        if (found == m_kept.end())
            found = m_kept.insert(key, make(placed));
        return *found;
    }

private:
    QHash<const void*, int> m_uses;
    QHash<std::pair<const void*, QSize>, QImage> m_kept;
};

// The page with every picture drawn or read now, a picture on many spots once: for a page drawn where
// nothing more should be made (on the GUI thread).
PDFPage withPicturesMade(PDFPage page);

// A PDF document made of pages of placed pictures, written with Qt's PDF writer. Pages can be joined from
// other documents in any order; the written file has one PDF page per page, each of its own size.
class PDFDocument {
public:
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    const PDFPage& pageAtIndex(int index) const { return m_pages.at(index); }
    // An index past the end appends.
    void insertPage(const PDFPage& page, int index);
    // Every page of the other document after the pages already here.
    void appendPagesOf(const PDFDocument& other);

    // The written document; a document without pages is an empty byte array. `reduceSize` brings pictures
    // down to at most 150 dots per inch of their placed size and stores them as JPEG.
    QByteArray dataRepresentation(bool reduceSize = false) const;
    // False when the file cannot be written; nothing is left half written under the path.
    bool writeToFile(const QString& path, bool reduceSize = false) const;

private:
    QList<PDFPage> m_pages;
};

class JoinedPdfFile;

// A PDF file written a page at a time: each page is written as PDFDocument writes it, as a document of its
// own that may be made on any thread apart from the others (pageData), and the pages are joined in their
// order as each is added, so a document of many pages is never held whole. Nothing is left under the path
// until finish() succeeds.
class PdfFileWriter {
public:
    // `reduceSize` as for PDFDocument::dataRepresentation.
    PdfFileWriter(const QString& path, bool reduceSize);
    ~PdfFileWriter();
    PdfFileWriter(const PdfFileWriter&) = delete;
    PdfFileWriter& operator=(const PdfFileWriter&) = delete;

    // The page as the file writes it, a PDF document of that one page; safe on any thread.
    static QByteArray pageData(const PDFPage& page, bool reduceSize);
    QByteArray pageData(const PDFPage& page) const { return pageData(page, m_reduceSize); }

    // False when the page could not be written.
    bool addPage(const PDFPage& page) { return addPageData(pageData(page)); }
    // A page made by pageData, in its turn; false when it could not be written.
    bool addPageData(const QByteArray& data);
    // Completes the file under its path; false when it could not be written. A writer not finished leaves
    // nothing behind.
    bool finish();

private:
    std::unique_ptr<JoinedPdfFile> m_file;
    bool m_reduceSize;
};
