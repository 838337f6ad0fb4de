/*
 * Runs a document's picture exports against a scripted save panel and recorded alerts, then reads
 * the written files back. The panel's answer has to be queued with panels.choose() or
 * panels.cancel() before the export is called; the export then writes the page's picture or raises
 * an alert. The page comes mostly from pageWithABox(), whose 150 x 70 box at the origin and margin
 * of 50 make a picture of 200 x 120.
 */
#include "model/SKTRectangle.h"
#include "PublishTestSupport.h"

#include <poppler-qt6.h>

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

using Export = void (SKTDocument::*)();

struct PictureCase {
    const char* name;
    Export operation;
    QStringList allowedTypes;
    QString typedName;
    QString writtenName;
};

// A typed name without an extension takes the first allowed type, so "shot" becomes shot.PNG or
// shot.JPG. A name already ending in an allowed type, such as shot.png, is kept as typed.
QList<PictureCase> pictureCases()
{
    return {
        {"PNG", &SKTDocument::exportPNGPage, {"PNG", "png"}, "shot", "shot.PNG"},
        {"PNG named", &SKTDocument::exportPNGPage, {"PNG", "png"}, "shot.png", "shot.png"},
        {"JPEG", &SKTDocument::exportJPEGPage, {"JPG", "JPEG", "jpg", "jpeg"}, "shot", "shot.JPG"},
        {"PDF", &SKTDocument::exportPDFPage, {"PDF"}, "shot", "shot.PDF"},
    };
}

} // namespace

class PictureExportTest : public PublishTest {
protected:
    SKTDocument& pageWithABox()
    {
        SKTDocument& document = newDocument();
        auto box = std::make_shared<SKTRectangle>();
        box->setBounds(QRectF(0, 0, 150, 70));
        box->setFillColor(Qt::red);
        box->setDrawingFill(true);
        document.insertGraphics({box}, {0});
        dynamic_cast<SKTWindowController*>(document.windowController())
            ->updateDocumentColor(QBrush(Qt::red), QStringLiteral("FF0000"));
        return document;
    }
};

TEST_F(PictureExportTest, NamesWithoutExtensionTakeTheKindsAndThePictureIsThePageImage)
{
    for (const PictureCase& c : pictureCases()) {
        SKTDocument& document = pageWithABox();
        // With its name cleared, the page has to get one during the export. P is the base name of
        // the document file newDocument() sets, Site/P.velkpage.
        document.setPageName({});
        const QString path = pathInHome(QStringLiteral("out/") + c.typedName);
        panels.choose({path});
        (document.*c.operation)();
        // The page takes its name before the panel suggests it.
        EXPECT_EQ(document.pageName(), QStringLiteral("P")) << c.name;
        EXPECT_EQ(panels.lastNameFieldValue(), QStringLiteral("P")) << c.name;
        EXPECT_EQ(panels.lastAllowedTypes(), c.allowedTypes) << c.name;
        const QString written = pathInHome(QStringLiteral("out/") + c.writtenName);
        ASSERT_TRUE(QFileInfo(written).isFile()) << c.name;
        // The PDF is checked here for its name and panel only; its content is read with Poppler in
        // the next test.
        if (c.operation == &SKTDocument::exportPDFPage)
            continue;
        const QImage image(written);
        EXPECT_EQ(image.size(), QSize(200, 120)) << c.name;
        // JPEG is lossy, so the colour is compared with a tolerance.
        EXPECT_NEAR(image.pixelColor(20, 20).red(), 255, 6) << c.name;
        EXPECT_NEAR(image.pixelColor(20, 20).green(), 0, 6) << c.name;
    }
    EXPECT_TRUE(alerts.records().isEmpty());
}

TEST_F(PictureExportTest, ThePdfHasOnePageOfTheImagesSize)
{
    SKTDocument& document = pageWithABox();
    const QString path = pathInHome(QStringLiteral("out/page"));
    panels.choose({path});
    document.exportPDFPage();
    const std::unique_ptr<Poppler::Document> pdf = Poppler::Document::load(path + QStringLiteral(".PDF"));
    ASSERT_TRUE(pdf);
    ASSERT_EQ(pdf->numPages(), 1);
    const std::unique_ptr<Poppler::Page> page = pdf->page(0);
    EXPECT_EQ(page->pageSizeF(), QSizeF(200, 120));
    // At 72 dpi one point of the PDF page becomes one pixel, so 20,20 is the same spot as in the
    // picture.
    const QImage rendered = page->renderToImage(72, 72);
    EXPECT_NEAR(rendered.pixelColor(20, 20).red(), 255, 8);
    EXPECT_NEAR(rendered.pixelColor(20, 20).blue(), 0, 8);
}

TEST_F(PictureExportTest, CancellingTheSavePanelWritesNothing)
{
    SKTDocument& document = pageWithABox();
    panels.cancel();
    document.exportPNGPage();
    // Cancelling is not a failure: the panel is asked once and no alert follows.
    EXPECT_EQ(panels.requestCount(), 1);
    EXPECT_TRUE(alerts.records().isEmpty());
}

TEST_F(PictureExportTest, AFileThatCannotBeWrittenIsAlertedByName)
{
    SKTDocument& document = pageWithABox();
    // A folder no one may create files in, root included.
    panels.choose({QStringLiteral("/proc/velk-page.png")});
    document.exportPNGPage();
    ASSERT_EQ(alerts.messages(), QStringList({"Export Failed"}));
    EXPECT_TRUE(alerts.records()[0].informative.contains(QStringLiteral("/proc/velk-page.png")));

    // A full disk: the old file stays whole.
    alerts.clear();
    const QString path = pathInHome(QStringLiteral("out/kept.JPG"));
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("old picture");
    kept.close();
    // Acts as a disk that fills up: ten bytes go out, then -1 reports the failure. The old content
    // can survive only if the new bytes do not go straight into kept.JPG. The writer stays
    // installed until TearDown() resets it.
    ExportFiles::setWriter([](QIODevice& file, const QByteArray& bytes) {
        file.write(bytes.left(10));
        return qint64(-1);
    });
    panels.choose({path});
    document.exportJPEGPage();
    ASSERT_EQ(alerts.messages(), QStringList({"Export Failed"}));
    EXPECT_TRUE(alerts.records()[0].informative.contains(path));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old picture"));
}

TEST_F(PictureExportTest, APageWithoutAPictureIsAlerted)
{
    // An empty page without margin has a null image, which has to end in an alert and no file at
    // the chosen path.
    DataCentre::mutableProfile().noSnapshotMargin = true;
    SKTDocument& document = newDocument();
    panels.choose({pathInHome(QStringLiteral("out/empty.png"))});
    document.exportPNGPage();
    ASSERT_EQ(alerts.messages(), QStringList({"Export Failed"}));
    EXPECT_FALSE(QFileInfo::exists(pathInHome(QStringLiteral("out/empty.png"))));
}
