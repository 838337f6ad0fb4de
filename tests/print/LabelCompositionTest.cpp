#include "PrintTestSupport.h"

#include "platform/HandedCall.h"
#include "print/LabelComposition.h"
#include "print/LabelSheetJob.h"
#include "support/VelkTest.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

using namespace PrintTestSupport;

// Where label images land on the sheet grid, and the sheets a composition writes and joins.

namespace {

class LabelCompositionTest : public VelkTest {
protected:
    void SetUp() override
    {
        VelkTest::SetUp();
        DataCentre::resetProfile();
        setPrintScale();
    }
    void TearDown() override
    {
        DataCentre::resetProfile();
        VelkTest::TearDown();
    }

    // A job of `count` label files in the home, each of its own colour (green shades by number).
    LabelSheetJob jobOfFiles(int count, bool sameLabels)
    {
        LabelSheetJob job;
        job.grid = gridOfSheet(kThirtyLabels);
        job.sameLabels = sameLabels;
        job.workingFolderPath = pathInHome(QStringLiteral("working"));
        QDir().mkpath(job.workingFolderPath);
        for (int index = 0; index < count; ++index) {
            const QString path = pathInHome(QStringLiteral("labels/%1.png").arg(index));
            QDir().mkpath(QFileInfo(path).path());
            filled(QColor(0, 250 - index * 5, 0)).save(path);
            job.labels.append({path, {}});
        }
        return job;
    }
};

} // namespace

TEST_F(LabelCompositionTest, TheThirtyLabelGridIsMeasuredInPrintPoints)
{
    const SheetGrid grid = gridOfSheet(kThirtyLabels);
    EXPECT_EQ(grid.rows, 10);
    EXPECT_EQ(grid.columns, 3);
    EXPECT_NEAR(grid.width, 1170.28, 0.01);
    EXPECT_FLOAT_EQ(grid.height, 1440.0f);
    // Row 2, column 3 counted from 1.
    const QRectF spot = grid.spotFrame(1, 2);
    EXPECT_NEAR(spot.x(), 2 * 18.141696 + 2 * 378, 0.001);
    EXPECT_NEAR(spot.x(), 792.28, 0.01);
    EXPECT_FLOAT_EQ(spot.y(), 144.0f);
    EXPECT_FLOAT_EQ(spot.width(), 378.0f);
    EXPECT_FLOAT_EQ(spot.height(), 144.0f);
}

TEST_F(LabelCompositionTest, SheetsFillFromTheStartSpot)
{
    const SheetGrid grid = gridOfSheet(kThirtyLabels);
    struct Case {
        int labels;
        LabelComposition::StartSpot start;
        bool same;
        QList<int> placedPerSheet;
        QPoint firstSpot; // column, row of the first label on the first sheet
    };
    const QList<Case> cases = {
        {30, {1, 1}, true, {30}, {0, 0}},
        {30, {3, 2}, true, {23}, {1, 2}},
        {31, {1, 1}, false, {30, 1}, {0, 0}},
        // Every design is placed: the start spot holds on the first sheet only.
        {30, {3, 2}, false, {23, 7}, {1, 2}},
        {61, {1, 1}, false, {30, 30, 1}, {0, 0}},
        // Column 1 and 0, row 0 and below, all start at the first spot.
        {4, {1, 0}, false, {4}, {0, 0}},
        {4, {0, 1}, false, {4}, {0, 0}},
        {4, {-3, -3}, false, {4}, {0, 0}},
        // A first column past the sheet skips that row.
        {4, {2, 4}, false, {4}, {0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.labels << " labels from " << c.start.row << ", " << c.start.column);
        const QList<QList<QPoint>> sheets = LabelComposition::sheetSpots(grid, c.labels, c.start, c.same);
        ASSERT_EQ(sheets.size(), c.placedPerSheet.size());
        for (qsizetype index = 0; index < sheets.size(); ++index) {
            EXPECT_EQ(sheets.at(index).size(), c.placedPerSheet.at(index));
            // Later sheets start at the top left.
            EXPECT_EQ(sheets.at(index).first(), index == 0 ? c.firstSpot : QPoint(0, 0));
        }
    }
}

TEST_F(LabelCompositionTest, AStartSpotBeyondTheSheetPlacesNothing)
{
    const SheetGrid grid = gridOfSheet(kThirtyLabels);
    EXPECT_TRUE(LabelComposition::spotsFrom(grid, {11, 1}).isEmpty());
    EXPECT_TRUE(LabelComposition::sheetSpots(grid, 5, {11, 1}, false).isEmpty());
    EXPECT_TRUE(LabelComposition::sheetSpots(grid, 5, {10, 4}, true).isEmpty());
    EXPECT_EQ(LabelComposition::spotsFrom(grid, {10, 3}).size(), 1);
}

TEST_F(LabelCompositionTest, ASingleSpotFillsOnlyThatSpot)
{
    const SheetGrid grid = gridOfSheet(kTenBusinessCards);
    const PrintRenderingView sheet = LabelComposition::composeSingleSpot(grid, filled(Qt::red), 0, 0);
    ASSERT_EQ(sheet.imageViewCount(), 1);
    EXPECT_EQ(sheet.imageViews().first().frame.topLeft(), QPointF(0, 0));
    EXPECT_EQ(LabelComposition::composeSingleSpot(grid, filled(Qt::red), 5, 0).imageViewCount(), 0);
    EXPECT_EQ(LabelComposition::composeSingleSpot(grid, filled(Qt::red), 0, -1).imageViewCount(), 0);
}

TEST_F(LabelCompositionTest, ThirtyOneDifferentLabelsGiveTwoPagesInCardPdfAndTheJoinedDocument)
{
    const LabelSheetJob job = jobOfFiles(31, false);
    const LabelSheetJob::Result result = job.run();
    ASSERT_EQ(result.document.pageCount(), 2);
    EXPECT_TRUE(result.unreadable.isEmpty());

    const auto joined = readPdfData(result.document.dataRepresentation());
    ASSERT_TRUE(joined);
    ASSERT_EQ(joined->numPages(), 2);
    const QSizeF size = joined->page(0)->pageSizeF();
    EXPECT_NEAR(size.width(), 1170.28, 0.5);
    EXPECT_NEAR(size.height(), 1440, 0.5);
    const QImage second = renderPage(*joined, 1);
    EXPECT_TRUE(near(colourAt(second, {40, 40}), QColor(0, 100, 0)));
    // Nothing beyond the one label on the second sheet.
    EXPECT_TRUE(near(colourAt(second, {40, 200}), Qt::white));
    EXPECT_TRUE(near(colourAt(second, {500, 40}), Qt::white));
    const QImage first = renderPage(*joined, 0);
    EXPECT_TRUE(near(colourAt(first, QPointF(792.28 + 100, 144 + 50)), QColor(0, 250 - 5 * 5, 0)));

    // "card.pdf" holds the last sheet.
    const auto card = readPdf(QDir(job.workingFolderPath).filePath(QStringLiteral("card.pdf")));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->numPages(), 1);
    EXPECT_TRUE(near(colourAt(renderPage(*card, 0), {40, 40}), QColor(0, 100, 0)));
}

