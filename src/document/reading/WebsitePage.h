#pragma once

class PageContent;

namespace WebsitePage {

// The document's page is read where it lies in the window's website folder, not from a copy of its own:
// every reload reads it there again, and its window shows the website's page list.
bool isReadInPlace(const PageContent& document);

} // namespace WebsitePage
