#include "ActionDuringJob.h"
#include "CatalogueTestSupport.h"
#include "MenuOpening.h"
#include "TemplateTestSupport.h"
#include "document/PageInBrowser.h"
#include "support/ProgressStops.h"
#include "support/WaitUntil.h"

#include "app/catalogues/AddPhotoSettingsWindowController.h"
#include "app/catalogues/CatalogueRoad.h"
#include "app/catalogues/PhotoPages.h"
#include "canvas/factories/TextBoxArguments.h"
#include "canvas/view/SKTGraphicView.h"
#include "document/files/PageLimits.h"
#include "model/SKTGraphic.h"
#include "model/SKTImage.h"
#include "model/SKTTable.h"
#include "print/PrintPanel.h"
#include "print/WindowPrinting.h"
#include "profile/services/FolderScan.h"
#include "window/SKTWindowController.h"
#include "window/pagelist/PageList.h"
#include "window/pagelist/TilePictures.h"
#include "window/pages/VelkNSButton.h"

#include <poppler-qt6.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLocale>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>

#include <sys/inotify.h>
#include <unistd.h>

// The photo pages of the photo-timeline product: the scanned photos placed on the pages of their days in the
// open website, then the index page.

namespace {

class PhotoPagesTest : public TemplateAppTest {
protected:
    void SetUp() override
    {
        TemplateAppTest::SetUp();
        launchAs(QStringLiteral("My Photos Drimble"));
        // The product's own limit aside, photos are placed at most 600 wide.
        DataCentre::mutableProfile().maxImportedImageWidth = 0;
        site = pathInHome(QStringLiteral("sites/Timeline"));
        panels.choose({site});
        delegate->sendActionNamed(QStringLiteral("saveNewWebsite"));
        const QList<SKTDocument*> documents = delegate->documentController().documents();
        ASSERT_FALSE(documents.isEmpty());
        window = delegate->documentController().windowForDocument(documents.first());
        ASSERT_NE(window, nullptr);
        // The user works in the website's window: the photos it adds go into its website.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    void TearDown() override
    {
        DataCentre::catalogFileList().clear();
        TemplateAppTest::TearDown();
    }

    QString photo(const QString& name, const QSize& size, const QDateTime& taken)
    {
        const QString path = pathInHome(QStringLiteral("photos/") + name);
        QDir().mkpath(QFileInfo(path).path());
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(200, 120, 40));
        // Photos of one picture are still other photos: their files differ.
        image.setText(QStringLiteral("Title"), name);
        EXPECT_TRUE(image.save(path));
        setModified(path, taken);
        return path;
    }

    // Photos as large as a picture of a page may be, each a real JPEG file of its own taken at its time:
    // a few of them come to more pixels than one page may decode. One grey picture is encoded and copied.
    QStringList largePhotos(const QString& prefix, int count, const QDateTime& first)
    {
        const QString encoded = pathInHome(QStringLiteral("large.jpg"));
        if (!QFileInfo::exists(encoded)) {
            QImage image(QSize(kLargeSide, kLargeSide), QImage::Format_Grayscale8);
            image.fill(150);
            EXPECT_TRUE(image.save(encoded, "JPG", 50));
        }
        QStringList paths;
        for (int n = 0; n < count; ++n) {
            const QString path = pathInHome(QStringLiteral("photos/%1%2.jpg").arg(prefix).arg(n));
            QDir().mkpath(QFileInfo(path).path());
            EXPECT_TRUE(QFile::copy(encoded, path));
            // Photos of one picture are still other photos: their files differ, after the picture's end.
            QFile copy(path);
            EXPECT_TRUE(copy.open(QIODevice::Append));
            copy.write((prefix + QString::number(n)).toUtf8());
            copy.close();
            setModified(path, first.addSecs(60 * n));
            paths << path;
        }
        return paths;
    }
    static constexpr int kLargeSide = 8000;

    QString page(const QString& baseName) const
    {
        return QDir(site).filePath(baseName + u'.' + DataCentre::profile().documentExtension);
    }

    // Scans the photos, answers the summary, presses Add and waits for the closing alert. Photos already
    // in the collection are asked about, and answered as given.
    void addPhotos(const QString& alreadyIn = {}, const QString& awaited = kAdded)
    {
        // The settings window went with an earlier run's Add: it shows again once this scan's summary is
        // answered.
        const auto count = [&](const QString& title) { return alerts.messages().count(title); };
        const qsizetype summaries = count(QStringLiteral("Summary"));
        const qsizetype finished = count(awaited);
        panels.choose({pathInHome(QStringLiteral("photos"))});
        alerts.answer(QStringLiteral("Next"));
        if (!alreadyIn.isEmpty())
            alerts.answer(alreadyIn);
        if (awaited == kAdded)
            alerts.answer(QStringLiteral("Not right now"));
        delegate->sendActionNamed(QStringLiteral("selectInputPhotoFolder"));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const auto* settings = delegate->catalogueRoad().sharedAddPhotoSettingsWindowController();
                return count(QStringLiteral("Summary")) > summaries && settings && settings->isVisible();
            },
            30000));
        settings().filepathCheckbox()->setChecked(true);
        QTest::mouseClick(settings().addButton(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return count(awaited) > finished && !delegate->catalogueRoad().photoPages().isRunning(); },
            60000));
    }
    static inline const QString kAdded = QStringLiteral("Photos Added To Collection");

    // File > Add Photos of the folder, Next, and Add in the settings window once it shows.
    void addPhotosOf(const QString& folder)
    {
        panels.choose({folder});
        alerts.answer(QStringLiteral("Next"));
        delegate->sendActionNamed(QStringLiteral("selectInputPhotoFolder"));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const auto* shown = delegate->catalogueRoad().sharedAddPhotoSettingsWindowController();
                return shown && shown->isVisible();
            },
            30000));
        QTest::mouseClick(settings().addButton(), Qt::LeftButton);
    }

    AddPhotoSettingsWindowController& settings() const
    {
        return *delegate->catalogueRoad().sharedAddPhotoSettingsWindowController();
    }

    // The page's graphics of the class, top to bottom.
    GraphicList graphicsOf(const QString& className) const
    {
        GraphicList found;
        for (const auto& graphic : window->document()->graphics()) {
            if (graphic->className() == className)
                found.push_back(graphic);
        }
        std::sort(found.begin(), found.end(),
                  [](const auto& a, const auto& b) { return a->bounds().y() < b->bounds().y(); });
        return found;
    }

    // The links of the page's site maps, cell by cell, and its headings reading "Summary".
    QStringList summaryLinks() const
    {
        QStringList links;
        for (const auto& table : graphicsOf(QStringLiteral("SKTTable"))) {
            for (const auto& cell : qobject_cast<const SKTTable*>(table.get())->cellHelperArray())
                links << cell->link();
        }
        return links;
    }

    // A camera's day: photos of 4000 × 3000, each of its own hue (10 degrees apart) so that its picture can
    // be told from every other one wherever it is drawn, a minute apart from the time given.
    QStringList cameraDay(int count, const QDateTime& first)
    {
        QStringList paths;
        for (int n = 0; n < count; ++n) {
            const QString path =
                pathInHome(QStringLiteral("photos/IMG_%1.jpg").arg(n, 4, 10, QLatin1Char('0')));
            QDir().mkpath(QFileInfo(path).path());
            QImage image(QSize(4000, 3000), QImage::Format_RGB32);
            image.fill(QColor::fromHsv(n * kHueStep, 255, 255));
            EXPECT_TRUE(image.save(path, "JPG", 80));
            setModified(path, first.addSecs(60 * n));
            paths << path;
        }
        return paths;
    }
    static constexpr int kHueStep = 10;

    static int pageCount(const QString& pdf)
    {
        QFile file(pdf);
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        const std::unique_ptr<Poppler::Document> document = Poppler::Document::loadFromData(file.readAll());
        return document ? document->numPages() : 0;
    }

    // The photos of cameraDay() found on the pages of a PDF file: for each photo (by its number), the pages
    // (from 0) that show some of it.
    static QMap<int, QList<int>> photosOnPages(const QString& pdf)
    {
        QMap<int, QList<int>> found;
        QFile file(pdf);
        if (!file.open(QIODevice::ReadOnly))
            return found;
        const std::unique_ptr<Poppler::Document> document = Poppler::Document::loadFromData(file.readAll());
        if (!document)
            return found;
        for (int index = 0; index < document->numPages(); ++index) {
            const QImage sheet = document->page(index)->renderToImage(72, 72);
            QMap<int, int> pixels;
            for (int y = 0; y < sheet.height(); ++y) {
                for (int x = 0; x < sheet.width(); ++x) {
                    const QColor colour(sheet.pixel(x, y));
                    // Captions and headings are grey, their text and the page white.
                    if (colour.hsvSaturation() > 180 && colour.value() > 180)
                        ++pixels[qRound(colour.hsvHue() / double(kHueStep)) % (360 / kHueStep)];
                }
            }
            for (auto photo = pixels.cbegin(); photo != pixels.cend(); ++photo) {
                if (photo.value() >= 20)
                    found[photo.key()] << index;
            }
        }
        return found;
    }

    QString site;
    SKTWindowController* window = nullptr;
};

