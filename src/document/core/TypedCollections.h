#pragma once

#include <QString>

#include <memory>

class PageContent;
class SKTGraphic;

// The page's graphics of one class, changed by an index among them through the document's list operations.
namespace TypedCollections {

// A collection that can be changed by index, with the error of a member that is not in the list.
struct ChangeableCollection {
    const QString& className;
    const char* missingMemberError;
};

extern const ChangeableCollection kRectangles;
extern const ChangeableCollection kCircles;
extern const ChangeableCollection kLines;
extern const ChangeableCollection kTextAreas;
extern const ChangeableCollection kImages;

// Index in the collection. Insertion at the collection's count appends to the list; otherwise the graphic
// goes in front of the member at the index. An index beyond the members, or a member missing from the
// list, throws std::out_of_range and changes nothing.
void insertIntoCollection(PageContent& document, const ChangeableCollection& collection,
                          const std::shared_ptr<SKTGraphic>& graphic, int index);
void removeFromCollection(PageContent& document, const ChangeableCollection& collection, int index);

} // namespace TypedCollections
