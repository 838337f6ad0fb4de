/*
 * Drives galleries and tables through the canvas menu: a menu is opened at a point, an action is
 * chosen from it, and the pictures or settings are read back from the model. The point of the
 * click decides which cell or picture the action works on, so the menu is opened afresh for each
 * one. The file panel's answer is prepared before the action that asks for it. Settings made in
 * the grid window reach the gallery at once, while pictures outside the grid go on Save, and both
 * can be undone. The tests share the gallery made in the set-up, and some of them switch entries
 * of the product profile.
 */
#include "GalleryTestSupport.h"

#include "canvas/galleries/GalleryGridCaptionViewController.h"
#include "canvas/galleries/GalleryGridEditor.h"
#include "model/SKTTable.h"
#include "platform/SegmentedControl.h"
#include "support/LogCapture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

// The gallery grid window, the caption popover of a gallery picture and the bulk adding of picture files
// into consecutive cells of a gallery or a table.

namespace {

// Row comes first, then column. The defaulted comparison lets whole lists of spots be compared
// with ==.
struct Spot {
    int row;
    int column;
    bool operator==(const Spot&) const = default;
};

// Keeps the order of the pictures, so a comparison checks how they are sorted in the array as well
// as where they sit.
QList<Spot> spotsOf(const TransformViewList& pictures)
{
    QList<Spot> spots;
    for (const std::shared_ptr<TransformView>& picture : pictures)
        spots.append({picture->rowSpot(), picture->columnSpot()});
    return spots;
}

// Segment n is taken to be the n-th tool button found inside the control. The assertion ends just
// this helper, not the test that called it, and it is possible here because the function returns
// nothing.
void clickSegment(SegmentedControl& control, int segment)
{
    const QList<QToolButton*> buttons = control.findChildren<QToolButton*>();
    ASSERT_GT(buttons.size(), segment);
    QTest::mouseClick(buttons.at(segment), Qt::LeftButton);
}

class GalleryGridTest : public GalleryCanvasTest {
protected:
    // 4 columns and 3 rows of 100 x 100 cells.
    void SetUp() override
    {
        GalleryCanvasTest::SetUp();
        // The gallery starts at the page's origin, so dividing a point by 100 gives its cell:
        // (250, 150) is column 2 of row 1, and (150, 150) is row 1, column 1.
        gallery = addGallery(4, 3, QRectF(0, 0, 400, 300));
    }

    // Goes the user's way, from the menu to the visible window. The view's grid editor owns the
    // controller, so the caller gets a reference and must not delete it. EXPECT is used because
    // ASSERT cannot stand in a function that returns a value.
    GalleryGridEditorWindowController& openWindow()
    {
        openMenuAt(gallery, QPointF(50, 50));
        choose("configureGalleryGrid");
        GalleryGridEditorWindowController* window =
            view->galleryGridEditor().galleryGridEditorWindowController();
        EXPECT_TRUE(window && window->isVisible());
        return *window;
    }