TEST_F(LabelCompositionTest, AnUnreadableLabelImageLeavesItsSpotBlankAndIsNamed)
{
    LabelSheetJob job = jobOfFiles(3, false);
    const QString missing = pathInHome(QStringLiteral("labels/gone.png"));
    job.labels.insert(1, {missing, {}});
    const LabelSheetJob::Result result = job.run();
    EXPECT_EQ(result.unreadable, QStringList{missing});
    ASSERT_EQ(result.sheets.size(), 1);
    EXPECT_EQ(result.sheets.first().imageViewCount(), 3);
    const auto joined = readPdfData(result.document.dataRepresentation());
    const QImage page = renderPage(*joined, 0);
    const SheetGrid& grid = job.grid;
    EXPECT_TRUE(near(colourAt(page, grid.spotFrame(0, 1).center()), Qt::white));
    EXPECT_TRUE(near(colourAt(page, grid.spotFrame(0, 2).center()), QColor(0, 245, 0)));
}

TEST_F(LabelCompositionTest, ALabelKeepsNoMorePixelsThanItsSpotShowsOnPaper)
{
    // The label designer's page image: its 1575 x 600 canvas stored twice as large.
    LabelSheetJob job = jobOfFiles(1, false);
    const QString large = pathInHome(QStringLiteral("labels/large.png"));
    filled(Qt::red, QSize(3150, 1200)).save(large);
    for (int index = 0; index < 60; ++index)
        job.labels.append({large, {}});
    const LabelSheetJob::Result result = job.run();
    ASSERT_EQ(result.sheets.size(), 3);
    // A spot of 2.625 x 1 inches printed at 300 dots per inch; a smaller picture keeps its own pixels.
    EXPECT_EQ(result.sheets.first().imageViews().at(0).picture().size(), QSize(60, 40));
    EXPECT_EQ(result.sheets.first().imageViews().at(1).picture().size(), QSize(788, 300));
    EXPECT_EQ(result.sheets.last().imageViews().at(0).picture().size(), QSize(788, 300));
    const QImage sheet = renderPage(*readPdfData(result.document.dataRepresentation()), 1);
    EXPECT_TRUE(near(colourAt(sheet, job.grid.spotFrame(9, 2).center()), Qt::red));
}

