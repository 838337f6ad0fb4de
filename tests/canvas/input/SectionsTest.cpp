/*
 * Covers the life of page sections: how library sections and section templates are laid out, how a
 * new section pushes others down, what the delete command asks, and how a box dragged by hand
 * joins a cell. SectionsTest sets a responsive profile and builds sections with members, while
 * scripted alerts answer the delete questions in advance. SectionMoveTest adds a document window
 * and a real mouse drag, because joining a section by hand is decided shortly after the release.
 * Tests that count undo steps clear the history after their setup and close the event before they
 * look at the count.
 */
#include "CanvasInputTestSupport.h"

#include "document/core/DocumentWindow.h"
#include "model/SKTTable.h"
#include "support/ScriptedAlerts.h"

#include <QTextDocument>

// Sections and section templates dropped from the object library, and the question the delete command
// asks about the objects of selected sections.

namespace {

const QString kSectionBorder = QStringLiteral("228B22");

// Every page here is responsive with sections of 1170 by 300. A grid column is then 97 wide, since
// 1170 / 12 is 97.5 and the half is cut; the widths expected below are multiples of 97.
class SectionsTest : public CanvasInputTest {
protected:
    void SetUp() override
    {
        CanvasInputTest::SetUp();
        ProductProfile& profile = DataCentre::mutableProfile();
        profile.responsiveDesign = true;
        profile.sectionWidth = 1170;
        profile.sectionHeight = 300;
    }

    // Gives null for a graphic that is not a table, so callers assert the result where the kind is
    // in doubt.
    static std::shared_ptr<SKTTable> asTable(const std::shared_ptr<SKTGraphic>& graphic)
    {
        return std::dynamic_pointer_cast<SKTTable>(graphic);
    }
    // Library sections are added at the end of the list, which is the back. This finds a new
    // section only until something else, such as a member text, is added after it.
    std::shared_ptr<SKTTable> back() const { return asTable(document.graphics().last()); }
    std::shared_ptr<SKTTable> front() const { return asTable(document.graphics().first()); }

    // A library section of one column at the height, numbered by the page.
    std::shared_ptr<SKTTable> addSection(double y)
    {
        view->addSection({QStringLiteral("12")}, 1, QPointF(0, y));
        return back();
    }

    // A text box placed in the section's first cell, behind the others.
    std::shared_ptr<SKTText> addMember(const std::shared_ptr<SKTTable>& section, double dy)
    {
        const QRectF s = section->bounds();
        auto box = addText(QStringLiteral("member"), QRectF(100, s.y() + dy, 100, 20));
        // The point that picks the cell is always 40 below the section's top, so the box joins the
        // first cell whatever dy is. Only the place where it lies depends on dy.
        view->applySection(box, QPointF(s.x() + 100, s.y() + 40));
        return box;
    }

