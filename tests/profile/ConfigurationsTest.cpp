/*
 * Checks the product configurations from two sides: the raw tables, read row by row through
 * allConfigurationTables(), and the profile a launch ends with after launchAs() has applied one
 * display name. Table tests compare cells by column index, which works because a column of
 * displayNames and the cell of the same index in a row belong to one product. Launch tests take
 * names from productChain() or from kChain, a second, hand-written copy of the chain with the
 * values to expect. One test goes round launchAs() and launches the bundle in the default
 * resources folder.
 */
#include "profile/configurations/Configurations.h"
#include "LaunchTestSupport.h"
#include "platform/Bundle.h"
#include "profile/DataCentre.h"
#include "profile/PageSizeLimits.h"
#include "profile/Palettes.h"
#include "profile/ProductSelection.h"

namespace {

using namespace Configurations;

// Applies the configuration of a display name (or of none) as launch does.
class ConfigurationsTest : public LaunchTest {};

// Compares the parts one by one whatever the kind, so two cells of the same kind still differ if a
// part that kind does not use differs. QByteArray makes the text comparison go by content, and a
// null QByteArray equals an empty one.
bool sameCell(const ProfileCell& a, const ProfileCell& b)
{
    return a.kind == b.kind && a.integer == b.integer && a.real == b.real &&
           QByteArray(a.text) == QByteArray(b.text) && a.list == b.list && a.step == b.step;
}

// The rows in which the columns of two products of one table differ (icons compare by resource name).
QStringList differingRows(const QString& first, const QString& second)
{
    // A product pair can be compared only inside one table, because rows of different tables need
    // not line up. The first table that holds both names decides; a table with just one of them is
    // passed over.
    for (const ConfigurationTable* table : allConfigurationTables()) {
        const qsizetype a = table->displayNames.indexOf(first);
        const qsizetype b = table->displayNames.indexOf(second);
        if (a < 0 || b < 0)
            continue;
        QStringList rows;
        for (const ConfigurationRow& row : table->rows) {
            // The index found in displayNames is used on the row without a bounds check. This
            // relies on rows being as wide as the name list, which
            // EveryCellOfEveryTableFitsItsField asserts.
            if (!sameCell(row.cells[size_t(a)], row.cells[size_t(b)]))
                rows << row.field;
        }
        return rows;
    }
    // ADD_FAILURE is used because an ASSERT macro returns without a value and cannot stand in a
    // function that returns a list. The empty list that follows gives the caller a size of 0.
    ADD_FAILURE() << "no table holds both products";
    return {};
}

// Rows name their fields as text, so a misspelt field or a cell of the wrong kind compiles. It
// shows here, when assignProfileField() refuses the cell.
TEST_F(ConfigurationsTest, EveryCellOfEveryTableFitsItsField)
{
    for (const ConfigurationTable* table : allConfigurationTables()) {
        for (const ConfigurationRow& row : table->rows) {
            // This must be an ASSERT: the loop below uses the cell's column as an index into
            // displayNames for its message, and a row with too many cells would run past the end
            // of the list.
            ASSERT_EQ(qsizetype(row.cells.size()), table->displayNames.size())
                << row.field.toStdString() << " in " << table->displayNames.first().toStdString();
            for (size_t column = 0; column < row.cells.size(); ++column) {
                // A new profile for every cell keeps the result independent of the cells assigned
                // before it.
                ProductProfile scratch;
                EXPECT_TRUE(assignProfileField(scratch, row.field, row.cells[column]))
                    << row.field.toStdString() << " of "
                    << table->displayNames[qsizetype(column)].toStdString();
            }
        }
    }
}

// A page size the user types may be as large as the largest canvas a product starts with, and no larger.
TEST_F(ConfigurationsTest, TheLargestCanvasOfTheProductsIsThePageSizeLimit)
{
    // A default QSize is -1 by -1, so the first real value replaces it. Width and height are
    // raised separately and may come from different products: 1500 by 5000 and 1500 by 60000
    // together give 1500 by 60000. The default configuration takes part too.
    QSize largest;
    for (const ConfigurationTable* table : allConfigurationTables()) {
        for (const ConfigurationRow& row : table->rows) {
            for (const ProfileCell& cell : row.cells) {
                if (row.field == u"canvasWidth")
                    largest.setWidth(std::max(largest.width(), int(cell.integer)));
                if (row.field == u"canvasHeight")
                    largest.setHeight(std::max(largest.height(), int(cell.integer)));
            }
        }
    }
    EXPECT_EQ(largest, QSize(PageSizeLimits::kLargestWidth, PageSizeLimits::kLargestHeight));
}

// Both lists are sorted, so the order of the tables does not matter but repetition does: a name
// with columns in two tables would appear twice in columns and once in the chain, and the
// comparison would fail.
TEST_F(ConfigurationsTest, EveryNameOfTheChainHasExactlyOneColumn)
{
    EXPECT_EQ(productChain().size(), 35);
    QStringList columns;
    for (const ConfigurationTable* table : allConfigurationTables()) {
        // The default table is recognised by its address, so defaultConfiguration() has to return
        // the very object that allConfigurationTables() points to. Its column serves launches that
        // match no product and is not part of the chain.
        if (table != &defaultConfiguration())
            columns << table->displayNames;
    }
    QStringList sortedChain = productChain();
    sortedChain.sort();
    columns.sort();
    EXPECT_EQ(columns, sortedChain);
}

TEST_F(ConfigurationsTest, NamesMustMatchWholeAndCaseSensitively)
{
    // The exact name comes first as a contrast: its page list, palette of 544 colours and
    // catalogue name all differ from the defaults checked below.
    const ProductProfile velk = launchAs("HTML Velk Pro");
    EXPECT_EQ(velk.starterPages, (QStringList{"GettingStarted.velkpage", "index.velkpage"}));
    EXPECT_EQ(velk.colorPalette.size(), 544);
    EXPECT_EQ(velk.objectCatalogName, "Velk");

    // Four ways to miss: wrong case, a trailing space, the beginning of a real name, and no name.
    // They must all end in the same default profile.
    for (const QString& name : {QStringLiteral("html velk pro"), QStringLiteral("HTML Velk Pro "),
                                QStringLiteral("HTML Velk"), QString()}) {
        const ProductProfile p = launchAs(name);
        EXPECT_EQ(p.canvasWidth, 1500) << name.toStdString();
        EXPECT_EQ(p.canvasHeight, 5000);
        EXPECT_EQ(p.starterPages, QStringList{"blank/Blank.velkpage"});
        EXPECT_EQ(p.originalImageMaxSize, -999);
        EXPECT_EQ(p.colorPalette.size(), 140);
        EXPECT_EQ(p.baseTemplateFile, "basetemplate.velkpage");
        // isNull() is stricter than isEmpty(): a field set to an empty string would fail here.
        EXPECT_TRUE(p.templateFolder.isNull());
        EXPECT_TRUE(p.inspectorInitiallyOpen);
        EXPECT_EQ(p.textCategoryNames.size(), 10) << "the standard text styles";
    }
    EXPECT_TRUE(launchAs(QString()).productDisplayName.isNull());
}

TEST_F(ConfigurationsTest, TheShippedBundleIsTheFolderCatalogue)
{
    // The bundle has to be loaded before the setups run, because they choose the configuration by
    // the name the bundle carries. The profile is read after both.
    Bundle::main().load(Bundle::defaultResourcesPath());
    DataCentre::runAppSpecificSetups();
    const ProductProfile& p = DataCentre::profile();
    EXPECT_EQ(p.productDisplayName, "Folder Size Ombrel");
    EXPECT_EQ(p.pageNoun, "catalog");
    EXPECT_EQ(p.canvasWidth, 1500);
    EXPECT_EQ(p.canvasHeight, 60000);
    EXPECT_TRUE(p.fileCatalogMode);
    EXPECT_FALSE(p.photoCatalogMode);
    EXPECT_TRUE(p.simplifiedWindow);
    EXPECT_EQ(p.colorPalette.size(), 140);
}

// The template name is built from the profile's own extension, so the two fields cannot drift
// apart: an extension of kyv requires basetemplate.kyv.
TEST_F(ConfigurationsTest, EveryConfigurationEndsWithItsBaseTemplate)
{
    for (const QString& name : productChain()) {
        const ProductProfile p = launchAs(name);
        EXPECT_FALSE(p.documentExtension.isEmpty()) << name.toStdString();
        EXPECT_EQ(p.baseTemplateFile, "basetemplate." + p.documentExtension) << name.toStdString();
        EXPECT_EQ(p.productDisplayName, name);
    }
}

// The whole chain in the order it is tried: each name must reach its own configuration, recognisable by
// its document extension and type key (empty where the configuration sets none).
struct ChainEntry {
    // Counts from 1, whereas productChain() is indexed from 0.
    int position;
    const char* displayName;
    const char* documentExtension;
    const char* objectCatalogName;
};

// clang-format off
constexpr ChainEntry kChain[] = {
    {1, "HTML Velk Pro", "velkpage", "Velk"},
    {2, "Brevold Responsive Website Designer", "kyv", "Tazmir"},
    {3, "Plimsy Mails Pro 2", "plimsymails", "Crovane"},
    {4, "Plimsy Mails Express", "plimsymails", "Crovane"},
    {5, "Tamble Chart Designer Pro", "vintrosk", "Chart"},
    {6, "Tamble Chart Designer Pro 2", "vintrosk", "Chart"},
    {7, "Crundle Rice Recipe Manager", "velkpage", ""},
    {8, "My Photos Drimble", "velkpage", ""},
    {9, "Kestrand Photo Grid", "velkpage", ""},
    {10, "Kestrand Video Grid", "velkpage", ""},
    {11, "Folder Size Ombrel", "velkpage", ""},
    {12, "Water Snibbet", "velkpage", ""},
    {13, "Quarnel Pro", "velkpage", "Forms"},
    {14, "Fennick Label Designer Pro", "vintrosk", "Label"},
    {15, "VirAvivu Gondrel", "vintrosk", "Cards"},
    {16, "Tazmir Label Maker", "vintrosk", "Label"},
    {17, "Tazmir Flyer Maker Pro", "vintrosk", "Flyer"},
    {18, "Tazmir Greeting Card Designer", "vintrosk", "GreetingCard"},
    {19, "Tazmir Markup", "vintrosk", "Markup"},
    {20, "Tazmir Markup Express", "vintrosk", "MarkupExpress"},
    {21, "Lummet Image Notes", "vintrosk", "LummetMarkup"},
    {22, "Tazmir PDF Author", "yux", "Manual"},
    {23, "Tazmir Family Tree Maker", "vintrosk", "familyTree"},
    {24, "Brevold Responsive Email Designer", "qz", "Mail"},
    {25, "Tazmir Responsive Form Designer", "quarnel", "ResponsiveForms"},
    {26, "Quarnel Pro 2", "velkpage", "Forms"},
    {27, "All My Wendrils", "dovrinprofile", ""},
    {28, "All My Wendrils 2", "dovrinprofile", "AllMyWendrils2"},
    {29, "All My Wendrils Viewer", "dovrinprofile", ""},
    {30, "All My Wendrils Vet Edition", "dovrinprofile", ""},
    {31, "Student Varrows", "profile", ""},
    {32, "Velkpage Web Design Document Viewer", "velkpage", ""},
    {33, "Blue Skellow Business Card Designer", "vintrosk", "QuorvikVirAvivu"},
    {34, "Blue Skellow eCard Designer", "vintrosk", "QuorvikVirAvivu"},
    {35, "Blue Skellow Envelope Designer", "vintrosk", "QuorvikVirAvivu"},
};
// clang-format on

TEST_F(ConfigurationsTest, EveryNameOfTheChainReachesItsOwnConfiguration)
{
    // The loop below runs over kChain alone, so a product added to the chain without an entry here
    // would go unnoticed but for this size check.
    ASSERT_EQ(productChain().size(), qsizetype(std::size(kChain)));
    for (const ChainEntry& entry : kChain) {
        const QString name = QString::fromUtf8(entry.displayName);
        SCOPED_TRACE(entry.displayName);
        // indexOf() gives the first match, or -1 for a missing name. Position 1 expects index 0,
        // so -1 cannot pass for any entry, and a name repeated earlier in the chain fails as well.
        EXPECT_EQ(productChain().indexOf(name), entry.position - 1);
        const ProductProfile p = launchAs(name);
        EXPECT_EQ(p.productDisplayName, name);
        EXPECT_EQ(p.documentExtension, entry.documentExtension);
        EXPECT_EQ(p.baseTemplateFile, QStringLiteral("basetemplate.") + entry.documentExtension);
        // Reads the first character, which is the terminator for an empty string. The pointer
        // itself must not be null.
        if (*entry.objectCatalogName)
            EXPECT_EQ(p.objectCatalogName, entry.objectCatalogName);
        else
            EXPECT_TRUE(p.objectCatalogName.isEmpty()) << p.objectCatalogName.toStdString();
    }
}

// Checks how many rows differ, not which. Adding a difference between two sister products, or
// removing one, means changing the number here.
TEST_F(ConfigurationsTest, SisterProductsDifferOnlyWhereTheirTablesSay)
{
    EXPECT_EQ(differingRows("Tamble Chart Designer Pro", "Tamble Chart Designer Pro 2").size(), 2);
    EXPECT_EQ(differingRows("Plimsy Mails Pro 2", "Plimsy Mails Express").size(), 7);
}

// The behaviours of single products come with their configurations, and with no other.
TEST_F(ConfigurationsTest, ProductBehavioursComeFromTheirTables)
{
    const QStringList namesTitle{"Owner First Name", "Owner Last Name"};
    const QStringList petTitle{"Owner First Name", "Owner Last Name", "Pet Name", "Pet Breed"};
    // Products missing from this hash get an empty list from value(), so the test also demands
    // that they set no title keys.
    const QHash<QString, QStringList> titles{{"All My Wendrils", namesTitle},
                                             {"All My Wendrils 2", namesTitle},
                                             {"Student Varrows", namesTitle},
                                             {"All My Wendrils Vet Edition", petTitle}};
    const QStringList mailProducts{"Plimsy Mails Pro 2", "Plimsy Mails Express"};
    for (const QString& name : productChain()) {
        SCOPED_TRACE(name.toStdString());
        const ProductProfile p = launchAs(name);
        // The expected flag is computed for every product, so a flag that is missing from its own
        // product and one that turns up in another both fail.
        EXPECT_EQ(p.mailCanvasPresets, mailProducts.contains(name));
        EXPECT_EQ(p.pageTileScreenshots, name == u"All My Wendrils 2");
        EXPECT_EQ(p.pagesWithoutBaseTemplate, name == u"Tazmir Label Maker");
        EXPECT_EQ(p.raiseProgressWindow, name == u"Tazmir Label Maker");
        EXPECT_EQ(p.pageTitleProfileKeys, titles.value(name));
    }
}

TEST_F(ConfigurationsTest, PageDesignersSetTheirDistinguishingFields)
{
    const ProductProfile viewer = launchAs("Velkpage Web Design Document Viewer");
    EXPECT_TRUE(viewer.neverEdited);
    EXPECT_EQ(viewer.samplePage, "SamplePage.velkpage");
    // 3.0 has an exact binary form, so plain equality is enough for this float.
    EXPECT_EQ(viewer.selectionHandleLineWidth, 3.0f);
    EXPECT_TRUE(viewer.gettingStartedFile.isNull());
    EXPECT_TRUE(viewer.starterPages.isEmpty());
    EXPECT_TRUE(viewer.textCategoryFonts.isEmpty());
    EXPECT_TRUE(viewer.welcomeNote.startsWith("This viewer opens"));
    // Two blank lines part the note into three paragraphs.
    EXPECT_EQ(viewer.welcomeNote.count("\n\n"), 2);

    const ProductProfile recipes = launchAs("Crundle Rice Recipe Manager");
    EXPECT_EQ(recipes.starterPages, QStringList{"blank/Blank.velkpage"});
    // The fonts must equal the standard styles, in contrast to the viewer above, whose list stays
    // empty.
    EXPECT_EQ(recipes.textCategoryFonts, Palettes::standardTextStyles().fonts);

    const ProductProfile photos = launchAs("My Photos Drimble");
    EXPECT_TRUE(photos.photoCatalogMode);
    EXPECT_FALSE(photos.fileCatalogMode);
    EXPECT_EQ(photos.originalImageMaxSize, 99999);
    EXPECT_TRUE(launchAs("Kestrand Video Grid").videoCatalogMode);
}

} // namespace
