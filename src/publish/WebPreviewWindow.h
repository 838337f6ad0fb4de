#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class BrowserView;

// A window that shows a page from local files as a browser would, never from a cache: its web view has an
// off-the-record profile of its own without an HTTP cache, and a page it shows again is reloaded past any
// cache. A local PHP page is shown with a warning on every load, since only a web host runs it.
class WebPreviewWindow : public QWidget {
    Q_OBJECT

public:
    ~WebPreviewWindow() override;

    // The browser view's widget, or a note of why there is none.
    QWidget* webView() const { return m_webView; }
    QString webURLString() const { return m_webURLString; }
    void setWebURLString(const QString& path) { m_webURLString = path; }
    // Loads the local file of webURLString.
    void loadPage();

Q_SIGNALS:
    // A load ended (also one the PHP warning was shown for).
    void pageLoaded(bool ok);

protected:
    WebPreviewWindow(const QString& title, const QSize& viewSize);

private:
    void addKeys();
    void checkForPhp();

    std::unique_ptr<BrowserView> m_browser;
    QWidget* m_webView;
    QString m_webURLString;
};

// The desktop preview: made anew for every preview, 1200 wide.
class VelkWebPreviewWindowController : public WebPreviewWindow {
    Q_OBJECT

public:
    VelkWebPreviewWindowController();
};

// The mobile preview: one per document, reused, its view 800 x 600.
class WebPreviewWindowController : public WebPreviewWindow {
    Q_OBJECT

public:
    WebPreviewWindowController();
};
