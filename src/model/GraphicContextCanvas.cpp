/*
 * Gives the answers a context falls back on where a subclass overrides nothing. The section
 * questions each ask the virtual sectionLayout() for a layout and hand the work to it, so a
 * subclass that overrides that one method has them answered over its own page. The layout comes
 * back by value and lives for one call, so nothing is kept here between questions.
 */
#include "model/GraphicContext.h"

#include "model/SKTTable.h"
#include "model/geometry/Handles.h"
#include "model/sections/SectionLayout.h"

// What a document window without an inspector answers; the section questions go to the section rules
// over the context's page.

float GraphicContext::handleScale() const
{
    return Handles::canvasScale();
}

SectionLayout GraphicContext::sectionLayout() const
{
    return SectionLayout({});
}

bool GraphicContext::isThereGraphicAtNewLocation(const SKTGraphic& graphic, const QRectF& rect)
{
    return sectionLayout().isThereGraphicAtNewLocation(graphic, rect);
}

bool GraphicContext::isThereGraphicAtRect(const QRectF& rect)
{
    return sectionLayout().isThereGraphicAtRect(rect);
}

std::shared_ptr<SKTGraphic> GraphicContext::grabMySection(int sectionNumber)
{
    return sectionLayout().grabMySection(sectionNumber);
}

GraphicList GraphicContext::findObjectsInSection(const SKTGraphic& section)
{
    return sectionLayout().findObjectsInSection(section);
}

// Only the section's number is handed on, so the answer depends on the number and not on which
// graphic object carries it.
std::shared_ptr<SKTGraphic> GraphicContext::grabTopMostObjectInSection(const SKTGraphic& section)
{
    return sectionLayout().grabTopMostObjectInSection(section.sectionNumber());
}

std::shared_ptr<SKTGraphic> GraphicContext::grabBottomMostObjectInSection(const SKTGraphic& section)
{
    return sectionLayout().grabBottomMostObjectInSection(section.sectionNumber());
}

void GraphicContext::identifyAndPushSectionsDownwardByDifference(const QRectF& rect)
{
    sectionLayout().identifyAndPushSectionsDownward(rect);
}

void GraphicContext::identifyAndPushSectionsDownwardByOnePixel(const QRectF& rect)
{
    sectionLayout().identifyAndPushSectionsDownwardByOnePixel(rect);
}

void GraphicContext::isObjectStillInSameSectionGrid(SKTGraphic& graphic, const QPointF& point)
{
    sectionLayout().isObjectStillInSameSectionGrid(graphic, point);
}

// The layout's own method takes a table, so a graphic that is not an SKTTable is left untouched.
void GraphicContext::reAlignSectionObjects(SKTGraphic& section)
{
    if (auto* table = dynamic_cast<SKTTable*>(&section))
        sectionLayout().reAlignSectionObjects(*table);
}

void GraphicContext::reAlignFormOptions() {}

quint64 GraphicContext::openUndoStep() const
{
    return 0;
}

// The work has run by the time this returns, so what it captures by reference need live no longer
// than the call. It must hold a function: calling an empty std::function throws
// std::bad_function_call.
void GraphicContext::continueUndoStep(quint64, const std::function<void()>& work)
{
    work();
}

void GraphicContext::setSelectedTextColor(const QColor&) {}
void GraphicContext::setSelectedShapeColor(const QColor&) {}
void GraphicContext::setSelectedHoverColor(const QColor&) {}
void GraphicContext::setSelectedHoverTextColor(const QColor&) {}
void GraphicContext::setSelectedBorderColor(const QColor&) {}
void GraphicContext::refreshColorButtons() {}
void GraphicContext::refreshInspectorPanel() {}
