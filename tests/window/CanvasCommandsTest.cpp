/*
 * Checks what the canvas's commands do to the graphics of a page and when each one is offered. A
 * test adds graphics, selects them and chooses an item; the items are brought up to date at each
 * lookup, so a change of selection or profile counts from the next one. Results are read back from
 * the graphics, or from the undo stack once a checkpoint has closed the step. One centring test
 * runs once for each product, and the section tests ask the canvas directly which graphics belong
 * to a section or a cell.
 */
#include "WindowTestSupport.h"

#include "model/NoNumber.h"
#include "model/SKTGalleryGrid.h"
#include "model/SKTImage.h"
#include "model/SKTLine.h"
#include "model/SKTRectangle.h"
#include "model/SKTSlideshow.h"
#include "model/SKTTable.h"
#include "model/SKTText.h"
#include "model/records/TransformView.h"
#include "model/records/myTextView.h"
#include "platform/Bundle.h"
#include "profile/ProductSelection.h"
#include "profile/configurations/Configurations.h"
#include "profile/print/PrintSheetCatalogue.h"

#include <QAction>
#include <QMenu>
#include <QRegularExpression>

// The canvas's group, lock, position and centring commands, reached as the user reaches them: through the
// items of the canvas's context menu, which the canvas validates as the menu opens.

namespace {

// Holds one window with its canvas and its page. The three pointers are set together and must come
// from the same window, since selections are made on the canvas by indexes into the page.
class CanvasCommandsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        openCanvas();
    }

    // Kept apart from SetUp so that a derived fixture can choose its product first and open the
    // window afterwards.
    void openCanvas()
    {
        window = &openWindow();
        canvas = window->graphicView();
        page = window->document();
    }

    // A graphic of the kind at x with the width, appended behind the others, in no group.
    template <typename Kind> std::shared_ptr<SKTGraphic> add(double x = 0, double width = 100)
    {
        auto graphic = std::make_shared<Kind>();
        graphic->setBounds(QRectF(x, 50, width, 40));
        // The three numbers are cleared so that no graphic starts out in a group, a slideshow or a
        // gallery; a test that needs such a membership sets it itself.
        graphic->setGroupNumber(kNoNumber);
        graphic->setSlideShowNumber(kNoNumber);
        graphic->setGalleryNumber(kNoNumber);
        graphic->setSelectable(true);
        // The insertion index is the current count, so the indexes of the graphics added earlier
        // do not shift.
        page->insertGraphics({graphic}, {int(page->graphics().size())});
        return graphic;
    }

    // Replaces the selection with these graphics. They must already be on the page, because the
    // canvas takes indexes and indexOf gives -1 for a graphic it does not find.
    void select(const GraphicList& graphics)
    {
        IndexSet indexes;
        for (const std::shared_ptr<SKTGraphic>& graphic : graphics)
            indexes.insert(int(page->graphics().indexOf(graphic)));
        canvas->changeSelectionIndexes(indexes);
    }

    // The context menu's item of the action, validated as the menu opens.
    QAction* item(const char* action) const
    {
        QMenu* menu = canvas->menu();
        EXPECT_NE(menu, nullptr);
        // Sending the signal by hand brings the items up to date without a popup that would wait
        // for input.
        Q_EMIT menu->aboutToShow();
        QAction* found = menu->findChild<QAction*>(QString::fromLatin1(action));
        EXPECT_NE(found, nullptr) << action;
        return found;
    }
    // A hidden item and a greyed-out one both read as not offered, so a false here does not tell
    // which of the two it was.
    bool offered(const char* action) const
    {
        QAction* found = item(action);
        return found->isVisible() && found->isEnabled();
    }
    // Chooses the item, which must be offered.
    void choose(const char* action) const
    {
        QAction* found = item(action);
        ASSERT_TRUE(found->isVisible() && found->isEnabled()) << action;
        found->trigger();
    }

    // Null until openCanvas has run.
    SKTWindowController* window = nullptr;
    SKTGraphicView* canvas = nullptr;
    SKTDocument* page = nullptr;
};

} // namespace

// ---- Groups

