#include "WindowPrintingSupport.h"

#include "profile/services/JobProgress.h"
#include "support/WaitUntil.h"

#include <QPageLayout>
#include <QPaintEngine>
#include <QPrintEngine>

#include <memory>

using namespace PrintTestSupport;

// Copies asked for in the print panel come out of every print: a PDF file holds every copy's pages, the
// whole print again for each copy when they are collated, else each page as many times over; a printer of
// the print system is sent the pages once and told the number of copies, which it makes itself. The copies
// are counted in the progress window like any page of the print.

namespace {

// What a printer of the print system is sent: no print system runs here, so the printer's engine records
// what it gets. Like a print queue, it makes the copies itself.
class RecordingEngine : public QPaintEngine, public QPrintEngine {
public:
    RecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {}

    int pagesSent = 0;
    int printsEnded = 0;

    bool begin(QPaintDevice*) override
    {
        m_state = QPrinter::Active;
        ++pagesSent;
        return true;
    }
    bool end() override
    {
        m_state = QPrinter::Idle;
        ++printsEnded;
        return true;
    }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    Type type() const override { return QPaintEngine::User; }

    void setProperty(PrintEnginePropertyKey key, const QVariant& value) override
    {
        m_properties[key] = value;
    }
    QVariant property(PrintEnginePropertyKey key) const override
    {
        switch (key) {
        case PPK_SupportsMultipleCopies:
            return true;
        case PPK_Resolution:
            return kResolution;
        case PPK_CopyCount:
            return m_properties.value(key, 1);
        default:
            return m_properties.value(key);
        }
    }
    bool newPage() override
    {
        ++pagesSent;
        return true;
    }
    bool abort() override { return true; }
    int metric(QPaintDevice::PaintDeviceMetric metric) const override
    {
        const QRect paper = layout().fullRectPixels(kResolution);
        switch (metric) {
        case QPaintDevice::PdmWidth:
            return paper.width();
        case QPaintDevice::PdmHeight:
            return paper.height();
        case QPaintDevice::PdmWidthMM:
            return int(layout().fullRect(QPageLayout::Millimeter).width());
        case QPaintDevice::PdmHeightMM:
            return int(layout().fullRect(QPageLayout::Millimeter).height());
        case QPaintDevice::PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        case QPaintDevice::PdmDevicePixelRatio:
            return 1;
        case QPaintDevice::PdmNumColors:
            return INT_MAX;
        case QPaintDevice::PdmDepth:
            return 32;
        default:
            return kResolution;
        }
    }
    QPrinter::PrinterState printerState() const override { return m_state; }

    int copyCount() const { return property(PPK_CopyCount).toInt(); }

private:
    static constexpr int kResolution = 300;
    QPageLayout layout() const { return m_properties.value(PPK_QPageLayout).value<QPageLayout>(); }

