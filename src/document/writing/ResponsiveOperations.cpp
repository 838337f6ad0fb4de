/*
 * Holds the part of PageGeneration that serves responsive pages. One method stamps a template name
 * on the page's objects, one tells whether the page needs jQuery, and the others hand a section or
 * a text to the code generators together with the page's current code context.
 */
#include "document/writing/PageGeneration.h"

#include "codegen/PageCodeContext.h"
#include "codegen/ResponsiveArrangement.h"
#include "codegen/ResponsiveTextCode.h"
#include "document/core/GraphicClasses.h"
#include "model/SKTGalleryGrid.h"
#include "model/SKTSlideshow.h"
#include "model/SKTTable.h"
#include "model/SKTText.h"
#include "profile/DataCentre.h"

namespace {

// Gives null when the object is not of the asked kind, so callers test the result before using it.
template <class Kind> Kind* kindOf(const std::shared_ptr<SKTGraphic>& graphic)
{
    return qobject_cast<Kind*>(graphic.get());
}

} // namespace

// Goes through the page class by class. Slideshows and galleries need a second step, because their
// pictures are records of their own in imageArray() and would otherwise keep the old name.
void PageGeneration::resetTemplateName(const QString& templateName)
{
    for (const std::shared_ptr<SKTGraphic>& text : m_content.graphicsWithClass(GraphicClasses::text))
        text->setTemplateName(templateName);
    for (const std::shared_ptr<SKTGraphic>& image : m_content.graphicsWithClass(GraphicClasses::image))
        image->setTemplateName(templateName);
    for (const std::shared_ptr<SKTGraphic>& slideshow :
         m_content.graphicsWithClass(GraphicClasses::slideshow)) {
        slideshow->setTemplateName(templateName);
        if (const auto* show = kindOf<SKTSlideshow>(slideshow)) {
            for (const std::shared_ptr<TransformView>& picture : show->imageArray())
                picture->setTemplateName(templateName);
        }
    }
    for (const std::shared_ptr<SKTGraphic>& gallery : m_content.graphicsWithClass(GraphicClasses::gallery)) {
        gallery->setTemplateName(templateName);
        if (const auto* grid = kindOf<SKTGalleryGrid>(gallery)) {
            for (const std::shared_ptr<TransformView>& picture : grid->imageArray())
                picture->setTemplateName(templateName);
        }
    }
    for (const std::shared_ptr<SKTGraphic>& table : m_content.graphicsWithClass(GraphicClasses::table))
        table->setTemplateName(templateName);
    for (const std::shared_ptr<SKTGraphic>& line : m_content.graphicsWithClass(GraphicClasses::line))
        line->setTemplateName(templateName);
}

// Slideshows alone decide this; a page with none answers false.
bool PageGeneration::needJqueryScripts() const
{
    return !m_content.graphicsWithClass(GraphicClasses::slideshow).isEmpty();
}

// The record list is passed on by non-const reference, so the arranging works on the caller's own
// records and not on a copy.
CodeWidgetHelper PageGeneration::arrangeResponsiveElements(const SKTTable& section,
                                                           QList<CodeWidgetHelper>& sourceCodeArray)
{
    return ResponsiveArrangement::arrangeResponsiveElements(section, sourceCodeArray, pageCodeContext());
}

// For a text object standing on the page. The overload below takes a table's cell, which needs its
// table as well.
CodeWidgetHelper PageGeneration::generateTextViewCode(SKTText& text)
{
    return ResponsiveTextCode::generateTextViewCode(text, pageCodeContext());
}

CodeWidgetHelper PageGeneration::generateTextViewCode(myTextView& cell, const SKTTable& table)
{
    return ResponsiveTextCode::generateTextViewCode(cell, table, pageCodeContext());
}
