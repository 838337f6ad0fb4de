/*
 * Opens the canvas's context menu on selected objects, works the popovers it brings up and checks
 * what their save buttons store in the model. Two tests without a canvas first fix the text rules:
 * how a typed link is normalised and how a layer index is read. The fixture tests then add
 * objects, select them, choose a command, fill in widgets found by object name or through the link
 * controller, click save and read the objects back. The selection has to be set before the menu
 * opens, because it decides what is offered. Switches in the shared DataCentre profile can
 * withdraw commands or hide single controls.
 */
#include "ObjectCommandsTestSupport.h"

#include "canvas/popovers/HyperLinkViewController.h"
#include "canvas/popovers/PopoverTexts.h"
#include "canvas/popovers/VelkNSTextField.h"
#include "document/core/DocumentWindow.h"
#include "model/SKTGalleryGrid.h"
#include "model/SKTLine.h"
#include "model/SKTSlideshow.h"
#include "platform/SegmentedControl.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

#include <limits>

// The tooltip, layer index and link popovers of the canvas, opened from its context menu and saved with
// their buttons.

namespace {

TEST(PopoverTexts, LinksAreTrimmedTheirSpacesEncodedAndCutAtTheFirstLineFeed)
{
    // Trimming has to come before the encoding, or the outer spaces of the first case would turn
    // into %20 at both ends. The third case shows that tabs and carriage returns are trimmed as
    // well: a cut at the line feed alone would leave the \r behind. An empty text stays empty.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("  http://a.com/my page \n"), QStringLiteral("http://a.com/my%20page")},
        {QStringLiteral("first.html\nsecond.html"), QStringLiteral("first.html")},
        {QStringLiteral("\t a b \r\n"), QStringLiteral("a%20b")},
        {QString(), QString()},
    };
    for (const auto& [typed, stored] : cases)
        EXPECT_EQ(PopoverTexts::normalizedLink(typed), stored) << typed.toStdString();
}

TEST(PopoverTexts, ALayerIndexIsTheNumberTheTextStartsWith)
{
    // Leading spaces and a sign are accepted, and reading stops at the first character that is no
    // digit. A text without a leading number gives 0, the value an object also has once its manual
    // index is removed. Numbers beyond the range of int stop at its limits and do not wrap round.
    const std::pair<QString, int> cases[] = {
        {QStringLiteral("12abc"), 12},
        {QString(), 0},
        {QStringLiteral("  -7"), -7},
        {QStringLiteral("+5"), 5},
        {QStringLiteral("abc12"), 0},
        {QStringLiteral("99999999999"), std::numeric_limits<int>::max()},
        {QStringLiteral("-99999999999"), std::numeric_limits<int>::min()},
    };
    for (const auto& [typed, index] : cases)
        EXPECT_EQ(PopoverTexts::integerValue(typed), index) << typed.toStdString();
}

// A document window that lists two pages of the website.
class PagesWindow : public DocumentWindow {
public:
    // The overrides from here to grabLastTouchPoint() give neutral answers; the test that uses
    // this window checks what comes of sitePages().
    void hideAllDocPanels() override {}
    void deSelectAllObjects() override {}
    QBrush getDocumentColor() const override { return QBrush(Qt::white); }
    QImage renderCanvas(const QRectF&) override { return {}; }
    QImage findCurrentlySelectedVelkButtonImage(const QString&) override { return {}; }
    QString grabNextImageName() const override { return {}; }
    QPointF grabLastTouchPoint() const override { return {}; }
    SitePageList sitePages() const override
    {
        // Each entry pairs the title with the published name. The order counts: the pop-up puts
        // its prompt at item 0, so Home is item 1 and Contact item 2.
        return {{QStringLiteral("Home"), QStringLiteral("index.html")},
                {QStringLiteral("Contact"), QStringLiteral("contact.html")}};
    }
};

