#include "publish/PageSnapshot.h"

#include "document/core/DocumentWindow.h"
#include "document/core/PageGeometry.h"
#include "document/facade/SKTDocument.h"
#include "profile/DataCentre.h"
#include "profile/services/HexColor.h"

#include <QBrush>

namespace {

const QString kFlexMailCanvas = QStringLiteral("Flex");
const QLatin1StringView kMailProducts[] = {QLatin1StringView("Plimsy Mails Pro 2"),
                                           QLatin1StringView("Plimsy Mails Express")};
constexpr int kSnapshotMargin = 50;

bool isMailProduct(const QString& productName)
{
    for (const QLatin1StringView name : kMailProducts) {
        if (productName == name)
            return true;
    }
    return false;
}

// Puts the window's page colour and clear flag back as they were, however the rendering ends.
class PageColourGuard {
public:
    explicit PageColourGuard(DocumentWindow& window)
        : m_window(window), m_color(window.getDocumentColor()), m_hexString(window.getDocumentColorHexString()),
          m_clearFlag(window.clearFlag())
    {
    }
    ~PageColourGuard()
    {
        if (m_colorChanged)
            m_window.updateDocumentColor(m_color, m_hexString);
        m_window.setClearFlag(m_clearFlag);
    }
    PageColourGuard(const PageColourGuard&) = delete;
    PageColourGuard& operator=(const PageColourGuard&) = delete;

    QString hexString() const { return m_hexString; }
    void makeClear()
    {
        m_colorChanged = true;
        m_window.updateDocumentColor(QBrush(Qt::transparent), QString(DataCentre::kClearColorString));
        m_window.setClearFlag(true);
    }

private:
    DocumentWindow& m_window;
    const QBrush m_color;
    const QString m_hexString;
    const bool m_clearFlag;
    bool m_colorChanged = false;
};

} // namespace

namespace PageSnapshot {

QSize snapshotSize(const SKTDocument& document)
{
    const ProductProfile& profile = DataCentre::profile();
    const PageCanvasState& canvas = document.canvasState();
    if (profile.snapshotFullCanvas)
        return {canvas.canvasWidth, canvas.canvasHeight};
    if (document.docSpecificFixedCanvasFlag() == 1)
        return {document.docSpecificPageWidth(), document.docSpecificPageHeight()};
    if (isMailProduct(profile.productDisplayName)) {
        const int width =
            canvas.mailCanvasType == kFlexMailCanvas ? document.findMaxScreenWidth() : canvas.canvasWidth;
        return {width, document.findMaxScreenHeight()};
    }
    // The edges of the objects themselves: a page without any has its edges at 0, not at the empty page's
    // default size.
    const int margin = profile.noSnapshotMargin ? 0 : kSnapshotMargin;
    return {PageGeometry::maxRightEdge(document.graphics(), 0) + margin,
            PageGeometry::maxBottomEdge(document.graphics(), 0) + margin};
}

QImage generatePNG(SKTDocument& document, bool clearBackground)
{
    DocumentWindow* window = document.windowController();
    if (!window) {
        qWarning("window controller is nil");
        return {};
    }
    window->deSelectAllObjects();
    QImage image;
    {
        PageColourGuard colour(*window);
        const bool clearForImage = clearBackground && DataCentre::profile().transparentSnapshotBackground &&
                                   document.backgroundImageFlag() <= 0;
        if (clearForImage)
            colour.makeClear();
        else if (colour.hexString() == DataCentre::kClearColorString)
            window->setClearFlag(true);
        const QSize size = snapshotSize(document);
        if (!size.isEmpty())
            image = window->renderCanvas(QRectF(QPointF(0, 0), size));
    }
    if (image.isNull())
        qWarning("image is nil");
    document.setMailImage(image);
    return image;
}

} // namespace PageSnapshot
