/*
 * Exercises the commands that make lines, branches, tags, badges and cards, and checks the
 * geometry, style, grouping and stacking of what lands on the page. The view's commands put new
 * graphics at the front of the page's list, while the addText helper appends, so the fixture
 * offers lookups by class in page order and in the order of making. Branch tests run through the
 * popover: select a source box, open it, choose titles, press add. As the generator may shift a
 * whole branch to keep it on the page, expected places are written for one fixed centre and
 * shifted afterwards.
 */
#include "CanvasInputTestSupport.h"

#include "canvas/factories/MultiplyViewController.h"
#include "model/SKTLine.h"

#include <QComboBox>
#include <QPushButton>

// Lines made from the menu, the arrow switches of selected lines, the branch generator and the
// personalisation tags.

namespace {

// A page the largest ring below fits on whole, so only its place changes.
constexpr QSizeF kRingPage(1500, 1500);

class LinesBranchesAndTagsTest : public CanvasInputTest {
protected:
    // A page that holds every new object at its own size.
    void SetUp() override
    {
        CanvasInputTest::SetUp();
        view->setCanvasSize(QSizeF(4000, 4000));
    }
    // Keeps the page's order, so for graphics made by the view's commands the first one found is
    // the newest.
    GraphicList ofKind(const QString& className) const
    {
        GraphicList found;
        for (const std::shared_ptr<SKTGraphic>& graphic : document.graphics()) {
            if (graphic->className() == className)
                found.append(graphic);
        }
        return found;
    }

    // Lines and boxes in the order they were made (the page lists the newest first).
    GraphicList madeInOrder(const QString& className) const
    {
        GraphicList found = ofKind(className);
        std::reverse(found.begin(), found.end());
        return found;
    }

    // Its centre (150, 120) is the origin of the expected coordinates below. Size and corner
    // radius are chosen so that scaled copies show how fractions are cut.
    std::shared_ptr<SKTText> sourceBox()
    {
        auto box = addText(QStringLiteral("Node"), QRectF(100, 100, 100, 40));
        box->setCornerRadius(10);
        box->setFillColor(QColor(QStringLiteral("#336699")));
        box->setFontColor(QColor(QStringLiteral("#FFFFFF")));
        return box;
    }

    // Opens the branch popover on the selection, sets its pop-ups by title and presses its add button.
    void generateBranches(const QString& count = QStringLiteral("5"), const QString& degrees = QStringLiteral("360"),
                          const QString& size = QStringLiteral("0.7"), const QString& distance = QStringLiteral("300"))
    {
        // Needs a selected box: without one the view shows an alert and there is no controller to
        // work with.
        view->multiplyNewShapes();
        MultiplyViewController* controller = view->multiplyViewController();
        // A failed assertion leaves just this helper, not the test that called it, so the checks
        // after the call still run.
        ASSERT_TRUE(controller);
        ASSERT_TRUE(view->velkPopOver() && view->velkPopOver()->isVisible());
        const std::pair<const char*, QString> choices[] = {
            {"popupButton", count}, {"degreePopUpButton", degrees}, {"sizePopUpButton", size},
            {"distancePopUpButton", distance}};
        for (const auto& [name, title] : choices) {
            auto* popUp = controller->findChild<QComboBox*>(QString::fromLatin1(name));
            ASSERT_TRUE(popUp) << name;
            // findText gives -1 for a title the pop-up does not offer, so a choice that has gone
            // fails by name instead of quietly clearing the pop-up.
            const int index = popUp->findText(title);
            ASSERT_GE(index, 0) << name << " " << title.toStdString();
            popUp->setCurrentIndex(index);
        }
        QTest::mouseClick(controller->findChild<QPushButton*>(QStringLiteral("addButton")), Qt::LeftButton);
    }

    // Since the ends come in the order of making, index 0 is the first branch and the angle grows
    // with the index.
    QList<QPointF> lineEnds() const
    {
        QList<QPointF> ends;
        for (const std::shared_ptr<SKTGraphic>& line : madeInOrder(QStringLiteral("SKTLine")))
            ends.append(line->endPoint());
        return ends;
    }

