#include "MainRoadSupport.h"
#include "SheetProduct.h"

#include "canvas/view/SKTZoomingScrollView.h"
#include "profile/LabelTemplateHelper.h"
#include "profile/print/LabelHelper.h"

#include <QComboBox>

#include <cmath>

// A label, card or envelope is shown whole: the window opens on a page at the zoom its sheet's label takes
// (as the product that starts on a sheet shows it), not at a zoom that shows a part of the label as if it
// were the canvas. A page of another sheet shown in the same window takes its own sheet's zoom; one of the
// same sheet keeps the zoom the user chose.

namespace {

const SheetProduct kSheetProducts[] = {
    {"Fennick Label Designer Pro", "Blank", "Blank."},
    {"Tazmir Label Maker", "Blank", "Blank."},
    {"VirAvivu Gondrel", "Classic", "Classic."},
    {"Tazmir Greeting Card Designer", "Letter Half Fold - 8.5\" x 5.5\"", "Thanks."},
    {"Tazmir Flyer Maker Pro", "Blank", "Blank."},
    {"Blue Skellow Business Card Designer", "89 × 51 mm (3.5 × 2 in)", "Classic."},
    {"Blue Skellow eCard Designer", "Thank You", "ThankYou."},
    {"Blue Skellow Envelope Designer", "105 x 241mm (4.125 x 9.5\") #10", "Return."},
};

// The zoom box's title of a scale.
QString zoomTitle(double scale)
{
    return QStringLiteral("%1%").arg(std::lround(scale * 100));
}

class SheetZoomRoadTest : public MainRoadTest {
protected:
    // The window shows the page's label at the scale of its sheet: the canvas is the label at that zoom,
    // and the zoom box says so.
    static void expectSheetZoom(SKTWindowController& window, double scale)
    {
        const PageCanvasState& canvas = window.document()->canvasState();
        EXPECT_NEAR(window.zoomFactor(), scale, 1e-6) << canvas.selectedPrintSheet.toStdString();
        EXPECT_EQ(window.zoomingScrollView()->factorPopUpButton()->currentText(), zoomTitle(scale));
        const SKTGraphicView& view = *window.graphicView();
        // Within the pixel a scale of single precision may round up.
        EXPECT_NEAR(view.width(), canvas.canvasWidth * scale, 1.0);
        EXPECT_NEAR(view.height(), canvas.canvasHeight * scale, 1.0);
    }

    static VelkNSButton* tileOf(const SKTWindowController& window, const QString& page)
    {
        for (VelkNSButton* tile : window.siteIconArray()) {
            if (tile->pageName() == page)
                return tile;
        }
        return nullptr;
    }

    // Shows the page of the project from its tile in the page list; answers the window that shows it.
    SKTWindowController* showPage(const QString& page)
    {
        SKTWindowController* window = delegate->mainDocumentWindow();
        VelkNSButton* tile = window ? tileOf(*window, page) : nullptr;
        EXPECT_NE(tile, nullptr) << page.toStdString();
        if (!tile)
            return window;
        click(tile);
        window = delegate->mainDocumentWindow();
        EXPECT_EQ(QFileInfo(window->document()->fileLocation()).fileName(), page);
        return window;
    }
};

class SheetZoomOfProductTest : public SheetZoomRoadTest,
                               public ::testing::WithParamInterface<SheetProduct> {};

} // namespace

TEST_P(SheetZoomOfProductTest, ANewPageIsShownAtTheZoomOfItsSheet)
{
    const SheetProduct& product = GetParam();
    launchAs(QString::fromUtf8(product.name));
    SKTWindowController* window =
        startNewWebsiteFrom(pathInHome(QStringLiteral("Sites/Zoom")), QString::fromUtf8(product.category),
                            QString::fromUtf8(product.thumbnail));
    ASSERT_NE(window, nullptr);
    const PageCanvasState& canvas = window->document()->canvasState();
    ASSERT_FALSE(canvas.selectedPrintSheet.isEmpty()) << "the page is on a sheet";
    ASSERT_EQ(canvas.canvasRotation, 0);
    expectSheetZoom(*window, canvas.canvasScale);
}