class ObjectPopoversTest : public ObjectCommandsTest {
protected:
    template <class Widget> Widget* inPopover(const char* name) const
    {
        // Gives null both when the canvas has no popover and when the popover has no such child,
        // so a caller checks the result before using it. The lookup runs anew at each call and
        // therefore finds the widget of the popover that is open now.
        return view->velkPopOver() ? view->velkPopOver()->findChild<Widget*>(QLatin1String(name)) : nullptr;
    }
    // Visibility is asked as well as existence, since a popover object may still be there after it
    // has closed.
    bool popoverShown() const { return view->velkPopOver() && view->velkPopOver()->isVisible(); }
    // A failed ASSERT leaves this helper but not the test that called it, so the checks after the
    // click still run and fail in their turn.
    void clickSave(const char* name)
    {
        QPushButton* save = inPopover<QPushButton>(name);
        ASSERT_NE(save, nullptr);
        QTest::mouseClick(save, Qt::LeftButton);
    }
    // Dereferences without a check: call it after the link command has opened the popover.
    HyperLinkViewController& link() const { return *view->hyperLinkViewController(); }
};

TEST_F(ObjectPopoversTest, TheTooltipOfOneImageIsEditedAndCutAtItsFirstLine)
{
    const auto image = addImage(QRectF(20, 20, 80, 60));
    image->setAltText(QStringLiteral("Old"));
    selection.setSelectedGraphics({image});
    ASSERT_TRUE(choose("applyTooltip"));
    ASSERT_TRUE(popoverShown());
    QLineEdit* field = inPopover<QLineEdit>("tooltipTextbox");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), QStringLiteral("Old"));

    // The line feed follows the six letters of "Sunset", so these are stored and the second line
    // is dropped.
    field->setText(QStringLiteral("Sunset\nover the sea"));
    clickSave("saveButton");
    EXPECT_EQ(image->altText(), QStringLiteral("Sunset"));
    EXPECT_FALSE(popoverShown()) << "saving closes the popover";
}

TEST_F(ObjectPopoversTest, TheTooltipIsOfferedForExactlyOneImage)
{
    const auto image = addImage(QRectF(20, 20, 80, 60));
    const auto text = addText(QStringLiteral("caption"), QRectF(20, 100, 80, 30));
    // An image among the selected objects is not enough: the second object withdraws the command,
    // and so does a text box on its own.
    selection.setSelectedGraphics({image, text});
    EXPECT_FALSE(offered("applyTooltip"));
    selection.setSelectedGraphics({text});
    EXPECT_FALSE(offered("applyTooltip"));
    selection.setSelectedGraphics({image});
    EXPECT_TRUE(offered("applyTooltip"));
    // Set last, over the very selection that was accepted one line earlier, so the flag alone
    // explains the refusal.
    DataCentre::mutableProfile().hideTooltipControls = true;
    EXPECT_FALSE(offered("applyTooltip"));
}

TEST_F(ObjectPopoversTest, TheLayerIndexIsSetOnEverySelectedObjectAndRemovedAgain)
{
    const auto text = addText(QStringLiteral("front"), QRectF(20, 20, 80, 30));
    const auto image = addImage(QRectF(20, 60, 80, 60));
    selection.setSelectedGraphics({text, image});
    // Neither object has a manual index yet, so there is nothing to remove.
    EXPECT_FALSE(offered("removeManualLayerIndex"));
    ASSERT_TRUE(choose("applyLayerIndex"));
    QLineEdit* field = inPopover<QLineEdit>("zindexTextbox");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), QString()) << "no manual index shows as an empty field";

    // Read by the same rule as in the test above: 12 is taken, "abc" is dropped, and both selected
    // objects receive the number.
    field->setText(QStringLiteral("12abc"));
    clickSave("saveButton");
    EXPECT_EQ(text->manualLayerIndex(), 12);
    EXPECT_EQ(image->manualLayerIndex(), 12);
    EXPECT_FALSE(popoverShown());

    ASSERT_TRUE(choose("applyLayerIndex"));
    // The reopened field is filled from the stored index, not from the "12abc" typed before.
    EXPECT_EQ(inPopover<QLineEdit>("zindexTextbox")->text(), QStringLiteral("12"));
    // The popover opened just above is left unsaved. Removal needs no popover of its own: it acts
    // on the whole selection at once, and an index of 0 then withdraws the command again.
    ASSERT_TRUE(choose("removeManualLayerIndex"));
    EXPECT_EQ(text->manualLayerIndex(), 0);
    EXPECT_EQ(image->manualLayerIndex(), 0);
    EXPECT_FALSE(offered("removeManualLayerIndex"));
}

