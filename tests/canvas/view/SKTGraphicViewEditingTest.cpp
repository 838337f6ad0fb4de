/*
 * Checks editing in place, from starting an editor on a graphic to what the canvas shows when it
 * has stopped. Starting places the graphic's editor on the canvas and gives it the focus; stopping
 * hands the editor back to the graphic, returns the focus and deletes the editor later. The first
 * tests use a plain shape with an editor of its own, the others real text boxes, which need the
 * text editor factory installed first and taken out at the end. The text tests compare three
 * things that must agree: the editor's lines, the text's own layout and the pixels drawn.
 */
#include "CanvasTestSupport.h"
#include "EditableText.h"

#include "canvas/InternalInconsistencyError.h"
#include "canvas/TextEditingView.h"
#include "model/SKTText.h"
#include "model/text/LaidOutText.h"
#include "model/text/TextStorage.h"
#include "platform/Format.h"
#include "support/TextLines.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextLayout>

#include <QPointer>
#include <QScrollBar>

namespace {

class SKTGraphicViewEditingTest : public CanvasTest {
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        // The fixture's shape takes index 0, which the tests must allow for when they insert or
        // remove by index.
        shape = addShape(QStringLiteral("shape"), QRectF(40, 40, 120, 60));
        shape->editable = true;
        showCanvas();
        view->activateWindow();
    }

    std::shared_ptr<LoggedShape> shape;
};

TEST_F(SKTGraphicViewEditingTest, TheEditorStandsOnTheCanvasWithTheFocusUntilEditingStops)
{
    view->startEditingGraphic(shape);
    // Becomes null when the editor is deleted, which the last check relies on.
    QPointer<QWidget> editor = view->editingView();
    ASSERT_TRUE(editor);
    EXPECT_EQ(view->editingGraphic(), shape);
    EXPECT_EQ(editor->parentWidget(), view.get());
    EXPECT_TRUE(editor->isVisible());
    // Asks the window for its focus widget, since that answer does not need the window to be the
    // active one on the screen.
    EXPECT_EQ(view->window()->focusWidget(), editor.data());

    view->stopEditing();
    EXPECT_FALSE(view->editingGraphic());
    EXPECT_FALSE(view->editingView());
    // The pointer is still good here, because stopping only schedules the deletion.
    EXPECT_EQ(shape->finalizedEditor, editor.data());
    EXPECT_EQ(view->window()->focusWidget(), view.get());
    // Deferred deletions wait for the event loop; naming the event type delivers them at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(editor) << "the editor goes once editing stopped";
}

TEST_F(SKTGraphicViewEditingTest, EditingStartsOnlyOnceAndOnlyForGraphicsWithAnEditor)
{
    shape->editable = false;
    // A graphic without an editor is passed over without an error, unlike a second start, which
    // throws.
    view->startEditingGraphic(shape);
    EXPECT_FALSE(view->editingGraphic());

    shape->editable = true;
    view->startEditingGraphic(shape);
    try {
        view->startEditingGraphic(shape);
        ADD_FAILURE() << "a second start while editing";
    } catch (const InternalInconsistencyError& error) {
        EXPECT_STREQ(error.what(), "-[SKTGraphicView startEditingGraphic:] is being mis-invoked.");
    }
    // The refused start must leave the running editing as it was.
    EXPECT_EQ(view->editingGraphic(), shape);
}

TEST_F(SKTGraphicViewEditingTest, AnEditorThatGrowsRepaintsTheAreaItCovers)
{
    view->startEditingGraphic(shape);
    settle();
    view->editingView()->resize(120, 150);
    flushRepaints();
    // The whole area of the grown editor must be repainted, not only the 90 rows added below the
    // shape's 60.
    EXPECT_TRUE((QRegion(QRect(40, 40, 120, 150)) - recorder->painted).isEmpty());
}

TEST_F(SKTGraphicViewEditingTest, RemovingTheEditedTextEndsTheEditing)
{
    TextEditingViewFactory::install();
    auto text = std::make_shared<SKTText>();
    text->initWithProperties({{QStringLiteral("textString"), QStringLiteral("Hello")},
                              {QStringLiteral("bounds"), Format::rect(QRectF(40, 150, 200, 60))}});
    text->setSelectable(true);
    // Inserting at 0 moves the fixture's shape to index 1, so the removal below takes out the
    // text.
    document.insertGraphics({text}, {0});
    view->startEditingGraphic(text);
    auto* editor = qobject_cast<TextEditingView*>(view->editingView());
    ASSERT_TRUE(editor);
    // The editor works on the text's own document, not on a copy, so typing changes the graphic
    // directly.
    ASSERT_EQ(editor->document(), &text->contents().document());

    document.removeGraphicsAtIndexes({0});

    EXPECT_FALSE(view->editingGraphic());
    // The document belongs to the text, so the editor has to take another before the text can go.
    // The editor itself still exists here, because its deletion is deferred.
    EXPECT_NE(editor->document(), &text->contents().document()) << "the editor let go of the text";
    // The factory is shared by the whole process; this keeps it from reaching later tests.
    TextEditorFactory::setCurrent(nullptr);
}

