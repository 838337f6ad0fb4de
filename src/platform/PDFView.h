#pragma once

#include <QImage>
#include <QList>
#include <QScrollArea>

class PDFDocument;

// Shows the pages of a PDF document one under another, each as wide as the view, read back by the PDF
// reader so what is shown is what the written file holds.
class PDFView : public QScrollArea {
public:
    explicit PDFView(QWidget* parent = nullptr);

    // False when the document's data cannot be read back; the view is then empty.
    bool setDocument(const PDFDocument& document);
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    // Each page drawn at one pixel per point.
    const QList<QImage>& pages() const { return m_pages; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOutPages();

    QList<QImage> m_pages;
};
