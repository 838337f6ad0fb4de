#include "WindowTestSupport.h"

#include "canvas/factories/StandardCell.h"
#include "canvas/factories/TableProperties.h"
#include "document/PageFixpoint.h"
#include "model/GraphicKinds.h"
#include "model/SKTGalleryGrid.h"
#include "model/SKTTable.h"
#include "model/text/LaidOutText.h"
#include "platform/Bundle.h"
#include "platform/Format.h"
#include "profile/ProductSelection.h"
#include "profile/print/PrintSheetCatalogue.h"

#include <QApplication>
#include <QPointer>
#include <QScrollBar>

// A page document saved from its window, with further windows on it drawing other parts of the page: what
// is saved depends on the page alone, not on which window drew what.

namespace {

using PageFixpoint::Entries;

const QString kDisplayNameKey = QStringLiteral("CFBundleDisplayName");
// A product with a canvas far taller than a window, and page titles.
const QString kProduct = QStringLiteral("HTML Velk Pro");
// Where the far objects start: well below what a window shows at 100 %.
constexpr int kFarTop = 3000;
const QColor kPictureColor = QColor(20, 40, 220);

class PageWindowsSavingTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        m_displayName = Bundle::main().infoValue(kDisplayNameKey);
        Bundle::main().setInfoValue(kDisplayNameKey, kProduct);
        DataCentre::runAppSpecificSetups();
        ProductProfile& profile = DataCentre::mutableProfile();
        profile.canvasScale = 1.0f;
        profile.zoomFactors = zoomTitles();
        profile.workingFolderPath = pathInHome(QStringLiteral("work/x")).chopped(2);
        profile.receivedPagesFolderName = QStringLiteral("0000Received_Pages");
        profile.tempSaveFolder = pathInHome(QStringLiteral("work/tempSave000000"));
        QDir().mkpath(QDir(profile.workingFolderPath).filePath(profile.receivedPagesFolderName));
    }
    void TearDown() override
    {
        for (const QPointer<SKTWindowController>& further : furtherWindows) {
            if (further)
                further->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Bundle::main().setInfoValue(kDisplayNameKey, m_displayName);
        DataCentre::loadPrintLabels();
        WindowTest::TearDown();
    }

    // A shown window on a new page of the product, its page folder in the test's home.
    SKTWindowController& openPageWindow()
    {
        SKTWindowController& window = openWindow();
        preparePage(*window.document());
        return window;
    }

    void preparePage(SKTDocument& document)
    {
        document.setTempSavePathLocal(
            pathInHome(QStringLiteral("work/page%1/x").arg(documents.size())).chopped(2));
        document.setPageFileExtension(QStringLiteral("html"));
    }

    // A window on the page document at `path`, as opening it does.
    SKTWindowController& reopen(const QString& path)
    {
        SKTDocument& document = newDocument();
        preparePage(document);
        document.setFileLocation(path);
        EXPECT_TRUE(document.refreshDocument().ok()) << path.toStdString();
        windows.push_back(std::make_unique<SKTWindowController>(document));
        SKTWindowController& window = *windows.back();
        window.resize(1400, 900);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return window;
    }

    // Saves the page as a page document named "home" in a folder of its own and answers its files.
    Entries save(SKTDocument& document, const QString& folder)
    {
        const QString path =
            pathInHome(folder + QStringLiteral("/home.") + DataCentre::profile().documentExtension);
        const DocumentResult saved = document.saveThisPage(path, 0);
        EXPECT_TRUE(saved.ok()) << saved.error.toStdString();
        lastSaved = path;
        return PageFixpoint::entriesOf(path);
    }

    // The further window the Windows menu's "New Window" opens on the window's page.
    SKTWindowController* newWindowOn(SKTWindowController& window)
    {
        const QList<QWidget*> before = QApplication::topLevelWidgets();
        window.newDocumentWindow();
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* further = qobject_cast<SKTWindowController*>(widget);
            if (further && !before.contains(widget)) {
                furtherWindows << further;
                further->resize(1400, 900);
                EXPECT_TRUE(QTest::qWaitForWindowExposed(further));
                return further;
            }
        }
        ADD_FAILURE() << "no further window";
        return nullptr;
    }

    // The page text of the saved files.
    static QString pageOf(const Entries& entries)
    {
        for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
            if (it.key().endsWith(QStringLiteral(".html")))
                return QString::fromUtf8(it.value());
        }
        return {};
    }

    static void expectSameFiles(const Entries& first, const Entries& second)
    {
        EXPECT_FALSE(first.isEmpty());
        EXPECT_EQ(first.keys(), second.keys());
        for (auto it = first.cbegin(); it != first.cend(); ++it) {
            EXPECT_TRUE(second.value(it.key()) == it.value())
                << it.key().toStdString() << '\n'
                << PageFixpoint::firstDifferingLine(it.value(), second.value(it.key())).toStdString();
        }
    }

    QString lastSaved;
    QList<QPointer<SKTWindowController>> furtherWindows;

