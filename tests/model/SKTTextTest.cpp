/*
 * Checks a text graphic from the dictionary it is read from to the pixels it paints. A typical
 * test builds a text with textFrom over boxProperties, changes it through its setters, and then
 * reads back its properties, its document or an image made by drawn. The fixture resets the
 * profile palette and the selected colour target, which are shared state that several rules depend
 * on. Later tests compare the layout used for drawing with the editor's line breaks, and check
 * that layouts kept between paints or made ahead by a LayoutBatch give the same picture as a text
 * laid out when drawn.
 */
#include "GeometryTestSupport.h"

#include "model/ColorTarget.h"
#include "model/GraphicKinds.h"
#include "model/SKTText.h"
#include "model/SKTTextLayoutBatch.h"
#include "model/drawing/BezierPath.h"
#include "model/drawing/DrawingView.h"
#include "model/text/LaidOutText.h"
#include "model/text/SharedTextLayout.h"
#include "model/text/TextEditorFactory.h"
#include "model/text/TextSnapshot.h"
#include "model/text/TextStorage.h"
#include "platform/Format.h"
#include "profile/Palettes.h"
#include "profile/services/HexColor.h"
#include "profile/services/ShapeOutlines.h"
#include "support/TextLines.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>
#include <QThreadPool>
#include <QWidget>

#include <functional>

namespace {

// A failed read is recorded with EXPECT, not ASSERT, because the function has to return a value.
// The caller therefore still gets the object and its own checks run on after the failure.
std::shared_ptr<SKTText> textFrom(GraphicPropertyDictionary properties)
{
    auto text = std::make_shared<SKTText>();
    EXPECT_TRUE(text->initWithProperties(properties));
    return text;
}

GraphicPropertyDictionary boxProperties(const QString& string,
                                        const QRectF& bounds = QRectF(10, 10, 200, 100))
{
    return {{QStringLiteral("textString"), string},
            {QStringLiteral("bounds"), Format::rect(bounds)},
            {QStringLiteral("fontFamily"), QStringLiteral("DejaVu Sans")},
            {QStringLiteral("fontSize"), QStringLiteral("20")},
            {QStringLiteral("fontColor"), QStringLiteral("000000")},
            {QStringLiteral("opacity"), QStringLiteral("1.0")},
            {QStringLiteral("lineSpacing"), QStringLiteral("1.25")}};
}

// The default canvas of 240 by 140 leaves white margin around the default box, which spans 10 to
// 210 across and 10 to 110 down. Drawing also measures the text, so some tests call this for the
// text height it leaves behind and drop the image.
QImage drawn(SKTText& text, int width = 240, int height = 140, bool beingEdited = false)
{
    QImage image = whiteImage(width, height);
    QPainter painter(&image);
    DrawingView view(painter);
    text.drawContentsInView(view, beingEdited);
    return image;
}

// All three channels must be low, so a saturated fill does not count as ink: yellow has red and
// green at 255, and blue has blue at 255. The pale edge pixels of smoothed glyphs are left out as
// well.
bool isDark(QRgb p)
{
    return qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100;
}

// The rows of the area that hold dark pixels: first and last, -1 when none does.
std::pair<int, int> darkRows(const QImage& image, const QRect& area)
{
    int first = -1, last = -1;
    // QRect::bottom() is the last row inside the rectangle, so an area of QRect(0, 0, 240, 140)
    // scans rows 0 to 139. The area has to lie within the image, as the pixels are read without a
    // range check here.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (isDark(image.pixel(x, y))) {
                if (first < 0)
                    first = y;
                // One dark pixel settles the row, so the scan leaves it at once. Gaps between rows
                // do not matter: with ink in rows 20 to 30 and 45 to 55 the result is 20 and 55.
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

// GoogleTest constructs a new fixture for each test, so the profile object lives for one test and
// is there before SetUp fills in its palette.
class SKTTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        profile->colorPalette = Palettes::standardPalette();
        // The selected colour type is static and outlives a test. It is set here and again in
        // TearDown, so a test that picks the text target cannot change how texts are coloured in
        // the next one.
        ColorTarget::setSelectedColorType(ColorTarget::ShapeFill);
    }
    void TearDown() override { ColorTarget::setSelectedColorType(ColorTarget::ShapeFill); }

    ScopedProfile profile;
};

TEST_F(SKTTextTest, IsAKindOfGraphicNamedSKTText)
{
    const auto graphic = GraphicKinds::make(QStringLiteral("SKTText"));
    ASSERT_TRUE(graphic);
    EXPECT_EQ(graphic->className(), QStringLiteral("SKTText"));
    EXPECT_TRUE(graphic->canSetDrawingStroke());
}

// With no characters there is no font to report, so the DejaVu Sans at 20 that was read is not
// what gets written back. The dictionary gets a fallback family and a size of zero instead.
TEST_F(SKTTextTest, EmptyTextWritesTheFallbackFontAndDrawsNoGlyphs)
{
    auto text = textFrom(boxProperties(QString()));
    const GraphicPropertyDictionary properties = text->properties();
    EXPECT_EQ(properties.value(QStringLiteral("textString")), QStringLiteral(""));
    EXPECT_EQ(properties.value(QStringLiteral("fontFamily")), QStringLiteral("Helvetica Neue"));
    EXPECT_EQ(properties.value(QStringLiteral("fontAlignment")), QStringLiteral("0"));
    EXPECT_EQ(properties.value(QStringLiteral("fontSize")), QStringLiteral("0.000000"));
    EXPECT_EQ(properties.value(QStringLiteral("slideShowNumber")), QStringLiteral("-99"));

    // The value -1 is a marker. A drawing that measured the text would overwrite it, so finding it
    // afterwards shows that the measuring step was skipped.
    text->setTextHeight(-1);
    const QImage image = drawn(*text);
    EXPECT_EQ(darkRows(image, QRect(0, 0, 240, 140)).first, -1);
    EXPECT_EQ(text->textHeight(), -1) << "nothing measured";
}

TEST_F(SKTTextTest, TheRequestedFontFamilyIsKeptWhereTheMachineLacksIt)
{
    auto properties = boxProperties(QStringLiteral("Hello"));
    properties.insert(QStringLiteral("fontFamily"), QStringLiteral("Helvetica Neue"));
    properties.insert(QStringLiteral("fontSize"), QStringLiteral("18"));
    auto text = textFrom(properties);
    // The family written is the one asked for, not the one substituted for drawing. Otherwise
    // saving a document on a machine without the font would change its font for good.
    EXPECT_EQ(text->properties().value(QStringLiteral("fontFamily")), QStringLiteral("Helvetica Neue"));
    EXPECT_EQ(text->properties().value(QStringLiteral("fontSize")), QStringLiteral("18.000000"));
    // It is still drawn, in a font the machine has.
    EXPECT_NE(darkRows(drawn(*text), QRect(0, 0, 240, 140)).first, -1);
}

