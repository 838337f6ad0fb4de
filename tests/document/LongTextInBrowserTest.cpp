#include "PageAssemblyTestSupport.h"
#include "PageFixpoint.h"
#include "PageInBrowser.h"

#include "model/drawing/DrawingView.h"
#include "model/geometry/BoxModel.h"
#include "model/text/TextFrame.h"
#include "support/TextLines.h"

#include <QPainter>

// A long paragraph pasted into text boxes of every kind, bordered or not, with paddings or without, breaks
// its lines in the browser where the canvas breaks them, and the box the canvas grew holds them.

namespace {

class LongTextInBrowserTest : public ReopenedPageTest {
protected:
    void SetUp() override
    {
        ReopenedPageTest::SetUp();
        usePlainWindows(window);
    }
    PlainDocumentWindow* window = nullptr;
};

// The kinds of text box a user pastes into: plain, rounded, centred, and aligned to the middle or the
// bottom of its box.
struct BoxKind {
    const char* name;
    double cornerRadius;
    int alignment;
    int verticalAlignment;
};

const BoxKind kBoxKinds[] = {{"plain", 0, 0, 0},
                             {"rounded", 24, 0, 0},
                             {"centred", 0, 1, 0},
                             {"middle", 0, 0, 1},
                             {"bottom", 0, 0, 2}};

// A border as the inspector sets it: a style and a thickness, which a style that draws no line keeps too.
struct Border {
    const char* style;
    int width;
};

const Border kBorders[] = {{"none", 0}, {"solid", 1}, {"solid", 8}, {"none", 1}, {"none", 8}};

// The paragraph in a 450-pixel box of 30-pixel Lato, as the user pasted it, grown to hold it.
std::shared_ptr<SKTText> pastedInto(const BoxKind& kind, const Border& border, int padding, const QPointF& at)
{
    auto box = PageObjects::textBox(kLongParagraph, QRectF(at, QSizeF(450, 100)));
    box->setFontSize(30);
    box->setLineSpacing(1.25f);
    box->setFontAlignment(kind.alignment);
    box->setVerticalAlignment(kind.verticalAlignment);
    box->setCornerRadius(kind.cornerRadius);
    box->setBorderStyle(QString::fromLatin1(border.style));
    box->setBorderWidth(border.width);
    box->setLeftPadding(padding);
    box->setRightPadding(padding);
    box->setLeftPaddingType(BoxModel::kPixelUnit);
    box->setRightPaddingType(BoxModel::kPixelUnit);
    box->refreshStyle();
    box->setBounds(QRectF(at, QSizeF(450, std::ceil(box->heightHoldingText()))));
    return box;
}

TEST_F(LongTextInBrowserTest, APastedParagraphBreaksInTheBrowserWhereTheCanvasBreaksItInEveryKindOfBox)
{
    if (!QFileInfo::exists(Chromium::kPath))
        GTEST_SKIP() << "Chromium is not installed";
    QPointF at(10, 10);
    // Where each box's lines begin, in from its left side, where it draws no border: its padding and the
    // inset from its corners, and no room for a border it does not draw.
    QList<std::pair<QRectF, double>> unborderedStarts;
    for (const BoxKind& kind : kBoxKinds) {
        for (const Border& border : kBorders) {
            for (const int padding : {0, 12}) {
                const std::shared_ptr<SKTText> box = pastedInto(kind, border, padding, at);
                add(box);
                const std::unique_ptr<LaidOutText> whole = box->wholeTextLaidOut();
                EXPECT_EQ(box->laidOutText()->lineTexts().size(), whole->lineTexts().size())
                    << kind.name << " box, border " << border.style << " " << border.width << ", padding "
                    << padding << ": the box holds every line";
                if (QLatin1String(border.style) == u"none") {
                    const double start = padding + TextFrame::cornerInset(kind.cornerRadius);
                    EXPECT_EQ(box->textFrame().left() - box->bounds().left(), start)
                        << kind.name << " box, border none " << border.width << ", padding " << padding;
                    unborderedStarts.append({box->bounds(), start});
                }
                at = box->bounds().right() < 1400 ? QPointF(box->bounds().right() + 20, at.y())
                                                  : QPointF(10, box->bounds().bottom() + 20);
            }
        }
    }
    // The box without border or padding is the one the user pasted into: the browser's lines.
    EXPECT_EQ(
        lineStarts(
            std::dynamic_pointer_cast<SKTText>(document.graphics().first())->wholeTextLaidOut()->lineTexts()),
        kLongParagraphLineStarts.join(u'|').toStdString());
    ASSERT_TRUE(document.saveThisPage(location, 0));
    const PageInBrowser::Layout layout =
        PageInBrowser::measure(QDir(workFolder).filePath(QStringLiteral("home.html")),
                               pathInHome(QStringLiteral("browser/x")).chopped(2));
    PageInBrowser::expectAsOnCanvas(document, layout, true);
    for (const auto& [bounds, start] : unborderedStarts) {
        for (const PageInBrowser::Box& box : PageInBrowser::boxesAt(layout, bounds, QStringLiteral("DIV")))
            EXPECT_EQ(box.content.left() - box.rect.left(), start + TextStorage::kLineFragmentPadding)
                << "the box at (" << bounds.x() << ", " << bounds.y() << ") gives a border it draws no room";
    }
}

// What the user changes in a box after the paste: its width, its font size, its border and its corners.
struct Change {
    const char* name;
    double width;
    int fontSize;
    Border border;
    double cornerRadius;
};

const Change kChanges[] = {
    {"narrowed", 300, 30, {"none", 0}, 0},
    {"narrowed", 300, 30, {"solid", 1}, 0},
    {"narrowed", 300, 30, {"solid", 8}, 0},
    {"narrowed, rounded", 300, 30, {"solid", 8}, 30},
    {"widened", 700, 30, {"none", 0}, 0},
    {"widened", 700, 30, {"solid", 1}, 0},
    {"widened, rounded", 700, 30, {"solid", 8}, 30},
    {"rounded", 450, 30, {"solid", 8}, 30},
    {"larger font", 450, 40, {"solid", 8}, 0},
    {"larger font, rounded", 450, 40, {"none", 0}, 30},
};

// The colour a changed box is filled, bordered and written in: the box the canvas draws is all of it.
const QColor kBoxColour(0, 40, 120);
const QString kBoxColourString = QStringLiteral("002878");

// The part of the pixel the box's colour covers, from 0 on the white page to 1.
double coverOf(QRgb pixel)
{
    return (255.0 - qRed(pixel)) / (255.0 - kBoxColour.red());
}

// The box the canvas draws, as a picture of the page shows it: its left and top edges, the first pixels
// it half covers, and its width and height, what it covers along the rows and columns through its middle.
QRectF drawnBox(SKTText& box)
{
    const QRectF b = box.bounds();
    QImage picture(int(b.right()) + 40, int(b.bottom()) + 40, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        DrawingView view(painter);
        view.setShowsEditorMarks(false);
        box.drawContentsInView(view, false);
    }
    const int row = int(b.center().y());
    const int column = int(b.center().x());
    double width = 0, height = 0;
    int left = -1, top = -1;
    for (int x = 0; x < picture.width(); ++x) {
        width += coverOf(picture.pixel(x, row));
        if (left < 0 && coverOf(picture.pixel(x, row)) >= 0.5)
            left = x;
    }
    for (int y = 0; y < picture.height(); ++y) {
        height += coverOf(picture.pixel(column, y));
        if (top < 0 && coverOf(picture.pixel(column, y)) >= 0.5)
            top = y;
    }
    return QRectF(left, top, width, height);
}

// A box the user narrows, widens or sets in a larger font after the paste, and gives a border of 0, 1 or
// 8 pixels or rounded corners, on a product that insets text from rounded corners and on one that does
// not: the box grows to hold the lines it now breaks the text into, so the canvas and its picture show
// every line the page shows, broken where the page breaks them, and draw the box (its fill and border)
// where the page draws it.
TEST_F(LongTextInBrowserTest, AChangedBoxHoldsEveryLineThePageShowsAndIsDrawnWhereThePageDrawsIt)
{
    if (!QFileInfo::exists(Chromium::kPath))
        GTEST_SKIP() << "Chromium is not installed";
    for (const bool cornerInset : {false, true}) {
        SCOPED_TRACE(cornerInset ? "text inset from rounded corners" : "text not inset");
        DataCentre::mutableProfile().cornerTextInset = cornerInset;
        IndexSet all;
        for (int i = 0; i < int(document.graphics().size()); ++i)
            all.insert(i);
        document.removeGraphicsAtIndexes(all);
        QPointF at(10, 10);
        double rowBottom = 0;
        QList<std::pair<const Change*, std::shared_ptr<SKTText>>> changed;
        for (const Change& change : kChanges) {
            const std::shared_ptr<SKTText> box = pastedInto(kBoxKinds[0], {"none", 0}, 0, at);
            box->setDrawingFill(true);
            box->setFillColor(kBoxColour);
            box->setBackgroundHexColorString(kBoxColourString);
            box->setFontColor(kBoxColour);
            box->setBorderColor(kBoxColour);
            box->refreshStyle();
            add(box);
            // As the inspector sets them, on the box on the page.
            box->setWidth(change.width);
            box->setFontSize(change.fontSize);
            box->refreshStyle();
            box->setBorderStyle(QString::fromLatin1(change.border.style));
            box->setBorderWidth(change.border.width);
            box->setCornerRadius(change.cornerRadius);
            changed.append({&change, box});
            rowBottom = std::max(rowBottom, box->bounds().bottom());
            at = box->bounds().right() < 900 ? QPointF(box->bounds().right() + 20, at.y())
                                             : QPointF(10, rowBottom + 20);
        }
        ASSERT_TRUE(document.saveThisPage(location, 0));
        const PageInBrowser::Layout layout =
            PageInBrowser::measure(QDir(workFolder).filePath(QStringLiteral("home.html")),
                                   pathInHome(QStringLiteral("browser/x")).chopped(2));
        PageInBrowser::expectAsOnCanvas(document, layout, true);
        for (const auto& [change, box] : changed) {
            SCOPED_TRACE(testing::Message()
                         << change->name << " box, border " << change->border.style << " "
                         << change->border.width << ", corner radius " << change->cornerRadius);
            const QRectF drawn = drawnBox(*box);
            const QStringList shown = firstWordsOf(box->laidOutText()->lineTexts());
            const QList<PageInBrowser::Box> onPage =
                PageInBrowser::boxesAt(layout, box->bounds(), QStringLiteral("DIV"));
            ASSERT_EQ(onPage.size(), 1) << PageInBrowser::describe(layout).toStdString();
            const PageInBrowser::Box& page = onPage.first();
            EXPECT_EQ(shown.join(u'|').toStdString(), page.lineStarts.join(u'|').toStdString())
                << "the lines the canvas shows and the page's";
            EXPECT_NEAR(drawn.left(), page.rect.left(), 1) << "the left edge of the box drawn";
            EXPECT_NEAR(drawn.top(), page.rect.top(), 1) << "the top edge of the box drawn";
            EXPECT_NEAR(drawn.width(), page.rect.width(), 1) << "the width of the box drawn";
            EXPECT_NEAR(drawn.height(), page.rect.height(), 1) << "the height of the box drawn";
        }
    }
}

// The growth is part of the change that made it: one undo takes the box back to its width and height.
TEST_F(LongTextInBrowserTest, ANarrowedBoxGrowsInTheUndoStepOfItsChange)
{
    const std::shared_ptr<SKTText> box = pastedInto(kBoxKinds[0], {"none", 0}, 0, QPointF(10, 10));
    add(box);
    document.undoManager().checkpoint();
    const QRectF pasted = box->bounds();
    box->setWidth(300);
    document.undoManager().checkpoint();
    EXPECT_GT(box->bounds().height(), pasted.height());
    EXPECT_EQ(box->laidOutText()->lineTexts(), box->wholeTextLaidOut()->lineTexts()) << "every line shown";
    document.undoManager().undo();
    EXPECT_EQ(box->bounds(), pasted);
    document.undoManager().redo();
    EXPECT_EQ(box->bounds().width(), 300);
    EXPECT_GT(box->bounds().height(), pasted.height());
}

// The kinds of table a user pastes into a cell of: square or rounded, its text at the top or in the middle
// of its cells, with borders that draw a line and borders that draw none, its cells apart or touching.
struct TableKind {
    const char* name;
    double cornerRadius;
    int verticalAlignment;
    Border border;
    int padding;
};

const TableKind kTableKinds[] = {{"plain", 0, 0, {"solid", 1}, 0},    {"plain", 0, 0, {"solid", 8}, 12},
                                 {"plain", 0, 0, {"none", 8}, 0},     {"plain", 0, 0, {"none", 0}, 12},
                                 {"rounded", 24, 0, {"solid", 8}, 0}, {"rounded", 24, 0, {"none", 8}, 12},
                                 {"middle", 0, 1, {"solid", 8}, 0},   {"middle", 0, 1, {"none", 1}, 12}};

// A table of rows x columns cells of the size in Lato of the size, its first cell holding the text as the
// user pasted it, laid out as the canvas draws it.
struct CellsOfTable {
    int rows;
    int columns;
    QSize cell;
    int fontSize;
};

std::shared_ptr<SKTTable> tableWithText(const TableKind& kind, const CellsOfTable& cells, const QString& text,
                                        const QPointF& at)
{
    myTextViewList records;
    for (int row = 0; row < cells.rows; ++row) {
        for (int column = 0; column < cells.columns; ++column) {
            auto cell = PageObjects::textCell(row, column, QString());
            cell->setWidth(cells.cell.width());
            cell->setHeight(cells.cell.height());
            cell->setFontSize(cells.fontSize);
            cell->setLineSpacing(1.25f);
            QFont font(QStringLiteral("Lato"));
            font.setPixelSize(cells.fontSize);
            cell->textView()->setFont(font);
            if (records.isEmpty())
                cell->textStorage()->setPlainText(text);
            records << cell;
        }
    }
    auto table = std::make_shared<SKTTable>();
    table->initWithProperties({{QStringLiteral("numOfColumns"), QString::number(cells.columns)},
                               {QStringLiteral("numOfRows"), QString::number(cells.rows)},
                               {QStringLiteral("padding"), QString::number(kind.padding)},
                               {QStringLiteral("cellArray"), QVariant::fromValue(records)}});
    table->setBorderStyle(QString::fromLatin1(kind.border.style));
    table->setBorderWidth(kind.border.width);
    table->setCornerRadius(kind.cornerRadius);
    table->setVerticalAlignment(kind.verticalAlignment);
    table->setGroupNumber(-99);
    table->setSectionNumber(-99);
    table->setSectionRowSpot(-99);
    table->setSectionColumnSpot(-99);
    table->setBounds(QRectF(at, QSizeF(table->tableTotalCellWidth(), table->tableTotalCellHeight())));
    table->layOutCells();
    return table;
}

// A table of one 450-pixel cell of 30-pixel Lato, high enough for the paragraph pasted into it.
std::shared_ptr<SKTTable> pastedIntoCell(const TableKind& kind, const QPointF& at)
{
    return tableWithText(kind, {1, 1, QSize(450, 760), 30}, kLongParagraph, at);
}

// A table cell is a text too: its lines break in the browser where the canvas breaks them, in a table of
// every kind, on a product that insets text from rounded corners.
TEST_F(LongTextInBrowserTest, APastedParagraphBreaksInTheBrowserWhereTheCanvasBreaksItInEveryKindOfTableCell)
{
    if (!QFileInfo::exists(Chromium::kPath))
        GTEST_SKIP() << "Chromium is not installed";
    DataCentre::mutableProfile().cornerTextInset = true;
    QPointF at(10, 10);
    for (const TableKind& kind : kTableKinds) {
        const std::shared_ptr<SKTTable> table = pastedIntoCell(kind, at);
        add(table);
        at = table->bounds().right() < 1000 ? QPointF(table->bounds().right() + 20, at.y())
                                            : QPointF(10, table->bounds().bottom() + 20);
    }
    ASSERT_TRUE(document.saveThisPage(location, 0));
    PageInBrowser::expectAsOnCanvas(
        document,
        PageInBrowser::measure(QDir(workFolder).filePath(QStringLiteral("home.html")),
                               pathInHome(QStringLiteral("browser/x")).chopped(2)),
        true);
}

// The first forty words pasted into the first cell of a table of 2 x 2 cells of 100 x 75, as Add New makes
// it, of every kind: the row grows to hold them, beside the cell and below it, so that the canvas shows every
// line the page shows, and the page draws none of them over the cell's border or the cells below.
TEST_F(LongTextInBrowserTest, AParagraphLongerThanItsCellGrowsItsRowOnTheCanvasAndOnThePageInEveryKindOfTable)
{
    if (!QFileInfo::exists(Chromium::kPath))
        GTEST_SKIP() << "Chromium is not installed";
    DataCentre::mutableProfile().cornerTextInset = true;
    const QString words = kLongParagraph.section(u' ', 0, 39);
    QPointF at(10, 10);
    for (const TableKind& kind : kTableKinds) {
        SCOPED_TRACE(testing::Message() << kind.name << " table, border " << kind.border.style << " "
                                        << kind.border.width << ", spacing " << kind.padding);
        const std::shared_ptr<SKTTable> table = tableWithText(kind, {2, 2, QSize(100, 75), 15}, words, at);
        add(table);
        const std::shared_ptr<myTextView> pasted = table->grabSelectedTableCellHelper(0, 0);
        const LaidOutText shown(*pasted->textStorage(), table->cellTextFrame(*pasted).size());
        const LaidOutText whole(*pasted->textStorage(), QSizeF(table->cellTextFrame(*pasted).width(),
                                                               SharedTextLayout::kUnlimitedExtent));
        EXPECT_EQ(lineStarts(shown.lineTexts()), lineStarts(whole.lineTexts()))
            << "the cell shows every line";
        EXPECT_GT(whole.lineTexts().size(), 20);
        EXPECT_EQ(table->grabSelectedTableCellHelper(0, 1)->height(), pasted->height()) << "the row's cells";
        EXPECT_EQ(table->grabSelectedTableCellHelper(1, 0)->height(), 75) << "the row below";
        EXPECT_EQ(table->bounds().height(), table->tableTotalCellHeight()) << "the table holds its rows";
        at = table->bounds().right() < 1000 ? QPointF(table->bounds().right() + 20, at.y())
                                            : QPointF(10, table->bounds().bottom() + 20);
    }
    ASSERT_TRUE(document.saveThisPage(location, 0));
    const PageInBrowser::Layout layout =
        PageInBrowser::measure(QDir(workFolder).filePath(QStringLiteral("home.html")),
                               pathInHome(QStringLiteral("browser/x")).chopped(2));
    PageInBrowser::expectAsOnCanvas(document, layout, true);
    for (const PageInBrowser::Placement& cell : PageInBrowser::placementsOf(document)) {
        for (const PageInBrowser::Box& box : PageInBrowser::boxesAt(layout, cell.rect, QStringLiteral("DIV")))
            EXPECT_TRUE(box.holdsText) << "the cell at (" << cell.rect.x() << ", " << cell.rect.y()
                                       << ") runs past its border on the page";
    }
}

// The box grown to hold its whole text, as a paste grows it.
void grownToHoldText(SKTText& box)
{
    box.setBounds(
        QRectF(box.bounds().topLeft(), QSizeF(box.bounds().width(), std::ceil(box.heightHoldingText()))));
}

// A product's own text styles, as a page of the recipe manager shows them: the paragraph pasted after the
// last ingredient of its sample "Lemon Rice" and into a new text box of each of its text styles, each grown
// to hold it, breaks into the same lines in the browser as on the canvas, also where a line of the canvas
// comes within a fraction of a pixel of its width ("warm bread, flaky" in Actor).
class ProductStylesInBrowserTest : public ResponsiveDesignerTest {
protected:
    void SetUp() override
    {
        ResponsiveDesignerTest::SetUp();
        launchAs(QStringLiteral("Crundle Rice Recipe Manager"));
    }
};

TEST_F(ProductStylesInBrowserTest,
       APastedParagraphBreaksInTheBrowserWhereTheCanvasBreaksItInTheProductsStyles)
{
    if (!QFileInfo::exists(Chromium::kPath))
        GTEST_SKIP() << "Chromium is not installed";
    const QString sample = pathInHome(QStringLiteral("recipes/LemonRice.velkpage"));
    QDir().mkpath(QFileInfo(sample).path());
    ASSERT_TRUE(QFile::copy(
        QDir(Bundle::defaultResourcesPath())
            .filePath(DataCentre::profile().templateFolder + QStringLiteral("/samples/LemonRice.velkpage")),
        sample));
    std::unique_ptr<SKTDocument> recipe = PageFixpoint::open(sample);
    std::shared_ptr<SKTText> ingredients;
    for (const std::shared_ptr<SKTGraphic>& graphic : recipe->textAreas()) {
        if (graphic->textString().endsWith(QStringLiteral("A handful of peanuts and coriander")))
            ingredients = std::dynamic_pointer_cast<SKTText>(graphic);
    }
    ASSERT_TRUE(ingredients);
    ingredients->setScriptingContents(ingredients->textString() + u'\n' + kLongParagraph);
    grownToHoldText(*ingredients);
    // A new text box of each style, as the toolbar's palette makes it, at the product's size of text.
    double top = ingredients->bounds().bottom() + 40;
    for (const QString& family : DataCentre::profile().textCategoryFonts) {
        GraphicPropertyDictionary properties = PageObjects::placed(QRectF(50, top, 600, 126));
        properties.insert(QStringLiteral("textString"), kLongParagraph);
        properties.insert(QStringLiteral("textType"), QStringLiteral("Text"));
        properties.insert(QStringLiteral("fontFamily"), family);
        properties.insert(QStringLiteral("fontSize"), QString::number(DataCentre::profile().defaultFontSize));
        auto box = std::make_shared<SKTText>();
        box->initWithProperties(properties);
        grownToHoldText(*box);
        recipe->insertGraphics({box}, {0});
        top = box->bounds().bottom() + 20;
    }
    ASSERT_TRUE(recipe->saveThisPage(sample, 0).ok());
    PageInBrowser::expectAsOnCanvas(
        *recipe,
        PageInBrowser::measure(QDir(recipe->tempSavePathLocal()).filePath(QStringLiteral("LemonRice.html")),
                               pathInHome(QStringLiteral("browser/x")).chopped(2)),
        true);
    // The page holds each line whole, and gives back the text as it was.
    QStringList texts;
    for (const std::shared_ptr<SKTGraphic>& box : recipe->textAreas())
        texts << box->textString();
    QStringList reopened;
    for (const std::shared_ptr<SKTGraphic>& box : PageFixpoint::open(sample)->textAreas())
        reopened << box->textString();
    EXPECT_EQ(reopened, texts);
}

} // namespace