    // The distance the generator moved the branch of the source box at (100, 100), whose ring is centred on
    // (150, 120) where it stays whole on the page: the places below are given for that centre.
    QPointF branchShift() const
    {
        // Any line will do, since they share the hub's centre as their begin point. Without lines
        // there is no shift to report.
        const GraphicList lines = ofKind(QStringLiteral("SKTLine"));
        return lines.isEmpty() ? QPointF() : lines.first()->beginPoint() - QPointF(150, 120);
    }
    QList<QPointF> shifted(QList<QPointF> points) const
    {
        for (QPointF& point : points)
            point += branchShift();
        return points;
    }
    QRectF shifted(const QRectF& rect) const { return rect.translated(branchShift()); }

    // Whether every object on the page lies wholly on it.
    void expectEverythingOnThePage() const
    {
        const QRectF page(QPointF(0, 0), view->canvasSize());
        for (const std::shared_ptr<SKTGraphic>& graphic : document.graphics()) {
            // A line's bounds have no width or no height when it runs straight, and so contain nothing.
            const bool onPage = graphic->className() == QLatin1String("SKTLine")
                                    ? page.contains(graphic->beginPoint()) && page.contains(graphic->endPoint())
                                    : page.contains(graphic->bounds());
            EXPECT_TRUE(onPage) << graphic->className().toStdString() << " at "
                                << Format::rect(graphic->bounds()).toStdString();
        }
    }
};

TEST_F(LinesBranchesAndTagsTest, AMenuLineIsADiagonalFromTheInsertionPointWithAnArrowAtItsBegin)
{
    const std::pair<void (SKTGraphicView::*)(), const char*> commands[] = {
        {&SKTGraphicView::addLine, "solid"},
        {&SKTGraphicView::addLineDashed, "dashed"},
        {&SKTGraphicView::addLineDotted, "dotted"}};
    for (const auto& [command, style] : commands) {
        // Leaves the new line's step as the only one, and the undo at the end of the pass takes
        // the line away again, so each style starts on an empty page.
        forgetUndo();
        (view.get()->*command)();
        const auto line = std::dynamic_pointer_cast<SKTLine>(document.graphics().first());
        ASSERT_TRUE(line) << style;
        EXPECT_EQ(line->beginPoint(), QPointF(100, 30));
        EXPECT_EQ(line->endPoint(), QPointF(300, 230));
        EXPECT_EQ(line->borderStyle(), QString::fromLatin1(style));
        EXPECT_EQ(line->borderWidth(), 10);
        EXPECT_EQ(line->borderHexColorString(), QStringLiteral("555555"));
        EXPECT_TRUE(line->drawBeginArrow());
        EXPECT_FALSE(line->drawEndArrow());
        EXPECT_EQ(line->groupNumber(), kNoNumber);
        EXPECT_TRUE(selected().empty()) << "the selection stays as it was";
        document.undoManager().undo();
        EXPECT_FALSE(document.graphics().contains(line)) << "one undo step";
    }
}

TEST_F(LinesBranchesAndTagsTest, ArrowSwitchesActOnTheSelectedLinesOnly)
{
    // One line is made without arrows and one with both, so the draw and the hide commands each
    // have something to do at first.
    view->addTrueLine(QPointF(0, 0), QPointF(50, 50), QStringLiteral("555555"), QStringLiteral("solid"), 2,
                      QStringLiteral("0"), QStringLiteral("0"), -99);
    view->addTrueLine(QPointF(0, 100), QPointF(50, 150), QStringLiteral("555555"), QStringLiteral("solid"), 2,
                      QStringLiteral("1"), QStringLiteral("1"), -99);
    addText(QStringLiteral("box"), QRectF(200, 0, 80, 40));
    // The newest comes first: index 0 is the line with both arrows, index 1 the one without.
    const GraphicList lines = ofKind(QStringLiteral("SKTLine"));

    // Index 2 is the text box, which was appended behind the lines. It hides the arrow options,
    // yet the switches still work on the two lines.
    view->changeSelectionIndexes({0, 1, 2});
    EXPECT_FALSE(view->arrowOptionsShown()) << "not every selected graphic is a line";
    EXPECT_TRUE(view->showDrawStartArrow());
    EXPECT_TRUE(view->showHideStartArrow());
    view->drawStartArrow();
    EXPECT_TRUE(lines[0]->drawBeginArrow() && lines[1]->drawBeginArrow());
    EXPECT_FALSE(view->showDrawStartArrow());
    EXPECT_FALSE(document.graphics().last()->drawBeginArrow()) << "the text box is left alone";

    view->changeSelectionIndexes({0, 1});
    EXPECT_TRUE(view->arrowOptionsShown());
    view->hideEndArrow();
    EXPECT_FALSE(lines[0]->drawEndArrow() || lines[1]->drawEndArrow());
    EXPECT_FALSE(view->showHideEndArrow());
    EXPECT_TRUE(view->showDrawEndArrow());

    view->changeSelectionIndexes({});
    EXPECT_FALSE(view->arrowOptionsShown());
}

TEST_F(LinesBranchesAndTagsTest, BranchesRingTheSourceBoxWithAHubLinesAndScaledCopies)
{
    DataCentre::mutableProfile().allowAddBranch = true;
    // The default 4000 by 4000 page is replaced by one whose edges the tests can reason about; the
    // ring still fits without being drawn in.
    view->setCanvasSize(kRingPage);
    const auto source = sourceBox();
    view->changeSelectionIndexes({0});
    forgetUndo();
    generateBranches();

    EXPECT_EQ(document.graphics().first(), source) << "the source lies in front of all it made";
    const GraphicList boxes = madeInOrder(QStringLiteral("SKTText"));
    // A branch box is 69 by 27 and starts 34 left of and 13 above its line's end. The leftmost end
    // at -92 thus puts a box at -126, and the topmost at -165 puts one at -178, which gives the
    // shift.
    ASSERT_EQ(boxes.size(), 7); // the hub, five branches and the source
    // Three branches would reach past the page's left and top edges: the whole branch moves right and
    // down until the leftmost and topmost branch boxes meet the edges.
    EXPECT_EQ(branchShift(), QPointF(126, 178));
    EXPECT_EQ(source->bounds(), shifted(QRectF(100, 100, 100, 40)));
    const std::shared_ptr<SKTGraphic>& hub = boxes[0];
    // The hub is twice the source's size around the same centre, with the corner radius doubled
    // from 10 to 20 as well.
    EXPECT_EQ(hub->bounds(), shifted(QRectF(50, 80, 200, 80)));
    EXPECT_DOUBLE_EQ(hub->opacity(), 0.5);
    EXPECT_EQ(hub->cornerRadius(), 20);
    EXPECT_EQ(hub->fillColor(), source->fillColor());
    // Five branches over 360 degrees stand 72 apart, clockwise as y grows downward. The second
    // lies at 150 + 92.7 and 120 + 285.3, cut to (242, 405); negative values are cut toward zero,
    // so -92.7 becomes -92.
    EXPECT_EQ(lineEnds(), shifted({{450, 120}, {242, 405}, {-92, 296}, {-92, -56}, {242, -165}}));
    for (const std::shared_ptr<SKTGraphic>& line : ofKind(QStringLiteral("SKTLine"))) {
        EXPECT_EQ(line->beginPoint(), QPointF(150, 120) + branchShift());
        EXPECT_EQ(line->borderStyle(), QStringLiteral("dashed"));
        EXPECT_EQ(line->borderWidth(), 10);
        EXPECT_FALSE(line->drawBeginArrow() || line->drawEndArrow());
    }
    const std::shared_ptr<SKTGraphic>& first = boxes[1];
    EXPECT_EQ(first->bounds(), shifted(QRectF(416, 107, 69, 27))) << "0.7 in single precision truncates to 69 x 27";
    // The radius is cut like the size: 10 times a 0.7 that is slightly too small in single
    // precision gives 6, not 7.
    EXPECT_EQ(first->cornerRadius(), 6);
    EXPECT_FALSE(view->velkPopOver()->isVisible()) << "the add button closes the popover";
    expectEverythingOnThePage();

    // The generator moved the source along with its branch, so this one undo has to restore its
    // place as well as remove the new graphics.
    document.undoManager().undo();
    EXPECT_EQ(document.graphics(), GraphicList{source}) << "one undo step";
    EXPECT_EQ(source->bounds(), QRectF(100, 100, 100, 40)) << "the source goes back too";
}

TEST_F(LinesBranchesAndTagsTest, ABranchFromEachCornerOfThePageStaysOnIt)
{
    DataCentre::mutableProfile().allowAddBranch = true;
    // The ring of five needs roughly 612 by 597 points with its boxes, so it fits on this page and
    // has to be moved, not made smaller.
    view->setCanvasSize(QSizeF(1000, 800));
    const QPointF corners[] = {{0, 0}, {900, 0}, {0, 760}, {900, 760}};
    for (const QPointF& corner : corners) {
        SCOPED_TRACE(Format::point(corner).toStdString());
        // Empties the page, so that counts and lookups by class see the graphics of one corner
        // alone.
        IndexSet all;
        for (int i = 0; i < document.graphics().size(); ++i)
            all.insert(i);
        document.removeGraphicsAtIndexes(all);
        const auto source = sourceBox();
        source->setBounds(QRectF(corner, QSizeF(100, 40)));
        view->changeSelectionIndexes({0});
        generateBranches();
        // The hub, five lines, five branch boxes and the source.
        ASSERT_EQ(document.graphics().size(), 12);
        expectEverythingOnThePage();
        // The branches keep their angles and distances: the ring is the one a source in mid-page gets.
        // Each end is cut to a whole point where the ring was first placed, so it may lie one point nearer.
        const QPointF centre = ofKind(QStringLiteral("SKTLine")).first()->beginPoint();
        // The ends for a centre at (150, 120), taken relative to it: (242, 405) becomes (92, 285).
        const QPointF fromCentre[] = {{300, 0}, {92, 285}, {-242, 176}, {-242, -176}, {92, -285}};
        const QList<QPointF> ends = lineEnds();
        ASSERT_EQ(ends.size(), 5);
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(ends[i].x() - centre.x(), fromCentre[i].x(), 1) << i;
            EXPECT_NEAR(ends[i].y() - centre.y(), fromCentre[i].y(), 1) << i;
        }
        EXPECT_EQ(source->bounds().center(), centre) << "the source stays on its hub";
    }
}

