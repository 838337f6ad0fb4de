#include "ContactMergeRoad.h"
#include "TextBoxTyping.h"
#include "support/TestPaths.h"

#include "model/text/LaidOutText.h"
#include "print/PersonalizedCopies.h"
#include "print/PrintPanel.h"
#include "print/SheetGrid.h"
#include "print/WindowPrinting.h"

#include <QPrinter>
#include <QProcess>

#include <algorithm>

// A merge as a club makes its name badges: a project from the product's own "Hello, I'm Sam" label, its top
// text typed over with [STREET] on the canvas as a user types it, a user's file of a thousand contacts with
// long German streets generated from File > Contacts..., and every copy printed on label sheets into a PDF
// file, which is rasterised as a printer's paper shows it. On every printed label each text lies within its own box and over
// no other object of the design, every text is there, and the merge names exactly the copies whose street
// needed more room than the top box and was set smaller.

namespace {

const QString kLabelDesigner = QStringLiteral("Fennick Label Designer Pro");
const QString kTopText = QStringLiteral("Hello, I'm Sam");
// The contact file a user merged: 1,000 people with 1,009 addresses on long German streets ("Bürgermeister-
// Smidt-Straße 1963", "Straße des 17. Juni 7670"), with ß, umlauts, hyphens and spaces.
const QString kContactFile = QStringLiteral("german-streets-1000.vcf");
// One of its streets that does not fit the top box's line at the design's size and breaks after a hyphen.
const QString kWrappingStreet = QStringLiteral("Bürgermeister-Smidt-Straße 1963");
// Printed labels are looked at as a printer of this many dots per inch puts them on paper.
constexpr int kDotsPerInch = 150;
// Ink a printed pixel or two beyond its box is the edge of a glyph smoothed, not a text over another.
constexpr double kSmoothedPixels = 2.0;

// The street of every address of the contact file, in order.
QStringList streetsOf(const QByteArray& contacts)
{
    QStringList streets;
    for (const QByteArray& line : contacts.split('\n')) {
        if (line.startsWith("ADR"))
            streets << QString::fromUtf8(line.mid(line.indexOf(':') + 1)).split(u';').value(2);
    }
    return streets;
}

std::shared_ptr<SKTText> textBoxShowing(const SKTDocument& document, const QString& text)
{
    for (const std::shared_ptr<SKTGraphic>& graphic : document.graphics()) {
        if (auto box = std::dynamic_pointer_cast<SKTText>(graphic);
            box && box->textString().trimmed() == text)
            return box;
    }
    return nullptr;
}

// Whether the text needs more room than its box at its size: lines beyond its height, or a word broken.
bool needsMoreRoom(SKTText& text)
{
    return text.heightHoldingText() > text.bounds().height() || !text.laidOutText()->holdsWholeText();
}

// The design as printed: its texts, each with its box and the colour of its ink, and its other objects.
struct PrintedDesign {
    struct Text {
        QRectF box;
        QRgb ink;
    };
    QList<Text> texts;
    QList<QRectF> others;
    QSizeF canvas;
};

bool isInk(QRgb pixel, QRgb ink)
{
    // Close enough to tell the design's text colours apart, and its smoothed glyph edges from either.
    constexpr int kTolerance = 16;
    return qAbs(qRed(pixel) - qRed(ink)) <= kTolerance && qAbs(qGreen(pixel) - qGreen(ink)) <= kTolerance &&
           qAbs(qBlue(pixel) - qBlue(ink)) <= kTolerance;
}

// What is wrong with one printed label: ink of a text outside every box of its colour or within the box of a
// text of another colour (pictures and filled boxes, which may hold any colour, are not looked into), and
// texts not printed at all. Texts of one colour are told apart by their boxes only.
QStringList faultsOf(const QImage& printed, const PrintedDesign& design)
{
    const QImage label = printed.convertToFormat(QImage::Format_RGB32);
    const double scale = label.width() / design.canvas.width();
    const double slack = kSmoothedPixels / scale;
    QStringList faults;
    QList<int> inkInBox(design.texts.size(), 0);
    for (int y = 0; y < label.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(label.constScanLine(y));
        for (int x = 0; x < label.width(); ++x) {
            const QPointF at((x + 0.5) / scale, (y + 0.5) / scale);
            if (std::any_of(design.others.cbegin(), design.others.cend(), [&](const QRectF& other) {
                    return other.adjusted(-slack, -slack, slack, slack).contains(at);
                }))
                continue;
            for (int t = 0; t < design.texts.size(); ++t) {
                if (!isInk(line[x], design.texts[t].ink))
                    continue;
                if (design.texts[t].box.contains(at))
                    ++inkInBox[t];
                const bool inItsColour = std::any_of(
                    design.texts.cbegin(), design.texts.cend(), [&](const PrintedDesign::Text& box) {
                        return box.ink == design.texts[t].ink &&
                               box.box.adjusted(-slack, -slack, slack, slack).contains(at);
                    });
                const bool overAnother = std::any_of(
                    design.texts.cbegin(), design.texts.cend(), [&](const PrintedDesign::Text& other) {
                        return other.ink != design.texts[t].ink &&
                               other.box.adjusted(slack, slack, -slack, -slack).contains(at);
                    });
                if ((!inItsColour || overAnother) && faults.size() < 3)
                    faults << QStringLiteral("ink of text %1 at %2, %3%4")
                                  .arg(t)
                                  .arg(at.x())
                                  .arg(at.y())
                                  .arg(overAnother ? QStringLiteral(" over another text") : QString());
            }
        }
    }
    for (int t = 0; t < design.texts.size(); ++t) {
        if (inkInBox[t] == 0)
            faults << QStringLiteral("text %1 is not printed").arg(t);
    }
    return faults;
}

// The pages of the PDF file as pdftoppm draws them.
QList<QImage> rasterised(const QString& pdf, const QString& folder)
{
    const QString prefix = QDir(folder).filePath(QStringLiteral("page"));
    EXPECT_EQ(
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kDotsPerInch),
                                                       QStringLiteral("-png"), pdf, prefix}),
        0);
    QList<QImage> pages;
    for (const QString& page :
         QDir(folder).entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name))
        pages << QImage(QDir(folder).filePath(page));
    return pages;
}

