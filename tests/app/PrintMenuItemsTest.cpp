#include "AppTestSupport.h"

#include "app/launch/ApplicationLaunch.h"
#include "app/menus/ProductMenuTable.h"
#include "canvas/factories/TextBoxArguments.h"
#include "canvas/view/SKTGraphicView.h"
#include "document/facade/SKTDocument.h"
#include "model/NoNumber.h"
#include "model/SKTImage.h"
#include "platform/PDFView.h"
#include "platform/contacts/ContactStore.h"
#include "platform/contacts/PeoplePickerView.h"
#include "print/ContactViewController.h"
#include "print/MergeRecords.h"
#include "print/MergeWatch.h"
#include "print/PersonalizedCopies.h"
#include "print/PrintPanel.h"
#include "print/WindowPrinting.h"
#include "profile/LaunchInitialisation.h"
#include "profile/configurations/Configurations.h"
#include "support/WaitUntil.h"
#include "window/SKTWindowController.h"
#include "window/pages/VelkNSButton.h"

#include <poppler-qt6.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>

// The print and export items of the menus reach the printing of the active document window.

namespace {

class PrintMenuItemsTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        runAs(product());
        DataCentre::initializeData();
        delegate = std::make_unique<SKTAppDelegate>();
        PrintPanel::setResponder([this](QPrinter& printer) {
            ++printJobs;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pathInHome(QStringLiteral("printed.pdf")));
            return true;
        });
    }
    void TearDown() override
    {
        PrintPanel::setResponder({});
        delegate.reset();
        AppTest::TearDown();
    }

    // A label product: its menus keep the label sheet items.
    virtual QString product() const { return QStringLiteral("Fennick Label Designer Pro"); }
    virtual QString sheet() const { return QStringLiteral("Label - 30 Per Letter Sheet"); }

    // A blank page in its window, designed on the product's sheet, in front; alone or in its project folder.
    SKTWindowController& openLabelPage(bool inProjectFolder = false)
    {
        return openPage(savedPage(QStringLiteral("label"), QStringLiteral("A label")), inProjectFolder);
    }

    // The page document in its window, in front; alone or in its project folder.
    SKTWindowController& openPage(const QString& location, bool inProjectFolder)
    {
        if (inProjectFolder) {
            launchApplication(*delegate, {});
            panels.choose({QFileInfo(location).path()});
            delegate->sendActionNamed(QStringLiteral("openWebsite"));
        } else {
            // On its own, as a copy of a template opens: a page named by its file opens as its folder's
            // website.
            launchApplication(*delegate, {});
            delegate->documentController().openDocumentWithContentsOfURL(location);
        }
        SKTWindowController* window = nullptr;
        for (QWidget* widget : visibleWindows()) {
            if (auto* found = qobject_cast<SKTWindowController*>(widget))
                window = found;
        }
        EXPECT_NE(window, nullptr);
        window->document()->canvasState().selectedPrintSheet = sheet();
        QApplication::setActiveWindow(window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return *window;
    }

    QAction* enabledItem(const char* outlet, const char* action)
    {
        QAction* item = delegate->mainMenu().item(QString::fromLatin1(outlet));
        EXPECT_NE(item, nullptr) << outlet;
        EXPECT_EQ(MainMenu::actionName(item), QString::fromLatin1(action));
        delegate->validateAllMenuItems();
        EXPECT_TRUE(item->isEnabled()) << outlet;
        return item;
    }

    static int pageCount(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        const auto document = Poppler::Document::loadFromData(file.readAll());
        return document ? document->numPages() : -1;
    }

    // An item of the menu that has no outlet of its own, found by its action.
    QAction* enabledItemOf(const char* menu, const char* action)
    {
        QMenu* found = delegate->mainMenu().menu(QString::fromLatin1(menu));
        EXPECT_NE(found, nullptr) << menu;
        delegate->validateAllMenuItems();
        for (QAction* item : found ? found->actions() : QList<QAction*>()) {
            if (MainMenu::actionName(item) == QLatin1String(action)) {
                EXPECT_TRUE(item->isEnabled()) << action;
                EXPECT_TRUE(item->isVisible()) << action;
                return item;
            }
        }
        ADD_FAILURE() << action << " is not in " << menu;
        return nullptr;
    }

    std::unique_ptr<SKTAppDelegate> delegate;
    int printJobs = 0;
};

// The business card product: its toolbar prints cards.
class BusinessCardMenuItemsTest : public PrintMenuItemsTest {
protected:
    QString product() const override { return QStringLiteral("Blue Skellow Business Card Designer"); }
    QString sheet() const override { return QStringLiteral("Business Card - 10 Per Letter Sheet"); }
};

// The family tree maker: its page lies on no sheet of labels.
class FamilyTreeMenuItemsTest : public PrintMenuItemsTest {
protected:
    QString product() const override { return QStringLiteral("Tazmir Family Tree Maker"); }
    QString sheet() const override { return QString(); }
};

// The image notes product: its pages lie on no sheet, and their page template names US Letter paper.
class ImageNotesMenuItemsTest : public PrintMenuItemsTest {
protected:
    QString product() const override { return QStringLiteral("Lummet Image Notes"); }
    QString sheet() const override { return QString(); }
};

} // namespace

