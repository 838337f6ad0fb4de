#pragma once

#include "profile/print/LabelHelper.h"

#include <memory>

class PageContent;

// In a print product the canvas of a page is one label of the page's sheet. A page size kept with the page
// (every starter page of these products carries one) must not win over it: not when the page is opened,
// not when another sheet is picked, not when the page is written and read again.
namespace PrintSheetCanvas {

// True when the product designs on print sheets and the page names its sheet.
bool sheetDecidesCanvas(const PageContent& document);

// Sets the page's canvas up for the sheet and lets go of any page size of its own. A null sheet changes
// nothing.
void apply(PageContent& document, const std::shared_ptr<const LabelHelper>& sheet);

} // namespace PrintSheetCanvas
