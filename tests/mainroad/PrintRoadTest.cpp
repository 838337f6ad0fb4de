#include "MainRoadSupport.h"

#include "model/SKTImage.h"
#include "model/SKTText.h"
#include "print/PaperSizes.h"
#include "print/PrintPanel.h"
#include "print/SheetGrid.h"
#include "print/WindowPrinting.h"
#include "profile/DataCentre.h"
#include "profile/LabelTemplateHelper.h"
#include "profile/print/PrintCanvas.h"
#include "publish/PageSnapshot.h"
#include "support/PageDocumentText.h"

#include <poppler-qt6.h>

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSignalSpy>

#include <queue>

// Every print product as its user meets it: a new page from the blank template (or the first page the
// product offers where it has none) with a text box and a picture of known proportions, printed to a PDF
// file through the product's own print item on its default sheet and on another (a page without a sheet on
// the paper the print panel offers and on another the user picks there), and exported through its own export
// item where it has one. The PDF is read back: every label holds the design in the canvas's proportions, on
// its spot, nothing cut off. Each sheet picked makes the canvas the label's shape, and the page keeps its
// sheet through save and reopen.

namespace {

constexpr double kRenderDpi = 200;
constexpr double kPointsPerInch = 72;

// The picture placed on every design: two halves of strong colours, twice as wide as high.
const QColor kLeftHalf(0xD0, 0x20, 0x20);
const QColor kRightHalf(0x20, 0x40, 0xD0);
constexpr double kPictureAspect = 2.0;

QImage halvesPicture()
{
    QImage image(200, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 100, 100, kLeftHalf);
    painter.fillRect(100, 0, 100, 100, kRightHalf);
    return image;
}

bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 40 && std::abs(a.green() - b.green()) <= 40 &&
           std::abs(a.blue() - b.blue()) <= 40;
}

// The bounding boxes of the connected areas of the colour, in pixels; areas of a few pixels are noise.
QList<QRect> areasOf(const QImage& image, const QColor& colour)
{
    const int w = image.width(), h = image.height();
    std::vector<char> seen(size_t(w) * h, 0);
    QList<QRect> areas;
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if (seen[size_t(y) * w + x] || !near(QColor(line[x]), colour))
                continue;
            QRect box(x, y, 1, 1);
            int count = 0;
            std::queue<QPoint> todo;
            todo.push(QPoint(x, y));
            seen[size_t(y) * w + x] = 1;
            while (!todo.empty()) {
                const QPoint p = todo.front();
                todo.pop();
                ++count;
                box |= QRect(p, QSize(1, 1));
                for (const QPoint& d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (q.x() < 0 || q.y() < 0 || q.x() >= w || q.y() >= h || seen[size_t(q.y()) * w + q.x()])
                        continue;
                    if (!near(image.pixelColor(q), colour))
                        continue;
                    seen[size_t(q.y()) * w + q.x()] = 1;
                    todo.push(q);
                }
            }
            if (count > 20)
                areas.append(box);
        }
    }
    return areas;
}

// The pictures on a rendered page: each left half joined with the right half that starts where it ends.
QList<QRectF> picturesOn(const QImage& page)
{
    const QList<QRect> lefts = areasOf(page, kLeftHalf);
    const QList<QRect> rights = areasOf(page, kRightHalf);
    QList<QRectF> pictures;
    for (const QRect& left : lefts) {
        // Smoothing blends a seam of a few pixels, more on a larger picture.
        const int seam = std::max(4, left.height() / 50);
        for (const QRect& right : rights) {
            if (std::abs(right.left() - left.right()) <= seam && std::abs(right.top() - left.top()) <= seam &&
                std::abs(right.bottom() - left.bottom()) <= seam)
                pictures.append(QRectF(left.topLeft(), QPointF(right.right() + 1, right.bottom() + 1)));
        }
    }
    return pictures;
}

