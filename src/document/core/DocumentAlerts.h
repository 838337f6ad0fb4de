#pragma once

#include "document/core/StoredPageAnswer.h"

#include <QString>

struct DocumentResult;
class PageContent;
class QDateTime;
class QWidget;

// The window layer's side of DocumentResult: the alerts that tell the user what opening or saving a page
// document came to. Code that runs without a window never calls these, so it never shows anything.
namespace DocumentAlerts {

// "Not able to open" when the page could not be read, the reason after its informative text; otherwise one
// "Font Not Supported" per family that the default font replaces.
void showOpenResult(const DocumentResult& result);

// Draws the families of a page that the default font replaces in the family the screen shows for the
// default font, and answers that family.
QString drawMissingFonts(const DocumentResult& result);

// Why the page was not saved, when there is something to tell; and, when the page folder's images look
// unsaved, the question whether to try again, whose answer goes to the document.
void showSaveResult(PageContent& document, const DocumentResult& result);

// Asks, over the window, what to do with a page whose stored document (named, stored at the time given)
// another program changed since the page was read: save it under another name, keep the stored version, or
// replace that.
StoredPageAnswer askAboutChangedStoredPage(const QString& documentName, const QDateTime& storedAt,
                                           QWidget* window);

// Asks, over the window, what to do with a page whose stored document (named) another program renamed or
// removed since the page was read: save it under another name, keep it unsaved, or store it under its old
// name again.
StoredPageAnswer askAboutGoneStoredPage(const QString& documentName, QWidget* window);

} // namespace DocumentAlerts
