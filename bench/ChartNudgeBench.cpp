// Times a one-point nudge (Down) on a chart in the chart designer's document window, with its inspector on
// the Format tab, and the Undo of that nudge, which should cost no more than the nudge. The chart is the
// product's network template, and for a larger chart copies of it pasted beside each other until the chart
// holds the nodes asked for. Two things are nudged: the chart's title, which no line joins, and a node, whose
// lines follow.
//
//   ChartNudgeBench [nodes=224] [runs=20] [product="Tamble Chart Designer Pro 2"]
//
// Prints per step the minimum and median time, and the median of the undo over that of the nudge.
#include "BenchProcess.h"
#include "BenchTiming.h"

#include "canvas/view/SKTGraphicView.h"
#include "document/core/DocumentUndoManager.h"
#include "document/facade/SKTDocument.h"
#include "inspector/panel/InspectorPanel.h"
#include "model/SKTGraphic.h"
#include "model/SKTLine.h"
#include "platform/Bundle.h"
#include "platform/FreedMemory.h"
#include "platform/SegmentedControl.h"
#include "profile/DataCentre.h"
#include "profile/ProductSelection.h"
#include "window/SKTWindowController.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct Arguments {
    int nodes = 224;
    int runs = 20;
    QString product = QStringLiteral("Tamble Chart Designer Pro 2");
};

Arguments parse(int argc, char** argv)
{
    Arguments arguments;
    if (argc > 1)
        arguments.nodes = std::max(1, std::atoi(argv[1]));
    if (argc > 2)
        arguments.runs = std::max(1, std::atoi(argv[2]));
    if (argc > 3)
        arguments.product = QString::fromLocal8Bit(argv[3]);
    return arguments;
}

void useProductWithFoldersIn(const QString& product, const QString& work)
{
    Bundle::main().setInfoValue(QStringLiteral("CFBundleDisplayName"), product);
    DataCentre::runAppSpecificSetups();
    ProductProfile& profile = DataCentre::mutableProfile();
    profile.workingFolderPath = work;
    profile.receivedPagesFolderName = QStringLiteral("0000Received_Pages");
    profile.tempSaveFolder = QDir(work).filePath(QStringLiteral("tempSave000000"));
    QDir().mkpath(QDir(work).filePath(profile.receivedPagesFolderName));
    SKTWindowController::installAsWindowMaker();
    InspectorPanel::installInDocumentWindows();
}

bool isLine(const std::shared_ptr<SKTGraphic>& graphic)
{
    return std::dynamic_pointer_cast<SKTLine>(graphic) != nullptr;
}

// The shapes without words on which a line's end lies.
GraphicList nodesOf(const GraphicList& graphics)
{
    GraphicList nodes;
    for (const std::shared_ptr<SKTGraphic>& shape : graphics) {
        if (isLine(shape) || !shape->textString().trimmed().isEmpty())
            continue;
        const bool joined = std::any_of(graphics.cbegin(), graphics.cend(), [&](const auto& line) {
            return isLine(line) && (shape->bounds().contains(line->beginPoint()) ||
                                    shape->bounds().contains(line->endPoint()));
        });
        if (joined)
            nodes << shape;
    }
    return nodes;
}

// Ends the event as the platform does, so the step's undo group closes and its redraw is done.
void endOfEvent()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The network template in its shown window, as New leaves it.
struct ChartWindow {
    std::unique_ptr<SKTDocument> document = std::make_unique<SKTDocument>();
    SKTWindowController* window = nullptr;
    SKTGraphicView* canvas = nullptr;

    bool open(const QString& work)
    {
        const QString name =
            DataCentre::profile().templateFolder + QStringLiteral("/network/Office.vintrosk");
        const QString copy = QDir(work).filePath(QStringLiteral("Office.vintrosk"));
        if (!QFile::copy(QDir(Bundle::main().resourcesPath()).filePath(name), copy))
            return false;
        document->setFileLocation(copy);
        if (!document->refreshDocument())
            return false;
        document->makeWindowControllers();
        window = dynamic_cast<SKTWindowController*>(document->windowController());
        window->resize(1280, 800);
        window->show();
        canvas = window->graphicView();
        endOfEvent();
        showFormatTab();
        return true;
    }

    // The inspector's Format tab, which shows the options of the selection, clicked.
    void showFormatTab()
    {
        const auto* tabs =
            window->findChild<SegmentedControl*>(QStringLiteral("sidebarSwitchSegmentedControl"));
        for (QToolButton* segment : tabs ? tabs->findChildren<QToolButton*>() : QList<QToolButton*>()) {
            if (segment->text() == QLatin1String("Format"))
                QTest::mouseClick(segment, Qt::LeftButton, {}, segment->rect().center());
        }
        endOfEvent();
    }