// How one product prints: the page it starts from, the item that prints a sheet, the alerts it asks, and
// the export item.
struct PrintProduct {
    QString name;
    QString category;    // the template chooser's category holding the first page
    QString thumbnail;   // the start of that page's file name
    QString popup;       // the template pop-up the product shows; none where the page has no sheet
    QString otherSheet;  // a sheet of its list besides the default one, or without a sheet another paper
    QString printAction; // a menu item's action, or a toolbar item's name
    bool toolbarItem = false;
    QStringList answers;     // what the print road asks, in order
    QString exportAction;    // a File > Export item writing the design to a PDF file; none when empty
    int designedPanels = -1; // where the print puts several pages on a sheet, the pages holding the design
    QStringList sheetAnswers = {"Change", "No"}; // what picking another sheet asks, in order
    bool acrossPaperWidth =
        false; // the print is the page's image fitted to the paper's width from its top left
    // Where the export holds one label per page of the project (a sheet of different labels), rather than
    // the page's own picture at its size.
    bool exportsSheet = true;
};

void PrintTo(const PrintProduct& product, std::ostream* os)
{
    *os << product.name.toStdString();
}

// The paper the print panel offers first where the page names none.
const QString kPanelPaper = QStringLiteral("na-letter");

const PrintProduct kProducts[] = {
    {"Tazmir Label Maker",
     "Blank",
     "Blank.",
     "templateSelectionPopupButton",
     "Label - 10 Per Letter Sheet",
     "printSheetWithSameLabels",
     false,
     {},
     {}},
    {"Tazmir Flyer Maker Pro",
     "Blank",
     "Blank.",
     "flyerTemplateSelectionPopupButton",
     "A4 - Portrait",
     "printPage",
     false,
     {},
     {}},
    {"Blue Skellow Business Card Designer",
     "89 × 51 mm (3.5 × 2 in)",
     "Classic.",
     "quorvikBusinessCardDesignerPopupButton",
     "Business Card - 10 Per A4 Sheet",
     "printBusinessCardToolbarItem",
     true,
     {"Print Full Sheet"},
     {},
     -1,
     {"Change"}},
    {"Blue Skellow Envelope Designer",
     "105 x 241mm (4.125 x 9.5\") #10",
     "Return.",
     "blueSkellowEnvelopePopupButton",
     "Envelope #9 3.875\" x 8.875\"",
     "printSheetWithSameLabels",
     false,
     {},
     {}},
    {"Tazmir Greeting Card Designer",
     "Letter Half Fold - 8.5\" x 5.5\"",
     "Thanks.",
     "foldingCardTemplateSelectionPopupButton",
     "Card - A4 Sheet Vertical Half Fold (5.85\" x 8.3\")",
     "printCard",
     false,
     {"Front and Back"},
     {},
     1},
    {"Blue Skellow eCard Designer",
     "Blank",
     "Blank.",
     "quorvikEcardDesignerPopupButton",
     "Post Card - 5\" x 7\"",
     "printPage",
     false,
     {},
     {},
     -1,
     {"Change"},
     true},
    {"Tazmir PDF Author",
     "Blank",
     "Blank.",
     "manualTemplateSelectionPopupButton",
     "A4 - Portrait HD",
     "printManual",
     false,
     {},
     "putTogetherPDFFiles"},
    {"Student Varrows",
     "Blank",
     "Blank.",
     {},
     "A4",
     "printPage",
     false,
     {},
     "exportPDFPage",
     -1,
     {},
     true,
     false},
    {"All My Wendrils",
     "Blank",
     "Blank.",
     {},
     "A4",
     "printPage",
     false,
     {},
     "exportPDFPage",
     -1,
     {},
     true,
     false},
};

// Where the labels of a printed or exported page lie on its paper, in points, and the part of the canvas each
// label shows.
struct PaperLayout {
    QSizeF paper;
    QList<QRectF> labels; // in the order they are filled
    QSizeF design;
};

