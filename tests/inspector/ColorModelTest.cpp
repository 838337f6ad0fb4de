/*
 * Follows a colour from the palette to its target. A target's button opens a panel of swatches,
 * the chosen swatch hands over its colour string, and that string lands on the selected graphics
 * or on the page, after which the button shows it. Some tests call the colour functions directly
 * on graphics without a window, others go through a window's inspector panel, and one compares two
 * saved pages. The target being coloured is static state in ColorModel, so the fixture puts it
 * back after a test. A graphic holds both a hex string and a QColor for a colour, and the tests
 * check the two separately.
 */
#include "InspectorTestSupport.h"

#include "document/facade/SKTDocument.h"
#include "inspector/color/ColorApplication.h"
#include "inspector/color/ColorModel.h"
#include "inspector/color/ColorSwatchPanel.h"
#include "model/ColorTarget.h"
#include "model/SKTImage.h"
#include "model/SKTLine.h"
#include "model/SKTTable.h"
#include "model/SKTText.h"
#include "platform/Format.h"
#include "platform/transfer/ZipArchive.h"
#include "window/pages/VelkNSButton.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

class ColorModelTest : public InspectorTest {
protected:
    // The selected target outlives the window, since it is static. It goes back to ShapeFill here
    // so that a test does not start with the target an earlier one chose.
    void TearDown() override
    {
        ColorModel::setSelectedColorType(ColorTarget::ShapeFill);
        InspectorTest::TearDown();
    }

    // Builds a palette whose first entry is the clear colour and whose entry i repeats i as two
    // hex digits three times: entry 3 is "030303", entry 19 is "131313". The clear entry is there
    // whatever the count, so palette(0) still gives one colour. Two digits are enough up to entry
    // 255; beyond that the strings would grow longer than six characters.
    static QStringList palette(int entries)
    {
        QStringList colours = {"CLEAR0"};
        for (int i = 1; i < entries; ++i)
            colours << QStringLiteral("%1%1%1").arg(i, 2, 16, QLatin1Char('0')).toUpper();
        return colours;
    }

    // Opens the swatches of the target's button and picks the swatch with the colour string.
    static void pick(SKTWindowController& window, int target, const QString& colorString)
    {
        ColorModel& colors = panel(window).colors();
        // The panel must be opened first: opening it sets the target, and pickedAColor receives
        // nothing but the swatch, so it relies on that target.
        colors.showColorSelectorPopOver(colors.colorButton(target));
        for (VelkNSButton* swatch : colors.colorPanelSelectorView()->colorButtonMutableArray()) {
            if (swatch->buttonColorString() == colorString) {
                // Goes straight to the model without a mouse click, so a swatch that is disabled
                // for the target can be picked too. The return keeps a second swatch of the same
                // colour from being picked as well.
                colors.pickedAColor(*swatch);
                return;
            }
        }
        // This failure does not stop the calling test, whose later expectations then run against
        // the unchanged colours.
        ADD_FAILURE() << "no swatch " << colorString.toStdString();
    }
};

TEST_F(ColorModelTest, SwatchesRunTwentyToARowAndAPartialRowStillShows)
{
    // Forty swatches of 20 by 20 fill two rows of twenty: 20 * 20 = 400 wide and 2 * 20 = 40 high.
    ColorSwatchPanel forty(palette(40), false, QString());
    EXPECT_EQ(forty.size(), QSize(400, 40));
    ASSERT_EQ(forty.colorButtonMutableArray().size(), 40);
    // The first and last swatch of both rows. Index 19 sits at x 380, y 0, and index 20 wraps
    // round to x 0, y 20.
    for (int i : {0, 19, 20, 39})
        EXPECT_EQ(forty.colorButtonMutableArray().at(i)->geometry(), QRect((i % 20) * 20, (i / 20) * 20, 20, 20));

    // The last argument is the colour to mark. "030303" is entry 3 of the palette, so the swatch
    // at index 3 has the border and its neighbour has none.
    ColorSwatchPanel few(palette(5), false, QStringLiteral("030303"));
    EXPECT_EQ(few.height(), 20);
    EXPECT_EQ(few.colorButtonMutableArray().size(), 5);
    EXPECT_TRUE(few.colorButtonMutableArray().at(3)->borderFlag());
    EXPECT_FALSE(few.colorButtonMutableArray().at(2)->borderFlag());
    // One swatch past two full rows opens a third, so the height rounds up to 3 * 20 = 60.
    EXPECT_EQ(ColorSwatchPanel(palette(41), false, QString()).height(), 60);
}

