#include "../view/CanvasTestSupport.h"

#include "canvas/TextEditingView.h"
#include "document/core/DocumentWindow.h"
#include "model/SKTTable.h"
#include "model/records/MTextView.h"
#include "model/text/LaidOutText.h"
#include "model/text/SharedTextLayout.h"
#include "platform/Format.h"
#include "support/TextLines.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QTextDocument>

namespace {

// Counts the pixels of the area that are not white, where the canvas drew glyphs.
int inkIn(const QImage& picture, const QRect& area)
{
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (qAlpha(pixel) > 0 && qGray(pixel) < 160)
                ++ink;
        }
    }
    return ink;
}

// The document's window as far as the table asks it: where the mouse went down last.
class TouchWindow : public DocumentWindow {
public:
    void hideAllDocPanels() override {}
    void deSelectAllObjects() override {}
    QBrush getDocumentColor() const override { return QBrush(Qt::white); }
    QImage renderCanvas(const QRectF&) override { return {}; }
    QImage findCurrentlySelectedVelkButtonImage(const QString&) override { return {}; }
    QString grabNextImageName() const override { return {}; }
    QPointF grabLastTouchPoint() const override { return m_lastTouchPoint; }
    void setLastTouchPoint(const QPointF& point) { m_lastTouchPoint = point; }

private:
    QPointF m_lastTouchPoint;
};

// A shown canvas holding one table of 2 x 2 empty cells 120 x 50, with the window's last touch point
// standing in for the mouse-down that starts editing.
class TableCellEditingTest : public CanvasTest {
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        TextEditingViewFactory::install();
        SKTDocument::setWindowControllerFactory([this](SKTDocument&) {
            auto made = std::make_unique<TouchWindow>();
            window = made.get();
            return made;
        });
        document.makeWindowControllers();
        SKTDocument::setWindowControllerFactory({});
        ASSERT_TRUE(window);
        myTextViewList cells;
        for (int i = 0; i < 4; ++i) {
            auto cell = myTextView::initWithFrame(QRectF(0, 0, 120, 50));
            cell->setRowSpot(i / 2);
            cell->setColumnSpot(i % 2);
            cell->setWidth(120);
            cell->setHeight(50);
            cell->setTextStorage(std::make_shared<QTextDocument>());
            cell->setBackgroundHexColorString(QStringLiteral("FFFFFF"));
            cell->setBorderHexColorString(QStringLiteral("000000"));
            cell->setTextColorString(QStringLiteral("000000"));
            cell->setFamilyName(QStringLiteral("DejaVu Sans"));
            cell->setFontSize(18);
            cells << cell;
        }
        table = std::make_shared<SKTTable>();
        table->initWithProperties({{QStringLiteral("bounds"), Format::rect(QRectF(20, 20, 255, 115))},
                                   {QStringLiteral("numOfColumns"), QStringLiteral("2")},
                                   {QStringLiteral("numOfRows"), QStringLiteral("2")},
                                   {QStringLiteral("padding"), QStringLiteral("5")},
                                   {QStringLiteral("cellArray"), QVariant::fromValue(cells)}});
        table->setSelectable(true);
        document.insertGraphics({table}, {0});
        showCanvas();
        view->activateWindow();
    }
    TouchWindow* window = nullptr;
    std::shared_ptr<SKTTable> table;
};

} // namespace

