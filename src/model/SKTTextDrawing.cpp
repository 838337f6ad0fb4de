#include "model/SKTText.h"

#include "model/ColorTarget.h"
#include "model/NoNumber.h"
#include "model/drawing/BezierPath.h"
#include "model/drawing/BorderStroke.h"
#include "model/drawing/DrawingView.h"
#include "model/text/LaidOutText.h"
#include "model/text/TextFrame.h"
#include "model/text/TextStorage.h"
#include "profile/DataCentre.h"
#include "profile/services/ImageGeometry.h"
#include "profile/services/ShapeOutlines.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

const QString kCircleShape = QStringLiteral("circle");
const QString kRectangleShape = QStringLiteral("rectangle");

// The outlines and guides of the canvas: one point wide, dashes of 3 and gaps of 1 starting 3 in.
QPen guidePen(const QColor& color)
{
    QPen pen(color, 1.0);
    pen.setDashPattern({3.0, 1.0});
    pen.setDashOffset(3.0);
    return pen;
}

const QColor kTextDarkGray = QColor::fromRgbF(1.0f / 3, 1.0f / 3, 1.0f / 3);
const QColor kGray = QColor::fromRgbF(0.5f, 0.5f, 0.5f);
const QColor kTextLightGray = QColor::fromRgbF(2.0f / 3, 2.0f / 3, 2.0f / 3);

bool sameColor(const QColor& a, const QColor& b)
{
    return a.isValid() == b.isValid() && a.rgba64() == b.rgba64();
}

QColor withOpacity(QColor color, double opacity)
{
    color.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    return color;
}

QPainterPath boxPath(const QRectF& rect)
{
    QPainterPath path;
    path.addRect(rect);
    return path;
}

QPainterPath roundedRect(const QRectF& rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath ellipsePath(const QRectF& rect)
{
    // Corner radii larger than half the sides round the whole rectangle into an ellipse.
    QPainterPath path;
    path.addRoundedRect(rect, 1000, 1000);
    return path;
}

} // namespace

void SKTText::applyTextPaletteRule()
{
    if (fillColorIndex() <= kNoNumber || ColorTarget::selectedColorType() != ColorTarget::Text)
        return;
    // The transparent entry is no text colour.
    const std::optional<QColor> picked = ColorTarget::paletteColor(fillColorIndex());
    if (picked && !sameColor(fillColor(), *picked))
        setFontColor(*picked);
}

void SKTText::applyFillPaletteRule()
{
    if (fillColorIndex() <= kNoNumber || ColorTarget::selectedColorType() != ColorTarget::ShapeFill)
        return;
    // Drawing runs this every time: only a real change is set, or observers would redraw without end.
    if (fillColorIndex() == 0) {
        if (!GraphicProperties::isClearColor(fillColor()))
            setFillColor(Qt::transparent);
        return;
    }
    const std::optional<QColor> picked = ColorTarget::paletteColor(fillColorIndex());
    if (picked && !sameColor(fontColor(), *picked) && !sameColor(fillColor(), *picked))
        setFillColor(*picked);
}

std::optional<QPainterPath> SKTText::calloutOutline(const QTransform& rotation)
{
    const QString shape = bubbleShape();
    if (shape == kCircleShape)
        return ellipsePath(drawRect());
    if (shape == kRectangleShape)
        return boxPath(drawRect());
    if (!shape.isEmpty()) {
        setBubbleShapeBezierPath(DataCentre::grabShapeBezierPath(shape));
        const QRectF box(drawRect().topLeft(), bounds().size());
        return rotation.map(DataCentre::fitShapeOutline(bubbleShapeBezierPath(), box));
    }
    if (zoomBubbleFlag() != 1)
        return std::nullopt;
    // A zoom callout without a shape keeps the one its corners suggest from now on.
    const QString chosen = cornerRadius() > 0 ? kCircleShape : kRectangleShape;
    setBubbleShape(chosen);
    return chosen == kCircleShape ? ellipsePath(drawRect()) : boxPath(drawRect());
}

