/*
 * Paints a slideshow in layers: a dashed frame, the current slide, its arrows and, last, the
 * caption. Painting also changes the model, since each pass lays the slides out again, resizes
 * their pictures and, outside editing, rewrites the caption's frame and text. Layout has to come
 * before the slide is painted, because the picture is drawn at the size the layout gave it.
 */
#include "model/SKTSlideshow.h"

#include "model/drawing/BezierPath.h"
#include "model/drawing/CaptionLabel.h"
#include "model/drawing/DrawingView.h"
#include "model/drawing/PictureDrawing.h"
#include "model/geometry/Rects.h"
#include "model/records/MTextView.h"
#include "platform/Bundle.h"
#include "profile/services/ImageGeometry.h"

#include <QHash>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

// The click tests nextButtonClicked and previousButtonClicked repeat this size as plain numbers,
// so both places have to change together.
constexpr double kArrowWidth = 40;
constexpr double kArrowHeight = 50;
constexpr double kDrawnCaptionTop = 5;
constexpr double kCaptionHeight = 15;
constexpr double kShadowFrameInset = 10;

// An outline style of the slideshow: width 1 with a dash pattern (none for "solid") at a phase.
struct OutlineStyle {
    const char* name;
    QList<qreal> dashes;
    double phase;
};

const QList<OutlineStyle>& outlineStyles()
{
    static const QList<OutlineStyle> styles{
        {"solid", {}, 0},
        {"dashed", {5, 5}, 5},
        {"dotted", {3, 1}, 3},
    };
    return styles;
}

QPen outlinePen(const QColor& color, const QList<qreal>& dashes, double phase)
{
    QPen pen(color, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    if (!dashes.isEmpty()) {
        // Qt counts dashes and offset in pen widths, which at width 1 are plain units. A phase as
        // long as the first dash starts in the gap: {5, 5} at 5 leaves 5 blank before the first
        // dash.
        pen.setDashPattern(dashes);
        pen.setDashOffset(phase);
    }
    return pen;
}

// The arrow pictures of the bundle, read once per resource folder.
QImage arrowPicture(const QString& name)
{
    static QHash<QString, QImage> cache;
    const QString path = Bundle::main().pathForResource(name, QStringLiteral("png"));
    if (path.isNull())
        return {};
    auto it = cache.find(path);
    // A picture that cannot be read is kept as a null image too, so it is not tried again.
    if (it == cache.end())
        it = cache.insert(path, QImage(path));
    return *it;
}

QPainterPath rectPath(const QRectF& rect)
{
    QPainterPath path;
    path.addRect(rect);
    return path;
}

} // namespace

QRectF SKTSlideshow::drawingBounds()
{
    // The frame's pen is 1 wide and centred on the edge, so half of it falls outside the bounds;
    // the extra unit takes it in.
    return Rects::unite(SKTGraphic::drawingBounds(), bounds().adjusted(-1, -1, 1, 1));
}

void SKTSlideshow::layOutSlides()
{
    const QRectF b = bounds();
    const int width = int(b.width());
    for (qsizetype i = 0; i < m_imageArray.size(); ++i) {
        // An empty entry still uses up its cell, because the position below counts by index.
        if (!m_imageArray[i])
            continue;
        TransformView& slide = *m_imageArray[i];
        slide.setSlideWidth(width);
        const QSizeF size =
            DataCentre::returnNewSizeWithWidth(QSizeF(slide.originalWidth(), slide.originalHeight()), width);
        // Positions are counted from the slideshow's own corner. In bounds of 300 x 200, a second
        // slide of 400 x 800 is fitted to 150 x 300: x is 75 + 300 = 375, and y is held at 0 where
        // centring would give -50.
        const double x = std::trunc(std::max((b.width() - size.width()) * 0.5, 0.0)) + double(i) * b.width();
        const double y = std::trunc(std::max((b.height() - size.height()) * 0.5, 0.0));
        slide.setFrame(QRectF(x, y, size.width(), size.height()));
        // The page stores a slide by its placed size and reads that back as its original size: taking it
        // now keeps the first save the same as every later one. The proportions, all the fitting uses,
        // are the same.
        slide.setOriginalWidth(int(size.width()));
        slide.setOriginalHeight(int(size.height()));
    }
}

void SKTSlideshow::grabTransformViewBounds()
{
    // The frames must be set first, as each picture takes its size from its slide's frame.
    layOutSlides();
    for (const std::shared_ptr<TransformView>& slide : m_imageArray) {
        if (!slide)
            continue;
        // This is a local QImage, so the resized picture has to be set back on the slide.
        QImage picture = slide->image();
        Drawing::setPictureSize(picture, slide->frame().size());
        slide->setImage(picture);
    }
}