TEST_F(PhotoPagesTest, EachDayGetsAPageWithItsPhotosAndCaptionsThenTheIndex)
{
    const QDateTime first(QDate(2021, 3, 1), QTime(10, 0));
    const QString big = photo(QStringLiteral("a.jpg"), QSize(1200, 800), first);
    const QString small = photo(QStringLiteral("b.jpg"), QSize(300, 200), first.addSecs(3600));
    photo(QStringLiteral("c.png"), QSize(100, 50), first.addDays(1));
    photo(QStringLiteral("d.jpg"), QSize(1200, 800), first.addDays(2));
    addPhotos();

    for (const char* day : {"20210301", "20210302", "20210303", "index"})
        EXPECT_TRUE(QFileInfo::exists(page(QString::fromLatin1(day)))) << day;
    EXPECT_FALSE(window->graphicView()->pauseDrawGraphicFlag());
    EXPECT_TRUE(window->updatesEnabled());
    EXPECT_EQ(
        alerts.records().last().informative,
        QStringLiteral("Would you like to launch preview?\n\nImage thumbnails and hyperlinks are active in "
                       "Preview, Exported and Published modes."));

    ASSERT_TRUE(window->openWebsitePage(page(QStringLiteral("20210301"))).ok());
    const GraphicList images = graphicsOf(QStringLiteral("SKTImage"));
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0]->bounds(), QRectF(100, 110, 600, 400));
    EXPECT_EQ(images[1]->bounds(), QRectF(100, 570, 300, 200));
    const GraphicList texts = graphicsOf(QStringLiteral("SKTText"));
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0]->bounds(), QRectF(0, 0, 1100, 100));
    EXPECT_EQ(texts[0]->link(), QStringLiteral("index.html"));
    EXPECT_EQ(texts[0]->textString(), QLocale().toString(first, QStringLiteral("MMM dd yyyy dddd")));
    EXPECT_EQ(texts[1]->bounds(), QRectF(100, 510, 800, 50));
    EXPECT_EQ(texts[1]->textString(),
              QLocale().toString(first, QStringLiteral("MMM dd yyyy hh:mm AP dddd")) + u'\n' + big);
    EXPECT_EQ(texts[2]->bounds(), QRectF(100, 770, 800, 50));
    EXPECT_TRUE(texts[2]->textString().endsWith(u'\n' + small));
    // The page shows the photo at its placed size; the kept original is the whole photo.
    const QFileInfo kept(
        QDir(window->document()->grabCurrentDocPath()).filePath(QStringLiteral("image0o.JPG")));
    EXPECT_EQ(kept.size(), QFileInfo(big).size());

    ASSERT_TRUE(window->openWebsitePage(page(QStringLiteral("index"))).ok());
    const GraphicList headings = graphicsOf(QStringLiteral("SKTText"));
    ASSERT_FALSE(headings.empty());
    EXPECT_EQ(headings[0]->textString(), QStringLiteral("Summary"));
    EXPECT_EQ(headings[0]->bounds(), QRectF(0, 0, 600, 60));
    EXPECT_EQ(graphicsOf(QStringLiteral("SKTTable")).size(), 1u);
}

// A camera's day of 35 photos lies on its day pages, each of which grows to hold its photos (a page opens
// with 33 of them at most, the day goes on over a second page): the canvas reaches every photo, and
// Export > PDF and File > Print of the pages carry every one of them whole, the print over as many sheets
// as a page needs.
TEST_F(PhotoPagesTest, EveryPhotoOfABigDayLiesOnItsPageAndIsPrintedAndExported)
{
    constexpr int kPhotos = 35;
    DataCentre::mutableProfile().maxImportedImageWidth = 200;
    cameraDay(kPhotos, QDateTime(QDate(2024, 5, 12), QTime(9, 0)));
    addPhotos();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const MainMenu& menu = delegate->mainMenu();
    int printedSheets = 0;
    QMap<int, QStringList> exportedOn;
    QMap<int, QStringList> printedOn;
    const auto photosIn = [](const QString& pdf, const QString& pageName, QMap<int, QStringList>& found) {
        const QMap<int, QList<int>> photos = photosOnPages(pdf);
        for (auto photo = photos.cbegin(); photo != photos.cend(); ++photo) {
            for (const int sheet : photo.value())
                found[photo.key()] << QStringLiteral("%1 sheet %2").arg(pageName).arg(sheet + 1);
        }
    };
    for (const QString& dayPage : {QStringLiteral("20240512"), QStringLiteral("20240512-2")}) {
        ASSERT_TRUE(window->openWebsitePage(page(dayPage)).ok()) << dayPage.toStdString();
        const SKTDocument& document = *window->document();
        const QRectF canvas(QPointF(0, 0), window->graphicView()->canvasSize());
        const QRectF ownSize(0, 0, document.docSpecificPageWidth(), document.docSpecificPageHeight());
        for (const auto& graphic : document.graphics()) {
            EXPECT_TRUE(canvas.contains(graphic->bounds()))
                << "beyond the canvas " << canvas.height() << ": " << graphic->bounds().bottom();
            if (document.docSpecificFixedCanvasFlag() == 1) {
                EXPECT_TRUE(ownSize.contains(graphic->bounds()))
                    << "beyond the page " << ownSize.height() << ": " << graphic->bounds().bottom();
            }
        }

        const QString exported = pathInHome(QStringLiteral("out/%1.pdf").arg(dayPage));
        QDir().mkpath(QFileInfo(exported).path());
        panels.choose({exported});
        QAction* exportPdf =
            offeredItem(menu, {"fileMenu", "exportPDFMenu"}, QStringLiteral("exportToPDFMenuItem"));
        ASSERT_NE(exportPdf, nullptr);
        exportPdf->trigger();
        photosIn(exported, dayPage, exportedOn);

        const QString printed = pathInHome(QStringLiteral("out/%1-printed.pdf").arg(dayPage));
        PrintPanel::setResponder([&printed](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            return true;
        });
        QAction* print = offeredItem(menu, {"fileMenu"}, QStringLiteral("printPageMenuItem"));
        ASSERT_NE(print, nullptr);
        // A page over several sheets is printed a sheet at a time.
        QSignalSpy printedAll(&WindowPrinting::of(*window), &WindowPrinting::compositionFinished);
        print->trigger();
        if (WindowPrinting::of(*window).isComposing()) {
            ASSERT_TRUE(printedAll.wait(120000));
        }
        PrintPanel::setResponder({});
        photosIn(printed, dayPage, printedOn);
        printedSheets += pageCount(printed);
    }
    EXPECT_EQ(exportedOn.size(), kPhotos) << "photos in the PDF files";
    EXPECT_EQ(printedOn.size(), kPhotos) << "photos printed";
    // Each whole on one page, not cut over two.
    for (const QMap<int, QStringList>* found : {&exportedOn, &printedOn}) {
        for (auto photo = found->cbegin(); photo != found->cend(); ++photo)
            EXPECT_EQ(photo.value().size(), 1)
                << "photo " << photo.key() << ": " << photo.value().join(u',').toStdString();
    }
    EXPECT_GT(printedSheets, 2);
}

