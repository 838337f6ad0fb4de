/*
 * Writes PDF files in two ways: a whole document at once, or page by page through FileSink as a
 * run delivers them. saveThroughPanel joins chooseFile and saveTo, while the two image functions
 * build the pages to be written. FileSink packs pages apart from the writer, appends their data in
 * the order addPacked is called, and completes the file in finish.
 */
#include "print/PdfOutput.h"

#include "platform/FilePanel.h"
#include "print/PrintAlerts.h"

#include <QFileInfo>

namespace PdfOutput {

QString withPdfExtension(const QString& path)
{
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".PDF") : path;
}

QString chooseFile(const QString& suggestedName, QWidget* parent)
{
    FilePanelRequest request;
    request.kind = FilePanelRequest::Save;
    request.allowedFileTypes = {QStringLiteral("PDF")};
    request.nameFieldValue = suggestedName;
    const QString chosen = FilePanel::runSave(request, parent);
    // A cancelled panel must come back as a null string, since saveThroughPanel tests isNull().
    return chosen.isEmpty() ? QString() : withPdfExtension(chosen);
}

QString saveThroughPanel(const PDFDocument& document, const QString& suggestedName, bool reduceSize,
                         QWidget* parent)
{
    // Checked before the panel opens, so that no file name is asked for in vain; saveTo checks
    // again for callers that bring their own path.
    if (document.pageCount() == 0) {
        PrintAlerts::nothingToExport(parent);
        return {};
    }
    const QString path = chooseFile(suggestedName, parent);
    if (path.isNull() || !saveTo(document, path, reduceSize, parent))
        return {};
    return path;
}

bool saveTo(const PDFDocument& document, const QString& path, bool reduceSize, QWidget* parent)
{
    if (document.pageCount() == 0) {
        PrintAlerts::nothingToExport(parent);
        return false;
    }
    if (document.writeToFile(path, reduceSize))
        return true;
    PrintAlerts::pdfNotWritten(path, parent);
    return false;
}

PDFPage pageOfImage(const QImage& image, const QSizeF& size)
{
    // A size with either side zero or less counts as not given. An image 600 pixels wide at a
    // pixel ratio of 2 then makes a page 300 points wide.
    const QSizeF page = size.isEmpty() ? image.deviceIndependentSize() : size;
    return {page, {{image, QRectF(QPointF(0, 0), page)}}};
}

PDFDocument pagesOfImage(const QImage& image, const QList<QRectF>& bands)
{
    PDFDocument pages;
    const double pixelsPerPoint = image.devicePixelRatio();
    for (const QRectF& band : bands) {
        // Both edges are rounded the same way and the last pixel is left out, so touching bands
        // neither overlap nor leave a gap: at ratio 2, a band from 0 to 100.25 takes rows 0 to 200
        // and the next starts at 201.
        const QRect pixels(QPointF(band.topLeft() * pixelsPerPoint).toPoint(),
                           QPointF(band.bottomRight() * pixelsPerPoint).toPoint() - QPoint(1, 1));
        QImage part = image.copy(pixels);
        part.setDevicePixelRatio(pixelsPerPoint);
        pages.insertPage(pageOfImage(part, band.size()), pages.pageCount());
    }
    return pages;
}

FileSink::FileSink(const QString& path, bool reduceSize)
    : m_path(path)
    , m_reduceSize(reduceSize)
    , m_writer(std::make_unique<PdfFileWriter>(path, reduceSize))
{}

PageSink::Packed FileSink::pack(PDFPage page) const
{
    // Reads only m_reduceSize and never m_writer, as it may run while another page is being added.
    return {{}, PdfFileWriter::pageData(page, m_reduceSize)};
}

bool FileSink::addPacked(const Packed& page)
{
    // Counted before the write, so that a first page that fails is not taken by finish for a run
    // without pages.
    ++m_pages;
    return m_writer && m_writer->addPageData(page.data);
}

bool FileSink::finish(QWidget* parent)
{
    // A run stopped before its first page writes no file.
    if (m_pages == 0) {
        // Answering true lets PageRun::end go on to tellStopped.
        m_writer.reset();
        return true;
    }
    if (m_writer && m_writer->finish())
        return true;
    m_writer.reset();
    PrintAlerts::pdfNotWritten(m_path, parent);
    return false;
}

void FileSink::tellStopped(int made, int total, QWidget* parent) const
{
    PrintAlerts::pagesSavedStopped(made, total, m_path, parent);
}

} // namespace PdfOutput