    void selectGraphics(const GraphicList& graphics) { selection.setSelectedGraphics(graphics); }
};

TEST_F(SectionsTest, LibrarySectionsSpanTheirColumnsOnTheTwelveColumnGrid)
{
    // Each width is the span times 97: 4 gives 388, 2 gives 194 and 10 gives 970. The round
    // brackets in the last row matter, since they make twelve equal entries where braces would
    // make a list of two numbers.
    const struct {
        const char* code;
        QList<int> widths;
        QList<int> spans;
    } cases[] = {
        {"velk_section3", {388, 388, 388}, {4, 4, 4}},
        {"velk_section2_10", {194, 970}, {2, 10}},
        {"velk_section12", QList<int>(12, 97), QList<int>(12, 1)},
    };
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ++number;
        // The tops are 400, 1400 and 2400. Sections 300 high never touch at that distance, so none
        // of them pushes another.
        const double y = 400 + 1000 * (number - 1);
        ASSERT_TRUE(drop(QString::fromLatin1(c.code), QPointF(250, y)));
        const std::shared_ptr<SKTTable> section = back();
        ASSERT_TRUE(section);
        EXPECT_EQ(section->gridType(), QStringLiteral("section"));
        EXPECT_EQ(section->bounds(), QRectF(0, y, 1170, 300)) << "at x 0 whatever the drop's x";
        EXPECT_EQ(section->sectionNumber(), number);
        EXPECT_EQ(section->numOfColumns(), c.widths.size());
        EXPECT_EQ(section->numOfRows(), 1);
        EXPECT_EQ(section->borderHexColorString(), kSectionBorder);
        const myTextViewList cells = section->cellHelperArray();
        ASSERT_EQ(cells.size(), c.widths.size());
        for (int column = 0; column < cells.size(); ++column) {
            const myTextView& cell = *cells.at(column);
            EXPECT_EQ(cell.columnSpot(), column);
            EXPECT_EQ(cell.width(), c.widths.at(column));
            // On the narrowest grid every cell takes the full row, whatever its span; the three
            // wider grids use the span itself.
            EXPECT_EQ(cell.xsGridColumns(), 12);
            EXPECT_EQ(cell.smallGridColumns(), c.spans.at(column));
            EXPECT_EQ(cell.mediumGridColumns(), c.spans.at(column));
            EXPECT_EQ(cell.largeGridColumns(), c.spans.at(column));
            EXPECT_EQ(cell.sectionNumber(), number);
            EXPECT_EQ(cell.textColorString(), QStringLiteral("4f4c4c"));
            EXPECT_EQ(cell.colorString(), QStringLiteral("CLEAR0"));
            // The cell's own family name and the font of its inner text view are separate values
            // and differ here, so both are checked.
            EXPECT_EQ(cell.familyName(), QStringLiteral("Helvetica Neue"));
            EXPECT_EQ(cell.fontSize(), 15);
            EXPECT_EQ(cell.textView()->font().family(), QStringLiteral("Actor"));
            EXPECT_EQ(cell.textView()->borderLine(), QStringLiteral("solid"));
            EXPECT_EQ(cell.linkType(), QStringLiteral("shape"));
            EXPECT_EQ(cell.formOptionTag(), kNoNumber);
        }
    }
    const std::shared_ptr<SKTTable> last = back();
    EXPECT_EQ(last->topPadding(), 30);
    EXPECT_EQ(last->topPaddingType(), QStringLiteral("pixel"));
    EXPECT_EQ(last->leftPadding(), 5);
    EXPECT_EQ(last->leftPaddingType(), QStringLiteral("%"));
    EXPECT_EQ(last->topPaddingLevelString(), QStringLiteral("Medium"));
    EXPECT_EQ(last->leftPaddingLevelString(), QStringLiteral("Small"));
    EXPECT_EQ(last->topMarginLevelString(), QStringLiteral("None"));
}

TEST_F(SectionsTest, ANewSectionGoesBehindAndPushesTheSectionsItLandsOnAsOneUndoStep)
{
    // This section covers y 300 to 600. The one dropped at 200 reaches down to 500 and so overlaps
    // it.
    const std::shared_ptr<SKTTable> lower = addSection(300);
    const std::shared_ptr<SKTText> member = addMember(lower, 50);
    const std::shared_ptr<SKTText> outside = addText(QStringLiteral("outside"), QRectF(1200, 0, 50, 50));
    selectGraphics({outside});
    // Forgets the steps of the setup, so that the count below covers the drop alone.
    forgetUndo();

    ASSERT_TRUE(drop(QStringLiteral("velk_section1"), QPointF(40, 200)));
    ASSERT_EQ(document.graphics().size(), 4);
    const std::shared_ptr<SKTTable> added = back();
    EXPECT_EQ(added->bounds(), QRectF(0, 200, 1170, 300));
    // Numbers follow the order of creation, not the position: the new section lies higher but gets
    // 2.
    EXPECT_EQ(added->sectionNumber(), 2);
    EXPECT_EQ(lower->bounds().y(), 500) << "moved to start at the new section's bottom";
    // The member moves by the same 200 as its section, from 350 to 550. The text outside belongs
    // to no section and stays.
    EXPECT_EQ(member->bounds().y(), 550);
    EXPECT_EQ(outside->bounds().y(), 0);
    EXPECT_EQ(view->selectedGraphics(), GraphicList{outside});

    // Ends the event so that everything the drop changed is closed into one undo step.
    endOfEvent();
    EXPECT_EQ(undoStack().count(), 1);
    view->undo();
    // One undo removes the new section and also brings the pushed section and its member back.
    EXPECT_EQ(document.graphics().size(), 3);
    EXPECT_EQ(lower->bounds().y(), 300);
    EXPECT_EQ(member->bounds().y(), 350);
}

