#include "TemplateTestSupport.h"

#include "app/menus/ProductMenuTable.h"
#include "canvas/factories/ObjectFactory.h"
#include "canvas/factories/TextBoxArguments.h"
#include "canvas/view/SKTGraphicView.h"
#include "print/FontOrnamentWindowController.h"
#include "print/PrintPanel.h"
#include "print/WindowPrinting.h"
#include "profile/print/PrintCanvas.h"
#include "publish/PageSnapshot.h"
#include "support/TextLines.h"
#include "support/WaitUntil.h"
#include "window/SKTWindowController.h"

#include <QClipboard>
#include <QPrinter>
#include <QProcess>
#include <QSignalSpy>

#include <algorithm>
#include <cmath>

// A new user's first page in every product, a paragraph pasted into a box near the page's bottom so that it
// grows below the page. Where the canvas grows the page to show every line, every output of the page that the
// product offers (the PNG picture, the PDF, All Pages To PDF, the PDF sheet and the print into a PDF file)
// shows the same lines, none cut; where the page keeps the edge of its stock, the canvas shows that edge and
// the user is told that the text is cut.

namespace {

// The paragraph is drawn in this colour on a white box: its ink is told apart from the page's own.
const QString kInkColour = QStringLiteral("FF00FF");

bool isInk(QRgb pixel)
{
    return qRed(pixel) > 150 && qBlue(pixel) > 150 && qGreen(pixel) < 120 &&
           std::abs(qRed(pixel) - qBlue(pixel)) < 60;
}

// The paragraph's lines as a picture shows them: runs of rows holding its ink (between two lines lies a row
// of none, where neither the descenders above nor the ascenders below reach, though at some scales two lines
// touch), how far down from its first ink to its last the ink reaches on each picture, and how wide it is.
struct PictureLines {
    int lines = 0;
    int inkExtent = 0;
    int inkWidth = 0;
    int pictures = 0;

    // The ink's extent for its width: a cut line takes a line's height off it, whatever the scale.
    double tallness() const { return inkWidth > 0 ? double(inkExtent) / inkWidth : 0; }
};

PictureLines linesOf(const QList<QImage>& pictures)
{
    // A run this short is a speck of smoothing, not a line of text.
    constexpr int kShortestLine = 3;
    PictureLines seen;
    int left = std::numeric_limits<int>::max();
    int right = -1;
    for (const QImage& given : pictures) {
        const QImage picture = given.convertToFormat(QImage::Format_ARGB32);
        int run = 0;
        int first = -1;
        int last = -1;
        const auto endRun = [&seen, &run] {
            seen.lines += run >= kShortestLine;
            run = 0;
        };
        for (int y = 0; y < picture.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            bool inked = false;
            for (int x = 0; x < picture.width(); ++x) {
                if (!isInk(row[x]))
                    continue;
                inked = true;
                left = std::min(left, x);
                right = std::max(right, x);
            }
            if (inked) {
                first = first < 0 ? y : first;
                last = y;
                ++run;
            }
            if (!inked)
                endRun();
        }
        endRun();
        seen.inkExtent += first < 0 ? 0 : last - first + 1;
        ++seen.pictures;
    }
    seen.inkWidth = right < left ? 0 : right - left + 1;
    return seen;
}

// The pages of a PDF file as pdftoppm draws them.
QList<QImage> rasterised(const QString& pdf)
{
    const QString folder = pdf + QStringLiteral(".pages");
    QDir().mkpath(folder);
    const QString prefix = QDir(folder).filePath(QStringLiteral("page"));
    EXPECT_EQ(QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("144"),
                                                             QStringLiteral("-png"), pdf, prefix}),
              0)
        << pdf.toStdString();
    QList<QImage> pages;
    for (const QString& page :
         QDir(folder).entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name))
        pages << QImage(QDir(folder).filePath(page));
    return pages;
}

// The outputs that draw the page, by the menu item that makes each and the file it is written into.
struct Output {
    const char* outlet;
    const char* file;
};

const Output kOutputs[] = {
    {"exportToPNGMenuItem", "out/page.png"},
    {"exportToPDFMenuItem", "out/page.pdf"},
    {"exportAllToPDFMenuItem", "out/all.pdf"},
    {"exportPDFSheetCopyMenuItem", "out/sheet.pdf"},
    {"printPageMenuItem", nullptr},
};