// The PDF sheet is what the page prints as: the page at its own size on a sheet of its paper, drawn finer
// than the canvas, not the page list's small picture of it.
TEST_F(ImageNotesMenuItemsTest, ThePdfSheetIsThePageOnItsPaperAtPrintResolution)
{
    SKTWindowController& window = openLabelPage();
    SKTDocument& page = *window.document();
    // A picture 700 x 450 with stripes one point wide and one point apart: they stay apart only where the
    // page is drawn finer than its canvas.
    QImage note(700, 450, QImage::Format_RGB32);
    note.fill(QColor(255, 240, 160));
    constexpr int kStripes = 10;
    for (int stripe = 0; stripe < kStripes; ++stripe)
        for (int y = 150; y < 350; ++y)
            note.setPixel(100 + 2 * stripe, y, qRgb(0, 0, 0));
    auto picture = std::make_shared<SKTImage>();
    picture->set_contents(note);
    picture->setBounds(QRectF(0, 0, 700, 450));
    picture->setSlideShowNumber(kNoNumber);
    picture->setGalleryNumber(kNoNumber);
    page.insertGraphics({picture}, {int(page.graphics().size())});

    const QString saved = pathInHome(QStringLiteral("notes.pdf"));
    panels.choose({saved});
    enabledItem("exportPDFSheetCopyMenuItem", "putTogetherPDFFiles")->trigger();
    EXPECT_EQ(panels.lastNameFieldValue(), QStringLiteral("Lummet Image Notes"));
    EXPECT_EQ(alerts.messages(), QStringList());
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto document = Poppler::Document::loadFromData(file.readAll());
    ASSERT_TRUE(document);
    ASSERT_EQ(document->numPages(), 1);
    // US Letter, turned the way the page lies.
    EXPECT_NEAR(document->page(0)->pageSizeF().width(), 792, 0.5);
    EXPECT_NEAR(document->page(0)->pageSizeF().height(), 612, 0.5);
    // The page's image, its objects and a margin of 50, at its own size in the middle of the paper.
    const QPointF origin((792 - 750) / 2.0, (612 - 500) / 2.0);
    constexpr double kPixelsPerPoint = 4;
    const QImage paper = document->page(0)->renderToImage(72 * kPixelsPerPoint, 72 * kPixelsPerPoint);
    const auto grey = [&](double x, double y) {
        return qGray(
            paper.pixel(int((origin.x() + x) * kPixelsPerPoint), int((origin.y() + y) * kPixelsPerPoint)));
    };
    for (int stripe = 0; stripe < kStripes; ++stripe) {
        EXPECT_LT(grey(100 + 2 * stripe + 0.5, 250), 90) << stripe;
        EXPECT_GT(grey(100 + 2 * stripe + 1.5, 250), 170) << stripe;
    }
    EXPECT_GT(grey(-10, 250), 250) << "the paper around the page is blank";
}

TEST_F(FamilyTreeMenuItemsTest, TheTreePrintsOnPaperAndOffersNoLabelSheetItem)
{
    SKTWindowController& window = openLabelPage();
    SKTDocument& page = *window.document();
    // A smaller canvas than the product's own keeps the test quick; how large the page image is belongs to
    // the page image, not to printing. It is landscape as the product's own page is, so it fits one sheet.
    page.canvasState().canvasWidth = 800;
    page.canvasState().canvasHeight = 600;

    // The tree lies on no sheet of labels: the items that compose one are not offered.
    for (const char* outlet : {"printMenuItem", "exportSingleLabelMenuItem",
                               "exportSingleLabelRepeatMenuItem", "exportDifferentLabelMenuItem"})
        EXPECT_FALSE(delegate->mainMenu().item(QString::fromLatin1(outlet))->isVisible()) << outlet;

    QApplication::setActiveWindow(&window);
    QAction* print = enabledItem("printPageMenuItem", "printPage");
    EXPECT_TRUE(print->isVisible());
    print->trigger();
    EXPECT_TRUE(alerts.records().isEmpty());
    EXPECT_EQ(printJobs, 1);
    QFile printed(pathInHome(QStringLiteral("printed.pdf")));
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    const auto document = Poppler::Document::loadFromData(printed.readAll());
    ASSERT_TRUE(document);
    ASSERT_EQ(document->numPages(), 1);
    // The page's text, "A label" at (40, 40), near the top left of the paper.
    const QImage sheet = document->page(0)->renderToImage(72, 72);
    int inked = 0;
    for (int y = 30; y < 110; ++y)
        for (int x = 30; x < 200; ++x)
            inked += qGray(sheet.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(inked, 20);
}

TEST_F(PrintMenuItemsTest, SheetOfSameLabelsPdfSavesTheComposedSheet)
{
    openLabelPage();
    const QString saved = pathInHome(QStringLiteral("out/labels.pdf"));
    QDir().mkpath(QFileInfo(saved).path());
    panels.choose({saved});
    enabledItem("exportSingleLabelRepeatMenuItem", "exportSheetSameLabel")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(saved); }, 20000));
    EXPECT_EQ(pageCount(saved), 1);
    EXPECT_EQ(panels.lastNameFieldValue(), QStringLiteral("LabelSheet"));
}

TEST_F(PrintMenuItemsTest, SingleLabelPdfOpensTheSpotChooserAndExportsOnTheSpotClicked)
{
    SKTWindowController& window = openLabelPage();
    enabledItem("exportSingleLabelMenuItem", "exportSingleLabelSheet")->trigger();
    FontOrnamentWindowController* chooser = WindowPrinting::of(window).fontOrnamentWindowController();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->buttonArray().size(), 30);
    // In export, a spot exports the design on it.
    const QString saved = pathInHome(QStringLiteral("single.pdf"));
    panels.choose({saved});
    QTest::mouseClick(chooser->buttonArray().at(4), Qt::LeftButton);
    EXPECT_EQ(pageCount(saved), 1);
    EXPECT_EQ(WindowPrinting::of(window).printView().imageViewCount(), 1);
    // Kept by the default configuration alone.
    EXPECT_EQ(MainMenu::actionName(delegate->mainMenu().item(QStringLiteral("exportAllToPDFMenuItem"))),
              QStringLiteral("generateTruePDFFile"));
    EXPECT_NE(enabledItem("exportPDFSheetCopyMenuItem", "putTogetherPDFFiles"), nullptr);
    EXPECT_NE(enabledItem("exportDifferentLabelMenuItem", "exportSheetDifferentLabels"), nullptr);
}