TEST_F(ObjectPopoversTest, ATextBoxLinkIsNormalisedAndKeepsItsWindowKindAndClickLists)
{
    const auto text = addText(QStringLiteral("Read more"), QRectF(20, 20, 120, 30));
    // Link, window, kind and click list all get a value first, so that a save which reset one of
    // them would fail the checks at the end.
    text->setLink(QStringLiteral("old.html"));
    text->setLinkOption(QStringLiteral("_blank"));
    text->setLinkType(QStringLiteral("shape"));
    text->setOnClickShowString(QStringLiteral("menu"));
    selection.setSelectedGraphics({text});
    ASSERT_TRUE(choose("applyLinkPopOver"));
    ASSERT_TRUE(popoverShown());
    EXPECT_EQ(link().linkTextbox()->text(), QStringLiteral("old.html"));
    EXPECT_EQ(link().onClickShowTextField()->text(), QStringLiteral("menu"));
    // Segment 1 stands for "_blank" in the window control and for "shape" in the kind control,
    // both loaded from the text box.
    EXPECT_EQ(link().linkOptionSegmentedControl()->selectedSegment(), 1);
    EXPECT_EQ(link().linkTypeSegmentedControl()->selectedSegment(), 1);
    EXPECT_TRUE(link().linkTypeSegmentedControl()->isVisible());
    EXPECT_FALSE(link().selectPagePopButton()->isVisible()) << "a page outside a website lists no pages";

    link().linkTextbox()->setText(QStringLiteral(" my page.html \n"));
    clickSave("saveLinkButton");
    EXPECT_EQ(text->link(), QStringLiteral("my%20page.html"));
    // Saving also puts the normalised link back into the field, which can be read although the
    // popover is closed by then.
    EXPECT_EQ(link().linkTextbox()->text(), QStringLiteral("my%20page.html"));
    EXPECT_EQ(text->linkOption(), QStringLiteral("_blank"));
    EXPECT_EQ(text->linkType(), QStringLiteral("shape"));
    EXPECT_EQ(text->onClickShowString(), QStringLiteral("menu"));
    EXPECT_FALSE(popoverShown());
}

TEST_F(ObjectPopoversTest, TheLinkCommandIsOfferedForTextBoxesImagesAndTablesThatAreNoSection)
{
    const auto text = addText(QStringLiteral("a"), QRectF(10, 10, 50, 20));
    const auto field = addText(QStringLiteral("b"), QRectF(70, 10, 50, 20));
    field->setFormType(QStringLiteral("text"));
    const auto snippet = addText(QStringLiteral("<b>c</b>"), QRectF(130, 10, 50, 20));
    snippet->setTextType(QStringLiteral("HTMLSnippet"));
    const auto image = addImage(QRectF(10, 40, 50, 40));
    const auto table = addTable(1, 2, QPointF(10, 100));
    const auto gallery = std::make_shared<SKTGalleryGrid>();
    const auto line = std::make_shared<SKTLine>();
    // The indexes are those the objects will have after insertion: the gallery goes to the present
    // end and the line one place further.
    document.insertGraphics({gallery, line},
                            {int(document.graphics().size()), int(document.graphics().size()) + 1});

    // The selection is replaced before the menu is opened, so every check below asks a fresh menu
    // about exactly the objects passed in.
    const auto offeredFor = [&](const GraphicList& graphics) {
        selection.setSelectedGraphics(graphics);
        return offered("applyLinkPopOver");
    };
    EXPECT_TRUE(offeredFor({text}));
    EXPECT_TRUE(offeredFor({field}));
    EXPECT_TRUE(offeredFor({image}));
    EXPECT_TRUE(offeredFor({table}));
    // Both objects were accepted alone; together they are refused, because the command works on
    // one object.
    EXPECT_FALSE(offeredFor({text, image}));
    EXPECT_FALSE(offeredFor({gallery}));
    EXPECT_FALSE(offeredFor({line}));
    // The grid type is compared as a whole: "sectionTemplate" begins with "section" but keeps the
    // command, and only the exact word "section" takes it away.
    table->setGridType(QStringLiteral("sectionTemplate"));
    EXPECT_TRUE(offeredFor({table}));
    table->setGridType(QStringLiteral("section"));
    EXPECT_FALSE(offeredFor({table}));

    // An HTML snippet only in the responsive designer, and only with its formatting on.
    EXPECT_FALSE(offeredFor({snippet}));
    // The two conditions are tried in turn: formatting alone is refused, formatting with the
    // responsive profile is accepted, and the profile alone is refused again.
    snippet->setSnippetFormatFlag(true);
    EXPECT_FALSE(offeredFor({snippet}));
    DataCentre::mutableProfile().responsiveDesign = true;
    EXPECT_TRUE(offeredFor({snippet}));
    snippet->setSnippetFormatFlag(false);
    EXPECT_FALSE(offeredFor({snippet}));
    // Overrides the plain text box that was accepted at the start of the test.
    DataCentre::mutableProfile().hideLinkControls = true;
    EXPECT_FALSE(offeredFor({text}));
}