// The labels of printed sheets in the order they are filled: each sheet is printed at half its size,
// centred on the paper.
QList<QImage> labelsOf(const QList<QImage>& pages, const SheetGrid& grid, int count)
{
    const double toPixels = 0.5 * kDotsPerInch / 72.0;
    QList<QImage> labels;
    for (const QImage& page : pages) {
        const QPointF origin((page.width() - grid.width * toPixels) / 2,
                             (page.height() - grid.height * toPixels) / 2);
        for (int row = 0; row < grid.rows; ++row) {
            for (int column = 0; column < grid.columns && labels.size() < count; ++column) {
                const QRectF spot = grid.spotFrame(row, column);
                labels << page.copy(
                    QRectF(origin + spot.topLeft() * toPixels, spot.size() * toPixels).toRect());
            }
        }
    }
    return labels;
}

// The copies the merge's alert names as set smaller.
QStringList namedSetSmaller(const ScriptedAlerts& alerts)
{
    for (const ScriptedAlerts::Record& alert : alerts.records()) {
        if (alert.message == QLatin1String("Some filled-in text was set smaller"))
            return alert.informative.section(QStringLiteral("\n\n"), 1).split(u'\n', Qt::SkipEmptyParts);
    }
    return {};
}

class MergedStreetsRoadTest : public ContactMergeRoadTest {
protected:
    void SetUp() override
    {
        ContactMergeRoadTest::SetUp();
        PrintPanel::setResponder([this](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printedPath());
            return true;
        });
    }
    void TearDown() override
    {
        PrintPanel::setResponder({});
        ContactMergeRoadTest::TearDown();
    }

    QString printedPath() const { return pathInHome(QStringLiteral("printed.pdf")); }
};

} // namespace