// A page grows no taller than the product's canvas: the day goes on over a further page.
TEST_F(PhotoPagesTest, ADayTallerThanAPageMayGrowGoesOnOverAFurtherPage)
{
    DataCentre::mutableProfile().canvasHeight = 1500;
    const QDateTime first(QDate(2021, 3, 1), QTime(10, 0));
    for (int n = 0; n < 5; ++n)
        photo(QStringLiteral("p%1.jpg").arg(n), QSize(1200, 800), first.addSecs(60 * n));
    addPhotos();

    // 460 points a photo with its caption and gap, from 110: three fit above 1500.
    const struct {
        const char* page;
        std::size_t photos;
    } pages[] = {{"20210301", 3}, {"20210301-2", 2}};
    for (const auto& expected : pages) {
        ASSERT_TRUE(window->openWebsitePage(page(QString::fromLatin1(expected.page))).ok()) << expected.page;
        EXPECT_EQ(graphicsOf(QStringLiteral("SKTImage")).size(), expected.photos) << expected.page;
        const QRectF canvas(QPointF(0, 0), window->graphicView()->canvasSize());
        for (const auto& graphic : window->document()->graphics())
            EXPECT_TRUE(canvas.contains(graphic->bounds()))
                << expected.page << ": " << graphic->bounds().right() << ", " << graphic->bounds().bottom()
                << " on " << canvas.width() << " x " << canvas.height();
    }
}

// A day page of camera photos opens with each photo decoded at the size the canvas shows it; a closer zoom
// decodes the whole photo, and what leaves the page (its saved originals, an export) is the photo files
// byte for byte.
TEST_F(PhotoPagesTest, APageOfPhotosOpensWithItsPicturesDecodedAtTheSizeShown)
{
    DataCentre::mutableProfile().maxImportedImageWidth = 200;
    const QStringList photos = cameraDay(3, QDateTime(QDate(2024, 6, 1), QTime(9, 0)));
    addPhotos();
    ASSERT_TRUE(window->openWebsitePage(page(QStringLiteral("20240601"))).ok());
    window->graphicView()->grab();
    const GraphicList images = graphicsOf(QStringLiteral("SKTImage"));
    ASSERT_EQ(images.size(), 3u);
    for (const auto& graphic : images) {
        const auto& image = static_cast<const SKTImage&>(*graphic);
        EXPECT_FALSE(image.holdsWholePicture());
        EXPECT_EQ(image.pictureToDraw(1).size(), QSize(400, 300));
        EXPECT_EQ(image.inputImageSize(), QSizeF(4000, 3000));
        EXPECT_FALSE(image.holdsWholePicture());
    }

    window->graphicView()->setCanvasScale(4);
    window->graphicView()->grab();
    const auto& first = static_cast<const SKTImage&>(*images[0]);
    EXPECT_TRUE(first.holdsWholePicture()) << "the photo at 400 % is drawn from the whole photo";
    EXPECT_EQ(first.inputImage().size(), QSize(4000, 3000));
    window->graphicView()->setCanvasScale(1);

    images[1]->setBounds(images[1]->bounds().translated(10, 0));
    ASSERT_TRUE(window->document()->saving().askPageToSaveItself().ok());
    const auto bytes = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QDir folder(window->document()->grabCurrentDocPath());
    for (int n = 0; n < 3; ++n) {
        const QString original = folder.filePath(QStringLiteral("image%1o.JPG").arg(n));
        EXPECT_EQ(bytes(original), bytes(photos[n])) << original.toStdString();
    }

    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const QString chosen = pathInHome(QStringLiteral("exports"));
    QDir().mkpath(chosen);
    panels.choose({chosen});
    QAction* item = offeredItem(delegate->mainMenu(), {"fileMenu", "exportPDFMenu", "exportSourceFilesMenu"},
                                QStringLiteral("exportAllToRawFilesMenuItem"));
    ASSERT_NE(item, nullptr);
    item->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isExporting(); }, 30000));
    const QDir exported(QDir(chosen).filePath(QStringLiteral("Timeline_SourceFiles/20240601")));
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(bytes(exported.filePath(QStringLiteral("image%1o.JPG").arg(n))), bytes(photos[n])) << n;
}

// In a browser a day page shows its photos where the canvas does, at their placed size, and no other picture:
// the whole photos wait in their pop-ups. The summary lists the day pages, each by its date, and no other
// page.
TEST_F(PhotoPagesTest, ADayPageShowsInABrowserAsOnItsCanvasAndTheSummaryListsTheDays)
{
    if (!QFileInfo::exists(Chromium::kPath))
        GTEST_SKIP() << "Chromium is not installed";
    // The product's own width: 1200 × 800 photos are placed at 200 × 133.
    DataCentre::mutableProfile().maxImportedImageWidth = 200;
    const QDateTime first(QDate(2021, 3, 1), QTime(10, 0));
    const int days[] = {0, 0, 1, 2, 2};
    for (int n = 0; n < 5; ++n)
        photo(QStringLiteral("p%1.jpg").arg(n), QSize(1200, 800), first.addDays(days[n]).addSecs(600 * n));
    addPhotos();

    ASSERT_TRUE(window->openWebsitePage(page(QStringLiteral("20210301"))).ok());
    const SKTDocument& document = *window->document();
    const GraphicList images = graphicsOf(QStringLiteral("SKTImage"));
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0]->bounds(), QRectF(100, 110, 200, 133));
    const PageInBrowser::Layout layout =
        PageInBrowser::measure(document.pagePath(), pathInHome(QStringLiteral("browser/x")).chopped(2));
    PageInBrowser::expectAsOnCanvas(document, layout, true);
    const auto placedAt = [](const QRectF& shown, const QRectF& placed) {
        return (shown.topLeft() - placed.topLeft()).manhattanLength() <= 4 &&
               (shown.bottomRight() - placed.bottomRight()).manhattanLength() <= 4;
    };
    for (const PageInBrowser::Box& box : layout.boxes) {
        if (box.tag != u"IMG" || box.rect.isEmpty())
            continue;
        EXPECT_TRUE(std::any_of(images.cbegin(), images.cend(),
                                [&](const auto& image) { return placedAt(box.rect, image->bounds()); }))
            << "a picture the canvas does not show: " << box.source.toStdString() << '\n'
            << PageInBrowser::describe(layout).toStdString();
    }

    // Clicking a photo's thumbnail opens the whole photo over the page.
    QUrl opened = QUrl::fromLocalFile(document.pagePath());
    opened.setFragment(QStringLiteral("popup_image0"));
    const HeadlessChromium::Evaluation popUp = HeadlessChromium::evaluateAfterLoad(
        opened, QSize(1600, 1200),
        QStringLiteral(
            "Promise.resolve(getComputedStyle(document.getElementById('popup_image0')).position + ' ' +"
            " document.querySelector('#popup_image0 img').naturalWidth + ' ' +"
            " document.querySelector('#popup_image0 img').offsetWidth)"),
        60);
    ASSERT_TRUE(popUp.ok) << popUp.problem.toStdString();
    EXPECT_EQ(popUp.value, QStringLiteral("fixed 1200 1200"));

    ASSERT_TRUE(window->openWebsitePage(page(QStringLiteral("index"))).ok());
    const GraphicList tables = graphicsOf(QStringLiteral("SKTTable"));
    ASSERT_EQ(tables.size(), 1u);
    QStringList names;
    QStringList links;
    for (const auto& cell : qobject_cast<const SKTTable*>(tables[0].get())->cellHelperArray()) {
        names << cell->textStorage()->toPlainText();
        links << cell->link();
    }
    QStringList expectedNames;
    for (int day = 0; day < 3; ++day)
        expectedNames << QLocale().toString(first.addDays(day).date(), QStringLiteral("MMM dd yyyy"));
    EXPECT_EQ(names, expectedNames);
    EXPECT_EQ(links, QStringList({QStringLiteral("20210301.html"), QStringLiteral("20210302.html"),
                                  QStringLiteral("20210303.html")}));
}