TEST_F(LinesBranchesAndTagsTest, ARingLargerThanThePageIsDrawnInWithItsAngles)
{
    DataCentre::mutableProfile().allowAddBranch = true;
    // Four branches at distance 300 would span 600 points, more than either side of this page, so
    // moving the ring cannot be enough.
    view->setCanvasSize(QSizeF(500, 400));
    sourceBox();
    view->changeSelectionIndexes({0});
    generateBranches(QStringLiteral("4"));
    expectEverythingOnThePage();
    const QPointF centre = ofKind(QStringLiteral("SKTLine")).first()->beginPoint();
    const QList<QPointF> ends = lineEnds();
    ASSERT_EQ(ends.size(), 4);
    const double radius = ends[0].x() - centre.x();
    EXPECT_LT(radius, 300);
    // Height and direction are compared exactly here, whereas the second branch gets a point of
    // tolerance because its ends are cut to whole points.
    EXPECT_EQ(ends[0].y(), centre.y()) << "the first branch still points right";
    EXPECT_NEAR(ends[1].x(), centre.x(), 1) << "the second still points down";
    EXPECT_NEAR(ends[1].y() - centre.y(), radius, 1) << "at the same distance";
}

TEST_F(LinesBranchesAndTagsTest, BranchCountAngleAndSizeShapeTheRing)
{
    DataCentre::mutableProfile().allowAddBranch = true;
    view->setCanvasSize(kRingPage);
    struct Case {
        QString count, degrees, size;
        int lineIndex;
        QPointF end;
        QRectF firstBranch;
    };
    // The angle step is cut to whole degrees: 360 / 7 gives 51, so the line at index 6 stands at
    // 306 degrees, 176 right of and 242 above the centre, which is (326, -122). With -90 degrees
    // over 3 branches the step is -30, and index 1 points up and to the right to (409, -30). At 25
    // branches the radius is 600 although 300 was chosen.
    const Case cases[] = {
        {QStringLiteral("7"), QStringLiteral("360"), QStringLiteral("0.7"), 6, {326, -122}, {416, 107, 69, 27}},
        {QStringLiteral("3"), QStringLiteral("-90"), QStringLiteral("0.7"), 1, {409, -30}, {416, 107, 69, 27}},
        {QStringLiteral("5"), QStringLiteral("360"), QStringLiteral("0.5"), 0, {450, 120}, {425, 110, 50, 20}},
        {QStringLiteral("25"), QStringLiteral("360"), QStringLiteral("0.7"), 0, {750, 120}, {716, 107, 69, 27}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.count + QLatin1Char('/') + c.degrees + QLatin1Char('/') + c.size).toStdString());
        IndexSet all;
        for (int i = 0; i < document.graphics().size(); ++i)
            all.insert(i);
        document.removeGraphicsAtIndexes(all);
        sourceBox();
        view->changeSelectionIndexes({0});
        generateBranches(c.count, c.degrees, c.size);
        ASSERT_EQ(lineEnds().size(), c.count.toInt());
        // The shift is read from the lines just made, as it differs with the size of the ring in
        // each case.
        EXPECT_EQ(lineEnds()[c.lineIndex], c.end + branchShift());
        // Index 0 is the hub, so 1 is the first branch. At size 0.5 nothing is cut: 50 by 20
        // around (450, 120) starts at (425, 110).
        EXPECT_EQ(madeInOrder(QStringLiteral("SKTText"))[1]->bounds(), shifted(c.firstBranch));
        expectEverythingOnThePage();
    }
}

