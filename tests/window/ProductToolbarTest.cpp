/*
 * Checks what follows from a product's display name and its list of print templates: the toolbar a
 * window gets, the controls it hides, and how a chosen template resizes a page, is saved and is
 * undone. The fixtures build on one another, from plain toolbar tests to a label product and then
 * a flyer product, each changing the shared profile before a window is opened on it. Template
 * tests queue their alert answers before choosing a pop-up item, because the questions come up
 * during the choice. Results are read from the page's canvas state, the canvas view, the pop-ups
 * and the page file.
 */
#include "WebsiteTestSupport.h"
#include "document/core/DocumentUndoManager.h"
#include "document/core/ToolbarValidation.h"

#include "profile/LabelTemplateHelper.h"
#include "profile/print/PrintSheetCatalogue.h"
#include "window/toolbar/ProductToolbars.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QSet>
#include <QToolBar>

#include <functional>

namespace {

// The order counts: the toolbar test gathers hidden controls by walking this list and then
// kScrollControls, and compares the result with lists joined the same way.
const QStringList kLinkFields = {"altTextField", "linkTextFieldLabel", "hyperLinkTextField",
                                 "linkOptionSegmentedControl", "saveLinkButton"};
const QStringList kScrollControls = {"scrollSegmentedControl", "scrollTextFieldLabel"};

// Makes a new record at each call, so two entries with the same texts are still different objects.
// Brand and number may be empty.
std::shared_ptr<LabelTemplateHelper> entry(const QString& brand, const QString& number,
                                           const QString& description)
{
    auto record = std::make_shared<LabelTemplateHelper>();
    record->setBrand(brand);
    record->setTemplateNumber(number);
    record->setTemplateDescription(description);
    return record;
}

QStringList titlesOf(const QComboBox& popup)
{
    QStringList titles;
    for (int i = 0; i < popup.count(); ++i)
        titles << popup.itemText(i);
    return titles;
}

class ProductToolbarTest : public WebsiteTest {
protected:
    void SetUp() override
    {
        WebsiteTest::SetUp();
        DataCentre::loadPrintLabels();
    }

    // The name has to be in the profile before the window opens, as the window's toolbar follows
    // from it. It stays there for windows opened later in the same test.
    SKTWindowController& openProductWindow(const QString& displayName)
    {
        DataCentre::mutableProfile().productDisplayName = displayName;
        return openWindow();
    }