TEST_F(ObjectPopoversTest, AnImageLinkHidesTheLinkKindAndASlideLinkAlsoTheWindow)
{
    const auto image = addImage(QRectF(20, 20, 80, 60));
    // Stored beforehand to show that saving a new link leaves the window choice of the image
    // alone.
    image->setLinkOption(QStringLiteral("_parent"));
    selection.setSelectedGraphics({image});
    ASSERT_TRUE(choose("applyLinkPopOver"));
    EXPECT_FALSE(link().linkTypeSegmentedControl()->isVisible());
    EXPECT_FALSE(link().applyLinkTextLabel()->isVisible());
    EXPECT_TRUE(link().linkOptionSegmentedControl()->isVisible());
    link().linkTextbox()->setText(QStringLiteral("a.html"));
    clickSave("saveLinkButton");
    EXPECT_EQ(image->link(), QStringLiteral("a.html"));
    EXPECT_EQ(image->linkOption(), QStringLiteral("_parent"));

    // The slide command opens the same popover on the current slide of the slideshow.
    auto slideshow = std::make_shared<SKTSlideshow>();
    slideshow->setImageArray({std::make_shared<TransformView>(), std::make_shared<TransformView>()});
    // The second of two slides is made current, so a link written to the first slide or to both
    // would be noticed below.
    slideshow->setCurrentImageIndex(1);
    slideshow->setBounds(QRectF(150, 20, 120, 90));
    document.insertGraphics({slideshow}, {0});
    selection.setSelectedGraphics({slideshow});
    // Selecting the slideshow is enough to bring up its editor. The link command is then called
    // directly on the view and not through the menu.
    ASSERT_TRUE(view->slideshowEditorShown());
    view->applyLinkPopOver();
    EXPECT_FALSE(link().linkTypeSegmentedControl()->isVisible());
    EXPECT_FALSE(link().linkOptionSegmentedControl()->isVisible());
    EXPECT_FALSE(link().linkOptionTextLabel()->isVisible());
    link().linkTextbox()->setText(QStringLiteral("b.html"));
    clickSave("saveLinkButton");
    EXPECT_EQ(slideshow->imageArray().at(1)->link(), QStringLiteral("b.html"));
    EXPECT_EQ(slideshow->imageArray().at(0)->link(), QString());
}

TEST_F(ObjectPopoversTest, ATableLinkGoesIntoTheCellUnderTheClickAndThePictureThere)
{
    // The spot is given as (row, column), so the picture sits in the second row, first column, the
    // cell that is clicked next.
    const auto table = addTable(2, 2, QPointF(20, 20), {{1, 0}});
    selection.setSelectedGraphics({table});
    ASSERT_TRUE(choose("applyLinkPopOver", cellPoint(*table, 1, 0)));
    EXPECT_TRUE(link().linkTypeSegmentedControl()->isVisible());
    link().linkTextbox()->setText(QStringLiteral("page.html"));
    link().onClickHideTextField()->setText(QStringLiteral("intro"));
    clickSave("saveLinkButton");
    // The click fills two objects at one spot, the cell and the picture in it, while the cell
    // above keeps an empty link.
    const std::shared_ptr<myTextView> cell = table->grabSelectedTableCellHelper(1, 0);
    EXPECT_EQ(cell->link(), QStringLiteral("page.html"));
    EXPECT_EQ(cell->onClickHideString(), QStringLiteral("intro"));
    EXPECT_EQ(table->grabSelectedImageAtSpot(1, 0)->link(), QStringLiteral("page.html"));
    EXPECT_EQ(table->grabSelectedTableCellHelper(0, 0)->link(), QString());

    // Reopened on that cell it shows the cell's link; outside every cell it opens empty and saves nothing.
    ASSERT_TRUE(choose("applyLinkPopOver", cellPoint(*table, 1, 0)));
    EXPECT_EQ(link().linkTextbox()->text(), QStringLiteral("page.html"));
    // The table was given 120 x 60 from (20, 20), so this point lies well outside it. The table is
    // still selected, which is why the command is offered although no cell is hit.
    ASSERT_TRUE(choose("applyLinkPopOver", QPointF(350, 250)));
    EXPECT_EQ(link().linkTextbox()->text(), QString());
    link().linkTextbox()->setText(QStringLiteral("other.html"));
    clickSave("saveLinkButton");
    // Runs over all cells, including the one linked before, so a save that fell back on the last
    // clicked cell would be caught.
    for (const std::shared_ptr<myTextView>& each : table->cellHelperArray())
        EXPECT_NE(each->link(), QStringLiteral("other.html"));
}