TEST_F(LabelCompositionTest, ACanvasTurnedByNinetyTurnsEveryLabelOnce)
{
    // Red on top, blue below; turned a quarter it lies on its side.
    QImage design(200, 100, QImage::Format_RGB32);
    design.fill(Qt::red);
    for (int y = 50; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            design.setPixelColor(x, y, Qt::blue);
    LabelSheetJob job = jobOfFiles(0, true);
    job.rotation = 90;
    const QString path = pathInHome(QStringLiteral("labels/design.png"));
    design.save(path);
    // One label from its tile file, one rendered (a page without a tile).
    job.labels = {{path, {}}, {{}, design}};
    const LabelSheetJob::Result result = job.run();
    ASSERT_EQ(result.sheets.size(), 1);
    for (const PlacedPicture& label : result.sheets.first().imageViews()) {
        const QImage picture = label.picture();
        EXPECT_EQ(picture.size(), QSize(100, 200));
        const QColor top = picture.pixelColor(10, 100);
        const QColor bottom = picture.pixelColor(90, 100);
        EXPECT_NE(top, bottom);
        EXPECT_TRUE(top == QColor(Qt::red) || top == QColor(Qt::blue));
    }
    EXPECT_EQ(result.sheets.first().imageViews().at(0).picture().pixelColor(10, 100),
              result.sheets.first().imageViews().at(1).picture().pixelColor(10, 100));
}

TEST_F(LabelCompositionTest, ASheetOfOneDesignReadsAndStoresItsPictureOnce)
{
    // Noise compresses badly, so thirty stored copies would make the file thirty times larger.
    QImage design(300, 120, QImage::Format_RGB32);
    for (int y = 0; y < design.height(); ++y)
        for (int x = 0; x < design.width(); ++x)
            design.setPixel(x, y,
                            qRgb((x * 7919 + y * 104729) % 251, (x * 31 + y * 17) % 253, (x ^ y) % 255));
    LabelSheetJob job = jobOfFiles(0, true);
    const QString path = pathInHome(QStringLiteral("labels/design.png"));
    QDir().mkpath(QFileInfo(path).path());
    design.save(path);
    const QString missing = pathInHome(QStringLiteral("labels/gone.png"));
    job.labels.fill({path, {}}, 29);
    job.labels.append({missing, {}});
    job.labels.append({missing, {}});
    const LabelSheetJob::Result sheet = job.run();
    EXPECT_EQ(sheet.unreadable, QStringList{missing});
    ASSERT_EQ(sheet.sheets.size(), 1);
    EXPECT_EQ(sheet.sheets.first().imageViewCount(), 29);

    job.labels = {{path, {}}};
    const qsizetype one = job.run().document.dataRepresentation().size();
    EXPECT_LT(sheet.document.dataRepresentation().size(), one * 3 / 2);
}

TEST_F(LabelCompositionTest, ASheetOnItsWayHoldsNoLabelPixelsUntilItIsWritten)
{
    // Thirty labels of a merge, each a page of its own: a run of sheets packs several at once, and each
    // would otherwise hold thirty pictures at print resolution until it is written.
    LabelSheetJob job = jobOfFiles(30, false);
    const QString missing = pathInHome(QStringLiteral("labels/gone.png"));
    job.labels[2] = {missing, {}};
    QStringList unreadable;
    const PDFPage page = job.firstSheet(unreadable);
    EXPECT_EQ(unreadable, QStringList{missing});
    ASSERT_EQ(page.pictures.size(), 29);
    for (const PlacedPicture& label : page.pictures)
        EXPECT_TRUE(label.image.isNull() && label.imageData.isEmpty());

    const auto written = readPdfData(PdfFileWriter::pageData(page, false));
    ASSERT_TRUE(written);
    const QImage sheet = renderPage(*written, 0);
    const SheetGrid& grid = job.grid;
    EXPECT_TRUE(near(colourAt(sheet, grid.spotFrame(0, 0).center()), QColor(0, 250, 0)));
    EXPECT_TRUE(near(colourAt(sheet, grid.spotFrame(0, 2).center()), Qt::white));
    EXPECT_TRUE(near(colourAt(sheet, grid.spotFrame(9, 2).center()), QColor(0, 250 - 29 * 5, 0)));
}

TEST_F(LabelCompositionTest, ASheetMadeOnTheSharedPoolWhileEveryCoreMakesOneIsMade)
{
    // Copies of a sheet of the same labels are made at once, one on each core of the shared pool: here the
    // one core there is. Its labels are read without waiting for a core of its own.
    const LabelSheetJob job = jobOfFiles(30, false);
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int cores = pool.maxThreadCount();
    pool.setMaxThreadCount(1);
    QFuture<LabelSheetJob::Result> made = QtConcurrent::run(HandedCall([job] { return job.run(); }));
    const bool madeOnTheOneCore = waitUntil([&made] { return made.isFinished(); });
    // A job that waits for ever for a core is let go on the others, so the tests after it run.
    pool.setMaxThreadCount(cores);
    EXPECT_TRUE(madeOnTheOneCore);
    const LabelSheetJob::Result result = made.result();
    ASSERT_EQ(result.document.pageCount(), 1);
    EXPECT_TRUE(near(colourAt(renderPage(*readPdfData(result.document.dataRepresentation()), 0),
                              job.grid.spotFrame(9, 2).center()),
                     QColor(0, 250 - 29 * 5, 0)));
}