private:
    QString m_displayName;
};

std::shared_ptr<TransformView> picture(const QString& name, int column)
{
    auto record = TransformView::initWithFrame(QRectF(0, 0, 160, 90));
    QImage image(160, 90, QImage::Format_ARGB32);
    image.fill(kPictureColor);
    record->setImage(image);
    record->setImageName(name);
    record->setImageType(QStringLiteral("PNG"));
    record->setOriginalWidth(image.width());
    record->setOriginalHeight(image.height());
    record->setGroupNumber(-99);
    record->setRowSpot(0);
    record->setColumnSpot(column);
    return record;
}

// Objects the first window shows, and far below them the ones a drawing used to change: a text box and a
// table whose borders are drawn with a width of 0, a dashed line of width 0 and a gallery of two pictures.
void buildSpreadPage(SKTWindowController& window)
{
    SKTDocument& document = *window.document();
    window.addGraphicViewTextBox(QStringLiteral("In view"), {}, -99, QRectF(40, 40, 300, 60));
    window.addGraphicViewTextBox(QStringLiteral("Dashed far below"), {}, -99, QRectF(40, kFarTop, 300, 60));
    const std::shared_ptr<SKTGraphic> box = document.graphics().first();
    box->setBorderStyle(QStringLiteral("dashed"));
    box->setBorderWidth(0);

    const std::shared_ptr<SKTGraphic> line = GraphicKinds::make(QStringLiteral("SKTLine"));
    ASSERT_TRUE(line->initWithProperties({
        {QStringLiteral("beginPoint"), Format::point(QPointF(40, kFarTop + 100))},
        {QStringLiteral("endPoint"), Format::point(QPointF(400, kFarTop + 100))},
        {QStringLiteral("borderStyle"), QStringLiteral("dashed")},
        {QStringLiteral("borderWidth"), QStringLiteral("0")},
        {QStringLiteral("opacity"), QStringLiteral("1")},
    }));
    document.insertGraphics({line}, {0});

    myTextViewList cells;
    for (int column = 0; column < 2; ++column) {
        std::shared_ptr<myTextView> cell = newStandardCell(QStringLiteral("Cell %1").arg(column), 0, column);
        cell->setWidth(120);
        cell->setHeight(40);
        cells << cell;
    }
    GraphicPropertyDictionary table =
        TableProperties::plainTable(QRectF(40, kFarTop + 200, 260, 60), 2, 1, 5, cells);
    table.insert(QStringLiteral("borderWidth"), QStringLiteral("0"));
    document.insertGraphics({TableProperties::newTable(table)}, {0});

    window.graphicView()->addImageGallery_drag(QPointF(40, kFarTop + 400));
    const auto gallery = std::dynamic_pointer_cast<SKTGalleryGrid>(document.graphics().first());
    ASSERT_TRUE(gallery);
    gallery->addIntoImageArray(picture(QStringLiteral("image41"), 0));
    gallery->addIntoImageArray(picture(QStringLiteral("image42"), 1));
}

// The pixels of the window's canvas as it shows them, scrolled down to `top`.
QImage drawnFrom(SKTWindowController& window, int top)
{
    window.zoomingScrollView()->verticalScrollBar()->setValue(top);
    QCoreApplication::processEvents();
    return window.zoomingScrollView()->viewport()->grab().toImage();
}