    // Chooses the pop-up's item as a user does.
    static void choose(QComboBox& popup, int index)
    {
        // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so it is
        // emitted by hand. The index is set first, so that a slot reading the pop-up finds the new
        // item. The signal goes out even when the index is unchanged, which lets a test pick the
        // template already in force.
        popup.setCurrentIndex(index);
        Q_EMIT popup.activated(index);
    }
};

TEST_F(ProductToolbarTest, TheDisplayNameChoosesTheToolbarAndTheControlsItHides)
{
    // An unknown name falls back to windowToolbar with nothing hidden. The page link is judged
    // apart from the named controls: the eCard product hides the link but none of the controls,
    // and All My Wendrils hides altTextField but keeps the link.
    const struct {
        const char* product;
        const char* toolbar;
        QStringList hidden;
        bool pageLinkHidden;
    } cases[] = {
        {"Brevold Responsive Email Designer", "tazmirEmailDesignerToolbar", kScrollControls, false},
        {"HTML Velk Pro", "velkToolbar", {}, false},
        {"Kestrand Video Grid", "windowToolbar", {}, false},
        {"No Such Product", "windowToolbar", {}, false},
        {"Tazmir Label Maker", "labelGondrelToolbar", kLinkFields + kScrollControls, true},
        {"VirAvivu Gondrel", "businessCardBlorvinToolbar", kLinkFields + kScrollControls, true},
        {"Blue Skellow eCard Designer", "quorvikEcardDesignerToolbar", {}, true},
        {"All My Wendrils", "allMyWendrilsToolbar", {"altTextField"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.product);
        SKTWindowController& window = openProductWindow(QString::fromUtf8(c.product));
        ASSERT_NE(window.productToolbar(), nullptr);
        EXPECT_EQ(window.productToolbar()->objectName(), QString::fromLatin1(c.toolbar));
        // The product's toolbar has to be the window's only one, not an addition to a default
        // toolbar.
        EXPECT_EQ(window.findChildren<QToolBar*>().size(), 1);
        QStringList hidden;
        for (const QString& name : kLinkFields + kScrollControls) {
            if (window.isHiddenByProduct(name))
                hidden << name;
        }
        EXPECT_EQ(hidden, c.hidden);
        EXPECT_EQ(window.pageLinkItemHidden(), c.pageLinkHidden);
        // This action has nothing but its object name, so the window must recognise the page link
        // item by that name.
        QAction pageLink;
        pageLink.setObjectName(QStringLiteral("grabPageLink"));
        window.validateMenuItem(pageLink);
        EXPECT_EQ(pageLink.isVisible(), !c.pageLinkHidden);
    }
}

TEST_F(ProductToolbarTest, TheTableHoldsThirtyTwoProductsAndEveryToolbarItemReachesAResponder)
{
    const QList<ProductToolbars::Row>& rows = ProductToolbars::table();
    ASSERT_EQ(rows.size(), 32);
    // A set drops duplicates, so 32 names from 32 rows means that no product is listed twice; one
    // repeated name would give 31.
    QSet<QString> names;
    for (const ProductToolbars::Row& row : rows)
        names.insert(row.displayName);
    EXPECT_EQ(names.size(), 32);
    // These two neighbouring rows pin the order of the table: a row moved from below them to above
    // them fails here although the count stays 32.
    EXPECT_EQ(rows.at(10).toolbarName, QStringLiteral("businessCardBlorvinToolbar"));
    EXPECT_EQ(rows.at(11).toolbarName, QStringLiteral("labelGondrelToolbar"));

    SKTWindowController& window = openWindow();
    // What the window, its canvas and its document do not answer goes along the application's chain:
    // only printing and the photo catalogue's settings, which live in libraries the window cannot see.
    QStringList passedOn;
    // The sender is static and so outlives this window. While set, it records the actions passed
    // on instead of letting them run, and it holds a reference to the local list, so it must be
    // taken out again before the test ends.
    SKTWindowController::setActionSender([&passedOn](const QString& action) { passedOn.append(action); });
    for (const ProductToolbars::Row& row : rows) {
        for (const ProductToolbars::Item& item : ProductToolbars::itemsOf(row.toolbarName)) {
            SCOPED_TRACE((row.toolbarName + u' ' + item.name).toStdString());
            // An item without a control is a plain button whose action must be answered; one with
            // a control is looked up by name. The lookup uses this single window for the items of
            // all toolbars, so a control has to exist even when the window shows another product's
            // toolbar.
            if (item.control.isEmpty())
                EXPECT_TRUE(window.sendToolbarAction(item.action));
            else
                EXPECT_NE(window.findChild<QWidget*>(item.control), nullptr);
        }
    }
    // The list follows the order of rows and items, and printBusinessCard stands in it twice
    // because it was passed on twice during the walk.
    EXPECT_EQ(passedOn, QStringList({QStringLiteral("printBusinessCard"), QStringLiteral("showPhotoCatalogSettings"),
                                     QStringLiteral("printBusinessCard")}));
    SKTWindowController::setActionSender({});
    // With no sender set, an action nobody knows is reported as unanswered, whereas the actions
    // handed to the recorder above counted as answered.
    EXPECT_FALSE(window.sendToolbarAction(QStringLiteral("noSuchAction")));
}

TEST_F(ProductToolbarTest, ToolbarAndMenuTextsGoThroughTheBundlesStrings)
{
    // QFile does not create folders, so the strings folder is made first. The table has to be
    // complete before the window opens, since the texts are looked up while its toolbar and menus
    // are built.
    QDir(bundle).mkpath(QStringLiteral("strings"));
    QFile table(QDir(bundle).filePath(QStringLiteral("strings/Localizable.json")));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    table.write(R"({"Text Box": "Textfeld", "Sort By Name": "Nach Name", "Group": "Gruppieren",
                    "Scroll Lock": "Rollsperre"})");
    // Closing flushes what QFile still buffers; otherwise a reader could find the table cut short.
    table.close();
    SKTWindowController& window = openProductWindow(QStringLiteral("HTML Velk Pro"));
    // Searches the parent's children at any depth. A missing item gives an empty text, so it shows
    // up as a failed comparison instead of a crash.
    const auto text = [](const QObject& parent, const char* name) {
        const auto* item = parent.findChild<QAction*>(QString::fromLatin1(name));
        return item ? item->text() : QString();
    };
    EXPECT_EQ(text(*window.productToolbar(), "addNewTextboxToolbarItem"), QStringLiteral("Textfeld"));
    // A text without a translation stays as it is.
    EXPECT_EQ(text(*window.productToolbar(), "addNewImageToolbarItem"), QStringLiteral("Image"));
    EXPECT_EQ(text(*window.pageListingMenu(), "sortByFileName"), QStringLiteral("Nach Name"));
    const auto* canvasMenu = window.graphicView()->findChild<QMenu*>(QStringLiteral("graphicViewMenu"));
    ASSERT_NE(canvasMenu, nullptr);
    EXPECT_EQ(text(*canvasMenu, "groupObjects"), QStringLiteral("Gruppieren"));
    EXPECT_EQ(text(*canvasMenu, "scrollLockObjects"), QStringLiteral("Rollsperre"));
}

TEST_F(ProductToolbarTest, TheLabelToolbarCarriesTheLabelPopUp)
{
    SKTWindowController& window = openProductWindow(QStringLiteral("Fennick Label Designer Pro"));
    auto* popup = child<QComboBox>(window, "templateSelectionPopupButton");
    // A widget added to a QToolBar becomes its child, so the parent tells that the pop-up sits in
    // this very toolbar.
    EXPECT_EQ(popup->parentWidget(), window.productToolbar());
    EXPECT_TRUE(popup->isVisible());
}

TEST_F(ProductToolbarTest, EveryPopUpListsTheTemplatesInOrderWithTrimmedTitles)
{
    DataCentre::mutableProfile().printTemplateList = {
        entry("Avery", "5160", "Label - 30 Per Letter Sheet"),
        entry("", "", "Business Card - 10 Per Letter Sheet"),
        entry(" Acme", "", "Label - 6 Per Letter Sheet "),
    };
    SKTWindowController& window = openWindow();
    // Brand, number and description are joined with single spaces and trimmed at both ends only.
    // The second entry loses the two spaces left by its empty parts, while the third keeps two
    // spaces after Acme, where its empty number stands.
    const QStringList expected = {"Avery 5160 Label - 30 Per Letter Sheet",
                                  "Business Card - 10 Per Letter Sheet", "Acme  Label - 6 Per Letter Sheet"};
    // The window has seven template pop-ups, and all of them are filled from the one list in the
    // profile.
    ASSERT_EQ(window.templatePopups().size(), 7);
    for (const QComboBox* popup : window.templatePopups())
        EXPECT_EQ(titlesOf(*popup), expected) << popup->objectName().toStdString();
}

TEST_F(ProductToolbarTest, AChosenTemplateSetsThePageUpAndEachPopUpAsksItsOwnSecondQuestion)
{
    DataCentre::mutableProfile().printTemplateList = {
        entry("", "", "Label - 30 Per Letter Sheet"),
        // A title without the word "Label" still names its sheet.
        entry("Acme", "88", "Business Card - 10 Per Letter Sheet"),
    };
    // The popup number is the position in templatePopups(). An empty second question means that
    // the choice raises just the one alert about the change.
    const struct {
        int popup;
        QString secondQuestion;
    } cases[] = {
        {0, {}},
        {1, {}},
        {2, "Would you like to refresh all pages?"},
        {3, "Would you like to refresh other folding tabs?"},
        {4, {}},
        {5, {}},
        {6, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popup);
        // A new window for each case keeps the template chosen in one turn from being the starting
        // point of the next.
        SKTWindowController& window = openWindow();
        SKTDocument& document = *window.document();
        // This record is not the one in the profile's list, yet the pop-up has to land on index 0,
        // so the match goes by the texts and not by the object.
        document.setLabelTemplateHelper(entry("", "", "Label - 30 Per Letter Sheet"));
        window.setCurrentTemplateSelectionValue();
        QComboBox& popup = *window.templatePopups().at(c.popup);
        EXPECT_EQ(popup.currentIndex(), 0);
        alerts.clear();

        // The template in force is no change.
        choose(popup, 0);
        EXPECT_TRUE(alerts.records().isEmpty());

        // Answers are queued in the order of the questions: Change goes to the first alert and No
        // to the second, where there is one.
        alerts.answer(QStringLiteral("Change"));
        alerts.answer(QStringLiteral("No"));
        choose(popup, 1);
        // An ASSERT, because the lines below read the first record and need it to exist.
        ASSERT_GE(alerts.records().size(), 1);
        EXPECT_EQ(alerts.records().at(0).message, QStringLiteral("Template Selection Changed"));
        // The first pop-up names the new template by its description alone; the others put brand
        // and number before it, as in Acme 88 Business Card - 10 Per Letter Sheet.
        EXPECT_EQ(
            alerts.records().at(0).informative,
            QStringLiteral("New template selected: %1\nExisting template: Label - 30 Per Letter Sheet\n\n"
                           "Are you sure you wish to make this change?\n\nIn order to meet size requirements "
                           "for the newly selected template, your current canvas size may change.")
                .arg(c.popup == 0 ? QStringLiteral("Business Card - 10 Per Letter Sheet")
                                  : QStringLiteral("Acme 88 Business Card - 10 Per Letter Sheet")));
        EXPECT_EQ(alerts.records().size(), c.secondQuestion.isEmpty() ? 1 : 2);
        if (!c.secondQuestion.isEmpty()) {
            EXPECT_EQ(alerts.records().at(1).message, c.secondQuestion);
        }
        if (c.popup == 0) {
            const PageCanvasState& canvas = document.canvasState();
            EXPECT_EQ(document.labelTemplateHelper()->templateDescription(),
                      QStringLiteral("Business Card - 10 Per Letter Sheet"));
            EXPECT_EQ(canvas.selectedPrintSheet, QStringLiteral("Business Card - 10 Per Letter Sheet"));
            // The size is held twice, in the page's canvas state and by the view, and the two must
            // agree after a change.
            EXPECT_EQ(window.graphicView()->canvasSize(), QSizeF(canvas.canvasWidth, canvas.canvasHeight));
            // The product's own list is not the page's to change.
            EXPECT_NE(document.labelTemplateHelper(), DataCentre::profile().printTemplateList.at(1));
        }
    }
}

TEST_F(ProductToolbarTest, CancellingTheChangeLeavesPageAndCanvasAsTheyWere)
{
    DataCentre::mutableProfile().printTemplateList = {entry("Avery", "5160", "Label - 30 Per Letter Sheet"),
                                                      entry("", "", "Label - 6 Per Letter Sheet")};
    SKTWindowController& window = openWindow();
    SKTDocument& document = *window.document();
    document.setLabelTemplateHelper(entry("Avery", "5160", "Label - 30 Per Letter Sheet"));
    window.setCurrentTemplateSelectionValue();
    // A copy, not a reference: it has to keep the old values for the comparison after the choice.
    const PageCanvasState before = document.canvasState();
    const QSizeF shown = window.graphicView()->canvasSize();
    alerts.answer(QStringLiteral("Cancel"));
    choose(*window.templatePopups().at(0), 1);
    // One alert alone: cancelling ends the change before a second question can come up.
    EXPECT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(document.labelTemplateHelper()->templateDescription(),
              QStringLiteral("Label - 30 Per Letter Sheet"));
    EXPECT_EQ(document.canvasState().selectedPrintSheet, before.selectedPrintSheet);
    EXPECT_EQ(document.canvasState().canvasWidth, before.canvasWidth);
    EXPECT_EQ(window.graphicView()->canvasSize(), shown);
}

TEST_F(ProductToolbarTest, ALabelChangeRefreshesEveryPageOfTheProjectOnRequest)
{
    DataCentre::mutableProfile().printTemplateList = {entry("Avery", "5160", "Label - 30 Per Letter Sheet"),
                                                      entry("", "", "Label - 6 Per Letter Sheet")};
    page(QStringLiteral("first"), QStringLiteral("First"));
    page(QStringLiteral("second"), QStringLiteral("Second"));
    SKTWindowController& window = openWebsite();
    ASSERT_EQ(window.siteIconArray().size(), 2);
    window.document()->setLabelTemplateHelper(entry("Avery", "5160", "Label - 30 Per Letter Sheet"));
    window.setCurrentTemplateSelectionValue();
    alerts.clear();
    alerts.answer(QStringLiteral("Change"));
    alerts.answer(QStringLiteral("Yes"));
    choose(*window.templatePopups().at(0), 1);
    // With two pages in the project the first pop-up asks a second question, which it does not ask
    // for the single untitled page in the test of all seven pop-ups.
    ASSERT_EQ(alerts.messages(),
              (QStringList{"Template Selection Changed", "Would you like to refresh all designs?"}));
    // Whatever the refresh does to the window while it goes through the pages, it has to leave it
    // shown and fully opaque.
    EXPECT_EQ(window.windowOpacity(), 1.0);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.templatePopups().at(0)->currentText(), QStringLiteral("Label - 6 Per Letter Sheet"));
    // The page left open is edited on: its saves write its pictures again.
    EXPECT_FALSE(window.document()->settings().loopThroughFlag());
    // Every page was saved with the new sheet.
    for (const QString& name : {QStringLiteral("first"), QStringLiteral("second")}) {
        // Read from disk, so a sheet changed in memory but not saved would be noticed, also for
        // the page that is not open.
        const QString text = pageFileOf(QDir(site).filePath(name + u'.' + kExtension));
        EXPECT_TRUE(text.contains(QStringLiteral("Label - 6 Per Letter Sheet"))) << name.toStdString();
    }
}