TEST_F(SectionsTest, ASpanListShorterThanTheCountMakesOnlyItsColumnsAndAWordSpansNothing)
{
    // The count asks for four columns but only two spans are given, and the list decides.
    view->addSection({QStringLiteral("6"), QStringLiteral("wide")}, 4, QPointF(0, 0));
    const std::shared_ptr<SKTTable> section = back();
    ASSERT_EQ(section->cellHelperArray().size(), 2);
    EXPECT_EQ(section->numOfColumns(), 2);
    // Six columns of 97 are 582.
    EXPECT_EQ(section->grabSelectedTableCellHelper(0, 0)->width(), 582);
    // A span that is not a number counts as 0, which leaves the cell without width, but the cell
    // itself is still made.
    const myTextView& word = *section->grabSelectedTableCellHelper(0, 1);
    EXPECT_EQ(word.width(), 0);
    EXPECT_EQ(word.largeGridColumns(), 0);
    EXPECT_EQ(word.xsGridColumns(), 12);
}

TEST_F(SectionsTest, ASectionTemplateHasFourLabelledItemsAtAFixedSizeInFrontAndNoSection)
{
    const std::shared_ptr<SKTTable> section = addSection(0);
    const std::shared_ptr<SKTText> box = addText(QStringLiteral("box"), QRectF(10, 700, 50, 50));
    // As with sections, x is ignored. The y of 120.6 is cut to 120, where rounding would give 121.
    // The template lands across the section at 0 to 300, so a push would be noticed.
    view->concludeDragOperation({QStringLiteral("velk_webstore_section")}, QPointF(333, 120.6));
    const std::shared_ptr<SKTTable> shelf = front();
    ASSERT_TRUE(shelf);
    EXPECT_EQ(shelf->gridType(), QStringLiteral("sectionTemplate"));
    EXPECT_EQ(shelf->bounds(), QRectF(0, 120, 1170, 300));
    EXPECT_EQ(shelf->sectionNumber(), kNoNumber);
    ASSERT_EQ(shelf->cellHelperArray().size(), 4);
    for (int item = 0; item < 4; ++item) {
        const myTextView& cell = *shelf->grabSelectedTableCellHelper(0, item);
        EXPECT_EQ(cell.textStorage()->toPlainText(), QStringLiteral("Item %1").arg(item));
        EXPECT_EQ(cell.borderWidth(), 5);
        // From the narrowest grid to the widest, the spans of 12, 6, 4 and 3 put one, two, three
        // and then all four items in a row.
        EXPECT_EQ(QList<int>({cell.xsGridColumns(), cell.smallGridColumns(), cell.mediumGridColumns(),
                              cell.largeGridColumns()}),
                  QList<int>({12, 6, 4, 3}));
        // Template cells carry no width of their own, unlike the cells of a library section.
        EXPECT_EQ(cell.width(), 0);
    }
    EXPECT_TRUE(view->findObjectsInSection(*shelf).isEmpty())
        << "a template holds none of the page's objects";
    EXPECT_EQ(section->bounds().y(), 0) << "a template pushes no section";
    EXPECT_EQ(box->bounds().y(), 700);
}

// ---- Deleting sections

TEST_F(SectionsTest, DeletingASectionWithObjectsAsksAndDeleteAllTakesThemInOneStep)
{
    // Stands in for the alert dialog: it gives the queued answers in order and records each
    // question. An answer has to be queued before the delete, because the question comes up during
    // that call.
    ScriptedAlerts alerts;
    const std::shared_ptr<SKTTable> section = addSection(0);
    const GraphicList members = {addMember(section, 40), addMember(section, 80), addMember(section, 120)};
    const std::shared_ptr<SKTText> other = addText(QStringLiteral("other"), QRectF(0, 400, 50, 50));
    // Only the section is selected. Its members must go because they belong to it, not because
    // they were picked.
    selectGraphics({section});
    forgetUndo();

    alerts.answer(QStringLiteral("Delete All"));
    view->delete_();
    // One question covers the whole section, however many members it has.
    ASSERT_EQ(alerts.records().size(), 1);
    const ScriptedAlerts::Record& asked = alerts.records().first();
    EXPECT_EQ(asked.message, QStringLiteral("Delete"));
    EXPECT_EQ(asked.informative,
              QStringLiteral("Deleting sections will also delete all objects contained within the section."));
    EXPECT_EQ(asked.buttons, (QStringList{QStringLiteral("Delete All"), QStringLiteral("Skip Sections")}));
    EXPECT_EQ(document.graphics(), GraphicList{other});

    endOfEvent();
    EXPECT_EQ(undoStack().count(), 1);
    view->undo();
    // The section, its three members and the other text are all back after a single undo.
    EXPECT_EQ(document.graphics().size(), 5);
    for (const std::shared_ptr<SKTGraphic>& member : members)
        EXPECT_TRUE(document.graphics().contains(member));
}