class PrintRoadTest : public MainRoadTest, public ::testing::WithParamInterface<PrintProduct> {
protected:
    void SetUp() override
    {
        MainRoadTest::SetUp();
        PrintPanel::setResponder([this](QPrinter& printer) {
            // The user's choice of paper in the panel, where the page names none.
            if (!panelPaper.isEmpty())
                printer.setPageSize(pageSizeForPaperName(panelPaper));
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printedPath());
            return true;
        });
    }
    void TearDown() override
    {
        PrintPanel::setResponder({});
        MainRoadTest::TearDown();
    }

    QString printedPath() const { return pathInHome(QStringLiteral("printed.pdf")); }

    // Where the design goes: the canvas, which is one label of the sheet, or on a page without a sheet the
    // product's new page size.
    QSizeF designArea(SKTWindowController& window) const
    {
        if (GetParam().popup.isEmpty())
            return QSizeF(DataCentre::profile().defaultPageWidth, DataCentre::profile().defaultPageHeight);
        return window.graphicView()->canvasSize();
    }

    // The design: a text box and the picture, placed well inside the area whatever its shape.
    void design(SKTWindowController& window)
    {
        const QSizeF canvas = designArea(window);
        window.addGraphicViewTextBox(QStringLiteral("Hello"), QString(), -99,
                                     QRectF(canvas.width() * 0.05, canvas.height() * 0.05,
                                            canvas.width() * 0.4, canvas.height() * 0.2));
        const QString picture = pathInHome(QStringLiteral("halves.png"));
        ASSERT_TRUE(halvesPicture().save(picture));
        panels.choose({picture});
        const GraphicList before = window.document()->graphics();
        window.graphicView()->addNewImage();
        image = nullptr;
        // The one added: a template brings pictures of its own.
        for (const std::shared_ptr<SKTGraphic>& graphic : window.document()->graphics()) {
            if (auto found = std::dynamic_pointer_cast<SKTImage>(graphic); found && !before.contains(graphic))
                image = found;
        }
        ASSERT_NE(image, nullptr) << "the picture is on the page";
        placePicture(window);
    }

    // The design's picture on the page the window shows: the picture of the two halves.
    static std::shared_ptr<SKTImage> shownPicture(SKTWindowController& window)
    {
        for (const std::shared_ptr<SKTGraphic>& graphic : window.document()->graphics()) {
            const auto picture = std::dynamic_pointer_cast<SKTImage>(graphic);
            const QImage contents = picture ? picture->_contents() : QImage();
            if (!contents.isNull() &&
                near(contents.pixelColor(contents.width() / 4, contents.height() / 2), kLeftHalf) &&
                near(contents.pixelColor(contents.width() * 3 / 4, contents.height() / 2), kRightHalf))
                return picture;
        }
        return nullptr;
    }

    // The picture at the middle of the canvas's lower half, at its own proportions, half the canvas wide or
    // as high as a third of the canvas.
    void placePicture(SKTWindowController& window)
    {
        const QSizeF canvas = designArea(window);
        // Printing a project opens each of its pages in the window in turn: the page shown is then a copy
        // read from its file, holding a picture of its own.
        if (!window.document()->graphics().contains(image))
            image = shownPicture(window);
        ASSERT_NE(image, nullptr) << "the picture is on the page shown";
        const double width = std::min(canvas.width() * 0.5, canvas.height() / 3 * kPictureAspect);
        const QSizeF size(width, width / kPictureAspect);
        image->setBounds(QRectF(QPointF((canvas.width() - size.width()) / 2, canvas.height() * 0.55), size));
        window.document()->setDocumentEdited(true);
    }

    // Chooses the sheet in the product's template pop-up, as the user does, and confirms the change.
    void pickSheet(SKTWindowController& window, const QString& description)
    {
        auto* popup = control<QComboBox>(&window, GetParam().popup);
        ASSERT_NE(popup, nullptr);
        const LabelTemplateList& list = DataCentre::profile().printTemplateList;
        int index = -1;
        for (int i = 0; i < list.size(); ++i) {
            if (list.at(i)->templateDescription() == description)
                index = i;
        }
        ASSERT_GE(index, 0) << description.toStdString();
        for (const QString& answer : GetParam().sheetAnswers)
            alerts.answer(answer);
        popup->setCurrentIndex(index);
        Q_EMIT popup->activated(index);
    }

    static QSizeF labelCanvas(const QString& description)
    {
        const auto sheet = DataCentre::grabLabelHelper(description);
        return sheet ? QSizeF(sheet->canvasWidth(), sheet->canvasHeight()) : QSizeF();
    }

    void print(SKTWindowController& window)
    {
        const PrintProduct& product = GetParam();
        for (const QString& answer : product.answers)
            alerts.answer(answer);
        QFile::remove(printedPath());
        // The progress window of an earlier print may have taken the focus; the user comes back first.
        bringToFront(window);
        if (product.toolbarItem)
            clickToolbarItem(window, product.printAction);
        else
            chooseMenuItem(window, product.printAction);
        EXPECT_TRUE(waitUntil([this] { return QFileInfo(printedPath()).size() > 0; }, 60000))
            << "a PDF is printed; alerts: " << alerts.messages().join(u'|').toStdString();
        // The composition ends before the printing starts; the file is whole once the print job returned.
        EXPECT_TRUE(waitUntil([&window] { return !WindowPrinting::of(window).isComposing(); }));
    }

    // Where the sheet's labels lie on the paper, in the order they are filled: the grid centred, or at the
    // sheet's margins, at half size and made just small enough to fit; or, for a page image fitted to the
    // paper's width, from its top left.
    PaperLayout sheetOnPaper(const PrintCanvas& sheet, const QSizeF& paper, bool centred) const
    {
        const SheetGrid grid = SheetGrid::of(sheet, 144.0f);
        double scale = 0.5;
        QSizeF gridOnPaper = QSizeF(grid.width, grid.height) * scale;
        if (gridOnPaper.width() > paper.width() || gridOnPaper.height() > paper.height()) {
            const double shrink =
                std::min(paper.width() / gridOnPaper.width(), paper.height() / gridOnPaper.height());
            scale *= shrink;
            gridOnPaper *= shrink;
        }
        QPointF origin((paper.width() - gridOnPaper.width()) / 2,
                       (paper.height() - gridOnPaper.height()) / 2);
        if (GetParam().acrossPaperWidth) {
            scale = paper.width() / grid.width;
            origin = QPointF(0, 0);
        }
        if (!centred) {
            if (sheet.printLeftMarginInch + sheet.printRightMarginInch > 0)
                origin.setX(sheet.printLeftMarginInch * kPointsPerInch);
            if (sheet.printTopMarginInch + sheet.printBottomMarginInch > 0)
                origin.setY(sheet.printTopMarginInch * kPointsPerInch);
        }
        PaperLayout layout{paper, {}, QSizeF(sheet.canvasWidth, sheet.canvasHeight)};
        for (int row = 0; row < grid.rows; ++row) {
            for (int column = 0; column < grid.columns; ++column) {
                const QRectF spot = grid.spotFrame(row, column);
                layout.labels.append(QRectF(origin + spot.topLeft() * scale, spot.size() * scale));
            }
        }
        return layout;
    }

    // The page image of a page without a sheet, fitted to the paper's width from its top left.
    static PaperLayout pageImageOnPaper(const QSizeF& image, const QSizeF& paper)
    {
        const double scale = paper.width() / image.width();
        EXPECT_LE(image.height() * scale, paper.height()) << "the design fits on one paper";
        return {paper, {QRectF(QPointF(0, 0), image * scale)}, image};
    }

    // Reads the printed or exported file: the first page is the paper, and its pictures lie where the
    // layout's labels are, one per label, in the canvas's proportions. `filled` labels from the first hold
    // the design; every label when it is -1. Where only `designed` pages of those printed hold the design
    // (a folded card's panels are its pages), that many spots hold it.
    void expectLabelsOnPaper(const QString& path, const PaperLayout& layout, int filled = -1,
                             int designed = -1)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const std::unique_ptr<Poppler::Document> pdf = Poppler::Document::loadFromData(file.readAll());
        ASSERT_NE(pdf, nullptr);
        ASSERT_GE(pdf->numPages(), 1);
        const std::unique_ptr<Poppler::Page> page = pdf->page(0);
        const QSizeF size = page->pageSizeF();
        EXPECT_NEAR(size.width(), layout.paper.width(), 0.5);
        EXPECT_NEAR(size.height(), layout.paper.height(), 0.5);
        const QImage rendered =
            page->renderToImage(kRenderDpi, kRenderDpi).convertToFormat(QImage::Format_RGB32);
        const double pixel = kRenderDpi / kPointsPerInch;

        const QList<QRectF> pictures = picturesOn(rendered);
        const int labels =
            filled < 0 ? int(layout.labels.size()) : std::min<int>(filled, layout.labels.size());
        EXPECT_EQ(pictures.size(), designed < 0 ? labels : designed)
            << "a picture on every label; halves found: " << areasOf(rendered, kLeftHalf).size() << " and "
            << areasOf(rendered, kRightHalf).size();
        int matched = 0;
        const QRectF placed = image->bounds();
        const QSizeF& design = layout.design;
        for (int index = 0; index < labels; ++index) {
            const QRectF& label = layout.labels.at(index);
            const QRectF expected((label.topLeft() + QPointF(placed.x() / design.width() * label.width(),
                                                             placed.y() / design.height() * label.height())) *
                                      pixel,
                                  QSizeF(placed.width() / design.width() * label.width(),
                                         placed.height() / design.height() * label.height()) *
                                      pixel);
            const auto found = std::find_if(pictures.begin(), pictures.end(),
                                            [&](const QRectF& r) { return r.intersects(expected); });
            if (designed >= 0 && found == pictures.end())
                continue;
            ++matched;
            ASSERT_NE(found, pictures.end())
                << "no picture on label " << index << " at " << rectText(expected);
            const double tolerance = std::max(label.width() * pixel * 0.01, 2.0);
            EXPECT_NEAR(found->left(), expected.left(), tolerance) << rectText(*found);
            EXPECT_NEAR(found->top(), expected.top(), tolerance) << rectText(*found);
            EXPECT_NEAR(found->width(), expected.width(), tolerance) << rectText(*found);
            EXPECT_NEAR(found->width() / found->height(), kPictureAspect,
                        kPictureAspect * 0.01 + 2 / found->height())
                << "the picture keeps its proportions: " << rectText(*found);
            EXPECT_TRUE(QRectF(rendered.rect()).contains(*found)) << "nothing is cut off";
        }
        EXPECT_EQ(matched, designed < 0 ? labels : designed) << "each design on its spot";
    }

    // Where the print (or, not `centred`, the export) puts the labels of the sheet or the page on its paper.
    PaperLayout printedLayout(SKTWindowController& window, const QString& sheet, bool centred) const
    {
        if (GetParam().popup.isEmpty())
            return pageImageOnPaper(PageSnapshot::snapshotSize(*window.document()),
                                    pageSizeForPaperName(sheet).size(QPageSize::Point));
        // The sheet as the catalogue gives it: what the paper must show, whatever the window holds.
        const auto catalogued = DataCentre::grabLabelHelper(sheet);
        EXPECT_NE(catalogued, nullptr);
        if (!catalogued)
            return {};
        const PrintCanvas canvas = DataCentre::printCanvasOfSheet(*catalogued, 0, 144.0f);
        QSizeF paper = pageSizeForPaperName(window.document()->labelTemplateHelper()->paperSize())
                           .size(QPageSize::Point);
        const SheetGrid grid = SheetGrid::of(canvas, 144.0f);
        if (grid.width > grid.height)
            paper.transpose();
        return sheetOnPaper(canvas, paper, centred);
    }

    // Where VELK_PRINT_ROAD_KEEP names a folder, the printed files are kept there to be looked at.
    void keepForLooking(const QString& path, const QString& sheet) const
    {
        const QString folder = qEnvironmentVariable("VELK_PRINT_ROAD_KEEP");
        if (folder.isEmpty())
            return;
        QString name = GetParam().name + u'-' + sheet;
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
        const QString kept = QDir(folder).filePath(name);
        QFile::remove(kept + QStringLiteral(".pdf"));
        QFile::copy(path, kept + QStringLiteral(".pdf"));
        // Each page also as a picture, for a look without a PDF viewer.
        const std::unique_ptr<Poppler::Document> pdf = Poppler::Document::load(path);
        for (int i = 0; pdf && i < pdf->numPages(); ++i)
            pdf->page(i)
                ->renderToImage(kPointsPerInch, kPointsPerInch)
                .save(kept + QStringLiteral("-%1.png").arg(i + 1));
    }

    std::shared_ptr<SKTImage> image;
    // The paper the user picks in the print panel; the panel's own choice where empty.
    QString panelPaper;
};

