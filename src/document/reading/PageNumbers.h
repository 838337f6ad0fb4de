#pragma once

#include <QString>

class PageContent;

namespace PageNumbers {

// The text with every "[PAGE_NUMBER]" replaced by the place of the document's tile in its window's page
// list, from 0; 0 without a window or tiles.
QString replacePageNumbers(const PageContent& document, const QString& text);

} // namespace PageNumbers
