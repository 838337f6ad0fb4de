/*
 * Checks where the canvas puts newly made objects and which look they arrive with, whether they
 * come from a menu, a palette preset, a library drop, a background job or an element record. A
 * test sets the shared product profile where the result depends on it, calls the view, and reads
 * the outcome back from the document. New text objects are expected as the first graphic and a new
 * section as the last, so the position in that list matters as much as the bounds. Profile values
 * have to be set before the view call whose result they shape.
 */
#include "CanvasInputTestSupport.h"

#include "canvas/factories/TextBoxArguments.h"
#include "model/SKTTable.h"
#include "platform/UserDefaults.h"
#include "profile/ShapeSelectionView.h"

#include <QMenu>
#include <QThread>

#include <cmath>

// Where new objects go: the insertion point of menu-made objects, the section cell a new text box joins,
// and the outlined shapes and zoom bubbles of the object library.

namespace {

// Extends the canvas fixture with a large page, a way to reach the newest text object and
// ready-made text box arguments. The tall page matters because one element record is placed as low
// as y 900.
class NewObjectPlacementTest : public CanvasInputTest {
protected:
    // A page that holds every new object at its own size.
    void SetUp() override
    {
        CanvasInputTest::SetUp();
        view->setCanvasSize(QSizeF(4000, 4000));
    }
    // The first graphic is the frontmost one, where the view inserts a new text object. The result
    // is null when that graphic is not a text, and the page must hold at least one graphic.
    std::shared_ptr<SKTText> front() const
    {
        return std::dynamic_pointer_cast<SKTText>(document.graphics().first());
    }