TEST_P(PrintRoadTest, EachSheetPrintsTheDesignOnEveryLabelAndThePageKeepsItsSheet)
{
    const PrintProduct& product = GetParam();
    launchAs(product.name);
    const QString site = pathInHome(QStringLiteral("Sites/Print"));
    SKTWindowController* window = startNewWebsiteFrom(site, product.category, product.thumbnail);
    ASSERT_NE(window, nullptr);
    // A folded card opens on its front, which a horizontal fold prints upside down: the design goes on the
    // side the page list calls the back, which prints upright on every fold.
    if (product.name == QLatin1String("Tazmir Greeting Card Designer")) {
        VelkNSButton* back = nullptr;
        for (VelkNSButton* tile : window->siteIconArray()) {
            if (tile->pageTitleLabel()->text() == QLatin1String("Back"))
                back = tile;
        }
        ASSERT_NE(back, nullptr);
        click(back);
        window = delegate->mainDocumentWindow();
        ASSERT_NE(window, nullptr);
    }
    const bool onSheets = !product.popup.isEmpty();
    const QString defaultSheet =
        onSheets ? window->document()->canvasState().selectedPrintSheet : kPanelPaper;
    if (onSheets) {
        ASSERT_FALSE(defaultSheet.isEmpty()) << "the page is on a sheet";
        EXPECT_EQ(window->graphicView()->canvasSize(), labelCanvas(defaultSheet));
    }
    design(*window);
    if (HasFatalFailure())
        return;

    for (const QString& sheet : {defaultSheet, product.otherSheet}) {
        SCOPED_TRACE(sheet.toStdString());
        if (!onSheets) {
            panelPaper = sheet;
        } else if (sheet != defaultSheet) {
            pickSheet(*window, sheet);
            EXPECT_EQ(window->document()->canvasState().selectedPrintSheet, sheet);
            EXPECT_EQ(window->graphicView()->canvasSize(), labelCanvas(sheet)) << "the canvas is one label";
            placePicture(*window);
        }
        print(*window);
        keepForLooking(printedPath(), sheet);
        expectLabelsOnPaper(printedPath(), printedLayout(*window, sheet, true), -1, product.designedPanels);

        if (!product.exportAction.isEmpty()) {
            const QString exported = pathInHome(QStringLiteral("exported.pdf"));
            QFile::remove(exported);
            panels.choose({exported});
            bringToFront(*window);
            chooseMenuItem(*window, product.exportAction);
            ASSERT_TRUE(waitUntil([&exported] { return QFileInfo(exported).size() > 0; }, 60000));
            keepForLooking(exported, sheet + QStringLiteral(" export"));
            if (product.exportsSheet) {
                // One label per page of the project, at the sheet's margins.
                expectLabelsOnPaper(exported, printedLayout(*window, sheet, false),
                                    int(window->siteIconArray().size()));
            } else {
                // The page's picture at its own size.
                const QSizeF picture = PageSnapshot::snapshotSize(*window->document());
                expectLabelsOnPaper(exported, {picture, {QRectF(QPointF(0, 0), picture)}, picture});
            }
        }
    }

    // Saved and opened again: the same sheet and canvas.
    SKTWindowController* reopened = saveCloseAndReopen(window, site);
    ASSERT_NE(reopened, nullptr);
    if (!onSheets)
        return;
    EXPECT_EQ(reopened->document()->canvasState().selectedPrintSheet, product.otherSheet);
    EXPECT_EQ(reopened->graphicView()->canvasSize(), labelCanvas(product.otherSheet));
}