    std::shared_ptr<SKTGalleryGrid> gallery;
};

TEST_F(GalleryGridTest, EightFilesClickedInCellOneTwoFillTheSixCellsToTheEnd)
{
    // One picture sits in the cell to be clicked and one in a cell before it, so replacing and
    // keeping are both seen. Their names also set the numbering: after image41 the next new
    // picture is image42.
    gallery->setImageArray(
        {cellPicture(QStringLiteral("image40"), 1, 2), cellPicture(QStringLiteral("image41"), 0, 0)});
    // The type follows the extension whatever its case, and jpeg and jpg both become JPG.
    const struct {
        const char* name;
        const char* type;
    } files[] = {{"a.png", "PNG"},  {"b.PNG", "PNG"}, {"c.jpeg", "JPG"}, {"d.jpg", "JPG"},
                 {"e.JPEG", "JPG"}, {"f.png", "PNG"}, {"g.png", "PNG"},  {"h.png", "PNG"}};
    // The width grows with the index, 20 for a.png and 21 for b.PNG, so a picture's original width
    // tells which file it came from.
    QStringList paths;
    for (const auto& file : files)
        paths << pictureFile(QString::fromLatin1(file.name), 20 + int(paths.size()), 10);
    UserDefaults::standard().setInteger(1, QStringLiteral("SorrelRetinaFlag"));

    // Just inside row 1, column 2, with fractions that must not push it into a neighbouring cell.
    openMenuAt(gallery, QPointF(250.9, 150.9));
    // Prepared before the action is chosen, since the action opens the panel and needs its answer
    // at once.
    panels.choose(paths);
    choose("addGalleryImage");

    const FilePanelRequest request = panels.lastRequest();
    EXPECT_EQ(request.title, QStringLiteral("Add one or more images to gallery"));
    EXPECT_EQ(request.prompt, QStringLiteral("Select"));
    EXPECT_EQ(request.allowedFileTypes, QStringList({"jpg", "JPG", "png", "PNG", "jpeg", "JPEG"}));
    EXPECT_TRUE(request.allowsMultipleSelection);
    EXPECT_FALSE(request.canChooseDirectories);

    const TransformViewList pictures = gallery->imageArray();
    // The picture in (1, 2) was replaced; the one in (0, 0) stays.
    EXPECT_EQ(spotsOf(pictures), QList<Spot>({{0, 0}, {1, 2}, {1, 3}, {2, 0}, {2, 1}, {2, 2}, {2, 3}}));
    // Index 0 is the old picture in (0, 0), so picture i comes from file i - 1 and is named from
    // 42 up: picture 1 is image42, picture 6 is image47.
    for (qsizetype i = 1; i < pictures.size(); ++i) {
        const TransformView& p = *pictures.at(i);
        const int file = int(i - 1);
        SCOPED_TRACE(files[file].name);
        EXPECT_EQ(p.imageName(), QStringLiteral("image%1").arg(42 + file));
        EXPECT_EQ(p.imageType(), QLatin1String(files[file].type));
        EXPECT_EQ(p.originalWidth(), 20 + file);
        EXPECT_EQ(p.originalHeight(), 10);
        EXPECT_EQ(p.imageEnlargeFlag(), 1);
        EXPECT_EQ(p.slideShowNumber(), -66);
        EXPECT_EQ(p.tableNumber(), kNoNumber);
        EXPECT_EQ(p.groupNumber(), kNoNumber);
        EXPECT_TRUE(p.retinaFlag());
        // The original is kept under the picture's name with an "o" and its type, for example
        // image42o.PNG.
        EXPECT_TRUE(keptOriginal(p.imageName() + QStringLiteral("o.") + p.imageType()));
    }
    // From (1, 2) to the end there are two cells in row 1 and four in row 2. The seventh file
    // would have become image48, so its missing original shows that it was not stored.
    EXPECT_FALSE(keptOriginal(QStringLiteral("image48o.PNG"))) << "the surplus files are ignored";
    EXPECT_TRUE(document.isDocumentEdited());
}

TEST_F(GalleryGridTest, AClickOnNoCellStartsInTheFirstCellAndFillsTheWholeGrid)
{
    // Moved and shrunk to one row of two cells, so that the point (20, 20) lies outside the
    // gallery and hits no cell.
    gallery->setBounds(QRectF(100, 100, 200, 100));
    gallery->setNumOfColumns(2);
    gallery->setNumOfRows(1);
    openMenuAt(gallery, QPointF(20, 20));
    panels.choose({pictureFile(QStringLiteral("a.png"), 10, 10), pictureFile(QStringLiteral("b.png"), 10, 10),
                   pictureFile(QStringLiteral("c.png"), 10, 10)});
    choose("addGalleryImage");

    EXPECT_EQ(spotsOf(gallery->imageArray()), QList<Spot>({{0, 0}, {0, 1}}));
    // Numbering starts at image0 on a page without pictures, so the third file, which finds no
    // cell, would have been image2.
    EXPECT_FALSE(keptOriginal(QStringLiteral("image2o.PNG"))) << "no original is written for a dropped file";
}

TEST_F(GalleryGridTest, AnUnreadableFileIsSkippedAndLoggedAndTakesNoCell)
{
    // Has to exist before the action runs to catch what is logged during it.
    const LogCapture log;
    openMenuAt(gallery, QPointF(50, 50));
    // The broken file stands in the middle on purpose. If it used up a cell or a number, c.jpg
    // would end in (0, 2) or be called image2; it is expected in (0, 1) as image1.
    panels.choose({pictureFile(QStringLiteral("a.png"), 10, 10), brokenFile(QStringLiteral("broken.png")),
                   pictureFile(QStringLiteral("c.jpg"), 10, 10)});
    choose("addGalleryImage");

    EXPECT_EQ(spotsOf(gallery->imageArray()), QList<Spot>({{0, 0}, {0, 1}}));
    EXPECT_EQ(gallery->imageArray().at(1)->imageName(), QStringLiteral("image1"));
    EXPECT_EQ(log.linesContaining(QStringLiteral("broken.png")).size(), 1);
}

TEST_F(GalleryGridTest, TablePicturesFillTheCellsFromTheClickedOneAndAreDeletedByCell)
{
    DataCentre::mutableProfile().tableImages = true;
    // Takes the set-up's gallery off the page, so the clicks below meet the table alone.
    document.removeGraphicAtIndex(0);
    view->addTable_drag(QPointF(0, 0));
    const auto table = std::dynamic_pointer_cast<SKTTable>(document.graphics().first());
    ASSERT_TRUE(table);
    // One row of four cells.
    openMenuAt(table, table->grabSelectedCellRect(0, 2).center());
    // Three files from column 2 of a four-column row: two find a cell, the third is left over.
    panels.choose({pictureFile(QStringLiteral("a.png"), 30, 10), pictureFile(QStringLiteral("b.jpg"), 30, 10),
                   pictureFile(QStringLiteral("c.jpg"), 30, 10)});
    choose("addGalleryImageToTable");
    EXPECT_EQ(panels.lastRequest().title, QStringLiteral("Add one or more images"));
    const TransformViewList pictures = table->imageArray();
    ASSERT_EQ(spotsOf(pictures), QList<Spot>({{0, 2}, {0, 3}}));
    // Unlike gallery pictures, which carry -66 as their slideshow number, a table's pictures carry
    // no number there and none for a gallery.
    EXPECT_EQ(pictures.first()->slideShowNumber(), kNoNumber);
    EXPECT_EQ(pictures.first()->galleryNumber(), kNoNumber);
    EXPECT_EQ(pictures.first()->imageEnlargeFlag(), 1);

    // The click picks the picture by its cell. The one in (0, 3) goes from the table, but its
    // stored original, image1o.JPG, remains.
    openMenuAt(table, table->grabSelectedCellRect(0, 3).center());
    choose("deleteTableImage");
    EXPECT_EQ(table->imageArray(), TransformViewList({pictures.first()}));
    EXPECT_TRUE(keptOriginal(QStringLiteral("image1o.JPG"))) << "the files stay";
}

TEST_F(GalleryGridTest, TheWindowChangesTheGalleryAtOnceAndDropsOutsidePicturesOnlyOnSave)
{
    // With three columns, column 3 no longer exists and column 2 is the last, so going from 4 to 3
    // puts just image0 outside the grid.
    gallery->setImageArray(
        {cellPicture(QStringLiteral("image0"), 0, 3), cellPicture(QStringLiteral("image1"), 0, 2)});
    GalleryGridEditorWindowController& window = openWindow();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Configure Gallery Grid"));
    EXPECT_EQ(window.numOfColumnsTextField()->text(), QStringLiteral("4"));
    EXPECT_EQ(window.numOfRowsTextField()->text(), QStringLiteral("3"));
    EXPECT_EQ(window.spacingTextField()->text(), QStringLiteral("5"));
    EXPECT_EQ(window.spacingSlider()->maximum(), 20);
    EXPECT_EQ(window.columnStepper()->minimum(), 1);

    // Takes effect without Save: the gallery and the text field follow the stepper. The picture
    // now outside the grid stays in the array for the time being.
    window.columnStepper()->stepDown();
    EXPECT_EQ(gallery->numOfColumns(), 3);
    EXPECT_EQ(window.numOfColumnsTextField()->text(), QStringLiteral("3"));
    EXPECT_EQ(gallery->imageArray().size(), 2) << "until Save";

    QLineEdit* rows = window.numOfRowsTextField();
    // Emptied and then typed into like a user would, so the field passes through an empty state
    // before it holds 2, and the stepper has to follow.
    rows->clear();
    QTest::keyClicks(rows, QStringLiteral("2"));
    EXPECT_EQ(gallery->numOfRows(), 2);
    EXPECT_EQ(window.rowStepper()->value(), 2);
    rows->clear();
    // Neither the clearing nor a Backspace in the empty field may be read as zero rows; the last
    // valid count, 2, stays.
    QTest::keyClick(rows, Qt::Key_Backspace);
    EXPECT_EQ(gallery->numOfRows(), 2) << "an empty field changes nothing";

    window.spacingSlider()->setValue(12);
    EXPECT_EQ(gallery->padding(), 12);
    EXPECT_EQ(window.spacingTextField()->text(), QStringLiteral("12"));
    clickSegment(*window.shadowSegmentedControl(), 1);
    EXPECT_EQ(gallery->shadowFlag(), 1);
    clickSegment(*window.backdropSegmentedControl(), 1);
    EXPECT_EQ(gallery->backdropLightingFlag(), 1);

    // QLineEdit does not report setText() as a user's edit, so this differs from typing. The 7
    // must be in the gallery by the time Save is done, in place of the slider's 12.
    window.spacingTextField()->setText(QStringLiteral("7"));
    QTest::mouseClick(window.saveButton(), Qt::LeftButton);
    EXPECT_EQ(gallery->padding(), 7);
    EXPECT_EQ(spotsOf(gallery->imageArray()), QList<Spot>({{0, 2}}));
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(document.isDocumentEdited());

    // The window is kept and filled again from the gallery it opens on.
    EXPECT_EQ(&openWindow(), &window);
    EXPECT_EQ(window.shadowSegmentedControl()->selectedSegment(), 1);
    EXPECT_EQ(window.backdropSegmentedControl()->selectedSegment(), 1);
    EXPECT_EQ(window.numOfColumnsTextField()->text(), QStringLiteral("3"));
}

TEST_F(GalleryGridTest, EachChangeOfTheWindowIsANamedStepAndSaveDropsNoPictureForGood)
{
    gallery->setImageArray(
        {cellPicture(QStringLiteral("image0"), 0, 3), cellPicture(QStringLiteral("image1"), 0, 2)});
    GalleryGridEditorWindowController& window = openWindow();
    // Emptied after the window is open, so the count of 2 further down covers the column change
    // and Save and nothing before them.
    document.undoManager().removeAllActions();
    window.columnStepper()->stepDown();
    // Lets the column change finish as a step of its own before Save adds the next one.
    QCoreApplication::processEvents();
    EXPECT_EQ(document.undoManager().undoActionName(), QStringLiteral("Configure Gallery Grid"));
    QTest::mouseClick(window.saveButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(document.undoManager().stack()->count(), 2);
    EXPECT_EQ(spotsOf(gallery->imageArray()), QList<Spot>({{0, 2}}));

    // Undo goes backwards: the first takes back Save and returns the picture in column 3 while the
    // grid still has three columns, the second returns the fourth column. Two redos repeat them in
    // the original order.
    view->undo();
    EXPECT_EQ(spotsOf(gallery->imageArray()), QList<Spot>({{0, 3}, {0, 2}})) << "the picture outside is back";
    view->undo();
    EXPECT_EQ(gallery->numOfColumns(), 4);
    view->redo();
    view->redo();
    EXPECT_EQ(gallery->numOfColumns(), 3);
    EXPECT_EQ(spotsOf(gallery->imageArray()), QList<Spot>({{0, 2}}));
}

TEST_F(GalleryGridTest, TheCaptionPopoverShowsAtItsOwnSize)
{
    // The popover can only be exposed on screen over a canvas that is itself shown.
    showCanvas();
    gallery->setImageArray({cellPicture(QStringLiteral("image0"), 1, 1)});
    openMenuAt(gallery, QPointF(150, 150));
    choose("configureGalleryImageCaption");
    Popover* popover = view->velkPopOver();
    ASSERT_TRUE(popover);
    // The sizes are read after the window is exposed, when its layout has been applied.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popover));
    EXPECT_EQ(view->galleryGridCaptionViewController()->size(), QSize(591, 122));
    // A lower bound and not an exact size, as the popover may add a frame around its content.
    EXPECT_GE(popover->width(), 591);
    EXPECT_GE(popover->height(), 122);
}

TEST_F(GalleryGridTest, TheCaptionPopoverStoresCaptionAndLinkOfThePictureUnderTheClick)
{
    // The test keeps its own pointer to the picture it gives the gallery, so captions stored
    // through the popover can be read from it directly.
    const auto picture = cellPicture(QStringLiteral("image0"), 1, 1);
    gallery->setImageArray({picture});
    // This cell, (0, 0), is empty; the picture is in (1, 1). The menu must therefore leave the
    // caption action out.
    openMenuAt(gallery, QPointF(50, 50));
    EXPECT_FALSE(offered("configureGalleryImageCaption")) << "no picture under the click";

    openMenuAt(gallery, QPointF(150, 150));
    choose("configureGalleryImageCaption");
    GalleryGridCaptionViewController* caption = view->galleryGridCaptionViewController();
    ASSERT_TRUE(caption);
    ASSERT_TRUE(view->velkPopOver());
    EXPECT_TRUE(view->velkPopOver()->isVisible());
    EXPECT_EQ(view->velkPopOver()->content(), caption);
    EXPECT_TRUE(caption->captionTextField()->text().isEmpty());
    EXPECT_TRUE(caption->linkTextField()->text().isEmpty());
    // Null and empty are checked apart, because QString treats them as equal in a comparison. Once
    // the popover is open, both strings are empty but no longer null.
    EXPECT_FALSE(picture->altText().isNull());
    EXPECT_TRUE(picture->altText().isEmpty());
    EXPECT_FALSE(picture->link().isNull());

    // The blanks at both ends are there to show that the caption is stored as typed, without
    // trimming.
    QTest::keyClicks(caption->captionTextField(), QStringLiteral(" Sunset at sea "));
    QTest::keyClicks(caption->linkTextField(), QStringLiteral("page2.html"));
    QTest::mouseClick(caption->saveButton(), Qt::LeftButton);
    EXPECT_EQ(picture->altText(), QStringLiteral(" Sunset at sea "));
    EXPECT_EQ(picture->link(), QStringLiteral("page2.html"));
    EXPECT_FALSE(view->velkPopOver()->isVisible());
    EXPECT_EQ(document.undoManager().undoActionName(), QStringLiteral("Edit Caption"));
    // One undo takes back caption and link together, so Save records them as a single step.
    view->undo();
    EXPECT_TRUE(picture->altText().isEmpty()) << "undo takes the caption back";
    EXPECT_TRUE(picture->link().isEmpty());
    view->redo();
    EXPECT_EQ(picture->altText(), QStringLiteral(" Sunset at sea "));

    DataCentre::mutableProfile().hideGalleryCaptionEdit = true;
    // The menu is opened again after the profile changed, at a point where the picture still lies,
    // so the flag alone explains the missing action.
    openMenuAt(gallery, QPointF(150, 150));
    EXPECT_FALSE(offered("configureGalleryImageCaption"));
}

} // namespace
