/*
 * Drives the object library as a user would: it lists a product's items, clicks them and drags
 * them, then checks geometry, highlight and the data a drag carries. The product key comes from
 * the shared DataCentre profile and the page extension from the call to showObjectsList, so the
 * key has to be in place before the list is built. The fixture's show() keeps that order. Because
 * the profile is shared by the whole process, the fixture saves it before each test and puts it
 * back afterwards.
 */
#include "inspector/library/ObjectLibraryView.h"
#include "canvas/drop/DragCodePasteboard.h"
#include "inspector/library/DragIconView.h"
#include "profile/DataCentre.h"

#include <gtest/gtest.h>

#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QScrollArea>
#include <QTest>

namespace {

class ObjectLibraryViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The copy is taken before the reset, since TearDown writes it back for whichever test
        // runs next.
        m_saved = DataCentre::profile();
        DataCentre::resetProfile();
        library.resize(270, 510);
        // The library has to be on screen before a test asks for a list: a hidden one puts off
        // building until it is shown, and objectCatalogue() would still be empty.
        library.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&library));
    }
    void TearDown() override { DataCentre::mutableProfile() = m_saved; }

    // Sets the key first because showObjectsList is given just the extension and takes the key
    // from the profile. Each call builds the list anew, so views fetched with item() should be
    // fetched again afterwards.
    void show(const QString& key, const QString& extension)
    {
        DataCentre::mutableProfile().objectCatalogName = key;
        library.showObjectsList(extension);
    }
    DragIconView* item(int index) const { return library.objectCatalogue().at(index); }

    ObjectLibraryView library;

private:
    ProductProfile m_saved;
};

TEST_F(ObjectLibraryViewTest, ListsTheItemsOfTheKeyOneUnderTheOther)
{
    // One library goes through all these cases, so each row also checks that the items of the
    // previous key are gone.
    const struct {
        const char* key;
        const char* extension;
        int items;
    } cases[] = {{"Velk", "html", 17},
                 {"Velk", "php", 24},
                 {"Tazmir", "php", 61},
                 {"Crovane", "php", 55},
                 {"Mail", "php", 24},
                 {"Chart", "php", 18},
                 {"Forms", "php", 19},
                 {"ResponsiveForms", "php", 19},
                 {"Label", "php", 37},
                 {"Flyer", "php", 57},
                 {"GreetingCard", "php", 56},
                 {"Markup", "php", 73},
                 {"MarkupExpress", "php", 62},
                 {"LummetMarkup", "php", 4},
                 {"Manual", "php", 80},
                 {"familyTree", "php", 29},
                 {"AllMyWendrils2", "php", 4},
                 {"QuorvikVirAvivu", "php", 49},
                 {"Shop", "php", 7},
                 {"Cards", "php", 0},
                 {"", "html", 0}};
    for (const auto& c : cases) {
        show(c.key, c.extension);
        QWidget* list = library.dragObjectsClipView();
        ASSERT_EQ(library.objectCatalogue().size(), c.items) << c.key << " " << c.extension;
        // 75 for each item, plus 30 for the header and 30 left free at the bottom: 17 items make
        // 1335, and none make 60.
        EXPECT_EQ(list->height(), 75 * c.items + 60) << c.key;
        EXPECT_EQ(list->findChildren<DragIconView*>().size(), c.items) << c.key;
        for (int n = 0; n < c.items; ++n) {
            // Items start below the 30-high header, so the first is at y 30 and the third at 180.
            EXPECT_EQ(item(n)->geometry(), QRect(0, 30 + 75 * n, list->width(), 75)) << c.key << " " << n;
            EXPECT_TRUE(item(n)->isVisible());
        }
    }
}

TEST_F(ObjectLibraryViewTest, HeaderAloneForAProductWithoutItems)
{
    show("Cards", "php");
    QWidget* list = library.dragObjectsClipView();
    EXPECT_EQ(list->height(), 60);
    auto* header = list->findChild<QLabel*>("dragObjectsHeader");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->text(), "Drag and drop to add");
    EXPECT_EQ(header->geometry(), QRect(0, 0, list->width(), 30));
    EXPECT_EQ(library.dragObjectsScrollView()->widget(), list);
}