TEST_F(SKTTextTest, AlignmentTravelsAsTheDictionaryWritesItAndJustifiedReadsBackAsLeft)
{
    // Loading and writing are not mirror images. Both 3 and 7 are stored as justified, but
    // justified is written as 0, so a text read with 3, written and read again ends up aligned
    // left.
    const struct {
        const char* loaded;
        Qt::Alignment stored;
        const char* written;
    } cases[] = {{"0", Qt::AlignLeft, "0"},
                 {"1", Qt::AlignHCenter, "1"},
                 {"2", Qt::AlignRight, "2"},
                 {"3", Qt::AlignJustify, "0"},
                 {"7", Qt::AlignJustify, "0"}};
    for (const auto& c : cases) {
        auto properties = boxProperties(QStringLiteral("Some words"));
        properties.insert(QStringLiteral("fontAlignment"), QString::fromLatin1(c.loaded));
        auto text = textFrom(properties);
        EXPECT_EQ(TextStorage::alignmentOfFirstParagraph(text->contents().document()), c.stored) << c.loaded;
        EXPECT_EQ(text->properties().value(QStringLiteral("fontAlignment")), QString::fromLatin1(c.written))
            << c.loaded;
    }
}

TEST_F(SKTTextTest, OwnKeysReadWithDefaultsAndTravelOnThePasteboard)
{
    auto plain = textFrom(boxProperties(QStringLiteral("x")));
    EXPECT_EQ(plain->bubbleShape(), QStringLiteral(""));
    EXPECT_EQ(plain->zoomBubbleFlag(), 0);

    // The string holds a line break, so the trip over the pasteboard also shows that a text of two
    // paragraphs comes back with the same characters.
    auto properties = boxProperties(QStringLiteral("Line one\nLine two"));
    properties.insert(QStringLiteral("bubbleShape"), QStringLiteral("star"));
    properties.insert(QStringLiteral("zoomBubbleFlag"), QStringLiteral("1"));
    auto text = textFrom(properties);
    const auto pasted =
        SKTGraphic::graphicsWithPasteboardData(SKTGraphic::pasteboardDataWithGraphics({text}));
    // The result may be absent altogether, so that is tested before its size. ASSERT stops the
    // test here, since the lines below take the first graphic.
    ASSERT_TRUE(pasted && pasted->size() == 1);
    auto* copy = qobject_cast<SKTText*>(pasted->first().get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->textString(), QStringLiteral("Line one\nLine two"));
    EXPECT_EQ(copy->bubbleShape(), QStringLiteral("star"));
    EXPECT_EQ(copy->zoomBubbleFlag(), 1);
    EXPECT_EQ(copy->properties().value(QStringLiteral("fontSize")), QStringLiteral("20.000000"));
}

TEST_F(SKTTextTest, ADictionaryWithoutTextMakesAnEmptyTextBox)
{
    // Differs from an empty string: the key itself is missing, and reading must still succeed,
    // which textFrom checks.
    auto properties = boxProperties(QString());
    properties.remove(QStringLiteral("textString"));
    auto text = textFrom(properties);
    EXPECT_TRUE(text->contents().isEmpty());
}

TEST_F(SKTTextTest, WritingPropertiesGivesATextWithoutLinkTypeTheTypeText)
{
    auto text = textFrom(boxProperties(QStringLiteral("x")));
    text->setLinkType(QString());
    // Asking for the properties is not a pure read. It settles the missing link type in the object
    // itself, which is why the next line finds it through the getter too.
    EXPECT_EQ(text->properties().value(QStringLiteral("linkType")), QStringLiteral("text"));
    EXPECT_EQ(text->linkType(), QStringLiteral("text"));
}

TEST_F(SKTTextTest, TheStorageCarriesTheStyleOfTheProperties)
{
    auto properties = boxProperties(QStringLiteral("ab\ncd"));
    properties.insert(QStringLiteral("fontColor"), QStringLiteral("FF0000"));
    properties.insert(QStringLiteral("opacity"), QStringLiteral("0.5"));
    properties.insert(QStringLiteral("lineSpacing"), QStringLiteral("1.5"));
    auto text = textFrom(properties);
    // The line break makes two blocks, and the style has to be on both, so the loop walks all of
    // them. Each block has characters, so its first fragment exists and can be asked for its
    // colour.
    const QTextDocument& document = text->contents().document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        EXPECT_EQ(block.blockFormat().lineHeightType(), int(QTextBlockFormat::FixedHeight));
        // The fixed height is font size times line spacing: 20 times 1.5 gives 30.
        EXPECT_DOUBLE_EQ(block.blockFormat().lineHeight(), 30.0);
        const QColor color = block.begin().fragment().charFormat().foreground().color();
        EXPECT_EQ(color.red(), 255);
        // Opacity ends up as the alpha of the text colour, which is held in whole steps, so 0.5 is
        // compared with a tolerance.
        EXPECT_NEAR(color.alphaF(), 0.5, 0.01);
    }

    // No spacing at all leaves each line its natural height.
    text->setLineSpacing(0);
    text->refreshStyle();
    // The document reference was taken before the refresh and is still used here. Refreshing
    // restyles the same document in place, unlike updateTextString, which puts new storage in its
    // place.
    EXPECT_NE(document.begin().blockFormat().lineHeightType(), int(QTextBlockFormat::FixedHeight));
}

TEST_F(SKTTextTest, TheStorageKeepsTheStyleItWasReadInUntilTheStyleIsRefreshed)
{
    auto text = textFrom(boxProperties(QStringLiteral("Read\ntext")));
    // Changed before anything asks for the characters, without a refresh of the style.
    text->setFontSize(31);
    EXPECT_EQ(text->textString(), QStringLiteral("Read\ntext"));
    // The setter has already stored 31 in the graphic, yet the characters carry the 20 they were
    // read with. A setter alone does not restyle them; refreshStyle has to follow.
    EXPECT_EQ(TextStorage::fontSize(*TextStorage::fontOfFirstCharacter(text->contents().document())), 20.0);

    // A second dictionary replaces the characters.
    EXPECT_TRUE(text->initWithProperties(boxProperties(QStringLiteral("Again"))));
    EXPECT_EQ(text->textString(), QStringLiteral("Again"));
}

TEST_F(SKTTextTest, RefreshStyleRestylesTheTextAndRedraws)
{
    auto text = textFrom(boxProperties(QStringLiteral("abc")));
    QStringList keys;
    QObject::connect(text.get(), &SKTGraphic::valueChanged, [&](const QString& key) { keys << key; });
    text->setFontSize(31);
    text->setFontFamily(QStringLiteral("PT Sans"));
    // The setters send notifications of their own. Clearing the list here leaves only what
    // refreshStyle sends, so the check for bounds is about the refresh.
    keys.clear();
    text->refreshStyle();
    EXPECT_TRUE(keys.contains(QStringLiteral("bounds")));
    EXPECT_EQ(text->properties().value(QStringLiteral("fontSize")), QStringLiteral("31.000000"));
    EXPECT_EQ(text->properties().value(QStringLiteral("fontFamily")), QStringLiteral("PT Sans"));
}

