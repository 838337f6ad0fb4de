#pragma once

#include <QString>

class PageSettings;

// The name a page document goes by in its window's title and in the questions asked about it.
namespace DocumentTitle {

// A record product's name for its page: the profile values the product titles a page by, joined by blanks;
// null for a product that titles no page by its profile.
QString recordName(const PageSettings& page);

// Whether the product titles every page by its record: a title typed for a page would not outlast its next
// save.
bool titlesPagesByRecord();

// The record's name, else the page title (with the file name beside it, unless the product titles windows by
// the page title alone), else the file name, else "Untitled": never blank, so no window goes without a name.
QString of(const PageSettings& page, const QString& fileLocation);

} // namespace DocumentTitle
