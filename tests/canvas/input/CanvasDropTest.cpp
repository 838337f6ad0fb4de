/*
 * Follows library codes from the drop to the finished graphic. Single codes mostly go through the
 * drop helper, which sends real drag and drop events, while lists of codes and fractional points
 * are handed straight to the view. The results are read from the front of the document, where new
 * objects are placed. Several tests change the shared product profile first, because it decides
 * the snapping, the box model and where a drop is allowed.
 */
#include "CanvasInputTestSupport.h"

#include "canvas/drop/DragCodePasteboard.h"
#include "canvas/factories/TextBoxArguments.h"
#include "model/GraphicPropertyDictionary.h"

#include <QMimeData>

// Items of the object library dropped on the canvas, and the text-box factory they go through.

namespace {

class CanvasDropTest : public CanvasInputTest {
protected:
    // A page that holds every new object at its own size.
    void SetUp() override
    {
        // The base class makes and shows the view, so it has to run before the canvas size can be
        // set.
        CanvasInputTest::SetUp();
        view->setCanvasSize(QSizeF(4000, 4000));
    }
    void TearDown() override
    {
        // The profile outlives a single test, so changes such as the responsive setting would
        // otherwise carry over into the next one.
        DataCentre::resetProfile();
        CanvasInputTest::TearDown();
    }