TEST_F(SKTTextTest, UpdateTextStringReplacesTheStorageInTheGraphicsStyle)
{
    auto text = textFrom(boxProperties(QStringLiteral("Dear NAME")));
    // This pointer is kept for comparing addresses and is not read through after the update. Code
    // that holds the storage or its document across updateTextString has to fetch it again.
    const TextStorage* before = &text->contents();
    text->updateTextString(QStringLiteral("Dear Ann"));
    EXPECT_NE(&text->contents(), before);
    EXPECT_EQ(text->textString(), QStringLiteral("Dear Ann"));
    // The new string comes without formatting, so the size of 20 shows that the style was applied
    // to the new storage.
    EXPECT_EQ(text->properties().value(QStringLiteral("fontSize")), QStringLiteral("20.000000"));
}

TEST_F(SKTTextTest, ACopyHasTheSameFormattedCharacters)
{
    auto properties = boxProperties(QStringLiteral("Copied\ntext"));
    properties.insert(QStringLiteral("fontAlignment"), QStringLiteral("2"));
    auto text = textFrom(properties);
    const auto copy = std::static_pointer_cast<SKTText>(text->copy());
    EXPECT_EQ(copy->textString(), QStringLiteral("Copied\ntext"));
    EXPECT_EQ(copy->bounds(), text->bounds());
    EXPECT_EQ(TextStorage::alignmentOfFirstParagraph(copy->contents().document()), Qt::AlignRight);
    EXPECT_EQ(TextStorage::fontSize(*TextStorage::fontOfFirstCharacter(copy->contents().document())), 20.0);
    // Two separate documents: typing in the copy must leave the original's characters alone.
    EXPECT_NE(&copy->contents().document(), &text->contents().document());
}

// An edit has to repaint the graphic, which is done by announcing bounds. The undo watches that
// key as well, so it is taken out of the watched set for the moment of the announcement; otherwise
// each edit would also be recorded as a move or resize.
TEST_F(SKTTextTest, EditsRedrawTheBoundsUnseenByTheUndo)
{
    auto text = textFrom(boxProperties(QStringLiteral("abc")));
    QStringList boundsChanges;
    // The watched set is looked up inside the handler because its content at the instant of the
    // signal is what counts. After the signal the key is back in the set, as the last check shows.
    QObject::connect(text.get(), &SKTGraphic::valueChanged, [&](const QString& key) {
        if (key == QLatin1String("bounds"))
            boundsChanges << (text->keysForValuesToObserveForUndo().contains(key) ? "watched" : "unwatched");
    });
    // The document is edited directly through a cursor, without telling the graphic, so the
    // graphic must learn of the change from its own document.
    QTextCursor cursor(&text->contents().document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("def"));
    EXPECT_TRUE(boundsChanges.isEmpty()) << "scheduled, not done at once";
    // Runs the redraw that the edit scheduled. Exactly one announcement is expected from it.
    QCoreApplication::processEvents();
    EXPECT_EQ(boundsChanges, QStringList{QStringLiteral("unwatched")});
    EXPECT_TRUE(text->keysForValuesToObserveForUndo().contains(QStringLiteral("bounds")));
}

TEST_F(SKTTextTest, ScriptedTextChangesAreUndoableUnderTheNameText)
{
    auto text = textFrom(boxProperties(QStringLiteral("before")));
    QStringList seen;
    // Each key is noted with a plus when undoContents is being watched at that moment and a minus
    // when it is not, so the list records both the order of the signals and the state during each.
    QObject::connect(text.get(), &SKTGraphic::valueChanged, [&](const QString& key) {
        if (key == SKTGraphic::kUndoKeysKey || key == QLatin1String("undoContents"))
            seen << key + (text->keysForValuesToObserveForUndo().contains(QStringLiteral("undoContents"))
                               ? QStringLiteral("+")
                               : QStringLiteral("-"));
    });
    text->setValueForKey(QStringLiteral("undoContents"), QStringLiteral("after"));
    EXPECT_EQ(text->textString(), QStringLiteral("after"));
    EXPECT_EQ(text->valueForKey(QStringLiteral("undoContents")).value<TextSnapshot>().plainText(),
              QStringLiteral("after"));
    // The order is the contract. The key is first added and the change of keys announced, then the
    // contents change while watched, then the key is removed and that is announced. If the
    // contents changed before the first step, an observer of the undo keys would miss the old
    // value.
    EXPECT_EQ(seen, (QStringList{SKTGraphic::kUndoKeysKey + "+", QStringLiteral("undoContents+"),
                                 SKTGraphic::kUndoKeysKey + "-"}));
    EXPECT_EQ(text->presentablePropertyNameForKey(QStringLiteral("undoContents")), QStringLiteral("Text"));
    EXPECT_EQ(text->properties().value(QStringLiteral("fontSize")), QStringLiteral("20.000000"))
        << "style kept";

    // Asking for the contents to script them opens the change until the event loop runs.
    text->scriptingContents();
    EXPECT_TRUE(text->keysForValuesToObserveForUndo().contains(QStringLiteral("undoContents")));
    QCoreApplication::processEvents();
    EXPECT_FALSE(text->keysForValuesToObserveForUndo().contains(QStringLiteral("undoContents")));
    // A value that is not text is turned into its text, so a script may assign the number 42.
    EXPECT_EQ(SKTText::coerceValueForScriptingContents(42), QVariant(QStringLiteral("42")));
}

TEST_F(SKTTextTest, PaletteRuleOnLoadColoursTheTextOnlyForTheTextTarget)
{
    // The rows below that are not recoloured must end in a different colour from this entry; they
    // keep the black that boxProperties asks for.
    const QColor entry5 = DataCentre::colorWithHexString(profile->colorPalette.at(5));
    const struct {
        int target, index;
        bool recoloured;
    } cases[] = {{ColorTarget::Text, 5, true},
                 {ColorTarget::ShapeFill, 5, false},
                 {ColorTarget::Text, -99, false},
                 {ColorTarget::Text, 0, false},
                 {ColorTarget::Text, 100000, false}};
    for (const auto& c : cases) {
        ColorTarget::setSelectedColorType(c.target);
        // The palette index is no dictionary key: the object carries it when the dictionary is read.
        auto text = std::make_shared<SKTText>();
        // The index has to be set before the dictionary is read, because the palette rule is
        // applied during the read. The rows with -99, 0 and 100000 show that an index without a
        // usable colour leaves the text colour as read.
        text->setFillColorIndex(c.index);
        text->initWithProperties(boxProperties(QStringLiteral("x")));
        EXPECT_EQ(text->fontColor() == entry5, c.recoloured) << c.target << " " << c.index;
    }
}

