// Times the everyday edits of a large web form in the form designer's document window: a nudge (Down), a
// drag, an alignment, a paste and a delete, each of every object of the form. The form is made as a user
// makes one: the product's "Customer survey" template opened, all of it copied and pasted into a new form
// until the form holds the objects asked for (the last paste takes the template's first fields only, when
// fewer are wanted). Each edit is undone after it is timed, so every run starts from the same form.
//
//   FormEditsBench [form objects=500] [runs=5] [edits=nudge,drag,align,paste,delete]
//
// The edits to time may be named, so that a slow earlier build can be measured on the quick ones alone.
// Prints per edit the minimum and median time, the median per object, then the process's peak memory and
// its memory in use after the form's window closed.
#include "BenchProcess.h"
#include "BenchTiming.h"

#include "canvas/view/SKTGraphicView.h"
#include "document/core/DocumentUndoManager.h"
#include "document/facade/SKTDocument.h"
#include "model/SKTGraphic.h"
#include "platform/Bundle.h"
#include "platform/FreedMemory.h"
#include "profile/DataCentre.h"
#include "profile/ProductSelection.h"
#include "window/SKTWindowController.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

const QString kProduct = QStringLiteral("Quarnel Pro 2");
const QString kTemplate = QStringLiteral("form_templates/survey/Survey.quarnel");

struct Arguments {
    int objects = 500;
    int runs = 5;
    QStringList edits;
};

Arguments parse(int argc, char** argv)
{
    Arguments arguments;
    if (argc > 1)
        arguments.objects = std::max(1, std::atoi(argv[1]));
    if (argc > 2)
        arguments.runs = std::max(1, std::atoi(argv[2]));
    if (argc > 3)
        arguments.edits = QString::fromLocal8Bit(argv[3]).split(u',');
    return arguments;
}

void useProductWithFoldersIn(const QString& work)
{
    Bundle::main().setInfoValue(QStringLiteral("CFBundleDisplayName"), kProduct);
    DataCentre::runAppSpecificSetups();
    ProductProfile& profile = DataCentre::mutableProfile();
    profile.workingFolderPath = work;
    profile.receivedPagesFolderName = QStringLiteral("0000Received_Pages");
    profile.tempSaveFolder = QDir(work).filePath(QStringLiteral("tempSave000000"));
    QDir().mkpath(QDir(work).filePath(profile.receivedPagesFolderName));
    SKTWindowController::installAsWindowMaker();
}

// A form document in its shown window, as New or Open leaves it.
struct FormWindow {
    std::unique_ptr<SKTDocument> document = std::make_unique<SKTDocument>();
    SKTWindowController* window = nullptr;
    SKTGraphicView* canvas = nullptr;

    void show()
    {
        document->makeWindowControllers();
        window = dynamic_cast<SKTWindowController*>(document->windowController());
        window->resize(1280, 800);
        window->show();
        canvas = window->graphicView();
        QApplication::processEvents();
    }
    qsizetype objects() const { return document->graphics().size(); }
    // Ends the event as the platform does, so the edit's undo step closes and its redraw is done.
    static void endOfEvent()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    void undo()
    {
        document->undoManager().undo();
        endOfEvent();
    }
};

// The template opened from a copy in the work folder.
bool openTemplate(FormWindow& form, const QString& work)
{
    const QString copy = QDir(work).filePath(QStringLiteral("Survey.quarnel"));
    if (!QFile::copy(QDir(Bundle::main().resourcesPath()).filePath(kTemplate), copy))
        return false;
    form.document->setFileLocation(copy);
    if (!form.document->refreshDocument())
        return false;
    form.show();
    return true;
}

// The first `count` objects of the page in page order, widened to whole groups (an option label never goes
// without its button).
IndexSet firstObjects(const SKTDocument& document, qsizetype count)
{
    const GraphicList& graphics = document.graphics();
    QSet<int> groups;
    IndexSet indexes;
    for (int i = 0; i < graphics.size() && qsizetype(indexes.size()) < count; ++i) {
        indexes.insert(i);
        if (graphics.at(i)->groupNumber() > 0)
            groups.insert(graphics.at(i)->groupNumber());
    }
    for (int i = 0; i < graphics.size(); ++i) {
        if (groups.contains(graphics.at(i)->groupNumber()))
            indexes.insert(i);
    }
    return indexes;
}

