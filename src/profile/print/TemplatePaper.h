#pragma once

#include <QString>

class LabelHelper;
class LabelTemplateHelper;

namespace DataCentre {

// The paper a page's template prints on. A sheet picked from the product's template list takes that
// entry's paper, which may name the sheet's own size where the catalogue names a larger one (a post card
// on "4 x 6" rather than Letter). The page file keeps only brand, stock number and sheet, so an opened
// page finds its paper the same way: the list entry of that stock and sheet, else the sheet's paper.
QString paperOfTemplate(const LabelTemplateHelper& entry, const LabelHelper& sheet);

} // namespace DataCentre