TEST_F(ProductToolbarTest, AFoldingCardChangeRefreshesEveryTabAndOpensTheFirstAgain)
{
    DataCentre::mutableProfile().printTemplateList = {entry("", "", "Label - 30 Per Letter Sheet"),
                                                      entry("", "", "Label - 6 Per Letter Sheet")};
    page(QStringLiteral("front"), QStringLiteral("Front"));
    page(QStringLiteral("inside"), QStringLiteral("Inside"));
    SKTWindowController& window = openWebsite();
    ASSERT_EQ(window.siteIconArray().size(), 2);
    // The change starts on the last tab.
    window.launchSelected(window.siteIconArray().at(1));
    const QString firstTab = window.siteIconArray().at(0)->pageName();
    // Guards the test itself: if the first tab were already open, ending on it would prove nothing
    // about the return.
    ASSERT_NE(QFileInfo(window.document()->fileLocation()).fileName(), firstTab);
    // Set after the tab is launched, so that the template lands on the page from which the change
    // starts.
    window.document()->setLabelTemplateHelper(entry("", "", "Label - 30 Per Letter Sheet"));
    window.setCurrentTemplateSelectionValue();
    alerts.clear();
    alerts.answer(QStringLiteral("Change"));
    alerts.answer(QStringLiteral("Yes"));
    choose(*window.templatePopups().at(3), 1);
    ASSERT_EQ(alerts.messages(),
              (QStringList{"Template Selection Changed", "Would you like to refresh other folding tabs?"}));
    // The document is asked for its file again here, since the refresh has led the window through
    // other tabs in the meantime.
    EXPECT_EQ(QFileInfo(window.document()->fileLocation()).fileName(), firstTab);
    EXPECT_EQ(window.templatePopups().at(3)->currentText(), QStringLiteral("Label - 6 Per Letter Sheet"));
    for (const QString& name : {QStringLiteral("front"), QStringLiteral("inside")}) {
        const QString text = pageFileOf(QDir(site).filePath(name + u'.' + kExtension));
        EXPECT_TRUE(text.contains(QStringLiteral("Label - 6 Per Letter Sheet"))) << name.toStdString();
    }
}

} // namespace