    // Index 0 is the frontmost graphic. The document must not be empty when this is called.
    std::shared_ptr<SKTGraphic> front() const { return document.graphics().first(); }
};

TEST_F(CanvasDropTest, LibraryTextItemsBecomeTextBoxesInFrontAtTheDropPoint)
{
    addText(QStringLiteral("behind"), QRectF(0, 0, 50, 50));
    // Selects the box while it is at index 0. Each of the five drops pushes it one place back, to
    // index 5 at the end, and the selection has to follow it.
    view->changeSelectionIndexes({0});
    const struct {
        const char* code;
        const char* text;
        QRectF bounds;
        const char* fontFamily;
        int fontSize;
        const char* background;
    } cases[] = {
        {"velk_textbox", "New text box", {40, 60, 300, 150}, "Helvetica Neue", 20, "CLEAR0"},
        {"velk_textbox_title",
         "Placeholder text for title.  Double click me to edit.",
         {40, 60, 1000, 200},
         "Helvetica Neue",
         80,
         "CLEAR0"},
        {"velk_numbertag_7", "7", {40, 60, 40, 50}, "Arial Black", 30, "4F94CD"},
        {"velk_rectangle_rounded", " ", {40, 60, 100, 80}, "Helvetica Neue", 20, "CLEAR0"},
        {"velk_textbox_section_title",
         "Placeholder text for title.  Double click me to edit.",
         // As wide as the page's canvas.
         {0, 60, view->canvasSize().width(), 80},
         "Helvetica Neue",
         60,
         "555555"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const qsizetype before = document.graphics().size();
        // False if either the drag's entry or the drop itself was refused.
        ASSERT_TRUE(drop(QString::fromLatin1(c.code), QPointF(40, 60)));
        ASSERT_EQ(document.graphics().size(), before + 1);
        EXPECT_EQ(front()->className(), QStringLiteral("SKTText"));
        EXPECT_EQ(front()->textString(), QString::fromUtf8(c.text));
        EXPECT_EQ(front()->bounds(), c.bounds);
        EXPECT_EQ(front()->fontFamily(), QString::fromLatin1(c.fontFamily));
        EXPECT_EQ(front()->fontSize(), c.fontSize);
        EXPECT_EQ(front()->backgroundHexColorString(), QString::fromLatin1(c.background));
        EXPECT_EQ(front()->groupNumber(), kNoNumber);
    }
    // The selection stays on what was selected, now further back.
    EXPECT_EQ(view->selectedGraphics().first()->textString(), QStringLiteral("behind"));
}

TEST_F(CanvasDropTest, ZoomScaledItemsLookTheSameSizeOnScreenAndKeepAVisibleBorder)
{
    view->setCanvasScale(0.5);
    ASSERT_TRUE(drop(QStringLiteral("velk_circle_markup_red_dashed"), QPointF(100, 100)));
    // The item is 100 pixels wide on screen, so at scale 0.5 it needs 100 / 0.5 = 200 canvas
    // points. Its top left corner stays at the drop point.
    EXPECT_EQ(front()->bounds(), QRectF(100, 100, 200, 200));
    EXPECT_EQ(front()->cornerRadius(), 200);
    EXPECT_EQ(front()->borderStyle(), QStringLiteral("dashed"));
    // Two pixels on screen: 2 / 0.5 = 4 canvas points.
    EXPECT_EQ(front()->borderWidth(), 4);
    view->setCanvasScale(4);
    ASSERT_TRUE(drop(QStringLiteral("velk_square_markup_blue_dashed"), QPointF(100, 100)));
    EXPECT_EQ(front()->bounds(), QRectF(100, 100, 25, 25));
    // 2 / 4 would be 0.5, so the width is held at 1; the size, 100 / 4 = 25, has no such limit
    // here.
    EXPECT_EQ(front()->borderWidth(), 1);
}

TEST_F(CanvasDropTest, WithATextBoxLatticeTheDropPointSnapsToIt)
{
    ProductProfile& profile = DataCentre::mutableProfile();
    profile.customTextBoxHeight = true;
    profile.textBoxDefaultHeight = 40;
    ASSERT_TRUE(drop(QStringLiteral("velk_textbox"), QPointF(97, 61)));
    // Each coordinate goes to the nearest multiple of 40: 97 is closer to 80 than to 120, and 61
    // is closer to 80 than to 40. One value goes down and the other up, which rules out plain
    // cutting off.
    EXPECT_EQ(front()->bounds().topLeft(), QPointF(80, 80));
}

TEST_F(CanvasDropTest, TheDropEndsAfterAnEndingCodeAndGoesOnAfterAStamp)
{
    // The stamp is made and the list goes on, the unknown code is passed over, and the text box
    // ends the drop, so the square is not made. The view is called directly because the drop
    // helper carries one code and rounds the point to whole pixels.
    view->concludeDragOperation({"velk_markup_datestamp", "no_such_code", "velk_textbox", "velk_square"},
                                QPointF(10.7, 10.2));
    ASSERT_EQ(document.graphics().size(), 2);
    EXPECT_EQ(front()->textString(), QStringLiteral("New text box"));
    EXPECT_EQ(front()->bounds().topLeft(), QPointF(10.7, 10.2)) << "a text box takes the point as dropped";
    // The stamp was made first, so the text box now lies in front of it.
    EXPECT_EQ(document.graphics().at(1)->bounds().size(), QSizeF(270, 50));
    view->concludeDragOperation({}, QPointF(10, 10));
    EXPECT_EQ(document.graphics().size(), 2);
}

TEST_F(CanvasDropTest, OnAResponsivePageOnlySectionsLandOutsideASection)
{
    DataCentre::mutableProfile().responsiveDesign = true;
    QMimeData box;
    box.setData(QString(kDragCodeMimeType), "velk_textbox");
    // Refused because there is no section under the point for the box to land in.
    EXPECT_EQ(view->dragOperationForDraggingInfo(box, QPointF(10, 10)), Qt::IgnoreAction);
    QMimeData section;
    section.setData(QString(kDragCodeMimeType), "velk_section2");
    EXPECT_EQ(view->dragOperationForDraggingInfo(section, QPointF(10, 10)), Qt::CopyAction);
    QMimeData bare;
    bare.setData(QString(kDragCodeMimeType), "velk_section");
    // The section code without a number after it is not accepted as a section.
    EXPECT_EQ(view->dragOperationForDraggingInfo(bare, QPointF(10, 10)), Qt::IgnoreAction);
    QMimeData text;
    text.setText(QStringLiteral("velk_textbox"));
    // Turned off so that the next refusal can only come from the data's format: the same words as
    // plain text are not a library code.
    DataCentre::mutableProfile().responsiveDesign = false;
    EXPECT_EQ(view->dragOperationForDraggingInfo(text, QPointF(10, 10)), Qt::IgnoreAction);
    // The very box refused above is now accepted, which pins that refusal on the responsive
    // setting.
    EXPECT_EQ(view->dragOperationForDraggingInfo(box, QPointF(10, 10)), Qt::CopyAction);
}

TEST_F(CanvasDropTest, TheFactoryWritesTheBoxModelOfTheProductAndOneUndoStep)
{
    // Clears the steps left by the setup, so the count below is that of the factory alone.
    forgetUndo();
    TextBoxArguments plain;
    plain.text = QStringLiteral("plain");
    plain.frame = QRectF(5, 5, 100, 40);
    plain.alignment = QStringLiteral("justify");
    plain.button = true;
    view->addTextBox(plain);
    EXPECT_EQ(undoStack().count(), 1);
    EXPECT_EQ(front()->topPadding(), 0);
    EXPECT_EQ(front()->topPaddingType(), QStringLiteral("%"));
    // The button setting has no effect on padding or vertical alignment while the product is not
    // responsive.
    EXPECT_EQ(front()->verticalAlignment(), 0);
    EXPECT_FALSE(front()->snippetFormatFlag());
    // No fill colour was given, so the box must be fully transparent.
    EXPECT_EQ(front()->fillColor().alpha(), 0);

    DataCentre::mutableProfile().responsiveDesign = true;
    // The copy keeps the text, the frame and the button setting; the differences seen below come
    // from the profile, the text type and the fill colour.
    TextBoxArguments button = plain;
    button.textType = QStringLiteral("HTMLSnippet");
    button.fillColor = QStringLiteral("33A1C9");
    view->addTextBox(button);
    // A responsive button has padding at the sides but none at the top, and a margin on its right.
    EXPECT_EQ(front()->topPadding(), 0);
    EXPECT_EQ(front()->leftPadding(), 10);
    EXPECT_EQ(front()->leftPaddingType(), QStringLiteral("pixel"));
    EXPECT_EQ(front()->rightMargin(), 10);
    EXPECT_EQ(front()->verticalAlignment(), 1);
    EXPECT_TRUE(front()->snippetFormatFlag());
    EXPECT_EQ(front()->fillColor(), QColor(0x33, 0xA1, 0xC9));
    // The new box went in front, moving the first one to index 1.
    EXPECT_EQ(document.graphics().at(1)->textString(), QStringLiteral("plain"));

    // The same arguments without the button setting swap the two: padding at the top and no right
    // margin.
    button.button = false;
    view->addTextBox(button);
    EXPECT_EQ(front()->topPadding(), 10);
    EXPECT_EQ(front()->rightMargin(), 0);
}

} // namespace