TEST_F(SKTTextTest, PaletteRuleOnDrawingFillsWithThePickedColour)
{
    auto text = textFrom(boxProperties(QStringLiteral("x")));
    text->setFillColorIndex(5);
    // The returned path is dropped on purpose. Building it is what applies the palette rule to the
    // fill colour, so without this call the getter would still give the old fill.
    text->bezierPathForDrawing();
    EXPECT_EQ(text->fillColor(), DataCentre::colorWithHexString(profile->colorPalette.at(5)));
    text->setFillColorIndex(0);
    text->bezierPathForDrawing();
    EXPECT_TRUE(GraphicProperties::isClearColor(text->fillColor()));

    // The fill is clear at this point because of index 0 above. Index 5 would colour it if the
    // shape fill were still the target, so a fill that stays clear shows that the target decides.
    ColorTarget::setSelectedColorType(ColorTarget::Text);
    text->setFillColorIndex(5);
    text->bezierPathForDrawing();
    EXPECT_TRUE(GraphicProperties::isClearColor(text->fillColor())) << "not the fill's turn";
}

TEST_F(SKTTextTest, AZoomCalloutTakesTheShapeItsCornersSuggest)
{
    auto text = textFrom(boxProperties(QStringLiteral("x"), QRectF(0, 0, 100, 60)));
    // With the zoom flag set and no shape named, building the path picks one from the corner
    // radius and stores its name: a radius of zero gives the rectangle, a radius of 8 the circle.
    text->setZoomBubbleFlag(1);
    BezierPath outline = text->bezierPathForDrawing();
    EXPECT_EQ(text->bubbleShape(), QStringLiteral("rectangle"));
    EXPECT_EQ(outline.path.boundingRect(), text->drawRect());
    EXPECT_TRUE(outline.path.contains(QPointF(1, 1))) << "square corners";

    auto rounded = textFrom(boxProperties(QStringLiteral("x"), QRectF(0, 0, 100, 60)));
    rounded->setZoomBubbleFlag(1);
    rounded->setCornerRadius(8);
    outline = rounded->bezierPathForDrawing();
    EXPECT_EQ(rounded->bubbleShape(), QStringLiteral("circle"));
    // The point tells an ellipse from a rounded rectangle. For an ellipse filling 100 by 60,
    // (42/50)² + (22/30)² is about 1.24, more than 1 and so outside, while a rectangle with
    // corners of radius 8 would contain the point.
    EXPECT_FALSE(outline.path.contains(QPointF(8, 8))) << "an ellipse misses the corner";
    EXPECT_TRUE(outline.path.contains(QPointF(50, 30)));
}

TEST_F(SKTTextTest, ANamedShapeBecomesTheOutlineOverTheBox)
{
    auto text = textFrom(boxProperties(QStringLiteral("x"), QRectF(20, 40, 200, 100)));
    text->setBubbleShape(QStringLiteral("square"));
    const BezierPath outline = text->bezierPathForDrawing();
    EXPECT_EQ(text->bubbleShapeBezierPath(), DataCentre::grabShapeBezierPath(QStringLiteral("square")))
        << "kept in the shape's own square";
    const QRectF box = outline.path.boundingRect();
    // The bounds are 200 by 100 and the expected factors are 2 across and 1 down, which is a shape
    // kept in a square of 100 being stretched to the box. A shape starting 10 in from its square's
    // left edge would start 20 in from the drawing rectangle's.
    const QRectF unitBox = text->bubbleShapeBezierPath().boundingRect();
    // From the corner of the drawing rectangle, at the size of the bounds.
    EXPECT_NEAR(box.left(), text->drawRect().left() + unitBox.left() * 2, 0.01);
    EXPECT_NEAR(box.top(), text->drawRect().top() + unitBox.top(), 0.01);
    EXPECT_NEAR(box.width(), unitBox.width() * 2, 0.01);
    EXPECT_NEAR(box.height(), unitBox.height(), 0.01);

    text->setRotationAngle(90);
    const QRectF turned = text->bezierPathForDrawing().path.boundingRect();
    // A quarter turn swaps the sides, so the turned width equals the height before turning, which
    // is the unit height times 1.
    EXPECT_NEAR(turned.width(), unitBox.height(), 0.01) << "turned about the centre of the bounds";
    EXPECT_NEAR(turned.center().x(), box.center().x(), 1);
}

TEST_F(SKTTextTest, ADashedBorderReadWithWidthZeroIsOneWideAndDrawnInDashesOfThree)
{
    // The string is empty so that no glyph adds dark pixels near the border being measured.
    GraphicPropertyDictionary properties = boxProperties(QString(), QRectF(20, 20, 120, 60));
    properties.insert(QStringLiteral("borderStyle"), QStringLiteral("dashed"));
    properties.insert(QStringLiteral("borderWidth"), QStringLiteral("0"));
    auto text = textFrom(properties);
    EXPECT_EQ(text->borderWidth(), 1) << "settled as read, not when drawn";
    // The width is raised first so that the second call is a real change to zero. The setter
    // itself must apply the minimum of one while the style is dashed.
    text->setBorderWidth(3);
    text->setBorderWidth(0);
    EXPECT_EQ(text->borderWidth(), 1) << "nor when taken away";
    text->setBorderColor(Qt::black);
    const QImage image = drawn(*text, 200, 120);
    EXPECT_EQ(text->borderWidth(), 1);
    // Along the top edge, dark and light alternate in runs of about three pixels.
    const int y = int(text->drawRect().top());
    int changes = 0;
    bool dark = isDark(image.pixel(40, y)) || isDark(image.pixel(40, y + 1));
    for (int x = 41; x < 120; ++x) {
        // A line one pixel wide may fall in either of two rows or be shared by both, so both are
        // looked at. The limit of 200 is loose for the same reason: black shared evenly over two
        // rows leaves each at a grey of about 128.
        const bool now = qGray(image.pixel(x, y)) < 200 || qGray(image.pixel(x, y + 1)) < 200;
        if (now != dark)
            ++changes;
        dark = now;
    }
    // The scan covers 79 pixels, so runs of three give about 26 changes. A solid line would give
    // next to none and dashes of one pixel nearly 79; both fall outside the limits.
    EXPECT_GE(changes, 20);
    EXPECT_LE(changes, 60);
}

TEST_F(SKTTextTest, AShadowNeedsAllThreeValuesUnlessTheShadowFlagIsSet)
{
    // Draws a box that ends at y = 60 and looks at the pixel at y = 62, two rows below it. The
    // radius is 4 in each call, so the calls differ in the offsets and the flag.
    const auto shadowBelow = [](float dx, float dy, int flag) {
        auto text = textFrom(boxProperties(QString(), QRectF(20, 20, 80, 40)));
        text->setFillColor(Qt::blue);
        text->setShadowFlag(flag);
        text->setShadowRadius(4);
        text->setShadowHorizontalOffset(dx);
        text->setShadowVerticalOffset(dy);
        const QImage image = drawn(*text, 160, 120);
        // Just below the box, where a shadow falls.
        return image.pixel(60, 62) != qRgb(255, 255, 255);
    };
    EXPECT_FALSE(shadowBelow(0, 5, 0));
    // Both offsets and the radius differ from zero, and a negative offset counts as a value like
    // any other. With the flag set, as in the next check, the offsets may both be zero.
    EXPECT_TRUE(shadowBelow(3, -5, 0));
    EXPECT_TRUE(shadowBelow(0, 0, 1));
}