TEST_F(CanvasCommandsTest, NewGroupsTakeTheNextNumberFromMinusNinetyEight)
{
    const auto a = add<SKTText>();
    const auto b = add<SKTText>();
    const auto c = add<SKTImage>();
    const auto d = add<SKTLine>();
    select({a, b});
    choose("groupObjects");
    EXPECT_EQ(a->groupNumber(), -98);
    EXPECT_EQ(b->groupNumber(), -98);
    select({c, d});
    choose("groupObjects");
    // The second group counts up by one, -98 + 1 = -97, and the first pair keeps its number.
    EXPECT_EQ(c->groupNumber(), -97);
    EXPECT_EQ(d->groupNumber(), -97);
    EXPECT_EQ(a->groupNumber(), -98);
}

TEST_F(CanvasCommandsTest, ARectangleIsNeverGrouped)
{
    const auto text = add<SKTText>();
    const auto rectangle = add<SKTRectangle>();
    select({text, rectangle});
    // The rectangle does not keep the command from being offered; it is passed over, and the text
    // alone takes the new number.
    choose("groupObjects");
    EXPECT_EQ(text->groupNumber(), -98);
    EXPECT_EQ(rectangle->groupNumber(), kNoNumber);
}

TEST_F(CanvasCommandsTest, GroupIsOfferedUnlessOneGroupHoldsTheWholeSelection)
{
    const auto a = add<SKTText>();
    const auto b = add<SKTImage>();
    const auto c = add<SKTTable>();
    const auto rectangle = add<SKTRectangle>();
    select({a});
    EXPECT_FALSE(offered("groupObjects")); // one object
    select({a, b});
    EXPECT_TRUE(offered("groupObjects"));
    choose("groupObjects");
    EXPECT_FALSE(offered("groupObjects"));
    // A rectangle does not count: the selection is still wholly one group.
    select({a, b, rectangle});
    EXPECT_FALSE(offered("groupObjects"));
    // Set by hand, so the selection of a and c spans the groups -98 and -50 and there is again
    // something to join.
    c->setGroupNumber(-50);
    select({a, c});
    EXPECT_TRUE(offered("groupObjects")); // two groups

    // The profile withholds the command from the very selection that was offered it just before.
    DataCentre::mutableProfile().hideGroupCommand = true;
    select({a, c});
    EXPECT_FALSE(offered("groupObjects"));
}

TEST_F(CanvasCommandsTest, UngroupIsHiddenOnlyWhenNothingSelectedIsGrouped)
{
    // One graphic of each of six kinds, so the command is shown to be hidden for every one of them
    // while ungrouped.
    const GraphicList ungrouped = {add<SKTText>(),        add<SKTImage>(), add<SKTSlideshow>(),
                                   add<SKTGalleryGrid>(), add<SKTTable>(), add<SKTLine>()};
    const auto rectangle = add<SKTRectangle>();
    canvas->changeSelectionIndexes({});
    EXPECT_FALSE(offered("unGroupObjects"));
    select(ungrouped);
    EXPECT_FALSE(offered("unGroupObjects"));
    // Rectangles carry no group the command counts.
    select({rectangle});
    EXPECT_TRUE(offered("unGroupObjects"));
    // One grouped object among the six is enough to bring the command back.
    ungrouped.first()->setGroupNumber(-98);
    select(ungrouped);
    EXPECT_TRUE(offered("unGroupObjects"));
}

TEST_F(CanvasCommandsTest, UngroupingOneOfThreeKeepsTheOtherTwoGrouped)
{
    const auto a = add<SKTText>();
    const auto b = add<SKTText>();
    const auto c = add<SKTImage>();
    select({a, b, c});
    choose("groupObjects");
    select({b});
    choose("unGroupObjects");
    EXPECT_EQ(b->groupNumber(), kNoNumber);
    EXPECT_EQ(a->groupNumber(), -98);
    EXPECT_EQ(c->groupNumber(), -98);
    // The canvas's lookup agrees with the numbers: asked about a, it gives the rest of the group,
    // without a itself and without the released b.
    EXPECT_EQ(canvas->findMatchingGroupObjects(*a), GraphicList({c}));
}

TEST_F(CanvasCommandsTest, GroupingIsOneUndoStepNamedGroup)
{
    const auto a = add<SKTText>();
    const auto b = add<SKTText>();
    // Closes the step of adding the graphics, so that the count taken next already includes it and
    // the difference measures the grouping alone.
    page->undoManager().checkpoint();
    const int steps = page->undoManager().stack()->count();
    select({a, b});
    choose("groupObjects");
    page->undoManager().checkpoint();
    EXPECT_EQ(page->undoManager().stack()->count(), steps + 1);
    EXPECT_EQ(page->undoManager().undoActionName(), QStringLiteral("Group"));
    EXPECT_EQ(a->groupNumber(), -98);
    // A single undo has to clear both numbers, since the two changes share one step.
    canvas->undo();
    EXPECT_EQ(a->groupNumber(), kNoNumber);
    EXPECT_EQ(b->groupNumber(), kNoNumber);
}