TEST_F(ColorModelTest, TheClearSwatchIsOfferedOnlyWhereTransparencyFits)
{
    DataCentre::mutableProfile().colorPalette = palette(3);
    SKTWindowController& window = openWindow();
    ColorModel& colors = panel(window).colors();
    // Walks the whole target table, so a target added there is tested here too and is expected to
    // offer the clear swatch unless line and text are told apart below.
    for (const ColorTargetRow& row : colorTargetTable()) {
        colors.showColorSelectorPopOver(colors.colorButton(row.target));
        EXPECT_EQ(ColorModel::selectedColorType(), row.target);
        // Text and borders are the two targets that cannot be made clear. The clear swatch stays
        // first in the panel for them but is disabled, so the positions of the other swatches do
        // not shift.
        const bool disabled = row.target == ColorTarget::Text || row.target == ColorTarget::Border;
        EXPECT_EQ(colors.colorPanelSelectorView()->colorButtonMutableArray().first()->isEnabled(), !disabled)
            << row.popupTitle;
    }
}

TEST_F(ColorModelTest, PickingAppliesByTargetAndKind)
{
    // These graphics belong to no document. applyPickedColor works on the list it is given and
    // returns the graphics that took the colour, in list order, which is what the comparisons
    // below check.
    auto text = std::make_shared<SKTText>();
    auto table = std::make_shared<SKTTable>();
    auto line = std::make_shared<SKTLine>();
    auto image = std::make_shared<SKTImage>();
    const GraphicList all = {text, table, line, image};

    // Text cannot be transparent, so the clear string gives a black font colour while the string
    // itself is stored as "CLEAR0". Line and image have no text colour and are left out of the
    // result.
    EXPECT_EQ(ColorApplication::applyPickedColor(ColorTarget::Text, "CLEAR0", all), (GraphicList{text, table}));
    EXPECT_EQ(text->fontColor(), QColor(Qt::black));
    EXPECT_EQ(text->textHexColorString(), QStringLiteral("CLEAR0"));

    // A border colour is the one target here that reaches all four kinds. Clear again becomes
    // black as a QColor and stays "CLEAR0" as a string.
    EXPECT_EQ(ColorApplication::applyPickedColor(ColorTarget::Border, "CLEAR0", all), all);
    EXPECT_EQ(line->borderColor(), QColor(Qt::black));
    EXPECT_EQ(image->borderHexColorString(), QStringLiteral("CLEAR0"));

    // For a fill, clear does mean transparent: the alpha becomes 0, unlike the black that text and
    // borders get.
    EXPECT_EQ(ColorApplication::applyPickedColor(ColorTarget::ShapeFill, "CLEAR0", all), (GraphicList{text, table}));
    EXPECT_EQ(text->fillColor().alpha(), 0);
    EXPECT_EQ(table->backgroundHexColorString(), QStringLiteral("CLEAR0"));

    // The line comes first in the list and is passed over, so the result holds the text alone.
    EXPECT_EQ(ColorApplication::applyPickedColor(ColorTarget::HoverText, "00FF00", {line, text}), GraphicList{text});
    EXPECT_EQ(text->hoverTextColorString(), QStringLiteral("00FF00"));
    EXPECT_EQ(ColorApplication::applyPickedColor(ColorTarget::HoverBackground, "0000FF", all),
              (GraphicList{text, table}));
    EXPECT_EQ(table->hoverColorString(), QStringLiteral("0000FF"));
    // A target outside the table colours the fill.
    ColorApplication::applyPickedColor(9, "112233", {text});
    EXPECT_EQ(text->backgroundHexColorString(), QStringLiteral("112233"));
    // The page colour belongs to the window and not to a graphic, so the canvas target changes no
    // graphic and returns an empty list.
    EXPECT_TRUE(ColorApplication::applyPickedColor(ColorTarget::Canvas, "112233", all).isEmpty());
}