// The chooser takes the keys typed at it as it opens: the first spot has the keyboard, and Return exports on
// it, so a name typed next goes to the file's panel.
TEST_F(PrintMenuItemsTest, SingleLabelPdfExportsOnTheFirstSpotWithReturnAtOnce)
{
    SKTWindowController& window = openLabelPage();
    enabledItem("exportSingleLabelMenuItem", "exportSingleLabelSheet")->trigger();
    FontOrnamentWindowController* chooser = WindowPrinting::of(window).fontOrnamentWindowController();
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(chooser));
    EXPECT_EQ(chooser->focusWidget(), chooser->buttonArray().first());
    const QString saved = pathInHome(QStringLiteral("first.pdf"));
    panels.choose({saved});
    QTest::keyClick(chooser->focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(saved); }, 20000));
    EXPECT_EQ(pageCount(saved), 1);
    EXPECT_EQ(panels.requestCount(), 1);
}

TEST_F(PrintMenuItemsTest, TheContactsItemOpensTheSheetOverTheWindowAndGenerateReachesItsPage)
{
    // The desktop's contact folder of this test's home.
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", homePath().toUtf8());
    delegate = std::make_unique<SKTAppDelegate>();
    const QString cards = QDir(homePath()).filePath(QStringLiteral("contacts/people.vcf"));
    QDir().mkpath(QFileInfo(cards).path());
    QFile file(cards);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("BEGIN:VCARD\nVERSION:3.0\nUID:42\nN:Last;First;;;\nADR:;;1 Main St;Town;;;\nEND:VCARD\n");
    file.close();

    SKTWindowController& window = openLabelPage();
    enabledItem("addressBookMenuItem", "launchContactList")->trigger();
    ContactViewController* sheet = delegate->contactViewController();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->parentWidget(), &window);
    ASSERT_TRUE(waitUntil([sheet] { return !sheet->isReading(); }));
    ASSERT_EQ(sheet->peoplePickerView()->topLevelItemCount(), 1);
    sheet->peoplePickerView()->setValueSelected(0, 0, true);
    // The page is a single document: the generation asks for its project folder first.
    alerts.answer(QStringLiteral("Generate"));
    alerts.answer(QStringLiteral("Dismiss"));
    QTest::mouseClick(sheet->saveContactsButton(), Qt::LeftButton);
    EXPECT_EQ(alerts.messages(),
              QStringList({"1 records selected", "Please launch editor in multi-document mode"}));
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(selectedContactRecords().size(), 1);
    selectedContactRecords().clear();

    enabledItem("addressBookMenuItem", "launchContactList")->trigger();
    EXPECT_EQ(delegate->contactViewController(), sheet);
    EXPECT_TRUE(sheet->isVisible());
    sheet->cancelModalSheet();
    if (previous.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", previous);
}

TEST_F(PrintMenuItemsTest, ThePrintPreviewShowsTheLastSheetAndItsButtonPrintsIt)
{
    SKTWindowController& window = openLabelPage();
    WindowPrinting& printing = WindowPrinting::of(window);
    EXPECT_TRUE(delegate->mainMenu().menu(QStringLiteral("printMenu"))->menuAction()->isVisible());

    // Before any sheet the preview has nothing to show.
    enabledItemOf("printMenu", "showPrintPreview")->trigger();
    EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("Nothing to print")});
    EXPECT_EQ(printing.printPreviewWindowController(), nullptr);

    QSignalSpy composed(&printing, &WindowPrinting::compositionFinished);
    enabledItemOf("printMenu", "printSheetWithSameLabels")->trigger();
    ASSERT_TRUE(composed.wait(180000));
    EXPECT_EQ(printJobs, 1);
    // A window has come and gone; the offscreen platform gives no window the focus back.
    QApplication::setActiveWindow(&window);

    enabledItemOf("printMenu", "showPrintPreview")->trigger();
    PrintPreviewWindowController* preview = printing.printPreviewWindowController();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->parentWidget(), &window);
    EXPECT_EQ(preview->findChild<PDFView*>(QStringLiteral("pdfView")), preview->pdfView());
    ASSERT_EQ(preview->pdfView()->pageCount(), 1);
    // The sheet as its PDF holds it: the grid of 1170.28 x 1440 points.
    EXPECT_EQ(preview->pdfView()->pages().first().size(), QSize(1170, 1440));
    QFile::remove(pathInHome(QStringLiteral("printed.pdf")));
    QTest::mouseClick(preview->findChild<QPushButton*>(QStringLiteral("printPreviewButton")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !printing.printPreviewWindowController(); }));
    EXPECT_EQ(printJobs, 2);
    EXPECT_EQ(pageCount(pathInHome(QStringLiteral("printed.pdf"))), 1);

    // Cancel closes the preview without printing.
    QApplication::setActiveWindow(&window);
    enabledItemOf("printMenu", "showPrintPreview")->trigger();
    ASSERT_NE(printing.printPreviewWindowController(), nullptr);
    QTest::mouseClick(printing.printPreviewWindowController()->cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !printing.printPreviewWindowController(); }));
    EXPECT_EQ(printJobs, 2);
}