INSTANTIATE_TEST_SUITE_P(CardEnvelopeAndLabelProducts, SheetZoomOfProductTest,
                         ::testing::ValuesIn(kSheetProducts));

TEST_F(SheetZoomRoadTest, PagesOfAProjectOnTwoStocksAreEachShownAtTheZoomOfTheirSheet)
{
    launchAs(QStringLiteral("Tazmir Label Maker"));
    const QString site = pathInHome(QStringLiteral("Sites/Stocks"));
    SKTWindowController* window = startNewWebsiteFromBlank(site);
    ASSERT_NE(window, nullptr);
    chooseFileMenuItemInFront(*window, QStringLiteral("saveDocument"));
    const QString first = QFileInfo(window->document()->fileLocation()).fileName();
    const QString stored = QDir(site).filePath(first);
    ASSERT_TRUE(QFileInfo::exists(stored)) << stored.toStdString();
    // Two more pages on the same stock, copied in the file manager; the page list takes them in.
    const QString second = QStringLiteral("second.vintrosk");
    const QString third = QStringLiteral("third.vintrosk");
    ASSERT_TRUE(QFile::copy(stored, QDir(site).filePath(second)));
    ASSERT_TRUE(QFile::copy(stored, QDir(site).filePath(third)));
    ASSERT_TRUE(waitUntil([&] { return tileOf(*window, second) && tileOf(*window, third); }))
        << "the page list shows the copies";
    const auto zoomOfSheet = [](const QString& description) {
        const auto sheet = DataCentre::grabLabelHelper(description);
        EXPECT_NE(sheet, nullptr) << description.toStdString();
        return sheet ? DataCentre::printCanvasOfSheet(*sheet, 0, DataCentre::profile().printPointsPerInch)
                           .canvasScale
                     : 0.0f;
    };
    const QString letter30 = QStringLiteral("Label - 30 Per Letter Sheet");
    const QString letter10 = QStringLiteral("Label - 10 Per Letter Sheet");
    ASSERT_NE(zoomOfSheet(letter30), zoomOfSheet(letter10));
    expectSheetZoom(*window, zoomOfSheet(letter30));

    // The first page goes onto a stock of another sheet, alone.
    auto* box = control<QComboBox>(window, QStringLiteral("templateSelectionPopupButton"));
    ASSERT_NE(box, nullptr);
    const int other = box->findText(QStringLiteral("Avery 5163 ") + letter10);
    ASSERT_GE(other, 0);
    alerts.answer(QStringLiteral("Change"));
    alerts.answer(QStringLiteral("No"));
    box->setCurrentIndex(other);
    Q_EMIT box->activated(other);
    ASSERT_EQ(window->document()->canvasState().selectedPrintSheet, letter10);
    expectSheetZoom(*window, zoomOfSheet(letter10));

    {
        SCOPED_TRACE("a page of the first sheet");
        window = showPage(second);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->document()->canvasState().selectedPrintSheet, letter30);
        expectSheetZoom(*window, zoomOfSheet(letter30));
    }
    {
        SCOPED_TRACE("another page of the same sheet, after the user zoomed in");
        QComboBox* zoom = window->zoomingScrollView()->factorPopUpButton();
        const int full = zoom->findText(QStringLiteral("100%"));
        ASSERT_GE(full, 0);
        zoom->setCurrentIndex(full);
        Q_EMIT zoom->activated(full);
        ASSERT_EQ(window->zoomFactor(), 1.0);
        window = showPage(third);
        ASSERT_NE(window, nullptr);
        expectSheetZoom(*window, 1.0);
    }
    {
        SCOPED_TRACE("the page of the other sheet again");
        window = showPage(first);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->document()->canvasState().selectedPrintSheet, letter10);
        expectSheetZoom(*window, zoomOfSheet(letter10));
    }
    for (const ScriptedAlerts::Record& alert : alerts.records()) {
        if (alert.message != QLatin1String("Template Selection Changed") &&
            alert.message != QLatin1String("Would you like to refresh all designs?"))
            ADD_FAILURE() << qPrintable(alert.message) << ": " << qPrintable(alert.informative);
    }
}
