#include "TemplateTestSupport.h"

#include "app/menus/ProductMenuTable.h"
#include "canvas/factories/ObjectFactory.h"
#include "canvas/factories/TextBoxArguments.h"
#include "canvas/view/SKTGraphicView.h"
#include "print/WindowPrinting.h"
#include "profile/LabelTemplateHelper.h"
#include "publish/PageSnapshot.h"
#include "window/SKTWindowController.h"

#include <poppler-qt6.h>

#include <QSignalSpy>

#include <cmath>

// A new user's first page in every product whose page grows, a box put past the right edge of the page the
// canvas shows. The canvas and every picture of the page (the PNG, the PDF and the PDF sheet) are as wide as
// each other: where the pictures grow to hold the box, the canvas grows with them and shows it whole; where
// they keep the page's width, the canvas keeps it too.

namespace {

// The box is filled with this colour: its ink is told apart from the page's own.
const QString kFill = QStringLiteral("FF00FF");

bool isFill(QRgb pixel)
{
    return qRed(pixel) > 200 && qBlue(pixel) > 200 && qGreen(pixel) < 60;
}

// One past the right-most column holding the fill; 0 for none.
int fillEnd(const QImage& given)
{
    const QImage picture = given.convertToFormat(QImage::Format_ARGB32);
    int end = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = picture.width() - 1; x >= end; --x) {
            if (isFill(row[x])) {
                end = x + 1;
                break;
            }
        }
    }
    return end;
}

// The outputs that picture the page, by the menu item that makes each and the file it is written into, and
// whether the page lies on the paper its template names there (centred on it, fitted to it), not on a sheet
// of its own size.
struct Output {
    const char* outlet;
    const char* file;
    bool onTemplatePaper;
};

const Output kOutputs[] = {
    {"exportToPNGMenuItem", "out/page.png", false},
    {"exportToPDFMenuItem", "out/page.pdf", false},
    {"exportPDFSheetCopyMenuItem", "out/sheet.pdf", true},
};

// How wide one output is in canvas points, and one past the right-most point of the box it shows; none
// when the product does not offer it.
struct OutputWidth {
    double width = 0;
    double fillEnd = 0;
};

// Whether the page's template, or the product's, names the paper the page is printed on.
bool namesItsPaper(const SKTDocument& page)
{
    const std::shared_ptr<LabelTemplateHelper>& own = page.labelTemplateHelper();
    const std::shared_ptr<LabelTemplateHelper>& product = DataCentre::profile().defaultLabelTemplate;
    return (own && !own->paperSize().isEmpty()) || (product && !product->paperSize().isEmpty());
}

class WidePageOutputTest : public TemplateAppTest, public testing::WithParamInterface<QString> {
protected:
    std::optional<OutputWidth> widthOf(SKTWindowController& window, const char* outlet, const char* file)
    {
        QAction* item = delegate->mainMenu().item(QString::fromLatin1(outlet));
        if (!item || !delegate->mainMenu().isReachable(item))
            return std::nullopt;
        delegate->validateAllMenuItems();
        if (!item->isEnabled())
            return std::nullopt;
        const QString path = pathInHome(QString::fromLatin1(file));
        QDir().mkpath(QFileInfo(path).path());
        panels.choose({path});
        WindowPrinting& printing = WindowPrinting::of(window);
        QSignalSpy composed(&printing, &WindowPrinting::compositionFinished);
        item->trigger();
        if (printing.isComposing()) {
            EXPECT_TRUE(composed.wait(180000)) << outlet;
        }
        if (path.endsWith(QLatin1String(".png"))) {
            const QImage picture(path);
            EXPECT_FALSE(picture.isNull()) << outlet;
            return OutputWidth{double(picture.width()), double(fillEnd(picture))};
        }
        const std::unique_ptr<Poppler::Document> pdf = Poppler::Document::load(path);
        EXPECT_TRUE(pdf && pdf->numPages() > 0)
            << outlet << " wrote nothing; alerts: " << alerts.messages().join(u'|').toStdString();
        if (!pdf || pdf->numPages() == 0)
            return std::nullopt;
        // One point of paper is one canvas point: drawn at 72 dots an inch, one pixel each.
        const std::unique_ptr<Poppler::Page> page = pdf->page(0);
        return OutputWidth{page->pageSizeF().width(), double(fillEnd(page->renderToImage(72, 72)))};
    }

    // How wide the canvas is at the scale given, in canvas points, and where the box's fill it draws ends.
    static OutputWidth canvasAt(SKTGraphicView& canvas, double scale)
    {
        const double shown = canvas.canvasScale();
        canvas.setCanvasScale(scale);
        QCoreApplication::processEvents();
        const OutputWidth width{canvas.width() / scale, fillEnd(canvas.grab().toImage()) / scale};
        canvas.setCanvasScale(shown);
        return width;
    }
};

} // namespace

TEST_P(WidePageOutputTest, TheCanvasIsAsWideAsEveryPictureOfThePage)
{
    launchAs(GetParam());
    if (DataCentre::pagesLieOnASheet(DataCentre::profile()))
        GTEST_SKIP() << "a page on its stock keeps its edge everywhere";
    SKTWindowController* window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    SKTGraphicView& canvas = *window->graphicView();
    QCoreApplication::processEvents();
    const double edge = canvas.width() / canvas.canvasScale();
    TextBoxArguments box;
    box.text = QStringLiteral("Field");
    box.frame = QRectF(std::max(20.0, edge - 100), 40, 200, 60);
    box.fillColor = kFill;
    canvas.objectFactory().addTextBox(box);
    window->deSelectAllObjects();
    // The canvas follows the page once the event loop is back.
    QTest::qWait(50);
    alerts.clear();

    const OutputWidth atOne = canvasAt(canvas, 1);
    const OutputWidth atTwo = canvasAt(canvas, 2);
    EXPECT_EQ(atTwo.width, atOne.width) << "the canvas at scale 2";
    EXPECT_NEAR(atTwo.fillEnd, atOne.fillEnd, 1) << "the canvas at scale 2";
    const QSize picture = PageSnapshot::snapshotSize(*window->document());
    EXPECT_EQ(atOne.width, picture.width()) << "the canvas is as wide as the page's picture";
    if (picture.width() >= box.frame.right()) {
        EXPECT_EQ(atOne.fillEnd, box.frame.right()) << "the canvas shows the box whole";
    }
    const bool designedOnPaper = namesItsPaper(*window->document());
    for (const auto& [outlet, file, onTemplatePaper] : kOutputs) {
        const std::optional<OutputWidth> output = widthOf(*window, outlet, file);
        if (!output || (onTemplatePaper && designedOnPaper))
            continue;
        EXPECT_NEAR(output->width, atOne.width, 1) << outlet;
        EXPECT_NEAR(output->fillEnd, atOne.fillEnd, 1) << outlet << ": the box as the canvas shows it";
    }
}

INSTANTIATE_TEST_SUITE_P(Products, WidePageOutputTest, testing::ValuesIn(productsThatEditTheirPages()),
                         productTestName);
