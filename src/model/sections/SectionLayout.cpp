/*
 * Finds the section and cell an object belongs to, and rearranges the page when an object is
 * dropped, moved or needs room. A point is matched to a cell by spotIn, which lays the section's
 * cells out anew before it looks; the section under a rectangle comes from grabOverLappingSection,
 * which goes by top edge. Membership rests on the section number and spots the graphics carry, so
 * these must be set before an object can be fitted or pushed with its section. The methods are
 * const, yet they write to the shared graphics.
 */
#include "model/sections/SectionLayout.h"

#include "model/SKTTable.h"
#include "model/records/myTextView.h"
#include "profile/DataCentre.h"

#include <algorithm>

namespace {

// Form options that keep their place beside their labels.
bool isChoiceOption(const SKTGraphic& graphic)
{
    return graphic.formType() == QLatin1String("checkbox") || graphic.formType() == QLatin1String("radio");
}

// An option label of a form choice: indented in its cell. -99 and -11 mean no option.
bool isIndentedFormField(const SKTGraphic& graphic)
{
    const int tag = graphic.formOptionTag();
    return tag != kNoNumber && tag != -11 && graphic.formType() != QLatin1String("submit");
}

// A section container whose grid can be read.
std::shared_ptr<SKTTable> asSectionContainer(const std::shared_ptr<SKTGraphic>& graphic)
{
    if (!graphic->isSectionContainer())
        return nullptr;
    return std::dynamic_pointer_cast<SKTTable>(graphic);
}

// The cell rectangles are read from the section's current box and cell sizes, which drawing would
// otherwise refresh only at the next paint.
void refreshCells(SKTTable& section)
{
    section.layOutCells();
}

// The spot is packed with the column as x and the row as y, so callers that store the row first
// read y before x. A negative row or column means the point misses the grid.
std::optional<QPoint> spotIn(SKTTable& section, const QPointF& point)
{
    refreshCells(section);
    const int row = section.grabRowSpot(point.x(), point.y());
    const int column = section.grabColumnSpot(point.x(), point.y());
    if (row < 0 || column < 0)
        return std::nullopt;
    return QPoint(column, row);
}

QRectF truncated(double x, double y, double width, double height)
{
    return QRectF(int(x), int(y), int(width), int(height));
}

void moveBy(SKTGraphic& graphic, int dy)
{
    const QRectF b = graphic.bounds();
    graphic.setBounds(QRectF(b.x(), b.y() + dy, b.width(), b.height()));
}

} // namespace

SectionLayout::SectionLayout(GraphicList graphics, SelectionTest isSelected)
    : m_graphics(std::move(graphics))
    , m_isSelected(std::move(isSelected))
{}

// ---- Lookup

SectionLayout::Cell SectionLayout::cellUnder(const QPointF& point) const
{
    for (const std::shared_ptr<SKTGraphic>& graphic : m_graphics) {
        const std::shared_ptr<SKTTable> section = asSectionContainer(graphic);
        if (!section)
            continue;
        if (const std::optional<QPoint> spot = spotIn(*section, point))
            return {section, spot->y(), spot->x()};
    }
    return {};
}

std::shared_ptr<SKTGraphic> SectionLayout::grabOverLappingSection(const QRectF& rect) const
{
    // The copy keeps the page's own order intact, but both lists hold the same graphics, so the
    // keys written here stay on the page's objects. In whole points, tops of 10.2 and 10.9 tie at
    // 10, and the stable sort then leaves the one nearer the front first.
    GraphicList sorted = m_graphics;
    for (const std::shared_ptr<SKTGraphic>& graphic : sorted) {
        graphic->setOriginX(int(graphic->bounds().x()));
        graphic->setOriginY(int(graphic->bounds().y()));
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->originY() < b->originY(); });
    for (const std::shared_ptr<SKTGraphic>& graphic : sorted) {
        if (graphic->isSectionContainer() && graphic->bounds().intersects(rect))
            return graphic;
    }
    return nullptr;
}

QRect SectionLayout::grabOverLappingSectionCell(const QPointF& point) const
{
    const Cell cell = cellUnder(point);
    return cell ? cellRect(cell) : QRect();
}