TEST_F(ColorModelTest, ASwatchColoursTheSelectionAndTheButtonsFollow)
{
    // pick looks a swatch up by its string, so the colours used below have to be in this palette.
    DataCentre::mutableProfile().colorPalette = {"CLEAR0", "FF0000", "336699"};
    SKTWindowController& window = openDocumentWindow();
    const auto box = addGraphic<SKTText>(window, QRectF(10, 10, 100, 40));
    window.graphicView()->changeSelectionIndexes({0});
    // Adding the box may have marked the document as edited. Clearing the mark lets the later
    // check show that the pick sets it.
    window.document()->setDocumentEdited(false);

    pick(window, ColorTarget::ShapeFill, "336699");
    EXPECT_EQ(box->backgroundHexColorString(), QStringLiteral("336699"));
    EXPECT_TRUE(window.document()->isDocumentEdited());
    QPushButton* shape = panel(window).colors().colorButton(ColorTarget::ShapeFill);
    EXPECT_EQ(shape->text(), QStringLiteral("336699"));
    // The fill is recorded for undo.
    window.document()->undoManager().undo();
    // Undo has to take back the QColor as well, not just the string on the button.
    EXPECT_NE(box->fillColor(), QColor(0x33, 0x66, 0x99));

    // The clear swatch is disabled for text, but pick bypasses the mouse and reaches the model
    // anyway. This covers the black fallback through the full path from swatch to box.
    pick(window, ColorTarget::Text, "CLEAR0");
    EXPECT_EQ(box->textHexColorString(), QStringLiteral("CLEAR0"));
    EXPECT_EQ(box->fontColor(), QColor(Qt::black));
}

TEST_F(ColorModelTest, AClickOnABoxOnTheCanvasSendsItsColoursToTheButtons)
{
    SKTWindowController& window = openDocumentWindow();
    // A click into an inactive window only activates it.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto box = addRectangle(window, QRectF(50, 50, 120, 80));
    box->setSelectable(true);
    box->setFillColor(QColor(0x33, 0x66, 0x99));
    // The buttons show the hex strings. Text and border get no matching QColor here, yet their
    // strings are expected on the buttons after the click.
    box->setBackgroundHexColorString(QStringLiteral("336699"));
    box->setTextHexColorString(QStringLiteral("FF8800"));
    box->setBorderHexColorString(QStringLiteral("00AA11"));
    const ColorModel& colors = panel(window).colors();
    // Makes sure that the button does not show the box's colour already, so that the match further
    // down can be put down to the click.
    EXPECT_NE(colors.colorButton(ColorTarget::ShapeFill)->text(), QStringLiteral("336699"));

    SKTGraphicView& view = *window.graphicView();
    // The point (100, 90) is in page coordinates, inside the box that spans x 50 to 170 and y 50
    // to 130. The canvas transform turns it into the widget coordinates that a mouse event needs.
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier,
                      view.canvasTransform().map(QPointF(100, 90)).toPoint());

    EXPECT_EQ(view.selectedGraphics(), GraphicList({box}));
    EXPECT_EQ(colors.colorButton(ColorTarget::ShapeFill)->text(), QStringLiteral("336699"));
    EXPECT_EQ(colors.colorButton(ColorTarget::Text)->text(), QStringLiteral("FF8800"));
    EXPECT_EQ(colors.colorButton(ColorTarget::Border)->text(), QStringLiteral("00AA11"));
}