TEST_F(ProductToolbarTest, TheWebPreviewItemIsDisabledOnAFormPageOnly)
{
    SKTWindowController& window = openProductWindow(QStringLiteral("HTML Velk Pro"));
    auto* preview = window.productToolbar()->findChild<QAction*>(QStringLiteral("webPreviewToolbarItem"));
    ASSERT_NE(preview, nullptr);
    struct Case {
        const char* fileType;
        const char* extension;
        bool enabled;
    };
    // The php extension is enough to disable the item: velkpage is enabled as html and disabled as
    // php.
    const Case cases[] = {{"velkpage", "html", true}, {"quarnel", "php", false}, {"velkpage", "php", false}};
    for (const Case& c : cases) {
        window.document()->setPageFileType(QString::fromLatin1(c.fileType));
        window.document()->setPageFileExtension(QString::fromLatin1(c.extension));
        // The new type and extension are followed by this call, which brings the toolbar item up
        // to date.
        window.setFormButtons();
        EXPECT_EQ(preview->isEnabled(), c.enabled) << c.fileType << ' ' << c.extension;
        EXPECT_TRUE(validateToolbarItem(*window.document(), QStringLiteral("toggleInspector")));
    }
}

namespace {

// A print product whose starter pages carry a page size of their own, as the shipped ones do.
class PrintSheetCanvasTest : public ProductToolbarTest {
protected:
    void SetUp() override
    {
        ProductToolbarTest::SetUp();
        ProductProfile& profile = DataCentre::mutableProfile();
        profile.productDisplayName = QStringLiteral("Tazmir Label Maker");
        profile.printSheetDesign = true;
        profile.printPointsPerInch = 144.0f;
        profile.defaultLabelTemplate = entry("Avery", "5160", "Label - 30 Per Letter Sheet");
        // Tests pick from this list by index, so its order matters: 0 is the default sheet, 1 and
        // 2 are real changes from it.
        profile.printTemplateList = {entry("Avery", "5160", "Label - 30 Per Letter Sheet"),
                                     entry("Avery", "5163", "Label - 10 Per Letter Sheet"),
                                     entry("", "", "Label - 20 Per A4 Sheet")};
    }