TEST_F(BusinessCardMenuItemsTest, TheToolbarsPrintItemOffersASingleCardOrAFullSheet)
{
    SKTWindowController& window = openLabelPage();
    WindowPrinting& printing = WindowPrinting::of(window);
    // The product's menus hide the Print menu: its toolbar prints.
    EXPECT_FALSE(delegate->mainMenu().menu(QStringLiteral("printMenu"))->menuAction()->isVisible());
    ASSERT_NE(window.productToolbar(), nullptr);
    auto* item = window.productToolbar()->findChild<QAction*>(QStringLiteral("printBusinessCardToolbarItem"));
    ASSERT_NE(item, nullptr);

    alerts.answer(QStringLiteral("Print A Single Card"));
    item->trigger();
    EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("Preview and print Card")});
    FontOrnamentWindowController* chooser = printing.fontOrnamentWindowController();
    ASSERT_NE(chooser, nullptr);
    ASSERT_EQ(chooser->buttonArray().size(), 10);
    QTest::mouseClick(chooser->buttonArray().at(0), Qt::LeftButton);
    QTest::mouseClick(chooser->printButton(), Qt::LeftButton);
    EXPECT_EQ(printJobs, 1);
    EXPECT_EQ(printing.printView().imageViewCount(), 1);

    alerts.answer(QStringLiteral("Print Full Sheet"));
    QSignalSpy composed(&printing, &WindowPrinting::compositionFinished);
    item->trigger();
    ASSERT_TRUE(composed.wait(180000));
    EXPECT_EQ(printing.printView().imageViewCount(), 10);
    EXPECT_EQ(printJobs, 2);
    EXPECT_EQ(pageCount(pathInHome(QStringLiteral("printed.pdf"))), 1);
}

namespace {

// Each product's print item, sent from its menu.
struct ProductPrintCase {
    const char* product;
    const char* sheet;
    const char* action;
    QStringList answers;
    QStringList alerts;
    int printJobs;
    bool inProjectFolder = false;
};

void PrintTo(const ProductPrintCase& c, std::ostream* out)
{
    *out << c.product << ", " << c.action;
}

class ProductPrintItemTest : public PrintMenuItemsTest, public testing::WithParamInterface<ProductPrintCase> {
protected:
    QString product() const override { return QString::fromLatin1(GetParam().product); }
    QString sheet() const override { return QString::fromLatin1(GetParam().sheet); }
};

} // namespace

