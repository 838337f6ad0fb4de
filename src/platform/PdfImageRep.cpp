/*
 * Opens PDF data through a library loaded at run time and passes each request on to the pages
 * object the library made, for the current page. Creation fails with null when the library or the
 * data cannot be opened, so an existing object has its pages and the methods use them unchecked.
 */
#include "platform/PdfImageRep.h"

#include "platform/PdfPages.h"

#include <QLibrary>

namespace {

// Loaded once, on the first PDF, and kept for the rest of the run.
PdfPagesOpener pdfPagesOpener()
{
    // A failed load is remembered too: later calls get the same null without another try or
    // warning. The library stays loaded after the local QLibrary is destroyed, so the pointer
    // remains usable.
    static const PdfPagesOpener opener = [] {
        QLibrary module(QStringLiteral(VELK_PDF_MODULE));
        const auto found = reinterpret_cast<PdfPagesOpener>(module.resolve(kPdfPagesOpener));
        if (!found)
            qWarning("The PDF module could not be loaded: %s", qPrintable(module.errorString()));
        return found;
    }();
    return opener;
}

} // namespace

PdfImageRep::PdfImageRep(std::unique_ptr<PdfPages> pages)
    : m_pages(std::move(pages))
{}

PdfImageRep::~PdfImageRep() = default;

std::unique_ptr<PdfImageRep> PdfImageRep::imageRepWithData(const QByteArray& data)
{
    const PdfPagesOpener open = pdfPagesOpener();
    std::unique_ptr<PdfPages> pages(open ? open(data) : nullptr);
    if (!pages)
        return nullptr;
    return std::unique_ptr<PdfImageRep>(new PdfImageRep(std::move(pages)));
}

int PdfImageRep::pageCount() const
{
    return m_pages->pageCount();
}

void PdfImageRep::setCurrentPage(int page)
{
    // With three pages, 0 to 2 are taken; 3 or -1 leaves the current page as it was.
    if (page >= 0 && page < pageCount())
        m_currentPage = page;
}

QImage PdfImageRep::image() const
{
    return m_pages->renderPage(m_currentPage);
}

QSizeF PdfImageRep::pageSize() const
{
    return m_pages->pageSize(m_currentPage);
}

QImage PdfImageRep::imageAt(double dotsPerInch) const
{
    return m_pages->renderPageAt(m_currentPage, dotsPerInch);
}
