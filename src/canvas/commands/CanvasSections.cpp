/*
 * Answers section questions and moves section contents by asking the canvas for its section layout
 * at each call and passing the arguments on, so no layout is kept here between calls. What it adds
 * is the link to the working state: the cell lookups, and shiftObjectsInSection through one of
 * them, write the section they hit to selectedTable, which
 * doesSelectedTableContainBackgroundPattern later reads. It also narrows general graphics and
 * records to the table and cell types the layout takes.
 */
#include "canvas/commands/CanvasSections.h"

#include "canvas/view/CanvasContext.h"
#include "canvas/view/CanvasWorkingState.h"
#include "model/SKTTable.h"
#include "model/records/myTextView.h"
#include "model/sections/SectionLayout.h"

CanvasSections::CanvasSections(CanvasContext& canvas)
    : m_canvas(canvas)
{}

// ---- Lookup

std::shared_ptr<SKTGraphic> CanvasSections::grabOverLappingSection(const QRectF& rect) const
{
    return m_canvas.sectionLayout().grabOverLappingSection(rect);
}

// A point in no cell leaves selectedTable as it was, so a caller cannot take a filled
// selectedTable as proof that this lookup hit something. The returned rectangle is the layout's
// own answer in both cases.
QRect CanvasSections::grabOverLappingSectionCell(const QPointF& point)
{
    // One layout serves both questions, so the recorded section and the returned rectangle come
    // from the same view of the page.
    const SectionLayout layout = m_canvas.sectionLayout();
    if (const SectionLayout::Cell cell = layout.cellUnder(point))
        m_canvas.workingState().selectedTable = cell.section;
    return layout.grabOverLappingSectionCell(point);
}

// Null when the point is in no cell, with selectedTable then unchanged. On a hit the section is
// recorded first, and the cell is fetched from it by the row and column the layout found.
std::shared_ptr<myTextView> CanvasSections::grabOverLappingSectionCellView(const QPointF& point)
{
    const SectionLayout::Cell cell = m_canvas.sectionLayout().cellUnder(point);
    if (!cell)
        return nullptr;
    m_canvas.workingState().selectedTable = cell.section;
    return cell.section->grabSelectedTableCellHelper(cell.row, cell.column);
}

QRectF CanvasSections::grabSectionRect(const QPointF& point, const QRectF& rect)
{
    return m_canvas.sectionLayout().grabSectionRect(point, rect);
}

std::shared_ptr<SKTGraphic> CanvasSections::grabMySection(int sectionNumber) const
{
    return m_canvas.sectionLayout().grabMySection(sectionNumber);
}

std::shared_ptr<SKTGraphic> CanvasSections::grabBottomMostObjectInSection(int sectionNumber) const
{
    return m_canvas.sectionLayout().grabBottomMostObjectInSection(sectionNumber);
}

std::shared_ptr<SKTGraphic> CanvasSections::grabTopMostObjectInSection(int sectionNumber) const
{
    return m_canvas.sectionLayout().grabTopMostObjectInSection(sectionNumber);
}

int CanvasSections::findNextSectionNumber() const
{
    return m_canvas.sectionLayout().findNextSectionNumber();
}

bool CanvasSections::doesSelectedTableContainBackgroundPattern() const
{
    // The cast gives null both for an empty selectedTable and for a graphic that is no table, and
    // either way the answer is false.
    const auto* table = dynamic_cast<const SKTTable*>(m_canvas.workingState().selectedTable.get());
    return table && table->tableBackgroundImage();
}

GraphicList CanvasSections::findObjectsInSection(const SKTGraphic& section) const
{
    return m_canvas.sectionLayout().findObjectsInSection(section);
}

GraphicList CanvasSections::findObjectsInSectionCell(const ElementRecord* record) const
{
    // A null record fails the cast like a record of another kind, and gives the empty list.
    const auto* cell = dynamic_cast<const myTextView*>(record);
    return cell ? m_canvas.sectionLayout().findObjectsInSectionCell(*cell) : GraphicList();
}

// ---- Collisions

bool CanvasSections::isThereGraphicAtRect_includingSection(const QRectF& rect) const
{
    return m_canvas.sectionLayout().isThereGraphicAtRect_includingSection(rect);
}

bool CanvasSections::isThereGraphicAtRect(const QRectF& rect) const
{
    return m_canvas.sectionLayout().isThereGraphicAtRect(rect);
}

bool CanvasSections::isThereGraphicAtPoint(const QPointF& point) const
{
    return m_canvas.sectionLayout().isThereGraphicAtPoint(point);
}

bool CanvasSections::isThereGraphicAtNewLocation(const SKTGraphic& graphic, const QRectF& rect) const
{
    return m_canvas.sectionLayout().isThereGraphicAtNewLocation(graphic, rect);
}

// ---- Placement and layout

std::shared_ptr<SKTGraphic> CanvasSections::applySection(const std::shared_ptr<SKTGraphic>& graphic,
                                                         const QPointF& point) const
{
    return m_canvas.sectionLayout().applySection(graphic, point);
}

// Nothing is returned, despite the question in the name: any outcome reaches the caller through
// the graphic, which is passed on as changeable.
void CanvasSections::isObjectStillInSameSectionGrid(SKTGraphic& graphic, const QPointF& point) const
{
    m_canvas.sectionLayout().isObjectStillInSameSectionGrid(graphic, point);
}

// A graphic that is no table is left alone. The const covers this object only, not the section,
// which the layout receives as changeable.
void CanvasSections::reAlignSectionObjects(SKTGraphic& section) const
{
    if (auto* table = dynamic_cast<SKTTable*>(&section))
        m_canvas.sectionLayout().reAlignSectionObjects(*table);
}

void CanvasSections::shiftObjectsInSection(const QPointF& point, const QRectF& rect)
{
    // The section of the cell is the one the commands that follow act on.
    grabOverLappingSectionCellView(point);
    // The lookup above has to come before this call: it tests the point against the cells as they
    // stand before anything is shifted. Its result is dropped, since only the recorded section is
    // wanted, and the shift goes ahead even when the point hit no cell.
    m_canvas.sectionLayout().shiftObjectsInSection(point, rect);
}

void CanvasSections::identifyAndPushSectionsDownward(const QRectF& rect) const
{
    m_canvas.sectionLayout().identifyAndPushSectionsDownward(rect);
}

void CanvasSections::identifyAndPushSectionsDownwardByDifference(const QRectF& rect) const
{
    m_canvas.sectionLayout().identifyAndPushSectionsDownward(rect);
}

void CanvasSections::identifyAndPushSectionsDownwardByOnePixel(const QRectF& rect) const
{
    m_canvas.sectionLayout().identifyAndPushSectionsDownwardByOnePixel(rect);
}

void CanvasSections::pushSectionObjectsDown(int sectionNumber, int amount) const
{
    m_canvas.sectionLayout().pushSectionObjectsDown(sectionNumber, amount);
}
