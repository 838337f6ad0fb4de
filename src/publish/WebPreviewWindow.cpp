#include "publish/WebPreviewWindow.h"

#include "platform/Alert.h"

#include <QFileInfo>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace {

const QString kPhpAlert = QStringLiteral("Web Forms Do Not Show In Preview");
const QString kPhpAlertText =
    QStringLiteral("Web forms need to be published to a web host with PHP support in order to load properly.\n"
                   "When previewed locally, only the raw source code will be visible.");
const QString kOK = QStringLiteral("OK");

// The desktop window's designed frame: it keeps its x and height, moves 20 up and becomes 1200 wide.
constexpr QRect kDesignedDesktopFrame(120, 140, 1024, 760);
constexpr int kDesktopWidth = 1200;
constexpr int kDesktopRaise = 20;
constexpr QSize kMobileViewSize(800, 600);

} // namespace

WebPreviewWindow::WebPreviewWindow(const QString& title, const QSize& viewSize)
    : QWidget(nullptr, Qt::Window), m_profile(new QWebEngineProfile(this)), m_webView(new QWebEngineView(this))
{
    setWindowTitle(title);
    setAttribute(Qt::WA_QuitOnClose, false);
    m_profile->setHttpCacheType(QWebEngineProfile::NoCache);
    m_webView->setObjectName(QStringLiteral("webView"));
    m_webView->setPage(new QWebEnginePage(m_profile, m_webView));
    m_webView->setMinimumSize(viewSize.boundedTo(kMobileViewSize));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_webView);
    resize(viewSize);
    connect(m_webView, &QWebEngineView::loadFinished, this, [this](bool ok) {
        checkForPhp();
        Q_EMIT pageLoaded(ok);
    });
}

WebPreviewWindow::~WebPreviewWindow()
{
    // The page goes before the profile it lives in.
    delete m_webView;
    m_webView = nullptr;
}

void WebPreviewWindow::loadPage()
{
    const QUrl address = QUrl::fromLocalFile(m_webURLString);
    if (m_webView->url() == address)
        m_webView->page()->triggerAction(QWebEnginePage::ReloadAndBypassCache);
    else
        m_webView->load(address);
}

void WebPreviewWindow::checkForPhp()
{
    // A page the engine does not show (it would download it) leaves the view without an address.
    const QUrl shown = m_webView->url().isEmpty() ? QUrl::fromLocalFile(m_webURLString) : m_webView->url();
    if (shown.isLocalFile() && QFileInfo(shown.path()).suffix() == QLatin1String("php"))
        Alert(kPhpAlert, kPhpAlertText, {kOK}).runModal(this);
}

VelkWebPreviewWindowController::VelkWebPreviewWindowController()
    : WebPreviewWindow(QStringLiteral("Preview"), {kDesktopWidth, kDesignedDesktopFrame.height()})
{
    setGeometry(kDesignedDesktopFrame.x(), kDesignedDesktopFrame.y() - kDesktopRaise, kDesktopWidth,
                kDesignedDesktopFrame.height());
}

WebPreviewWindowController::WebPreviewWindowController()
    : WebPreviewWindow(QStringLiteral("Mobile Preview"), kMobileViewSize)
{
}