// ---- Locks

TEST_F(CanvasCommandsTest, LockingOneMemberLocksItsWholeGroup)
{
    const auto a = add<SKTText>();
    const auto b = add<SKTImage>();
    const auto rectangle = add<SKTRectangle>();
    const auto outsider = add<SKTText>();
    select({a, b});
    choose("groupObjects");
    // Put into the group by hand, since the group command passes rectangles over. The lock then
    // has to leave it out although it carries the group's number.
    rectangle->setGroupNumber(-98);
    // Only a is selected; b can be reached only through the group number they share.
    select({a});
    EXPECT_FALSE(offered("unLockObjects"));
    choose("lockObjects");
    EXPECT_EQ(a->moveLock(), 1);
    EXPECT_EQ(b->moveLock(), 1);
    EXPECT_EQ(rectangle->moveLock(), 0);
    EXPECT_EQ(outsider->moveLock(), 0);
    // Still offered while one selected object is unlocked.
    select({a, outsider});
    EXPECT_TRUE(offered("lockObjects"));
    EXPECT_TRUE(offered("unLockObjects"));
    // Unlocking starts from the other member, which shows that either one stands for the group.
    select({b});
    choose("unLockObjects");
    EXPECT_EQ(a->moveLock(), 0);
    EXPECT_EQ(b->moveLock(), 0);

    // The selected b has just been unlocked, so it is the profile alone that takes the lock item
    // away.
    DataCentre::mutableProfile().hideLockCommands = true;
    EXPECT_FALSE(offered("lockObjects"));
}

TEST_F(CanvasCommandsTest, ScrollLockLeavesLinesOut)
{
    const auto line = add<SKTLine>();
    const auto image = add<SKTImage>();
    select({line, image});
    EXPECT_TRUE(offered("positionSettingActions"));
    EXPECT_FALSE(offered("unScrollLockObjects"));
    choose("scrollLockObjects");
    EXPECT_EQ(image->scrollFlag(), 1);
    // The line was selected too but keeps 0. It does not hold the lock command open either: with
    // the image locked, the command is no longer offered.
    EXPECT_EQ(line->scrollFlag(), 0);
    EXPECT_FALSE(offered("scrollLockObjects"));
    choose("unScrollLockObjects");
    EXPECT_EQ(image->scrollFlag(), 0);

    // One profile flag takes away both the settings item and the scroll lock item while the
    // selection stays the same.
    DataCentre::mutableProfile().hidePositionSettings = true;
    EXPECT_FALSE(offered("positionSettingActions"));
    EXPECT_FALSE(offered("scrollLockObjects"));
}

// ---- Match screen width

TEST_F(CanvasCommandsTest, OnlyAScrollLockedTextBoxMatchesTheScreenWidthAndBack)
{
    const auto text = add<SKTText>(100, 200);
    // A y of 70 and a height of 30 differ from what add gives, so the checks below can tell that
    // both are kept while x and width change.
    text->setBounds(QRectF(100, 70, 200, 30));
    const auto other = add<SKTText>();
    select({text});
    EXPECT_FALSE(offered("matchScreenWidth"));
    choose("scrollLockObjects");
    EXPECT_TRUE(offered("matchScreenWidth"));
    EXPECT_FALSE(offered("unMatchScreenWidth"));
    // The second box has no scroll lock, and with it in the selection the command is gone.
    select({text, other});
    EXPECT_FALSE(offered("matchScreenWidth"));

    select({text});
    choose("matchScreenWidth");
    EXPECT_TRUE(text->matchScreenFlag());
    // Matching moves the box from x 100 to 0 and widens it from 200 to 9999.
    EXPECT_EQ(text->bounds(), QRectF(0, 70, 9999, 30));
    EXPECT_FALSE(offered("matchScreenWidth"));
    choose("unMatchScreenWidth");
    EXPECT_FALSE(text->matchScreenFlag());
    // Turning the match off gives a box 200 wide at x 200, not at its earlier x of 100. Undo is
    // what restores the earlier place, as the next test shows.
    EXPECT_EQ(text->bounds(), QRectF(200, 70, 200, 30));
}