TEST_F(SKTTextTest, RadioButtonsAndCheckBoxesAreFilledWhite)
{
    auto text = textFrom(boxProperties(QString(), QRectF(20, 20, 60, 40)));
    text->setFillColor(Qt::blue);
    text->setSelectable(true);
    // The pixel is the centre of the box, well clear of its edges. The ordinary text shows its
    // blue fill here; the form type set next overrides that colour when the box is painted.
    EXPECT_EQ(drawn(*text, 120, 100).pixel(50, 40), qRgb(0, 0, 255));
    text->setFormType(QStringLiteral("radio"));
    EXPECT_EQ(drawn(*text, 120, 100).pixel(50, 40), qRgb(255, 255, 255));
}

TEST_F(SKTTextTest, CanvasOutlinesAndGuidesFollowTheProfile)
{
    auto text = textFrom(boxProperties(QString(), QRectF(20, 20, 80, 40)));
    text->setSelectable(false);
    // The pixels along the top edge of the outline that the test picks.
    const auto edgePixels = [&](const std::function<bool(QRgb)>& wanted) {
        const QImage image = drawn(*text, 140, 100);
        const int y = int(text->noMarginNoBorderRect().top());
        int count = 0;
        // Sixty columns are looked at, away from the corners. The checks ask for more than 20 of
        // them, which leaves room for an outline with gaps.
        for (int x = 30; x < 90; ++x)
            count += wanted(image.pixel(x, y)) || wanted(image.pixel(x, y - 1)) ? 1 : 0;
        return count;
    };
    const auto blue = [](QRgb p) { return qBlue(p) > 200 && qRed(p) < 150; };
    const auto grey = [](QRgb p) { return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) < 200; };
    EXPECT_GT(edgePixels(blue), 20) << "blue outline of a text that cannot be selected";
    profile->dashedTextOutline = true;
    EXPECT_EQ(edgePixels(blue), 0);
    EXPECT_EQ(edgePixels(grey), 0);
    // The dashed outline setting is still on here, so the guides are expected together with it,
    // and the settings must be changed in this order for the three stages to be told apart.
    profile->responsiveDesign = true;
    EXPECT_GT(edgePixels(grey), 20) << "box-model guides";
}

TEST_F(SKTTextTest, GlyphsAreDrawnAtTheVerticalAlignmentAndMeasured)
{
    // Starting at -1 lets the first alignment pass with any row of ink. After that each top row
    // has to lie strictly below the one before.
    int previousTop = -1;
    for (int alignment : {0, 1, 2}) {
        auto text = textFrom(boxProperties(QStringLiteral("Hello"), QRectF(10, 10, 200, 120)));
        text->setVerticalAlignment(alignment);
        const QImage image = drawn(*text);
        const auto [top, bottom] = darkRows(image, QRect(10, 10, 200, 120));
        ASSERT_NE(top, -1) << alignment;
        EXPECT_GT(top, previousTop) << "lower with each alignment";
        previousTop = top;
        // One line of 20-point text at 1.25 spacing.
        EXPECT_EQ(text->textHeight(), 25) << alignment;
    }
}

TEST_F(SKTTextTest, OnlyLinesThatFitTheBoxAreDrawn)
{
    // Four lines of 25 need 100, but the box is 60 high. Two lines take 50, a third would need 75,
    // so the measured height stops at two lines.
    auto text = textFrom(boxProperties(QStringLiteral("one\ntwo\nthree\nfour"), QRectF(10, 10, 200, 60)));
    drawn(*text);
    EXPECT_EQ(text->textHeight(), 50) << "two lines of 25 fit 60";

    // A box 12 high cannot hold even one line of 25, so nothing is drawn and the marker of -1
    // stays in the text height.
    auto tiny = textFrom(boxProperties(QStringLiteral("one"), QRectF(10, 10, 200, 12)));
    tiny->setTextHeight(-1);
    const QImage image = drawn(*tiny);
    EXPECT_EQ(tiny->textHeight(), -1);
    EXPECT_EQ(darkRows(image, QRect(0, 0, 240, 140)).first, -1);
}

TEST_F(SKTTextTest, ATextBeingEditedDrawsItsBoxButNotItsGlyphs)
{
    auto text = textFrom(boxProperties(QStringLiteral("Hello")));
    text->setFillColor(Qt::yellow);
    // The last argument says that an editor is open over the text. The editor shows the characters
    // then, and painting them here as well would show them twice.
    const QImage image = drawn(*text, 240, 140, true);
    EXPECT_EQ(image.pixel(100, 100), qRgb(255, 255, 0));
    EXPECT_EQ(darkRows(image, QRect(0, 0, 240, 140)).first, -1);
}

TEST_F(SKTTextTest, NaturalSizeMeasuresWithoutTouchingTheDocument)
{
    auto text = textFrom(boxProperties(QStringLiteral("one\ntwo"), QRectF(0, 0, 300, 10)));
    QTextDocument& document = text->contents().document();
    // The width of 77 stands for an editor's layout in progress. If measuring went through this
    // document, it would leave another width behind and rewrap the text under the user's cursor.
    document.setTextWidth(77);
    const QSizeF size = text->naturalSize();
    // The box is 10 high, yet both lines of 25 are counted: the natural size does not stop at what
    // fits, unlike the height measured when drawing.
    EXPECT_EQ(size.height(), 50);
    EXPECT_GT(size.width(), 10);
    EXPECT_LT(size.width(), 300);
    EXPECT_EQ(document.textWidth(), 77) << "an editor's layout stays as it was";
    EXPECT_FALSE(SKTText::sharedLayoutManager().isAttached());

    const QRectF before = text->bounds();
    text->makeNaturalSize();
    // The bounds stay as they were, though the natural size differs from them. Making a text its
    // natural size is not a way to fit its box.
    EXPECT_EQ(text->bounds(), before);
}

TEST_F(SKTTextTest, DrawingBoundsReachOnePointPastTheBounds)
{
    auto text = textFrom(boxProperties(QStringLiteral("x"), QRectF(10, 10, 100, 50)));
    // The expected rectangle is the bounds grown by one on each side: 10 - 1 for the corner, 100 +
    // 2 and 50 + 2 for the size.
    EXPECT_TRUE(text->drawingBounds().contains(QRectF(9, 9, 102, 52)));
}

