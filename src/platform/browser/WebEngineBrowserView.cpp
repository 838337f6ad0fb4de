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
        QObject::connect(m_view, &QWebEngineView::loadFinished, m_view, [this](bool ok) {
            if (m_loadFinished)
                m_loadFinished(ok);
        });
    }

    ~WebEngineBrowserView() override { delete m_view; }

    QWidget* widget() const override { return m_view; }
    QUrl url() const override { return m_view->url(); }
    void load(const QUrl& address) override { m_view->load(address); }
    void reloadBypassingCache() override { m_view->page()->triggerAction(QWebEnginePage::ReloadAndBypassCache); }
    void setLoadFinishedHandler(std::function<void(bool)> handler) override { m_loadFinished = std::move(handler); }

private:
    QWebEngineView* m_view;
    std::function<void(bool)> m_loadFinished;
};

} // namespace

extern "C" Q_DECL_EXPORT BrowserView* velkMakeBrowserView(QWidget* parent)
{
    return new WebEngineBrowserView(parent);
}