// The label items of the Add panel, tags among them, make boxes of the sizes they give on the page's own
// canvas (one label of its sheet), never empty ones.
TEST_F(MainRoadTest, EveryLabelItemDroppedFromTheAddPanelMakesABoxOfItsSize)
{
    launchAs(QStringLiteral("Tazmir Label Maker"));
    SKTWindowController* window = startNewWebsiteFromBlank(pathInHome(QStringLiteral("Sites/Tags")));
    ASSERT_NE(window, nullptr);
    SKTGraphicView& canvas = *window->graphicView();
    const QSizeF page = canvas.canvasSize();
    ASSERT_FALSE(page.isEmpty());
    const auto scaled = [&canvas](int n) { return double(int(n / canvas.canvasScale())); };
    const struct {
        QString code;
        QString text;
        QSizeF size;
    } items[] = {
        {"velk_personaltag_firstname", "[FIRST_NAME]", {scaled(300), scaled(50)}},
        {"velk_personaltag_lastname", "[LAST_NAME]", {scaled(300), scaled(50)}},
        {"velk_personaltag_fulladdress",
         "[TITLE] [FIRST_NAME] [LAST_NAME]\n[JOB_TITLE]\n[COMPANY_NAME]\n[STREET]\n[CITY] [STATE] [ZIPCODE]",
         {double(int(page.width() * 0.75)), double(int(page.height() * 0.6))}},
        {"velk_textbox_label",
         "New text box.  Double click me to edit.",
         {double(int(page.width() * 0.75)), double(int(page.height() * 0.75))}},
    };
    clickSegment(window, QStringLiteral("sidebarSwitchSegmentedControl"), QStringLiteral("Add"));
    for (const auto& item : items) {
        SCOPED_TRACE(item.code.toStdString());
        const GraphicList before = window->document()->graphics();
        DragIconView* libraryEntry = libraryItem(*window, item.code);
        ASSERT_NE(libraryEntry, nullptr);
        dropFromLibrary(*libraryEntry, canvas, pixel(canvas, QPointF(10, 10)));
        std::shared_ptr<SKTText> box;
        for (const std::shared_ptr<SKTGraphic>& graphic : window->document()->graphics()) {
            if (!before.contains(graphic))
                box = std::dynamic_pointer_cast<SKTText>(graphic);
        }
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->textString(), item.text);
        EXPECT_EQ(box->bounds().size(), item.size);
        EXPECT_GT(box->fontSize(), 0);
    }
}

