/*
 * Wraps a browser view in a top-level window, or a label with the error text when no view could be
 * made. The caller sets the path first and then calls loadPage, which turns it into a file address
 * and loads or reloads it. When the load finishes, the window checks for a PHP page and then emits
 * pageLoaded. The two subclasses differ only in title, size and place.
 */
#include "publish/WebPreviewWindow.h"

#include "platform/Alert.h"
#include "platform/BrowserView.h"
#include "platform/QuitKey.h"
#include "platform/ScreenPlacement.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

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
    : QWidget(nullptr, Qt::Window)
{
    setWindowTitle(title);
    // Keeps this window out of Qt's count of open windows that decides when the application quits.
    setAttribute(Qt::WA_QuitOnClose, false);
    QString error;
    m_browser = BrowserViews::make(this, &error);
    m_webView = m_browser ? m_browser->widget() : new QLabel(error, this);
    // The limit applies to width and height separately: a 1200 x 760 view gets a minimum of 800 x
    // 600, so the window can still be made smaller.
    m_webView->setMinimumSize(viewSize.boundedTo(kMobileViewSize));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_webView);
    resize(viewSize);
    addKeys();
    ScreenPlacement::keepOnScreen(*this);
    if (!m_browser)
        return;
    // The warning runs modally inside checkForPhp, so listeners hear of the load only after it has
    // been answered.
    m_browser->setLoadFinishedHandler([this](bool ok) {
        checkForPhp();
        Q_EMIT pageLoaded(ok);
    });
}

WebPreviewWindow::~WebPreviewWindow() = default;

void WebPreviewWindow::addKeys()
{
    // The window has no menu bar of its own: Escape and the menu's keys for closing and quitting act here.
    auto* closing = new QAction(this);
    closing->setObjectName(QStringLiteral("closePreviewAction"));
    closing->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(QStringLiteral("Ctrl+W"))});
    connect(closing, &QAction::triggered, this, &QWidget::close);
    addAction(closing);
    QuitKey::addTo(*this);
}

// Without a browser view the signal goes out before this returns, so listeners must be connected
// before the call.
void WebPreviewWindow::loadPage()
{
    const QUrl address = QUrl::fromLocalFile(m_webURLString);
    if (!m_browser)
        Q_EMIT pageLoaded(false);
    else if (m_browser->url() == address)
        m_browser->reloadBypassingCache();
    else
        m_browser->load(address);
}

void WebPreviewWindow::checkForPhp()
{
    // A page the engine does not show (it would download it) leaves the view without an address.
    const QUrl shown = m_browser->url().isEmpty() ? QUrl::fromLocalFile(m_webURLString) : m_browser->url();
    if (shown.isLocalFile() && QFileInfo(shown.path()).suffix() == QLatin1String("php"))
        Alert(kPhpAlert, kPhpAlertText, {kOK}).runModal(this);
}

VelkWebPreviewWindowController::VelkWebPreviewWindowController()
    : WebPreviewWindow(QStringLiteral("Preview"), {kDesktopWidth, kDesignedDesktopFrame.height()})
{
    // Gives x 120, y 140 - 20 = 120, width 1200 and height 760. The base constructor takes only a
    // size, so the designed position has to be set here.
    setGeometry(kDesignedDesktopFrame.x(), kDesignedDesktopFrame.y() - kDesktopRaise, kDesktopWidth,
                kDesignedDesktopFrame.height());
}

WebPreviewWindowController::WebPreviewWindowController()
    : WebPreviewWindow(QStringLiteral("Mobile Preview"), kMobileViewSize)
{
}