TEST_F(PhotoPagesTest, AnUnreadablePhotoIsLeftOutAndNamed)
{
    const QDateTime taken(QDate(2021, 5, 1), QTime(9, 0));
    photo(QStringLiteral("good.jpg"), QSize(640, 480), taken);
    const QString whole = photo(QStringLiteral("cut.jpg"), QSize(1600, 1200), taken.addDays(1));
    QFile cut(whole);
    ASSERT_TRUE(cut.open(QIODevice::ReadWrite));
    ASSERT_TRUE(cut.resize(cut.size() / 2));
    cut.close();
    setModified(whole, taken.addDays(1));
    const QString noise = pathInHome(QStringLiteral("photos/noise.png"));
    writeBytes(noise, 300);
    setModified(noise, taken.addDays(2));
    addPhotos();

    EXPECT_TRUE(QFileInfo::exists(page(QStringLiteral("20210501"))));
    EXPECT_FALSE(QFileInfo::exists(page(QStringLiteral("20210502"))));
    EXPECT_FALSE(QFileInfo::exists(page(QStringLiteral("20210503"))));
    // The file that holds no picture at all is left out by the scan, and named in its summary; the photo cut
    // short reads as one until it is decoded.
    const qsizetype summary = alerts.messages().indexOf(QStringLiteral("Summary"));
    ASSERT_GE(summary, 0);
    EXPECT_TRUE(alerts.records().at(summary).informative.endsWith(
        QStringLiteral("\n\n1 file(s) could not be read as pictures and were left out, the first:\n ") +
        noise));
    EXPECT_TRUE(alerts.records().last().informative.endsWith(
        QStringLiteral("\n\n1 photo(s) could not be read and were left out, the first:\n ") + whole));
}

// Quitting while photos are placed: the run stops at the next photo instead of waiting forever for the event
// loop that placed them, and no page is half written.
TEST_F(PhotoPagesTest, QuittingDuringARunStopsItAtTheNextPhoto)
{
    for (int n = 0; n < 40; ++n)
        photo(QStringLiteral("p%1.jpg").arg(n), QSize(1600, 1200),
              QDateTime(QDate(2021, 7, 1 + n % 5), QTime(8, n)));
    panels.choose({pathInHome(QStringLiteral("photos"))});
    alerts.answer(QStringLiteral("Next"));
    alerts.answer(QStringLiteral("Not right now"));
    delegate->sendActionNamed(QStringLiteral("selectInputPhotoFolder"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return alerts.messages().contains(QStringLiteral("Summary")); }, 30000));

    auto pages = std::make_unique<PhotoPages>();
    pages->generatePhotoPages(window, {});
    ASSERT_TRUE(pages->isRunning());
    // A few photos placed, the preparation waiting for the next one to be placed.
    QTest::qWait(300);

    std::atomic_bool ended = false;
    std::thread watchdog([&ended] {
        for (int tick = 0; tick < 600 && !ended; ++tick)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!ended) {
            std::fprintf(stderr, "The photo run did not end when its product quit\n");
            std::_Exit(1);
        }
    });
    pages.reset();
    ended = true;
    watchdog.join();
    EXPECT_FALSE(alerts.messages().contains(QStringLiteral("Photos Added To Collection")));
}

TEST_F(PhotoPagesTest, ASecondRunAppendsBelowTheDaysPhotos)
{
    photo(QStringLiteral("a.jpg"), QSize(1200, 800), QDateTime(QDate(2021, 7, 4), QTime(8, 0)));
    addPhotos();
    alerts.clear();
    settings().thumbnailCheckbox()->setChecked(false);
    // Asked to, it adds the photo the collection holds already once more.
    addPhotos(QStringLiteral("Add Them Again"));
    ASSERT_EQ(alerts.records().size(), 3);
    EXPECT_EQ(alerts.records()[1].message, QStringLiteral("1 of these photos are already in the collection."));

    ASSERT_TRUE(window->openWebsitePage(page(QStringLiteral("20210704"))).ok());
    EXPECT_EQ(graphicsOf(QStringLiteral("SKTImage")).size(), 1u);
    const GraphicList texts = graphicsOf(QStringLiteral("SKTText"));
    ASSERT_EQ(texts.size(), 3u);
    // The first caption ends at 560; the second run starts 10 below, keeping the photo's height free.
    EXPECT_EQ(texts[2]->bounds(), QRectF(100, 570 + 400, 800, 50));
}

TEST_F(PhotoPagesTest, ARunForTheDayWhosePageIsOpenPlacesItsPhotosBelowTheOldOnes)
{
    const QDateTime morning(QDate(2021, 7, 4), QTime(8, 0));
    photo(QStringLiteral("a.jpg"), QSize(1200, 800), morning);
    addPhotos();
    ASSERT_TRUE(window->openWebsitePage(page(QStringLiteral("20210704"))).ok());
    alerts.clear();
    photo(QStringLiteral("b.jpg"), QSize(600, 300), morning.addSecs(3600));
    addPhotos(QStringLiteral("Add Them Again"));

    ASSERT_TRUE(window->openWebsitePage(page(QStringLiteral("20210704"))).ok());
    const GraphicList images = graphicsOf(QStringLiteral("SKTImage"));
    const GraphicList texts = graphicsOf(QStringLiteral("SKTText"));
    ASSERT_EQ(images.size(), 3u);
    ASSERT_EQ(texts.size(), 4u);
    // The first run's photo and caption end at 560; the second run's two photos follow 10 below, each
    // caption under its photo and the next photo 60 below the one before.
    EXPECT_EQ(images[0]->bounds(), QRectF(100, 110, 600, 400));
    EXPECT_EQ(images[1]->bounds(), QRectF(100, 570, 600, 400));
    EXPECT_EQ(texts[2]->bounds(), QRectF(100, 970, 800, 50));
    EXPECT_EQ(images[2]->bounds(), QRectF(100, 1030, 600, 300));
    EXPECT_EQ(texts[3]->bounds(), QRectF(100, 1330, 800, 50));
}