TEST_F(ColorModelTest, TheButtonsShowTheColoursOfEachObjectSelectedInTurn)
{
    DataCentre::mutableProfile().colorPalette = {"CLEAR0", "FF0000", "336699"};
    SKTWindowController& window = openDocumentWindow();
    // The two looks share no colour, so a button left over from the previous selection shows up as
    // a mismatch. The first has a clear border to cover the button's "Clear" caption.
    const struct {
        const char* text;
        const char* fill;
        const char* border;
    } looks[] = {{"FFFF00", "8B0000", "CLEAR0"}, {"112233", "F5F5F5", "00FF00"}};
    QList<std::shared_ptr<SKTText>> boxes;
    for (const auto& look : looks) {
        // The boxes are 150 apart and 100 wide, at x 10 and x 160, so they do not overlap.
        auto box = addGraphic<SKTText>(window, QRectF(10 + 150 * boxes.size(), 10, 100, 40));
        box->setTextHexColorString(QString::fromLatin1(look.text));
        // The setters for string and QColor are called separately, so both are set to the same
        // colour. QColor needs the leading # to read the hex digits.
        box->setFontColor(QColor(u'#' + QString::fromLatin1(look.text)));
        box->setBackgroundHexColorString(QString::fromLatin1(look.fill));
        box->setFillColor(QColor(u'#' + QString::fromLatin1(look.fill)));
        box->setBorderHexColorString(QString::fromLatin1(look.border));
        boxes << box;
    }
    ColorModel& colors = panel(window).colors();
    // The clear border is the special case: the box stores "CLEAR0" but the button reads "Clear".
    // Other colours appear as their own string.
    const auto expectShown = [&](const auto& look) {
        const QString border = QString::fromLatin1(look.border);
        EXPECT_EQ(colors.colorButton(ColorTarget::Text)->text(), QString::fromLatin1(look.text));
        EXPECT_EQ(colors.colorButton(ColorTarget::ShapeFill)->text(), QString::fromLatin1(look.fill));
        EXPECT_EQ(colors.colorButton(ColorTarget::Border)->text(),
                  border == QLatin1String("CLEAR0") ? QStringLiteral("Clear") : border);
    };
    // A second round selects the first box after the second one, so the change is tested in both
    // directions and not just from a fresh window.
    for (int round = 0; round < 2; ++round) {
        for (int i : {0, 1}) {
            window.graphicView()->changeSelectionIndexes({i});
            expectShown(looks[i]);
        }
    }

    // Changing the text colour of the first box changes that and nothing else of it.
    window.graphicView()->changeSelectionIndexes({0});
    // Taken just before the pick, so the comparison below sees what the pick alone changed.
    GraphicPropertyDictionary before = boxes[0]->properties();
    pick(window, ColorTarget::Text, "336699");
    GraphicPropertyDictionary after = boxes[0]->properties();
    EXPECT_EQ(boxes[0]->borderHexColorString(), QStringLiteral("CLEAR0"));
    EXPECT_EQ(colors.colorButton(ColorTarget::Border)->text(), QStringLiteral("Clear"));
    EXPECT_EQ(after.value(QStringLiteral("textHexColorString")).toString(), QStringLiteral("336699"));
    // Skips what a text colour may rightly touch: the two colour values, and keys with "Text" or
    // "RTF" in them. The match is case sensitive, so "textHexColorString" does not contain "Text"
    // and must be named on its own, while other keys starting with a small "text" are still
    // compared.
    for (const QString& key : before.keys()) {
        if (key != QLatin1String("textHexColorString") && key != QLatin1String("fontColor") &&
            !key.contains(QLatin1String("Text"), Qt::CaseSensitive) && !key.contains(QLatin1String("RTF"))) {
            EXPECT_EQ(after.value(key), before.value(key)) << key.toStdString();
        }
    }
}