// Stands in for a canvas that supplies editors and records what it was asked for. The widget it
// hands out is its own member, so nobody who receives the pointer may delete it.
class RecordingEditorFactory : public TextEditorFactory {
public:
    QWidget* newEditor(QTextDocument& document, const TextEditorGeometry& geometry) override
    {
        edited = &document;
        lastGeometry = geometry;
        return &editor;
    }
    void finalizeEditor(QWidget* widget) override { finalized = widget; }

    QWidget editor;
    QTextDocument* edited = nullptr;
    TextEditorGeometry lastGeometry;
    QWidget* finalized = nullptr;
};

TEST_F(SKTTextTest, OnlyEditableTextsGetAnEditorOverTheirOwnDocument)
{
    RecordingEditorFactory factory;
    // Installs a pointer to a local object as the current factory for the whole program. It has to
    // be taken away again before the function ends, which the call with nullptr further down does.
    TextEditorFactory::setCurrent(&factory);
    const struct {
        const char* formType;
        int optionTag, zoom;
        bool selectable, editable;
    } cases[] = {
        {"", -99, 0, true, true},           {"", -99, 0, false, false},        {"text", -99, 0, true, false},
        {"textarea", -99, 0, true, false},  {"checkbox", -99, 0, true, false}, {"radio", -99, 0, true, false},
        {"textLabel", -22, 0, true, false}, {"textLabel", 3, 0, true, true},   {"submit", -99, 0, true, true},
        {"", -99, 1, true, false},
    };
    // Selecting must be allowed and the zoom flag must be off. Among the form types, text,
    // textarea, checkbox and radio get no editor, while submit does; a textLabel gets one with
    // option tag 3 but not with -22.
    for (const auto& c : cases) {
        auto text = textFrom(boxProperties(QStringLiteral("x")));
        text->setSelectable(c.selectable);
        text->setFormType(QString::fromLatin1(c.formType));
        text->setFormOptionTag(c.optionTag);
        text->setZoomBubbleFlag(c.zoom);
        QWidget* editor = text->newEditingViewWithSuperviewBounds(QRectF(0, 0, 800, 600));
        EXPECT_EQ(editor != nullptr, c.editable) << c.formType << " " << c.optionTag << " " << c.zoom;
        if (editor) {
            // The editor works on the text's own document and not on a copy, so what is typed is
            // in the text at once and needs no copying back.
            EXPECT_EQ(factory.edited, &text->contents().document());
            text->finalizeEditingView(editor);
            EXPECT_EQ(factory.finalized, editor);
        }
    }
    TextEditorFactory::setCurrent(nullptr);
    auto text = textFrom(boxProperties(QStringLiteral("x")));
    // The text would be editable, so the null result comes from the missing factory alone.
    text->setSelectable(true);
    EXPECT_EQ(text->newEditingViewWithSuperviewBounds(QRectF(0, 0, 800, 600)), nullptr) << "no canvas";
}

TEST_F(SKTTextTest, TheEditorStandsOnTheContentAndMayGrowToTheCanvasBottom)
{
    auto text = textFrom(boxProperties(QStringLiteral("x"), QRectF(40, 100, 200, 80)));
    text->setBorderStyle(QStringLiteral("solid"));
    text->setBorderWidth(2);
    text->setCornerRadius(20);
    // The maximum height of 500 is the canvas height of 600 less the top of the box at 100. The
    // width is the same in the minimum and the maximum, so the editor can grow downwards but not
    // sideways.
    TextEditorGeometry geometry = text->editingGeometry(QRectF(0, 0, 800, 600));
    EXPECT_EQ(geometry.frame, text->contentRect());
    EXPECT_EQ(geometry.containerWidth, text->contentRect().width());
    EXPECT_EQ(geometry.minSize, QSizeF(text->contentRect().width(), 0));
    EXPECT_EQ(geometry.maxSize, QSizeF(text->contentRect().width(), 500));

    profile->cornerTextInset = true;
    geometry = text->editingGeometry(QRectF(0, 0, 800, 600));
    // The inset is the border of 2 plus 20 / 4 = 5, so 7 on each side: 40 + 7 = 47, 100 + 7 = 107,
    // 200 - 14 = 186 and 80 - 14 = 66.
    EXPECT_EQ(geometry.frame, QRectF(47, 107, 186, 66))
        << "inside the border, inset by a quarter of the corner radius";
    EXPECT_EQ(geometry.containerWidth, 186);
}

// The lines of the editor: the text's own document laid out as the in-place editor lays it out, at the
// width the editor is given.
QStringList editorLines(SKTText& text)
{
    const TextEditorGeometry geometry = text.editingGeometry(QRectF(0, 0, 800, 100000));
    QTextDocument& document = text.contents().document();
    // This changes the text's own document, whose width stays set after the call.
    document.setTextWidth(geometry.containerWidth);
    document.documentLayout()->documentSize(); // lays the text out
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            // The start of a line counts from the start of its block, so the characters are cut
            // from the block's text and not from the whole document's.
            lines << block.text().mid(line.textStart(), line.textLength());
        }
    }
    return lines;
}

// The ninety words in a 450-pixel box of 30-pixel Lato break where the browser breaks them, in the layout
// that measures and draws the text and in the editor, whatever hinting the desktop's font settings ask for:
// a hinted font rounds its glyphs' advances, and a line one pixel short in the browser fitted on the canvas.
TEST_F(SKTTextTest, ALongTextBreaksWhereTheBrowserBreaksItWhateverHintingTheDesktopAsksFor)
{
    for (const QFont::HintingPreference hinting :
         {QFont::PreferDefaultHinting, QFont::PreferFullHinting, QFont::PreferVerticalHinting}) {
        SCOPED_TRACE(int(hinting));
        GraphicPropertyDictionary properties = boxProperties(kLongParagraph, QRectF(25, 12, 450, 713));
        properties.insert(QStringLiteral("fontFamily"), QStringLiteral("Lato"));
        properties.insert(QStringLiteral("fontSize"), QStringLiteral("30"));
        auto text = textFrom(properties);
        // The hinting is put straight into the storage's style, as the graphic has no such
        // property among those read from the dictionary here. The measuring layout and the editor
        // both have to cope with it.
        TextStyle style = text->textStyle();
        style.font.setHintingPreference(hinting);
        text->contents().applyStyle(style);
        // The line starts are joined into one string, so a failure prints all the breaks side by
        // side instead of the first that differs.
        const std::string browser = kLongParagraphLineStarts.join(u'|').toStdString();
        EXPECT_EQ(lineStarts(text->wholeTextLaidOut()->lineTexts()), browser);
        EXPECT_EQ(lineStarts(editorLines(*text)), browser) << "the editor";
    }
}