// Pastes the template into the form until it holds about `wanted` objects.
void pasteUntil(FormWindow& survey, FormWindow& form, qsizetype wanted)
{
    while (form.objects() < wanted) {
        const qsizetype missing = wanted - form.objects();
        if (missing >= survey.objects())
            survey.canvas->selectAll();
        else
            survey.canvas->changeSelectionIndexes(firstObjects(*survey.document, missing));
        survey.canvas->copy();
        form.canvas->paste();
        FormWindow::endOfEvent();
    }
    form.document->undoManager().removeAllActions();
}

struct Edit {
    const char* key;
    const char* name;
    std::function<void(FormWindow&)> run;
};

// The left button pressed on the first selected object and the selection dragged 40 points down and right
// in 10 steps, as a hand moves the mouse.
void drag(FormWindow& form)
{
    SKTGraphicView& canvas = *form.canvas;
    const QRectF first = canvas.selectedGraphics().first()->bounds();
    const QPointF from = first.center();
    const auto send = [&](QEvent::Type type, const QPointF& at) {
        const QPointF local = canvas.canvasTransform().map(at);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, local, canvas.mapToGlobal(local), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&canvas, &event);
    };
    send(QEvent::MouseButtonPress, from);
    for (int step = 1; step <= 10; ++step)
        send(QEvent::MouseMove, from + QPointF(4 * step, 4 * step));
    send(QEvent::MouseButtonRelease, from + QPointF(40, 40));
    FormWindow::endOfEvent();
}

const Edit kEdits[] = {
    {"nudge", "nudge (Down)",
     [](FormWindow& form) {
         QTest::keyClick(form.canvas, Qt::Key_Down);
         FormWindow::endOfEvent();
     }},
    {"drag", "drag (10 steps)", drag},
    {"align", "align left edges",
     [](FormWindow& form) {
         form.canvas->alignLeftEdges();
         FormWindow::endOfEvent();
     }},
    {"paste", "copy and paste",
     [](FormWindow& form) {
         form.canvas->copy();
         form.canvas->paste();
         FormWindow::endOfEvent();
     }},
    {"delete", "delete",
     [](FormWindow& form) {
         QTest::keyClick(form.canvas, Qt::Key_Delete);
         FormWindow::endOfEvent();
     }},
};

long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}


} // namespace

int main(int argc, char** argv)
{
    // As the application starts.
    FreedMemory::shareOneHeap();
    Bench::drawOffscreenUnlessChosen();
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const Arguments arguments = parse(argc, argv);
    QTemporaryDir work;
    useProductWithFoldersIn(work.path());
    const long before = residentKilobytes();

    bool whole = true;
    {
        FormWindow survey;
        if (!openTemplate(survey, work.path())) {
            std::fprintf(stderr, "the template %s could not be opened\n", qPrintable(kTemplate));
            return 1;
        }
        FormWindow form;
        form.show();
        pasteUntil(survey, form, arguments.objects);
        const qsizetype objects = form.objects();
        std::printf("FormEditsBench: %s, %lld form objects (the %lld-object template pasted), %d runs\n",
                    qPrintable(kProduct), qlonglong(objects), qlonglong(survey.objects()), arguments.runs);

        for (const Edit& edit : kEdits) {
            if (!arguments.edits.isEmpty() && !arguments.edits.contains(QLatin1String(edit.key)))
                continue;
            Bench::Times times;
            for (int run = 0; run < arguments.runs; ++run) {
                form.canvas->selectAll();
                FormWindow::endOfEvent();
                const QList<QRectF> placed = [&] {
                    QList<QRectF> list;
                    for (const std::shared_ptr<SKTGraphic>& graphic : form.document->graphics())
                        list << graphic->bounds();
                    return list;
                }();
                const auto start = std::chrono::steady_clock::now();
                edit.run(form);
                times.add(Bench::millisecondsSince(start));
                // Every edit changes the page; its undo brings the form back whole.
                const bool changed = form.document->undoManager().canUndo();
                form.undo();
                QList<QRectF> after;
                for (const std::shared_ptr<SKTGraphic>& graphic : form.document->graphics())
                    after << graphic->bounds();
                if (!changed || after != placed) {
                    std::fprintf(stderr, "%s: %s\n", edit.name,
                                 changed ? "its undo left another form" : "changed nothing");
                    whole = false;
                }
            }
            std::printf("%-20s min %9.1f ms  median %9.1f ms  per object %7.3f ms\n", edit.name, times.min(),
                        times.median(), times.median() / double(objects));
        }
        std::printf("peak memory %.1f MB\n", Bench::peakMegabytes());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    std::printf("memory in use: %.1f MB before the form, %.1f MB after its window closed\n",
                double(before) / 1024.0, double(residentKilobytes()) / 1024.0);
    return whole ? 0 : 1;
}
