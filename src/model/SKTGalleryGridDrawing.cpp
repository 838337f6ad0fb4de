/*
 * Paints a gallery from back to front: dashed cell outlines, then the pictures, then the hint
 * label. The canvas enters through drawContentsInView, which calls bezierPathForDrawing for the
 * outlines alone and asks placeOf for each picture's rectangle. Apart from the hint's frame,
 * nothing in the gallery is stored while drawing.
 */
#include "model/SKTGalleryGrid.h"

#include "model/drawing/BezierPath.h"
#include "model/drawing/CaptionLabel.h"
#include "model/drawing/DrawingView.h"
#include "model/drawing/PictureDrawing.h"
#include "model/geometry/Rects.h"
#include "model/records/MTextView.h"

#include <QPen>

#include <cmath>

namespace {

constexpr double kDrawnHintTop = 5;
constexpr double kHintHeight = 15;

// Each empty cell is stroked in two passes whose dashes fall between each other, so the outline shows on
// light and dark pages alike.
struct OutlinePass {
    QColor color;
    double phase;
};

// Dash lengths count in pen widths, so width 1 makes them points: 3 drawn, 10 bare. Offset 3
// starts inside the gap and puts the first dash at 10 to 13; offset 5 puts it at 8 to 11.
QPen dashedPen(const OutlinePass& pass)
{
    QPen pen(pass.color, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setDashPattern({3, 10});
    pen.setDashOffset(pass.phase);
    return pen;
}

} // namespace

QRectF SKTGalleryGrid::drawingBounds()
{
    // The outline's pen straddles the outer cell edges, so half its width falls outside the
    // bounds.
    return Rects::unite(SKTGraphic::drawingBounds(), bounds().adjusted(-1, -1, 1, 1));
}

BezierPath SKTGalleryGrid::bezierPathForDrawing(DrawingView* view)
{
    // A row count below 1 needs no test, as the inner loop then never runs.
    if (!view || m_numOfColumns < 1 || !view->showsEditorMarks())
        return {};
    static const OutlinePass passes[] = {{Qt::darkGray, 3}, {Qt::white, 5}};
    for (int column = 0; column < m_numOfColumns; ++column) {
        for (int row = 0; row < m_numOfRows; ++row) {
            QPainterPath cell;
            cell.addRect(cellRect(row, column));
            for (const OutlinePass& pass : passes)
                view->strokePath(cell, dashedPen(pass));
        }
    }
    return {};
}

void SKTGalleryGrid::drawContentsInView(DrawingView& view, bool)
{
    const QRectF b = bounds();
    // Set on each draw because the bounds may have moved: bounds at y 20 put the hint at y 25.
    if (m_textView)
        m_textView->setFrame(QRectF(b.x(), b.y() + kDrawnHintTop, b.width(), kHintHeight));
    bezierPathForDrawing(&view);
    for (const std::shared_ptr<TransformView>& picture : m_imageArray) {
        const std::optional<QRectF> placed = picture ? placeOf(*picture) : std::nullopt;
        if (!placed || !Drawing::isDrawable(picture->image()))
            continue;
        // Keeps one picture's shadow from reaching the next picture or the hint.
        view.save();
        if (shadowFlag() == 1)
            view.setShadow({Qt::gray, 1, QPointF(1, 0)});
        Drawing::drawPictureUpright(view, *placed, picture->image());
        view.restore();
    }
    // The hint lies over the pictures.
    if (m_textView)
        CaptionLabel::draw(view, *m_textView);
}