// A new text colour chosen with the inspector's text colour button changes that colour in the saved page
// and nothing else: the page's texts before and after differ in that value alone.
TEST_F(ColorModelTest, ChangingOneColourChangesOnlyThatValueInTheSavedPage)
{
    DataCentre::mutableProfile().colorPalette = {"CLEAR0", "FF0000", "336699"};
    SKTWindowController& window = openDocumentWindow();
    SKTDocument& document = *window.document();
    document.setTempSavePathLocal(pathInHome(QStringLiteral("work/home")));
    // The working folder has to exist before the page is saved.
    ASSERT_TRUE(QDir().mkpath(document.tempSavePathLocal()));
    document.setPageFileExtension(QStringLiteral("html"));
    auto box = std::make_shared<SKTText>();
    box->initWithProperties({{QStringLiteral("textString"), QStringLiteral("Opening hours")},
                             {QStringLiteral("bounds"), Format::rect(QRectF(20, 20, 200, 50))},
                             {QStringLiteral("textType"), QStringLiteral("Text")},
                             {QStringLiteral("fontFamily"), QStringLiteral("Lato")},
                             {QStringLiteral("fontSize"), QStringLiteral("18")}});
    box->setTextHexColorString(QStringLiteral("FFFF00"));
    box->setFontColor(QColor(0xFF, 0xFF, 0x00));
    box->setBackgroundHexColorString(QStringLiteral("8B0000"));
    box->setFillColor(QColor(0x8B, 0x00, 0x00));
    box->setBorderHexColorString(QStringLiteral("CLEAR0"));
    // The box goes in at index 0, which is the index the selection below uses.
    document.insertGraphics({box}, {0});

    // The texts of the page document, by file name; its pictures aside.
    const auto savedTexts = [&](const QString& name) {
        // Both saves go under one file name, so that the page is named alike in both.
        const QString folder = pathInHome(QStringLiteral("saved/") + name);
        EXPECT_TRUE(QDir().mkpath(folder));
        const QString location = QDir(folder).filePath(QStringLiteral("home.velkpage"));
        EXPECT_TRUE(document.saveThisPage(location, 0));
        QTemporaryDir unpacked;
        ZipArchive zip;
        // The archive is opened before it is unpacked, and a negative result from unzip counts as
        // a failure.
        EXPECT_TRUE(zip.openZip(location) && zip.unzip(unpacked.path()) >= 0);
        QMap<QString, QString> texts;
        QDirIterator files(unpacked.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QFileInfo file(files.next());
            // Pictures are binary, so decoding them as UTF-8 and comparing them as text would mean
            // nothing. The suffix is lower-cased so that "PNG" is skipped too.
            if (QStringList({"png", "jpg", "jpeg", "gif"}).contains(file.suffix().toLower()))
                continue;
            QFile in(file.filePath());
            EXPECT_TRUE(in.open(QIODevice::ReadOnly));
            // Each save is unpacked into its own temporary folder, which is removed when the
            // lambda returns. Keys relative to that folder let the two saves be matched file by
            // file.
            texts.insert(QDir(unpacked.path()).relativeFilePath(file.filePath()),
                         QString::fromUtf8(in.readAll()));
        }
        return texts;
    };
    const QMap<QString, QString> before = savedTexts(QStringLiteral("before"));
    ASSERT_FALSE(before.isEmpty());
    // Proves that the old colour really is written to the page. Without it the comparison could
    // pass on a page that holds no text colour at all.
    ASSERT_TRUE(std::any_of(before.cbegin(), before.cend(), [](const QString& text) {
        return text.contains(QStringLiteral("color:#FFFF00"));
    }));
    // The new colour must not occur beforehand, because the check at the end turns every 336699
    // back into FFFF00. One that was there already would be turned back as well and look like a
    // difference.
    for (const QString& text : before)
        ASSERT_FALSE(text.contains(QStringLiteral("336699"), Qt::CaseInsensitive));

    // Saving ends the selection; the box is selected again before its colour is chosen.
    window.graphicView()->changeSelectionIndexes({0});
    QPushButton* textColour = panel(window).colors().colorButton(ColorTarget::Text);
    // Real clicks on the button and the swatch, unlike pick, so the visible and enabled state of
    // both matters here.
    QTest::mouseClick(textColour, Qt::LeftButton);
    const QList<VelkNSButton*> swatches =
        panel(window).colors().colorPanelSelectorView()->colorButtonMutableArray();
    // One swatch for each of the three palette entries, so index 2 is "336699".
    ASSERT_EQ(swatches.size(), 3);
    ASSERT_TRUE(swatches.at(2)->isVisible());
    QTest::mouseClick(swatches.at(2), Qt::LeftButton);
    ASSERT_EQ(box->textHexColorString(), QStringLiteral("336699"));

    const QMap<QString, QString> after = savedTexts(QStringLiteral("after"));
    // The same files must be in both saves, or the lookups by key below would compare against
    // empty strings.
    ASSERT_EQ(after.keys(), before.keys());
    bool changed = false;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        changed = changed || it.value() != before.value(it.key());
        QString back = it.value();
        // Undoes the expected change in the text. If the result equals the old file, the colour
        // was the sole difference.
        back.replace(QStringLiteral("336699"), QStringLiteral("FFFF00"));
        EXPECT_EQ(back, before.value(it.key())) << it.key().toStdString();
    }
    // Files that are identical in both saves pass the loop as well, so this asks for at least one
    // that changed.
    EXPECT_TRUE(changed) << "the saved page holds the new colour";
}