// A day of more photos than one page may decode goes on over further pages of that day, each of which opens;
// the day's page the user wrote on keeps what the user put there, and the closing message tells of the
// further page.
TEST_F(PhotoPagesTest, ADayOfMorePhotosThanAPageMayOpenGoesOnOverFurtherPagesThatOpen)
{
    const qint64 perPhoto = qint64(kLargeSide) * kLargeSide;
    const int fitting = int(PageLimits::kDecodedPixelsPerPage / perPhoto);
    ASSERT_GE(fitting, 1);
    const QDateTime morning(QDate(2022, 8, 6), QTime(7, 0));
    largePhotos(QStringLiteral("first"), 1, morning);
    addPhotos();
    ASSERT_TRUE(window->openWebsitePage(page(QStringLiteral("20220806"))).ok());
    // The user's own words on the day's page.
    TextBoxArguments note;
    note.text = QStringLiteral("Our walk to the lake");
    note.frame = QRectF(100, 20, 400, 40);
    window->graphicView()->addTextBox(note);
    ASSERT_TRUE(window->document()->saving().askPageToSaveItself().ok());

    // The day's page has room for fitting - 1 more; two more than that come.
    QDir(pathInHome(QStringLiteral("photos"))).removeRecursively();
    const QStringList later = largePhotos(QStringLiteral("later"), fitting + 1, morning.addSecs(3600));
    alerts.clear();
    addPhotos();

    const QString dayPage = page(QStringLiteral("20220806"));
    const QString further = page(QStringLiteral("20220806-2"));
    ASSERT_TRUE(QFileInfo::exists(further));
    EXPECT_FALSE(QFileInfo::exists(page(QStringLiteral("20220806-3"))));
    ASSERT_TRUE(window->openWebsitePage(dayPage).ok()) << alerts.messages().join(u'|').toStdString();
    EXPECT_EQ(graphicsOf(QStringLiteral("SKTImage")).size(), std::size_t(fitting));
    const GraphicList texts = graphicsOf(QStringLiteral("SKTText"));
    EXPECT_TRUE(std::any_of(texts.cbegin(), texts.cend(),
                            [](const auto& text) { return text->textString() == u"Our walk to the lake"; }));
    ASSERT_TRUE(window->openWebsitePage(further).ok()) << alerts.messages().join(u'|').toStdString();
    const GraphicList images = graphicsOf(QStringLiteral("SKTImage"));
    ASSERT_EQ(images.size(), 2u);
    // The further page starts as a day's page does: its heading, then the photos from the top.
    EXPECT_EQ(images[0]->bounds(), QRectF(100, 110, 600, 600));
    EXPECT_EQ(graphicsOf(QStringLiteral("SKTText"))[0]->link(), QStringLiteral("index.html"));
    EXPECT_TRUE(window->document()->pageOfficialName().endsWith(QStringLiteral(" (2)")))
        << window->document()->pageOfficialName().toStdString();
    const QString finished = alerts.records().last().informative;
    EXPECT_TRUE(finished.contains(
        QStringLiteral(
            "\n\n1 more page(s) were made for days whose photos do not fit on one page, the first:\n ") +
        further))
        << finished.toStdString();
    EXPECT_FALSE(finished.contains(QStringLiteral("could not be saved"))) << finished.toStdString();

    // The summary lists the day's two pages in their order.
    ASSERT_TRUE(window->openWebsitePage(page(QStringLiteral("index"))).ok());
    EXPECT_EQ(summaryLinks(),
              QStringList({QStringLiteral("20220806.html"), QStringLiteral("20220806-2.html")}));
}

// A photo of more pixels than one picture of a page may have would make its page one that cannot be opened:
// it is left out and named, and the day's other photos are placed.
TEST_F(PhotoPagesTest, APhotoLargerThanAPagesPictureMayBeIsLeftOutAndNamed)
{
    const QDateTime taken(QDate(2023, 2, 14), QTime(10, 0));
    const QString huge = pathInHome(QStringLiteral("photos/huge.jpg"));
    QDir().mkpath(QFileInfo(huge).path());
    QImage image(QSize(PageLimits::kPictureSide + 800, PageLimits::kPictureSide), QImage::Format_Grayscale8);
    image.fill(90);
    ASSERT_TRUE(image.save(huge, "JPG", 50));
    setModified(huge, taken);
    photo(QStringLiteral("small.jpg"), QSize(1200, 900), taken.addSecs(60));
    addPhotos();

    ASSERT_TRUE(window->openWebsitePage(page(QStringLiteral("20230214"))).ok());
    ASSERT_EQ(graphicsOf(QStringLiteral("SKTImage")).size(), 1u);
    EXPECT_EQ(graphicsOf(QStringLiteral("SKTImage"))[0]->bounds(), QRectF(100, 110, 600, 450));
    EXPECT_TRUE(alerts.records().last().informative.endsWith(
        QStringLiteral(
            "\n\n1 photo(s) have more pixels than a picture of a page may have and were left out, the "
            "first:\n ") +
        huge))
        << alerts.records().last().informative.toStdString();
}

// The days of photos p00 to p29, ten a day from May 1st, 2021, and the photos their pages hold.
constexpr int kDayPhotos = 10;

// An add stopped with Escape on its progress window keeps what it placed, saved and listed on the summary,
// and says so; the same folder added again leaves out the photos already in the collection, saying how
// many, so that each photo is there once.
TEST_F(PhotoPagesTest, AnAddStoppedAndRunAgainLeavesOutThePhotosAlreadyIn)
{
    const QDateTime first(QDate(2021, 5, 1), QTime(8, 0));
    for (int n = 0; n < 3 * kDayPhotos; ++n)
        photo(QStringLiteral("p%1.jpg").arg(n, 2, 10, QChar(u'0')), QSize(320, 240),
              first.addDays(n / kDayPhotos).addSecs(60 * n));
    const auto photosOfDays = [this] {
        QList<std::size_t> counts;
        for (int day = 1; day <= 3; ++day) {
            const QString dayPage = page(QStringLiteral("2021050%1").arg(day));
            const bool opened = QFileInfo::exists(dayPage) && window->openWebsitePage(dayPage).ok();
            counts << (opened ? graphicsOf(QStringLiteral("SKTImage")).size() : 0);
        }
        return counts;
    };
    {
        const ActionDuringJob escape([](int done, int, const QString& text) {
            return done == 12 && text.endsWith(QLatin1String(".jpg"));
        });
        addPhotos({}, QStringLiteral("Adding Photos Stopped"));
        EXPECT_TRUE(escape.progressWindowActive());
        EXPECT_FALSE(settings().isVisible());
    }
    EXPECT_TRUE(alerts.records().last().informative.startsWith(
        QStringLiteral("13 of 30 photo(s) were added to the collection and saved before you stopped.")))
        << alerts.records().last().informative.toStdString();
    ASSERT_TRUE(window->openWebsitePage(page(QStringLiteral("index"))).ok());
    EXPECT_EQ(summaryLinks(), QStringList({QStringLiteral("20210501.html"), QStringLiteral("20210502.html")}));
    EXPECT_EQ(photosOfDays(), QList<std::size_t>({10, 3, 0}));

    alerts.clear();
    addPhotos(QStringLiteral("Leave Them Out"));
    ASSERT_EQ(alerts.records().size(), 3);
    const ScriptedAlerts::Record& question = alerts.records()[1];
    EXPECT_EQ(question.message, QStringLiteral("13 of these photos are already in the collection."));
    EXPECT_EQ(question.escape, QStringLiteral("Leave Them Out"));
    EXPECT_TRUE(question.informative.contains(QStringLiteral("the 17 other photo(s)")));
    EXPECT_TRUE(alerts.records().last().informative.contains(
        QStringLiteral("\n\n13 photo(s) already in the collection were left out.")));
    EXPECT_EQ(photosOfDays(), QList<std::size_t>({10, 10, 10}));
}