BezierPath SKTText::bezierPathForDrawing(DrawingView* view)
{
    drawBoxModel();
    const ProductProfile& profile = DataCentre::profile();
    const QRectF b = bounds();

    BezierPath result;
    result.path = roundedRect(noMarginNoBorderRect(), cornerRadius());
    QTransform rotation;
    DataCentre::transformRotatingAroundPoint(b.center(), rotationAngle(), rotation);
    result.path = rotation.map(result.path);
    const std::optional<QPainterPath> callout = calloutOutline(rotation);
    if (callout)
        result.path = *callout;

    const bool threeShadowValues =
        shadowRadius() != 0 && shadowHorizontalOffset() != 0 && shadowVerticalOffset() != 0;
    if (view) {
        if (shadowFlag() == 1 || zoomBubbleFlag() == 1)
            view->setShadow({kTextDarkGray, 3.0, QPointF()});
        else if (threeShadowValues)
            view->setShadow(
                {kTextDarkGray, shadowRadius(), QPointF(shadowHorizontalOffset(), shadowVerticalOffset())});
    }

    applyFillPaletteRule();
    // The page draws a box's background and border within the box it places (its border box), the corners
    // rounded at their outer edge: a callout draws them on its own outline.
    if (view && isDrawingFill())
        view->fillPath(callout ? *callout : rotation.map(roundedRect(noMarginRect(), cornerRadius())),
                       GraphicProperties::isClearColor(fillColor()) ? fillColor()
                                                                    : withOpacity(fillColor(), opacity()));

    if (isDrawingStroke()) {
        if (const BorderStroke::Style* style = BorderStroke::styleNamed(borderStyle())) {
            result.lineWidth = borderWidth();
            const QColor color =
                withOpacity(borderColor().isValid() ? borderColor() : QColor(Qt::black), opacity());
            // The pen runs half its width in from the border box's edge, so the border fills the room the
            // box model keeps for it, between the border box and the content.
            const double half = borderWidth() / 2.0;
            const QRectF middle = noMarginRect().adjusted(half, half, -half, -half);
            const double middleRadius = std::max(0.0, cornerRadius() - half);
            const std::optional<QPainterPath> ring =
                view && style->dash == 0 && !callout
                    ? BorderStroke::solidRing(middle, cornerRadius() - half, borderWidth())
                    : std::nullopt;
            if (ring)
                view->fillPath(rotation.map(*ring), color);
            else if (view)
                view->strokePath(callout ? *callout : rotation.map(roundedRect(middle, middleRadius)),
                                 BorderStroke::pen(color, borderWidth(), *style));
        }
    }
    if (!view)
        return result;

    // The glyphs cast no shadow of a box's own shadow, nor on the responsive canvas.
    if (shadowFlag() == 1 || (profile.responsiveDesign && threeShadowValues))
        view->setShadow(Shadow::none());
    if (!selectable() && !profile.dashedTextOutline && view->showsEditorMarks())
        view->strokePath(result.path, guidePen(Qt::blue));
    if (formType() == QLatin1String("checkbox") || formType() == QLatin1String("radio"))
        view->fillPath(result.path, Qt::white);
    if (profile.responsiveDesign && view->showsEditorMarks()) {
        view->strokePath(boxPath(noPaddingNoMarginRect()), guidePen(kTextLightGray));
        view->strokePath(boxPath(noMarginRect()), guidePen(kGray));
        view->strokePath(boxPath(b), guidePen(kTextDarkGray));
    }
    return result;
}

QPointF SKTText::glyphOrigin() const
{
    // A browser centres a button's caption in the button's height, whatever the box's own alignment.
    constexpr int kMiddle = 1;
    const int alignment = formType() == QLatin1String("submit") ? kMiddle : verticalAlignment();
    return TextFrame::glyphOrigin(textFrame(), alignment, textHeight());
}

int SKTText::countedBorderWidth() const
{
    return BorderStroke::styleNamed(borderStyle()) ? borderWidth() : 0;
}

void SKTText::drawContentsInView(DrawingView& view, bool beingCreatedOrEdited)
{
    bezierPathForDrawing(&view);
    if (beingCreatedOrEdited || hasNoText())
        return;

    const std::shared_ptr<const LaidOutText> layout = laidOutText();
    if (!layout->hasGlyphs())
        return;

    view.save();
    QTransform rotation;
    DataCentre::transformRotatingAroundPoint(contentRect().center(), rotationAngle(), rotation);
    view.painter().setTransform(rotation, true);
    storeTextHeightOf(*layout);
    layout->draw(view, glyphOrigin());
    view.restore();
}

QList<QRectF> SKTText::drawnLineBoxes()
{
    const std::shared_ptr<const LaidOutText> layout = laidOutText();
    storeTextHeightOf(*layout);
    QList<QRectF> boxes = layout->lineBoxes();
    for (QRectF& box : boxes)
        box.translate(glyphOrigin());
    return boxes;
}

QRectF SKTText::textFrame() const
{
    return TextFrame::inside(contentRect(), cornerRadius());
}

QSizeF SKTText::textContainerSize() const
{
    return textFrame().size();
}