TEST_F(ObjectPopoversTest, ThePagePopUpPutsAPagesPublishedNameIntoTheLinkField)
{
    // The factory is shared by all documents, so it is set just for the one call that makes this
    // document's window and cleared straight after. Otherwise documents of later tests would get a
    // PagesWindow too.
    SKTDocument::setWindowControllerFactory([](SKTDocument&) { return std::make_unique<PagesWindow>(); });
    document.makeWindowControllers();
    SKTDocument::setWindowControllerFactory({});
    const auto text = addText(QStringLiteral("Contact us"), QRectF(20, 20, 120, 30));
    selection.setSelectedGraphics({text});
    ASSERT_TRUE(choose("applyLinkPopOver"));
    QComboBox* pages = link().selectPagePopButton();
    ASSERT_TRUE(pages->isVisible());
    // The prompt and the two pages.
    ASSERT_EQ(pages->count(), 3);
    EXPECT_EQ(pages->currentText(), QStringLiteral("---- Select a page within the website ----"));
    link().linkTextbox()->setText(QStringLiteral("typed.html"));
    // Choosing the prompt must not overwrite what the user typed. The signal is sent by hand
    // because Qt emits activated() for a user's choice and not for setCurrentIndex().
    Q_EMIT pages->activated(0);
    EXPECT_EQ(link().linkTextbox()->text(), QStringLiteral("typed.html"));
    // The index is moved before the signal goes out, so the pop-up's current item and the signal's
    // argument agree, as they do after a real choice.
    pages->setCurrentIndex(2);
    Q_EMIT pages->activated(2);
    EXPECT_EQ(link().linkTextbox()->text(), QStringLiteral("contact.html"));

    // The flag takes out the page pop-up and the link option control with its label, nothing else: a text
    // still chooses what carries its link.
    DataCentre::mutableProfile().hideLinkToPage = true;
    // Opened again so that the popover is set up with the flag on.
    ASSERT_TRUE(choose("applyLinkPopOver"));
    EXPECT_FALSE(link().selectPagePopButton()->isVisible());
    EXPECT_FALSE(link().linkOptionSegmentedControl()->isVisible());
    EXPECT_FALSE(link().linkOptionTextLabel()->isVisible());
    EXPECT_TRUE(link().linkTypeSegmentedControl()->isVisible());
    EXPECT_TRUE(link().applyLinkTextLabel()->isVisible());
    EXPECT_TRUE(link().linkTextbox()->isVisible());
}

TEST_F(ObjectPopoversTest, ADroppedPageDocumentLeavesItsPublishedNameInTheLinkField)
{
    DataCentre::mutableProfile().documentExtension = QStringLiteral("velkpage");
    // A file with another extension than the page documents keeps its full name; just the folders
    // go.
    EXPECT_EQ(VelkNSTextField::textForDroppedFile(QStringLiteral("/site/pics/photo.png")),
              QStringLiteral("photo.png"));

    const auto text = addText(QStringLiteral("About"), QRectF(20, 20, 120, 30));
    selection.setSelectedGraphics({text});
    ASSERT_TRUE(choose("applyLinkPopOver"));
    VelkNSTextField* field = link().linkTextbox();
    // Has to outlive both events below, which hold a pointer to it and do not own it.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/site/about.velkpage"))});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(field, &enter);
    // A real drag delivers its drop only where the enter was accepted, so the test stops here if
    // the field refuses the file.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(field, &drop);
    // The folder is dropped and the document extension gives way to html, the form in which the
    // page is linked.
    EXPECT_EQ(field->text(), QStringLiteral("about.html"));
}

} // namespace