QRect SectionLayout::cellRect(const Cell& cell)
{
    const SKTTable& section = *cell.section;
    QRect rect = section.grabSelectedCellRect(cell.row, cell.column);
    if (DataCentre::profile().responsiveDesign) {
        rect.translate(0, int(section.topMarginInPx() + section.topPaddingInPx()));
        rect.setHeight(rect.height() - int(section.bottomPaddingInPx() + section.bottomMarginInPx()));
    }
    return rect;
}

std::shared_ptr<myTextView> SectionLayout::grabOverLappingSectionCellView(const QPointF& point) const
{
    const Cell cell = cellUnder(point);
    return cell ? cell.section->grabSelectedTableCellHelper(cell.row, cell.column) : nullptr;
}

QRectF SectionLayout::grabSectionRect(const QPointF& point, const QRectF& rect) const
{
    const Cell cell = cellUnder(point);
    if (!cell)
        return rect;
    const QRect r = cellRect(cell);
    return QRectF(r.x(), point.y(), r.width(), int(rect.height()));
}

std::shared_ptr<SKTGraphic> SectionLayout::grabMySection(int sectionNumber) const
{
    for (const std::shared_ptr<SKTGraphic>& graphic : m_graphics) {
        if (graphic->gridType() == QLatin1String("section") && graphic->sectionNumber() == sectionNumber)
            return graphic;
    }
    return nullptr;
}

GraphicList SectionLayout::membersOf(int sectionNumber) const
{
    GraphicList members;
    // Without this test, graphics that carry -99 because they lie in no section would be taken for
    // members of an unnumbered container.
    if (sectionNumber == kNoNumber)
        return members;
    for (const std::shared_ptr<SKTGraphic>& graphic : m_graphics) {
        if (!graphic->isSectionContainer() && graphic->sectionNumber() == sectionNumber)
            members.append(graphic);
    }
    return members;
}

GraphicList SectionLayout::findObjectsInSection(const SKTGraphic& section) const
{
    if (!section.isSectionContainer())
        return {};
    const GraphicList members = membersOf(section.sectionNumber());
    // A selected member moves with the selection, not a second time with its section.
    for (const std::shared_ptr<SKTGraphic>& member : members)
        member->setMovingAsPartOfSection(!(m_isSelected && m_isSelected(*member)));
    return members;
}

// An object counts by the spots it carries, not by where its bounds lie, so one moved out of the
// cell is still found here until its spots are rewritten.
GraphicList SectionLayout::findObjectsInSectionCell(const myTextView& cell) const
{
    GraphicList members;
    for (const std::shared_ptr<SKTGraphic>& graphic : membersOf(cell.sectionNumber())) {
        if (graphic->sectionRowSpot() == cell.rowSpot() && graphic->sectionColumnSpot() == cell.columnSpot())
            members.append(graphic);
    }
    return members;
}

std::shared_ptr<SKTGraphic> SectionLayout::grabBottomMostObjectInSection(int sectionNumber) const
{
    std::shared_ptr<SKTGraphic> bottomMost;
    for (const std::shared_ptr<SKTGraphic>& member : membersOf(sectionNumber)) {
        const QRectF b = member->bounds();
        member->setBottomEdgeY(int(b.y() + b.height()));
        // The key of this member is written just before it is compared. The strict comparison lets
        // the first member in list order win a tie, and bottoms of 100.2 and 100.9 are a tie.
        if (!bottomMost || member->bottomEdgeY() > bottomMost->bottomEdgeY())
            bottomMost = member;
    }
    return bottomMost;
}

std::shared_ptr<SKTGraphic> SectionLayout::grabTopMostObjectInSection(int sectionNumber) const
{
    std::shared_ptr<SKTGraphic> topMost;
    for (const std::shared_ptr<SKTGraphic>& member : membersOf(sectionNumber)) {
        member->setOriginY(int(member->bounds().y()));
        if (!topMost || member->originY() < topMost->originY())
            topMost = member;
    }
    return topMost;
}

int SectionLayout::findNextSectionNumber() const
{
    if (m_graphics.isEmpty())
        return 1;
    // Plain objects count as well as containers, so a number still carried by an object whose
    // section is gone is not handed out again.
    const auto highest =
        std::max_element(m_graphics.cbegin(), m_graphics.cend(), [](const auto& a, const auto& b) {
            return a->sectionNumber() < b->sectionNumber();
        });
    return (*highest)->sectionNumber() + 1;
}

