/*
 * Simulates key presses in the panel's link and alt text fields, comparing the text colour on show
 * with the value held by the selected graphic. A field has its editing colour while typing is
 * under way and 008000 once the value is stored. The graphic must be selected before typing, as
 * the panel's fields write to the selection.
 */
#include "InspectorTestSupport.h"

#include "inspector/links/LinkFieldStates.h"
#include "inspector/panel/InspectorControls.h"
#include "model/SKTImage.h"
#include "profile/services/HexColor.h"

namespace {

// Gives the palette's Text colour as hex digits without a leading #, the form of expected values
// such as 008000.
QString textColor(const QLineEdit& field)
{
    return DataCentre::asHexString(field.palette().color(QPalette::Text));
}

class LinkFieldStatesTest : public InspectorTest {};

TEST_F(LinkFieldStatesTest, TypingTurnsTheLinkBlueAndCommittingStoresItAndTurnsItGreen)
{
    SKTWindowController& window = openBoundWindow();
    const auto box = addRectangle(window, QRectF(10, 10, 100, 50));
    select(window, IndexSet{0});
    QLineEdit& link = *panel(window).controls().hyperLinkTextField;
    QLineEdit& alt = *panel(window).controls().altTextField;

    link.setFocus();
    QTest::keyClicks(&link, QStringLiteral("about.html"));
    EXPECT_EQ(textColor(link), LinkFieldStates::kLinkEditingColor);
    // Nothing was typed here: typing in the link field recolours both fields.
    EXPECT_EQ(textColor(alt), LinkFieldStates::kAltTextEditingColor);
    // Keystrokes alone leave the graphic unchanged; the link is stored on Return.
    EXPECT_TRUE(box->link().isEmpty());

    QTest::keyClick(&link, Qt::Key_Return);
    EXPECT_EQ(box->link(), QStringLiteral("about.html"));
    EXPECT_EQ(textColor(link), QStringLiteral("008000"));
    EXPECT_FALSE(link.hasFocus());
}

TEST_F(LinkFieldStatesTest, TheAltTextCommitsGreenAndTheSearchFieldMarksTheLinkEdited)
{
    SKTWindowController& window = openBoundWindow();
    const auto box = addGraphic<SKTImage>(window, QRectF(10, 10, 100, 50));
    select(window, IndexSet{0});
    QLineEdit& alt = *panel(window).controls().altTextField;
    typeInto(alt, QStringLiteral("A red box"));
    EXPECT_EQ(box->altText(), QStringLiteral("A red box"));
    EXPECT_EQ(textColor(alt), QStringLiteral("008000"));

    // The alt field has just been seen green, so the last check shows that typing in the search
    // field recolours even a committed field.
    QTest::keyClicks(window.searchField(), QStringLiteral("ab"));
    EXPECT_EQ(textColor(*panel(window).controls().hyperLinkTextField), LinkFieldStates::kLinkEditingColor);
    EXPECT_EQ(textColor(alt), LinkFieldStates::kAltTextEditingColor);
}

} // namespace