TEST_P(ProductPrintItemTest, ThePrintItemReachesTheProductsPrinting)
{
    const ProductPrintCase& c = GetParam();
    SKTWindowController& window = openLabelPage(c.inProjectFolder);
    QSignalSpy composed(&WindowPrinting::of(window), &WindowPrinting::compositionFinished);
    for (const QString& answer : c.answers)
        alerts.answer(answer);
    enabledItem("printPageMenuItem", c.action)->trigger();
    if (WindowPrinting::of(window).isComposing()) {
        ASSERT_TRUE(composed.wait(180000));
    }
    EXPECT_EQ(alerts.messages(), c.alerts);
    EXPECT_EQ(printJobs, c.printJobs);
    if (c.printJobs > 0) {
        EXPECT_EQ(pageCount(pathInHome(QStringLiteral("printed.pdf"))), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Products, ProductPrintItemTest,
    testing::Values(
        ProductPrintCase{"Tazmir Flyer Maker Pro", "US Letter - Portrait", "printPage", {}, {}, 1},
        ProductPrintCase{"Blue Skellow Envelope Designer",
                         "Envelope #10 4.125\" x 9.5\"",
                         "printSheetWithSameLabels",
                         {},
                         {},
                         1},
        ProductPrintCase{"Tazmir Greeting Card Designer",
                         "Card - Letter Sheet Vertical Half Fold (5.5\" x 8.5\")",
                         "printCard",
                         {"Cancel"},
                         {"Preview and print Card"},
                         0},
        ProductPrintCase{"Tazmir PDF Author", "US Letter - Portrait HD", "printManual", {}, {}, 1, true},
        // A single document has no page list: nothing to print, and the user is told.
        ProductPrintCase{
            "Tazmir PDF Author", "US Letter - Portrait HD", "printManual", {}, {"Nothing to print"}, 0}),
    [](const testing::TestParamInfo<ProductPrintCase>& info) {
        return std::string(info.param.action) + (info.param.inProjectFolder ? "InProjectFolder" : "");
    });

namespace {

// The sheet and PDF items of a project's pages, sent from their menus in the label product.
struct ProjectOutputCase {
    const char* product;
    const char* menu; // the menu of an item without outlet, else null
    const char* item; // the outlet, or the action of an item without outlet
    const char* action;
    const char* suggestedName; // the save panel's name; empty when the item prints
};

void PrintTo(const ProjectOutputCase& c, std::ostream* out)
{
    *out << c.product << ", " << c.action;
}

class ProjectOutputItemTest : public PrintMenuItemsTest,
                              public testing::WithParamInterface<ProjectOutputCase> {
protected:
    QString product() const override { return QString::fromLatin1(GetParam().product); }
};

} // namespace

TEST_P(ProjectOutputItemTest, TheItemPutsTheProjectsPageOnPaperOrIntoAPdf)
{
    const ProjectOutputCase& c = GetParam();
    SKTWindowController& window = openLabelPage(true);
    ASSERT_EQ(window.siteIconArray().size(), 1);
    QSignalSpy composed(&WindowPrinting::of(window), &WindowPrinting::compositionFinished);
    const QString saved = pathInHome(QStringLiteral("out/project"));
    QDir().mkpath(QFileInfo(saved).path());
    panels.choose({saved});
    QAction* item = c.menu ? enabledItemOf(c.menu, c.action) : enabledItem(c.item, c.action);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isVisible());
    item->trigger();
    if (WindowPrinting::of(window).isComposing()) {
        ASSERT_TRUE(composed.wait(180000));
    }
    for (const ScriptedAlerts::Record& alert : alerts.records())
        ADD_FAILURE() << qPrintable(alert.message) << ": " << qPrintable(alert.informative);
    const QString suggested = QString::fromUtf8(c.suggestedName);
    if (suggested.isEmpty()) {
        EXPECT_EQ(printJobs, 1);
        EXPECT_EQ(pageCount(pathInHome(QStringLiteral("printed.pdf"))), 1);
    } else {
        EXPECT_EQ(printJobs, 0);
        EXPECT_EQ(panels.lastNameFieldValue(), suggested);
        EXPECT_EQ(pageCount(saved + QStringLiteral(".PDF")), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Items, ProjectOutputItemTest,
    testing::Values(ProjectOutputCase{"Fennick Label Designer Pro", "printMenu", nullptr,
                                      "printSheetWithDifferentLabels", ""},
                    ProjectOutputCase{"Fennick Label Designer Pro", nullptr, "exportDifferentLabelMenuItem",
                                      "exportSheetDifferentLabels", "LabelSheet"},
                    ProjectOutputCase{"Fennick Label Designer Pro", nullptr, "exportPDFSheetCopyMenuItem",
                                      "putTogetherPDFFiles", "Fennick Label Designer Pro"},
                    // The all-pages item is kept by the default configuration alone.
                    ProjectOutputCase{"Water Snibbet", nullptr, "exportAllToPDFMenuItem",
                                      "generateTruePDFFile", "documents"}),
    [](const testing::TestParamInfo<ProjectOutputCase>& info) { return std::string(info.param.action); });

namespace {

// Every product whose File menu offers Contacts fills the standard tags in the copies it makes.
class ContactsCopiesTest : public PrintMenuItemsTest, public testing::WithParamInterface<std::string> {
protected:
    QString product() const override { return QString::fromStdString(GetParam()); }
};

// The responsive designers pack their pages nested, which the page this test saves is not; their tag lists
// are those of the configuration tests.
std::vector<std::string> productsOfferingContacts()
{
    std::vector<std::string> products;
    for (const QString& name : Configurations::productChain()) {
        if (!ProductMenuTable::hiddenItems(ProductMenuTable::configurationNumber(name))
                 .contains(QStringLiteral("addressBookMenuItem")) &&
            !name.contains(QStringLiteral("Responsive")))
            products.push_back(name.toStdString());
    }
    return products;
}

} // namespace

TEST_P(ContactsCopiesTest, TheCopyForAContactHasEveryStandardTagFilled)
{
    const QStringList tags = {"[FIRST_NAME]", "[LAST_NAME]", "[TITLE]",   "[JOB_TITLE]", "[STREET]", "[CITY]",
                              "[STATE]",      "[ZIPCODE]",   "[COUNTRY]", "[EMAIL]",     "[PHONE]"};
    SKTWindowController& window = openLabelPage(true);
    const QString source = QFileInfo(window.document()->fileLocation()).fileName();
    const QString design = tags.join(u'\n');
    window.addGraphicViewTextBox(design, QString(), -99, QRectF(10, 10, 400, 400));
    MergeRecord record = {{"[UNIQUE_CONTACT_ID]", "7"}, {"Address_Number", "0"}};
    for (const QString& tag : tags)
        record.insert(tag, tag.mid(1, tag.size() - 2).toLower());
    selectedContactRecords() = {record};
    delegate->sendActionNamed(QStringLiteral("populatePersonalizedDocuments"));
    selectedContactRecords().clear();
    EXPECT_TRUE(alerts.messages().isEmpty()) << alerts.messages().join(u'|').toStdString();
    const QString copy = PersonalizedCopies::copyFileName(record, 0, source);
    ASSERT_EQ(QFileInfo(window.document()->fileLocation()).fileName(), copy);
    QStringList texts;
    for (const std::shared_ptr<SKTGraphic>& graphic : window.document()->textAreas())
        texts << graphic->textString();
    QStringList filled;
    for (const QString& tag : tags)
        filled << record.value(tag);
    EXPECT_TRUE(texts.contains(filled.join(u'\n'))) << texts.join(u'|').toStdString();
}

// A merge of many contacts fills every copy, counts the copies in the document's progress window while it
// makes them, and reads the page list once, at the end.
TEST_P(ContactsCopiesTest, AMergeOfManyContactsFillsEveryCopyCountsThemAndReadsThePageListOnce)
{
    SKTWindowController& window = openLabelPage(true);
    const QString source = QFileInfo(window.document()->fileLocation()).fileName();
    window.addGraphicViewTextBox(QStringLiteral("[FIRST_NAME] [LAST_NAME]\n[STREET]\n[CITY] [ZIPCODE]"),
                                 QString(), -99, QRectF(10, 10, 400, 200));
    QList<MergeRecord> records;
    for (int i = 0; i < 6; ++i) {
        const QString n = QString::number(i);
        records.append({{"[UNIQUE_CONTACT_ID]", n},
                        {"Address_Number", "0"},
                        {"[FIRST_NAME]", "Ann" + n},
                        {"[LAST_NAME]", "Lee" + n},
                        {"[STREET]", n + " Oak St"},
                        {"[CITY]", "Town" + n},
                        {"[ZIPCODE]", "1000" + n}});
    }
    selectedContactRecords() = records;
    MergeWatch watch(window, {"[FIRST_NAME]", "[LAST_NAME]", "[STREET]", "[CITY]", "[ZIPCODE]"});
    watch.run([&] { delegate->sendActionNamed(QStringLiteral("populatePersonalizedDocuments")); });
    selectedContactRecords().clear();
    EXPECT_TRUE(alerts.messages().isEmpty()) << alerts.messages().join(u'|').toStdString();
    EXPECT_EQ(watch.unfilledCopies, QStringList());
    EXPECT_EQ(watch.pageListReadings, 1);
    ASSERT_FALSE(watch.progressTexts.isEmpty());
    EXPECT_EQ(watch.progressTexts.first(), QStringLiteral("Please wait: 0/6 completed"));
    EXPECT_EQ(watch.progressTexts.last(), QStringLiteral("Please wait: 6/6 completed"));
    for (int i = 0; i < records.size(); ++i) {
        const QString copy = PersonalizedCopies::copyFileName(records[i], i, source);
        SCOPED_TRACE(copy.toStdString());
        ASSERT_TRUE(window.openWebsitePage(QDir(window.openWebsiteFolderPath()).filePath(copy)).ok());
        QStringList texts;
        for (const std::shared_ptr<SKTGraphic>& graphic : window.document()->textAreas())
            texts << graphic->textString();
        const QString n = QString::number(i);
        EXPECT_TRUE(texts.contains("Ann" + n + " Lee" + n + "\n" + n + " Oak St\nTown" + n + " 1000" + n))
            << texts.join(u'|').toStdString();
    }
}

// Quitting while a merge makes its copies, from the progress window that has the keyboard, ends the merge
// after the copy in hand, tells what was made as a stop does, keeps those copies, and then quits: the user
// need not ask a second time.
TEST_F(PrintMenuItemsTest, QuittingDuringAMergeTellsWhatWasMadeAndThenQuits)
{
    constexpr int kPeople = 8;
    constexpr int kQuitAt = 3;
    SKTWindowController& opened = openLabelPage(true);
    const QPointer<SKTWindowController> window = &opened;
    const QString project = opened.openWebsiteFolderPath();
    const QString source = QFileInfo(opened.document()->fileLocation()).fileName();
    opened.addGraphicViewTextBox(QStringLiteral("[FIRST_NAME] [LAST_NAME]"), QString(), -99,
                                 QRectF(10, 10, 400, 200));
    QList<MergeRecord> records;
    for (int i = 0; i < kPeople; ++i)
        records.append({{"[UNIQUE_CONTACT_ID]", QString::number(i)},
                        {"Address_Number", "0"},
                        {"[FIRST_NAME]", QStringLiteral("Ann%1").arg(i)},
                        {"[LAST_NAME]", QStringLiteral("Lee%1").arg(i)}});
    selectedContactRecords() = records;
    bool quit = false;
    // The account comes at once: the project's pages are read again only should the program stay.
    bool readBeforeTold = false;
    QObject::connect(window.data(), &SKTWindowController::websiteRefreshed, window.data(),
                     [&] { readBeforeTold = readBeforeTold || alerts.records().isEmpty(); });
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
        PagePublishing* publishing = window ? PagePublishing::of(*window->document()) : nullptr;
        ProgressIndicatorWindowController* progress =
            publishing ? publishing->upload().progressIndicatorWindowController() : nullptr;
        if (quit || !progress || !progress->isVisible() ||
            progress->progressStatusTextfield()->text() !=
                QStringLiteral("Please wait: %1/%2 completed").arg(kQuitAt).arg(kPeople))
            return;
        quit = true;
        // The user presses the key once the window has the keyboard, which a window manager may take a
        // moment to give it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(progress));
        QTest::keySequence(progress, QKeySequence(QStringLiteral("Ctrl+Q")));
    });
    watch.start();
    delegate->sendActionNamed(QStringLiteral("populatePersonalizedDocuments"));
    watch.stop();
    selectedContactRecords().clear();
    ASSERT_TRUE(quit);
    ASSERT_EQ(alerts.messages(), QStringList{QStringLiteral("Personalized designs stopped")});
    EXPECT_FALSE(readBeforeTold);
    // The key is handled at the merge's next turn: the copy in hand then is finished first.
    const QString told = alerts.records().first().informative;
    const int made = told.section(u' ', 0, 0).toInt();
    EXPECT_TRUE(made == kQuitAt || made == kQuitAt + 1) << told.toStdString();
    EXPECT_TRUE(told.startsWith(
        QStringLiteral("%1 of %2 designs are made and saved in the project").arg(made).arg(kPeople)))
        << told.toStdString();
    // The quit goes on once the merge has told its end: every window closes and none comes back.
    EXPECT_TRUE(waitUntil([] { return visibleWindows().isEmpty(); }, 10000))
        << visibleWindows().size() << " windows still shown";
    EXPECT_TRUE(window.isNull() || !window->isVisible());
    for (int i = 0; i < kPeople; ++i) {
        const QString copy = PersonalizedCopies::copyFileName(records[i], i, source);
        EXPECT_EQ(QFileInfo::exists(QDir(project).filePath(copy)), i < made) << copy.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Products, ContactsCopiesTest, testing::ValuesIn(productsOfferingContacts()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return QString::fromStdString(info.param).remove(u' ').toStdString();
                         });

namespace {

// A road that needs the page's project folder, in a product that has it.
struct MultiDocumentCase {
    const char* product;
    const char* action;
};

class MultiDocumentModeTest : public PrintMenuItemsTest,
                              public testing::WithParamInterface<MultiDocumentCase> {
protected:
    QString product() const override { return QString::fromLatin1(GetParam().product); }
};

} // namespace

// "Open in multi-document mode" closes the page's window as any window with changes closes: the user is
// asked to save first; Cancel keeps the window and its changes and opens nothing.
TEST_P(MultiDocumentModeTest, OpeningTheProjectFolderAsksToSaveTheChangesFirst)
{
    SKTWindowController& window = openLabelPage();
    SKTDocument* document = window.document();
    const QString location = document->fileLocation();
    const QString typed = QStringLiteral("Words not saved yet");
    window.addGraphicViewTextBox(typed, QString(), -99, QRectF(10, 10, 300, 100));
    ASSERT_TRUE(document->isDocumentEdited());
    selectedContactRecords() = {
        {{"[FIRST_NAME]", "Ann"}, {"[UNIQUE_CONTACT_ID]", "1"}, {"Address_Number", "0"}}};
    const QString action = QString::fromLatin1(GetParam().action);

    alerts.answer(QStringLiteral("Open in multi-document mode"));
    alerts.answer(QStringLiteral("Cancel"));
    delegate->sendActionNamed(action);
    EXPECT_EQ(alerts.messages(),
              QStringList({"Please launch editor in multi-document mode", "This file has changed"}));
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(delegate->documentController().documents(), QList<SKTDocument*>{document});
    EXPECT_TRUE(document->isDocumentEdited());
    EXPECT_EQ(panels.requestCount(), 0) << "no folder is asked for";
    EXPECT_EQ(printJobs, 0);

    alerts.answer(QStringLiteral("Open in multi-document mode"));
    alerts.answer(QStringLiteral("Yes"));
    panels.cancel();
    delegate->sendActionNamed(action);
    EXPECT_TRUE(waitUntil([this] { return delegate->documentController().documents().isEmpty(); }, 5000));
    EXPECT_EQ(panels.requestCount(), 1) << "the folder is asked for once the page is saved";
    SKTDocument* reopened = delegate->documentController().openDocumentWithContentsOfURL(location);
    ASSERT_NE(reopened, nullptr);
    QString kept;
    for (const std::shared_ptr<SKTGraphic>& graphic : reopened->textAreas())
        kept += graphic->textString() + u'|';
    EXPECT_TRUE(kept.contains(typed)) << kept.toStdString();
    selectedContactRecords().clear();
}

INSTANTIATE_TEST_SUITE_P(
    Roads, MultiDocumentModeTest,
    testing::Values(MultiDocumentCase{"Blue Skellow Business Card Designer", "populatePersonalizedDocuments"},
                    MultiDocumentCase{"Blue Skellow Envelope Designer", "populatePersonalizedDocuments"},
                    MultiDocumentCase{"Blue Skellow eCard Designer", "populatePersonalizedDocuments"},
                    MultiDocumentCase{"Fennick Label Designer Pro", "printSheetWithDifferentLabels"},
                    MultiDocumentCase{"Tazmir Label Maker", "printSheetWithDifferentLabels"}),
    [](const testing::TestParamInfo<MultiDocumentCase>& info) {
        return QString::fromLatin1(info.param.product).remove(u' ').toStdString() + '_' + info.param.action;
    });

namespace {

// The responsive form designer: its form pages lie on no sheet of labels, and reach past the page size of
// the page list's small pictures.
class FormDesignerMenuItemsTest : public PrintMenuItemsTest {
protected:
    QString product() const override { return QStringLiteral("Tazmir Responsive Form Designer"); }
    QString sheet() const override { return QString(); }
};

} // namespace

// The PDF sheet of a form page is the whole page at its own size: every object and the margin of the page
// image around them, not the page list's picture of its top left part.
TEST_F(FormDesignerMenuItemsTest, ThePdfSheetHoldsTheWholeFormPageAtItsSize)
{
    // A form made from the product's blank page, in its project folder.
    const QString location = pathInHome(QStringLiteral("forms/Form.quarnel"));
    QDir().mkpath(QFileInfo(location).path());
    ASSERT_TRUE(QFile::copy(
        QDir(Bundle::defaultResourcesPath())
            .filePath(DataCentre::profile().templateFolder + QStringLiteral("/blank/Blank.quarnel")),
        location));
    SKTWindowController& window = openPage(location, true);
    // A green box reaching 1200 to the right and 1340 down, past the product's page of 1000 x 1000.
    TextBoxArguments box;
    box.frame = QRectF(40, 40, 1160, 1300);
    box.fillColor = QStringLiteral("00AA00");
    box.font = QFont(QStringLiteral("Lato"), 18);
    window.graphicView()->addTextBox(box);

    const QString saved = pathInHome(QStringLiteral("out/form"));
    QDir().mkpath(QFileInfo(saved).path());
    panels.choose({saved});
    QSignalSpy written(&WindowPrinting::of(window), &WindowPrinting::compositionFinished);
    enabledItem("exportPDFSheetCopyMenuItem", "putTogetherPDFFiles")->trigger();
    if (WindowPrinting::of(window).isComposing()) {
        ASSERT_TRUE(written.wait(180000));
    }
    for (const ScriptedAlerts::Record& alert : alerts.records())
        ADD_FAILURE() << qPrintable(alert.message) << ": " << qPrintable(alert.informative);
    QFile file(saved + QStringLiteral(".PDF"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto document = Poppler::Document::loadFromData(file.readAll());
    ASSERT_TRUE(document);
    ASSERT_EQ(document->numPages(), 1);
    EXPECT_NEAR(document->page(0)->pageSizeF().width(), 1250, 0.5);
    EXPECT_NEAR(document->page(0)->pageSizeF().height(), 1390, 0.5);
    const QImage page = document->page(0)->renderToImage(72, 72);
    for (const QPoint& corner : {QPoint(50, 50), QPoint(1190, 50), QPoint(50, 1330), QPoint(1190, 1330)}) {
        const QColor colour = page.pixelColor(corner);
        EXPECT_TRUE(colour.green() > 120 && colour.red() < 60 && colour.blue() < 60)
            << "the form's box at (" << corner.x() << ", " << corner.y() << ") is "
            << qPrintable(colour.name());
    }
}

TEST_F(FormDesignerMenuItemsTest, NoLabelSheetItemIsOffered)
{
    openLabelPage();
    for (const char* outlet : {"printMenuItem", "exportSingleLabelMenuItem",
                               "exportSingleLabelRepeatMenuItem", "exportDifferentLabelMenuItem"})
        EXPECT_FALSE(delegate->mainMenu().item(QString::fromLatin1(outlet))->isVisible()) << outlet;
    EXPECT_TRUE(delegate->mainMenu().item(QStringLiteral("exportPDFSheetCopyMenuItem"))->isVisible());
}

namespace {

// The commands that print a page or put it into a PDF file, by the action they send.
const QStringList kPdfFileActions = {"exportPDFPage", "generateTruePDFFile", "putTogetherPDFFiles",
                                     "exportSheetSameLabel", "exportSheetDifferentLabels"};
const QStringList kPrintActions = {"printPage",
                                   "printCard",
                                   "printManual",
                                   "printBusinessCard",
                                   "printSheetWithSameLabels",
                                   "printSheetWithDifferentLabels",
                                   "showPrintPreview",
                                   "launchPrintSettings",
                                   "exportSingleLabelSheet"};

// Every product with a page of its own in its project folder.
class EveryProductOutputTest : public PrintMenuItemsTest, public testing::WithParamInterface<QString> {
protected:
    QString product() const override { return GetParam(); }
    QString sheet() const override { return DataCentre::profile().selectedPrintSheet; }

    // The print and PDF items the menus offer, in menu order.
    QList<QAction*> offeredItems()
    {
        delegate->validateAllMenuItems();
        QList<QAction*> items;
        for (const char* name : {"exportPDFMenu", "printMenu", "fileMenu"}) {
            const QMenu* menu = delegate->mainMenu().menu(QString::fromLatin1(name));
            if (!menu || !menu->menuAction()->isVisible())
                continue;
            for (QAction* item : menu->actions()) {
                const QString action = MainMenu::actionName(item);
                if (item->isVisible() && (kPdfFileActions.contains(action) || kPrintActions.contains(action)))
                    items << item;
            }
        }
        return items;
    }
};

} // namespace

// Whatever the product, a print or PDF command its menus offer puts something out, opens what it prints
// from or asks how to print: none has nothing to print.
TEST_P(EveryProductOutputTest, EachOfferedPrintOrPdfCommandHasSomethingToDo)
{
    SKTWindowController& window = openLabelPage(true);
    WindowPrinting& printing = WindowPrinting::of(window);
    int number = 0;
    for (QAction* item : offeredItems()) {
        const QString action = MainMenu::actionName(item);
        SCOPED_TRACE(action.toStdString());
        alerts.clear();
        const int jobs = printJobs;
        const QList<QWidget*> windowsBefore = visibleWindows();
        const QString saved = pathInHome(QStringLiteral("out/%1.pdf").arg(++number));
        QDir().mkpath(QFileInfo(saved).path());
        if (kPdfFileActions.contains(action))
            panels.choose({saved});
        QApplication::setActiveWindow(&window);
        delegate->validateAllMenuItems();
        EXPECT_TRUE(item->isEnabled());
        QSignalSpy composed(&printing, &WindowPrinting::compositionFinished);
        item->trigger();
        if (printing.isComposing()) {
            ASSERT_TRUE(composed.wait(180000));
        }
        // The spot chooser: the design goes on its first spot.
        if (FontOrnamentWindowController* chooser = printing.fontOrnamentWindowController();
            chooser && chooser->isVisible() && !chooser->buttonArray().isEmpty()) {
            if (action == u"exportSingleLabelSheet")
                panels.choose({saved});
            QTest::mouseClick(chooser->buttonArray().first(), Qt::LeftButton);
            if (action != u"exportSingleLabelSheet" && chooser->isVisible())
                chooser->reject();
        }
        for (const QString& message : alerts.messages())
            EXPECT_FALSE(message.startsWith(QLatin1String("Nothing to"))) << qPrintable(message);
        QList<QWidget*> opened;
        for (QWidget* shown : visibleWindows()) {
            if (!windowsBefore.contains(shown))
                opened << shown;
        }
        const bool written = pageCount(saved) > 0;
        EXPECT_TRUE(written || printJobs > jobs || !opened.isEmpty() || !alerts.records().isEmpty())
            << "nothing came of it";
        for (QWidget* shown : opened)
            shown->close();
    }
}

// Every product that writes its own pages: the viewers have no page of their own making to open here.
QStringList productsWritingPages()
{
    QStringList products = everyProductName();
    products.removeAll(QStringLiteral("All My Wendrils Viewer"));
    products.removeAll(QStringLiteral("Velkpage Web Design Document Viewer"));
    return products;
}

INSTANTIATE_TEST_SUITE_P(Products, EveryProductOutputTest, testing::ValuesIn(productsWritingPages()),
                         productTestName);
