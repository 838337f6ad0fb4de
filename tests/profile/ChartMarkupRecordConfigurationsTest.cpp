/*
 * Checks the launch profiles of chart, family tree, markup, image note and record products by
 * launching under a product name and reading the profile that comes back. A table covers the
 * fields that tell the products apart, and later tests compare launched profiles with one another
 * to pin what they share. Record products build their ten note category names from a built-in
 * list, stored user defaults and, for some, a translator. Those inputs and the bundle's icons are
 * process-wide state, so a test sets them up before it calls launchAs.
 */
#include "LaunchTestSupport.h"
#include "platform/Bundle.h"
#include "platform/UserDefaults.h"
#include "profile/DataCentre.h"
#include "profile/ProductSelection.h"
#include "profile/print/PrintCanvas.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QSet>
#include <QTranslator>

namespace {

// Fonts, text colours and fill colours are parallel lists of ten, where index i in each describes
// text category i. Adding or removing an entry in one alone would shift the styles against each
// other.
const QStringList kChartFonts = {"Helvetica Neue", "Helvetica Neue", "Impact", "Impact",    "Heiti TC",
                                 "Heiti TC",       "Futura",         "Futura", "Gill Sans", "Gill Sans"};
// Read together with the fill list, the styles come in pairs that swap colours: category 2 is
// 8B0000 on FFFFFF and category 3 is FFFFFF on 8B0000.
const QStringList kStyleTextColors = {"555555", "FFFFFF", "8B0000", "FFFFFF", "FF8C00",
                                      "FFFFFF", "4682B4", "FFFFFF", "228B22", "FFFFFF"};
const QStringList kStyleFillColors = {"FFFFFF", "555555", "FFFFFF", "8B0000", "FFFFFF",
                                      "FF8C00", "FFFFFF", "4682B4", "FFFFFF", "228B22"};

// Each built-in note list has ten entries to match the ten text styles. Six have names of their
// own, and the last four hold the placeholder "Note Category".
const QStringList kPatientNotes = {"Visit Notes",        "Allergy",      "Diagnosis",     "Prescription",
                                   "Medical Conditions", "Observations", "Note Category", "Note Category",
                                   "Note Category",      "Note Category"};
const QStringList kVetNotes = {"Booster Shots", "Vaccines",         "Annual Health Check", "Blood Test",
                               "Surgeries",     "Minor Procedures", "Note Category",       "Note Category",
                               "Note Category", "Note Category"};
const QStringList kStudentNotes = {
    "Attendance",    "Classes",       "Grades and Assessment", "Discipline Records", "Communications",
    "Special Notes", "Note Category", "Note Category",         "Note Category",      "Note Category"};
// Order matters: "Birth Date Status" has to stay last, because the viewer's expected keys are
// taken as the first ten of this list.
const QStringList kRecordKeys = {"Owner First Name",
                                 "Owner Last Name",
                                 "Owner Home Phone Number",
                                 "Owner Cell Phone Number",
                                 "Owner Email",
                                 "Owner Address",
                                 "Pet Sex",
                                 "Pet Chart Number",
                                 "Pet Birth Date",
                                 "Notes",
                                 "Birth Date Status"};

// These are the products checked in one loop for taking over stored category names.
const QStringList kRecordProducts = {"All My Wendrils", "All My Wendrils 2", "All My Wendrils Viewer",
                                     "All My Wendrils Vet Edition", "Student Varrows"};

class ChartMarkupRecordConfigurationsTest : public LaunchTest {
protected:
    // Writes the switch and the names separately, so a test can store names while the override is
    // off. The names are a QVariant so that an invalid one can stand for a missing list. Call it
    // before launchAs, since the names are worked out during the launch.
    static void storeCustomCategories(bool overridden, const QVariant& names)
    {
        UserDefaults::standard().setBool(overridden, "TextCategoryOverRide");
        UserDefaults::standard().setObject(names, "CustomTextCategoryDescriptions");
    }
};

// Filled by position, so members must keep this order; canvasWidth, canvasHeight and
// defaultFontSize are neighbouring ints that the compiler would let you swap.
struct ChartMarkupRecordCase {
    const char* name;
    const char* extension;
    const char* templateFolder;
    const char* catalogKey; // nullptr: left unset
    const char* pageNoun;
    int canvasWidth;
    int canvasHeight;
    int defaultFontSize;
    float selectionHandleLineWidth;
    // qsizetype matches what size() returns, which avoids a comparison between different integer
    // types.
    qsizetype paletteSize;
    const char* starterPage;
};

TEST_F(ChartMarkupRecordConfigurationsTest, EachProductSetsItsDistinguishingFields)
{
    const ChartMarkupRecordCase cases[] = {
        {"Tamble Chart Designer Pro", "vintrosk", "tamblechart_templates", "Chart", "chart", 10000, 10000, 20,
         2.0f, 551, "GettingStarted.vintrosk"},
        {"Tamble Chart Designer Pro 2", "vintrosk", "tamblechart_templates2", "Chart", "chart", 10000, 10000,
         20, 2.0f, 551, "GettingStarted.vintrosk"},
        {"Tazmir Family Tree Maker", "vintrosk", "viravivu_templates", "familyTree", "label", 10000, 60000,
         100, 4.0f, 551, "blank/Blank.vintrosk"},
        {"Tazmir Markup", "vintrosk", "markup_templates", "Markup", "design", 10000, 60000, 100, 2.0f, 551,
         "blank/Blank.vintrosk"},
        {"Tazmir Markup Express", "vintrosk", "markup_templates", "MarkupExpress", "design", 10000, 60000, 20,
         2.0f, 551, "blank/Blank.vintrosk"},
        {"Lummet Image Notes", "vintrosk", "markup_templates", "LummetMarkup", "design", 10000, 60000, 100,
         2.0f, 551, "blank/Blank.vintrosk"},
        {"All My Wendrils", "dovrinprofile", "dovrin_human_templates", nullptr, "profile", 1500, 60000, 15,
         3.0f, 140, "basetemplate.dovrinprofile"},
        {"All My Wendrils 2", "dovrinprofile", "dovrin2_templates", "AllMyWendrils2", "profile", 1500, 60000,
         15, 2.0f, 140, "basetemplate.dovrinprofile"},
        {"All My Wendrils Viewer", "dovrinprofile", "dovrin_human_templates", nullptr, "profile", 1500, 60000,
         15, 3.0f, 140, "basetemplate.dovrinprofile"},
        {"All My Wendrils Vet Edition", "dovrinprofile", "dovrin_templates", nullptr, "profile", 1500, 60000,
         18, 3.0f, 140, "basetemplate.dovrinprofile"},
        {"Student Varrows", "profile", "student_varrows_templates", nullptr, "profile", 1500, 60000, 18, 3.0f,
         140, "basetemplate.profile"},
    };
    for (const ChartMarkupRecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ProductProfile p = launchAs(c.name);
        EXPECT_EQ(p.productDisplayName, c.name);
        EXPECT_EQ(p.documentExtension, c.extension);
        EXPECT_EQ(p.templateFolder, c.templateFolder);
        // A null key means the product must leave the catalogue name unset. Passing nullptr on to
        // the string comparison would not express that, so the case has its own branch with
        // isNull.
        if (c.catalogKey)
            EXPECT_EQ(p.objectCatalogName, c.catalogKey);
        else
            EXPECT_TRUE(p.objectCatalogName.isNull());
        EXPECT_EQ(p.pageNoun, c.pageNoun);
        EXPECT_EQ(p.canvasWidth, c.canvasWidth);
        EXPECT_EQ(p.canvasHeight, c.canvasHeight);
        EXPECT_EQ(p.canvasScale, 1.0f);
        EXPECT_EQ(p.defaultFontSize, c.defaultFontSize);
        EXPECT_EQ(p.selectionHandleLineWidth, c.selectionHandleLineWidth);
        EXPECT_EQ(p.colorPalette.size(), c.paletteSize);
        // value(0) gives an empty string for an empty list, so a missing palette shows up as a
        // failed check and not as an out-of-range access.
        EXPECT_EQ(p.colorPalette.value(0), "CLEAR0");
        // These products have a single starter page, and the same file must also be the
        // getting-started file.
        EXPECT_EQ(p.starterPages, QStringList{c.starterPage});
        EXPECT_EQ(p.gettingStartedFile, c.starterPage);
        EXPECT_EQ(p.originalImageMaxSize, -999);
        // The count holds for built-in record names and for the "abc" placeholders of the other
        // products alike.
        EXPECT_EQ(p.textCategoryNames.size(), 10);
    }
}

TEST_F(ChartMarkupRecordConfigurationsTest, TheTwoChartDesignersDifferOnlyInInspectorAndTemplateFolder)
{
    const ProductProfile first = launchAs("Tamble Chart Designer Pro");
    // Not const, because the fields that may differ are overwritten further down before the full
    // comparison.
    ProductProfile second = launchAs("Tamble Chart Designer Pro 2");
    EXPECT_FALSE(first.dragInspector);
    EXPECT_TRUE(second.dragInspector);
    EXPECT_EQ(first.templateFolder, "tamblechart_templates");
    EXPECT_EQ(second.templateFolder, "tamblechart_templates2");

    // Copying over the three permitted differences leaves two profiles that must match in each
    // remaining field. A fourth difference between the products therefore fails the loop below by
    // name.
    second.productDisplayName = first.productDisplayName;
    second.dragInspector = first.dragInspector;
    second.templateFolder = first.templateFolder;
// VELK_PROFILE_FIELDS applies this macro to each field it lists, so a field added to that list is
// compared without touching this test. The type argument is not needed here, and #name puts the
// field's name in the failure message.
#define VELK_EXPECT_SAME_FIELD(type, name) EXPECT_TRUE(first.name == second.name) << #name;
    VELK_PROFILE_FIELDS(VELK_EXPECT_SAME_FIELD)
#undef VELK_EXPECT_SAME_FIELD

    EXPECT_TRUE(first.allowAddBranch);
    // Checking the first profile is enough from here on, as the comparison above has tied the
    // second one to it.
    EXPECT_EQ(first.userGuideFile, "TambleChartDesignerProManual.PDF");
    EXPECT_FALSE(first.rateAppURL.isEmpty());
    EXPECT_FALSE(first.videoTutorialsURL.isEmpty());
    EXPECT_EQ(first.textCategoryFonts, kChartFonts);
    EXPECT_EQ(first.textCategoryForegroundColors, kStyleTextColors);
    EXPECT_EQ(first.textCategoryFillColors, kStyleFillColors);
    EXPECT_EQ(first.textCategoryNames, QStringList(10, "abc"));
    EXPECT_EQ(first.personalizedTagList, kPersonalTags);
}

TEST_F(ChartMarkupRecordConfigurationsTest, TheFamilyTreeMakerBorrowsFromThePrintProducts)
{
    // The chart designer is launched for comparison only: the family tree maker shares its support
    // address but must have a website of its own.
    const ProductProfile chart = launchAs("Tamble Chart Designer Pro");
    const ProductProfile p = launchAs("Tazmir Family Tree Maker");
    EXPECT_EQ(p.personalizedTagList, kPersonalTags);
    EXPECT_FALSE(p.printSheetDesign);
    // The fonts are those of the flyer and greeting card products, while the colours are the same
    // as in the chart designers.
    EXPECT_EQ(p.textCategoryFonts, kDecorativeFonts);
    EXPECT_EQ(p.textCategoryForegroundColors, kStyleTextColors);
    EXPECT_EQ(p.textCategoryFillColors, kStyleFillColors);
    EXPECT_EQ(p.newDocumentName, "New Design Project");
    EXPECT_EQ(p.defaultPageWidth, 1000);
    EXPECT_EQ(p.defaultPageHeight, 1000);
    EXPECT_EQ(p.screenshotSize, 200);
    EXPECT_TRUE(p.snapshotFullCanvas);
    EXPECT_TRUE(p.dragInspector);
    EXPECT_FALSE(p.pageTitlesEnabled);
    EXPECT_FALSE(p.paperSizeChoice);

    // Left at their start values.
    EXPECT_FALSE(p.keepUnnamedPage);
    // Zero icons per row and the null strings below are how untouched fields look, so a value
    // appearing here means that the product has begun to set the field.
    EXPECT_EQ(p.templateIconsPerRow, 0);
    EXPECT_FALSE(p.lockPageFileName);
    EXPECT_FALSE(p.lockPageTitle);
    EXPECT_FALSE(p.allowAddBranch);
    EXPECT_FALSE(p.tableCellSelection);
    EXPECT_TRUE(p.videoTutorialsURL.isNull());
    EXPECT_TRUE(p.rateAppURL.isNull());
    EXPECT_TRUE(p.userGuideFile.isNull());

    EXPECT_EQ(p.supportEmail, chart.supportEmail);
    EXPECT_FALSE(p.productWebsiteURL.isEmpty());
    EXPECT_NE(p.productWebsiteURL, chart.productWebsiteURL);

    // The note is set to an empty string and not left null; checking both keeps that difference
    // visible.
    EXPECT_FALSE(p.welcomeNote.isNull());
    EXPECT_TRUE(p.welcomeNote.isEmpty());
    // The palette has 551 entries but 544 different colours, so seven entries are repeats.
    // Collecting them in a set shows that this product uses the palette with its repeats kept.
    const QSet<QString> distinct(p.colorPalette.cbegin(), p.colorPalette.cend());
    EXPECT_EQ(distinct.size(), 544);
}

TEST_F(ChartMarkupRecordConfigurationsTest, MarkupProductsKeepOneLargeCanvasAndALetterTemplate)
{
    const ProductProfile chart = launchAs("Tamble Chart Designer Pro");
    for (const char* name : {"Tazmir Markup", "Tazmir Markup Express", "Lummet Image Notes"}) {
        SCOPED_TRACE(name);
        const ProductProfile p = launchAs(name);
        // Stops the test before the pointer is dereferenced in the checks that follow.
        ASSERT_TRUE(p.defaultLabelTemplate);
        EXPECT_EQ(p.defaultLabelTemplate->templateDescription(), "US Letter - Landscape");
        EXPECT_EQ(p.defaultLabelTemplate->paperSize(), "na-letter");
        EXPECT_FALSE(p.defaultLabelTemplate->brand().isNull());
        EXPECT_TRUE(p.defaultLabelTemplate->brand().isEmpty());
        EXPECT_FALSE(p.defaultLabelTemplate->templateNumber().isNull());
        EXPECT_TRUE(p.defaultLabelTemplate->templateNumber().isEmpty());
        // The default template's description must also be a title the sheet catalogue can resolve;
        // a misspelt name would pass as text but find no sheet.
        EXPECT_TRUE(DataCentre::grabLabelHelper(p.defaultLabelTemplate->templateDescription()));

        // A default template is present even though sheet design is off and the sheet list is
        // empty, so neither of those can be used to tell whether the template exists.
        EXPECT_FALSE(p.printSheetDesign);
        EXPECT_TRUE(p.printTemplateList.isEmpty());
        EXPECT_FALSE(p.tableCellSelection);
        EXPECT_FALSE(p.tableImages);
        EXPECT_FALSE(p.snapshotFullCanvas);
        // Page sizes stay 0 here, unlike the family tree maker, which sets both to 1000.
        EXPECT_EQ(p.defaultPageWidth, 0);
        EXPECT_EQ(p.defaultPageHeight, 0);
        EXPECT_EQ(p.personalizedTagList, kPersonalTags);
        EXPECT_EQ(p.textCategoryFonts, kDecorativeFonts);
        EXPECT_EQ(p.maxImportedImageWidth, 500);
        EXPECT_EQ(p.supportEmail, chart.supportEmail);
        EXPECT_TRUE(p.welcomeNote.isEmpty() && !p.welcomeNote.isNull());
    }

    const ProductProfile markup = launchAs("Tazmir Markup");
    const ProductProfile express = launchAs("Tazmir Markup Express");
    const ProductProfile notes = launchAs("Lummet Image Notes");
    // Tazmir Markup is the one of the three that is not in single document mode.
    EXPECT_FALSE(markup.singleDocumentMode);
    EXPECT_TRUE(express.singleDocumentMode);
    EXPECT_TRUE(notes.singleDocumentMode);
    EXPECT_EQ(markup.productWebsiteURL, express.productWebsiteURL);
    EXPECT_EQ(markup.productWebsiteURL, notes.productWebsiteURL);
    EXPECT_EQ(markup.videoTutorialsURL, express.videoTutorialsURL);
    // Markup and Express share their website and tutorials, which leaves the store page and the
    // user guide to tell them apart.
    EXPECT_NE(markup.rateAppURL, express.rateAppURL);
    EXPECT_EQ(markup.userGuideFile, "TazmirMarkupForMac.PDF");
    EXPECT_EQ(express.userGuideFile, "TazmirMarkup2ForMac.PDF");

    // The tutorials address is never set and stays null, whereas the store page and the guide are
    // set to empty strings. Code that tests isNull will treat the two cases differently.
    EXPECT_TRUE(notes.videoTutorialsURL.isNull());
    EXPECT_TRUE(notes.rateAppURL.isEmpty() && !notes.rateAppURL.isNull());
    EXPECT_TRUE(notes.userGuideFile.isEmpty() && !notes.userGuideFile.isNull());
}

TEST_F(ChartMarkupRecordConfigurationsTest, ImageNotesShowTheMarkupIcon)
{
    QDir bundle(pathInHome("bundle"));
    bundle.mkpath(".");
    // The two icons have different sizes so that the size alone tells which file a profile picked
    // up: 4 by 4 is the markup icon and 6 by 6 the Express one.
    QImage markupIcon(4, 4, QImage::Format_ARGB32);
    markupIcon.fill(Qt::red);
    ASSERT_TRUE(markupIcon.save(bundle.filePath("tazmir_markup.png")));
    QImage expressIcon(6, 6, QImage::Format_ARGB32);
    expressIcon.fill(Qt::blue);
    ASSERT_TRUE(expressIcon.save(bundle.filePath("tazmir_markup2.png")));
    // The bundle is loaded after both images are saved and before the first launch, so the
    // profiles below can find their icons.
    Bundle::main().load(bundle.path());

    const ProductProfile markup = launchAs("Tazmir Markup");
    const ProductProfile express = launchAs("Tazmir Markup Express");
    const ProductProfile notes = launchAs("Lummet Image Notes");
    EXPECT_EQ(markup.productIcon.image().size(), QSize(4, 4));
    EXPECT_EQ(express.productIcon.image().size(), QSize(6, 6));
    // There is no image file for Lummet Image Notes in this bundle, so 4 by 4 shows that it uses
    // the markup product's icon.
    EXPECT_EQ(notes.productIcon.image().size(), QSize(4, 4));
    // Without its image the chart designer still launches, with no icon.
    EXPECT_TRUE(launchAs("Tamble Chart Designer Pro").productIcon.isNull());
}

TEST_F(ChartMarkupRecordConfigurationsTest, RecordProductsKeepTheirOwnNotesAndKeys)
{
    struct RecordCase {
        const char* name;
        QStringList notes;
        QStringList fonts;
        qsizetype keyCount;
    };
    // These lists repeat one font for the ten categories, in contrast to the mixed fonts of the
    // chart designers.
    const QStringList helvetica(10, "Helvetica Neue");
    const QStringList heiti(10, "Heiti TC");
    const RecordCase cases[] = {
        {"All My Wendrils", kPatientNotes, helvetica, 11},
        {"All My Wendrils 2", kPatientNotes, helvetica, 11},
        {"All My Wendrils Viewer", kPatientNotes, {}, 10},
        {"All My Wendrils Vet Edition", kVetNotes, heiti, 16},
        {"Student Varrows", kStudentNotes, heiti, 11},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ProductProfile p = launchAs(c.name);
        EXPECT_EQ(p.textCategoryNames, c.notes);
        EXPECT_EQ(p.textCategoryFonts, c.fonts);
        // Colour lists are measured against the font list, so the viewer expects 0 of each and the
        // others expect 10. This keeps the three style lists parallel.
        EXPECT_EQ(p.textCategoryForegroundColors.size(), c.fonts.size());
        EXPECT_EQ(p.textCategoryFillColors.size(), c.fonts.size());
        EXPECT_EQ(p.profileFieldKeys.size(), c.keyCount);
        // first(2) requires at least two keys; the size check above is what reports a shorter
        // list.
        EXPECT_EQ(p.profileFieldKeys.first(2), (QStringList{"Owner First Name", "Owner Last Name"}));
        EXPECT_TRUE(p.dateStampNewText);
        EXPECT_TRUE(p.hideTotalRefreshWebsite);
        EXPECT_FALSE(p.refreshIconOnSave);
    }

    const ProductProfile patients = launchAs("All My Wendrils");
    EXPECT_EQ(patients.profileFieldKeys, kRecordKeys);
    EXPECT_EQ(patients.textCategoryForegroundColors, kStyleTextColors);
    EXPECT_EQ(patients.textCategoryFillColors, kStyleFillColors);
    // The student product uses the same eleven keys, owner and pet wording included, so changing
    // one of them affects both kinds of record.
    EXPECT_EQ(launchAs("Student Varrows").profileFieldKeys, kRecordKeys);

    const ProductProfile vet = launchAs("All My Wendrils Vet Edition");
    // These are the eleven common keys plus five more, namely name, breed, microchip number, color
    // and neuter status of the pet, placed among the others and not appended. Order counts in this
    // comparison.
    EXPECT_EQ(vet.profileFieldKeys,
              (QStringList{"Owner First Name", "Owner Last Name", "Owner Home Phone Number",
                           "Owner Cell Phone Number", "Owner Email", "Owner Address", "Pet Name", "Pet Sex",
                           "Pet Breed", "Pet Microchip Number", "Pet Chart Number", "Pet Birth Date",
                           "Pet Color", "Pet Neuter Status", "Notes", "Birth Date Status"}));
    // Unlike the shared styles, these do not come in swapped pairs. Each entry belongs with the
    // fill at the same index below: category 1 is D2691E on FDF5E6 and category 9 is FFFFFF on
    // 000000.
    EXPECT_EQ(vet.textCategoryForegroundColors,
              (QStringList{"555555", "D2691E", "FFFFFF", "FFFFFF", "FFFFFF", "241301", "FFFFFF", "FFFFFF",
                           "241301", "FFFFFF"}));
    EXPECT_EQ(vet.textCategoryFillColors, (QStringList{"FFFFFF", "FDF5E6", "737274", "840808", "778899",
                                                       "BDB76B", "8B4513", "D2691E", "F0F8FF", "000000"}));
    EXPECT_EQ(vet.samplePage, "Fetch.dovrinprofile");
    EXPECT_EQ(vet.pageIconColumns, 2);

    const ProductProfile second = launchAs("All My Wendrils 2");
    EXPECT_TRUE(second.dragInspector);
    // The store page is set but empty here, while the viewer leaves its own null.
    EXPECT_TRUE(second.rateAppURL.isEmpty() && !second.rateAppURL.isNull());
    EXPECT_NE(second.supportEmail, patients.supportEmail);
    EXPECT_NE(second.samplePage, patients.samplePage);
}

TEST_F(ChartMarkupRecordConfigurationsTest, TheViewerGreetsByNameAndNeverEdits)
{
    const ProductProfile viewer = launchAs("All My Wendrils Viewer");
    EXPECT_TRUE(viewer.neverEdited);
    EXPECT_FALSE(viewer.showProfilePopoverOnOpen);
    EXPECT_TRUE(viewer.rateAppURL.isNull());
    // Taking the first ten of eleven drops the last key, "Birth Date Status", which the next line
    // confirms by name.
    EXPECT_EQ(viewer.profileFieldKeys, kRecordKeys.first(10));
    EXPECT_FALSE(viewer.profileFieldKeys.contains("Birth Date Status"));
    // The adjacent literals are joined with nothing between them, so the space at the end of a
    // piece is part of the text. The comparison is exact and covers the blank lines and the double
    // space before "While" as well.
    EXPECT_EQ(
        viewer.welcomeNote,
        "Thanks for choosing All My Wendrils Viewer!\n\nAll My Wendrils is a profile management app. On the "
        "Mac, you may use this viewer to open profile documents saved in dovrinprofile format.\n\nPlease "
        "note "
        "this App is a viewer, documents are opened in read-only mode.  While reviewing the profile content, "
        "you may arrange note layout as well as edit notes but please keep in mind changes \"can not\" be "
        "saved.");
}

TEST_F(ChartMarkupRecordConfigurationsTest, StoredCategoriesCountOnlyWhenTheOverrideIsOn)
{
    // Ten different names, so a name landing in the wrong slot or being repeated would show up in
    // the comparison.
    const QStringList custom = {"One", "Two",   "Three", "Four", "Five",
                                "Six", "Seven", "Eight", "Nine", "Ten"};
    // The names are stored but the switch is off, so the built-in lists must win. This shows that
    // the presence of a list alone does not activate it.
    storeCustomCategories(false, custom);
    EXPECT_EQ(launchAs("All My Wendrils").textCategoryNames, kPatientNotes);
    EXPECT_EQ(launchAs("Student Varrows").textCategoryNames, kStudentNotes);

    // The same names with the switch on now replace all ten built-in ones, whichever list the
    // product started from.
    storeCustomCategories(true, custom);
    for (const QString& name : kRecordProducts)
        EXPECT_EQ(launchAs(name).textCategoryNames, custom) << name.toStdString();
    // Fonts and colours stay built in.
    EXPECT_EQ(launchAs("All My Wendrils Vet Edition").textCategoryFonts, QStringList(10, "Heiti TC"));
    // So do the other products that offer the window that saves them; the rest never read them.
    EXPECT_EQ(launchAs("Water Snibbet").textCategoryNames, custom);
    EXPECT_EQ(launchAs("Velkpage Web Design Document Viewer").textCategoryNames, custom);
    // A markup product keeps its "abc" placeholders even with the override on, as the stored names
    // do not reach it.
    EXPECT_EQ(launchAs("Tazmir Markup").textCategoryNames, QStringList(10, "abc"));
}

TEST_F(ChartMarkupRecordConfigurationsTest, AShortOrMissingStoredListKeepsTheBuiltInNamesItLacks)
{
    // Three stored names replace slots 0 to 2, and slots 3 to 9 keep the built-in text, so "Blood
    // Test" remains in slot 3.
    storeCustomCategories(true, QStringList{"Checkups", "Labs", "Referrals"});
    QStringList expected = kVetNotes;
    expected.replace(0, "Checkups");
    expected.replace(1, "Labs");
    expected.replace(2, "Referrals");
    EXPECT_EQ(launchAs("All My Wendrils Vet Edition").textCategoryNames, expected);

    // The shortest useful list: one stored name fills slot 0 and the other nine come from the
    // built-in list. The result must still have ten names, one per text category.
    storeCustomCategories(true, QStringList{"Only"});
    const QStringList names = launchAs("All My Wendrils Viewer").textCategoryNames;
    EXPECT_EQ(names.size(), 10);
    EXPECT_EQ(names.value(0), "Only");
    EXPECT_EQ(names.mid(1), kPatientNotes.mid(1));

    // The override is on but an invalid QVariant stands in for the list, so there is nothing to
    // take over and the built-in names stay complete.
    storeCustomCategories(true, QVariant());
    EXPECT_EQ(launchAs("Student Varrows").textCategoryNames, kStudentNotes);
}

// Translates one note name, as a German strings table would.
class GermanNoteNames : public QTranslator {
public:
    // Qt calls this for each lookup, and the answer depends on context as well as text. The same
    // word looked up under a context other than "Localizable" is left alone.
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // QByteArrayView compares the characters, whereas == on the raw pointers would compare
        // addresses.
        if (QByteArrayView(context) == "Localizable" && QByteArrayView(sourceText) == "Allergy")
            return QStringLiteral("Allergie");
        // A null string tells Qt that there is no translation here, so the lookup falls back to
        // the source text. That is why "Visit Notes" comes through unchanged in the test below.
        return {};
    }
    // With no file loaded, the base class would report this translator as empty; the override says
    // that it has something to offer.
    bool isEmpty() const override { return false; }
};

