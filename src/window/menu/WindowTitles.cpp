/*
 * Sets the titles of all document windows so that pages of different documents with the same title
 * can be told apart. refresh first collects each window's plain title and project folder, then
 * adds the folder to a title only where another document's window has the same one. The comparison
 * runs on the collected titles, not on those being set, so the order of the windows does not
 * matter.
 */
#include "window/menu/WindowTitles.h"

#include "document/facade/SKTDocument.h"
#include "window/SKTWindowController.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace WindowTitles {

namespace {

const QString kTitleInFolder = QStringLiteral("%1 \u2014 %2");

struct ShownDocument {
    SKTWindowController* window;
    const SKTDocument* document;
    QString title;
    // The project folder: the website the page list shows, else the folder of the page document; empty for
    // a page never saved.
    QString folder;
};

QList<ShownDocument> shownDocuments()
{
    QList<ShownDocument> shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<SKTWindowController*>(widget);
        if (!window || !window->document())
            continue;
        const SKTDocument* document = window->document();
        QString folder = window->openWebsiteFolderPath();
        if (folder.isEmpty() && !document->fileLocation().isEmpty())
            folder = QFileInfo(document->fileLocation()).absolutePath();
        const QString title =
            document->windowTitle().isEmpty() ? window->documentDisplayName() : document->windowTitle();
        // Cleaning drops a trailing slash, so "/a/shop/" and "/a/shop" compare equal and the
        // folder's name can be read from its last part.
        shown.append({window, document, title, QDir::cleanPath(folder)});
    }
    return shown;
}

// Whether a window of another document reads as `other` would have it read alike.
template <class Alike> bool anyAlike(const QList<ShownDocument>& shown, const ShownDocument& one, Alike alike)
{
    return std::any_of(shown.begin(), shown.end(), [&](const ShownDocument& other) {
        // Windows on the same document do not count as a clash and keep the same title.
        return other.document != one.document && other.title == one.title && alike(other);
    });
}

} // namespace

void refresh()
{
    const QList<ShownDocument> shown = shownDocuments();
    for (const ShownDocument& one : shown) {
        QString title = one.title;
        if (!one.folder.isEmpty() && anyAlike(shown, one, [](const ShownDocument&) { return true; })) {
            const QString name = QFileInfo(one.folder).fileName();
            // Two "Home" pages in /a/shop and /a/club become "Home — shop" and "Home — club"; in
            // /a/shop and /b/shop the names are alike too, so the whole path is shown.
            const bool namesAlike = anyAlike(shown, one, [&](const ShownDocument& other) {
                return other.folder != one.folder && QFileInfo(other.folder).fileName() == name;
            });
            // Both parts go in with one arg call, so a "%2" within a page's title is not taken for
            // a placeholder.
            title = kTitleInFolder.arg(title, namesAlike ? QDir::toNativeSeparators(one.folder) : name);
        }
        if (one.window->windowTitle() != title)
            one.window->setWindowTitle(title);
    }
}

} // namespace WindowTitles