TEST_F(SectionsTest, SkippingASectionKeepsItAndAnEmptySectionIsDeletedWithoutAQuestion)
{
    ScriptedAlerts alerts;
    const std::shared_ptr<SKTTable> full = addSection(0);
    const std::shared_ptr<SKTText> member = addMember(full, 40);
    // Starts at 400, below the first section's end at 300, so adding it moves nothing.
    const std::shared_ptr<SKTTable> empty = addSection(400);

    selectGraphics({full});
    alerts.answer(QStringLiteral("Skip Sections"));
    view->delete_();
    EXPECT_EQ(alerts.records().size(), 1);
    // The full section, its member and the empty section all remain.
    EXPECT_EQ(document.graphics().size(), 3) << "nothing left to delete";

    // Drops the record of the first question, so that the check below sees only the second delete.
    alerts.clear();
    selectGraphics({empty});
    view->delete_();
    EXPECT_TRUE(alerts.records().isEmpty());
    EXPECT_FALSE(document.graphics().contains(empty));
}

TEST_F(SectionsTest, EachSelectedSectionWithObjectsIsAskedAboutInSelectionOrder)
{
    ScriptedAlerts alerts;
    const std::shared_ptr<SKTTable> first = addSection(0);
    const std::shared_ptr<SKTText> firstMember = addMember(first, 40);
    const std::shared_ptr<SKTTable> second = addSection(400);
    const std::shared_ptr<SKTText> secondMember = addMember(second, 40);
    selectGraphics({first, second});
    // The first answer goes to the first selected section and the second to the next. Had the
    // order been reversed, the other pair would be left on the page.
    alerts.answer(QStringLiteral("Skip Sections"));
    alerts.answer(QStringLiteral("Delete All"));
    view->delete_();
    EXPECT_EQ(alerts.records().size(), 2);
    EXPECT_EQ(document.graphics(), (GraphicList{first, firstMember}));
}

TEST_F(SectionsTest, OutsideTheResponsiveDesignerDeletingASectionNeverAsks)
{
    ScriptedAlerts alerts;
    const std::shared_ptr<SKTTable> section = addSection(0);
    const std::shared_ptr<SKTText> member = addMember(section, 40);
    // Turned off only after the section has been filled, so the page is built under responsive
    // rules and only the delete runs without them.
    DataCentre::mutableProfile().responsiveDesign = false;
    selectGraphics({section});
    view->delete_();
    EXPECT_TRUE(alerts.records().isEmpty());
    // Without the question the section goes alone, and its member stays on the page.
    EXPECT_EQ(document.graphics(), GraphicList{member});
}

TEST_F(SectionsTest, ALayerRowAddsItsGraphicToTheSelection)
{
    const std::shared_ptr<SKTText> a = addText(QStringLiteral("a"), QRectF(0, 0, 10, 10));
    const std::shared_ptr<SKTText> b = addText(QStringLiteral("b"), QRectF(20, 0, 10, 10));
    const std::shared_ptr<SKTText> c = addText(QStringLiteral("c"), QRectF(40, 0, 10, 10));
    selectGraphics({a});
    // The row is an index into the document's graphics, counted from 0, so 2 is the third text.
    // The earlier selection is kept.
    view->manuallySelectObject(2);
    EXPECT_EQ(view->selectedGraphics(), (GraphicList{a, c}));
    // There are only three graphics, so row 7 is ignored and the selection stays as it was.
    view->manuallySelectObject(7);
    EXPECT_EQ(view->selectedGraphics(), (GraphicList{a, c}));
}

} // namespace