TEST_F(SKTGraphicViewEditingTest, RemovingAnotherGraphicKeepsTheEditing)
{
    addShape(QStringLiteral("other"), QRectF(200, 200, 10, 10));
    view->startEditingGraphic(shape);
    // The added shape is at index 1, behind the edited one.
    document.removeGraphicsAtIndexes({1});
    EXPECT_EQ(view->editingGraphic(), shape);
}

} // namespace

namespace {

// Whether the picture holds a pixel of nearly the colour.
bool holdsColour(const QImage& picture, const QColor& colour)
{
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Antialiasing blends the colour with its background, so each channel may be off by up
            // to 39: for pure red, (216, 39, 39) still counts and (215, 0, 0) does not.
            const QColor pixel = picture.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) < 40 && std::abs(pixel.green() - colour.green()) < 40 &&
                std::abs(pixel.blue() - colour.blue()) < 40)
                return true;
        }
    }
    return false;
}

} // namespace

// A text pasted into a box near the page's bottom runs past the page: the editor shows every line as it
// grows, without scrolling the first ones away, and once the editing ends the canvas holds the whole box and
// shows its last line, as the page made of it does.
TEST_F(SKTGraphicViewEditingTest, ATextRunningPastThePageShowsEveryLineWhileEditedAndAfter)
{
    TextEditingViewFactory::install();
    const std::shared_ptr<SKTText> text = editableText(QStringLiteral("Title"), QRectF(40, 200, 300, 40));
    document.insertGraphics({text}, {1});
    view->startEditingGraphic(text);
    auto* editor = qobject_cast<TextEditingView*>(view->editingView());
    ASSERT_TRUE(editor);
    // Twelve lines of 25 points, from 20-point type at a spacing of 1.25, need about 300 points,
    // while the box starts at 200 on a page 300 high.
    QStringList lines;
    for (int line = 1; line <= 12; ++line)
        lines << QStringLiteral("Line %1 of the pasted text").arg(line);
    editor->insertPlainText(lines.join(u'\n'));
    settle();

    EXPECT_GT(text->bounds().bottom(), 300) << "the box runs past the page";
    // A scroll range of 0 means that the editor is tall enough for its whole text.
    EXPECT_EQ(editor->verticalScrollBar()->maximum(), 0) << "no line scrolls out of the editor";
    EXPECT_GE(editor->height(), int(text->naturalSize().height()));
    EXPECT_TRUE(view->rect().contains(editor->geometry())) << "the canvas holds the editor";

    view->stopEditing();
    settle();
    // The bounds are in canvas points; they are mapped to the widget's pixels and rounded
    // outwards, so no partly covered pixel is left out.
    const QRect box = view->canvasTransform().mapRect(text->bounds()).toAlignedRect();
    EXPECT_TRUE(view->rect().contains(box)) << "the canvas holds the box";
    // The last line, in the box's last 30 points, shows in the text's colour.
    const QRect lastLine(box.left(), box.bottom() - 30, box.width(), 30);
    // Thirty points hold the last line of 25 completely, so red must appear there if it is drawn.
    EXPECT_TRUE(holdsColour(view->grab(lastLine).toImage(), Qt::red));
    TextEditorFactory::setCurrent(nullptr);
}

namespace {

bool isRedInk(QRgb p)
{
    // Half-covered red on white, about (255, 128, 128), counts as ink; white fails on green and
    // blue, and the black border fails on red.
    return qRed(p) > 150 && qGreen(p) < 150 && qBlue(p) < 150;
}

// The lines the editor lays its text out in.
QStringList linesOf(const QTextEdit& editor)
{
    QStringList lines;
    // Each paragraph is a block with a layout of its own, so the wrapped lines are collected block
    // by block.
    for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next()) {
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            // A line's start is counted from its own block, which is why the block's text is cut
            // and not the whole document's.
            lines << block.text().mid(line.textStart(), line.textLength());
        }
    }
    return lines;
}

