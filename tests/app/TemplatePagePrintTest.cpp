#include "TemplateTestSupport.h"

#include "app/menus/ProductMenuTable.h"
#include "print/FontOrnamentWindowController.h"
#include "print/PaperSizes.h"
#include "print/PrintPanel.h"
#include "print/WindowPrinting.h"
#include "profile/print/LabelHelper.h"
#include "profile/print/PrintCanvas.h"
#include "window/SKTWindowController.h"
#include "window/pages/VelkNSButton.h"

#include <poppler-qt6.h>

#include <QPrinter>
#include <QSignalSpy>

// File > Export > PDF Sheet and File > Print... of a new user's first page, made from the product's own
// template: in every product that offers them they put the page out, into a PDF file or to the printer.

namespace {

// The products whose tables keep the item.
QStringList productsOffering(const char* outlet)
{
    QStringList products;
    for (const QString& product : everyProductName()) {
        if (!ProductMenuTable::hiddenItems(ProductMenuTable::configurationNumber(product))
                 .contains(QString::fromLatin1(outlet)))
            products << product;
    }
    return products;
}

class TemplatePagePrintTest : public TemplateAppTest, public testing::WithParamInterface<QString> {
protected:
    void SetUp() override
    {
        TemplateAppTest::SetUp();
        // The print panel's printer writes a PDF file the test reads.
        PrintPanel::setResponder([this](QPrinter& printer) {
            ++printJobs;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printedPath());
            return true;
        });
    }
    void TearDown() override
    {
        PrintPanel::setResponder({});
        TemplateAppTest::TearDown();
    }

    QString printedPath() const { return homePath() + QStringLiteral("/printed.pdf"); }

    // The product's first page from its own template, in front; null when none opened.
    SKTWindowController* newPage()
    {
        launchAs(GetParam());
        SKTWindowController* window = openNewPageFromChooser();
        alerts.clear();
        return window;
    }

    // The menu item the product offers, enabled for the window in front.
    QAction* offeredItem(const char* outlet)
    {
        QAction* item = delegate->mainMenu().item(QString::fromLatin1(outlet));
        EXPECT_TRUE(item && delegate->mainMenu().isReachable(item)) << outlet;
        delegate->validateAllMenuItems();
        EXPECT_TRUE(item && item->isEnabled()) << outlet;
        return item;
    }

    // Triggers the item and waits for a sheet composition it starts.
    static void triggerAndWait(QAction& item, SKTWindowController& window)
    {
        WindowPrinting& printing = WindowPrinting::of(window);
        QSignalSpy composed(&printing, &WindowPrinting::compositionFinished);
        item.trigger();
        if (printing.isComposing()) {
            EXPECT_TRUE(composed.wait(180000));
        }
    }

    // The pages of the PDF file, each with some of the design's ink on it; empty when it cannot be read.
    static QList<bool> inkedPages(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const auto document = Poppler::Document::loadFromData(file.readAll());
        QList<bool> inked;
        for (int index = 0; document && index < document->numPages(); ++index) {
            const QImage page = document->page(index)->renderToImage(36, 36);
            bool anyInk = false;
            for (int y = 0; y < page.height() && !anyInk; ++y)
                for (int x = 0; x < page.width() && !anyInk; ++x)
                    anyInk = qGray(page.pixel(x, y)) < 240;
            inked << anyInk;
        }
        return inked;
    }

    static QSizeF firstPageSize(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const auto document = Poppler::Document::loadFromData(file.readAll());
        return document && document->numPages() > 0 ? document->page(0)->pageSizeF() : QSizeF();
    }

    int printJobs = 0;
};

class PdfSheetItemTest : public TemplatePagePrintTest {};
class PrintItemTest : public TemplatePagePrintTest {};

} // namespace

TEST_P(PdfSheetItemTest, ThePdfSheetOfThePageIsWrittenWithTheDesignOnIt)
{
    SKTWindowController* window = newPage();
    ASSERT_NE(window, nullptr);
    QAction* item = offeredItem("exportPDFSheetCopyMenuItem");
    ASSERT_NE(item, nullptr);
    const QString saved = pathInHome(QStringLiteral("out/sheet.pdf"));
    panels.choose({saved});
    triggerAndWait(*item, *window);
    EXPECT_EQ(alerts.messages(), QStringList());
    EXPECT_EQ(panels.lastNameFieldValue(), GetParam());
    const QList<bool> pages = inkedPages(saved);
    ASSERT_FALSE(pages.isEmpty()) << "no PDF file was written";
    EXPECT_TRUE(pages.first()) << "the first page is blank";
    // In a product whose pages are labels or cards of a sheet, the page puts out its sheet: a page of its
    // paper.
    const auto sheet = DataCentre::grabLabelHelper(window->document()->canvasState().selectedPrintSheet);
    if (DataCentre::pagesLieOnASheet(DataCentre::profile()) && sheet &&
        sheet->printNumOfRowsPerSheet() * sheet->printNumOfColumnsPerSheet() > 0) {
        const QSizeF paper = pageSizeForPaperName(sheet->paperSize()).size(QPageSize::Point);
        const QSizeF page = firstPageSize(saved);
        EXPECT_NEAR(std::min(page.width(), page.height()), std::min(paper.width(), paper.height()), 1)
            << qPrintable(sheet->printDescription());
        EXPECT_NEAR(std::max(page.width(), page.height()), std::max(paper.width(), paper.height()), 1)
            << qPrintable(sheet->printDescription());
    }
}

INSTANTIATE_TEST_SUITE_P(Products, PdfSheetItemTest,
                         testing::ValuesIn(productsOffering("exportPDFSheetCopyMenuItem")), productTestName);

// Whatever File > Print... asks is answered with its first choice, and a spot chooser gets its first spot.
TEST_P(PrintItemTest, FilePrintGivesAPrintJobOfThePage)
{
    SKTWindowController* window = newPage();
    ASSERT_NE(window, nullptr);
    QAction* item = offeredItem("printPageMenuItem");
    ASSERT_NE(item, nullptr);
    triggerAndWait(*item, *window);
    if (FontOrnamentWindowController* chooser = WindowPrinting::of(*window).fontOrnamentWindowController();
        chooser && chooser->isVisible()) {
        ASSERT_FALSE(chooser->buttonArray().isEmpty());
        QTest::mouseClick(chooser->buttonArray().first(), Qt::LeftButton);
        QTest::mouseClick(chooser->printButton(), Qt::LeftButton);
    }
    for (const ScriptedAlerts::Record& alert : alerts.records())
        EXPECT_FALSE(alert.message.startsWith(QLatin1String("Nothing to")))
            << qPrintable(alert.message) << ": " << qPrintable(alert.informative);
    EXPECT_EQ(printJobs, 1);
    const QList<bool> pages = inkedPages(printedPath());
    ASSERT_FALSE(pages.isEmpty()) << "nothing was printed";
    EXPECT_TRUE(pages.contains(true)) << "every printed page is blank";
}

INSTANTIATE_TEST_SUITE_P(Products, PrintItemTest, testing::ValuesIn(productsOffering("printPageMenuItem")),
                         productTestName);