TEST_F(LinesBranchesAndTagsTest, BranchesNeedASelectedTextBox)
{
    DataCentre::mutableProfile().allowAddBranch = true;
    view->multiplyNewShapes();
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records()[0].message, QStringLiteral("Nothing Selected"));
    EXPECT_EQ(alerts.records()[0].informative, QStringLiteral("Please select a text box or shape to generate branch"));
    // The command stops at the alert and does not create the popover's controller.
    EXPECT_FALSE(view->multiplyViewController());

    // The source leaves the page while the popover is open: the add button then makes nothing and never
    // brings the box back.
    const auto source = sourceBox();
    // The popover opens with a valid source this time, and the box is removed behind its back
    // before the button is pressed.
    view->changeSelectionIndexes({0});
    view->multiplyNewShapes();
    document.removeGraphicsAtIndexes({0});
    QTest::mouseClick(view->multiplyViewController()->addButton(), Qt::LeftButton);
    EXPECT_TRUE(document.graphics().isEmpty());
}

TEST_F(LinesBranchesAndTagsTest, TagsAndTheAddressBlockSitNearTheTopLeftOfTheViewEachInItsOwnGroup)
{
    DataCentre::mutableProfile().defaultFontSize = 15;
    view->addPerson_FirstName();
    const auto firstName = std::dynamic_pointer_cast<SKTText>(document.graphics().first());
    ASSERT_TRUE(firstName);
    EXPECT_EQ(firstName->textString(), QStringLiteral("[FIRST_NAME]"));
    EXPECT_EQ(firstName->bounds(), QRectF(155, 110, 150, 45));
    EXPECT_EQ(firstName->fontFamily(), QStringLiteral("Helvetica Neue"));
    EXPECT_EQ(firstName->fontSize(), 15);

    view->addPerson_Address_Zipcode();
    const auto zipcode = std::dynamic_pointer_cast<SKTText>(document.graphics().first());
    EXPECT_EQ(zipcode->textString(), QStringLiteral("[ZIPCODE]"));
    // Tags move by group, so two tags sharing a number would be dragged together; the next check
    // makes sure the number is a real group and not the mark for none.
    EXPECT_NE(zipcode->groupNumber(), firstName->groupNumber()) << "two tags do not move together";
    EXPECT_NE(zipcode->groupNumber(), kNoNumber);

    view->addPerson_FullAddress();
    const auto address = std::dynamic_pointer_cast<SKTText>(document.graphics().first());
    EXPECT_EQ(address->bounds(), QRectF(10, 10, 300, 105));
    EXPECT_EQ(address->textString(), QStringLiteral("[TITLE] [FIRST_NAME] [LAST_NAME]\n[JOB_TITLE]\n"
                                                    "[COMPANY_NAME]\n[STREET]\n[CITY] [STATE] [ZIPCODE]"));
}

} // namespace

