#include "platform/BrowserView.h"

#include <QLibrary>

namespace BrowserViews {

std::unique_ptr<BrowserView> make(QWidget* parent, QString* error)
{
    // Loaded once, on the first preview, and kept for the rest of the run.
    static QString loadError;
    static const BrowserViewMaker maker = [] {
        QLibrary module(QStringLiteral(VELK_BROWSER_MODULE));
        const auto found = reinterpret_cast<BrowserViewMaker>(module.resolve(kBrowserViewMaker));
        if (!found)
            loadError = QStringLiteral("The browser module could not be loaded: %1").arg(module.errorString());
        return found;
    }();
    if (!maker) {
        *error = loadError;
        return nullptr;
    }
    return std::unique_ptr<BrowserView>(maker(parent));
}

} // namespace BrowserViews