TEST_F(ObjectLibraryViewTest, ALibraryNotYetOnScreenBuildsWhenShownAtItsWidth)
{
    // A second library is needed because the fixture's own is already on screen.
    ObjectLibraryView hidden;
    hidden.resize(270, 510);
    DataCentre::mutableProfile().objectCatalogName = QStringLiteral("Velk");
    // Asked for while hidden, the list is remembered but not built. Its items take the width of
    // the viewport, which is checked once the window has been shown.
    hidden.showObjectsList(QStringLiteral("php"));
    EXPECT_TRUE(hidden.objectCatalogue().isEmpty());
    hidden.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hidden));
    ASSERT_EQ(hidden.objectCatalogue().size(), 24);
    EXPECT_EQ(hidden.objectCatalogue().first()->width(), hidden.dragObjectsScrollView()->viewport()->width());
}

TEST_F(ObjectLibraryViewTest, ItemShowsIconTitleAndDescription)
{
    show("Velk", "php");
    DragIconView* textField = item(0);
    EXPECT_EQ(textField->objectName(), "velk_textfield");
    auto* icon = textField->findChild<QLabel*>("iconImageView");
    auto* label = textField->findChild<QLabel*>("iconLabel");
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(icon->geometry(), QRect(10, 10, 30, 30));
    // The label begins at 50, right of the icon, and ends 10 short of the item's right edge, which
    // together make the 60 taken off the width.
    EXPECT_EQ(label->geometry(), QRect(50, 10, textField->width() - 60, 75));
    EXPECT_FALSE(icon->pixmap().isNull());
    EXPECT_TRUE(label->text().contains("font-weight:bold"));
    EXPECT_TRUE(label->text().contains(">Text Field</span> <span"));

    // Markup in a description is shown as text, not applied.
    show("Tazmir", "php");
    // Views carry their item's code as object name, so one can be found without knowing its
    // position.
    DragIconView* rich =
        library.dragObjectsClipView()->findChild<DragIconView*>("velk_textbox_body_tazmir_rich");
    ASSERT_NE(rich, nullptr);
    EXPECT_TRUE(rich->iconLabelString().contains("&lt;i&gt; for italics"));
}

TEST_F(ObjectLibraryViewTest, ClickingAThenBHighlightsOnlyB)
{
    show("Markup", "php");
    // (60, 40) falls on the label, which starts at x 50. The second click, at (15, 15), falls
    // inside the icon's square from 10 to 40, so both parts of an item are tried.
    QTest::mouseClick(item(2), Qt::LeftButton, {}, QPoint(60, 40));
    EXPECT_TRUE(item(2)->highlightFlag());
    QTest::mouseClick(item(5), Qt::LeftButton, {}, QPoint(15, 15)); // on the icon
    for (int n = 0; n < library.objectCatalogue().size(); ++n)
        EXPECT_EQ(item(n)->highlightFlag(), n == 5) << n;

    // The highlight is painted behind the item.
    EXPECT_EQ(item(5)->grab().toImage().pixelColor(5, 60), QColor(0xF5, 0xF5, 0xF5));
    // (5, 60) lies left of both icon and label, so the colour read there is the item's background.
    EXPECT_NE(item(2)->grab().toImage().pixelColor(5, 60), QColor(0xF5, 0xF5, 0xF5));

    // A rebuild starts without a highlight.
    show("Markup", "php");
    for (DragIconView* view : library.objectCatalogue())
        EXPECT_FALSE(view->highlightFlag());
}

