#include "TemplateTestSupport.h"

#include "canvas/factories/TextBoxArguments.h"
#include "canvas/view/SKTGraphicView.h"
#include "document/facade/SKTDocument.h"
#include "print/LabelPictures.h"
#include "print/WindowPrinting.h"
#include "window/pages/VelkNSButton.h"

#include <poppler-qt6.h>

#include <QCryptographicHash>
#include <QDirIterator>
#include <QImageReader>

// The sheet of the page the window shows is the page as the user sees it: an edit not saved yet is on the
// exported sheet, the page on disk stays as it was saved, and a page without edits shows on its labels what
// its saved picture shows.

namespace {

const QString kEditFill = QStringLiteral("00AA00");

class EditedPageSheetTest : public TemplateAppTest, public testing::WithParamInterface<QString> {
protected:
    // The product's first page from its template, saved once so its stored picture is as fine as a sheet
    // prints it; null when none opened.
    SKTWindowController* savedNewPage()
    {
        launchAs(GetParam());
        SKTWindowController* window = openNewPageFromChooser();
        if (!window)
            return nullptr;
        // As a page whose sheet sets its screenshots to the sheet's canvas width: its stored picture is then
        // twice as wide as its canvas, finer than the sheet prints it.
        PageCanvasState& canvas = window->document()->canvasState();
        canvas.screenshotSize = canvas.canvasWidth;
        // A first design, saved.
        TextBoxArguments first;
        first.text = QStringLiteral("Saved");
        first.frame = QRectF(10, 10, canvas.canvasWidth / 5.0, canvas.canvasHeight / 5.0);
        first.font = QFont(QStringLiteral("Lato"), 18);
        window->graphicView()->addTextBox(first);
        // A design on its own is named at its first save.
        if (window->document()->fileLocation().isEmpty()) {
            QDir().mkpath(pathInHome(QStringLiteral("documents")));
            panels.choose({pathInHome(QStringLiteral("documents/Design"))});
        }
        delegate->sendActionNamed(QStringLiteral("saveDocument"));
        EXPECT_FALSE(window->document()->isDocumentEdited());
        alerts.clear();
        return window;
    }

    // Every file of the page on disk with its contents' hash: the page document and its folder.
    static QMap<QString, QByteArray> pageOnDisk(SKTDocument& page)
    {
        QMap<QString, QByteArray> files;
        const auto add = [&files](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                files.insert(path, QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256));
        };
        add(page.fileLocation());
        for (QDirIterator it(page.pageFolderPath(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            add(it.next());
        return files;
    }

    // File > Export > PDF Sheet into the file, its pages rendered at 72 dots per inch.
    QList<QImage> exportedSheets(SKTWindowController& window, const QString& name)
    {
        const QString path = pathInHome(QStringLiteral("out/") + name);
        QDir().mkpath(QFileInfo(path).path());
        panels.choose({path});
        WindowPrinting& printing = WindowPrinting::of(window);
        QSignalSpy composed(&printing, &WindowPrinting::compositionFinished);
        QAction* item = delegate->mainMenu().item(QStringLiteral("exportPDFSheetCopyMenuItem"));
        EXPECT_NE(item, nullptr);
        if (!item)
            return {};
        delegate->validateAllMenuItems();
        item->trigger();
        if (printing.isComposing()) {
            EXPECT_TRUE(composed.wait(180000));
        }
        for (const ScriptedAlerts::Record& alert : alerts.records())
            ADD_FAILURE() << qPrintable(alert.message) << ": " << qPrintable(alert.informative);
        QFile file(QFileInfo::exists(path) ? path : path + QStringLiteral(".pdf"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const auto document = Poppler::Document::loadFromData(file.readAll());
        QList<QImage> sheets;
        for (int index = 0; document && index < document->numPages(); ++index)
            sheets.append(document->page(index)->renderToImage(72, 72));
        return sheets;
    }

    // The pixels of the edit's green on all the sheets.
    static qsizetype greenPixels(const QList<QImage>& sheets)
    {
        qsizetype count = 0;
        for (const QImage& sheet : sheets) {
            for (int y = 0; y < sheet.height(); ++y) {
                for (int x = 0; x < sheet.width(); ++x) {
                    const QColor colour = sheet.pixelColor(x, y);
                    count += colour.green() > 140 && colour.red() < 60 && colour.blue() < 60;
                }
            }
        }
        return count;
    }
};

// The share of the pixels, of two images of the same size, that differ by more than antialiasing does.
double differingShare(const QImage& first, const QImage& second)
{
    const QImage a = first.convertToFormat(QImage::Format_RGB32);
    const QImage b = second.convertToFormat(QImage::Format_RGB32);
    qsizetype differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            differing += std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                   std::abs(qBlue(p) - qBlue(q))}) > 48;
        }
    }
    return double(differing) / std::max<qsizetype>(1, qsizetype(a.width()) * a.height());
}

} // namespace

