// The browser module: BrowserView over Qt WebEngine.
#include "platform/BrowserView.h"

#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace {

class WebEngineBrowserView final : public BrowserView {
public:
    explicit WebEngineBrowserView(QWidget* parent)
        : m_view(new QWebEngineView(parent))
    {
        // Every view shares the engine's own off-the-record profile, which the engine keeps until it shuts
        // down: a profile of our own, deleted with its view, went while the engine's threads still used it.
        QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
        profile->setHttpCacheType(QWebEngineProfile::NoCache);
        m_view->setObjectName(QStringLiteral("webView"));
        m_view->setPage(new QWebEnginePage(profile, m_view));
        m_following[0] =
            QObject::connect(m_view, &QWebEngineView::loadStarted, m_view, [this] { m_loading = true; });
        m_following[1] = QObject::connect(m_view, &QWebEngineView::loadFinished, m_view, [this](bool ok) {
            m_loading = false;
            if (m_loadFinished)
                m_loadFinished(ok);
        });
    }

    // The engine ends a page cleanly once its load is over: a page still loading is stopped, leaves its
    // window at once and goes when the engine reports the end of the load.
    ~WebEngineBrowserView() override
    {
        for (const QMetaObject::Connection& connection : m_following)
            QObject::disconnect(connection);
        if (!m_loading) {
            delete m_view;
            return;
        }
        m_view->hide();
        m_view->setParent(nullptr);
        QObject::connect(m_view, &QWebEngineView::loadFinished, m_view, &QObject::deleteLater);
        m_view->stop();
    }

    QWidget* widget() const override { return m_view; }
    QUrl url() const override { return m_view->url(); }
    void load(const QUrl& address) override { m_view->load(address); }
    void reloadBypassingCache() override
    {
        m_view->page()->triggerAction(QWebEnginePage::ReloadAndBypassCache);
    }
    void setLoadFinishedHandler(std::function<void(bool)> handler) override
    {
        m_loadFinished = std::move(handler);
    }

private:
    QWebEngineView* m_view;
    std::function<void(bool)> m_loadFinished;
    // The view's load signals as this object follows them.
    QMetaObject::Connection m_following[2];
    // From the engine's report of a load's start to that of its end.
    bool m_loading = false;
};

} // namespace

extern "C" Q_DECL_EXPORT BrowserView* velkMakeBrowserView(QWidget* parent)
{
    return new WebEngineBrowserView(parent);
}
