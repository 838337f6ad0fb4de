#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QWidget;

// A browser view of local pages as the browser module makes it. The module is a library of its own, loaded
// on the first preview, so starting the application does not load the browser engine: by far the largest
// library the application uses, it would double the time to the first window.
class BrowserView {
public:
    virtual ~BrowserView() = default;
    // The view's widget, a child of the parent the view was made for; it goes with the view.
    virtual QWidget* widget() const = 0;
    virtual QUrl url() const = 0;
    virtual void load(const QUrl& address) = 0;
    // Shows the page again past any cache.
    virtual void reloadBypassingCache() = 0;
    // Called after every load with whether it succeeded.
    virtual void setLoadFinishedHandler(std::function<void(bool)> handler) = 0;
};

// What the module exports under kBrowserViewMaker: a view whose off-the-record profile of its own keeps no
// HTTP cache, so a page shown again is always read afresh.
using BrowserViewMaker = BrowserView* (*)(QWidget* parent);
inline constexpr char kBrowserViewMaker[] = "velkMakeBrowserView";

namespace BrowserViews {

// A new view, or none with the reason in `error` when the browser module cannot be loaded.
std::unique_ptr<BrowserView> make(QWidget* parent, QString* error);

} // namespace BrowserViews