// The kinds of text box a user pastes into.
struct BoxKind {
    // Appears in the trace of a failure to tell the combinations apart.
    const char* name;
    double cornerRadius;
    // Goes into the product profile rather than into the text box, so it must be set anew for
    // every combination.
    bool cornerInset;
    // 0 is the default and 1 centres the lines.
    int alignment;
    // 0 is the top, 1 the middle and 2 the bottom.
    int verticalAlignment;
};

const BoxKind kBoxKinds[] = {{"plain", 0, false, 0, 0},
                             {"rounded with the text inset", 24, true, 0, 0},
                             {"centred", 0, false, 1, 0},
                             {"aligned to the middle", 0, false, 0, 1},
                             {"aligned to the bottom", 0, false, 0, 2}};

} // namespace

// A long paragraph pasted into a text box of each kind, bordered or not, padded or not, at the canvas's
// scales 1 and 2: the editor wraps it where the text's layout does, standing where the text is drawn; once
// the editing ends the box has grown to hold every line, and the canvas draws those lines, inside the box's
// borders and paddings.
TEST_F(SKTGraphicViewEditingTest, APastedParagraphIsEditedAndDrawnInTheLinesItIsMeasuredInInsideTheBorders)
{
    TextEditingViewFactory::install();
    // The page is made tall enough for the grown boxes, so this test is about wrapping and not
    // about running past the page.
    view->setCanvasSize(QSizeF(400, 1600));
    // Five kinds, three borders, two paddings and two scales make 60 rounds, each with a fresh
    // text box at index 0 that is removed at the end of the round.
    for (const BoxKind& kind : kBoxKinds) {
        for (const int border : {0, 1, 8}) {
            for (const int padding : {0, 10}) {
                for (const double scale : {1.0, 2.0}) {
                    SCOPED_TRACE(testing::Message() << kind.name << ", border " << border << ", padding "
                                                    << padding << ", scale " << scale);
                    DataCentre::mutableProfile().cornerTextInset = kind.cornerInset;
                    const std::shared_ptr<SKTText> text =
                        editableText(QStringLiteral("Title"), QRectF(180, 20, 200, 60));
                    text->setCornerRadius(kind.cornerRadius);
                    text->setFontAlignment(kind.alignment);
                    text->setVerticalAlignment(kind.verticalAlignment);
                    // Width 0 goes with the style "none", so the rounds without a border have no
                    // border style either.
                    text->setBorderStyle(border > 0 ? QStringLiteral("solid") : QStringLiteral("none"));
                    text->setBorderWidth(border);
                    text->setBorderColor(Qt::black);
                    text->setLeftPadding(padding);
                    text->setRightPadding(padding);
                    text->setLeftPaddingType(QStringLiteral("pixel"));
                    text->setRightPaddingType(QStringLiteral("pixel"));
                    text->refreshStyle();
                    document.insertGraphics({text}, {0});
                    view->setCanvasScale(scale);
                    settle();

                    view->startEditingGraphic(text);
                    auto* editor = qobject_cast<TextEditingView*>(view->editingView());
                    ASSERT_TRUE(editor);
                    QGuiApplication::clipboard()->setText(kLongParagraph);
                    // Selecting everything first makes the paste replace the title, so only the
                    // paragraph is measured.
                    editor->selectAll();
                    editor->paste();
                    settle();
                    text->drawBoxModel();
                    // The frame is taken after drawBoxModel(), and again after the editing,
                    // because the box grows in between and the earlier frame would no longer fit.
                    const QRectF frame = text->textFrame();
                    // Both sides must break the paragraph at the same places; a difference in
                    // usable width, by a border or padding counted on one side only, would move
                    // the breaks.
                    EXPECT_EQ(lineStarts(linesOf(*editor)), lineStarts(text->wholeTextLaidOut()->lineTexts()))
                        << "the editor";
                    // A widget stands on whole pixels while the frame may be fractional, hence the
                    // tolerance of 1.
                    EXPECT_NEAR(editor->x(), view->canvasTransform().map(frame.topLeft()).x(), 1)
                        << "the editor stands on the text's frame";

                    view->stopEditing();
                    settle();
                    text->drawBoxModel();
                    // laidOutText() gives the lines the box holds and wholeTextLaidOut() all lines
                    // of the text, so equal counts mean that none was cut off.
                    const QStringList lines = text->laidOutText()->lineTexts();
                    EXPECT_EQ(lines.size(), text->wholeTextLaidOut()->lineTexts().size())
                        << "the grown box holds every line";
                    // The 4 extra pixels on each side bring ink that strays beyond the box into
                    // the picture, where it can be found.
                    const QRect box = view->canvasTransform()
                                          .mapRect(text->bounds())
                                          .toAlignedRect()
                                          .adjusted(-4, -4, 4, 4);
                    const QImage canvas = view->grab(box).toImage();
                    // In the picture's pixels, which are the screen's: twice the canvas's at a screen's
                    // scale 2.
                    const double pixels = scale * canvas.devicePixelRatio();
                    // The factors apply from left to right: canvas points to widget pixels, then
                    // relative to the grabbed area, then to the picture's own pixels. The box's
                    // left edge therefore lands 4 pixels in at a device ratio of 1, and 8 at a
                    // ratio of 2.
                    const QTransform toPicture =
                        view->canvasTransform() * QTransform::fromTranslate(-box.x(), -box.y()) *
                        QTransform::fromScale(canvas.devicePixelRatio(), canvas.devicePixelRatio());
                    const QRectF frameInPicture = toPicture.mapRect(text->textFrame());
                    // The frame is widened by one canvas point above and below, so ink that just
                    // touches its edge is not reported as outside.
                    const InkLines ink =
                        inkLinesOf(canvas, isRedInk, frameInPicture.adjusted(0, -pixels, 0, pixels));
                    // The point (-1, -1) stands for no such ink.
                    EXPECT_EQ(ink.outside, QPoint(-1, -1)) << "ink outside the text's frame";
                    // A slot is one line of 25 points, which is 50 pixels at scale 2 on a screen
                    // of ratio 1. One slot more than there are lines is looked at, so a surplus
                    // line would be counted too.
                    EXPECT_EQ(ink.inkedSlots(frameInPicture.top(), 25 * pixels, int(lines.size()) + 1),
                              lines.size())
                        << "the lines drawn";
                    document.removeGraphicsAtIndexes({0});
                    if (HasFailure())
                        return;
                }
            }
        }
    }
    TextEditorFactory::setCurrent(nullptr);
}

