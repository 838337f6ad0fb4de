/*
 * Answers questions about sections and moves their contents, almost wholly by forwarding to the
 * object in m_sections. The lookups take a rectangle, point, section number or record, and the
 * moves take a section, a rectangle or a number with an amount. The one piece built here is the
 * SectionLayout, which joins the view's current graphics with a test for whether a graphic is
 * selected.
 */
#include "canvas/view/SKTGraphicView.h"

#include "canvas/commands/CanvasSections.h"
#include "document/facade/GraphicSelection.h"
#include "model/sections/SectionLayout.h"

// Builds a new layout by value on each call, from what graphics() returns at that moment.
SectionLayout SKTGraphicView::sectionLayout() const
{
    // The lambda captures a copy of m_selection and not the view. The selection is looked up when
    // the predicate is called, so a graphic selected after the layout was built can still count as
    // selected.
    return SectionLayout(graphics(), [selection = m_selection](const SKTGraphic& graphic) {
        // With no selection object the test yields false for every graphic and isSelected is not
        // called.
        return selection && selection->isSelected(graphic);
    });
}

// A const view still hands out a modifiable object, so const on these methods protects the view's
// own members and does not promise that the page stays as it is.
CanvasSections& SKTGraphicView::sections() const
{
    return *m_sections;
}

std::shared_ptr<SKTGraphic> SKTGraphicView::grabOverLappingSection(const QRectF& rect) const
{
    return m_sections->grabOverLappingSection(rect);
}

QRect SKTGraphicView::grabOverLappingSectionCell(const QPointF& point)
{
    return m_sections->grabOverLappingSectionCell(point);
}

std::shared_ptr<myTextView> SKTGraphicView::grabOverLappingSectionCellView(const QPointF& point)
{
    return m_sections->grabOverLappingSectionCellView(point);
}

QRectF SKTGraphicView::grabSectionRect(const QPointF& point, const QRectF& rect)
{
    return m_sections->grabSectionRect(point, rect);
}

// The result is a shared pointer, so a caller that keeps it also keeps the graphic alive.
std::shared_ptr<SKTGraphic> SKTGraphicView::grabMySection(int sectionNumber) const
{
    return m_sections->grabMySection(sectionNumber);
}

std::shared_ptr<SKTGraphic> SKTGraphicView::grabBottomMostObjectInSection(int sectionNumber) const
{
    return m_sections->grabBottomMostObjectInSection(sectionNumber);
}

std::shared_ptr<SKTGraphic> SKTGraphicView::grabTopMostObjectInSection(int sectionNumber) const
{
    return m_sections->grabTopMostObjectInSection(sectionNumber);
}

int SKTGraphicView::findNextSectionNumber() const
{
    return m_sections->findNextSectionNumber();
}

bool SKTGraphicView::doesSelectedTableContainBackgroundPattern() const
{
    return m_sections->doesSelectedTableContainBackgroundPattern();
}

GraphicList SKTGraphicView::findObjectsInSection(const SKTGraphic& section) const
{
    return m_sections->findObjectsInSection(section);
}

GraphicList SKTGraphicView::findObjectsInSectionCell(const ElementRecord* record) const
{
    return m_sections->findObjectsInSectionCell(record);
}

// Has a separate entry from isThereGraphicAtRect, so choose between the two by whether sections
// should count as an obstacle.
bool SKTGraphicView::isThereGraphicAtRect_includingSection(const QRectF& rect) const
{
    return m_sections->isThereGraphicAtRect_includingSection(rect);
}

bool SKTGraphicView::isThereGraphicAtRect(const QRectF& rect) const
{
    return m_sections->isThereGraphicAtRect(rect);
}

bool SKTGraphicView::isThereGraphicAtPoint(const QPointF& point) const
{
    return m_sections->isThereGraphicAtPoint(point);
}

bool SKTGraphicView::isThereGraphicAtNewLocation(const SKTGraphic& graphic, const QRectF& rect) const
{
    return m_sections->isThereGraphicAtNewLocation(graphic, rect);
}

std::shared_ptr<SKTGraphic> SKTGraphicView::applySection(const std::shared_ptr<SKTGraphic>& graphic,
                                                         const QPointF& point) const
{
    return m_sections->applySection(graphic, point);
}

// Despite the question in its name it returns nothing, and it takes the graphic by modifiable
// reference.
void SKTGraphicView::isObjectStillInSameSectionGrid(SKTGraphic& graphic, const QPointF& point) const
{
    m_sections->isObjectStillInSameSectionGrid(graphic, point);
}

void SKTGraphicView::reAlignSectionObjects(SKTGraphic& section) const
{
    m_sections->reAlignSectionObjects(section);
}

void SKTGraphicView::shiftObjectsInSection(const QPointF& point, const QRectF& rect)
{
    m_sections->shiftObjectsInSection(point, rect);
}

// The three push variants take the same rectangle but go to different methods, so swapping one for
// another compiles without complaint.
void SKTGraphicView::identifyAndPushSectionsDownward(const QRectF& rect) const
{
    m_sections->identifyAndPushSectionsDownward(rect);
}

void SKTGraphicView::identifyAndPushSectionsDownwardByDifference(const QRectF& rect) const
{
    m_sections->identifyAndPushSectionsDownwardByDifference(rect);
}

void SKTGraphicView::identifyAndPushSectionsDownwardByOnePixel(const QRectF& rect) const
{
    m_sections->identifyAndPushSectionsDownwardByOnePixel(rect);
}

void SKTGraphicView::pushSectionObjectsDown(int sectionNumber, int amount) const
{
    m_sections->pushSectionObjectsDown(sectionNumber, amount);
}