bool showsColor(const QImage& image, const QColor& color)
{
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            if (image.pixelColor(x, y) == color)
                return true;
        }
    }
    return false;
}

TEST_F(PageWindowsSavingTest, ASecondWindowDrawingThePageChangesNothingSaved)
{
    SKTWindowController& first = openPageWindow();
    buildSpreadPage(first);
    ASSERT_FALSE(HasFatalFailure());
    const Entries before = save(*first.document(), QStringLiteral("saved/before"));

    SKTWindowController* second = newWindowOn(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->document(), first.document());
    const PageFixpoint::Dictionaries drawnBefore = PageFixpoint::dictionariesOf(*first.document());
    EXPECT_TRUE(showsColor(drawnFrom(*second, kFarTop - 100), kPictureColor))
        << "the second window shows the gallery";
    const PageFixpoint::Dictionaries drawnAfter = PageFixpoint::dictionariesOf(*first.document());
    ASSERT_EQ(drawnAfter.size(), drawnBefore.size());
    for (qsizetype i = 0; i < drawnBefore.size(); ++i)
        EXPECT_EQ(drawnAfter.at(i), drawnBefore.at(i))
            << "object " << i << '\n'
            << PageFixpoint::differences(drawnBefore.at(i), drawnAfter.at(i)).toStdString();

    expectSameFiles(before, save(*first.document(), QStringLiteral("saved/after")));
    // The gallery's pictures are saved with it.
    for (const char* name : {"image41", "image42"}) {
        const QStringList files = before.keys().filter(QLatin1String(name));
        EXPECT_FALSE(files.isEmpty()) << name;
    }
}

TEST_F(PageWindowsSavingTest, TheFirstSaveKeepsThePageTitleAndTheWebFontOfItsText)
{
    SKTWindowController& window = openPageWindow();
    window.document()->setPageOfficialName(QStringLiteral("Welcome"));
    window.addGraphicViewTextBox(QStringLiteral("Hello"), {}, -99, QRectF(40, 40, 300, 60));
    const Entries first = save(*window.document(), QStringLiteral("saved/first"));
    const QString page = pageOf(first);
    EXPECT_TRUE(page.contains(QStringLiteral("<title>Welcome</title>"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("fonts.googleapis.com/css?family=Actor|")))
        << page.toStdString();

    SKTWindowController& reopened = reopen(lastSaved);
    EXPECT_EQ(reopened.document()->pageOfficialName(), QStringLiteral("Welcome"));
    expectSameFiles(first, save(*reopened.document(), QStringLiteral("saved/reopened")));
}

TEST_F(PageWindowsSavingTest, ASaveLaysEachTextOutOnceForItsLinesAndItsScreenshots)
{
    SKTWindowController& made = openPageWindow();
    // Enough texts for their layouts to be shared out among threads, most of them below what a window shows.
    constexpr int kTexts = 40;
    for (int i = 0; i < kTexts; ++i)
        made.addGraphicViewTextBox(QStringLiteral("Text box %1 with words enough for three lines").arg(i), {},
                                   -99, QRectF(40, 40 + i * 150, 120, 80));
    save(*made.document(), QStringLiteral("saved/made"));
    // Opened again, the texts wait as read from the page until a paint or a save lays them out.
    SKTWindowController& reopened = reopen(lastSaved);
    const quint64 beforeSave = LaidOutText::layoutsMade();
    const Entries first = save(*reopened.document(), QStringLiteral("saved/first"));
    EXPECT_LE(LaidOutText::layoutsMade() - beforeSave, quint64(kTexts))
        << "the layout that gives a text's lines draws it in the screenshots";
    const quint64 afterFirst = LaidOutText::layoutsMade();
    expectSameFiles(first, save(*reopened.document(), QStringLiteral("saved/second")));
    EXPECT_EQ(LaidOutText::layoutsMade(), afterFirst) << "no unchanged text is laid out again";
    const QString page = pageOf(first);
    EXPECT_GE(page.count(QStringLiteral("<span class=textline>")), 2 * kTexts) << page.toStdString();
}

} // namespace