// While photos are added the progress window has the keyboard, and the settings window is gone. Quitting
// from it first ends the add with what it placed saved: nothing is asked about a page photos still go onto,
// an alert tells how many photos were kept, and the collection opens again with those photos.
TEST_F(PhotoPagesTest, QuittingDuringAnAddEndsTheAddBeforeAnythingIsAsked)
{
    for (int n = 0; n < 20; ++n)
        photo(QStringLiteral("p%1.jpg").arg(n, 2, 10, QChar(u'0')), QSize(320, 240),
              QDateTime(QDate(2021, 6, 1), QTime(8, n)));
    const QPointer<SKTWindowController> closed = window;
    {
        const ActionDuringJob quitting(
            [](int done, int, const QString& text) { return done == 5 && text.endsWith(QLatin1String(".jpg")); },
            [] {
                QTest::keySequence(QApplication::focusWidget() ? QApplication::focusWidget()
                                                               : QApplication::activeWindow(),
                                   QKeySequence(QStringLiteral("Ctrl+Q")));
            });
        ASSERT_NO_FATAL_FAILURE(addPhotosOf(pathInHome(QStringLiteral("photos"))));
        EXPECT_FALSE(settings().isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(DataCentre::sharedProgressWindow()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !delegate->catalogueRoad().photoPages().isRunning(); }, 30000));
        EXPECT_TRUE(quitting.progressWindowActive());
    }
    // The quit goes on once the add has told its end.
    EXPECT_TRUE(waitUntil([&] { return closed.isNull() || !closed->isVisible(); }, 10000));
    // Nothing is asked; what was kept is told, as a stop tells it.
    EXPECT_EQ(alerts.messages(), QStringList({QStringLiteral("Summary"), QStringLiteral("Adding Photos Stopped")}));
    EXPECT_TRUE(alerts.records().last().informative.startsWith(
        QStringLiteral("6 of 20 photo(s) were added to the collection and saved before you stopped.")))
        << alerts.records().last().informative.toStdString();

    panels.choose({site});
    delegate->sendActionNamed(QStringLiteral("openWebsite"));
    window = delegate->mainDocumentWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->openWebsitePage(page(QStringLiteral("20210601"))).ok());
    EXPECT_EQ(graphicsOf(QStringLiteral("SKTImage")).size(), 6u);
    ASSERT_TRUE(window->openWebsitePage(page(QStringLiteral("index"))).ok());
    EXPECT_EQ(summaryLinks(), QStringList{QStringLiteral("20210601.html")});
}

// Ctrl+Q in the progress window of an add: the account, which says that the program quits, comes as the add
// stops, before the page the photos were going onto is saved, which takes a second or more for a page of
// camera photos; the page is saved as the account is read, whole, and the collection's next opening writes
// the summary.
TEST_F(PhotoPagesTest, QuittingFromTheProgressWindowTellsTheAddBeforeItsPageIsSaved)
{
    for (int n = 0; n < 20; ++n)
        photo(QStringLiteral("p%1.jpg").arg(n, 2, 10, QChar(u'0')), QSize(320, 240),
              QDateTime(QDate(2021, 6, 1), QTime(8, n)));
    const QString dayPage = page(QStringLiteral("20210601"));
    // The day page's bytes as each alert is open; the account is the last alert.
    QList<qint64> dayPageAtAlerts;
    alerts.whileOpen([&] { dayPageAtAlerts << QFileInfo(dayPage).size(); });
    {
        const ActionDuringJob quitting(
            [](int done, int, const QString& text) { return done == 5 && text.endsWith(QLatin1String(".jpg")); },
            [] { kQuitFromProgress.stop(*DataCentre::sharedProgressWindow()); });
        ASSERT_NO_FATAL_FAILURE(addPhotosOf(pathInHome(QStringLiteral("photos"))));
        EXPECT_TRUE(runUntilTheProgramQuits());
        EXPECT_TRUE(quitting.acted());
    }
    alerts.whileOpen({});
    EXPECT_EQ(alerts.messages(), QStringList({QStringLiteral("Summary"), QStringLiteral("Adding Photos Stopped")}));
    EXPECT_EQ(alerts.records().last().informative,
              toldAsTheProgramQuits(QStringLiteral("6 of 20 photo(s) were added to the collection and saved before "
                                                   "you stopped. Adding the same folder again leaves out the photos "
                                                   "already in it."),
                                    QStringLiteral("My Photos Drimble")));
    // The day's page as made, before its photos: saved with them only once the account was up.
    ASSERT_EQ(dayPageAtAlerts.size(), 2);
    ASSERT_GT(dayPageAtAlerts.last(), 0);
    EXPECT_GT(QFileInfo(dayPage).size(), dayPageAtAlerts.last());
    EXPECT_FALSE(QFileInfo::exists(page(QStringLiteral("index"))));

    delegate.reset();
    launchAs(QStringLiteral("My Photos Drimble"));
    panels.choose({site});
    delegate->sendActionNamed(QStringLiteral("openWebsite"));
    window = delegate->mainDocumentWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->openWebsitePage(dayPage).ok());
    EXPECT_EQ(graphicsOf(QStringLiteral("SKTImage")).size(), 6u);
    ASSERT_TRUE(window->openWebsitePage(page(QStringLiteral("index"))).ok());
    EXPECT_EQ(summaryLinks(), QStringList{QStringLiteral("20210601.html")});
}

// The photo timeline scans its folder from the document window: closing that window while the scan goes on
// stops the scan as Cancel does, says so, and then closes the window; no summary follows.
TEST_F(PhotoPagesTest, ClosingTheWindowDuringTheScanStopsItAndThenClosesTheWindow)
{
    for (int n = 0; n < 30; ++n)
        photo(QStringLiteral("p%1.png").arg(n, 2, 10, QChar(u'0')), QSize(32, 24),
              QDateTime(QDate(2021, 7, 1), QTime(8, n)));
    const QPointer<SKTWindowController> closing = window;
    {
        const ActionDuringJob close(
            [](int done, int, const QString& text) {
                return done == 10 && text.startsWith(QLatin1String("Found"));
            },
            [this] { window->close(); });
        panels.choose({pathInHome(QStringLiteral("photos"))});
        alerts.answer(QStringLiteral("Next"));
        delegate->sendActionNamed(QStringLiteral("selectInputPhotoFolder"));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return alerts.messages().contains(QStringLiteral("Scan Stopped")); }, 30000));
        EXPECT_TRUE(close.acted());
    }
    EXPECT_TRUE(waitUntil([&] { return closing.isNull() || !closing->isVisible(); }, 10000));
    QTest::qWait(50);
    EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("Scan Stopped")});
    const auto* shown = delegate->catalogueRoad().sharedAddPhotoSettingsWindowController();
    EXPECT_TRUE(shown == nullptr || !shown->isVisible());
}

// A photo add killed midway leaves the day pages it saved, and no summary; the next opening of the
// collection writes the summary for the day pages there. The add runs in a child process, this test program
// itself running the disabled test below: it stops itself (SIGSTOP) at a photo of the third day, and the
// test kills it there (SIGKILL).
const QString kKilledAddSite = QStringLiteral("VELK_KILLED_ADD_SITE");
const QString kKilledAddPhotos = QStringLiteral("VELK_KILLED_ADD_PHOTOS");
constexpr int kKilledAddAt = 25;

