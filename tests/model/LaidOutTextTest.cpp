#include "model/text/LaidOutText.h"
#include "model/drawing/ShadowPainter.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTextDocument>

namespace {

QImage drawnAt(const LaidOutText& text, const QPointF& origin, double scale, double turn = 0)
{
    QImage image(240, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.rotate(turn);
    ShadowPainter view(painter);
    text.draw(view, origin);
    return image;
}

TEST(LaidOutTextTest, ATextAtAFractionOfAPixelIsDrawnFromTheNearestWholePixel)
{
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 14));
    document.setPlainText(QStringLiteral("Glyphs on the grid\nand a second line"));
    const LaidOutText text(document, QSizeF(220, 100));
    ASSERT_TRUE(text.hasGlyphs());
    // Glyphs are rasterised per fraction of a pixel they start at: on whole pixels, texts share them.
    EXPECT_EQ(drawnAt(text, QPointF(10.3, 8.4), 1), drawnAt(text, QPointF(10, 8), 1));
    EXPECT_EQ(drawnAt(text, QPointF(5.1, 4.2), 2), drawnAt(text, QPointF(5, 4), 2)) << "device pixels";
    EXPECT_NE(drawnAt(text, QPointF(10.3, 8.4), 1, 3), drawnAt(text, QPointF(10, 8), 1, 3))
        << "a turned text keeps its place";
}

// A container shows its whole text when every line fits its height and each line breaks between words.
TEST(LaidOutTextTest, AContainerHoldsItsWholeTextOnlyWhenNothingIsCutOffOrSplit)
{
    struct Case {
        const char* text;
        QSizeF container;
        bool whole;
    };
    const Case cases[] = {
        {"Harbour Works", QSizeF(300, 40), true},
        {"Harbour Works", QSizeF(90, 40), false},           // the second word's line is below the bottom
        {"Harbour Works", QSizeF(90, 80), true},            // two lines, broken between the words
        {"alex@northline.example", QSizeF(60, 400), false}, // a word wider than the line runs past it
        {"one\ntwo\nthree", QSizeF(200, 50), false},
        {"", QSizeF(10, 10), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QTextDocument document;
        document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 14));
        document.setPlainText(QString::fromUtf8(c.text));
        EXPECT_EQ(LaidOutText(document, c.container).holdsWholeText(), c.whole);
    }
}

} // namespace
