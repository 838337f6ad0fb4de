/*
 * Checks which template categories a product gets, how thumbnails are sized and placed, how the
 * chooser prepares and filters templates, and what opening one leaves behind. The first two tests
 * call the category and layout functions directly; the others launch a product through
 * TemplateAppTest. The chooser tests run on a bundle whose templates folder the fixture fills, the
 * launching tests on the shipped resources. A launch has to come before any use of the chooser,
 * which is reached through the delegate that launchAs creates, and openChooser returns once the
 * templates are displayed or its wait of 20 seconds has failed.
 */
#include "TemplateTestSupport.h"

#include "app/templates/TemplateCategory.h"
#include "app/templates/TemplateLibrary.h"
#include "document/facade/SKTDocument.h"
#include "profile/services/ProgressWindow.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

// The template categories of each product, the chooser's preparation and grid, and opening a template.

namespace {

// Reduces a list to its texts, so that one comparison covers their number, order and leading
// spaces.
QStringList descriptionsOf(const TemplateCategoryList& list)
{
    QStringList descriptions;
    for (const TemplateCategory& category : list.categories)
        descriptions << category.categoryDescription;
    return descriptions;
}

TEST(TemplateCategoriesTest, EachProductHasItsOwnListAndFirstCategory)
{
    const TemplateCategoryList other =
        TemplateCategories::forProduct(QStringLiteral("Velkpage Web Design Document Viewer"));
    EXPECT_EQ(descriptionsOf(other), (QStringList{"  All", "  Blank"}));
    // The list carries the folder of the category it starts from beside the categories themselves.
    EXPECT_EQ(other.categoryFolder, "all");

    const TemplateCategoryList velk = TemplateCategories::forProduct(QStringLiteral("HTML Velk Pro"));
    EXPECT_EQ(velk.categories.size(), 9);
    // Compares the whole entry, folder name and shown text together, so a mismatch in either one
    // fails.
    EXPECT_EQ(velk.categories.at(4), (TemplateCategory{"velknation", "  Velk Nation"}));

    const TemplateCategoryList cards =
        TemplateCategories::forProduct(QStringLiteral("Tazmir Greeting Card Designer"));
    // Asserted rather than expected, because at(9) below needs at least ten entries.
    ASSERT_EQ(cards.categories.size(), 12);
    EXPECT_EQ(cards.categoryFolder, "letter_2fold_horizontal");
    EXPECT_EQ(cards.categories.at(9).categoryDescription, QStringLiteral("  A5 Half Fold - 4.15\" x 5.8\""));

    const TemplateCategoryList mail =
        TemplateCategories::forProduct(QStringLiteral("Brevold Responsive Email Designer"));
    EXPECT_EQ(descriptionsOf(mail), (QStringList{"  Blank", "  Templates"}));
    EXPECT_EQ(mail.categoryFolder, "all");

    const TemplateCategoryList envelopes =
        TemplateCategories::forProduct(QStringLiteral("Blue Skellow Envelope Designer"));
    EXPECT_EQ(envelopes.categories.first().categoryDescription,
              QStringLiteral("105 x 241mm (4.125 x 9.5\") #10"));
    EXPECT_EQ(envelopes.categoryFolder, "number10_envelope");

    // Two products may share one list: the "Pro 2" name has to give the same entries in the same
    // order as "Pro".
    EXPECT_EQ(TemplateCategories::forProduct(QStringLiteral("Tamble Chart Designer Pro 2")).categories,
              TemplateCategories::forProduct(QStringLiteral("Tamble Chart Designer Pro")).categories);
    // The multiplication sign is not ASCII, so the expected text is decoded from UTF-8 explicitly.
    EXPECT_EQ(TemplateCategories::forProduct(QStringLiteral("Blue Skellow Business Card Designer"))
                  .categories.at(0),
              (TemplateCategory{"cards", QString::fromUtf8("  89 × 51 mm (3.5 × 2 in)")}));
}

TEST(TemplateLibraryTest, ThumbnailsKeepTheirShapeWithTheLongerSide200)
{
    EXPECT_EQ(TemplateLibrary::thumbnailSize(QSize(400, 200)), QSize(200, 100));
    // The shorter side is cut down, not rounded: 100 * 200 / 300 is 66.67 and gives 66.
    EXPECT_EQ(TemplateLibrary::thumbnailSize(QSize(100, 300)), QSize(66, 200));
    EXPECT_EQ(TemplateLibrary::thumbnailSize(QSize(512, 512)), QSize(200, 200));
    // With three to a row, index 4 is the second column of the second row. The column step is the
    // width plus 25 (200 + 25 = 225) and the row step the height plus 65 (150 + 65 = 215), both
    // after a margin of 30.
    EXPECT_EQ(TemplateLibrary::thumbnailOrigin(4, QSize(200, 150)), QPoint(30 + 225, 30 + 215));
    // Four thumbnails need two rows: the width is 3 * 200 + 90 = 690 and the height 2 * (150 + 70)
    // = 440. The width allows for three columns even when the last row is not full.
    EXPECT_EQ(TemplateLibrary::gridSize(4, QSize(200, 150)), QSize(690, 440));
    EXPECT_EQ(TemplateLibrary::gridSize(0, QSize(200, 200)).height(), 0);
}

// Launches a product on three usable templates in two categories, plus two files that must not
// show up. The base class's TearDown drops the delegate and loads the default resources again, so
// the replaced bundle does not reach later tests.
class TemplateChooserTest : public TemplateAppTest {
protected:
    void SetUp() override
    {
        TemplateAppTest::SetUp();
        // Comes before the writes, because it sets the bundle path the next line reads and makes
        // the empty folder.
        useBundleWithOwnTemplates(QStringLiteral("templates"));
        const QDir templates(QDir(bundle).filePath(QStringLiteral("templates")));
        writeTemplate(templates.filePath(QStringLiteral("business/Wide.velkpage")), QSize(400, 200));
        writeTemplate(templates.filePath(QStringLiteral("business/Tall.velkpage")), QSize(100, 300));
        writeTemplate(templates.filePath(QStringLiteral("classic/Square.velkpage")), QSize(300, 300));
        // Neither a template document nor a category of the product.
        writeTemplate(templates.filePath(QStringLiteral("classic/Other.pdf")), QSize(50, 50));
        writeTemplate(templates.filePath(QStringLiteral("elsewhere/Lost.velkpage")), QSize(50, 50));
        // Launched last, so that the product starts with the test's bundle already loaded and
        // filled.
        launchAs(QStringLiteral("HTML Velk Pro"));
    }
};

TEST_F(TemplateChooserTest, ThumbnailsSitThreeToARowSteppedByTheFirstShown)
{
    openChooser();
    TemplateWindowController& window = chooserWindow();
    EXPECT_TRUE(window.isVisible());
    // The count in the title leaves out two of the five files written in SetUp.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Choose a Template (3)"));
    // Tall comes before Wide although SetUp wrote Wide first, and the business templates come
    // before the classic one.
    EXPECT_EQ(delegate->pageListing().pageNameArray,
              (QStringList{"Tall.velkpage", "Wide.velkpage", "Square.velkpage"}));

    TemplateIconButton* tall = thumbnailNamed(QStringLiteral("Tall.velkpage"));
    TemplateIconButton* wide = thumbnailNamed(QStringLiteral("Wide.velkpage"));
    TemplateIconButton* square = thumbnailNamed(QStringLiteral("Square.velkpage"));
    ASSERT_TRUE(tall && wide && square);
    EXPECT_EQ(tall->geometry(), QRect(30, 30, 66, 200));
    // The step comes from the first thumbnail's width of 66, not from each one's own, so Wide
    // starts at x = 121 and Square at x = 212.
    EXPECT_EQ(wide->geometry(), QRect(30 + 66 + 25, 30, 200, 100));
    EXPECT_EQ(square->geometry(), QRect(30 + 2 * (66 + 25), 30, 200, 200));
    EXPECT_EQ(window.scrollView()->widget()->size(), QSize(3 * 66 + 90, 200 + 70));
    EXPECT_TRUE(window.baseTemplateCheckbox()->isChecked());
    EXPECT_EQ(window.baseTemplateCheckbox()->toolTip(), TemplateWindowController::baseTemplateToolTip);

    // Nine categories, none highlighted; picking one shows only its templates.
    const QList<QPushButton*> categories = chooser().templateCategoryButtonArray();
    ASSERT_EQ(categories.size(), 9);
    EXPECT_EQ(categories.at(3)->text(), QStringLiteral("  Classic"));
    // Buttons are stacked 50 high without a gap, so the one at index 3 starts at y = 150.
    EXPECT_EQ(categories.at(3)->geometry(), QRect(0, 150, 230, 50));
    for (QPushButton* button : categories)
        EXPECT_FALSE(button->styleSheet().contains(QStringLiteral("B0C4DE")));
    QTest::mouseClick(categories.at(3), Qt::LeftButton);
    EXPECT_TRUE(categories.at(3)->styleSheet().contains(QStringLiteral("B0C4DE")));
    EXPECT_EQ(chooser().categoryFolder(), QStringLiteral("classic"));
    // isVisibleTo asks about the thumbnail's own state within the window, so the answer does not
    // hang on the window being on screen.
    EXPECT_TRUE(square->isVisibleTo(&window));
    EXPECT_FALSE(tall->isVisibleTo(&window));
    // The shown thumbnails are laid out afresh: Square moves from the third place to the first.
    EXPECT_EQ(square->pos(), QPoint(30, 30));
    // Index 4 is the "velknation" category, for which SetUp wrote no template, so the grid shrinks
    // to nothing.
    QTest::mouseClick(categories.at(4), Qt::LeftButton);
    EXPECT_EQ(window.scrollView()->widget()->height(), 0);
}

TEST_F(TemplateChooserTest, ASecondOpeningCopiesNothingAndStartsFromTheFirstCategory)
{
    openChooser();
    QTest::mouseClick(chooser().templateCategoryButtonArray().at(3), Qt::LeftButton);
    const QString working =
        QDir(DataCentre::profile().workingFolderPath).filePath(QStringLiteral("templates"));
    // The first opening unpacks each template into a folder of its own name. Asserted, as the
    // marker proves nothing unless this working folder is already in place.
    ASSERT_TRUE(QFileInfo(working + QStringLiteral("/business/Wide/Wide.html")).exists());
    // An empty file no template contains: it would vanish if the second opening cleared and
    // rebuilt the working folder.
    QFile marker(working + QStringLiteral("/marker"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    QTest::mouseClick(chooserWindow().cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(chooserWindow().isVisible());

    openChooser("showTemplate");
    EXPECT_TRUE(QFileInfo::exists(working + QStringLiteral("/marker")));
    EXPECT_EQ(chooser().thumbnails().size(), 3);
    // The category picked before the cancel is forgotten: "classic" goes back to "all".
    EXPECT_EQ(chooser().categoryFolder(), QStringLiteral("all"));
    // The action decides the box: showTemplate leaves it clear, while showTemplateWebsite ticks
    // it.
    EXPECT_FALSE(chooserWindow().baseTemplateCheckbox()->isChecked());
}

TEST_F(TemplateChooserTest, OneClickedThumbnailIsFramedUntilTheWindowIsClicked)
{
    openChooser();
    TemplateIconButton* wide = thumbnailNamed(QStringLiteral("Wide.velkpage"));
    TemplateIconButton* tall = thumbnailNamed(QStringLiteral("Tall.velkpage"));
    QTest::mouseClick(tall, Qt::LeftButton);
    QTest::mouseClick(wide, Qt::LeftButton);
    EXPECT_TRUE(wide->borderFlag());
    // Only the frame of the last click stays; clicking Wide takes it from Tall.
    EXPECT_FALSE(tall->borderFlag());
    EXPECT_EQ(chooser().selectedTemplateButton(), wide);
    // The frame shows in the thumbnail's own pixels.
    EXPECT_EQ(wide->grab().toImage().pixelColor(2, 2), QColor(QStringLiteral("#33A1C9")));
    QTest::mouseClick(&chooserWindow(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(wide->borderFlag());
    // Frame and selection are separate states: a click on the window removes the frame but keeps
    // the selected template.
    EXPECT_EQ(chooser().selectedTemplateButton(), wide);
}

// The user was in the progress window of a job that had ended when the chooser was asked for: the chooser's
// own progress window takes its place, and the one the user was in is gone by the time the keys are held.
TEST_F(TemplateChooserTest, AskedForFromAProgressWindowThatMakesWayItOpensEveryTime)
{
    // The first turn has to unpack the templates, the later ones find them ready, so both ways of
    // opening are covered, with either action.
    for (const char* action : {"showTemplateWebsite", "showTemplate", "showTemplateWebsite"}) {
        SCOPED_TRACE(action);
        DataCentre::showProgressIndicator();
        // A QPointer turns null when its widget is destroyed, which lets the check after the
        // opening tell a deleted window from a hidden one.
        const QPointer<QWidget> earlier = DataCentre::sharedProgressWindow();
        ASSERT_NE(earlier, nullptr);
        earlier->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(earlier));
        openChooser(action);
        EXPECT_EQ(earlier, nullptr);
        EXPECT_TRUE(chooserWindow().isVisible());
        EXPECT_EQ(chooser().thumbnails().size(), 3);
        // Closes the chooser, so the next turn opens it anew.
        QTest::mouseClick(chooserWindow().cancelButton(), Qt::LeftButton);
    }
}

TEST_F(TemplateChooserTest, AProductWithoutTemplatesGetsAnEmptyChooserInsteadOfEndlessRetries)
{
    // Removed after the launch, yet the chooser still comes up empty, so the folder is read at the
    // opening. Endless retries would show as openChooser's wait running out.
    QDir(QDir(bundle).filePath(QStringLiteral("templates"))).removeRecursively();
    openChooser();
    EXPECT_EQ(chooserWindow().windowTitle(), QStringLiteral("Choose a Template (0)"));
    EXPECT_EQ(chooserWindow().scrollView()->widget()->height(), 0);
}

class LaunchingTemplatesTest : public TemplateAppTest {};

TEST_F(LaunchingTemplatesTest, ALaunchedTemplateOpensAsAnUntitledCopy)
{
    launchAs(QStringLiteral("HTML Velk Pro"));
    openChooser("showTemplate");
    TemplateIconButton* consulting = thumbnailNamed(QStringLiteral("Consulting.velkpage"));
    ASSERT_NE(consulting, nullptr);
    QTest::mouseClick(consulting, Qt::LeftButton);
    // Opens the selected template directly through the delegate, without the chooser's select
    // button or a folder panel.
    delegate->launchTemplate();
    EXPECT_FALSE(chooserWindow().isVisible());
    ASSERT_EQ(delegate->documentController().documents().size(), 1);
    SKTDocument* opened = delegate->documentController().documents().first();
    // An empty location marks the document as untitled, even though its file lies in the received
    // pages folder, as checked below.
    EXPECT_TRUE(opened->fileLocation().isEmpty());
    EXPECT_FALSE(opened->graphics().isEmpty());
    EXPECT_TRUE(
        QFileInfo::exists(QDir(receivedPagesFolder()).filePath(QStringLiteral("Consulting.velkpage"))));
    EXPECT_TRUE(alerts.records().isEmpty());
}

TEST_F(LaunchingTemplatesTest, SingleDocumentProductsStartFromTheirBlankPage)
{
    launchAs(QStringLiteral("Tazmir Markup Express"));
    ASSERT_TRUE(DataCentre::profile().singleDocumentMode);
    // Goes straight to the blank page; the chooser is never opened here.
    delegate->sendActionNamed(QStringLiteral("directlyLaunchSingleDocBlank"));
    ASSERT_EQ(delegate->documentController().documents().size(), 1);
    EXPECT_TRUE(delegate->documentController().documents().first()->fileLocation().isEmpty());
    EXPECT_FALSE(delegate->welcomeWindow()->isVisible());
    EXPECT_TRUE(alerts.records().isEmpty());
}

TEST_F(LaunchingTemplatesTest, TheViewerOpensItsSampleUntitled)
{
    launchAs(QStringLiteral("Velkpage Web Design Document Viewer"));
    const QString sample = DataCentre::profile().samplePage;
    ASSERT_FALSE(sample.isEmpty());
    // The button is found by its object name, so renaming it in the welcome window breaks this
    // test.
    QTest::mouseClick(
        delegate->welcomeWindow()->findChild<QPushButton*>(QStringLiteral("openNewWebsiteButton")),
        Qt::LeftButton);
    ASSERT_EQ(delegate->documentController().documents().size(), 1);
    EXPECT_TRUE(delegate->documentController().documents().first()->fileLocation().isEmpty());
    // The sample is put into the working folder, while the document opened from it still has no
    // location of its own.
    EXPECT_TRUE(QFileInfo::exists(QDir(DataCentre::profile().workingFolderPath).filePath(sample)));
}

} // namespace