TEST_F(ChartMarkupRecordConfigurationsTest, PatientRecordsTranslateTheBuiltInNamesOnly)
{
    GermanNoteNames german;
    // Installed before the first launch because names are translated while the profile is being
    // built. The application keeps just a pointer, so the object must live for as long as it is
    // installed.
    QCoreApplication::installTranslator(&german);

    EXPECT_EQ(launchAs("All My Wendrils").textCategoryNames.value(1), "Allergie");
    EXPECT_EQ(launchAs("All My Wendrils 2").textCategoryNames.value(1), "Allergie");
    EXPECT_EQ(launchAs("All My Wendrils 2").textCategoryNames.value(0), "Visit Notes");
    // The viewer starts from the same patient list as the two products above but keeps it in
    // English, so sharing a list does not mean sharing its translation.
    EXPECT_EQ(launchAs("All My Wendrils Viewer").textCategoryNames.value(1), "Allergy");

    // Stored names are taken as written; the ones a short list lacks stay translated.
    storeCustomCategories(true, QStringList{"Allergy"});
    // Storing "Allergy" in slot 0 puts the same word in both roles: the stored one stays as typed,
    // while the built-in one in slot 1 becomes "Allergie".
    const QStringList names = launchAs("All My Wendrils").textCategoryNames;
    EXPECT_EQ(names.value(0), "Allergy");
    EXPECT_EQ(names.value(1), "Allergie");
    EXPECT_EQ(names.size(), 10);

    // Taken out again so that later tests in this process see the built-in names untranslated.
    QCoreApplication::removeTranslator(&german);
}

} // namespace