    QHash<PrintEnginePropertyKey, QVariant> m_properties;
    QPrinter::PrinterState m_state = QPrinter::Idle;
};

class RecordingPrinter : public QPrinter {
public:
    explicit RecordingPrinter(std::shared_ptr<RecordingEngine> engine)
        : m_engine(std::move(engine))
    {
        setEngines(m_engine.get(), m_engine.get());
    }

private:
    std::shared_ptr<RecordingEngine> m_engine;
};

const QString kHalfFold = QStringLiteral("Card - Letter Sheet Vertical Half Fold (5.5\" x 8.5\")");
const QString kOneLabelSheet = QStringLiteral("Label - 1 Per Letter Sheet");

// A print command on designs of a project, as the user chooses it.
struct PrintCommand {
    const char* name;
    QStringList pages;
    const QString& sheet;
    std::function<void(WindowPrinting&, ScriptedAlerts&)> choose;
};

const PrintCommand kPrintCommands[] = {
    // A folded card's front and back: one sheet.
    {"printCardFrontAndBack",
     {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")},
     kHalfFold,
     [](WindowPrinting& printing, ScriptedAlerts& alerts) {
         alerts.answer(QStringLiteral("Front and Back"));
         printing.printCard();
     }},
    // One label per page on sheets of one label, composed and then printed.
    {"printSheetWithDifferentLabels",
     {QStringLiteral("a"), QStringLiteral("b")},
     kOneLabelSheet,
     [](WindowPrinting& printing, ScriptedAlerts&) { printing.printSheetWithDifferentLabels(); }},
    // Every page of the project, rendered as its turn comes.
    {"printManual",
     {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
     kThirtyLabels,
     [](WindowPrinting& printing, ScriptedAlerts&) { printing.printManual(); }},
};

void PrintTo(const PrintCommand& command, std::ostream* out)
{
    *out << command.name;
}

// A printed page as small as tells the pages of these designs apart.
QList<QImage> printedPages(const QString& path)
{
    QList<QImage> pages;
    const auto document = readPdf(path);
    if (!document)
        return pages;
    for (int page = 0; page < document->numPages(); ++page)
        pages << renderPage(*document, page).scaled(12, 16).convertToFormat(QImage::Format_RGB32);
    return pages;
}

bool samePages(const QList<QImage>& seen, const QList<QImage>& expected)
{
    if (seen.size() != expected.size())
        return false;
    for (qsizetype page = 0; page < seen.size(); ++page) {
        for (int y = 0; y < seen[page].height(); ++y)
            for (int x = 0; x < seen[page].width(); ++x)
                if (!near(seen[page].pixelColor(x, y), expected[page].pixelColor(x, y)))
                    return false;
    }
    return true;
}

class PrintCopiesTest : public WindowPrintingTest, public testing::WithParamInterface<PrintCommand> {
protected:
    void TearDown() override
    {
        PrintPanel::setPrinterMaker({});
        JobProgress::setObserver({});
        WindowPrintingTest::TearDown();
    }

    // The panel answered with the copies, printing into the PDF file or to the printer made.
    void askCopies(int copies, bool collated, bool toFile)
    {
        PrintPanel::setResponder([=, this](QPrinter& printer) {
            if (toFile) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(printedPath());
            }
            printer.setCopyCount(copies);
            printer.setCollateCopies(collated);
            return true;
        });
    }

    WindowPrinting& openCommand(const PrintCommand& command)
    {
        QList<std::pair<QString, QColor>> designs;
        for (int page = 0; page < command.pages.size(); ++page)
            designs.append({command.pages.at(page), QColor::fromHsv(page * 80, 220, 220)});
        return WindowPrinting::of(openDesigns(designs, command.sheet));
    }

    // Prints as the user chose it; answers the largest total the progress window counted.
    int print(WindowPrinting& printing, const PrintCommand& command)
    {
        QFile::remove(printedPath());
        int counted = 0;
        JobProgress::setObserver([&counted](JobProgress&, int, int total, const QString& text) {
            if (!text.startsWith(QLatin1String("sheet")))
                counted = std::max(counted, total);
        });
        compose(printing, [&] { command.choose(printing, alerts); });
        return counted;
    }

    void compose(WindowPrinting& printing, const std::function<void()>& action)
    {
        QSignalSpy finished(&printing, &WindowPrinting::compositionFinished);
        action();
        if (finished.isEmpty()) {
            ASSERT_TRUE(finished.wait(180000)) << qPrintable(alerts.messages().join(u'|'));
        }
        ASSERT_TRUE(waitUntil([&printing] { return !printing.isComposing(); }, 60000));
    }
};

} // namespace

TEST_P(PrintCopiesTest, APdfFileHoldsEveryCopyCollatedOrPageByPage)
{
    const PrintCommand& command = GetParam();
    WindowPrinting& printing = openCommand(command);
    askCopies(1, true, true);
    print(printing, command);
    const QList<QImage> once = printedPages(printedPath());
    ASSERT_FALSE(once.isEmpty()) << qPrintable(alerts.messages().join(u'|'));

    constexpr int kCopies = 3;
    askCopies(kCopies, true, true);
    const int countedCollated = print(printing, command);
    QList<QImage> collated;
    for (int copy = 0; copy < kCopies; ++copy)
        collated += once;
    EXPECT_TRUE(samePages(printedPages(printedPath()), collated))
        << printedPages(printedPath()).size() << " pages for " << once.size() << " pages in 3 copies";
    EXPECT_EQ(countedCollated, kCopies * once.size()) << "every copy is counted";

    askCopies(kCopies, false, true);
    print(printing, command);
    QList<QImage> pageByPage;
    for (const QImage& page : once)
        pageByPage << page << page << page;
    EXPECT_TRUE(samePages(printedPages(printedPath()), pageByPage));
}

TEST_P(PrintCopiesTest, APrinterIsSentThePagesOnceAndMakesTheCopiesItself)
{
    const PrintCommand& command = GetParam();
    WindowPrinting& printing = openCommand(command);
    askCopies(1, true, true);
    print(printing, command);
    const qsizetype pages = printedPages(printedPath()).size();
    ASSERT_GT(pages, 0);

    auto engine = std::make_shared<RecordingEngine>();
    PrintPanel::setPrinterMaker([engine] { return std::make_unique<RecordingPrinter>(engine); });
    askCopies(200, true, false);
    print(printing, command);
    EXPECT_EQ(engine->pagesSent, pages);
    EXPECT_EQ(engine->printsEnded, 1);
    EXPECT_EQ(engine->copyCount(), 200);
}

INSTANTIATE_TEST_SUITE_P(PrintCommands, PrintCopiesTest, testing::ValuesIn(kPrintCommands),
                         [](const testing::TestParamInfo<PrintCommand>& info) { return info.param.name; });