// ---- Collisions

bool SectionLayout::isThereGraphicAtRect_includingSection(const QRectF& rect) const
{
    return std::any_of(m_graphics.cbegin(), m_graphics.cend(),
                       [&](const auto& graphic) { return graphic->bounds().intersects(rect); });
}

bool SectionLayout::isThereGraphicAtRect(const QRectF& rect) const
{
    return std::any_of(m_graphics.cbegin(), m_graphics.cend(), [&](const auto& graphic) {
        return !graphic->isSectionContainer() && graphic->bounds().intersects(rect);
    });
}

bool SectionLayout::isThereGraphicAtPoint(const QPointF& point) const
{
    // A point on the edge of a graphic is a hit, unlike in the rectangle tests, where a shared
    // edge is no meeting.
    return std::any_of(m_graphics.cbegin(), m_graphics.cend(), [&](const auto& graphic) {
        return !graphic->isSectionContainer() && graphic->bounds().contains(point);
    });
}

bool SectionLayout::isThereGraphicAtNewLocation(const SKTGraphic& graphic, const QRectF& rect) const
{
    const bool section = graphic.isSectionContainer();
    return std::any_of(m_graphics.cbegin(), m_graphics.cend(), [&](const auto& other) {
        // The graphic is left out by address, so the caller must pass the object in the list
        // itself; a copy would collide with its own original.
        return other.get() != &graphic && other->isSectionContainer() == section &&
               other->bounds().intersects(rect);
    });
}

// ---- Placement and layout

std::shared_ptr<SKTGraphic> SectionLayout::applySection(const std::shared_ptr<SKTGraphic>& graphic,
                                                        const QPointF& point) const
{
    const Cell cell = cellUnder(point);
    if (!cell)
        return nullptr;
    // findObjectsInSectionCell matches all three values, so they are set together; a number
    // without its spots would leave the object in the section but in the wrong cell or none.
    graphic->setSectionNumber(cell.section->sectionNumber());
    graphic->setSectionRowSpot(cell.row);
    graphic->setSectionColumnSpot(cell.column);
    return graphic;
}

void SectionLayout::isObjectStillInSameSectionGrid(SKTGraphic& graphic, const QPointF& point) const
{
    for (const std::shared_ptr<SKTGraphic>& candidate : m_graphics) {
        const std::shared_ptr<SKTTable> section = asSectionContainer(candidate);
        if (!section)
            continue;
        const std::optional<QPoint> spot = spotIn(*section, point);
        if (!spot)
            continue;
        const int number = section->sectionNumber();
        if (number == graphic.sectionNumber()) {
            if (graphic.sectionRowSpot() == spot->y() && graphic.sectionColumnSpot() == spot->x())
                return;
            // Another cell of its own section: a section further down the list may still claim it.
            continue;
        }
        // The number and spots must be written before the section is fitted again, as
        // reAlignSectionObjects finds its objects through them and would pass this one over.
        graphic.setSectionNumber(number);
        graphic.setSectionRowSpot(spot->y());
        graphic.setSectionColumnSpot(spot->x());
        reAlignSectionObjects(*section);
        return;
    }
}

void SectionLayout::reAlignSectionObjects(SKTTable& section) const
{
    refreshCells(section);
    for (const std::shared_ptr<myTextView>& cell : section.cellHelperArray()) {
        if (!cell)
            continue;
        const QRect r = section.grabSelectedCellRect(cell->rowSpot(), cell->columnSpot());
        for (const std::shared_ptr<SKTGraphic>& graphic : findObjectsInSectionCell(*cell)) {
            if (isChoiceOption(*graphic))
                continue;
            // With a cell starting at y 100, a resizable object at y 80 and 50 high is cut to 30
            // and set at y 100, its bottom staying at 130. One at y 60 and 30 high ends above the
            // cell, so it moves to y 100 and stays 30 high.
            const QRectF b = graphic->bounds();
            double width = b.width();
            double height = b.height();
            if (graphic->responsiveResizeFlag() != 1) {
                width = r.width();
                // Whatever stuck out above the cell is cut off; the bottom edge stays. An object wholly
                // above its cell has nothing left to cut: it moves down into the cell at its own height.
                if (b.bottom() > r.y())
                    height = b.height() - std::max(0.0, r.y() - b.y());
            }
            double x = r.x();
            if (isIndentedFormField(*graphic)) {
                x += 30;
                width -= 30;
            }
            graphic->setBounds(truncated(x, std::max(b.y(), double(r.y())), width, height));
        }
    }
}