TEST_F(PhotoPagesTest, AnAddKilledMidwayHasItsSummaryWrittenAtTheNextOpening)
{
    const QDateTime first(QDate(2021, 5, 1), QTime(8, 0));
    for (int n = 0; n < 3 * kDayPhotos; ++n)
        photo(QStringLiteral("p%1.jpg").arg(n, 2, 10, QChar(u'0')), QSize(320, 240),
              first.addDays(n / kDayPhotos).addSecs(60 * n));
    // The collection is closed here while the other process adds to it.
    delegate.reset();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(kKilledAddSite, site);
    environment.insert(kKilledAddPhotos, pathInHome(QStringLiteral("photos")));
    // The child runs the one test, whatever share of the tests this process was given.
    environment.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    environment.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=PhotoPagesTest.DISABLED_AddForTheKill"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    QByteArray printed;
    while (!printed.contains("stopped\n") && child.waitForReadyRead(60000))
        printed += child.readAllStandardOutput();
    child.kill();
    child.waitForFinished(60000);
    // The product runs again before anything is checked, as the fixture's end expects.
    launchAs(QStringLiteral("My Photos Drimble"));
    ASSERT_TRUE(printed.contains("stopped\n"))
        << printed.toStdString() << child.readAllStandardError().toStdString();
    ASSERT_EQ(child.exitStatus(), QProcess::CrashExit);

    // The days the add had come to, whole or begun; no summary yet.
    QStringList days;
    for (const QString& name : QDir(site).entryList({QStringLiteral("202105*")}, QDir::Files, QDir::Name))
        days << QFileInfo(name).completeBaseName() + QStringLiteral(".html");
    ASSERT_GE(days.size(), 2) << days.join(u' ').toStdString();
    ASSERT_FALSE(QFileInfo::exists(page(QStringLiteral("index"))));

    panels.choose({site});
    delegate->sendActionNamed(QStringLiteral("openWebsite"));
    window = delegate->mainDocumentWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(alerts.messages().isEmpty()) << alerts.messages().join(u'|').toStdString();
    const QList<VelkNSButton*> tiles = window->siteIconArray();
    EXPECT_TRUE(std::any_of(tiles.cbegin(), tiles.cend(), [this](const VelkNSButton* tile) {
        return tile->pageName() == QFileInfo(page(QStringLiteral("index"))).fileName();
    }));
    ASSERT_TRUE(window->openWebsitePage(page(QStringLiteral("index"))).ok());
    EXPECT_EQ(summaryLinks(), days);
    EXPECT_EQ(graphicsOf(QStringLiteral("SKTText")).size(), 1u);

    // Written once: a later opening leaves the summary as it is.
    const QDateTime written = QFileInfo(page(QStringLiteral("index"))).lastModified();
    delegate.reset();
    launchAs(QStringLiteral("My Photos Drimble"));
    panels.choose({site});
    delegate->sendActionNamed(QStringLiteral("openWebsite"));
    EXPECT_EQ(QFileInfo(page(QStringLiteral("index"))).lastModified(), written);

    // The day the kill cut short is finished by adding the folder again: its page, made from the blank page
    // but never saved with what the add put on it, gets its title and heading, above all of the day's photos.
    window = delegate->mainDocumentWindow();
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    addPhotos(QStringLiteral("Leave Them Out"));
    const QDateTime cutShort = first.addDays(2);
    ASSERT_TRUE(window->openWebsitePage(page(cutShort.toString(QStringLiteral("yyyyMMdd")))).ok());
    EXPECT_EQ(window->document()->pageOfficialName(),
              QLocale().toString(cutShort, QStringLiteral("MMM dd yyyy")));
    const GraphicList texts = graphicsOf(QStringLiteral("SKTText"));
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front()->bounds(), QRectF(0, 0, 1100, 100));
    EXPECT_EQ(texts.front()->textString(), QLocale().toString(cutShort, QStringLiteral("MMM dd yyyy dddd")));
    const GraphicList images = graphicsOf(QStringLiteral("SKTImage"));
    ASSERT_EQ(images.size(), std::size_t(kDayPhotos));
    EXPECT_EQ(images.front()->bounds().top(), 110);
}

// The add of the test above, in a process of its own, stopped at its photo kKilledAddAt.
TEST_F(PhotoPagesTest, DISABLED_AddForTheKill)
{
    if (qEnvironmentVariable(qPrintable(kKilledAddSite)).isEmpty())
        GTEST_SKIP();
    // The collection of the test above, in a window of its own beside this test's.
    const QString collection = qEnvironmentVariable(qPrintable(kKilledAddSite));
    panels.choose({collection});
    delegate->sendActionNamed(QStringLiteral("openWebsite"));
    window = nullptr;
    for (SKTDocument* document : delegate->documentController().documents()) {
        SKTWindowController* shown = delegate->documentController().windowForDocument(document);
        if (shown && shown->pageList().openWebsiteFolderPath() == collection)
            window = shown;
    }
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    JobProgress::setObserver([](JobProgress&, int done, int total, const QString& text) {
        if (done != kKilledAddAt || total != 3 * kDayPhotos || !text.endsWith(QLatin1String(".jpg")))
            return;
        const char line[] = "stopped\n";
        if (write(STDOUT_FILENO, line, sizeof line - 1) < 0)
            std::abort();
        raise(SIGSTOP);
    });
    ASSERT_NO_FATAL_FAILURE(addPhotosOf(qEnvironmentVariable(qPrintable(kKilledAddPhotos))));
    QTest::qWait(60000);
    ADD_FAILURE() << "the add was not stopped";
}

namespace {

// Every thread of the shared pool kept busy until released: work queued meanwhile waits for its turn, as it
// does behind a long run of pictures.
class PoolHeld {
public:
    PoolHeld()
        : m_threads(QThreadPool::globalInstance()->maxThreadCount())
    {
        for (int n = 0; n < m_threads; ++n)
            QThreadPool::globalInstance()->start([this] {
                m_started.release();
                m_released.acquire();
            });
        m_holding = m_started.tryAcquire(m_threads, 30000);
    }
    ~PoolHeld() { release(); }
    bool holding() const { return m_holding; }
    void release()
    {
        if (std::exchange(m_threads, 0) > 0)
            m_released.release(QThreadPool::globalInstance()->maxThreadCount());
        QThreadPool::globalInstance()->waitForDone();
    }

private:
    int m_threads;
    bool m_holding = false;
    QSemaphore m_started;
    QSemaphore m_released;
};

// The files opened in the folders (not below them) from now on, as the kernel tells them.
class FileOpens {
public:
    explicit FileOpens(const QStringList& folders)
        : m_watch(inotify_init1(IN_NONBLOCK))
    {
        for (const QString& folder : folders)
            EXPECT_GE(inotify_add_watch(m_watch, QFile::encodeName(folder).constData(), IN_OPEN), 0)
                << folder.toStdString();
    }
    ~FileOpens() { ::close(m_watch); }
    QStringList opened()
    {
        alignas(inotify_event) char events[64 * 1024];
        ssize_t length = 0;
        while ((length = ::read(m_watch, events, sizeof events)) > 0) {
            for (const char* at = events; at < events + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0 && !(event->mask & IN_ISDIR))
                    m_opened << QString::fromLocal8Bit(event->name);
                at += sizeof(inotify_event) + event->len;
            }
        }
        return m_opened;
    }

private:
    const int m_watch;
    QStringList m_opened;
};

} // namespace

// Quitting while the shared pool is behind: the photos a page opened just before were to be decoded for its
// canvas, and the tiles of its page list read, when the window closed. Nobody will see them, so none of them
// is read: the program's end does not wait for pictures of windows that went.
TEST_F(PhotoPagesTest, PicturesStillWaitingForAWindowThatClosedAreNotRead)
{
    DataCentre::mutableProfile().maxImportedImageWidth = 200;
    cameraDay(12, QDateTime(QDate(2024, 6, 1), QTime(9, 0)));
    addPhotos();
    const QString workingSite = window->pageList().openWebsiteFolderTempPath();
    PoolHeld held;
    ASSERT_TRUE(held.holding());
    // The page opened asks for its pictures, and the page list, shown anew, for its tiles' pictures: all wait
    // for the pool. Nothing is drawn meanwhile, as drawing waits for the pool too.
    ASSERT_TRUE(window->openWebsitePage(page(QStringLiteral("20240601"))).ok());
    for (VelkNSButton* tile : window->pageList().siteIconArray()) {
        TilePictures::readAgainWhenShown(*tile);
        Q_EMIT tile->pictureWanted();
    }
    const QString pictures = window->document()->grabCurrentDocPath();
    ASSERT_EQ(QDir(pictures).entryList({QStringLiteral("*.JPG")}, QDir::Files).size(), 12);
    FileOpens opens({pictures, workingSite, site});

    const QPointer<SKTWindowController> closed = window;
    window->close();
    ASSERT_TRUE(closed.isNull() || !closed->isVisible());
    // The document goes once the window's close is handed back, still without drawing anything.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    ASSERT_TRUE(delegate->documentController().documents().isEmpty());
    // The pictures are still there to be read: nothing but their being of no use keeps them unread.
    const QStringList opened = opens.opened();
    ASSERT_EQ(QDir(pictures).entryList({QStringLiteral("*.JPG")}, QDir::Files).size(), 12);
    held.release();
    EXPECT_EQ(opens.opened(), opened);
}