TEST_F(TableCellEditingTest, TypingIntoTheEditorWritesTheTouchedCellWhichIsDrawnOnceEditingStops)
{
    table->drawBoxModel();
    const QRect cellArea = table->grabSelectedCellRect(1, 0);
    window->setLastTouchPoint(cellArea.center());
    const auto cell = table->grabSelectedTableCellHelper(1, 0);

    view->startEditingGraphic(table);
    QPointer<QWidget> editor = view->editingView();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(qobject_cast<TextEditingView*>(editor.data()));
    // The editor stands where the cell's text is drawn, as wide as the frame it is laid out in, so that
    // the lines do not move when the editing starts or ends.
    const QRectF frame = table->cellTextFrame(*cell);
    EXPECT_EQ(editor->geometry().topLeft(), frame.topLeft().toPoint());
    EXPECT_EQ(editor->width(), int(frame.width()));
    QTest::keyClicks(editor, QStringLiteral("Plums"));
    EXPECT_EQ(cell->textStorage()->toPlainText(), QStringLiteral("Plums"));
    EXPECT_EQ(table->grabSelectedTableCellHelper(0, 0)->textStorage()->toPlainText(), QString());

    // While the editor shows the text, the table leaves the cell's glyphs to it.
    editor->hide();
    settle();
    const QRect drawnCell(cellArea.x() + 6, cellArea.y() + 6, 100, 40);
    EXPECT_EQ(inkIn(grabbed(), drawnCell), 0);
    editor->show();

    view->stopEditing();
    settle();
    EXPECT_GT(inkIn(grabbed(), drawnCell), 20) << "the cell draws its new text";
    EXPECT_EQ(cell->textStorage()->toPlainText(), QStringLiteral("Plums"));
    EXPECT_GT(cell->textHeight(), 0);
}

TEST_F(TableCellEditingTest, ASectionIsNotEditedInPlace)
{
    table->setGridType(QStringLiteral("section"));
    table->drawBoxModel();
    window->setLastTouchPoint(table->grabSelectedCellRect(0, 0).center());
    view->startEditingGraphic(table);
    EXPECT_FALSE(view->editingView());
}

// The first forty words of a paragraph pasted into the first cell: its row grows to hold them once the
// editing ends, the cell beside it with it and the row below further down, and the canvas draws every line,
// the last one at the foot of the grown cell, in no undo step of its own.
TEST_F(TableCellEditingTest, AParagraphPastedIntoACellGrowsItsRowToHoldEveryLine)
{
    table->drawBoxModel();
    window->setLastTouchPoint(table->grabSelectedCellRect(0, 0).center());
    const auto cell = table->grabSelectedTableCellHelper(0, 0);
    const double below = table->grabSelectedCellRect(1, 0).y();
    const int undoSteps = document.undoManager().stack()->count();

    view->startEditingGraphic(table);
    auto* editor = qobject_cast<TextEditingView*>(view->editingView());
    ASSERT_TRUE(editor);
    QGuiApplication::clipboard()->setText(kLongParagraph.section(u' ', 0, 39));
    editor->selectAll();
    editor->paste();
    view->stopEditing();
    settle();

    const QRectF frame = table->cellTextFrame(*cell);
    const LaidOutText shown(*cell->textStorage(), frame.size());
    const LaidOutText whole(*cell->textStorage(), QSizeF(frame.width(), SharedTextLayout::kUnlimitedExtent));
    EXPECT_GT(whole.lineTexts().size(), 10);
    EXPECT_EQ(lineStarts(shown.lineTexts()), lineStarts(whole.lineTexts())) << "the cell shows every line";
    EXPECT_EQ(table->grabSelectedTableCellHelper(0, 1)->height(), cell->height());
    EXPECT_EQ(table->grabSelectedTableCellHelper(1, 0)->height(), 50);
    EXPECT_EQ(table->grabSelectedCellRect(1, 0).y() - below, cell->height() - 50)
        << "the row below moves down";
    EXPECT_EQ(table->bounds().height(), table->tableTotalCellHeight());
    document.undoManager().checkpoint();
    EXPECT_EQ(document.undoManager().stack()->count(), undoSteps) << "the growth is no step of its own";
    // The last line, in the grown cell's last 30 points.
    const QRect lastLine =
        view->canvasTransform().mapRect(QRectF(frame.x(), frame.bottom() - 30, frame.width(), 30)).toRect();
    EXPECT_GT(inkIn(grabbed(), lastLine), 20) << "the canvas draws the last line";
}
