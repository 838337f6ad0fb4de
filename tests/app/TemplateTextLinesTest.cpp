#include "AppTestSupport.h"
#include "document/BundledTemplates.h"
#include "document/PageFixpoint.h"

#include "canvas/view/SKTGraphicView.h"
#include "document/facade/SKTDocument.h"
#include "document/files/PageScreenshots.h"
#include "model/DrawnTextLines.h"
#include "model/SKTText.h"
#include "publish/PageSnapshot.h"
#include "window/SKTWindowController.h"

#include <QDir>
#include <QFile>
#include <QImage>

// Every bundled template of every product, opened as the product opens it: each text is drawn on the lines
// its template lays it out on, none of them over another text's, in the template chooser's picture, on the
// canvas at scale 1 and 2 and in the picture export alike.

namespace {

// Every product with every template of its folder, a few at a time: a template shared by several products
// is drawn by each, as each shows it.
std::vector<ProductPages> everyProductsTemplates()
{
    std::vector<ProductPages> shares;
    for (const QString& product : everyProductName()) {
        for (ProductPages& share : pagesByProduct({product}, {}, 6))
            shares.push_back(std::move(share));
    }
    return shares;
}

class TemplateTextLinesTest : public AppTest, public ::testing::WithParamInterface<ProductPages> {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        SKTWindowController::installAsWindowMaker();
        setUpProductInHome(GetParam().product);
    }
    void TearDown() override
    {
        SKTDocument::setWindowControllerFactory({});
        AppTest::TearDown();
    }
};

// The canvas's own picture of the page at the scale given, as the window shows it zoomed.
QImage canvasPicture(SKTGraphicView& canvas, const QSizeF& page, double scale)
{
    const double shown = canvas.canvasScale();
    canvas.setCanvasScale(scale);
    QCoreApplication::processEvents();
    const QImage picture =
        canvas.grab(canvas.canvasTransform().mapRect(QRectF(QPointF(), page)).toAlignedRect()).toImage();
    canvas.setCanvasScale(shown);
    return picture;
}

// The size of the template's larger screenshot, the picture the chooser shows of it.
QSize chooserPictureSize(const QString& path)
{
    const PageFixpoint::Entries entries = PageFixpoint::entriesOf(path);
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        if (!it.key().contains(u'/') && it.key().endsWith(QLatin1String("@2x.png")))
            return QImage::fromData(it.value()).size();
    }
    return {};
}

TEST_P(TemplateTextLinesTest, EveryTextIsDrawnOnItsOwnLines)
{
    int number = 0;
    for (const QString& path : GetParam().pages) {
        SCOPED_TRACE(path.toStdString());
        const QString copy =
            pathInHome(QStringLiteral("copies/%1/").arg(++number) + QFileInfo(path).fileName());
        QDir().mkpath(QFileInfo(copy).path());
        ASSERT_TRUE(QFile::copy(path, copy));
        std::unique_ptr<SKTDocument> document = PageFixpoint::open(copy);
        auto* window = dynamic_cast<SKTWindowController*>(document->windowController());
        ASSERT_NE(window, nullptr);
        SKTGraphicView& canvas = *window->graphicView();
        const QSizeF page = PageScreenshots::pagePictureSize(*document);
        const QSize chooser = chooserPictureSize(path);
        ASSERT_FALSE(chooser.isEmpty()) << "the template has a picture for the chooser";
        const struct {
            const char* name;
            DrawnTextLines::Drawing draw;
            double scale;
        } pictures[] = {
            {"the chooser's picture", [&] { return PageScreenshots::drawnPicture(*document, chooser); },
             chooser.height() / page.height()},
            {"the canvas at scale 1", [&] { return canvasPicture(canvas, page, 1); }, 1},
            {"the canvas at scale 2", [&] { return canvasPicture(canvas, page, 2); }, 2},
            // File > Export > Image writes this picture, one pixel per canvas point.
            {"the picture export", [&] { return PageSnapshot::generatePNG(*document, false); }, 1},
        };
        const QList<SKTText*> texts = DrawnTextLines::shownTexts(document->graphics());
        QString firstLines;
        for (const auto& picture : pictures) {
            SCOPED_TRACE(picture.name);
            const QList<DrawnTextLines::DrawnText> drawn =
                DrawnTextLines::find(texts, picture.draw, picture.scale);
            EXPECT_EQ(DrawnTextLines::faults(drawn).join(u'\n').toStdString(), "");
            // Each output shows each text on as many lines as the first does.
            const QString lines = DrawnTextLines::lineCounts(drawn).join(u'\n');
            if (firstLines.isNull())
                firstLines = lines;
            EXPECT_EQ(lines.toStdString(), firstLines.toStdString());
        }
    }
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryProduct, TemplateTextLinesTest, ::testing::ValuesIn(everyProductsTemplates()),
                         shareName);

} // namespace
