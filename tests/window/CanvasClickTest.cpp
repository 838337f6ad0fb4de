#include "WindowTestSupport.h"

#include "model/SKTSlideshow.h"
#include "model/records/TransformView.h"
#include "platform/Format.h"

namespace {

// A click on the canvas of a shown window, at a point of the page.
void clickPage(SKTWindowController& window, const QPointF& point)
{
    SKTGraphicView& view = *window.graphicView();
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, view.canvasTransform().map(point).toPoint());
}

void doubleClickPage(SKTWindowController& window, const QPointF& point)
{
    SKTGraphicView& view = *window.graphicView();
    const QPoint at = view.canvasTransform().map(point).toPoint();
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(&view, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, at);
}

TransformViewList slides(const QList<QColor>& colors)
{
    TransformViewList records;
    for (const QColor& color : colors) {
        auto record = TransformView::initWithFrame(QRectF(0, 0, 400, 200));
        record->setOriginalWidth(400);
        record->setOriginalHeight(200);
        QImage picture(400, 200, QImage::Format_ARGB32_Premultiplied);
        picture.fill(color);
        record->setImage(picture);
        records.append(record);
    }
    return records;
}

using CanvasClickTest = WindowTest;

TEST_F(CanvasClickTest, AClickOnASlideshowsArrowsTurnsItsSlides)
{
    SKTWindowController& window = openWindow();
    // A click into an inactive window with a selection only activates it.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto show = std::make_shared<SKTSlideshow>();
    // The arrows stand 40 x 50 at the sides, from half the height down.
    ASSERT_TRUE(show->initWithProperties(
        {{QStringLiteral("bounds"), Format::rect(QRectF(100, 100, 200, 100))},
         {QStringLiteral("imageArray"),
          QVariant::fromValue(slides({Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan}))}}));
    window.document()->insertGraphics({show}, {0});
    const QPointF nextArrow(280, 170);
    const QPointF previousArrow(120, 170);
    const QPointF middle(200, 120);

    clickPage(window, nextArrow);
    EXPECT_EQ(show->currentImageIndex(), 1);
    clickPage(window, nextArrow);
    EXPECT_EQ(show->currentImageIndex(), 2);
    clickPage(window, middle);
    EXPECT_EQ(show->currentImageIndex(), 2) << "away from the arrows a click only selects";
    clickPage(window, previousArrow);
    EXPECT_EQ(show->currentImageIndex(), 1);

    // A double click is two clicks, its second press followed by the double-click event, as the platform
    // delivers them: each press turns one slide, the double-click event none.
    doubleClickPage(window, nextArrow);
    EXPECT_EQ(show->currentImageIndex(), 3);
}

} // namespace