    // Lines for a starter page with a fixed canvas of 1000 by 800. Saving on a print sheet has to
    // turn the flag from 1 to 0 and drop the width line.
    static QStringList fixedPageSize()
    {
        return {QStringLiteral("<!--FIXEDCANVASSTART==1==FIXEDCANVASEND-->"),
                QStringLiteral("<!--DOCSPECIFIC_WIDTH==1000==DOCSPECIFIC_WIDTH_END-->"),
                QStringLiteral("<!--DOCSPECIFIC_HEIGHT==800==DOCSPECIFIC_HEIGHT_END-->")};
    }

    // The expected size is looked up by the sheet's description instead of being written out as
    // numbers. An unknown sheet fails the check and gives an invalid size, so a later comparison
    // with a real canvas fails too.
    static QSizeF labelCanvas(const QString& description)
    {
        const auto sheet = DataCentre::grabLabelHelper(description);
        EXPECT_NE(sheet, nullptr);
        return sheet ? QSizeF(sheet->canvasWidth(), sheet->canvasHeight()) : QSizeF();
    }
};

TEST_F(PrintSheetCanvasTest, EachPickedSheetMakesTheCanvasItsLabelAndThePageKeepsItThroughSaveAndReopen)
{
    page(QStringLiteral("design"), QStringLiteral("Design"), fixedPageSize());
    SKTWindowController& window = openWebsite();
    ASSERT_EQ(window.siteIconArray().size(), 1);
    window.launchSelected(window.siteIconArray().first());
    SKTDocument& document = *window.document();
    // Opened, the page is on the product's default sheet, not on the size it carried.
    EXPECT_EQ(document.canvasState().selectedPrintSheet, QStringLiteral("Label - 30 Per Letter Sheet"));
    EXPECT_EQ(window.graphicView()->canvasSize(), labelCanvas(QStringLiteral("Label - 30 Per Letter Sheet")));

    const QString path = document.fileLocation();
    const LabelTemplateList list = DataCentre::profile().printTemplateList;
    // The page starts on sheet 0, and choosing the sheet in force changes nothing. This order
    // makes each pick a real change and ends by going back to the default.
    for (int index : {1, 2, 0}) {
        const QString sheet = list.at(index)->templateDescription();
        SCOPED_TRACE(sheet.toStdString());
        alerts.answer(QStringLiteral("Change"));
        choose(*window.templatePopups().at(0), index);
        EXPECT_EQ(window.graphicView()->canvasSize(), labelCanvas(sheet));
        // Nothing the window does later brings an older size back.
        window.resetCanvasSize();
        EXPECT_EQ(window.graphicView()->canvasSize(), labelCanvas(sheet));

        // Saved over the file the page was opened from, so the window opened below reads this very
        // result.
        ASSERT_TRUE(document.saveThisPage(path, 0).ok());
        const QString text = pageFileOf(path);
        EXPECT_TRUE(text.contains(QStringLiteral("//====LABEL_TEMPLATEDESCRIPTION_START==") + sheet));
        EXPECT_TRUE(text.contains(QStringLiteral("<!--FIXEDCANVASSTART==0==FIXEDCANVASEND-->")));
        // Without size lines of its own in the file, the reopened page has to take its canvas from
        // the sheet.
        EXPECT_FALSE(text.contains(QStringLiteral("DOCSPECIFIC_WIDTH")));

        // Reopened in a window of its own, the page comes back on its sheet and canvas.
        SKTWindowController& again = openWebsite();
        again.launchSelected(again.siteIconArray().first());
        EXPECT_EQ(again.document()->canvasState().selectedPrintSheet, sheet);
        EXPECT_EQ(again.graphicView()->canvasSize(), labelCanvas(sheet));
        EXPECT_EQ(again.templatePopups().at(0)->currentText(), SKTWindowController::templateTitle(*list.at(index)));
        // Closed in each turn, so that the next sheet is picked with just the first window on the
        // page.
        again.close();
    }
}

} // namespace

