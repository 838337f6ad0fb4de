#pragma once

class PageContent;
class SKTGraphic;

// Whether a page object is a section: a table whose grid type is "section" or "sectionTemplate".
bool isSection(const SKTGraphic& graphic);

// Whether a page object lies over one of the page's sections other than itself; a partial overlap is
// enough. No object stands for an empty rectangle, which lies over nothing.
bool isGraphicInASection(const PageContent& document, const SKTGraphic* graphic);
