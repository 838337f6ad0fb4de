#include "InspectorTestSupport.h"

#include "model/SKTImage.h"

#include <QImage>

// A border width given to a picture without a border style draws a solid border; undo of the width gives the
// picture back its look and the style it had, and redo the border again.

namespace {

class DrawnBorderUndoTest : public InspectorTest {};

TEST_F(DrawnBorderUndoTest, UndoOfABorderWidthGivesThePictureBackItsLookAndItsStyle)
{
    SKTWindowController& window = openBoundWindow();
    const auto picture = addGraphic<SKTImage>(window, QRectF(40, 40, 120, 90));
    QImage blue(60, 45, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    picture->setInputImage(blue);
    ASSERT_EQ(picture->borderStyle(), QStringLiteral("none"));
    ASSERT_EQ(picture->borderWidth(), 0);
    window.document()->undoManager().removeAllActions();
    SKTGraphicView& canvas = *window.graphicView();
    const QRect place = canvas.canvasTransform().mapRect(QRectF(30, 30, 140, 110)).toAlignedRect();
    select(window, {});
    QTest::qWait(50);
    const QImage before = canvas.grab(place).toImage();

    select(window, {0});
    typeInto(*child<QLineEdit>(window, "borderWidthTextField"), QStringLiteral("3"));
    select(window, {});
    QTest::qWait(50);
    const QImage bordered = canvas.grab(place).toImage();
    EXPECT_NE(bordered, before);
    EXPECT_EQ(window.document()->undoManager().stack()->count(), 1);

    window.document()->undoManager().undo();
    QTest::qWait(50);
    EXPECT_EQ(picture->borderWidth(), 0);
    EXPECT_EQ(picture->borderStyle(), QStringLiteral("none"));
    EXPECT_EQ(canvas.grab(place).toImage(), before);

    window.document()->undoManager().redo();
    QTest::qWait(50);
    EXPECT_EQ(picture->borderWidth(), 3);
    EXPECT_EQ(picture->borderStyle(), QStringLiteral("solid"));
    EXPECT_EQ(canvas.grab(place).toImage(), bordered);
}

} // namespace
