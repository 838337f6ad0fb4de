/*
 * Launches the four print products by name and checks the profile their configurations fill in:
 * document type, canvas, palettes, tags, starter pages and the list of sheets on offer. The list
 * is tied to the print sheet catalogue, since the pop-up title of an entry, or its part from
 * "Label" on, has to find a sheet of the same paper. The label maker's list comes from a
 * labels.csv in the bundle, so its parsing is tested with bundle folders written on the spot.
 * Launches work on the global profile, and the tests mostly look at the copy a launch returns.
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

#include <QDir>
#include <QFile>
#include <QSet>

namespace {

// Products are recognised by these exact names; a difference in case or a trailing space gives the
// default profile.
const QString kPdfAuthor = QStringLiteral("Tazmir PDF Author");
const QString kFennick = QStringLiteral("Fennick Label Designer Pro");
const QString kLabelMaker = QStringLiteral("Tazmir Label Maker");
const QString kEnvelopes = QStringLiteral("Blue Skellow Envelope Designer");
const QString kTenEnvelope = QStringLiteral("Envelope #10 4.125\" x 9.5\"");

// Text and fill colours come in pairs with the roles swapped: style 0 is 555555 on FFFFFF and
// style 1 is FFFFFF on 555555. The two lists must keep the same order.
const QStringList kStandardForegrounds{"555555", "FFFFFF", "8B0000", "FFFFFF", "FF8C00",
                                       "FFFFFF", "4682B4", "FFFFFF", "228B22", "FFFFFF"};
const QStringList kStandardFills{"FFFFFF", "555555", "FFFFFF", "8B0000", "FFFFFF",
                                 "FF8C00", "FFFFFF", "4682B4", "FFFFFF", "228B22"};

class PrintProductConfigurationsTest : public LaunchTest {
protected:
    // Launches the label maker from a bundle folder of the test's own whose label list holds these bytes
    // (no label list at all when null).
    ProductProfile launchLabelMakerWithLabelList(const QByteArray& labelList)
    {
        // The path is that of Info.json itself; dir() on the next line yields the folder around
        // it.
        const QString folder = pathInHome(QStringLiteral("bundle/Info.json"));
        QDir bundle = QFileInfo(folder).dir();
        writeFile(bundle.filePath("Info.json"), R"({"CFBundleDisplayName": "Tazmir Label Maker"})");
        // A test may call this several times on the same folder, so the list of the call before
        // has to go, or the case without a list would read it.
        QFile::remove(bundle.filePath("labels.csv"));
        // Null and empty differ here: QByteArray() leaves the file out, while QByteArray("")
        // writes one of zero bytes.
        if (!labelList.isNull())
            writeFile(bundle.filePath("labels.csv"), labelList);
        // The bundle must be in place before the setups run, as they read the product name and the
        // label list from it. The profile is reset in between so that nothing from an earlier
        // launch remains.
        Bundle::main().load(bundle.path());
        DataCentre::resetProfile();
        DataCentre::runAppSpecificSetups();
        return DataCentre::profile();
    }

    // Returns void because ASSERT_TRUE needs that. A failed open ends this helper but not its
    // caller. The file is closed, and so flushed, when it goes out of scope, before the bundle is
    // loaded.
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
};

// One row of expected values per product, read by position, so the rows below must follow the
// order of these fields.
struct PrintProductCase {
    const char* name;
    const char* extension;
    const char* catalogName;
    const char* templateFolder;
    const char* newDocumentName;
    const char* pageNoun;
    int canvasWidth, canvasHeight;
    float canvasScale;
    const char* selectedSheet; // null when no sheet is chosen at launch
    int templateCount;
    int defaultFontSize;
    int paletteSize;
    int mergeTagCount;
    const char* userGuide;
};

// A product that selects a sheet at launch has that sheet's canvas: the envelope's 684 by 297 is
// 9.5 by 4.125 inches at 72 points. The label maker selects none and its canvas stays 0 by 0.
const PrintProductCase kPrintProducts[] = {
    {"Fennick Label Designer Pro", "vintrosk", "Label", "labels_templates", "New Label Sheet", "label", 1575,
     600, 0.4f, "Label - 30 Per Letter Sheet", 16, 60, 551, 12, "FennickLabelDesignerPro.PDF"},
    {"Tazmir Label Maker", "vintrosk", "Label", "tazmirlabel_templates", "New Design Project", "label", 0, 0,
     0.0f, nullptr, 65, 80, 551, 12, "TazmirLabelsUserGuide.PDF"},
    {"Tazmir PDF Author", "yux", "Manual", "manual_templates", "New PDF Author Project", "", 0, 0, 1.0f,
     nullptr, 29, 100, 551, 11, "TazmirPDFAuthor.PDF"},
    {"Blue Skellow Envelope Designer", "vintrosk", "QuorvikVirAvivu", "envelope_templates", "New Project",
     "1", 684, 297, 1.0f, "Envelope #10 4.125\" x 9.5\"", 4, 15, 544, 12, ""},
};

TEST_F(PrintProductConfigurationsTest, EachProductLaunchesWithItsOwnProfile)
{
    for (const PrintProductCase& c : kPrintProducts) {
        SCOPED_TRACE(c.name);
        const ProductProfile p = launchAs(c.name);
        EXPECT_EQ(p.documentExtension, c.extension);
        EXPECT_EQ(p.baseTemplateFile, QStringLiteral("basetemplate.") + c.extension);
        expectPrintProductBasics(p, c);
        // Null and empty are told apart: the PDF author has an empty noun, but it must have been
        // set.
        EXPECT_FALSE(p.pageNoun.isNull());
        EXPECT_EQ(p.originalImageMaxSize, -999);
        EXPECT_EQ(p.textCategoryNames, QStringList(10, "abc"));
        EXPECT_EQ(p.textCategoryForegroundColors, kStandardForegrounds);
        EXPECT_EQ(p.textCategoryFillColors, kStandardFills);
        EXPECT_FALSE(p.supportEmail.isEmpty());
        EXPECT_FALSE(p.productWebsiteURL.isEmpty());
        EXPECT_FALSE(p.rateAppURL.isEmpty());
    }
}

TEST_F(PrintProductConfigurationsTest, NamesDifferingInAnyCharacterFallThroughToTheDefault)
{
    // Changes of case, a trailing space and a missing last word. They end in the default profile,
    // with its own extension, a 1500 wide canvas and no print sheets.
    for (const QString& name :
         {QStringLiteral("tazmir pdf author"), QStringLiteral("Tazmir PDF Author "),
          QStringLiteral("Fennick Label Designer"), QStringLiteral("Tazmir label Maker"),
          QStringLiteral("Blue Skellow Envelope designer")}) {
        const ProductProfile p = launchAs(name);
        EXPECT_EQ(p.documentExtension, "velkpage") << name.toStdString();
        EXPECT_EQ(p.canvasWidth, 1500);
        EXPECT_TRUE(p.printTemplateList.isEmpty());
        EXPECT_TRUE(p.selectedPrintSheet.isNull());
    }
}

TEST_F(PrintProductConfigurationsTest, PdfAuthorOffersTwentyNineCatalogueSheetsAsPageSizes)
{
    const ProductProfile p = launchAs(kPdfAuthor);
    ASSERT_EQ(p.printTemplateList.size(), 29);
    EXPECT_EQ(p.printTemplateList.first()->templateDescription(), "US Letter - Portrait HD");
    EXPECT_EQ(p.printTemplateList.last()->templateDescription(), "12\" x 12\" HD");

    // Collects addresses, not contents, so the count of 29 at the end proves that no entry object
    // is in the list twice.
    QSet<const LabelTemplateHelper*> entries;
    for (int i = 0; i < p.printTemplateList.size(); ++i) {
        const LabelTemplateHelper& entry = *p.printTemplateList[i];
        SCOPED_TRACE(entry.templateDescription().toStdString());
        entries.insert(&entry);
        // Brand and number must be set to empty strings rather than left null.
        EXPECT_TRUE(entry.brand().isEmpty() && !entry.brand().isNull());
        EXPECT_TRUE(entry.templateNumber().isEmpty() && !entry.templateNumber().isNull());
        // The pop-up title is the description alone, and looking it up finds the sheet of that paper.
        const auto sheet = DataCentre::grabLabelHelper(popupTitle(entry));
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->paperSize(), entry.paperSize());
        // From index 12 on the papers are fixed: A4 at 16 and 17, letter elsewhere. Earlier
        // entries are compared with their catalogue sheet alone.
        const bool a4Card = i == 16 || i == 17;
        if (i >= 12) {
            EXPECT_EQ(entry.paperSize(), a4Card ? "A4" : "na-letter");
        }
    }
    EXPECT_EQ(entries.size(), 29);

    ASSERT_NE(p.defaultLabelTemplate, nullptr);
    // The default has the same description as the first entry but is an object of its own, so a
    // change to one does not reach the other.
    EXPECT_FALSE(entries.contains(p.defaultLabelTemplate.get()));
    EXPECT_EQ(p.defaultLabelTemplate->templateDescription(), "US Letter - Portrait HD");
    EXPECT_EQ(p.defaultLabelTemplate->paperSize(), "na-letter");
    EXPECT_EQ(p.defaultLabelTemplate->brand(), "");
}

TEST_F(PrintProductConfigurationsTest, PdfAuthorKeepsPagesOrderedUnderAHeaderAndFooterPage)
{
    const ProductProfile p = launchAs(kPdfAuthor);
    EXPECT_EQ(p.starterPages,
              QStringList({"blank/basetemplate.yux", "blank/1.yux", "blank/2.yux", "blank/3.yux"}));
    EXPECT_EQ(p.gettingStartedFile, p.starterPages.first());
    EXPECT_EQ(p.baseTemplateFile, "basetemplate.yux");
    EXPECT_TRUE(p.usePageOrderIndex && p.allowInsertPage && p.headerFooterTileLabel &&
                p.baseTemplateTileOption);
    EXPECT_TRUE(p.printSheetDesign);
    EXPECT_FALSE(p.paperSizeChoice);
    EXPECT_EQ(p.maxImportedImageWidth, 400);
    EXPECT_EQ(p.selectionHandleLineWidth, 2.0f);
    EXPECT_EQ(p.textCategoryFonts, kDecorativeFonts);
    // The palette has 551 entries but 544 different colours, so 7 are repeats. The envelope
    // designer's list is the one without repeats.
    EXPECT_EQ(QSet<QString>(p.colorPalette.begin(), p.colorPalette.end()).size(), 544);
    EXPECT_EQ(p.personalizedTagList.last(), "[PHONE]");
    // This product has 11 merge tags where the others have 12, and the company name is the one it
    // lacks.
    EXPECT_FALSE(p.personalizedTagList.contains("[COMPANY_NAME]"));
}

TEST_F(PrintProductConfigurationsTest, FennickSizesItsCanvasFromTheThirtyLabelSheet)
{
    const ProductProfile p = launchAs(kFennick);
    EXPECT_EQ(p.printColumnsPerSheet, 3);
    EXPECT_EQ(p.printRowsPerSheet, 10);
    EXPECT_FLOAT_EQ(p.printLabelWidthInch, 2.625f);
    const auto inches = RulerUnits::unitNamed("Inches");
    ASSERT_TRUE(inches.has_value());
    // The launch itself looked the sheet up, which registered its 600 points per inch; 2.625
    // inches * 600 is the canvas width of 1575.
    EXPECT_DOUBLE_EQ(inches->pointsPerUnit, 600.0);

    // Its pages name the stock they print on: any of the bundle's stocks of its one sheet, Avery 5160
    // where a page names none.
    EXPECT_TRUE(p.printSheetDesign);
    QStringList stocks;
    for (const auto& entry : p.printTemplateList) {
        EXPECT_EQ(entry->templateDescription(), "Label - 30 Per Letter Sheet");
        EXPECT_EQ(entry->paperSize(), "na-letter");
        stocks << entry->brand() + u' ' + entry->templateNumber();
    }
    // The stocks are in text order, which is why 18160 stands before 5160.
    EXPECT_EQ(stocks,
              QStringList({"Avery 18160", "Avery 5160", "Avery 5260", "Avery 5520", "Avery 5660",
                           "Avery 5810", "Avery 5960", "Avery 5970", "Avery 5971", "Avery 5972", "Avery 5979",
                           "Avery 5980", "Avery 8160", "Avery 8460", "Avery 8660", "Avery 8810"}));
    ASSERT_NE(p.defaultLabelTemplate, nullptr);
    EXPECT_EQ(p.defaultLabelTemplate->templateNumber(), "5160");
    EXPECT_EQ(p.defaultLabelTemplate->templateDescription(), "Label - 30 Per Letter Sheet");
    EXPECT_FALSE(p.inspectorInitiallyOpen);
    EXPECT_EQ(p.pageListMinWidth, 320);
    EXPECT_EQ(p.pageIconColumns, 3);
    EXPECT_EQ(p.textCategoryFonts,
              QStringList({"Helvetica Neue", "Helvetica Neue", "Impact", "Impact", "Heiti TC", "Heiti TC",
                           "Futura", "Futura", "Gill Sans", "Gill Sans"}));
    EXPECT_EQ(p.personalizedTagList.last(), "[COMPANY_NAME]");
    // This launches a second product. p is a value of its own, so it still holds Fennick's
    // settings.
    EXPECT_EQ(p.supportEmail, launchAs(kLabelMaker).supportEmail);
}

TEST_F(PrintProductConfigurationsTest, LabelMakerDefaultsToTheAveryThirtyLabelStock)
{
    const ProductProfile p = launchAs(kLabelMaker);
    // The default template names a sheet even though no sheet is selected at launch.
    ASSERT_NE(p.defaultLabelTemplate, nullptr);
    EXPECT_EQ(p.defaultLabelTemplate->brand(), "Avery");
    EXPECT_EQ(p.defaultLabelTemplate->templateNumber(), "5160");
    EXPECT_EQ(p.defaultLabelTemplate->templateDescription(), "Label - 30 Per Letter Sheet");
    EXPECT_EQ(p.defaultLabelTemplate->paperSize(), "na-letter");
    EXPECT_TRUE(p.printSheetDesign);
    EXPECT_TRUE(p.inspectorInitiallyOpen);
    EXPECT_EQ(p.textCategoryFonts, kDecorativeFonts);
}

TEST_F(PrintProductConfigurationsTest, TheShippedLabelListNamesLabelSheetsOfTheCatalogue)
{
    const ProductProfile p = launchAs(kLabelMaker);
    ASSERT_FALSE(p.printTemplateList.isEmpty());
    // Starts out null, which sorts before or equal to every string, so the first entry passes the
    // order check.
    QString previousNumber;
    for (const auto& entry : p.printTemplateList) {
        SCOPED_TRACE(popupTitle(*entry).toStdString());
        EXPECT_FALSE(entry->brand().isEmpty());
        // With "Label" in a brand or number, the cut below would start too early and the lookup
        // would get a string that is no sheet's description.
        EXPECT_FALSE(entry->brand().contains("Label") || entry->templateNumber().contains("Label"));
        // The pop-up takes the sheet from the first "Label" of the title on.
        const QString title = popupTitle(*entry);
        const auto sheet = DataCentre::grabLabelHelper(title.mid(title.indexOf("Label")));
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->printObjectType(), "Label");
        EXPECT_EQ(sheet->paperSize(), entry->paperSize());
        // Compares as text, not as numbers: "15660" comes before "5160". Equal numbers are
        // allowed, as several brands may use the same one.
        EXPECT_LE(previousNumber, entry->templateNumber());
        previousNumber = entry->templateNumber();
    }
}

TEST_F(PrintProductConfigurationsTest, LabelListFieldsAreTrimmedAndSortedAsText)
{
    // Each line tries one rule. Spaces and tabs around a field go, a fifth field is ignored,
    // quotes are kept as plain characters, and the line for 5161 is dropped for want of a paper.
    // "US Letter" turns into "na-letter", but "us letter" and "US  Letter" with two spaces stay as
    // written.
    const ProductProfile p = launchLabelMakerWithLabelList(
        " \tAvery\t, 5160 ,  Label - 30 Per Letter Sheet\t,\tUS Letter \r\n"
        "Avery, 610, Label - 6 Per Letter Sheet, us letter, ignored fifth field\r\n"
        "\r\n"
        "Herma, 5160, Label - 14 Per A4 Sheet, A4\n"
        "Avery, 5161, Label - 20 Per Letter Sheet\n"
        "\"Quoted\", 15660, Label - 30 Per Letter Sheet, US  Letter\n"
        "Avery Zweckform, L7160, Label - 21 Per A4 Sheet, A4\n");
    struct Expected {
        const char* brand;
        const char* number;
        const char* description;
        const char* paper;
    };
    // Text order puts "15660" first and "610" after "5160"; equal numbers keep their file order.
    const Expected expected[] = {
        {"\"Quoted\"", "15660", "Label - 30 Per Letter Sheet", "US  Letter"},
        {"Avery", "5160", "Label - 30 Per Letter Sheet", "na-letter"},
        {"Herma", "5160", "Label - 14 Per A4 Sheet", "A4"},
        {"Avery", "610", "Label - 6 Per Letter Sheet", "us letter"},
        {"Avery Zweckform", "L7160", "Label - 21 Per A4 Sheet", "A4"},
    };
    // Has to stop the test on a mismatch, since the loop indexes the list by the length of the
    // expected table.
    ASSERT_EQ(p.printTemplateList.size(), qsizetype(std::size(expected)));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const LabelTemplateHelper& entry = *p.printTemplateList[qsizetype(i)];
        EXPECT_EQ(entry.brand(), expected[i].brand) << i;
        EXPECT_EQ(entry.templateNumber(), expected[i].number) << i;
        EXPECT_EQ(entry.templateDescription(), expected[i].description) << i;
        EXPECT_EQ(entry.paperSize(), expected[i].paper) << i;
    }
}

TEST_F(PrintProductConfigurationsTest, LabelListLinesWithoutFourFieldsAreSkipped)
{
    // Has no line end of its own, so that each case can add the kind it is about.
    const QByteArray line = "Avery, 5160, Label - 30 Per Letter Sheet, US Letter";
    // A carriage return and U+2028 end a line just as a line feed does. In the last case one
    // invalid byte sequence discards the whole list, the good first line included, hence 0 and not
    // 1.
    const struct {
        const char* what;
        QByteArray bytes;
        int entries;
    } cases[] = {
        {"no label list", QByteArray(), 0},
        {"empty file", QByteArray(""), 0},
        {"only a line break", "\n", 0},
        {"one line, no final line break", line, 1},
        {"final line break", line + "\n", 1},
        {"CRLF lines with a final CRLF", line + "\r\n" + line + "\r\n", 2},
        {"old Mac and Unicode line ends", line + "\r" + line + "\u2028" + line, 3},
        {"blank and cut-off lines between", "\n  \n" + line + "\nAvery, 5161\n\t\n" + line + "\n\n", 2},
        {"not UTF-8", line + "\n\xff\xfe, 5161, Label - 20 Per Letter Sheet, US Letter\n", 0},
    };
    for (const auto& c : cases) {
        const ProductProfile p = launchLabelMakerWithLabelList(c.bytes);
        EXPECT_EQ(p.printTemplateList.size(), c.entries) << c.what;
        // The default template does not depend on the list: it is there even when the file is
        // absent or unreadable.
        EXPECT_NE(p.defaultLabelTemplate, nullptr) << c.what;
    }
}

TEST_F(PrintProductConfigurationsTest, EnvelopeDesignerStartsOnTheNumberTenEnvelope)
{
    const ProductProfile p = launchAs(kEnvelopes);
    EXPECT_EQ(p.rulerUnits, "Inches");
    EXPECT_TRUE(p.singleDocumentMode);
    EXPECT_TRUE(p.printSheetDesign);
    EXPECT_EQ(p.pageListMinWidth, 300);
    EXPECT_EQ(p.pageIconColumns, 2);
    EXPECT_EQ(p.templateIconsPerRow, 999);
    EXPECT_EQ(p.starterPages, QStringList{"blank/Blank.vintrosk"});
    EXPECT_EQ(p.textCategoryFonts, Palettes::standardTextStyles().fonts);
    EXPECT_EQ(p.colorPalette, Palettes::uniqueExtendedPalette());
    EXPECT_TRUE(p.samplePage.isNull());
    EXPECT_TRUE(p.profileFieldKeys.isEmpty());
    EXPECT_EQ(p.userGuideFile, "");
    EXPECT_FALSE(p.userGuideFile.isNull());

    ASSERT_EQ(p.printTemplateList.size(), 4);
    // The title equals the description here, so it can be looked up whole; the label maker's
    // titles have to be cut at "Label" first.
    EXPECT_EQ(popupTitle(*p.printTemplateList.first()), p.selectedPrintSheet);
    // In the order of the product's list, as the loop below pairs them by index.
    const QStringList papers{"na-number-10-envelope", "iso-designated-long-envelope", "monarch-envelope",
                             "na-number-9-envelope"};
    for (int i = 0; i < 4; ++i) {
        const LabelTemplateHelper& entry = *p.printTemplateList[i];
        EXPECT_EQ(entry.paperSize(), papers[i]);
        const auto sheet = DataCentre::grabLabelHelper(popupTitle(entry));
        ASSERT_NE(sheet, nullptr) << i;
        EXPECT_EQ(sheet->printObjectType(), "Envelope");
        EXPECT_EQ(sheet->paperSize(), entry.paperSize());
    }
}

TEST_F(PrintProductConfigurationsTest, EnvelopeDesignerWithoutItsSheetKeepsItsOwnCanvas)
{
    // Emptied so that the configuration cannot find its envelope. It is then applied straight to
    // the profile rather than through a launch.
    DataCentre::printSheetCatalogue().clear();
    ProductProfile& p = DataCentre::mutableProfile();
    ASSERT_TRUE(Configurations::envelopeDesignerConfiguration().apply(kEnvelopes, p));
    // The sheet's name is still recorded; just the sizes that would come from the sheet are
    // missing.
    EXPECT_EQ(p.selectedPrintSheet, kTenEnvelope);
    // The product's own fallback sizes, in place of the 684 by 297 it gets when the sheet is
    // found.
    EXPECT_EQ(p.canvasWidth, 1500);
    EXPECT_EQ(p.canvasHeight, 30000);
    EXPECT_EQ(p.defaultPageWidth, 1000);
    EXPECT_EQ(p.defaultPageHeight, 1000);
    EXPECT_EQ(p.screenshotSize, 200);
    EXPECT_FLOAT_EQ(p.canvasScale, 1.0f);
    // The grid is copied from a sheet, so without one the row count stays at zero.
    EXPECT_EQ(p.printRowsPerSheet, 0);
    // The catalogue is global and outlives this test, so it is filled again for those that run
    // after it.
    DataCentre::loadPrintLabels();
}

} // namespace
