/*
 * Checks the launch profiles of five card and flyer products, read from the ProductProfile that
 * launchAs gives for a product name. A table of expected values drives the checks the five have in
 * common, and later tests cover what sets a product apart: card layout, sheet lists, and values
 * shared with sibling products. Two tests go beneath launchAs, one comparing two columns of the
 * configuration table cell by cell, the other applying that table to a reset profile with the
 * sheet catalogue emptied. Sheet titles are resolved again through DataCentre::grabLabelHelper, so
 * a profile's list and the catalogue have to agree.
 */
#include "LaunchTestSupport.h"
#include "platform/Bundle.h"
#include "platform/RulerUnits.h"
#include "profile/DataCentre.h"
#include "profile/Palettes.h"
#include "profile/ProductSelection.h"
#include "profile/configurations/Configurations.h"
#include "profile/print/PrintCanvas.h"
#include "profile/print/PrintSheetCatalogue.h"

#include <QSet>

namespace {

// Spelling, case and spaces must match the configured display names exactly, because a near miss
// launches the default profile instead of failing.
const QString kGondrel = QStringLiteral("VirAvivu Gondrel");
const QString kBusinessCards = QStringLiteral("Blue Skellow Business Card Designer");
const QString kECards = QStringLiteral("Blue Skellow eCard Designer");
const QString kFlyers = QStringLiteral("Tazmir Flyer Maker Pro");
const QString kGreetingCards = QStringLiteral("Tazmir Greeting Card Designer");

class CardAndFlyerConfigurationsTest : public LaunchTest {};

// Rows are filled by position, so reordering members, or swapping neighbours of the same type such
// as templateCount and defaultFontSize, still compiles but checks the wrong values. The loop reads
// name, starterPages and singleDocument itself and hands the whole row to
// expectPrintProductBasics.
struct CardAndFlyerCase {
    const char* name;
    const char* catalogName;
    const char* templateFolder;
    const char* newDocumentName;
    const char* pageNoun;
    QStringList starterPages;
    // For the card designers these follow from the selected sheet at 300 units per inch: a 3.5 by
    // 2 inch business card gives 1050 by 600, and a 6 by 4 inch post card gives 1800 by 1200. Rows
    // with no selected sheet expect 0 for the size and the scale.
    int canvasWidth, canvasHeight;
    float canvasScale;
    const char* selectedSheet; // null when none is chosen at launch
    int templateCount;
    int defaultFontSize;
    int paletteSize;
    // 11 is the size of the plain kPersonalTags list; the products that add [COMPANY_NAME] to it
    // expect 12.
    int mergeTagCount;
    bool singleDocument;
    const char* userGuide;
};

// A palette size of 551 goes with extendedPalette and 544 with uniqueExtendedPalette, so moving a
// product to the other palette means changing its row here too.
const CardAndFlyerCase kCardAndFlyerProducts[] = {
    {"VirAvivu Gondrel",
     "Cards",
     "viravivu_templates",
     "New Design Project",
     "card",
     {"blank/Blank.vintrosk"},
     1050,
     600,
     0.7f,
     "Business Card - 10 Per Letter Sheet",
     0,
     70,
     551,
     12,
     false,
     "VirAvivuGondrelForMac.PDF"},
    {"Blue Skellow Business Card Designer",
     "QuorvikVirAvivu",
     "quorvikcards_templates",
     "New Business Card Project",
     "1",
     {"blank/Blank.vintrosk"},
     1050,
     600,
     0.7f,
     "Business Card - 10 Per Letter Sheet",
     4,
     15,
     544,
     12,
     true,
     ""},
    {"Blue Skellow eCard Designer",
     "QuorvikVirAvivu",
     "ecard_templates",
     "New Business Card Project",
     "1",
     {"blank/Blank.vintrosk"},
     1800,
     1200,
     0.4f,
     "Post Card - 4\" x 6\"",
     4,
     15,
     544,
     12,
     true,
     ""},
    {"Tazmir Flyer Maker Pro",
     "Flyer",
     "flyers_templates",
     "New Design Project",
     "flyer",
     {"blank/Blank.vintrosk"},
     0,
     0,
     0.0f,
     nullptr,
     20,
     100,
     551,
     11,
     false,
     "TazmirFlyerMakerPro.PDF"},
    {"Tazmir Greeting Card Designer",
     "GreetingCard",
     "folding_card_templates",
     "New Design Project",
     "1",
     {"blank/2.vintrosk", "blank/3.vintrosk", "blank/4.vintrosk"},
     0,
     0,
     0.0f,
     nullptr,
     12,
     100,
     551,
     11,
     false,
     "TazmirFoldingCardDesigner.PDF"},
};

TEST_F(CardAndFlyerConfigurationsTest, EachProductLaunchesWithItsOwnProfile)
{
    for (const CardAndFlyerCase& c : kCardAndFlyerProducts) {
        SCOPED_TRACE(c.name);
        // The profile is copied into a local, so a later launch in the same test cannot overwrite
        // what is being checked.
        const ProductProfile p = launchAs(c.name);
        EXPECT_EQ(p.documentExtension, "vintrosk");
        EXPECT_EQ(p.baseTemplateFile, "basetemplate.vintrosk");
        expectPrintProductBasics(p, c);
        EXPECT_EQ(p.starterPages, c.starterPages);
        // The first starter page doubles as the getting-started file: the greeting card row lists
        // three pages and expects blank/2.vintrosk here. first() needs a non-empty list, so a row
        // without starter pages would not work.
        EXPECT_EQ(p.gettingStartedFile, c.starterPages.first());
        EXPECT_EQ(p.singleDocumentMode, c.singleDocument);
        // Two rows expect an empty guide name. An empty string that is not null shows the field
        // was set on purpose, while null is how an untouched QString looks.
        EXPECT_FALSE(p.userGuideFile.isNull());
        EXPECT_EQ(p.welcomeNote, "");
        // Comparing with "" also succeeds for a null string, so this second check is what proves
        // the note was set.
        EXPECT_FALSE(p.welcomeNote.isNull());
        EXPECT_EQ(p.originalImageMaxSize, -999);
        EXPECT_EQ(p.maxImportedImageWidth, 600);
        // Joining flags with && keeps the list short, but a failure reports the whole expression
        // and not which flag was wrong.
        EXPECT_TRUE(p.snapshotFullCanvas && p.keepUnnamedPage && p.refreshIconOnSave && p.wideBorderRange);
        EXPECT_TRUE(p.hideLinkControls && p.hideGrabPageLink && p.hidePositionSettings);
        EXPECT_EQ(p.textCategoryNames, QStringList(10, "abc"));
        EXPECT_EQ(p.textCategoryForegroundColors, Palettes::standardTextStyles().foregroundColors);
        EXPECT_EQ(p.textCategoryFillColors, Palettes::standardTextStyles().fillColors);
        EXPECT_FALSE(p.supportEmail.isEmpty());
        EXPECT_FALSE(p.productWebsiteURL.isEmpty());
        EXPECT_FALSE(p.rateAppURL.isEmpty());
    }
}

// The names differ from real ones by letter case, a trailing space or a dropped word. That rules
// out trimmed, case-insensitive and prefix matching in the product lookup.
TEST_F(CardAndFlyerConfigurationsTest, NamesDifferingInAnyCharacterFallThroughToTheDefault)
{
    for (const QString& name :
         {QStringLiteral("viravivu gondrel"), QStringLiteral("VirAvivu Gondrel "),
          QStringLiteral("Blue Skellow eCard"), QStringLiteral("Blue Skellow Ecard Designer"),
          QStringLiteral("Tazmir Flyer Maker"), QStringLiteral("Tazmir Greeting Card designer")}) {
        const ProductProfile p = launchAs(name);
        // The vintrosk extension would mean a card product had matched after all; velkpage and a
        // width of 1500 identify the default profile.
        EXPECT_EQ(p.documentExtension, "velkpage") << name.toStdString();
        EXPECT_EQ(p.canvasWidth, 1500);
        EXPECT_TRUE(p.printTemplateList.isEmpty());
        EXPECT_TRUE(p.selectedPrintSheet.isNull());
    }
}

TEST_F(CardAndFlyerConfigurationsTest, GondrelLaysOutOneCardOfTheTenCardLetterSheet)
{
    // The second argument feeds the sheet size in points: 2 columns of 3.5 inches at 144 per inch
    // make 1008 wide, and 5 rows of 2 inches make 1440 high.
    const ProductProfile p = launchAs(kGondrel, 144.0f);
    EXPECT_EQ(p.printColumnsPerSheet, 2);
    EXPECT_EQ(p.printRowsPerSheet, 5);
    EXPECT_FLOAT_EQ(p.printLabelWidthInch, 3.5f);
    EXPECT_FLOAT_EQ(p.printLabelHeightInch, 2.0f);
    EXPECT_FLOAT_EQ(p.printSheetWidthPoints, 2 * 3.5f * 144);
    EXPECT_FLOAT_EQ(p.printSheetHeightPoints, 5 * 2.0f * 144);
    const auto inches = RulerUnits::unitNamed("Inches");
    ASSERT_TRUE(inches.has_value());
    // The ruler's inch is 300 even though the launch was given 144. The two scales are
    // independent: the canvas width of 1050 is 3.5 times 300, while the sheet width uses 144.
    EXPECT_DOUBLE_EQ(inches->pointsPerUnit, 300.0);

    EXPECT_TRUE(p.paperSizeChoice);
    EXPECT_FALSE(p.printSheetDesign);
    EXPECT_TRUE(p.printTemplateList.isEmpty());
    EXPECT_EQ(p.defaultLabelTemplate, nullptr);
    EXPECT_FALSE(p.inspectorInitiallyOpen || p.dragInspector || p.singleDocumentMode);
    EXPECT_EQ(p.pageListMinWidth, 320);
    EXPECT_FLOAT_EQ(p.selectionHandleLineWidth, 4.0f);
    EXPECT_TRUE(p.cornerTextInset && p.transparentBackgroundAllowed && p.lockPageFileName);
    // The expected fonts come from launching a label product, not from a literal list, so the test
    // states that the two products share them and still holds if the shared list is edited.
    EXPECT_EQ(p.textCategoryFonts, launchAs("Fennick Label Designer Pro").textCategoryFonts);
    EXPECT_EQ(p.textCategoryFonts.value(0), "Helvetica Neue");
    EXPECT_EQ(p.colorPalette, Palettes::extendedPalette());
    EXPECT_EQ(p.personalizedTagList, kPersonalTags + QStringList{"[COMPANY_NAME]"});
    EXPECT_EQ(p.supportEmail, launchAs("Fennick Label Designer Pro").supportEmail);
    EXPECT_EQ(p.supportEmail, launchAs("Tazmir Label Maker").supportEmail);
    // Null, not merely empty, shows that this product leaves the tutorials address unset.
    EXPECT_TRUE(p.videoTutorialsURL.isNull());
}

// The two designers differ only in what their table says: icon, template folder, store page and sheet list.
TEST_F(CardAndFlyerConfigurationsTest, BlueSkellowDesignersDifferOnlyInIconFolderStoreAndSheets)
{
    const Configurations::ConfigurationTable& table = Configurations::businessCardConfigurations();
    // The table holds one row per profile field and one cell per product, so a product's position
    // in displayNames is also its cell index in each row. A name missing from displayNames would
    // turn -1 into a huge index.
    const size_t cards = size_t(table.displayNames.indexOf(kBusinessCards));
    const size_t eCards = size_t(table.displayNames.indexOf(kECards));
    QStringList differing;
    for (const Configurations::ConfigurationRow& row : table.rows) {
        const Configurations::ProfileCell& a = row.cells.at(cards);
        const Configurations::ProfileCell& b = row.cells.at(eCards);
        // Every member compared here can carry a cell's value, so a new member of ProfileCell has
        // to be added or a difference in it goes unnoticed. Wrapping text in a QByteArray compares
        // the characters and not the addresses.
        if (a.kind != b.kind || a.integer != b.integer || a.real != b.real || QByteArray(a.text) != b.text ||
            a.list != b.list || a.step != b.step)
            differing << row.field;
    }
    // The list is compared in order, so the names must stand in the order of the table's rows.
    EXPECT_EQ(differing, QStringList({"productIcon", "templateFolder", "printTemplateList", "rateAppURL"}));

    const ProductProfile business = launchAs(kBusinessCards);
    const ProductProfile post = launchAs(kECards);
    EXPECT_EQ(business.supportEmail, post.supportEmail);
    EXPECT_EQ(business.productWebsiteURL, post.productWebsiteURL);
    // Distinct store pages matter because the two designers have the same support address and
    // website.
    EXPECT_NE(business.rateAppURL, post.rateAppURL);
    EXPECT_NE(business.rateAppURL, launchAs(kGondrel).rateAppURL);
    EXPECT_EQ(business.templateIconsPerRow, 999);
    EXPECT_EQ(business.textCategoryFonts, Palettes::standardTextStyles().fonts);
    EXPECT_EQ(business.colorPalette, Palettes::uniqueExtendedPalette());
    // Pinning the final entry catches a change in the order of the palette's tail that a size
    // check would miss.
    EXPECT_EQ(business.colorPalette.last(), "505050");
    // Copies per contact fill the tags, as in the label products.
    EXPECT_EQ(business.personalizedTagList, kPersonalTags + QStringList{"[COMPANY_NAME]"});
    EXPECT_EQ(post.personalizedTagList, business.personalizedTagList);
    EXPECT_TRUE(business.printSheetDesign && business.plainPageTileLabels && business.fullWebsiteSettings);
    EXPECT_FALSE(business.paperSizeChoice || business.transparentBackgroundAllowed ||
                 business.cornerTextInset);
    EXPECT_EQ(business.pageListMinWidth, 300);
    EXPECT_FLOAT_EQ(business.selectionHandleLineWidth, 3.0f);
}

TEST_F(CardAndFlyerConfigurationsTest, BlueSkellowDesignersOpenOnTheFirstSheetOfTheirPopUp)
{
    struct {
        // Holding a reference works because both cases bind to namespace constants that outlive
        // the array.
        const QString& name;
        QStringList papers;
    } cases[] = {
        {kBusinessCards, {"na-letter", "na-letter", "A4", "A4"}},
        {kECards, {"na-letter", "na-letter", "A4", "A4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const ProductProfile p = launchAs(c.name);
        ASSERT_EQ(p.printTemplateList.size(), 4);
        // The sheet selected at launch must be the pop-up's first entry, or the canvas would
        // belong to a different sheet than the one listed on top. The size check above makes
        // first() valid.
        EXPECT_EQ(popupTitle(*p.printTemplateList.first()), p.selectedPrintSheet);
        for (int i = 0; i < 4; ++i) {
            const LabelTemplateHelper& entry = *p.printTemplateList[i];
            // Brand and template number are set but empty, which keeps them apart from null, unset
            // strings.
            EXPECT_TRUE(!entry.brand().isNull() && entry.brand().isEmpty());
            EXPECT_TRUE(!entry.templateNumber().isNull() && entry.templateNumber().isEmpty());
            EXPECT_EQ(entry.paperSize(), c.papers[i]);
            // Looking the entry up by its pop-up title proves that the catalogue knows the sheet.
            // The paper is then compared on both sides, since it is stored in the entry and in the
            // catalogue sheet alike.
            const auto sheet = DataCentre::grabLabelHelper(popupTitle(entry));
            ASSERT_NE(sheet, nullptr) << i;
            EXPECT_EQ(sheet->paperSize(), entry.paperSize());
        }
    }
    const ProductProfile post = launchAs(kECards);
    EXPECT_EQ(post.printTemplateList[2]->templateDescription(), "Post Card - 6\" x 9\"");
    EXPECT_EQ(post.printTemplateList[3]->templateDescription(), "Post Card - 6\" x 11\"");
    EXPECT_EQ(post.printColumnsPerSheet, 1);
    EXPECT_EQ(post.printRowsPerSheet, 1);
}

TEST_F(CardAndFlyerConfigurationsTest, WithoutItsLaunchSheetACardDesignerKeepsTheCanvasItHad)
{
    // With the catalogue empty, the selected sheet's name can still be written to the profile but
    // no sheet can be found to size the canvas.
    DataCentre::printSheetCatalogue().clear();
    for (const QString& name : {kGondrel, kECards}) {
        SCOPED_TRACE(name.toStdString());
        // Resetting inside the loop keeps the second product from inheriting fields that the first
        // one set.
        DataCentre::resetProfile();
        ProductProfile& p = DataCentre::mutableProfile();
        ASSERT_TRUE(Configurations::businessCardConfigurations().apply(name, p));
        EXPECT_EQ(p.selectedPrintSheet,
                  name == kGondrel ? "Business Card - 10 Per Letter Sheet" : "Post Card - 4\" x 6\"");
        // These zeros are the values left by the reset. With the sheet present the same products
        // expect 1050 by 600 and 1800 by 1200.
        EXPECT_EQ(p.canvasWidth, 0);
        EXPECT_EQ(p.canvasHeight, 0);
        EXPECT_EQ(p.screenshotSize, 0);
        EXPECT_FLOAT_EQ(p.canvasScale, 0.0f);
        EXPECT_EQ(p.printRowsPerSheet, 0);
    }
}

TEST_F(CardAndFlyerConfigurationsTest, FlyerSheetsKeepTheFlyersOwnPaperNames)
{
    const ProductProfile p = launchAs(kFlyers);
    ASSERT_EQ(p.printTemplateList.size(), 20);
    QSet<QString> descriptions;
    // The first 16 entries are eight papers in two orientations, landscape at the even index and
    // portrait at the odd one after it. Entries 16 to 19 are post cards and skip the orientation
    // check.
    for (int i = 0; i < 20; ++i) {
        const LabelTemplateHelper& entry = *p.printTemplateList[i];
        SCOPED_TRACE(entry.templateDescription().toStdString());
        descriptions.insert(entry.templateDescription());
        EXPECT_TRUE(!entry.brand().isNull() && entry.brand().isEmpty());
        EXPECT_TRUE(!entry.templateNumber().isNull() && entry.templateNumber().isEmpty());
        const auto sheet = DataCentre::grabLabelHelper(popupTitle(entry));
        ASSERT_NE(sheet, nullptr);
        // Landscape before portrait, paper by paper.
        if (i < 16) {
            EXPECT_TRUE(entry.templateDescription().endsWith(i % 2 == 0 ? " - Landscape" : " - Portrait"));
            EXPECT_EQ(sheet->canvasWidth() > sheet->canvasHeight(), i % 2 == 0);
        }
    }
    // A set drops repeats, so a size of 20 proves that no two entries share a description.
    EXPECT_EQ(descriptions.size(), 20);
    EXPECT_EQ(p.printTemplateList[6]->templateDescription(), "Tabloid Oversize - Landscape");
    // Indexes 6 and 7 are the two orientations of the fourth paper, so both must carry the same
    // paper name.
    EXPECT_EQ(p.printTemplateList[6]->paperSize(), "Tabloid-Oversize");
    EXPECT_EQ(p.printTemplateList[7]->paperSize(), "Tabloid-Oversize");
    // The flyer post cards name their own card size as paper, whereas the eCard designer lists its
    // post cards on na-letter and A4.
    const QStringList postCardPapers{"4 x 6", "5 x 7", "6 x 9", "6 x 11"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(p.printTemplateList[16 + i]->templateDescription().startsWith("Post Card - "));
        EXPECT_EQ(p.printTemplateList[16 + i]->paperSize(), postCardPapers[i]);
    }
    EXPECT_EQ(p.printTemplateList[14]->paperSize(), "B5");

    EXPECT_TRUE(p.tableImages && p.lockPageFileName);
    EXPECT_FALSE(p.templateIconCounterReset || p.hidePageSearchField || p.hideRemoveTablePattern ||
                 p.hideDuplicatePage || p.baseTemplateTileOption || p.pageTileExtraView);
    EXPECT_FALSE(p.pageTitlesEnabled);
}

TEST_F(CardAndFlyerConfigurationsTest, FoldedCardSheetsPrintOnTheirCataloguePaper)
{
    const ProductProfile p = launchAs(kGreetingCards);
    ASSERT_EQ(p.printTemplateList.size(), 12);
    const QStringList papers{"na-letter", "A4", "A5"};
    for (int i = 0; i < 12; ++i) {
        const LabelTemplateHelper& entry = *p.printTemplateList[i];
        SCOPED_TRACE(entry.templateDescription().toStdString());
        EXPECT_TRUE(entry.templateDescription().startsWith("Card - "));
        // Entries come in runs of four per paper: 0 to 3 are na-letter, 4 to 7 are A4 and 8 to 11
        // are A5.
        EXPECT_EQ(entry.paperSize(), papers[i / 4]);
        const auto sheet = DataCentre::grabLabelHelper(popupTitle(entry));
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->paperSize(), entry.paperSize());
    }
    EXPECT_EQ(p.printTemplateList.last()->templateDescription(),
              "Card - A5 Sheet Vertical Quarter Fold (2.9\" x 4.15\")");

    // These seven flags are the ones the flyer product has switched off, so the pair of tests
    // guards against the two configurations being mixed up.
    EXPECT_TRUE(p.templateIconCounterReset && p.hidePageSearchField && p.hideRemoveTablePattern &&
                p.hideDuplicatePage && p.baseTemplateTileOption && p.pageTileExtraView &&
                p.pageTitlesEnabled);
    EXPECT_FALSE(p.plainPageTileLabels || p.lockPageFileName || p.tableImages);
    EXPECT_EQ(p.templateIconsPerRow, 2);
}

TEST_F(CardAndFlyerConfigurationsTest, FlyerAndGreetingCardShareTheirPrintFamilyValues)
{
    const ProductProfile flyer = launchAs(kFlyers);
    const ProductProfile card = launchAs(kGreetingCards);
    // Tazmir Markup serves as the reference: support address and website must equal its own, while
    // the tutorials and store pages must not.
    const ProductProfile markup = launchAs("Tazmir Markup");
    for (const ProductProfile* p : {&flyer, &card}) {
        EXPECT_EQ(p->textCategoryFonts, kDecorativeFonts);
        EXPECT_EQ(p->colorPalette, Palettes::extendedPalette());
        EXPECT_EQ(p->personalizedTagList, kPersonalTags);
        EXPECT_FLOAT_EQ(p->selectionHandleLineWidth, 2.0f);
        EXPECT_FALSE(p->paperSizeChoice);
        EXPECT_TRUE(p->printSheetDesign && p->dragInspector && p->inspectorInitiallyOpen);
        // ASSERT ends the test here on null, before the lines below dereference the pointer.
        ASSERT_NE(p->defaultLabelTemplate, nullptr);
        EXPECT_EQ(p->defaultLabelTemplate->templateDescription(), "US Letter - Landscape");
        EXPECT_EQ(p->defaultLabelTemplate->paperSize(), "na-letter");
        EXPECT_TRUE(!p->defaultLabelTemplate->brand().isNull() && p->defaultLabelTemplate->brand().isEmpty());
        EXPECT_EQ(p->supportEmail, markup.supportEmail);
        EXPECT_EQ(p->productWebsiteURL, markup.productWebsiteURL);
        EXPECT_NE(p->videoTutorialsURL, markup.videoTutorialsURL);
        // An unset address would also differ from the markup one, so this check is needed to show
        // that a real value is there.
        EXPECT_FALSE(p->videoTutorialsURL.isEmpty());
        EXPECT_NE(p->rateAppURL, markup.rateAppURL);
    }
    // The loop compares each product with the markup profile only; this shows that the two also
    // differ from one another.
    EXPECT_NE(flyer.videoTutorialsURL, card.videoTutorialsURL);
    EXPECT_NE(flyer.rateAppURL, card.rateAppURL);
}

} // namespace