TEST_F(ColorModelTest, TheCanvasTargetSetsOnlyThePageColour)
{
    DataCentre::mutableProfile().colorPalette = {"CLEAR0", "FF0000", "336699"};
    SKTWindowController& window = openWindow();
    const auto box = addGraphic<SKTText>(window, QRectF(10, 10, 100, 40));
    window.graphicView()->changeSelectionIndexes({0});
    // The box stays selected while the page colour is picked, so its fill is noted to show that
    // the selection is not coloured along with the page.
    const QString fill = box->backgroundHexColorString();

    pick(window, ColorTarget::Canvas, "FF0000");
    EXPECT_EQ(window.getDocumentColorHexString(), QStringLiteral("FF0000"));
    EXPECT_EQ(window.getDocumentColor().color(), QColor(Qt::red));
    EXPECT_EQ(box->backgroundHexColorString(), fill);
    EXPECT_EQ(panel(window).colors().colorButton(ColorTarget::Canvas)->text(), QStringLiteral("FF0000"));

    pick(window, ColorTarget::Canvas, "CLEAR0");
    QPushButton* canvas = panel(window).colors().colorButton(ColorTarget::Canvas);
    EXPECT_EQ(canvas->text(), QStringLiteral("Clear"));
    // A clear button has no colour of its own to contrast with, and its caption is expected in
    // black.
    EXPECT_TRUE(canvas->styleSheet().contains(QStringLiteral("color: #000000")));
}

TEST_F(ColorModelTest, TheInvertedColourKeepsItsAlpha)
{
    // Each channel becomes 255 minus itself: 255 gives 0, 0 gives 255 and 51 gives 204. The alpha
    // of 128 is carried over.
    EXPECT_EQ(ColorModel::returnInvertedColor(QColor(255, 0, 51, 128)), QColor(0, 255, 204, 128));
    ColorModel::setTypeOfColorFlag(QStringLiteral("Hover Text"));
    EXPECT_EQ(ColorModel::selectedColorType(), ColorTarget::HoverText);
    // A title that matches no target leaves the previous choice standing, so HoverText is still
    // selected.
    ColorModel::setTypeOfColorFlag(QStringLiteral("Nothing"));
    EXPECT_EQ(ColorModel::selectedColorType(), ColorTarget::HoverText);
}

} // namespace