namespace {

TEST_F(LinesBranchesAndTagsTest, LibraryLinesAreZoomScaledAndTheSectionRuleSpansThePage)
{
    view->setCanvasScale(2.0);
    // The fixture's page is large enough to keep the line whole, so the halved length comes from
    // the zoom and not from an edge.
    ASSERT_TRUE(drop(QStringLiteral("velk_line_dashed_red_start_arrow"), QPointF(40, 50)));
    const auto line = std::dynamic_pointer_cast<SKTLine>(document.graphics().first());
    ASSERT_TRUE(line);
    EXPECT_EQ(line->beginPoint(), QPointF(40, 50));
    EXPECT_EQ(line->endPoint(), QPointF(140, 50)) << "200 at zoom 2";
    EXPECT_EQ(line->borderWidth(), 5);
    EXPECT_EQ(line->borderHexColorString(), QStringLiteral("9E0018"));
    EXPECT_EQ(line->borderStyle(), QStringLiteral("dashed"));
    EXPECT_TRUE(line->drawBeginArrow());
    EXPECT_FALSE(line->drawEndArrow());

    ASSERT_TRUE(drop(QStringLiteral("velk_line_solid_section"), QPointF(40, 70)));
    const auto rule = document.graphics().first();
    // The rule begins at x 0 although it was dropped at x 40; of the drop point it keeps the
    // height.
    EXPECT_EQ(rule->beginPoint(), QPointF(0, 70));
    EXPECT_EQ(rule->endPoint(), QPointF(3000, 70));
    EXPECT_EQ(rule->borderWidth(), 2);
}

TEST_F(LinesBranchesAndTagsTest, TheLibraryAddressBlockIsSizedToTheCanvas)
{
    // The page's own canvas, whatever the product started with.
    view->setCanvasSize(QSizeF(1000, 800));
    // A size worked out from the profile's width would collapse to zero, so the expected bounds
    // can only come from the page.
    DataCentre::mutableProfile().canvasWidth = 0;
    ASSERT_TRUE(drop(QStringLiteral("velk_personaltag_fulladdress"), QPointF(20, 30)));
    const auto block = std::dynamic_pointer_cast<SKTText>(document.graphics().first());
    ASSERT_TRUE(block);
    // On the 1000 by 800 canvas this is three quarters of the width and three fifths of the
    // height, placed at the drop point.
    EXPECT_EQ(block->bounds(), QRectF(20, 30, 750, 480));
    EXPECT_EQ(block->fontSize(), 36);
    EXPECT_TRUE(block->textString().startsWith(QStringLiteral("[TITLE] [FIRST_NAME] [LAST_NAME]\n")));
}

} // namespace