// However often photos are added, the summary holds one heading and one link for each day page, oldest
// first; what the user put on it stays.
TEST_F(PhotoPagesTest, EveryAddLeavesTheSummaryWithOneLinkPerDayPage)
{
    const QDateTime first(QDate(2021, 9, 1), QTime(12, 0));
    const int days[] = {2, 0, 2, 1};
    for (int run = 0; run < 4; ++run) {
        QDir(pathInHome(QStringLiteral("photos"))).removeRecursively();
        photo(QStringLiteral("p%1.jpg").arg(run), QSize(320, 240), first.addDays(days[run]).addSecs(run));
        addPhotos();
        if (run == 1) {
            ASSERT_TRUE(window->openWebsitePage(page(QStringLiteral("index"))).ok());
            TextBoxArguments note;
            note.text = QStringLiteral("Summer");
            note.frame = QRectF(700, 0, 200, 40);
            window->graphicView()->addTextBox(note);
            ASSERT_TRUE(window->document()->saving().askPageToSaveItself().ok());
        }
    }

    ASSERT_TRUE(window->openWebsitePage(page(QStringLiteral("index"))).ok());
    EXPECT_EQ(summaryLinks(), QStringList({QStringLiteral("20210901.html"), QStringLiteral("20210902.html"),
                                           QStringLiteral("20210903.html")}));
    EXPECT_EQ(graphicsOf(QStringLiteral("SKTTable")).size(), 1u);
    QStringList texts;
    for (const auto& text : graphicsOf(QStringLiteral("SKTText")))
        texts << text->textString();
    texts.sort();
    EXPECT_EQ(texts, QStringList({QStringLiteral("Summary"), QStringLiteral("Summer")}));
}

// File > Export > Export Collection > Export Entire Collection writes the collection's pages with their
// pictures into the folder the user chooses.
TEST_F(PhotoPagesTest, TheCollectionIsExportedWithItsPagesAndPictures)
{
    const QDateTime first(QDate(2021, 4, 10), QTime(9, 0));
    const QString taken = photo(QStringLiteral("a.jpg"), QSize(900, 600), first);
    photo(QStringLiteral("b.jpg"), QSize(400, 300), first.addDays(1));
    addPhotos();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    const MainMenu& menu = delegate->mainMenu();
    QAction* item = offeredItem(menu, {"fileMenu", "exportPDFMenu", "exportSourceFilesMenu"},
                                QStringLiteral("exportAllToRawFilesMenuItem"));
    ASSERT_NE(item, nullptr) << "File > Export > Export Collection offers its item";
    EXPECT_EQ(menu.item(QStringLiteral("exportSourceFilesParentMenuItem"))->text(),
              QStringLiteral("Export Collection"));
    EXPECT_TRUE(menu.item(QStringLiteral("exportSourceFilesParentMenuItem"))->isEnabled());
    EXPECT_EQ(item->text(), QStringLiteral("Export Entire Collection"));
    const QString chosen = pathInHome(QStringLiteral("exports"));
    QDir().mkpath(chosen);
    panels.choose({chosen});
    alerts.clear();
    item->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isExporting(); }, 30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return alerts.messages().contains(QStringLiteral("Export Complete")); },
                                10000));

    const QDir exported(QDir(chosen).filePath(QStringLiteral("Timeline_SourceFiles")));
    for (const char* name : {"20210410.html", "20210411.html", "index.html"})
        EXPECT_TRUE(QFileInfo(exported.filePath(QString::fromLatin1(name))).isFile()) << name;
    // The photo's whole picture goes with its page.
    EXPECT_EQ(QFileInfo(exported.filePath(QStringLiteral("20210410/image0o.JPG"))).size(),
              QFileInfo(taken).size());
}

// A large collection takes a while to export: the progress window counts its pages, and Cancel, Escape or its
// close box stop the export after the page it writes. The export is not whole: nothing of it takes the
// folder's name, the chosen folder is as it was, and the alert says how far it came. A quit stops it the
// same way, says the same, and then quits.
TEST_F(PhotoPagesTest, AnExportStoppedMidwayLeavesTheFolderAsItWasAndSaysHowFarItCame)
{
    const QDateTime first(QDate(2021, 8, 1), QTime(9, 0));
    for (int day = 0; day < 5; ++day)
        photo(QStringLiteral("p%1.jpg").arg(day), QSize(640, 480), first.addDays(day));
    addPhotos();
    QStringList published;
    for (const VelkNSButton* tile : window->pageList().siteIconArray())
        published << tile->pagePublishFileName();
    // The five days, the summary, and the page the collection was made with.
    ASSERT_GE(published.size(), 6) << published.join(u' ').toStdString();
    const int total = int(published.size());

    constexpr int kStoppedAt = 2;
    const std::pair<const char*, std::function<void()>> stops[] = {
        {"Escape", ActionDuringJob::pressEscape},
        {"Cancel",
         [] { QTest::mouseClick(DataCentre::sharedProgressWindow()->cancelButton(), Qt::LeftButton); }},
        {"close box", [] { DataCentre::sharedProgressWindow()->close(); }},
        {"quit",
         [] {
             QTest::keySequence(QApplication::focusWidget() ? QApplication::focusWidget()
                                                            : QApplication::activeWindow(),
                                QKeySequence(QStringLiteral("Ctrl+Q")));
         }},
    };
    const QPointer<SKTWindowController> shown = window;
    for (const auto& [name, stop] : stops) {
        SCOPED_TRACE(name);
        const QString chosen = pathInHome(QStringLiteral("exports/") + QString::fromLatin1(name));
        QDir().mkpath(chosen);
        panels.choose({chosen});
        alerts.clear();
        {
            const ActionDuringJob stopping(
                [](int done, int, const QString& text) {
                    return done == kStoppedAt && text.endsWith(QLatin1String(".html"));
                },
                stop);
            QApplication::setActiveWindow(window);
            window->exportAllFileTo();
            // The quit takes the window once the export has told its end.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !shown || !shown->isExporting(); }, 30000));
            EXPECT_TRUE(stopping.acted());
            EXPECT_EQ(stopping.status(), QStringLiteral("Please wait: 2/%1 completed").arg(total));
            EXPECT_TRUE(stopping.progressWindowActive());
        }
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return alerts.messages().contains(QStringLiteral("Export Stopped")); }, 10000));
        EXPECT_FALSE(alerts.messages().contains(QStringLiteral("Export Complete")));
        const QDir exported(QDir(chosen).filePath(QStringLiteral("Timeline_SourceFiles")));
        // A quit says that the program is quitting, not to export again.
        EXPECT_EQ(
            alerts.records().last().informative,
            QStringLiteral("The export was stopped after 2 of %1 page(s). Nothing was written to\n%2\nwhich "
                           "is as it was before.")
                    .arg(total)
                    .arg(exported.path()) +
                (qstrcmp(name, "quit") == 0 ? QStringLiteral(" My Photos Drimble is quitting now.")
                                            : QStringLiteral(" Export again to have every page.")));
        // Neither the pages written before the stop nor anything beside: the chosen folder is as it was.
        EXPECT_TRUE(QDir(chosen).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            << QDir(chosen)
                   .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                   .join(u' ')
                   .toStdString();
        EXPECT_TRUE(DataCentre::sharedProgressWindow() == nullptr ||
                    !DataCentre::sharedProgressWindow()->isVisible());
    }
    EXPECT_TRUE(QTest::qWaitFor([] { return visibleWindows().isEmpty(); }, 10000))
        << visibleWindows().size() << " windows still shown";
}

} // namespace
