/*
 * Writes a page's place in its window's list into text, looked up by bare file name without
 * folder.
 */
#include "document/reading/PageNumbers.h"

#include "document/core/DocumentWindow.h"
#include "document/core/PageContent.h"

#include <QFileInfo>

namespace PageNumbers {

QString replacePageNumbers(const PageContent& document, const QString& text)
{
    const DocumentWindow* window = document.windowController();
    const int index =
        window ? window->currentlySelectedVelkButtonIndex(QFileInfo(document.fileLocation()).fileName()) : 0;
    // QString::replace edits in place, so a copy keeps the caller's text unchanged.
    return QString(text).replace(QStringLiteral("[PAGE_NUMBER]"), QString::number(index));
}

} // namespace PageNumbers