TEST_F(ObjectLibraryViewTest, APressInOneLibraryClearsTheHighlightOfAnother)
{
    show("Velk", "php");
    // The highlight is single across libraries, not one per library, so a second window is opened
    // to show that its press reaches the first.
    ObjectLibraryView other;
    other.resize(270, 510);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    other.showObjectsList("php");
    QTest::mouseClick(item(1), Qt::LeftButton, {}, QPoint(60, 40));
    QTest::mouseClick(other.objectCatalogue().at(3), Qt::LeftButton, {}, QPoint(60, 40));
    EXPECT_FALSE(item(1)->highlightFlag());
    EXPECT_TRUE(other.objectCatalogue().at(3)->highlightFlag());
}

// Presses an item and drags from it; answers the drag it started, if any.
QDrag* dragFrom(DragIconView* view)
{
    // The move covers 30 across and 10 down, beyond Qt's default distance for starting a drag. The
    // QDrag is found as a child of the view, its drag source, and belongs to it. It is looked up
    // while the button is down, and the release then leaves no button held for the next case. The
    // result is null when no drag began.
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(60, 40));
    QTest::mouseMove(view, QPoint(90, 50));
    QDrag* drag = view->findChild<QDrag*>();
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(90, 50));
    return drag;
}

// The title tells apart the items that share a code, as the family tree's relations do.
TEST_F(ObjectLibraryViewTest, DraggingAnItemCarriesItsCodeAndTitle)
{
    DataCentre::mutableProfile().dragInspector = true;
    const struct {
        const char* key;
        const char* title;
        const char* code;
    } cases[] = {{"Velk", "Photo", "velk_photo"},
                 {"Tazmir", "Navigation Bar - Mega Menu", "velk_navbar"},
                 {"Manual", "Code Snippet", "velk_htmlsnippet"},
                 {"GreetingCard", "Zoom Bubble", "velk_zoom_bubble_circle"},
                 {"familyTree", "Cousin", "velk_sibling"}};
    for (const auto& c : cases) {
        show(c.key, "php");
        DragIconView* view = nullptr;
        for (DragIconView* candidate : library.objectCatalogue()) {
            // Titles can repeat, as "Zoom Bubble" does, so the first match in list order is taken.
            // For GreetingCard that is the circle.
            if (candidate->objectTitle() == c.title) {
                view = candidate;
                break;
            }
        }
        ASSERT_NE(view, nullptr) << c.title;
        // The library is 510 high and shows only a few items at a time, so one further down has to
        // be scrolled into view before it is pressed.
        library.dragObjectsScrollView()->ensureWidgetVisible(view);
        QDrag* drag = dragFrom(view);
        ASSERT_NE(drag, nullptr) << c.title;
        const QMimeData* data = drag->mimeData();
        // The order of the formats is compared too: code, then title, then plain text.
        EXPECT_EQ(data->formats(),
                  (QStringList{QString(kDragCodeMimeType), QString(kDragItemTitleMimeType), "text/plain"}))
            << c.title;
        EXPECT_EQ(dragCodeFromMimeData(*data), c.code) << c.title;
        EXPECT_EQ(dragItemTitleFromMimeData(*data), c.title);
        EXPECT_EQ(data->text(), c.code);
        EXPECT_FALSE(data->hasUrls());
        EXPECT_EQ(drag->pixmap().size(), QSize(30, 30));
    }
}

TEST_F(ObjectLibraryViewTest, WithoutDraggingAPressStillHighlights)
{
    // With dragInspector off the same gesture starts no drag, but the press must still mark the
    // item.
    DataCentre::mutableProfile().dragInspector = false;
    show("Velk", "php");
    EXPECT_EQ(dragFrom(item(0)), nullptr);
    EXPECT_TRUE(item(0)->highlightFlag());
}

TEST(DragCodePasteboard, OtherDataCarriesNoCode)
{
    // The text spells a real code, yet it is not taken for one, because the code is read from its
    // own MIME type.
    QMimeData plain;
    plain.setText("velk_photo");
    EXPECT_TRUE(dragCodeFromMimeData(plain).isNull());
    // The function hands over a raw pointer, which the unique_ptr deletes.
    std::unique_ptr<QMimeData> empty(newDragCodeMimeData({}));
    EXPECT_TRUE(dragCodeFromMimeData(*empty).isEmpty());
}

} // namespace