BezierPath SKTSlideshow::bezierPathForDrawing(DrawingView* view)
{
    BezierPath outline;
    outline.path = rectPath(bounds());
    if (view && isDrawingStroke()) {
        // A border style that matches none of the names strokes nothing.
        for (const OutlineStyle& style : outlineStyles()) {
            if (borderStyle() == QLatin1String(style.name))
                view->strokePath(outline.path, outlinePen(fontColor(), style.dashes, style.phase));
        }
    }
    // The slideshow is kept without a fill; the test spares the setter when there is nothing to
    // change.
    if (fillColor() != QColor(Qt::transparent))
        setFillColor(Qt::transparent);
    return outline;
}

void SKTSlideshow::drawCurrentSlide(DrawingView& view)
{
    // The index can be out of range here, since setCurrentImageIndex does not check it and a
    // replaced list leaves it as it was.
    if (m_currentImageIndex < 0 || m_currentImageIndex >= totalNumofSlides() ||
        !m_imageArray[m_currentImageIndex])
        return;
    TransformView& slide = *m_imageArray[m_currentImageIndex];
    slide.setTemplateName(templateName());
    slide.setSelectable(selectable());
    const QImage picture = slide.image();
    if (!Drawing::isDrawable(picture))
        return;
    const QRectF b = bounds();
    const QSizeF size = picture.deviceIndependentSize();
    const double w = std::trunc(size.width());
    const double h = std::trunc(size.height());
    // Only the height is centred, and a picture taller than the frame starts at its top. With y
    // 20.6, height 200 and a picture 150 high, the top is 25 + 20 = 45.
    const QRectF target(std::trunc(b.x()),
                        std::trunc(std::max((b.height() - h) * 0.5, 0.0)) + std::trunc(b.y()), w, h);
    // Saving and restoring around the slide keeps its shadow from reaching the arrows drawn
    // afterwards.
    view.save();
    if (shadowFlag() == 1)
        view.setShadow({Qt::gray, 1, QPointF(1, 0)});
    Drawing::drawPictureUpright(view, target, picture);
    view.restore();
}

void SKTSlideshow::drawArrows(DrawingView& view)
{
    const QRectF b = bounds();
    const double top = b.y() + b.height() * 0.5;
    if (showsPreviousArrow())
        Drawing::drawPictureUpright(view, QRectF(b.x(), top, kArrowWidth, kArrowHeight),
                                    arrowPicture(QStringLiteral("previousArrow")));
    if (showsNextArrow())
        Drawing::drawPictureUpright(view,
                                    QRectF(b.x() + b.width() - kArrowWidth, top, kArrowWidth, kArrowHeight),
                                    arrowPicture(QStringLiteral("nextArrow")));
}

void SKTSlideshow::drawContentsInView(DrawingView& view, bool beingCreatedOrEdited)
{
    view.save();
    grabTransformViewBounds();
    const QRectF b = bounds();
    view.strokePath(rectPath(b), outlinePen(Qt::lightGray, {5, 5}, 5));

    if (beingCreatedOrEdited) {
        bezierPathForDrawing(&view);
    } else {
        if (m_textView) {
            m_textView->setFrame(QRectF(b.x(), b.y() + kDrawnCaptionTop, b.width(), kCaptionHeight));
            // The index counts from 0 and the caption from 1, so index 2 of 5 slides reads (3/5).
            // Without slides the min gives 0, and captionText leaves the numbers out.
            m_textView->setString(
                captionText(std::min(m_currentImageIndex + 1, totalNumofSlides()), totalNumofSlides()));
        }
        if (shadowFlag() == 1) {
            // This shadow stays set until the final restore, so it also applies to the arrows.
            view.setShadow({Qt::black, 3, QPointF(0, -2)});
            view.strokePath(rectPath(b.adjusted(kShadowFrameInset, kShadowFrameInset, -kShadowFrameInset,
                                                -kShadowFrameInset)),
                            outlinePen(Qt::lightGray, {}, 0));
        }
    }
    // The slide goes first so that the arrows lie on top of it.
    drawCurrentSlide(view);
    drawArrows(view);
    // Restoring before the caption is drawn leaves it without the shadow set above.
    view.restore();
    // The caption lies over everything the slideshow draws.
    if (!beingCreatedOrEdited && m_textView)
        CaptionLabel::draw(view, *m_textView);
}
