/*
 * Sizes the canvas view from presets, mail widths, confirmed sizes, the page's fixed size or a
 * print sheet, with showCanvasSize as the one way to the view. Presets and confirmed sizes reach
 * only the view, so resetCanvasSize can bring the page's own size back; the mail and print paths
 * write the page's canvas state first and then show it. The document is held as a reference to the
 * window's pointer, so each call sees the current one, and methods that need it return early when
 * it is null. Ruler units take a separate path to both rulers and the user defaults.
 */
#include "window/canvas/CanvasSizing.h"

#include "canvas/view/CanvasRuler.h"
#include "canvas/view/SKTGraphicView.h"
#include "canvas/view/SKTZoomingScrollView.h"
#include "document/core/PrintSheetCanvas.h"
#include "document/facade/SKTDocument.h"
#include "platform/SegmentedControl.h"
#include "platform/UserDefaults.h"
#include "profile/DataCentre.h"
#include "window/canvas/PageSizeUndo.h"

namespace {

// The canvas presets, width by height.
constexpr QSize kMobileCanvas(450, 5000);
constexpr QSize kFullCanvas(1250, 10000);
constexpr QSize kWideCanvas(2500, 50000);

constexpr int kStandardMailWidth = 700;
constexpr int kWideMailWidth = 900;
// These strings are kept in the page's mailCanvasType and compared by adjustCanvasSizeType, so a
// respelled "Standard" would turn pages that hold the old spelling into 900 wide ones.
const QString kStandardMail = QStringLiteral("Standard");
const QString kExtraWideMail = QStringLiteral("Extra Wide");
const QString kFlexMail = QStringLiteral("Flex");

// Left out of tr() because the string is saved in the user defaults; a translated one would change
// with the language.
const QString kPointsUnit = QStringLiteral("Points");
const QString kCentimetersUnit = QStringLiteral("Centimeters");
const QString kInchesUnit = QStringLiteral("Inches");
const QString kRulerUnitsDefault = QStringLiteral("RulerUnits");

const QString kA4Paper = QStringLiteral("A4");
const QString kLetterPaper = QStringLiteral("na-letter");

} // namespace

CanvasSizing::CanvasSizing(SKTDocument* const& document, SKTGraphicView& canvas,
                           SKTZoomingScrollView& scrollView, QWidget& window)
    : m_document(document)
    , m_graphicView(canvas)
    , m_zoomingScrollView(scrollView)
{
    m_canvasSizeToolbarItem = new SegmentedControl({tr("Mobile"), tr("Full"), tr("Wide")}, &window);
    m_canvasSizeToolbarItem->setObjectName(QStringLiteral("canvasSizeToolbarItem"));
    m_canvasSizeToolbarItem->hide();
    // The slot takes no segment and reads it back from the control. The paper and card controls
    // have no connection here; adjustPageSize reads them when it runs.
    connect(m_canvasSizeToolbarItem, &SegmentedControl::activated, this, &CanvasSizing::setCanvasSize);
    m_paperSizeSegmentedControl = new SegmentedControl({tr("Letter"), tr("A4")}, &window);
    m_paperSizeSegmentedControl->setObjectName(QStringLiteral("paperSizeSegmentedControl"));
    m_paperSizeSegmentedControl->hide();
    m_numOfCardsPerSheetSegmentedControl = new SegmentedControl({tr("10"), tr("8")}, &window);
    m_numOfCardsPerSheetSegmentedControl->setObjectName(QStringLiteral("numOfCardsPerSheetSegmentedControl"));
    m_numOfCardsPerSheetSegmentedControl->hide();
}

void CanvasSizing::showCanvasSize(const QSizeF& size)
{
    m_graphicView.setCanvasSize(size);
}

// ---- Presets: the canvas only; the page and the product keep their sizes.

void CanvasSizing::setCanvasSize()
{
    switch (m_canvasSizeToolbarItem->selectedSegment()) {
    case 0:
        setMobileCanvasSize();
        break;
    case 1:
        setFullCanvasSize();
        break;
    // Segment 2 and any unexpected value give the wide canvas, whereas setMailCanvasSize ignores
    // values it doesn't know.
    default:
        setWideCanvasSize();
        break;
    }
}

void CanvasSizing::setMobileCanvasSize()
{
    showCanvasSize(kMobileCanvas);
}

void CanvasSizing::setFullCanvasSize()
{
    showCanvasSize(kFullCanvas);
}

void CanvasSizing::setWideCanvasSize()
{
    showCanvasSize(kWideCanvas);
}

void CanvasSizing::setMailCanvasSize(const SegmentedControl& sender)
{
    switch (sender.selectedSegment()) {
    case 0:
        setStandardMailCanvasSize();
        break;
    case 1:
        setExtraWideMailCanvasSize();
        break;
    case 2:
        setFlexMailCanvasSize();
        break;
    default:
        break;
    }
}

void CanvasSizing::setStandardMailCanvasSize()
{
    setMailCanvas(kStandardMailWidth, kStandardMail);
}

void CanvasSizing::setExtraWideMailCanvasSize()
{
    setMailCanvas(kWideMailWidth, kExtraWideMail);
}

