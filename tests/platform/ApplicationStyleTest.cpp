#include "platform/ApplicationStyle.h"
#include "support/VelkTest.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QStyle>

namespace {

class ApplicationStyleTest : public VelkTest {};

// Drawn in code, the overflow arrows are chevrons on a clear ground at every size a bar asks for.
TEST_F(ApplicationStyleTest, OverflowArrowsAreDrawnOnAClearGround)
{
    ApplicationStyle::install();
    for (const QStyle::StandardPixmap arrow :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon icon = QApplication::style()->standardIcon(arrow);
        ASSERT_FALSE(icon.isNull());
        for (const int side : {8, 16, 32}) {
            const QImage drawn = icon.pixmap(side, side).toImage().convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(drawn.size(), QSize(side, side));
            int inked = 0;
            for (int y = 0; y < side; ++y) {
                for (int x = 0; x < side; ++x)
                    inked += qAlpha(drawn.pixel(x, y)) > 0;
            }
            EXPECT_GT(inked, 0) << side;
            EXPECT_LT(inked, side * side / 2) << side;
            EXPECT_EQ(qAlpha(drawn.pixel(0, 0)), 0) << side;
            EXPECT_EQ(qAlpha(drawn.pixel(side - 1, side - 1)), 0) << side;
        }
    }
    // Every other picture is the platform style's.
    EXPECT_FALSE(QApplication::style()->standardIcon(QStyle::SP_DialogOkButton).isNull());
}

} // namespace
