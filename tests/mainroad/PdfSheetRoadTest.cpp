#include "MainRoadSupport.h"
#include "SheetProduct.h"
#include "TextBoxTyping.h"

#include "print/WindowPrinting.h"
#include "profile/LabelTemplateHelper.h"
#include "profile/print/LabelHelper.h"

#include <QProcess>
#include <QRegularExpression>

// File > Export > PDF Sheet of every card, envelope and label product, from one of its templates, with an
// edit of the open page before it is first saved and after the page is saved: every picture of the file (each side of a card, each label) is drawn at the
// sheet's print resolution, as pdfimages counts its pixels per inch of paper.

namespace {

// The sheet's print resolution, and how far a picture may fall short of it by rounding its pixels.
constexpr double kSheetPixelsPerInch = 300;
constexpr double kSheetRoundingShare = 0.05;

const SheetProduct kSheetProducts[] = {
    {"Fennick Label Designer Pro", "Classic", "Address."},
    {"VirAvivu Gondrel", "Classic", "Classic."},
    {"Tazmir Label Maker", "Blank", "Blank."},
    {"Tazmir Greeting Card Designer", "Letter Half Fold - 8.5\" x 5.5\"", "Thanks."},
    {"Blue Skellow Business Card Designer", "89 × 51 mm (3.5 × 2 in)", "Classic."},
    {"Blue Skellow eCard Designer", "Thank You", "ThankYou."},
    {"Blue Skellow Envelope Designer", "105 x 241mm (4.125 x 9.5\") #10", "Return."},
};

// One picture of a PDF as `pdfimages -list` lists it.
struct SheetPicture {
    int page = 0;
    QString type;
    int width = 0;
    int height = 0;
    double xPpi = 0;
    double yPpi = 0;
};

QList<SheetPicture> sheetPicturesOf(const QString& pdf)
{
    QProcess lister;
    lister.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    EXPECT_TRUE(lister.waitForFinished(60000)) << "pdfimages (poppler-utils) runs";
    EXPECT_EQ(lister.exitCode(), 0) << lister.readAllStandardError().toStdString();
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    QList<SheetPicture> pictures;
    const QStringList lines = QString::fromLocal8Bit(lister.readAllStandardOutput()).split(u'\n');
    for (const QString& line : lines.mid(2)) {
        const QStringList columns =
            line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (columns.size() < 14)
            continue;
        pictures.append({columns[0].toInt(), columns[2], columns[3].toInt(), columns[4].toInt(),
                         columns[12].toDouble(), columns[13].toDouble()});
    }
    return pictures;
}

class PdfSheetRoadTest : public MainRoadTest, public ::testing::WithParamInterface<SheetProduct> {
protected:
    // Exports the PDF Sheet of the window's project through the File menu and answers the file.
    QString exportPdfSheet(SKTWindowController& window, const QString& name)
    {
        const QString path = pathInHome(QStringLiteral("exports/%1.pdf").arg(name));
        QDir().mkpath(QFileInfo(path).path());
        panels.choose({path});
        bringToFront(window);
        chooseMenuItem(window, QStringLiteral("putTogetherPDFFiles"));
        EXPECT_TRUE(waitUntil(
            [&] { return !WindowPrinting::of(window).isComposing() && QFileInfo(path).size() > 0; }, 180000))
            << "the PDF Sheet is written; alerts: " << alerts.messages().join(u'|').toStdString();
        return path;
    }

    static void expectSheetResolution(const QString& pdf)
    {
        const QList<SheetPicture> pictures = sheetPicturesOf(pdf);
        ASSERT_FALSE(pictures.isEmpty()) << "the sheet holds the design's pictures";
        for (const SheetPicture& picture : pictures) {
            SCOPED_TRACE(QStringLiteral("page %1, %2 x %3 %4")
                             .arg(picture.page)
                             .arg(picture.width)
                             .arg(picture.height)
                             .arg(picture.type)
                             .toStdString());
            EXPECT_NEAR(picture.xPpi, kSheetPixelsPerInch, kSheetPixelsPerInch * kSheetRoundingShare);
            EXPECT_NEAR(picture.yPpi, kSheetPixelsPerInch, kSheetPixelsPerInch * kSheetRoundingShare);
        }
    }
};

} // namespace

TEST_P(PdfSheetRoadTest, EverySideOfTheSheetIsAtTheSheetsResolutionBeforeAndAfterASave)
{
    const SheetProduct& product = GetParam();
    launchAs(QString::fromUtf8(product.name));
    const QString site = pathInHome(QStringLiteral("Sites/Sheet"));
    SKTWindowController* window =
        startNewWebsiteFrom(site, QString::fromUtf8(product.category), QString::fromUtf8(product.thumbnail));
    ASSERT_NE(window, nullptr);
    {
        // The canvas is one label of the page's stock, in its shape, so the print matches the canvas.
        const auto& stock = window->document()->labelTemplateHelper();
        ASSERT_TRUE(stock) << "the page names its stock";
        const std::shared_ptr<const LabelHelper> sheet = DataCentre::grabLabelHelper(stock->templateDescription());
        ASSERT_TRUE(sheet) << stock->templateDescription().toStdString();
        const QSizeF canvas = window->graphicView()->canvasSize();
        const PageCanvasState& state = window->document()->canvasState();
        const bool turned = state.canvasRotation == 90;
        const double stockAspect = turned ? sheet->printSingleLabelHeightInch() / sheet->printSingleLabelWidthInch()
                                          : sheet->printSingleLabelWidthInch() / sheet->printSingleLabelHeightInch();
        EXPECT_NEAR(canvas.width() / canvas.height(), stockAspect, stockAspect * 0.01)
            << "canvas " << canvas.width() << " x " << canvas.height() << " for "
            << stock->templateDescription().toStdString();
    }

    // A word of the open page changed first: the page has edits that only a save may write.
    {
        SKTGraphicView& canvas = *window->graphicView();
        const std::shared_ptr<SKTText> box = TextBoxTyping::textBoxToType(canvas);
        ASSERT_NE(box, nullptr) << "the page shows a text box";
        QWidget* editor = TextBoxTyping::startEditing(canvas, *box);
        ASSERT_NE(editor, nullptr);
        TextBoxTyping::typeOver(editor, QStringLiteral("Hello"));
        TextBoxTyping::clickBeside(canvas, *box);
        ASSERT_TRUE(window->document()->isDocumentEdited());
    }
    {
        SCOPED_TRACE("before a save");
        expectSheetResolution(exportPdfSheet(*window, QStringLiteral("before")));
    }
    if (DataCentre::profile().singleDocumentMode)
        panels.choose({site + u'.' + DataCentre::profile().documentExtension});
    chooseFileMenuItemInFront(*window, QStringLiteral("saveDocument"));
    ASSERT_FALSE(window->document()->isDocumentEdited()) << "the page is saved";
    {
        SCOPED_TRACE("after a save");
        expectSheetResolution(exportPdfSheet(*window, QStringLiteral("after")));
    }
    for (const ScriptedAlerts::Record& alert : alerts.records())
        ADD_FAILURE() << qPrintable(alert.message) << ": " << qPrintable(alert.informative);
}

INSTANTIATE_TEST_SUITE_P(CardEnvelopeAndLabelProducts, PdfSheetRoadTest, ::testing::ValuesIn(kSheetProducts));
