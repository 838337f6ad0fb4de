/*
 * Changes the page's list of graphics through an index that counts only the members of one class.
 * Both operations take a fresh list of those members, check the index against it and translate the
 * member found there into its position in the whole list, which is what the document's own
 * operations work with.
 */
#include "document/core/TypedCollections.h"

#include "document/core/GraphicClasses.h"
#include "document/core/PageContent.h"

#include <stdexcept>

namespace {

void checkMemberIndex(int index, qsizetype count)
{
    if (index < 0 || index >= count)
        throw std::out_of_range("index beyond the members of the collection");
}

// The member's position in the whole list.
int positionInGraphics(const GraphicList& graphics, const std::shared_ptr<SKTGraphic>& member,
                       const TypedCollections::ChangeableCollection& collection)
{
    const qsizetype position = graphics.indexOf(member);
    if (position < 0)
        throw std::out_of_range(collection.missingMemberError);
    return int(position);
}

} // namespace

namespace TypedCollections {

const ChangeableCollection kRectangles{GraphicClasses::rectangle,
                                       "Could not find the given rectangle in the graphics."};
const ChangeableCollection kCircles{GraphicClasses::circle,
                                    "Could not find the given circle in the graphics."};
const ChangeableCollection kLines{GraphicClasses::line, "Could not find the given line in the graphics."};
const ChangeableCollection kTextAreas{GraphicClasses::text,
                                      "Could not find the given text area in the graphics."};
const ChangeableCollection kImages{GraphicClasses::image, "Could not find the given image in the graphics."};

void insertIntoCollection(PageContent& document, const ChangeableCollection& collection,
                          const std::shared_ptr<SKTGraphic>& graphic, int index)
{
    // With the list rectangle A, circle B, rectangle C, the rectangles are A and C. Index 1 means
    // C, at position 2 of the whole list, so the new graphic lands between B and C; index 2 equals
    // the count and appends.
    const GraphicList members = document.graphicsWithClass(collection.className);
    if (index == members.size()) {
        document.addInGraphics(graphic);
        return;
    }
    // Must come before members.at(), which does not tolerate an index outside the list.
    checkMemberIndex(index, members.size());
    document.insertGraphic(graphic, positionInGraphics(document.graphics(), members.at(index), collection));
}

void removeFromCollection(PageContent& document, const ChangeableCollection& collection, int index)
{
    const GraphicList members = document.graphicsWithClass(collection.className);
    checkMemberIndex(index, members.size());
    document.removeGraphicAtIndex(positionInGraphics(document.graphics(), members.at(index), collection));
}

} // namespace TypedCollections