    // Copies of the whole template pasted in rows of five beside it until the chart has the nodes.
    void growTo(int wanted)
    {
        const GraphicList chart = document->graphics();
        const QRectF area = SKTGraphic::boundsOfGraphics(chart);
        canvas->selectAll();
        canvas->copy();
        for (int copy = 1; nodesOf(document->graphics()).size() < wanted; ++copy) {
            canvas->paste();
            endOfEvent();
            const GraphicList pasted = canvas->selectedGraphics();
            const QPointF place =
                area.topLeft() + QPointF((copy % 5) * (area.width() + 50), (copy / 5) * (area.height() + 50));
            const QPointF by = place - SKTGraphic::boundsOfGraphics(pasted).topLeft();
            SKTGraphic::translateGraphics(pasted, by.x(), by.y());
        }
        canvas->deselectAll();
        endOfEvent();
        document->undoManager().removeAllActions();
    }
};

} // namespace

int main(int argc, char** argv)
{
    FreedMemory::shareOneHeap();
    Bench::drawOffscreenUnlessChosen();
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const Arguments arguments = parse(argc, argv);
    QTemporaryDir work;
    useProductWithFoldersIn(arguments.product, work.path());

    ChartWindow chart;
    if (!chart.open(work.path())) {
        std::fprintf(stderr, "the network template of %s could not be opened\n",
                     qPrintable(arguments.product));
        return 1;
    }
    const qsizetype templateObjects = chart.document->graphics().size();
    const GraphicList original = chart.document->graphics();
    const GraphicList originalNodes = nodesOf(original);
    std::shared_ptr<SKTGraphic> title;
    for (const std::shared_ptr<SKTGraphic>& graphic : original) {
        if (!isLine(graphic) && !graphic->textString().trimmed().isEmpty() &&
            (!title || graphic->bounds().top() < title->bounds().top()))
            title = graphic;
    }
    chart.growTo(arguments.nodes);
    std::printf("ChartNudgeBench: %s, %lld objects, %lld nodes (the %lld-object network template), %d runs\n",
                qPrintable(arguments.product), qlonglong(chart.document->graphics().size()),
                qlonglong(nodesOf(chart.document->graphics()).size()), qlonglong(templateObjects),
                arguments.runs);

    bool whole = true;
    const std::pair<const char*, std::shared_ptr<SKTGraphic>> subjects[] = {
        {"the title", title}, {"a node", originalNodes.first()}};
    for (const auto& [name, subject] : subjects) {
        chart.canvas->changeSelectionIndexes({int(chart.document->graphics().indexOf(subject))});
        endOfEvent();
        Bench::Times nudges;
        Bench::Times undos;
        for (int run = 0; run < arguments.runs; ++run) {
            QList<QLineF> before;
            for (const std::shared_ptr<SKTGraphic>& graphic : chart.document->graphics())
                before << QLineF(graphic->bounds().topLeft(), graphic->bounds().bottomRight());
            auto start = std::chrono::steady_clock::now();
            QTest::keyClick(chart.canvas, Qt::Key_Down);
            endOfEvent();
            nudges.add(Bench::millisecondsSince(start));
            // The nudge is a step of the page; its undo brings the chart back whole.
            const bool changed = chart.document->undoManager().canUndo();
            start = std::chrono::steady_clock::now();
            chart.window->undo();
            endOfEvent();
            undos.add(Bench::millisecondsSince(start));
            QList<QLineF> after;
            for (const std::shared_ptr<SKTGraphic>& graphic : chart.document->graphics())
                after << QLineF(graphic->bounds().topLeft(), graphic->bounds().bottomRight());
            if (!changed || after != before) {
                std::fprintf(stderr, "%s: %s\n", name,
                             changed ? "the undo of its nudge left another chart"
                                     : "the nudge changed nothing");
                whole = false;
            }
        }
        std::printf("nudge (Down) of %-9s min %8.2f ms  median %8.2f ms\n", name, nudges.min(),
                    nudges.median());
        std::printf("undo of that nudge      min %8.2f ms  median %8.2f ms  (%.2f times the nudge)\n",
                    undos.min(), undos.median(), undos.median() / nudges.median());
    }
    std::printf("peak memory %.1f MB\n", Bench::peakMegabytes());
    return whole ? 0 : 1;
}
