#pragma once

#include "platform/PDFDocument.h"
#include "print/PageSink.h"

#include <QString>

class QWidget;

// Saving a PDF document where the user chooses, through the save panel.
namespace PdfOutput {

// The chosen path with "PDF" appended when it has no extension.
QString withPdfExtension(const QString& path);

// The path chosen in a save panel of type "PDF" suggesting the name, with the extension it needs; null when
// the user cancelled.
QString chooseFile(const QString& suggestedName, QWidget* parent);

// A save panel of type "PDF" suggesting the name; on OK the document is written (with the reduce-size
// option when asked) and a failed write is told with its path. A document without pages is not offered:
// the user is told there is nothing to export. Answers the path written, or a null string.
QString saveThroughPanel(const PDFDocument& document, const QString& suggestedName, bool reduceSize,
                         QWidget* parent);

// Writes the document to the path chosen before; a document without pages is not written (the user is told
// there is nothing to export), and a failed write is told with its path. False when nothing was written.
bool saveTo(const PDFDocument& document, const QString& path, bool reduceSize, QWidget* parent);

// The page image as a page of its own size, or of the size given in points, the image filling it.
PDFPage pageOfImage(const QImage& image, const QSizeF& size = {});

// The page image over several pages, one per band of the page (in the image's own points), each page the
// band's size.
PDFDocument pagesOfImage(const QImage& image, const QList<QRectF>& bands);

// The pages of a run written into a PDF file one at a time. A failed write is told with its path; a run
// stopped keeps the pages made in the file, and one stopped before any page writes none.
class FileSink : public PageSink {
public:
    FileSink(const QString& path, bool reduceSize);

    Packed pack(PDFPage page) const override;
    bool addPacked(const Packed& page) override;
    bool finish(QWidget* parent) override;
    void tellStopped(int made, int total, QWidget* parent) const override;

private:
    QString m_path;
    bool m_reduceSize;
    std::unique_ptr<PdfFileWriter> m_writer;
    int m_pages = 0;
};

} // namespace PdfOutput