namespace {

TEST_F(LinesBranchesAndTagsTest, ABadgeIsAPictureAndALinkedTextInOneGroup)
{
    // The fractions show that the drop point is cut and not rounded: 40.8 becomes 40.
    view->addVelkLink_drag(QPointF(40.8, 20.2));
    const GraphicList images = ofKind(QStringLiteral("SKTImage"));
    const GraphicList texts = ofKind(QStringLiteral("SKTText"));
    ASSERT_EQ(images.size(), 1);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(images[0]->bounds(), QRectF(40, 20, 50, 50));
    // The text starts 5 points right of the 50 wide picture, at 40 + 50 + 5, and 10 points below
    // its top.
    EXPECT_EQ(texts[0]->bounds(), QRectF(95, 30, 200, 40));
    EXPECT_EQ(texts[0]->textString(), QStringLiteral("Made with HTML Velk Pro"));
    EXPECT_EQ(texts[0]->fontFamily(), QStringLiteral("Actor"));
    EXPECT_NE(texts[0]->groupNumber(), kNoNumber);
    EXPECT_EQ(images[0]->groupNumber(), texts[0]->groupNumber());
    // Checked before the comparison, since two graphics without links would be equal too.
    EXPECT_FALSE(texts[0]->link().isEmpty());
    EXPECT_EQ(images[0]->link(), texts[0]->link());
    EXPECT_EQ(document.graphics().first(), images[0]) << "the picture is made last, in front";
    ASSERT_TRUE(drop(QStringLiteral("velk_link"), QPointF(300, 200)));
    EXPECT_EQ(document.graphics().first()->bounds(), QRectF(300, 200, 50, 50)) << "the library item";

    view->addVelkLink4();
    const auto wide = std::dynamic_pointer_cast<SKTText>(ofKind(QStringLiteral("SKTText")).first());
    EXPECT_EQ(wide->textString(), QStringLiteral("Proudly web designed with Velk"));
    // The same arrangement as above, from another origin: 100 + 50 + 5 across and 30 + 10 down.
    EXPECT_EQ(wide->bounds(), QRectF(155, 40, 220, 40)) << "at the insertion point (100, 30)";
}

TEST_F(LinesBranchesAndTagsTest, BadgePicturesKeepToTheProductsWidthLimit)
{
    // A limit of 0 means none and leaves the picture at 50 by 50. The other two are below that
    // width and shrink it.
    const std::pair<int, QSizeF> limits[] = {{0, {50, 50}}, {40, {40, 40}}, {39, {39, 38}}};
    for (const auto& [limit, size] : limits) {
        DataCentre::mutableProfile().maxImportedImageWidth = limit;
        view->addVelkLink_drag(QPointF(10, 10));
        // Pictures of earlier passes stay on the page, but the newest is in front and is found
        // first.
        EXPECT_EQ(ofKind(QStringLiteral("SKTImage")).first()->bounds().size(), size) << limit;
    }
}

TEST_F(LinesBranchesAndTagsTest, TheProfileCardIsABackgroundATextAndAPictureInOneGroup)
{
    ASSERT_TRUE(drop(QStringLiteral("velk_individual"), QPointF(30, 40)));
    ASSERT_EQ(document.graphics().size(), 3);
    // The background is made before the text so that it lies behind it; the picture comes last and
    // ends up in front.
    const GraphicList made = madeInOrder(QStringLiteral("SKTText"));
    ASSERT_EQ(made.size(), 2);
    const auto background = std::dynamic_pointer_cast<SKTText>(made[0]);
    EXPECT_EQ(background->bounds(), QRectF(30, 40, 300, 200));
    EXPECT_EQ(background->cornerRadius(), 10);
    EXPECT_EQ(background->fillColor(), QColor(QStringLiteral("#FDF5E6")));
    // The text takes the 200 points right of the 100 wide picture, so the two together fill the
    // card's width of 300.
    EXPECT_EQ(made[1]->bounds(), QRectF(130, 40, 200, 200));
    const std::shared_ptr<SKTGraphic> picture = document.graphics().first();
    EXPECT_EQ(picture->className(), QStringLiteral("SKTImage"));
    EXPECT_EQ(picture->bounds(), QRectF(30, 40, 100, 100));
    EXPECT_EQ(picture->groupNumber(), background->groupNumber());
    EXPECT_EQ(made[1]->groupNumber(), background->groupNumber());
}

} // namespace
