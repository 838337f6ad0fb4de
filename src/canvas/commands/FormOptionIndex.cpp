/*
 * Reads the page once, filing text graphics by their pair of form tag and option tag, so that each
 * partner is found by one hash lookup.
 */
#include "canvas/commands/FormOptionIndex.h"

#include "document/core/GraphicClasses.h"
#include "model/SKTGraphic.h"

namespace {

std::pair<int, int> tagsOf(const SKTGraphic& graphic)
{
    return {graphic.formTag(), graphic.formOptionTag()};
}

} // namespace

FormOptionIndex::FormOptionIndex(const GraphicList& page)
{
    for (const std::shared_ptr<SKTGraphic>& graphic : page) {
        if (!GraphicClasses::isKindOfClass(*graphic, GraphicClasses::text))
            continue;
        Pair& pair = m_byTags[tagsOf(*graphic)];
        if (!pair.first)
            pair.first = graphic;
        else if (!pair.second)
            pair.second = graphic;
        if (graphic->formType() == QLatin1String("textLabel"))
            m_labels.append(graphic);
    }
}

std::shared_ptr<SKTGraphic> FormOptionIndex::partnerOf(const SKTGraphic& graphic) const
{
    const auto found = m_byTags.constFind(tagsOf(graphic));
    if (found == m_byTags.cend())
        return nullptr;
    // With A, B and C in page order under tags (4, 1), A gets B, while B and C get A. A lone A
    // gets the empty second, hence null.
    return found->first.get() != &graphic ? found->first : found->second;
}
