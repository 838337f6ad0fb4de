#pragma once

#include <QString>

class PageContent;

// Whether the document window's toolbar item that sends `action` is usable for the page: the web preview
// cannot show a form page (its PHP runs only on a server); every other item always is.
bool validateToolbarItem(const PageContent& document, const QString& action);