namespace {

// The page's window as far as the section rules ask it: the touch point is the canvas's.
class SectionsWindow : public DocumentWindow {
public:
    // Keeps a reference and does not own the canvas, so the view has to outlive the window.
    explicit SectionsWindow(SKTGraphicView& view)
        : m_view(view)
    {}

    void hideAllDocPanels() override {}
    void deSelectAllObjects() override {}
    QBrush getDocumentColor() const override { return m_view.pageColor(); }
    // The image calls return empty images, since the section rules tested here need no drawing.
    QImage renderCanvas(const QRectF&) override { return {}; }
    QImage findCurrentlySelectedVelkButtonImage(const QString&) override { return {}; }
    QString grabNextImageName() const override { return QStringLiteral("image1"); }
    QPointF grabLastTouchPoint() const override { return m_view.lastTouchPoint(); }

private:
    SKTGraphicView& m_view;
};

// Adds what a drag by hand needs on top of the section pages: overlap prevention switched on, a
// window for the document, and a canvas and widget large enough for the whole path of the hand.
class SectionMoveTest : public SectionsTest {
protected:
    void SetUp() override
    {
        SectionsTest::SetUp();
        DataCentre::mutableProfile().preventOverlap = true;
        // The factory has to be set before the document makes its window controllers, since the
        // controllers come from it.
        SKTDocument::setWindowControllerFactory(
            [this](SKTDocument&) { return std::make_unique<SectionsWindow>(*view); });
        document.makeWindowControllers();
        view->setCanvasSize(QSizeF(1200, 800));
        view->resize(1200, 800);
    }
    void TearDown() override
    {
        // The factory is shared by all documents and captures this fixture. Left in place, it
        // would point to a destroyed test the next time a document makes its window.
        SKTDocument::setWindowControllerFactory({});
        SectionsTest::TearDown();
    }
};

// A free text box that starts on top of the page's title is moved by hand onto a section, the hand resting
// on the way and before letting go: once let go it joins the section's cell as a dropped box does, at the
// cell's width, and stays in sight.
TEST_F(SectionMoveTest, AFreeTextBoxMovedOntoASectionJoinsItsCellOnceLetGo)
{
    addText(QStringLiteral("title"), QRectF(50, 12, 900, 60));
    const std::shared_ptr<SKTTable> section = addSection(318);
    // The box covers y 20 to 170 and so starts on the title, which ends at 72.
    const auto box = addText(QStringLiteral("free"), QRectF(100, 20, 300, 150));
    ASSERT_EQ(box->sectionNumber(), kNoNumber);
    const auto at = [this](double y) { return pixel(QPointF(200, y)); };
    // The press at (200, 100) is inside the box but below the title, so the hand takes hold of the
    // box.
    QTest::mousePress(view.get(), Qt::LeftButton, {}, at(100));
    // The steps run 110, 150 and so on up to exactly 430, so the last move ends where the button
    // is released.
    for (double y = 110; y <= 430; y += 40) {
        // At 150 the hand has moved 50, which puts the box's top at 70, still just above the
        // title's bottom at 72. At 430 it has moved 330 and the box covers 350 to 500, within the
        // section's 318 to 618. The waits keep the event loop running, so timers can fire during
        // the drag.
        QTest::mouseMove(view.get(), at(y));
        // The hand rests while the box still lies on the title, and again over the section.
        if (y == 150 || y == 430)
            QTest::qWait(300);
    }
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, at(430));
    // The check runs a moment after the release, however late a busy machine lets it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return box->sectionNumber() == section->sectionNumber(); }, 10000))
        << "the box joined the section";

    section->drawBoxModel();
    const QRect cell = section->grabSelectedCellRect(0, 0);
    EXPECT_EQ(box->bounds().x(), cell.x());
    // The box was 300 wide and now takes the cell's width, so joining resizes it across but not
    // down.
    EXPECT_EQ(box->bounds().width(), cell.width());
    EXPECT_EQ(box->bounds().height(), 150) << "the box keeps its height";
    // The exact height on the page is left open: the box must not start above the cell, and its
    // top left corner must lie in the section.
    EXPECT_GE(box->bounds().y(), cell.y());
    EXPECT_TRUE(section->bounds().contains(box->bounds().topLeft()));
}

} // namespace
