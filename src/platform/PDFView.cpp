/*
 * Writes the document out as PDF data, reads it back as one image per page, and paints the images
 * in a column inside the scroll area. The column refers to the view's own page list, so after
 * setDocument changes that list it must call layOutPages to size and repaint the column. Resizing
 * the view runs the same layout with the images already made.
 */
#include "platform/PDFView.h"

#include "platform/PDFDocument.h"
#include "platform/PdfImageRep.h"

#include <QPainter>
#include <QResizeEvent>

namespace {

constexpr int kPageGap = 8;

// The pages scaled to the width it is given, on the grey of a desk.
class PageColumn : public QWidget {
public:
    explicit PageColumn(const QList<QImage>& pages, QWidget* parent)
        : QWidget(parent)
        , m_pages(pages)
    {}

    // The column's height when each page is `width` wide.
    int heightForPageWidth(int width) const
    {
        // One gap above the first page and one below each page, in step with paintEvent: two pages
        // scaled to 400 high give 8 + 408 + 408 = 824.
        int height = kPageGap;
        for (const QImage& page : m_pages)
            height += scaledHeight(page, width) + kPageGap;
        return height;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0x9A, 0x9A, 0x9A));
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const int width = this->width() - 2 * kPageGap;
        int top = kPageGap;
        for (const QImage& page : m_pages) {
            const int height = scaledHeight(page, width);
            painter.drawImage(QRect(kPageGap, top, width, height), page);
            top += height + kPageGap;
        }
    }

private:
    static int scaledHeight(const QImage& page, int width)
    {
        // Keeps the proportions: a 600 by 800 page at width 300 is 400 high. A null image has
        // width 0, so it takes no height and never divides by zero.
        return page.width() > 0 ? qRound(double(page.height()) * width / page.width()) : 0;
    }

    const QList<QImage>& m_pages;
};

} // namespace

PDFView::PDFView(QWidget* parent)
    : QScrollArea(parent)
{
    setWidget(new PageColumn(m_pages, this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

bool PDFView::setDocument(const PDFDocument& document)
{
    m_pages.clear();
    const std::unique_ptr<PdfImageRep> pages = PdfImageRep::imageRepWithData(document.dataRepresentation());
    // Data that cannot be read gives a null reader; the loop is then skipped and the list stays
    // empty.
    for (int index = 0; pages && index < pages->pageCount(); ++index) {
        pages->setCurrentPage(index);
        m_pages.append(pages->image());
    }
    layOutPages();
    return pages != nullptr;
}

void PDFView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    layOutPages();
}

void PDFView::layOutPages()
{
    const int width = viewport()->width();
    widget()->resize(width, static_cast<PageColumn*>(widget())->heightForPageWidth(width - 2 * kPageGap));
    // A new document may need the same column size, and then the resize alone would repaint
    // nothing.
    widget()->update();
}