class GrownPageOutputTest : public TemplateAppTest, public testing::WithParamInterface<QString> {
protected:
    void SetUp() override
    {
        TemplateAppTest::SetUp();
        PrintPanel::setResponder([this](QPrinter& printer) {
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

    QString printedPath() const { return pathInHome(QStringLiteral("out/printed.pdf")); }

    // A white box of one word near the bottom of the page, the paragraph pasted over its word in the box's
    // editor on the canvas, and the editing ended as a click beside the box ends it.
    std::shared_ptr<SKTGraphic> pasteParagraphNearBottom(SKTWindowController& window)
    {
        SKTGraphicView& canvas = *window.graphicView();
        const QSizeF page(PageSnapshot::snapshotSize(*window.document()));
        TextBoxArguments box;
        box.text = QStringLiteral("Title");
        box.frame = QRectF(20, std::max(0.0, page.height() - 60), std::min(400.0, page.width() - 40), 40);
        box.fillColor = QStringLiteral("FFFFFF");
        box.textColor = kInkColour;
        box.font = QFont(QStringLiteral("Helvetica Neue"));
        box.font.setPointSizeF(15);
        canvas.objectFactory().addTextBox(box);
        const std::shared_ptr<SKTGraphic> text = window.document()->graphics().front();
        canvas.startEditingGraphic(text);
        QWidget* editor = canvas.editingView();
        EXPECT_NE(editor, nullptr) << "the box is edited on the canvas";
        if (!editor)
            return text;
        QApplication::clipboard()->setText(kLongParagraph);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        canvas.stopEditing();
        // The canvas follows the page once the event loop is back.
        QTest::qWait(50);
        return text;
    }

    // The canvas's own picture of the paragraph's box, zoomed to the scale given.
    static QImage canvasPictureOf(SKTGraphicView& canvas, const SKTGraphic& text, double scale)
    {
        const double shown = canvas.canvasScale();
        canvas.setCanvasScale(scale);
        QCoreApplication::processEvents();
        const QImage picture =
            canvas.grab(canvas.canvasTransform().mapRect(text.bounds()).toAlignedRect()).toImage();
        canvas.setCanvasScale(shown);
        return picture;
    }

    // The pictures the output wrote, or none when the product does not offer it.
    QList<QImage> picturesOf(SKTWindowController& window, const Output& output)
    {
        QAction* item = delegate->mainMenu().item(QString::fromLatin1(output.outlet));
        if (!item || !delegate->mainMenu().isReachable(item))
            return {};
        delegate->validateAllMenuItems();
        if (!item->isEnabled())
            return {};
        const QString path = output.file ? pathInHome(QString::fromLatin1(output.file)) : printedPath();
        QDir().mkpath(QFileInfo(path).path());
        if (output.file)
            panels.choose({path});
        WindowPrinting& printing = WindowPrinting::of(window);
        QSignalSpy composed(&printing, &WindowPrinting::compositionFinished);
        item->trigger();
        if (printing.isComposing()) {
            EXPECT_TRUE(composed.wait(180000)) << output.outlet;
        }
        if (path.endsWith(QLatin1String(".png")))
            return {QImage(path)};
        EXPECT_TRUE(QFileInfo::exists(path))
            << output.outlet << " wrote nothing; alerts: " << alerts.messages().join(u'|').toStdString();
        return QFileInfo::exists(path) ? rasterised(path) : QList<QImage>();
    }
};

} // namespace

TEST_P(GrownPageOutputTest, EveryOutputShowsTheLinesTheCanvasShowsOrTheUserIsToldOfTheEdge)
{
    launchAs(GetParam());
    SKTWindowController* window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    alerts.clear();
    SKTGraphicView& canvas = *window->graphicView();
    const QSizeF page(PageSnapshot::snapshotSize(*window->document()));
    const std::shared_ptr<SKTGraphic> text = pasteParagraphNearBottom(*window);
    ASSERT_GT(text->bounds().bottom(), page.height()) << "the paragraph runs past the page's bottom";

    if (DataCentre::pagesLieOnASheet(DataCentre::profile())) {
        // The canvas ends where the label's picture and print end, and says so once.
        EXPECT_EQ(canvas.height(), int(std::ceil(canvas.canvasSize().height() * canvas.canvasScale())));
        EXPECT_EQ(PageSnapshot::snapshotSize(*window->document()).height(), int(page.height()));
        ASSERT_EQ(alerts.records().size(), 1) << alerts.messages().join(u'|').toStdString();
        EXPECT_TRUE(
            alerts.records().first().message.startsWith(QLatin1String("A text runs past the edge of the")))
            << alerts.records().first().message.toStdString();
        EXPECT_TRUE(alerts.records().first().informative.contains(QLatin1String("Our small bakery")));
        // Looking again at the same cut text tells nothing more.
        text->setBounds(text->bounds().translated(1, 0));
        QTest::qWait(50);
        EXPECT_EQ(alerts.records().size(), 1);
        return;
    }
    EXPECT_EQ(alerts.messages(), QStringList()) << "a page that grows cuts nothing and says nothing";
    EXPECT_GE(canvas.height(), int(text->bounds().bottom() * canvas.canvasScale()))
        << "the canvas grows to show the paragraph";
    window->deSelectAllObjects();
    const PictureLines atPointSize = linesOf({canvasPictureOf(canvas, *text, 1.0)});
    ASSERT_GT(atPointSize.lines, 5) << "the canvas shows the paragraph's lines";
    for (const Output& output : kOutputs) {
        alerts.clear();
        const QList<QImage> pictures = picturesOf(*window, output);
        if (pictures.isEmpty())
            continue;
        const PictureLines put = linesOf(pictures);
        ASSERT_GT(put.inkWidth, 0) << output.outlet << ": the paragraph is missing";
        // The canvas zoomed to the output's scale on paper or in pixels draws the lines as the output does.
        const PictureLines shown =
            linesOf({canvasPictureOf(canvas, *text, double(put.inkWidth) / atPointSize.inkWidth)});
        // Two lines that touch at one scale may not at another; a page continued on a further sheet may cut
        // a line between two sheets.
        EXPECT_GE(put.lines, shown.lines - 1) << output.outlet << ": lines cut";
        EXPECT_LE(put.lines, shown.lines + put.pictures) << output.outlet;
        EXPECT_NEAR(put.tallness() / shown.tallness(), 1.0, 0.04) << output.outlet << ": the ink's extent";
    }
}

INSTANTIATE_TEST_SUITE_P(Products, GrownPageOutputTest, testing::ValuesIn(productsThatEditTheirPages()),
                         productTestName);
