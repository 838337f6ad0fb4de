/*
 * Builds a line by packing its ends, colour, style and arrow flags into a property dictionary,
 * which a new SKTLine reads before it is inserted into the page. The three ready-made lines differ
 * only in their style and share one helper that ends in addTrueLine. The arrow half works on the
 * canvas's current selection: the show methods ask whether some selected line has or lacks a head
 * at one end, and the draw and hide methods set that head through PropertyUndo.
 */
#include "canvas/factories/CanvasLines.h"

#include "canvas/commands/PropertyUndo.h"
#include "canvas/factories/ObjectFactory.h"
#include "canvas/view/CanvasContext.h"
#include "document/core/GraphicClasses.h"
#include "document/facade/SKTDocument.h"
#include "model/GraphicPropertyDictionary.h"
#include "model/SKTLine.h"
#include "platform/Format.h"
#include "profile/services/HexColor.h"

#include <algorithm>

// Straight lines made by the program, and the arrow heads of the selected lines.

namespace {

// The ready-made line: a 200 x 200 diagonal down to the right, grey, 10 wide, arrow head at its begin.
constexpr int kReadyLineSpan = 200;
constexpr int kReadyLineWidth = 10;
const QString kReadyLineColor = QStringLiteral("555555");

// Filters the selection down to its lines, in selection order. The list shares the graphics rather
// than copying them, so setArrows changes the page's own objects.
GraphicList selectedLines(const GraphicList& selection)
{
    GraphicList lines;
    for (const std::shared_ptr<SKTGraphic>& graphic : selection) {
        if (GraphicClasses::isKindOfClass(*graphic, GraphicClasses::line))
            lines.append(graphic);
    }
    return lines;
}

enum class End { Begin, End };

bool hasArrow(const SKTGraphic& line, End end)
{
    return end == End::Begin ? line.drawBeginArrow() : line.drawEndArrow();
}

// True when at least one selected line has its arrow at that end in the state `drawn`. With one
// arrowed and one plain line both states are found, so the draw and the hide question both answer
// yes; without a selected line both answer no.
bool someLine(const GraphicList& selection, End end, bool drawn)
{
    const GraphicList lines = selectedLines(selection);
    return std::any_of(lines.cbegin(), lines.cend(), [&](const std::shared_ptr<SKTGraphic>& line) {
        return hasArrow(*line, end) == drawn;
    });
}

// Selected graphics that are not lines are passed over, so a mixed selection is fine here.
void setArrows(const GraphicList& selection, End end, bool drawn)
{
    for (const std::shared_ptr<SKTGraphic>& line : selectedLines(selection)) {
        if (end == End::Begin)
            line->setDrawBeginArrow(drawn);
        else
            line->setDrawEndArrow(drawn);
    }
}

} // namespace

CanvasLines::CanvasLines(CanvasContext& canvas, ObjectFactory& factory)
    : m_canvas(canvas)
    , m_factory(factory)
{}

void CanvasLines::addTrueLine(const QPointF& begin, const QPointF& end, const QString& colorString,
                              const QString& style, int width, const QString& beginArrow,
                              const QString& endArrow, int groupNumber)
{
    // Values are handed over as text, numbers and points through Format. The colour goes in twice,
    // as an archived colour and as its hex string, and both must come from the same `colorString`
    // to agree.
    const GraphicPropertyDictionary properties = {
        {QStringLiteral("beginPoint"), Format::point(begin)},
        {QStringLiteral("endPoint"), Format::point(end)},
        {QStringLiteral("opacity"), Format::decimal(1.0)},
        {QStringLiteral("borderWidth"), Format::decimal(width)},
        {QStringLiteral("slideShowNumber"), QStringLiteral("-99")},
        {QStringLiteral("groupNumber"), Format::integer(groupNumber)},
        {QStringLiteral("borderColor"),
         GraphicProperties::archivedColor(DataCentre::colorWithHexString(colorString))},
        {QStringLiteral("borderHexColorString"), colorString},
        {QStringLiteral("borderStyle"), style},
        {QStringLiteral("drawBeginArrow"), beginArrow},
        {QStringLiteral("drawEndArrow"), endArrow},
    };
    auto line = std::make_shared<SKTLine>();
    line->initWithProperties(properties);
    // Index 0 is the front of the page's list, so the line lies over the other graphics.
    m_canvas.mutableGraphics().insertGraphics({line}, {0});
}

namespace {

void addReadyLine(CanvasLines& lines, CanvasContext& canvas, const QString& style)
{
    // The origin is cut to whole points before the span is added, so both ends are whole: an
    // origin of (120.7, 80.2) gives a line from (120, 80) to (320, 280).
    const QPointF origin = canvas.calculateOriginPoint();
    const int x = int(origin.x());
    const int y = int(origin.y());
    lines.addTrueLine(QPointF(x, y), QPointF(x + kReadyLineSpan, y + kReadyLineSpan), kReadyLineColor, style,
                      kReadyLineWidth, QStringLiteral("1"), QStringLiteral("0"), -99);
}

} // namespace

void CanvasLines::addLine()
{
    addReadyLine(*this, m_canvas, QStringLiteral("solid"));
}

void CanvasLines::addLineDashed()
{
    addReadyLine(*this, m_canvas, QStringLiteral("dashed"));
}

void CanvasLines::addLineDotted()
{
    addReadyLine(*this, m_canvas, QStringLiteral("dotted"));
}

bool CanvasLines::showDrawStartArrow() const
{
    return someLine(m_canvas.selectedGraphics(), End::Begin, false);
}

bool CanvasLines::showHideStartArrow() const
{
    return someLine(m_canvas.selectedGraphics(), End::Begin, true);
}

bool CanvasLines::showDrawEndArrow() const
{
    return someLine(m_canvas.selectedGraphics(), End::End, false);
}

bool CanvasLines::showHideEndArrow() const
{
    return someLine(m_canvas.selectedGraphics(), End::End, true);
}

bool CanvasLines::arrowOptionsShown() const
{
    const GraphicList selection = m_canvas.selectedGraphics();
    // An empty selection has as many lines as graphics, zero each, so it has to be ruled out
    // first. One graphic of another kind is enough to hide the options.
    return !selection.isEmpty() && selectedLines(selection).size() == selection.size();
}

// Each arrow switch is one undo step named after its menu item.
void CanvasLines::drawStartArrow()
{
    // The selection is fetched once, so the graphics handed to recordEdit and those the edit
    // changes come from the same list.
    const GraphicList selection = m_canvas.selectedGraphics();
    PropertyUndo::recordEdit(m_canvas.mutableGraphics(), selection, "Draw Start Arrow",
                             [&] { setArrows(selection, End::Begin, true); });
}

void CanvasLines::hideStartArrow()
{
    const GraphicList selection = m_canvas.selectedGraphics();
    PropertyUndo::recordEdit(m_canvas.mutableGraphics(), selection, "Hide Start Arrow",
                             [&] { setArrows(selection, End::Begin, false); });
}

void CanvasLines::drawEndArrow()
{
    const GraphicList selection = m_canvas.selectedGraphics();
    PropertyUndo::recordEdit(m_canvas.mutableGraphics(), selection, "Draw End Arrow",
                             [&] { setArrows(selection, End::End, true); });
}

void CanvasLines::hideEndArrow()
{
    const GraphicList selection = m_canvas.selectedGraphics();
    PropertyUndo::recordEdit(m_canvas.mutableGraphics(), selection, "Hide End Arrow",
                             [&] { setArrows(selection, End::End, false); });
}