// A card is a filled box behind its text, one group (the family tree's individual card): the paragraph
// pasted into the card's text grows the card with it, in the same undo step; a filled box of another group
// and the card's picture stay as they were.
TEST_F(SKTGraphicViewEditingTest, ACardGrowsWithTheTextPastedIntoItAndUndoShrinksItAgain)
{
    TextEditingViewFactory::install();
    // Makes a text box without text that serves as a coloured background and belongs to the given
    // group.
    const auto filledBox = [](const QRectF& bounds, int group) {
        std::shared_ptr<SKTText> box = editableText(QString(), bounds);
        box->setFillColor(QColor(0xFD, 0xF5, 0xE6));
        box->setDrawingFill(true);
        box->setGroupNumber(group);
        return box;
    };
    const std::shared_ptr<SKTText> card = filledBox(QRectF(40, 40, 300, 200), 7);
    // Lies behind the text and encloses it just as the card does, so only the group number tells
    // the two apart.
    const std::shared_ptr<SKTText> otherCard = filledBox(QRectF(30, 30, 320, 220), 8);
    // The text ends at 240, exactly where the card ends, so growth of the text must push the
    // card's lower edge down.
    const std::shared_ptr<SKTText> text =
        editableText(QStringLiteral("Profile Details"), QRectF(140, 40, 200, 200));
    text->setGroupNumber(7);
    // The text comes before both boxes in the list and is therefore drawn in front of them.
    document.insertGraphics({text, card, otherCard}, {1, 2, 3});
    // Closes the undo step of the insertion; otherwise the undo below could take back the graphics
    // as well as the editing.
    document.undoManager().checkpoint();

    view->startEditingGraphic(text);
    auto* editor = qobject_cast<TextEditingView*>(view->editingView());
    ASSERT_TRUE(editor);
    editor->insertPlainText(kLongParagraph);
    view->stopEditing();
    settle();
    // Without real growth the next check would hold for an unchanged card too, since 240 - 40 is
    // its old height of 200.
    ASSERT_GT(text->bounds().bottom(), 240) << "the text grew below the card";
    // Only the height follows the text: if the text ended at 500, the card would be 460 high with
    // its corner and width unchanged.
    EXPECT_EQ(card->bounds(), QRectF(40, 40, 300, text->bounds().bottom() - 40)) << "the card holds its text";
    EXPECT_EQ(otherCard->bounds(), QRectF(30, 30, 320, 220)) << "another group's box stays";

    // One undo has to restore both boxes, which shows that the card's growth was recorded in the
    // same step as the text's.
    document.undoManager().undo();
    EXPECT_EQ(text->bounds(), QRectF(140, 40, 200, 200));
    EXPECT_EQ(card->bounds(), QRectF(40, 40, 300, 200)) << "the undo takes the card back with its text";
    TextEditorFactory::setCurrent(nullptr);
}