// A product that names no page noun starts a new project from a template with the template's own page, shown
// in the page list, not a hidden file that leaves the folder "without compatible files".
TEST_F(MainRoadTest, APdfAuthorProjectFromATemplateOpensOnTheTemplatesPage)
{
    launchAs(QStringLiteral("Tazmir PDF Author"));
    SKTWindowController* window = startNewWebsiteFrom(pathInHome(QStringLiteral("Sites/Manual")),
                                                      QStringLiteral("Blank"), QStringLiteral("Blank."));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(QFileInfo(window->document()->fileLocation()).fileName(), QStringLiteral("Blank.yux"));
    EXPECT_TRUE(alerts.messages().isEmpty()) << alerts.messages().join(u'|').toStdString();
}

// A folded card made from a template of the chooser's portrait category keeps that sheet on every side of
// the card, the template's own page (the front, "1") whole on its canvas, instead of taking the product's
// first sheet.
TEST_F(MainRoadTest, AFoldedCardFromATemplateKeepsTheTemplatesSheetOnEverySide)
{
    launchAs(QStringLiteral("Tazmir Greeting Card Designer"));
    SKTWindowController* window =
        startNewWebsiteFrom(pathInHome(QStringLiteral("Sites/Card")),
                            QStringLiteral("Letter Half Fold - 5.5\" x 8.5\""), QStringLiteral("Thanks."));
    ASSERT_NE(window, nullptr);
    const QString upright = QStringLiteral("Card - Letter Sheet Vertical Half Fold (5.5\" x 8.5\")");
    const auto sheet = DataCentre::grabLabelHelper(upright);
    ASSERT_NE(sheet, nullptr);
    const QRectF panel(0, 0, sheet->canvasWidth(), sheet->canvasHeight());
    QStringList pages;
    for (const VelkNSButton* tile : window->siteIconArray())
        pages << tile->pageName();
    EXPECT_EQ(pages.size(), 4) << pages.join(u'|').toStdString();
    for (const QString& page : pages) {
        SCOPED_TRACE(page.toStdString());
        for (VelkNSButton* tile : window->siteIconArray()) {
            if (tile->pageName() == page)
                window->launchSelected(tile);
        }
        ASSERT_EQ(QFileInfo(window->document()->fileLocation()).fileName(), page);
        EXPECT_EQ(window->document()->canvasState().selectedPrintSheet, upright);
        EXPECT_EQ(window->graphicView()->canvasSize(), panel.size());
        if (page != QStringLiteral("1.vintrosk"))
            continue;
        const QRectF room = panel.adjusted(-1, -1, 1, 1);
        EXPECT_GT(window->document()->graphics().size(), 3) << "the template's design is on the front";
        for (const std::shared_ptr<SKTGraphic>& graphic : window->document()->graphics()) {
            const QRectF bounds = graphic->bounds();
            EXPECT_TRUE(room.contains(bounds.topLeft()) && room.contains(bounds.bottomRight()))
                << "nothing is cut off: " << rectText(bounds);
        }
    }
}