    // Only text, frame and font are filled in; the other arguments keep their defaults, so a test
    // can add one, such as the text type, without restating the rest. The frame is in page
    // coordinates.
    static TextBoxArguments boxAt(const QRectF& frame)
    {
        TextBoxArguments a;
        a.text = QStringLiteral("new");
        a.frame = frame;
        a.font = QFont(QStringLiteral("Helvetica Neue"));
        a.font.setPointSizeF(12);
        return a;
    }
};

TEST_F(NewObjectPlacementTest, MenuObjectsGoNearTheTopLeftOfTheViewOrBelowTheLowestObject)
{
    EXPECT_EQ(view->calculateOriginPoint(), QPointF(100, 30)) << "a canvas in no enclosing view";

    // The canvas scrolled inside its enclosing view, at scale 2: the view shows the page from (12.5, 812.5).
    QWidget enclosing;
    view->setParent(&enclosing);
    view->setCanvasScale(2);
    // At scale 2 the offset of 25 by 1625 pixels is halved, which gives the visible corner of
    // (12.5, 812.5).
    view->move(-25, -1625);
    // The base offset of (100, 30) is added to the visible corner, and the sum (112.5, 842.5) is
    // cut to whole numbers.
    EXPECT_EQ(view->calculateOriginPoint(), QPointF(112, 842));

    // The flag changes only the vertical part: y now follows the end of the page's content, while
    // x still follows the visible corner and stays 112.
    UserDefaults::standard().setBool(true, QStringLiteral("InsertNewAtEndFlag"));
    EXPECT_EQ(view->calculateOriginPoint(), QPointF(112, 80)) << "an empty page ends at 50";
    addText(QStringLiteral("low"), QRectF(40.9, 300.6, 200, 99.7));
    addText(QStringLiteral("high"), QRectF(40, 10, 200, 50));
    // The top and the height of the lowest box are cut separately before they are added: 300 + 99
    // + 30 is 429. Cutting only the final sum of 430.3 would give 430. The order of adding does
    // not matter, since the higher box comes last.
    EXPECT_EQ(view->calculateOriginPoint(), QPointF(112, 429));
    // The parent is a local widget that deletes its children when it goes out of scope, so the
    // fixture's view has to be detached first.
    view->setParent(nullptr);
}

TEST_F(NewObjectPlacementTest, OnAResponsivePageANewTextBoxJoinsTheCellUnderItsCorner)
{
    ProductProfile& profile = DataCentre::mutableProfile();
    profile.responsiveDesign = true;
    profile.sectionWidth = 1200;
    profile.sectionHeight = 300;
    // Two spans of 6 share the twelve-column grid evenly. The section starts at y 100 and is 300
    // high, so it ends at 400.
    view->addSection({QStringLiteral("6"), QStringLiteral("6")}, 2, QPointF(0, 100));
    const auto section = std::dynamic_pointer_cast<SKTTable>(document.graphics().last());
    const QRect secondCell = section->grabSelectedCellRect(0, 1);

    // The box's top left corner, five points inside the second cell, decides which cell it joins;
    // column spots count from 0, so that cell is column 1.
    view->addTextBox(boxAt(QRectF(secondCell.x() + 5, secondCell.y() + 5, 80, 40)));
    EXPECT_EQ(front()->sectionNumber(), section->sectionNumber());
    EXPECT_EQ(front()->sectionColumnSpot(), 1);
    EXPECT_EQ(front()->bounds(), QRectF(secondCell.x() + 5, secondCell.y() + 5, 80, 40)) << "not moved";

    // Under no cell the box goes in as it is, outside every section.
    view->addTextBox(boxAt(QRectF(10, 700, 80, 40)));
    // The section and both boxes are on the page. The size is asserted because front() would
    // otherwise return the earlier box, whose text is the same.
    ASSERT_EQ(document.graphics().size(), 3);
    ASSERT_TRUE(front());
    EXPECT_EQ(front()->textString(), QStringLiteral("new"));
    EXPECT_EQ(front()->sectionNumber(), 0);
    EXPECT_EQ(front()->bounds(), QRectF(10, 700, 80, 40));
}

TEST_F(NewObjectPlacementTest, ATextBoxAskedForByABackgroundJobIsAddedOnTheCanvasThread)
{
    // The view is called directly from the worker thread, so it has to hand the insertion over to
    // its own thread by itself.
    QThread* job = QThread::create([this] { view->addTextBox(boxAt(QRectF(10, 10, 80, 40))); });
    job->start();
    // The canvas thread is blocked here and handles no events. The job can therefore only finish
    // if addTextBox returns without waiting for the insertion.
    ASSERT_TRUE(job->wait(5000));
    // The caller owns the thread object that QThread::create returns, and it may be deleted only
    // after the thread has finished.
    delete job;
    EXPECT_TRUE(document.graphics().isEmpty()) << "nothing is inserted off the canvas's thread";
    // The insertion waits in the canvas thread's event queue and happens when that queue is run.
    QCoreApplication::processEvents();
    ASSERT_EQ(document.graphics().size(), 1);
    EXPECT_EQ(front()->thread(), view->thread());
}

TEST_F(NewObjectPlacementTest, ShapesAndZoomBubblesAreOutlinedHundredPointBoxesOfNoSection)
{
    DataCentre::mutableProfile().responsiveDesign = true;
    view->addSection({QStringLiteral("12")}, 1, QPointF(0, 0));
    // Each row pairs a library code with the look it must produce. A bare zoom bubble code means a
    // rectangle with square corners; otherwise the end of the code names the shape and the radius
    // is 1000. Zoom bubbles are red and flagged, plain shapes are grey and not flagged.
    const struct {
        const char* code;
        const char* shape;
        int cornerRadius;
        const char* colour;
        int zoomFlag;
    } cases[] = {
        {"velk_zoom_bubble", "rectangle", 0, "EE0000", 1},
        {"velk_zoom_bubble_circle", "circle", 1000, "EE0000", 1},
        {"velk_zoom_bubble_star4b", "star4b", 1000, "EE0000", 1},
        {"velk_shape_octagon", "octagon", 1000, "555555", 0},
        {"velk_shape_polygon12", "polygon12", 1000, "555555", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        clearPage();
        // The drop point becomes the top left corner of the new box, not its centre.
        view->concludeDragOperation({QString::fromLatin1(c.code)}, QPointF(40, 60));
        const std::shared_ptr<SKTText> bubble = front();
        ASSERT_TRUE(bubble);
        EXPECT_EQ(bubble->bounds(), QRectF(40, 60, 100, 100));
        EXPECT_EQ(bubble->bubbleShape(), QString::fromLatin1(c.shape));
        EXPECT_EQ(bubble->zoomBubbleFlag(), c.zoomFlag);
        EXPECT_EQ(bubble->cornerRadius(), c.cornerRadius);
        EXPECT_EQ(bubble->textHexColorString(), QString::fromLatin1(c.colour));
        EXPECT_EQ(bubble->borderHexColorString(), QString::fromLatin1(c.colour));
        EXPECT_EQ(bubble->borderStyle(), QStringLiteral("solid"));
        EXPECT_EQ(bubble->borderWidth(), 2);
        EXPECT_EQ(bubble->backgroundHexColorString(), QStringLiteral("CLEAR0"));
        EXPECT_EQ(bubble->fontSize(), 10);
        EXPECT_EQ(bubble->textString(), QString());
        EXPECT_EQ(bubble->groupNumber(), kNoNumber);
        EXPECT_EQ(bubble->sectionNumber(), kNoNumber) << "bubbles join no section";
    }
    // The count is taken after the last valid drop, so an unknown shape code must leave it
    // unchanged.
    const qsizetype count = document.graphics().size();
    view->concludeDragOperation({QStringLiteral("velk_shape_hexagon")}, QPointF(40, 60));
    EXPECT_EQ(document.graphics().size(), count) << "no such outline";
}

TEST_F(NewObjectPlacementTest, PalettePresetsBecomeBoxesAndShapesAtTheInsertionPoint)
{
    ProductProfile& profile = DataCentre::mutableProfile();
    profile.responsiveDesign = true;
    profile.defaultFontSize = 17;
    // A white preset fill turns into the clear background, while another colour is written as six
    // uppercase hex digits without a number sign.
    const struct {
        QColor fill;
        const char* background;
    } fills[] = {{Qt::white, "CLEAR0"}, {QColor(0x12, 0x34, 0xAB), "1234AB"}};
    for (const auto& f : fills) {
        clearPage();
        // The preset's text, font size and height differ on purpose from what the new box must
        // have, so a value copied by mistake would show.
        auto preset = std::make_shared<ShapeSelectionView>(QRectF(0, 0, 400, 42));
        preset->setFillColor(f.fill);
        preset->setTextColor(QColor(0xEE, 0, 0));
        preset->setFont(QFont(QStringLiteral("Georgia"), 30));
        preset->setTextString(QStringLiteral("Preset text"));
        profile.defaultTextViewPresets = {preset};
        view->addNewSelectedTextView(0);
        SCOPED_TRACE(f.background);
        // As high as its text with its paddings, as the responsive page shows it, whatever the preset's
        // height.
        EXPECT_EQ(front()->bounds(), QRectF(100, 30, 600, std::ceil(front()->heightHoldingText())));
        EXPECT_LT(front()->bounds().height(), 126);
        // The preset gives only its colours and font family. The text is a fixed label, and the
        // size is the profile's 17 instead of the preset's 30.
        EXPECT_EQ(front()->textString(), QStringLiteral("New text box"));
        EXPECT_EQ(front()->backgroundHexColorString(), QString::fromLatin1(f.background));
        EXPECT_EQ(front()->textHexColorString(), QStringLiteral("EE0000"));
        EXPECT_EQ(front()->fontFamily(), QStringLiteral("Georgia"));
        EXPECT_EQ(front()->fontSize(), 17);
    }

    auto shapePreset = std::make_shared<ShapeSelectionView>(QRectF(0, 0, 70, 52.5));
    shapePreset->setFillColor(QColor(0x00, 0x80, 0x00));
    shapePreset->setCornerRadius(20);
    profile.defaultShapePresets = {shapePreset};
    view->addSection({QStringLiteral("12")}, 1, QPointF(0, 0));
    const qsizetype before = document.graphics().size();
    view->addNewShape(0);
    // Tags are indexes into the preset list, which has one entry here, so 5 is out of range.
    view->addNewShape(5);
    ASSERT_EQ(document.graphics().size(), before + 1) << "a tag outside the presets adds nothing";
    // Both sides of the preset are doubled: 70 by 52.5 becomes 140 by 105.
    EXPECT_EQ(front()->bounds(), QRectF(100, 30, 140, 105));
    EXPECT_EQ(front()->textString(), QStringLiteral(" "));
    // The corner radius is taken over as it is and does not grow with the shape.
    EXPECT_EQ(front()->cornerRadius(), 20);
    EXPECT_EQ(front()->backgroundHexColorString(), QStringLiteral("008000"));
    EXPECT_EQ(front()->fontFamily(), QStringLiteral("Helvetica Neue"));
    EXPECT_EQ(front()->sectionNumber(), kNoNumber) << "a shape joins no section";
}

TEST_F(NewObjectPlacementTest, AnElementRecordBecomesATextGraphicInTheSectionCellUnderIt)
{
    ProductProfile& profile = DataCentre::mutableProfile();
    profile.responsiveDesign = true;
    profile.sectionWidth = 1200;
    profile.sectionHeight = 300;
    view->addSection({QStringLiteral("12")}, 1, QPointF(0, 100));
    const auto section = std::dynamic_pointer_cast<SKTTable>(document.graphics().last());
    section->layOutCells();
    const QRect cell = section->grabSelectedCellRect(0, 0);

    // The first frame starts ten points inside the section's only cell and takes the section's
    // number. The second starts at y 900, far below the section's end at 400, and takes none.
    // Justified text is expected as alignment 0 and centred text as 1.
    const struct {
        QRectF frame;
        Qt::Alignment alignment;
        const char* colour;
        int fontAlignment;
        int sectionNumber;
    } cases[] = {
        {QRectF(cell.x() + 10, cell.y() + 10, 300, 40), Qt::AlignJustify, "", 0, section->sectionNumber()},
        {QRectF(10, 900, 300, 40), Qt::AlignHCenter, "FFFFFF", 1, kNoNumber},
    };
    for (const auto& c : cases) {
        myTextView element(c.frame);
        element.textView()->setAlignment(c.alignment);
        element.textView()->setString(QStringLiteral("Name"));
        // This font belongs to the inner text view. The record's own family name stays unset, and
        // that is the one the conversion reads, so Actor must not reach the new graphic.
        element.textView()->setFont(QFont(QStringLiteral("Actor"), 14));
        element.textView()->setBorderLine(QStringLiteral("solid"));
        element.setColorString(QString::fromLatin1(c.colour));
        element.setTextColorString(QStringLiteral("4f4c4c"));
        element.setFormType(QString());
        element.setFormOptionTag(kNoNumber);
        element.setAlphaValue(1.0);
        view->convertTextViewToSKTGraphic(element);
        const std::shared_ptr<SKTText> text = front();
        ASSERT_TRUE(text);
        SCOPED_TRACE(c.colour);
        EXPECT_EQ(text->bounds(), c.frame);
        EXPECT_EQ(text->textString(), QStringLiteral("Name"));
        EXPECT_EQ(text->fontAlignment(), c.fontAlignment);
        EXPECT_EQ(text->link(), QString());
        EXPECT_EQ(text->fontFamily(), QStringLiteral("Helvetica Neue")) << "a record without a family name";
        EXPECT_EQ(text->formType(), QString());
        EXPECT_EQ(text->backgroundHexColorString(), QString::fromLatin1(c.colour));
        // An empty colour string must give a fully transparent fill, and a written one an opaque
        // fill.
        EXPECT_EQ(text->fillColor().alpha(), *c.colour ? 255 : 0);
        EXPECT_EQ(text->borderStyle(), QStringLiteral("solid"));
        EXPECT_EQ(text->sectionNumber(), c.sectionNumber);
    }
}

TEST_F(NewObjectPlacementTest, TheSnippetSizeCommandRewritesOnlyStandaloneWidthAndHeightValues)
{
    // The width of 320.7 shows that sizes are cut and not rounded: the markup must get 320, not
    // 321.
    TextBoxArguments a = boxAt(QRectF(10, 10, 320.7, 200));
    a.textType = QStringLiteral("HTMLSnippet");
    // Both values are replaced by the box's size, and quotes around them are dropped. The width
    // inside max-width is part of a longer word and stays, and markup that has a width but no
    // height is left alone.
    const struct {
        const char* markup;
        const char* rewritten;
    } cases[] = {
        {"<iframe width=\"560\" height=\"315\">text</iframe>", "<iframe width=320 height=200>text</iframe>"},
        {"<div style=\"max-width=90\"><img width=560 height=315 src=a.png></div>",
         "<div style=\"max-width=90\"><img width=320 height=200 src=a.png></div>"},
        {"<img width=560 src=a.png>", "<img width=560 src=a.png>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        a.text = QString::fromLatin1(c.markup);
        view->addTextBox(a);
        // The command works on the selected box, so the newest one is selected before the menu is
        // built. The point (20, 20) lies inside its frame.
        selection.setSelectedGraphics({front()});
        QMenu* menu = view->menuForEvent(QPointF(20, 20));
        QAction* item = menu->findChild<QAction*>(QStringLiteral("autoAdjustSnippetSize"));
        ASSERT_TRUE(item && item->isVisible());
        item->trigger();
        EXPECT_EQ(front()->textString(), QString::fromLatin1(c.rewritten));
    }
    DataCentre::mutableProfile().responsiveDesign = true;
    EXPECT_FALSE(view->showAutoAdjustSnippetSize()) << "not offered on responsive pages";
}

} // namespace