void SectionLayout::shiftObjectsInSection(const QPointF& point, const QRectF& rect) const
{
    GraphicList moved;
    if (const std::shared_ptr<myTextView> cell = grabOverLappingSectionCellView(point)) {
        GraphicList objects = findObjectsInSectionCell(*cell);
        for (const std::shared_ptr<SKTGraphic>& object : objects)
            object->setOriginY(int(object->bounds().y()));
        std::stable_sort(objects.begin(), objects.end(),
                         [](const auto& a, const auto& b) { return a->originY() < b->originY(); });
        for (const std::shared_ptr<SKTGraphic>& object : objects) {
            if (object->bounds().y() > rect.y())
                moved.append(object);
        }
        if (!moved.isEmpty()) {
            // The sort above makes the first entry the topmost, and one shift for the whole group
            // keeps the gaps inside it. A rectangle at y 100 and 40 high, over objects at 110 and
            // 160, gives 140 - 110 = 30, so they land at 140 and 190.
            const int shift = int(rect.y() + rect.height() - moved.first()->bounds().y());
            for (const std::shared_ptr<SKTGraphic>& object : moved)
                moveBy(*object, shift);
        }
    }

    const std::shared_ptr<SKTGraphic> section = grabOverLappingSection(rect);
    if (!section)
        return;
    section->drawBoxModel();
    const QRectF content = section->contentRect();
    const int contentBottom = int(content.y() + content.height());
    // When nothing moved, the new rectangle itself is what the section must have room for.
    const QRectF last = moved.isEmpty() ? rect : moved.last()->bounds();
    const int overflow = int(last.y() + last.height() - contentBottom);
    if (overflow <= 0)
        return;
    const QRectF s = section->bounds();
    // The sections below are pushed before this one grows. The strip starts at the old bottom
    // edge, which it only touches; once grown, this section would meet the strip and be pushed
    // itself. With a bottom at 200 and an overflow of 30 the strip runs from 200 to 280, so a
    // section at 210 moves to 280, 50 below the new bottom at 230.
    identifyAndPushSectionsDownward(QRectF(s.x(), s.y() + s.height(), s.width(), overflow + 50));
    section->setBounds(QRectF(s.x(), s.y(), s.width(), s.height() + overflow));
}

void SectionLayout::identifyAndPushSectionsDownward(const QRectF& rect) const
{
    pushSectionsDown(rect, true);
}

void SectionLayout::identifyAndPushSectionsDownwardByOnePixel(const QRectF& rect) const
{
    pushSectionsDown(rect, false);
}

void SectionLayout::pushSectionsDown(const QRectF& rect, bool toBottomEdge) const
{
    const std::shared_ptr<SKTGraphic> overlapped = grabOverLappingSection(rect);
    if (!overlapped)
        return;
    const double edge = toBottomEdge ? rect.y() + rect.height() : rect.y();
    // Both ends are truncated before the subtraction, so the shift is whole and a section keeps
    // the fraction of its y: an edge at 280 and a top at 210.4 give 70, and the section lands at
    // 280.4.
    const int amount = int(edge) - int(overlapped->bounds().y());
    // Every section is chosen before any moves, so none is moved twice and none for having been moved.
    GraphicList pushed;
    // The overlapped section is tested by itself because it may start at or above the rectangle's
    // top, where the position test would miss it.
    for (const std::shared_ptr<SKTGraphic>& graphic : m_graphics) {
        if (graphic == overlapped || (graphic->isSectionContainer() && graphic->bounds().y() > rect.y()))
            pushed.append(graphic);
    }
    for (const std::shared_ptr<SKTGraphic>& section : pushed) {
        moveBy(*section, amount);
        pushSectionObjectsDown(section->sectionNumber(), amount);
    }
}

void SectionLayout::pushSectionObjectsDown(int sectionNumber, int amount) const
{
    // Selected members move too, as the selection is not asked here, and a negative amount moves
    // them up.
    for (const std::shared_ptr<SKTGraphic>& member : membersOf(sectionNumber))
        moveBy(*member, amount);
}