TEST_F(CanvasCommandsTest, MatchingTheScreenIsUndoneWithItsFlag)
{
    const auto text = add<SKTText>(100, 200);
    // The command needs a scroll-locked box. The lock is set directly, and the checkpoint after it
    // keeps it out of the step that is undone.
    text->setScrollFlag(1);
    page->undoManager().checkpoint();
    select({text});
    choose("matchScreenWidth");
    page->undoManager().checkpoint();
    EXPECT_EQ(page->undoManager().undoActionName(), QStringLiteral("Match Screen Width"));
    canvas->undo();
    // Bounds and flag have to come back together; a flag left set would mark a box of ordinary
    // width as matching the screen.
    EXPECT_EQ(text->bounds(), QRectF(100, 50, 200, 40));
    EXPECT_FALSE(text->matchScreenFlag());
}

// ---- Centring

TEST_F(CanvasCommandsTest, CentringOnTheCanvasIsUndoneAsABoundsChange)
{
    const auto box = add<SKTText>(100, 200);
    page->undoManager().checkpoint();
    select({box});
    choose("centerOnCanvas");
    // The box is 200 wide, so x 400 puts its centre at 500, the middle of the canvas. The y of 50
    // is untouched.
    EXPECT_EQ(box->bounds(), QRectF(400, 50, 200, 40));
    canvas->undo();
    EXPECT_EQ(box->bounds().x(), 100);
}

TEST_F(CanvasCommandsTest, CentringOnThePageUsesTheWidthOfItsContent)
{
    // The page's content spans 0 to 600: the selection's centre comes to 300.
    add<SKTRectangle>(0, 600);
    const auto a = add<SKTText>(401, 50);
    const auto b = add<SKTImage>(451, 100);
    select({a, b});
    choose("centerGroup");
    // Selection 401..551, centre 476: everything moves 176 to the left.
    EXPECT_EQ(a->bounds().x(), 225);
    // Both objects move by the same amount, 401 to 225 and 451 to 275, so the 50 between them is
    // kept.
    EXPECT_EQ(b->bounds().x(), 275);

    // The flag hides centring on the page and within the group, but leaves centring on the canvas.
    DataCentre::mutableProfile().hideCenterGroup = true;
    EXPECT_FALSE(offered("centerGroup"));
    EXPECT_FALSE(offered("centerWithinGroup"));
    EXPECT_TRUE(offered("centerOnCanvas"));
}

TEST_F(CanvasCommandsTest, CentringWithinTheGroupCentresOnTheRestOfTheGroup)
{
    const auto left = add<SKTText>(0, 100);
    const auto right = add<SKTText>(500, 100);
    const auto moving = add<SKTImage>(700, 50);
    select({left, right, moving});
    choose("groupObjects");
    // Selecting only the image makes the other two members the rest of the group to centre on.
    select({moving});
    choose("centerWithinGroup");
    // The rest spans 0 to 600, centre 300; the image's centre 725 comes there.
    EXPECT_EQ(moving->bounds().x(), 275);
}

TEST_F(CanvasCommandsTest, CentringWithinAGroupOfOneCentresOnTheObjectItself)
{
    const auto alone = add<SKTText>(130.7, 90);
    const auto other = add<SKTText>(600, 100);
    alone->setGroupNumber(-40);
    select({alone});
    choose("centerWithinGroup");
    // With no other member the object is its own measure and should stay put, yet x goes from
    // 130.7 to 130: the fraction is cut off, where rounding would give 131.
    EXPECT_EQ(alone->bounds().x(), 130);
    // An ungrouped neighbour is neither moved nor measured; centring on it would have put the
    // other box at 650 - 45 = 605.
    EXPECT_EQ(other->bounds().x(), 600);
}

TEST_F(CanvasCommandsTest, CentringASelectionWithNothingToMeasureChangesNothing)
{
    const auto slide = add<SKTImage>(100, 200);
    // A slideshow number makes the image a slide, and a slide is left out of the measuring. Both
    // commands are still offered but find nothing to centre.
    slide->setSlideShowNumber(3);
    select({slide});
    choose("centerOnCanvas");
    choose("centerGroup");
    EXPECT_EQ(slide->bounds().x(), 100);
    // A full-width text box alone has no right edge.
    const auto wide = add<SKTText>(100, 200);
    wide->setMatchScreenFlag(true);
    select({wide});
    choose("centerOnCanvas");
    EXPECT_EQ(wide->bounds().x(), 100);
}

