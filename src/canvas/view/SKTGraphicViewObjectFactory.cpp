/*
 * Creates objects on the canvas by passing each request to the factory held in m_objectFactory.
 * The two commands that take only a tag bring no position, so they open a placement scope on
 * m_placement that lasts until the factory returns. Requests that carry a point or an argument set
 * go straight through.
 */
#include "canvas/view/SKTGraphicView.h"

#include "canvas/factories/NewObjectPlacement.h"
#include "canvas/factories/ObjectFactory.h"

// ---- Object factories

ObjectFactory& SKTGraphicView::objectFactory()
{
    return *m_objectFactory;
}

// Returns the same object the scopes below are opened on, so a caller shares its state with them.
NewObjectPlacement& SKTGraphicView::newObjectPlacement()
{
    return *m_placement;
}

void SKTGraphicView::addTextBox(const TextBoxArguments& arguments)
{
    m_objectFactory->addTextBox(arguments);
}

void SKTGraphicView::addNewSelectedTextView(int tag)
{
    // The scope needs a name: an unnamed temporary would be destroyed at the end of this
    // statement, before the factory runs.
    const NewObjectPlacement::Scope placing(*m_placement);
    m_objectFactory->addNewSelectedTextView(tag);
}

void SKTGraphicView::addNewShape(int tag)
{
    const NewObjectPlacement::Scope placing(*m_placement);
    m_objectFactory->addNewShape(tag);
}

void SKTGraphicView::convertTextViewToSKTGraphic(myTextView& element)
{
    m_objectFactory->convertTextViewToSKTGraphic(element);
}

bool SKTGraphicView::showAutoAdjustSnippetSize()
{
    return m_objectFactory->showAutoAdjustSnippetSize();
}

void SKTGraphicView::autoAdjustSnippetSize()
{
    m_objectFactory->autoAdjustSnippetSize();
}

void SKTGraphicView::addZoomBubbleTextbox_drag(const QPointF& point, int cornerRadius,
                                               const QString& bubbleShape, int zoomFlag)
{
    m_objectFactory->addZoomBubbleTextbox_drag(point, cornerRadius, bubbleShape, zoomFlag);
}

void SKTGraphicView::addSection(const QStringList& spans, int count, const QPointF& point)
{
    m_objectFactory->addSection(spans, count, point);
}

void SKTGraphicView::addSectionTemplate(int count, const QPointF& point)
{
    m_objectFactory->addSectionTemplate(count, point);
}
