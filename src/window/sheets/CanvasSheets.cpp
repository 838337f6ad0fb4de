#include "window/sheets/CanvasSheets.h"

#include "document/core/DocumentAlerts.h"
#include "document/core/DocumentTitle.h"
#include "document/facade/SKTDocument.h"
#include "platform/NumberField.h"
#include "platform/SegmentedControl.h"
#include "profile/DataCentre.h"
#include "profile/PageSizeLimits.h"
#include "window/canvas/CanvasSizing.h"

#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace {

// Room around the objects that the proposed automatic size leaves.
constexpr int kSnapshotMargin = 50;
constexpr int kFixedSizeSegment = 1;
// The answer that ends a sheet, whichever button closed it.
constexpr int kSheetDoneCode = 1;

// What the fixed size may be: a page larger than the products' largest canvas could not be drawn or
// pictured as theirs are.
const NumberRange kWidthRange{QStringLiteral("Width"), 1, PageSizeLimits::kLargestWidth};
const NumberRange kHeightRange{QStringLiteral("Height"), 1, PageSizeLimits::kLargestHeight};

// The sheet last opened goes when the next one opens.
template <typename Sheet> Sheet* replaceSheet(QPointer<Sheet>& kept, QWidget* window)
{
    if (kept)
        kept->deleteLater();
    kept = new Sheet(window);
    return kept;
}

} // namespace

CanvasSheets::CanvasSheets(SKTDocument* const& document, CanvasSizing& sizing, QWidget& window)
    : m_document(document)
    , m_canvasSizing(sizing)
    , m_window(window)
{}

void CanvasSheets::closeSheet(QDialog* sheet)
{
    if (sheet)
        sheet->done(kSheetDoneCode);
}

// ---- Canvas size

void CanvasSheets::showAdjustCanvasSheet()
{
    if (!m_document)
        return;
    AdjustCanvasSizeWindowController* sheet = replaceSheet(m_adjustCanvasSheet, &m_window);
    connect(sheet->cancelButton(), &QPushButton::clicked, this,
            &CanvasSheets::cancelAdjustCanvasWindowControllerSheet);
    connect(sheet->saveButton(), &QPushButton::clicked, this,
            &CanvasSheets::saveAdjustCanvasWindowControllerSheet);

    const SKTDocument& d = *m_document;
    const bool fixed = d.docSpecificFixedCanvasFlag() == 1;
    int width = d.docSpecificPageWidth();
    int height = d.docSpecificPageHeight();
    if (!fixed) {
        const int margin = DataCentre::profile().noSnapshotMargin ? 0 : kSnapshotMargin;
        width = d.findMaxScreenWidth() + margin;
        height = d.findMaxScreenHeight() + margin;
    }
    sheet->widthTextField()->setText(QString::number(width));
    sheet->heightTextField()->setText(QString::number(height));
    sheet->adjustmentSegmentedControl()->setSelectedSegment(fixed ? kFixedSizeSegment : 0);
    sheet->updateTypeOfCanvasSize();
    sheet->open();
}

void CanvasSheets::saveAdjustCanvasWindowControllerSheet()
{
    AdjustCanvasSizeWindowController* sheet = m_adjustCanvasSheet;
    if (!sheet || !m_document)
        return;
    const int segment = sheet->adjustmentSegmentedControl()->selectedSegment();
    const QString widthText = sheet->widthTextField()->text();
    const QString heightText = sheet->heightTextField()->text();
    // A size the page cannot be drawn at is refused with the range it may take; the sheet stays open.
    if (segment == kFixedSizeSegment && (!NumberField::accepted(*sheet->widthTextField(), kWidthRange) ||
                                         !NumberField::accepted(*sheet->heightTextField(), kHeightRange)))
        return;
    const std::optional<int> width = NumberField::value(widthText, kWidthRange);
    const std::optional<int> height = NumberField::value(heightText, kHeightRange);
    closeSheet(sheet);
    SKTDocument& d = *m_document;
    d.setDocSpecificFixedCanvasFlag(segment);
    if (segment != kFixedSizeSegment) {
        d.setDocSpecificPageHeight(0);
        d.setDocSpecificPageWidth(0);
        m_canvasSizing.showCanvasSize(QSizeF(d.canvasState().canvasWidth, d.canvasState().canvasHeight));
    } else {
        d.setDocSpecificPageHeight(*height);
        d.setDocSpecificPageWidth(*width);
        m_canvasSizing.showCanvasSize(QSizeF(*width, *height));
    }
    // The size is part of the page file: closing must offer to save it.
    d.setDocumentEdited(true);
}

void CanvasSheets::cancelAdjustCanvasWindowControllerSheet()
{
    closeSheet(m_adjustCanvasSheet);
}

// ---- Page title

void CanvasSheets::showAdjustPageNumberSheet()
{
    if (!m_document)
        return;
    PageNumberWindowController* sheet = replaceSheet(m_pageNumberSheet, &m_window);
    connect(sheet->cancelButton(), &QPushButton::clicked, this,
            &CanvasSheets::cancelAdjustPageNumberWindowControllerSheet);
    connect(sheet->saveButton(), &QPushButton::clicked, this,
            &CanvasSheets::saveAdjustPageNumberWindowControllerSheet);
    sheet->pageTitleTextField()->setText(m_document->pageOfficialName());
    sheet->pageFileNameTextField()->setText(m_document->pageName());
    // A record's page takes its title from the record at every save: a title typed here would not last.
    if (!DocumentTitle::recordName(m_document->settings()).isNull())
        sheet->showTitleOfRecord();
    sheet->open();
}

void CanvasSheets::saveAdjustPageNumberWindowControllerSheet()
{
    PageNumberWindowController* sheet = m_pageNumberSheet;
    if (!sheet || !m_document)
        return;
    closeSheet(sheet);
    const QString title = sheet->pageTitleTextField()->text();
    if (title == m_document->pageOfficialName())
        return;
    m_document->setPageOfficialName(title);
    DocumentAlerts::showSaveResult(*m_document, m_document->saving().askPageToSaveItself());
}

void CanvasSheets::cancelAdjustPageNumberWindowControllerSheet()
{
    closeSheet(m_pageNumberSheet);
}