TEST_P(EditedPageSheetTest, AnEditNotSavedIsOnThePdfSheetAndThePageOnDiskIsUnchanged)
{
    SKTWindowController* window = savedNewPage();
    ASSERT_NE(window, nullptr);
    const QList<QImage> before = exportedSheets(*window, QStringLiteral("before.pdf"));
    ASSERT_FALSE(before.isEmpty()) << "no PDF sheet was written";
    const QMap<QString, QByteArray> saved = pageOnDisk(*window->document());
    ASSERT_FALSE(saved.isEmpty());

    // A green box with a text over the middle of the page, as the user adds one.
    const PageCanvasState& canvas = window->document()->canvasState();
    TextBoxArguments box;
    box.text = QStringLiteral("Not saved yet");
    box.frame = QRectF(canvas.canvasWidth / 4.0, canvas.canvasHeight / 4.0, canvas.canvasWidth / 2.0,
                       canvas.canvasHeight / 2.0);
    box.fillColor = kEditFill;
    box.font = QFont(QStringLiteral("Lato"), 18);
    window->graphicView()->addTextBox(box);
    ASSERT_TRUE(window->document()->isDocumentEdited());

    const QList<QImage> after = exportedSheets(*window, QStringLiteral("after.pdf"));
    ASSERT_FALSE(after.isEmpty()) << "no PDF sheet was written";
    EXPECT_GT(greenPixels(after), greenPixels(before) + 100) << "the edit is not on the sheet";
    EXPECT_EQ(pageOnDisk(*window->document()), saved);
    EXPECT_TRUE(window->document()->isDocumentEdited());
}

// A page without edits is drawn over the part of the page its stored picture shows: its label looks as the
// stored picture does.
TEST_P(EditedPageSheetTest, TheLabelOfAnUneditedPageShowsWhatItsStoredPictureShows)
{
    SKTWindowController* window = savedNewPage();
    ASSERT_NE(window, nullptr);
    // A page without a tile (a design on its own) is drawn all the same.
    VelkNSButton* tile =
        window->findCurrentlySelectedVelkButton(QFileInfo(window->document()->fileLocation()).fileName());
    const QString storedPath = window->document()->pageFolderPath() + QStringLiteral("@2x.png");
    QImageReader stored(storedPath);
    const QSize size = stored.size();
    ASSERT_TRUE(size.isValid()) << qPrintable(storedPath);
    const LabelSheetJob::Label label = LabelPictures(*window, size).labelsOf({tile}).constFirst();
    const QImage drawn = label.path.isEmpty() ? label.drawnImage() : QImage(label.path);
    ASSERT_EQ(drawn.size(), size);
    // The same up to the edges' antialiasing.
    EXPECT_LT(differingShare(drawn, stored.read()), 0.005);
}

INSTANTIATE_TEST_SUITE_P(Products, EditedPageSheetTest,
                         testing::Values(QStringLiteral("Fennick Label Designer Pro"),
                                         QStringLiteral("Blue Skellow Envelope Designer"),
                                         QStringLiteral("Tazmir Greeting Card Designer")),
                         productTestName);