// Whatever its border, padding and corners, a text is laid out in one frame inside the box's borders: the
// editor stands on it and wraps at its width, the lines drawn are the lines measured, no glyph is drawn
// outside it, and the box grown to hold the text shows every line. A border of a style that draws none
// takes no room.
TEST_F(SKTTextTest, ATextIsLaidOutDrawnAndEditedInsideTheBordersOfItsBox)
{
    struct Case {
        const char* style;
        int border;
        int padding;
        bool cornerInset;
    };
    // The rows with style none and a border of 8 are there for the rule that an undrawn border
    // takes no room: with a padding of 10 the text starts 10 in, not 18.
    const Case cases[] = {{"none", 0, 0, false},  {"solid", 1, 0, false}, {"solid", 8, 0, false},
                          {"solid", 8, 10, false}, {"none", 8, 10, false}, {"none", 0, 0, true},
                          {"solid", 1, 0, true},   {"solid", 8, 0, true},  {"solid", 8, 10, true},
                          {"none", 1, 0, true},    {"none", 8, 10, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "border " << c.style << " " << c.border << ", padding "
                                        << c.padding << ", inset " << c.cornerInset);
        profile->cornerTextInset = c.cornerInset;
        auto text = textFrom(boxProperties(kLongParagraph, QRectF(10, 10, 320, 80)));
        text->setBorderStyle(QString::fromLatin1(c.style));
        text->setBorderWidth(c.border);
        // A white border takes up room but does not count as dark, so the ink found below is that
        // of the glyphs.
        text->setBorderColor(Qt::white);
        text->setCornerRadius(16);
        // Walks pairs of member function pointers, a padding and its unit for the left, right and
        // top sides, and calls each pair on the text. The unit is set to pixels so that the number
        // can be used directly in the sum checked below.
        for (const auto& [setValue, setUnit] :
             {std::pair(&SKTGraphic::setLeftPadding, &SKTGraphic::setLeftPaddingType),
              std::pair(&SKTGraphic::setRightPadding, &SKTGraphic::setRightPaddingType),
              std::pair(&SKTGraphic::setTopPadding, &SKTGraphic::setTopPaddingType)}) {
            (text.get()->*setValue)(c.padding);
            (text.get()->*setUnit)(QStringLiteral("pixel"));
        }
        // The box starts only 80 high, too low for the paragraph. It is grown after border,
        // padding and inset are set, since all of them add to the height needed, and rounded up so
        // that a lost fraction cannot push out the last line.
        text->setBounds(QRectF(text->bounds().topLeft(), QSizeF(320, std::ceil(text->heightHoldingText()))));
        const QImage image = drawn(*text, 360, 700);
        const QRectF frame = text->textFrame();
        ASSERT_TRUE(text->contentRect().contains(frame));
        const int drawnBorder = QLatin1String(c.style) == u"none" ? 0 : c.border;
        // With a solid border of 8, a padding of 10 and the inset on, the frame starts 8 + 10 + 16
        // / 4 = 22 from the left of the bounds.
        EXPECT_EQ(frame.left() - text->bounds().left(), drawnBorder + c.padding + (c.cornerInset ? 4 : 0));
        EXPECT_EQ(text->editingGeometry(QRectF(0, 0, 800, 100000)).frame.topLeft(), frame.topLeft());

        const QStringList lines = text->laidOutText()->lineTexts();
        EXPECT_EQ(lines.size(), text->wholeTextLaidOut()->lineTexts().size())
            << "the grown box shows every line";
        EXPECT_EQ(lineStarts(editorLines(*text)), lineStarts(lines)) << "the editor";
        // No ink outside the frame; each line drawn is a band of ink of its own.
        const InkLines ink = inkLinesOf(image, isDark, frame.adjusted(0, -1, 0, 1));
        EXPECT_EQ(ink.outside, QPoint(-1, -1))
            << "ink outside the frame " << Format::rect(frame).toStdString();
        // The slots are 25 high, one for each line, and one more slot than there are lines is
        // searched. The count must still equal the number of lines, so ink in the extra slot would
        // show up as a line too many.
        EXPECT_EQ(ink.inkedSlots(frame.top(), 25, int(lines.size()) + 1), lines.size()) << "the lines drawn";
    }
}

} // namespace

// A text keeps its layout between paints: each change that moves its glyphs is drawn, whether the layout
// was made as it drew or ahead, with other texts, on several threads.
TEST_F(SKTTextTest, ADrawnTextShowsEveryChangeAfterItsLayoutWasKept)
{
    struct Case {
        const char* change;
        std::function<void(SKTText&)> apply;
    };
    // Each change reaches the layout by a different way: through the document, through new
    // storage, through the style and through the bounds. The font case needs refreshStyle, since
    // the characters keep their old size until then.
    const Case cases[] = {
        {"characters edited",
         [](SKTText& t) { QTextCursor(&t.contents().document()).insertText(QStringLiteral("one\ntwo\n")); }},
        {"string replaced", [](SKTText& t) { t.updateTextString(QStringLiteral("one\ntwo\nthree")); }},
        {"font enlarged",
         [](SKTText& t) {
             t.setValueForKey(QStringLiteral("fontSize"), QStringLiteral("40"));
             t.refreshStyle();
         }},
        {"box narrowed", [](SKTText& t) { t.setBounds(QRectF(10, 10, 60, 100)); }},
    };
    for (const bool ahead : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.change) + (ahead ? ", laid out ahead" : ""));
            std::vector<std::shared_ptr<SKTText>> page;
            QList<SKTText*> texts;
            // Forty texts give the batch enough to share out among threads. The one that is
            // changed and drawn is the first.
            for (int i = 0; i < 40; ++i) {
                page.push_back(textFrom(boxProperties(QStringLiteral("Hello there"))));
                texts.append(page.back().get());
            }
            SKTText& text = *page.front();
            if (ahead)
                SKTText::LayoutBatch(texts).finish();
            // This first drawing matters beyond the rows it returns: it makes the text use and
            // keep a layout, which the change must then make stale.
            const auto before = darkRows(drawn(text), QRect(0, 0, 240, 140));
            c.apply(text);
            // The second batch meets a text that already had a layout. It must lay it out anew and
            // not take the earlier one as still good.
            if (ahead)
                SKTText::LayoutBatch(texts).finish();
            const QImage after = drawn(text);
            EXPECT_NE(darkRows(after, QRect(0, 0, 240, 140)), before);
            // As a text never drawn before draws it.
            auto fresh = textFrom(boxProperties(QStringLiteral("Hello there")));
            // The change is applied before the fresh text is drawn for the first time, so no
            // earlier layout can influence it. Whole images are compared, which also catches a
            // text that moved but landed in the wrong place.
            c.apply(*fresh);
            EXPECT_EQ(drawn(*fresh), after);
        }
    }
}