namespace {

// A flyer on US Letter, its template in the page file.
class PageSizeUndoTest : public PrintSheetCanvasTest {
protected:
    void SetUp() override
    {
        // The base setup comes first because it fills the same profile fields with the label
        // product; run later, it would overwrite the flyer's name and papers.
        PrintSheetCanvasTest::SetUp();
        ProductProfile& profile = DataCentre::mutableProfile();
        profile.productDisplayName = QStringLiteral("Tazmir Flyer Maker Pro");
        profile.defaultLabelTemplate = entry("", "", "US Letter - Portrait");
        profile.printTemplateList = {entry("", "", "US Letter - Portrait"), entry("", "", "A4 - Portrait")};
    }

    // What a page-size change alters of the page and the window.
    struct PageSize {
        QString sheet;
        QString entry;
        int rotation = 0;
        // Both sizes are kept, the page's own and the one the view shows, so an undo that restores
        // only one of them is caught.
        QSizeF canvas;
        QSizeF shown;
        QString popup;
        // The defaulted comparison covers every member, so a member added later is compared as
        // well.
        bool operator==(const PageSize&) const = default;
    };
    // Returns copies, so a snapshot taken before a change stays as it was. The pop-up read is
    // number 1, the same one the test chooses a paper in.
    static PageSize pageSizeOf(SKTWindowController& window)
    {
        const SKTDocument& document = *window.document();
        const PageCanvasState& canvas = document.canvasState();
        return {canvas.selectedPrintSheet,
                document.labelTemplateHelper() ? document.labelTemplateHelper()->templateDescription()
                                               : QString(),
                canvas.canvasRotation,
                QSizeF(canvas.canvasWidth, canvas.canvasHeight),
                window.graphicView()->canvasSize(),
                window.templatePopups().at(1)->currentText()};
    }
};

} // namespace