namespace {

// The bundle entry that is swapped to choose which product's setup runs.
const QString kProductNameKey = QStringLiteral("CFBundleDisplayName");

// The canvas of each product as it starts, whether the product sets a width of its own or takes it from a
// sheet.
class ProductCentringTest : public CanvasCommandsTest, public ::testing::WithParamInterface<std::string> {
protected:
    // Calls the SetUp of WindowTest and not that of CanvasCommandsTest, which would open the
    // canvas too early. The order matters: the name goes into the bundle, the product's setup runs
    // on it, and only then is the window opened, so that it starts as that product.
    void SetUp() override
    {
        WindowTest::SetUp();
        m_displayName = Bundle::main().infoValue(kProductNameKey);
        Bundle::main().setInfoValue(kProductNameKey, QString::fromStdString(GetParam()));
        DataCentre::runAppSpecificSetups();
        openCanvas();
    }
    void TearDown() override
    {
        // The main bundle is shared by the tests of the process, so the name goes back before the
        // labels are loaded again; otherwise later tests would run under this product's name.
        Bundle::main().setInfoValue(kProductNameKey, m_displayName);
        DataCentre::loadPrintLabels();
        CanvasCommandsTest::TearDown();
    }

private:
    QString m_displayName;
};

// Every configuration of the chain, and a name outside it, which launches the default one.
std::vector<std::string> everyProduct()
{
    std::vector<std::string> names;
    for (const QString& name : Configurations::productChain() + QStringList{QStringLiteral("Velk")})
        names.push_back(name.toStdString());
    return names;
}

} // namespace

TEST_P(ProductCentringTest, AnObjectCentredOnTheCanvasStandsInTheMiddleOfThePagesCanvas)
{
    const auto box = add<SKTText>(10, 100);
    select({box});
    // Runs twice, on two canvases. The box is 100 wide, so its x is half the canvas width, in
    // whole numbers, less 50: a canvas 601 wide gives 300 - 50 = 250.
    const auto centreAndCheck = [&] {
        const int width = int(canvas->canvasSize().width());
        ASSERT_GT(width, 100) << "the page has a canvas";
        ASSERT_EQ(canvas->canvasSize(), page->canvasSize()) << "the window shows the page's canvas";
        choose("centerOnCanvas");
        EXPECT_EQ(box->bounds().x(), width / 2 - 50);
        EXPECT_EQ(box->bounds().width(), 100);
    };
    {
        // The enclosing braces end this trace before the second run, so a failure there names only
        // its own canvas.
        SCOPED_TRACE("on the canvas the product starts a page on");
        centreAndCheck();
    }
    // A canvas of the page's own, as the product lets a page have one: another sheet where the product
    // designs on sheets, else a size kept with the page.
    const int launchWidth = int(canvas->canvasSize().width());
    if (DataCentre::profile().printSheetDesign) {
        for (const std::shared_ptr<const LabelHelper>& sheet : DataCentre::printSheetCatalogue()) {
            // The first sheet with another canvas width will do; one of the same width would make
            // the second run repeat the first.
            if (DataCentre::printCanvasOfSheet(*sheet, 0, DataCentre::profile().printPointsPerInch).canvasWidth !=
                launchWidth) {
                window->applyPrintSheet(sheet);
                break;
            }
        }
    } else {
        // The page is given its size first, and resetCanvasSize then makes the window take it up.
        // The added 700 ensures a new width: a launch width of 1000 becomes 1700.
        page->setDocSpecificFixedCanvasFlag(1);
        page->setDocSpecificPageWidth(launchWidth + 700);
        page->setDocSpecificPageHeight(1300);
        window->resetCanvasSize();
    }
    // Fails when the catalogue held no sheet of another width, in which case the loop ends without
    // applying one.
    ASSERT_NE(int(canvas->canvasSize().width()), launchWidth);
    SCOPED_TRACE("on a canvas of the page's own");
    centreAndCheck();
}