// The first paint of a page lays out the texts read from it on the layout workers without making their
// storage: a storage asked for later is the text it would have been, keeps the layout made ahead, lives on
// the GUI thread and follows its edits.
TEST_F(SKTTextTest, ATextLaidOutAheadMakesItsStorageWhenAskedForAndKeepsItsLayout)
{
    // The shared pointers own the texts, while the list given to the batch holds bare pointers.
    // The owners have to outlive each batch.
    std::vector<std::shared_ptr<SKTText>> page;
    QList<SKTText*> texts;
    for (int i = 0; i < 20; ++i) {
        page.push_back(textFrom(boxProperties(QStringLiteral("Hello there %1").arg(i))));
        texts.append(page.back().get());
    }
    // An empty text goes through the batch with the others, so that laying out ahead is also tried
    // where there are no characters.
    page.push_back(textFrom(boxProperties(QString())));
    texts.append(page.back().get());
    SKTText::LayoutBatch(texts).finish();

    SKTText& ahead = *page.front();
    // Holding the shared pointer keeps this layout alive, so a new layout cannot appear at the
    // same address and the comparisons below really mean the same object. It is taken before the
    // first call to contents(), which makes the storage.
    const std::shared_ptr<const LaidOutText> laidOut = ahead.laidOutText();
    SKTText::LayoutBatch(texts).finish();
    EXPECT_EQ(ahead.laidOutText(), laidOut) << "a later paint draws the layout made ahead";
    auto asked = textFrom(boxProperties(QStringLiteral("Hello there 0")));
    EXPECT_EQ(ahead.contents().document().thread(), QThread::currentThread());
    EXPECT_EQ(ahead.laidOutText(), laidOut) << "the storage made later keeps the layout made ahead";
    // The HTML carries the characters with their formatting, so this compares both with a text
    // whose storage was made without any layout ahead.
    EXPECT_EQ(ahead.contents().document().toHtml(), asked->contents().document().toHtml());
    EXPECT_TRUE(page.back()->contents().isEmpty());

    QStringList heard;
    QObject::connect(&ahead, &SKTGraphic::valueChanged, [&](const QString& key) { heard << key; });
    // Both texts get the same edit at the start of their documents, so that the two drawings at
    // the end can be compared.
    for (SKTText* text : {&ahead, asked.get()})
        QTextCursor(&text->contents().document()).insertText(QStringLiteral("a\nb\nc\nd\ne\nf\n"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(heard.isEmpty()) << "the edit reached the text";
    // The layout made ahead was kept until now, so equal pictures show that the edit made it give
    // way to a new one.
    EXPECT_EQ(drawn(ahead), drawn(*asked));
}

// The canvas draws while the batch lays out: each text settled as it is reached, in the order given or out of
// it, and those never settled by hand when the batch ends, draw as texts laid out when drawn.
TEST_F(SKTTextTest, TextsSettledWhileTheirBatchLaysOutDrawAsTextsLaidOutWhenDrawn)
{
    std::vector<std::shared_ptr<SKTText>> page;
    QList<SKTText*> texts;
    for (int i = 0; i < 60; ++i) {
        // Half read from a page, half with a storage already made and edited since.
        page.push_back(textFrom(boxProperties(QStringLiteral("Text %1 of the page").arg(i))));
        // Asking for the contents makes the storage, so the odd texts enter the batch with a
        // document and the even ones with just what was read.
        if (i % 2)
            QTextCursor(&page.back()->contents().document()).insertText(QStringLiteral("edited "));
        texts.append(page.back().get());
    }
    // The images start out null, which later marks the texts that were not drawn while the batch
    // ran.
    std::vector<QImage> seen(page.size());
    {
        // The inner braces matter: the batch ends when it goes out of scope, and the texts that
        // were not settled by hand must be ready by then.
        SKTText::LayoutBatch batch(texts);
        // The last first, before any worker could reach it; then the first half in order; the rest when the
        // batch ends.
        batch.settle(*page.back());
        seen.back() = drawn(*page.back());
        // Settles texts 0 to 29. Text 59 was settled above, so 30 to 58 are left for the end of
        // the batch and are drawn after it.
        for (std::size_t i = 0; i < page.size() / 2; ++i) {
            // Settling has to come before drawing, as a worker may still be busy with this text's
            // layout.
            batch.settle(*page[i]);
            seen[i] = drawn(*page[i]);
        }
    }
    for (std::size_t i = 0; i < page.size(); ++i) {
        SCOPED_TRACE(i);
        if (seen[i].isNull())
            seen[i] = drawn(*page[i]);
        auto fresh = textFrom(boxProperties(QStringLiteral("Text %1 of the page").arg(i)));
        if (i % 2)
            QTextCursor(&fresh->contents().document()).insertText(QStringLiteral("edited "));
        EXPECT_EQ(seen[i], drawn(*fresh));
        // A document belongs to a thread, and the GUI thread is the one that goes on to edit it,
        // so none may be left belonging to a worker.
        EXPECT_EQ(page[i]->contents().document().thread(), QThread::currentThread());
    }
}

// The threads around for a page's first paint may end before the page is drawn again, and their fonts with
// them (the pool lets a thread go once it has idled a while): the texts of that paint, read from the page or
// with their storage made, draw as texts laid out when drawn.
TEST_F(SKTTextTest, TextsOfAFirstPaintDrawAsTextsLaidOutWhenDrawnAfterThePoolsThreadsEnd)
{
    const QStringList families = {"DejaVu Sans", "DejaVu Serif", "Lato", "PT Serif"};
    // The families go round in fours, so the fonts a worker loaded for one text differ from those
    // of its neighbours. Every fourth text is also edited, which gives it storage before the
    // batch.
    const auto properties = [&](int i) {
        GraphicPropertyDictionary made = boxProperties(QStringLiteral("Text %1 of the page").arg(i));
        made.insert(QStringLiteral("fontFamily"), families.at(i % families.size()));
        return made;
    };
    const auto edit = [](SKTText& text) {
        QTextCursor(&text.contents().document()).insertText(QStringLiteral("edited "));
    };
    QThreadPool& pool = *QThreadPool::globalInstance();
    // The global pool is shared by the whole program, so its timeout is remembered here and put
    // back once the threads have had time to end.
    const int expiry = pool.expiryTimeout();
    // One millisecond of idling is enough for a thread to end. It is set before the batch starts,
    // so that it applies to the threads doing the layouts.
    pool.setExpiryTimeout(1);
    std::vector<std::shared_ptr<SKTText>> page;
    QList<SKTText*> texts;
    for (int i = 0; i < 40; ++i) {
        page.push_back(textFrom(properties(i)));
        if (i % 4 == 3)
            edit(*page.back());
        texts.append(page.back().get());
    }
    SKTText::LayoutBatch(texts).finish();
    pool.waitForDone();
    // Fifty milliseconds is far longer than the timeout of one, which gives idle threads time to
    // end before anything is drawn.
    QThread::msleep(50);
    pool.setExpiryTimeout(expiry);
    for (int i = 0; i < int(page.size()); ++i) {
        SCOPED_TRACE(i);
        auto fresh = textFrom(properties(i));
        if (i % 4 == 3)
            edit(*fresh);
        // The first drawing uses a layout made on a thread that may be gone. It must not lean on
        // anything that ended with that thread, such as its fonts, and has to match the fresh text
        // pixel for pixel.
        EXPECT_EQ(drawn(*page[i]), drawn(*fresh));
    }
}