TEST_F(PageSizeUndoTest, APageSizeChangeIsOneUndoStepAndTheStoredPageFollowsItsUndoAndRedo)
{
    const struct {
        const char* change;
        std::function<void(SKTWindowController&)> make;
        // A paper chosen is stored at once, and so is its undo and redo.
        bool saved;
    } cases[] = {
        {"another paper in the size box",
         [this](SKTWindowController& window) {
             alerts.answer(QStringLiteral("Change"));
             choose(*window.templatePopups().at(1), 1);
         },
         true},
        {"the canvas turned", [](SKTWindowController& window) { window.rotateCanvas90Right(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // The distance from the start of the array gives the case's index, so the pages are flyer0
        // and flyer1 and each case has a file of its own.
        const QString name = QStringLiteral("flyer%1").arg(&c - cases);
        const QString path = page(name, QStringLiteral("Yard Sale"));
        SKTWindowController& window = openWebsite();
        // Found by name and not by position, since the page of the first case may still be in the
        // project during the second.
        window.launchSelected(window.grabVelkButtonWithPageName(name + u'.' + kExtension));
        SKTDocument& document = *window.document();
        DocumentUndoManager& undo = document.undoManager();
        ASSERT_EQ(document.canvasState().selectedPrintSheet, QStringLiteral("US Letter - Portrait"));
        // The page stored as the product writes it, its paper named in it: opening and leaving it unedited
        // writes nothing.
        ASSERT_TRUE(document.askPageToSaveItself().ok());
        const PageSize before = pageSizeOf(window);

        c.make(window);
        const PageSize after = pageSizeOf(window);
        // Stops the case if the canvas did not change size, as the undo and redo checks below
        // would then pass without proving anything.
        ASSERT_NE(after.shown, before.shown);
        // Looked at before the text boxes are added, while the page size change is still the
        // latest step.
        EXPECT_EQ(undo.undoActionName(), QStringLiteral("Change of Page Size"));
        // Three more edits go on top of the page size change, so undoing has to pass through them
        // before it reaches the change, and redoing has to bring them back after it.
        for (int edit = 0; edit < 3; ++edit) {
            window.addGraphicViewTextBox(QStringLiteral("Sale %1").arg(edit), QString(), -99,
                                         QRectF(20, 20 + 60 * edit, 200, 40));
            undo.checkpoint();
        }

        // Reads the page file anew at each call and looks for the paper's name right after its
        // marker, so it tells what is on disk and not what the document holds.
        const auto stored = [&path](const QString& sheet) {
            return pageFileOf(path).contains(QStringLiteral("//====LABEL_TEMPLATEDESCRIPTION_START==") +
                                             sheet);
        };
        while (undo.canUndo())
            undo.undo();
        EXPECT_EQ(pageSizeOf(window), before);
        EXPECT_TRUE(document.graphics().isEmpty());
        // The page is as its file holds it: as it was opened, or as the undone paper stored it back.
        EXPECT_FALSE(document.isDocumentEdited());
        EXPECT_TRUE(stored(QStringLiteral("US Letter - Portrait")));
        EXPECT_FALSE(pageFileOf(path).contains(QStringLiteral("A4 - Portrait")));
        // One more save must write the old paper again; a template left over from the undone
        // change would show up here.
        ASSERT_TRUE(document.askPageToSaveItself().ok());
        EXPECT_TRUE(stored(QStringLiteral("US Letter - Portrait")));

        // A single redo has to restore the whole snapshot, sheet, rotation, both sizes and pop-up,
        // which shows that the change is one step and the first on the stack.
        undo.redo();
        EXPECT_EQ(pageSizeOf(window), after);
        // The paper comes back stored; a turned canvas waits for the next save.
        EXPECT_EQ(stored(QStringLiteral("A4 - Portrait")), c.saved);
        // A page whose paper is stored again matches its file and counts as unedited; the turned
        // canvas differs from its file until a save.
        EXPECT_EQ(document.isDocumentEdited(), !c.saved);
        while (undo.canRedo())
            undo.redo();
        EXPECT_EQ(document.graphics().size(), 3);
        // Compared again because redoing the three text boxes must not touch the page size.
        EXPECT_EQ(pageSizeOf(window), after);
        window.close();
    }
}