INSTANTIATE_TEST_SUITE_P(Products, ProductCentringTest, ::testing::ValuesIn(everyProduct()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // GoogleTest takes only letters, digits and underscores in a test
                             // name, so spaces and punctuation are removed. The names must still
                             // differ from one another afterwards.
                             QString name = QString::fromStdString(info.param);
                             name.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")));
                             return name.toStdString();
                         });

// ---- Section membership

TEST_F(CanvasCommandsTest, ASectionsMembersAreItsOtherGraphicsOfItsNumber)
{
    const auto section = add<SKTTable>();
    // The grid type together with the number makes this table the section itself; add returns the
    // base type, hence the cast.
    std::static_pointer_cast<SKTTable>(section)->setGridType(QStringLiteral("section"));
    section->setSectionNumber(4);
    const auto sectionTemplate = add<SKTTable>();
    // The template carries the number 4 as well, yet must not appear among the members.
    std::static_pointer_cast<SKTTable>(sectionTemplate)->setGridType(QStringLiteral("sectionTemplate"));
    sectionTemplate->setSectionNumber(4);
    const auto selectedMember = add<SKTText>();
    const auto member = add<SKTRectangle>();
    const auto outsider = add<SKTText>();
    selectedMember->setSectionNumber(4);
    member->setSectionNumber(4);
    outsider->setSectionNumber(5);
    // Set beforehand to show that the lookup clears the mark on a selected member. It still
    // returns that member, but marks only the unselected one as moving with the section.
    selectedMember->setMovingAsPartOfSection(true);
    select({selectedMember});

    EXPECT_EQ(canvas->findObjectsInSection(*section), GraphicList({selectedMember, member}));
    EXPECT_FALSE(selectedMember->movingAsPartOfSection());
    EXPECT_TRUE(member->movingAsPartOfSection());
    // The rectangle shares the number 4 but is no section, so it has no members.
    EXPECT_TRUE(canvas->findObjectsInSection(*member).isEmpty());
}

TEST_F(CanvasCommandsTest, ACellsMembersLieInItsRowAndColumn)
{
    const auto inCell = add<SKTText>();
    const auto otherColumn = add<SKTImage>();
    // Both get the same section and row, so only the column set below tells them apart.
    for (const auto& graphic : {inCell, otherColumn}) {
        graphic->setSectionNumber(2);
        graphic->setSectionRowSpot(1);
    }
    otherColumn->setSectionColumnSpot(1);
    // Neither the cell nor inCell has its column set, so the two match on the value they start
    // with.
    myTextView cell;
    cell.setSectionNumber(2);
    cell.setRowSpot(1);
    EXPECT_EQ(canvas->findObjectsInSectionCell(&cell), GraphicList({inCell}));
    // Same section and row as the cell above, so the empty result comes from the kind of object
    // that is asked about.
    TransformView picture;
    picture.setSectionNumber(2);
    picture.setRowSpot(1);
    EXPECT_TRUE(canvas->findObjectsInSectionCell(&picture).isEmpty());
    EXPECT_TRUE(canvas->findObjectsInSectionCell(nullptr).isEmpty());
}

namespace {

TEST_F(CanvasCommandsTest, TheImageCommandsAreReachedFromTheContextMenuAndTheAddNewMenu)
{
    const std::shared_ptr<SKTGraphic> image = add<SKTImage>();
    select({image});
    EXPECT_TRUE(offered("launchCropImagePanel"));
    EXPECT_TRUE(offered("launchReplaceImage"));
    EXPECT_TRUE(offered("showClickToEnlargeOptions"));
    choose("setClickToEnlargeClear");
    EXPECT_EQ(image->imageEnlargeFlag(), 1);
    EXPECT_EQ(image->backdropLightingFlag(), 2);
    choose("disableClickToEnlarge");
    EXPECT_EQ(image->imageEnlargeFlag(), 0);

    // The image is still on the page but no longer selected; the crop item follows the selection.
    select({add<SKTText>()});
    EXPECT_FALSE(offered("launchCropImagePanel"));

    // The Add New menu's image item asks for pictures whichever control has the focus.
    panels.cancel();
    // Invoked on the window while a text box is selected, so the request does not depend on an
    // image being selected.
    ASSERT_TRUE(QMetaObject::invokeMethod(window, "addNewImage"));
    EXPECT_EQ(panels.requestCount(), 1);
    EXPECT_EQ(panels.lastRequest().title, QStringLiteral("Add one or multiple images"));
}

} // namespace