// A card's print layout changed in the Print Layout picker is stored as it changes, and so are its undo and
// redo: a user who undoes the change and quits without saving finds the card on the sheet it was on.
TEST_F(MainRoadTest, AnUndonePrintLayoutIsTheOneTheCardKeepsAfterQuittingWithoutSaving)
{
    const QString product = QStringLiteral("Blue Skellow Business Card Designer");
    launchAs(product);
    SKTWindowController* window =
        startNewWebsiteFrom({}, QStringLiteral("85 × 55 mm (3.35 × 2.17 in)"), QStringLiteral("Classic."));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(DataCentre::profile().singleDocumentMode) << "a card is a document of its own";
    const QString ten = QStringLiteral("Business Card - 10 Per A4 Sheet");
    const QString eight = QStringLiteral("Business Card - 8 Per A4 Sheet");
    ASSERT_EQ(window->document()->canvasState().selectedPrintSheet.toStdString(), ten.toStdString());
    const auto tenSheet = DataCentre::grabLabelHelper(ten);
    ASSERT_NE(tenSheet, nullptr);
    const QSizeF tenCanvas(tenSheet->canvasWidth(), tenSheet->canvasHeight());
    const QString card = pathInHome(QStringLiteral("Card.") + DataCentre::profile().documentExtension);
    panels.choose({card});
    chooseFileMenuItemInFront(*window, QStringLiteral("saveDocument"));
    const auto storedSheet = [&card] {
        const QString text = pageFileOf(card);
        const QString start = QStringLiteral("//====LABEL_TEMPLATEDESCRIPTION_START==");
        const qsizetype from = text.indexOf(start) + start.size();
        return text.mid(from, text.indexOf(QStringLiteral("==LABEL_TEMPLATEDESCRIPTION_END"), from) - from)
            .toStdString();
    };
    ASSERT_EQ(storedSheet(), ten.toStdString()) << "the card is saved";

    // Print Layout: the business card sheets in a picker.
    clickToolbarItem(*window, QStringLiteral("printLayoutToolbarItem"));
    QComboBox* popup = nullptr;
    for (auto* candidate :
         window->findChildren<QComboBox*>(QStringLiteral("quorvikBusinessCardDesignerPopupButton")))
        popup = candidate->isVisible() ? candidate : popup;
    ASSERT_NE(popup, nullptr) << "the picker shows the business card sheets";
    const int index = popup->findText(eight);
    ASSERT_GE(index, 0);
    alerts.answer(QStringLiteral("Change"));
    popup->setCurrentIndex(index);
    Q_EMIT popup->activated(index);
    EXPECT_EQ(alerts.messages(), QStringList({"Template Selection Changed"}));
    EXPECT_EQ(storedSheet(), eight.toStdString()) << "the change is stored as it is made";
    click(control<QPushButton>(popup->window(), QStringLiteral("cancelButton")));

    // The keys go where the user's keys go: to the window's focus, the canvas.
    bringToFront(*window);
    QWidget* keys = QApplication::focusWidget();
    ASSERT_NE(keys, nullptr);
    QTest::keyClick(keys, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->document()->canvasState().selectedPrintSheet.toStdString(), ten.toStdString());
    EXPECT_EQ(window->graphicView()->canvasSize(), tenCanvas);
    EXPECT_EQ(storedSheet(), ten.toStdString()) << "its undo is stored as the change was";
    QTest::keyClick(keys, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(storedSheet(), eight.toStdString()) << "and so is its redo";
    QTest::keyClick(keys, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(storedSheet(), ten.toStdString());

    // Quit, declining to save should the window ask; the next launch opens the card on its sheet.
    alerts.clear();
    alerts.answer(QStringLiteral("No"));
    QTest::keyClick(keys, Qt::Key_Q, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([this] { return delegate->documentController().documents().isEmpty(); }));
    EXPECT_EQ(storedSheet(), ten.toStdString());
    delegate.reset();
    DataCentre::resetProfile();
    launchAs(product);
    panels.choose({card});
    delegate->sendActionNamed(QStringLiteral("openDocument"));
    SKTWindowController* reopened = delegate->mainDocumentWindow();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->document()->canvasState().selectedPrintSheet.toStdString(), ten.toStdString());
    EXPECT_EQ(reopened->graphicView()->canvasSize(), tenCanvas);
}

INSTANTIATE_TEST_SUITE_P(PrintProducts, PrintRoadTest, ::testing::ValuesIn(kProducts),
                         [](const ::testing::TestParamInfo<PrintProduct>& info) {
                             QString name = info.param.name;
                             name.remove(u' ');
                             return name.toStdString();
                         });

} // namespace
