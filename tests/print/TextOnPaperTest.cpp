#include "WindowPrintingSupport.h"

#include "canvas/TextEditingView.h"
#include "canvas/view/SKTGraphicView.h"

using namespace PrintTestSupport;

// A text wraps and is cut off at its box the same way on the canvas, in the page's picture (its tile) and on
// the printed sheet: the lines each draws are compared, in canvas points from the box's corner. The tile and
// the sheet are made while the user is still typing one of the texts in place, as a print from the menu
// finds it.

namespace {

// One drawn line: the rows and columns its ink takes.
struct InkLine {
    double top = 0;
    double bottom = 0;
    double left = 0;
    double right = 0;
};

// Ink is clearly darker than the paper; `lightest` is the lightest ink there is.
bool isInk(const QColor& colour, int lightest)
{
    return colour.alpha() > 128 && colour.lightness() < lightest;
}

// The lines drawn in `picture` inside `box` and beyond its right and bottom edges, where a text running past
// its box would show. `origin` and `scale` place canvas points in the picture.
QList<InkLine> inkLines(const QImage& picture, const QPointF& origin, double scale, const QRectF& box,
                        int lightestInk = 160)
{
    const QRectF searched = box.adjusted(0, 0, 20, 20);
    const QRect pixels =
        QRectF(origin + searched.topLeft() * scale, searched.size() * scale).toAlignedRect() & picture.rect();
    QList<InkLine> lines;
    bool inLine = false;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        int first = -1;
        int last = -1;
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (isInk(picture.pixelColor(x, y), lightestInk)) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        const auto toBox = [&](double pixel, double start) { return (pixel - start) / scale; };
        if (first < 0) {
            inLine = false;
            continue;
        }
        const double row = toBox(y, origin.y() + box.top() * scale);
        const double left = toBox(first, origin.x() + box.left() * scale);
        const double right = toBox(last + 1, origin.x() + box.left() * scale);
        if (!inLine) {
            lines.append({row, row, left, right});
            inLine = true;
        }
        InkLine& line = lines.last();
        line.bottom = row + 1 / scale;
        line.left = std::min(line.left, left);
        line.right = std::max(line.right, right);
    }
    return lines;
}

std::string described(const QList<InkLine>& lines)
{
    QStringList parts;
    for (const InkLine& line : lines)
        parts << QStringLiteral("[%1..%2 x %3..%4]")
                     .arg(line.top, 0, 'f', 1)
                     .arg(line.bottom, 0, 'f', 1)
                     .arg(line.left, 0, 'f', 1)
                     .arg(line.right, 0, 'f', 1);
    return parts.join(u' ').toStdString();
}

struct BoxedText {
    QString text;
    QRectF box;
    int lines;
    bool typedInPlace = false;
};

} // namespace

TEST_F(WindowPrintingTest, TextsWrapAtTheirBoxesAlikeOnTheCanvasTheTileAndThePrintedSheet)
{
    TextEditingViewFactory::install();
    SKTWindowController& window = openDesigns({{QStringLiteral("a"), Qt::white}}, kThirtyLabels);
    window.resize(1200, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Capitals without descenders, so the lines of a wrapped text never touch. The text typed into a box of
    // one line grows the box to hold its second line once the typing ends.
    QList<BoxedText> texts = {
        {QStringLiteral("HI ANN"), QRectF(10, 10, 100, 30), 1},
        {QStringLiteral("HELLO WORLD"), QRectF(200, 10, 80, 60), 2},
        {QStringLiteral("DEAR NAMELESS"), QRectF(10, 80, 90, 26), 2, true},
    };
    SKTGraphicView& canvas = *window.graphicView();
    for (BoxedText& text : texts) {
        window.addGraphicViewTextBox(text.typedInPlace ? QStringLiteral("X") : text.text, QString(), -99,
                                     text.box);
        if (!text.typedInPlace)
            continue;
        const std::shared_ptr<SKTGraphic> typed = window.document()->graphics().first();
        canvas.startEditingGraphic(typed);
        ASSERT_NE(canvas.editingView(), nullptr);
        QTest::keyClick(canvas.editingView(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(canvas.editingView(), text.text);
        canvas.stopEditing();
        EXPECT_GT(typed->bounds().height(), text.box.height()) << "the box grows to hold its text";
        text.box = typed->bounds();
    }
    window.deSelectAllObjects();
    QCoreApplication::processEvents();
    const QImage tile = window.document()->generatePNG(false);
    WindowPrinting& printing = WindowPrinting::of(window);
    compose(printing, &WindowPrinting::printSheetWithSameLabels);
    ASSERT_GE(printing.printPDFView().pageCount(), 1);
    const auto sheetPdf = readPdfData(printing.printPDFView().dataRepresentation());
    ASSERT_TRUE(sheetPdf);
    // The first label of the sheet, drawn as the printer receives it: 300 dots per inch of paper, the sheet
    // printed at half its size.
    const QRectF spot = printing.printView().imageViews().first().frame;
    const double dpi = 300.0 / 2;
    const double sheetScale = spot.width() * dpi / 72 / canvas.canvasSize().width();
    const QRect spotPixels = QRectF(spot.topLeft() * dpi / 72, spot.size() * dpi / 72).toAlignedRect();
    const QImage sheet = sheetPdf->page(0)->renderToImage(dpi, dpi, spotPixels.x(), spotPixels.y(),
                                                          spotPixels.width(), spotPixels.height());
    const QImage shown = canvas.grab().toImage();
    const double zoom = canvas.canvasTransform().m11();

    for (const BoxedText& text : texts) {
        SCOPED_TRACE(text.text.toStdString());
        const QList<InkLine> onCanvas = inkLines(shown, QPointF(), zoom, text.box);
        const QList<InkLine> onTile = inkLines(tile, QPointF(), 1.0, text.box);
        // The printer's dots are two canvas points wide: a stroke thinner than that is printed lighter.
        const QList<InkLine> onSheet = inkLines(sheet, QPointF(), sheetScale, text.box, 210);
        EXPECT_EQ(onCanvas.size(), text.lines) << described(onCanvas);
        EXPECT_EQ(onTile.size(), text.lines) << described(onTile);
        EXPECT_EQ(onSheet.size(), text.lines) << described(onSheet);
        if (onCanvas.size() != onTile.size() || onCanvas.size() != onSheet.size())
            continue;
        // Lines drawn at other resolutions differ by a pixel or two at their edges.
        const double near = 3.0;
        for (qsizetype i = 0; i < onCanvas.size(); ++i) {
            for (const InkLine& other : {onTile.at(i), onSheet.at(i)}) {
                EXPECT_NEAR(other.top, onCanvas.at(i).top, near)
                    << described(onCanvas) << " / " << described({other});
                EXPECT_NEAR(other.bottom, onCanvas.at(i).bottom, near);
                EXPECT_NEAR(other.left, onCanvas.at(i).left, near);
                EXPECT_NEAR(other.right, onCanvas.at(i).right, near);
            }
            // No line runs past its box.
            EXPECT_LE(onCanvas.at(i).right, text.box.width() + near);
            EXPECT_LE(onCanvas.at(i).bottom, text.box.height() + near);
        }
    }
}