void CanvasSizing::setFlexMailCanvasSize()
{
    // Flex has the same 900 width as Extra Wide, so only the stored type tells the two apart.
    setMailCanvas(kWideMailWidth, kFlexMail);
}

void CanvasSizing::setMailCanvas(int width, const QString& type)
{
    if (!m_document)
        return;
    PageCanvasState& canvas = m_document->canvasState();
    canvas.canvasWidth = width;
    canvas.mailCanvasType = type;
    // The height stays the page's own: Standard on a page with canvasHeight 5000 shows 700 by
    // 5000.
    showCanvasSize(QSizeF(width, canvas.canvasHeight));
}

void CanvasSizing::adjustCanvasSizeType()
{
    if (!m_document)
        return;
    PageCanvasState& canvas = m_document->canvasState();
    // Derives the width again from the stored type and overwrites canvasWidth. Only "Standard"
    // gives 700; every other string gives 900.
    canvas.canvasWidth = canvas.mailCanvasType == kStandardMail ? kStandardMailWidth : kWideMailWidth;
    showCanvasSize(QSizeF(canvas.canvasWidth, canvas.canvasHeight));
}

void CanvasSizing::setConfirmedCanvasSize(int width, int height)
{
    showCanvasSize(QSizeF(width, height));
}

void CanvasSizing::resetCanvasSize()
{
    if (!m_document)
        return;
    const SKTDocument& d = *m_document;
    // The fixed size counts only with the flag at 1 and both sides positive, so 800 by 0 falls
    // back to the canvas state.
    if (d.docSpecificFixedCanvasFlag() == 1 && d.docSpecificPageWidth() > 0 && d.docSpecificPageHeight() > 0)
        showCanvasSize(QSizeF(d.docSpecificPageWidth(), d.docSpecificPageHeight()));
    else
        showCanvasSize(QSizeF(d.canvasState().canvasWidth, d.canvasState().canvasHeight));
}

// ---- Print canvases: the page's sheet sets its canvas up.

void CanvasSizing::adjustPageSize()
{
    if (!m_document)
        return;
    PageCanvasState& canvas = m_document->canvasState();
    // With a paper choice the sheet comes from the two controls, where anything but segment 1
    // means Letter or 10 cards: paper segment 1 with card segment 0 asks for 10 cards on A4.
    // Otherwise the page's selected sheet is used.
    if (DataCentre::profile().paperSizeChoice) {
        const QString paper = m_paperSizeSegmentedControl->selectedSegment() == 1 ? kA4Paper : kLetterPaper;
        const int cards = m_numOfCardsPerSheetSegmentedControl->selectedSegment() == 1 ? 8 : 10;
        applyPrintSheet(DataCentre::grabLabelHelperBasedOnSelection(cards, paper));
    } else {
        applyPrintSheet(canvas.grabLabelHelper(canvas.selectedPrintSheet));
    }
    // A null sheet makes applyPrintSheet return before showing anything, so this still brings the
    // view to the page's current canvas size.
    showCanvasSize(QSizeF(canvas.canvasWidth, canvas.canvasHeight));
}

void CanvasSizing::applyPrintSheet(const std::shared_ptr<const LabelHelper>& sheet)
{
    if (!m_document || !sheet)
        return;
    // Must come before the size is read, or the view would get the canvas as it was before the
    // sheet.
    PrintSheetCanvas::apply(*m_document, sheet);
    const PageCanvasState& canvas = m_document->canvasState();
    showCanvasSize(QSizeF(canvas.canvasWidth, canvas.canvasHeight));
}

void CanvasSizing::rotateCanvas90Right()
{
    turnPrintCanvas(90);
}

void CanvasSizing::rotateCanvas0()
{
    turnPrintCanvas(0);
}

void CanvasSizing::turnPrintCanvas(int rotation)
{
    if (!m_document)
        return;
    // Constructed before the rotation and sheet change and recorded after them, so the two calls
    // enclose the whole change; keep that order.
    const PageSizeUndo sizeChange(*m_document);
    PageCanvasState& canvas = m_document->canvasState();
    // The angle is absolute, so turning right twice still leaves 90. It is set first so that the
    // canvas state already holds the new turn when the sheet is applied.
    canvas.canvasRotation = rotation;
    applyPrintSheet(canvas.grabLabelHelper(canvas.selectedPrintSheet));
    showCanvasSize(QSizeF(canvas.canvasWidth, canvas.canvasHeight));
    // The callback keeps the document of this moment and compares it with the window's current
    // one, so it leaves the view alone once the window shows another document.
    sizeChange.record(*m_document, this, [this, document = m_document] {
        if (m_document == document)
            resetCanvasSize();
    });
}

// ---- Rulers: the choice is also the next window's.

void CanvasSizing::updateRulers_points()
{
    applyRulerUnits(kPointsUnit);
}

void CanvasSizing::updateRulers_centimeters()
{
    applyRulerUnits(kCentimetersUnit);
}

void CanvasSizing::updateRulers_inches()
{
    applyRulerUnits(kInchesUnit);
}

void CanvasSizing::applyRulerUnits(const QString& units)
{
    m_zoomingScrollView.horizontalRuler()->setMeasurementUnits(units);
    m_zoomingScrollView.verticalRuler()->setMeasurementUnits(units);
    UserDefaults::standard().setObject(units, kRulerUnitsDefault);
}