TEST_F(MergedStreetsRoadTest, EveryCopyPrintsItsTextsWithinTheirBoxesAndTheStreetsThatNeededRoomAreNamed)
{
    launchAs(kLabelDesigner);
    const QString site = QDir(homePath()).filePath(QStringLiteral("Badges"));
    SKTWindowController* window =
        startNewWebsiteFrom(site, QStringLiteral("Personalized Labels"), QStringLiteral("Name."));
    ASSERT_NE(window, nullptr);
    SKTGraphicView& canvas = *window->graphicView();
    const std::shared_ptr<SKTText> top = textBoxShowing(*window->document(), kTopText);
    ASSERT_NE(top, nullptr) << "the label shows " << kTopText.toStdString();
    // The design as the label was made: its texts' boxes, which the printed texts are to keep to.
    PrintedDesign printed{{}, {}, canvas.canvasSize()};
    for (const std::shared_ptr<SKTGraphic>& graphic : window->document()->graphics()) {
        auto* text = dynamic_cast<SKTText*>(graphic.get());
        if (text && !text->textString().trimmed().isEmpty())
            printed.texts.append({text->bounds(), text->fontColor().rgb()});
        else
            printed.others.append(graphic->bounds());
    }
    const QRectF designedTop = top->bounds();
    QWidget* editor = TextBoxTyping::startEditing(canvas, *top);
    ASSERT_NE(editor, nullptr);
    // As a user types the tag in: before the words the box holds, which then go. For a moment the box holds
    // both, on two lines.
    QTest::keyClick(editor, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("[STREET] "));
    // The window sees to its events between the keys a user types.
    QCoreApplication::processEvents();
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClick(editor, Qt::Key_Backspace);
    TextBoxTyping::clickBeside(canvas, *top);
    ASSERT_EQ(top->textString(), QStringLiteral("[STREET]"));
    EXPECT_EQ(top->bounds().height(), designedTop.height()) << "the box holds one line as it did";
    chooseFileMenuItemInFront(*window, QStringLiteral("saveDocument"));
    const QString design = QFileInfo(window->document()->fileLocation()).fileName();

    // The streets the top box does not hold at the design's size, measured in the box itself, which then
    // shows its tag again as it is saved.
    QFile file(TestPaths::fixture(kContactFile));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray contacts = file.readAll();
    const QStringList streets = streetsOf(contacts);
    QSet<QString> needingRoom;
    for (const QString& street : streets) {
        top->updateTextString(street);
        if (needsMoreRoom(*top))
            needingRoom.insert(street);
    }
    top->updateTextString(QStringLiteral("[STREET]"));
    ASSERT_TRUE(needingRoom.contains(kWrappingStreet)) << "a street wraps in the top box";

    mergeFromContactFile(*window, design, contacts, {});
    ASSERT_EQ(selectedContactRecords().size(), streets.size());
    QSet<QString> expectedSetSmaller;
    QHash<QString, QString> streetOfCopy;
    for (int i = 0; i < selectedContactRecords().size(); ++i) {
        const MergeRecord& record = selectedContactRecords()[i];
        const QString copy = PersonalizedCopies::copyFileName(record, i, design);
        streetOfCopy.insert(copy, record.value(QStringLiteral("[STREET]")));
        if (needingRoom.contains(record.value(QStringLiteral("[STREET]"))))
            expectedSetSmaller.insert(copy);
    }
    const QStringList named = namedSetSmaller(alerts);
    EXPECT_EQ(QSet<QString>(named.cbegin(), named.cend()), expectedSetSmaller)
        << "the merge names the copies whose street was set smaller; alerts: "
        << alerts.messages().join(u'|').toStdString();

    // Every copy on label sheets, the design with its tag left out.
    QFile::remove(printedPath());
    alerts.clear();
    alerts.answer(QStringLiteral("Leave Out"));
    bringToFront(*window);
    chooseMenuItem(*window, QStringLiteral("printSheetWithDifferentLabels"));
    ASSERT_TRUE(waitUntil([this] { return QFileInfo(printedPath()).size() > 0; }, 600000))
        << "the sheets are printed; alerts: " << alerts.messages().join(u'|').toStdString();
    ASSERT_TRUE(waitUntil([window] { return !WindowPrinting::of(*window).isComposing(); }, 600000));

    QStringList copies;
    for (const VelkNSButton* tile : window->siteIconArray()) {
        if (tile->pageName() != design)
            copies << tile->pageName();
    }
    ASSERT_EQ(copies.size(), streets.size());
    const QTemporaryDir pages;
    const QList<QImage> labels =
        labelsOf(rasterised(printedPath(), pages.path()),
                 SheetGrid::of(window->document()->canvasState(), DataCentre::profile().printPointsPerInch),
                 int(streets.size()));
    ASSERT_EQ(labels.size(), streets.size()) << "one printed label per copy";
    int faulty = 0;
    for (int i = 0; i < labels.size(); ++i) {
        const QStringList faults = faultsOf(labels.at(i), printed);
        if (faults.isEmpty())
            continue;
        if (++faulty <= 10)
            ADD_FAILURE() << qPrintable(copies.at(i)) << " (" << qPrintable(streetOfCopy.value(copies.at(i)))
                          << "): " << qPrintable(faults.join(QStringLiteral("; ")));
    }
    EXPECT_EQ(faulty, 0) << "printed labels with a text outside its box";
}
