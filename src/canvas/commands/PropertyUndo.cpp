#include "canvas/commands/PropertyUndo.h"
#include "canvas/commands/CellCopy.h"
#include "canvas/view/CanvasContext.h"
#include "document/core/DocumentUndoManager.h"
#include "document/facade/SKTDocument.h"
#include "model/GraphicPropertyTable.h"
#include "model/SKTTable.h"
#include "model/SKTText.h"
#include "model/text/TextStorage.h"
#include "platform/StringsTable.h"

#include "model/records/TransformView.h"
#include "model/records/myTextView.h"
#include <QTextDocument>

#include <vector>

namespace {

// A picture of a graphic's list and a copy of what it held.
struct PictureCopy {
    std::shared_ptr<TransformView> record;
    TransformView copy;
};

// What the commands change of a record in place: its spot, frame, picture and link.
QVariantList placeOf(const TransformView& picture)
{
    return {picture.rowSpot(), picture.columnSpot(), picture.frame(),
            picture.bounds(),  picture.imageName(),  picture.image().cacheKey(),
            picture.link(),    picture.linkOption(), picture.altText()};
}

struct GraphicState {
    std::shared_ptr<SKTGraphic> graphic;
    QVariantMap values;
    QVariantList places;
    // A table's background picture and a text's formatted text are no properties of their own.
    std::shared_ptr<TransformView> background;
    std::shared_ptr<TextStorage> text;
    std::vector<PictureCopy> pictures;
    std::vector<CellCopy> cells;
};

void copyRecords(const QVariant& value, GraphicState& state)
{
    if (value.metaType() == QMetaType::fromType<TransformViewList>()) {
        for (const std::shared_ptr<TransformView>& picture : value.value<TransformViewList>()) {
            if (picture) {
                state.pictures.push_back({picture, *picture});
                state.places += placeOf(*picture);
            }
        }
    } else if (value.metaType() == QMetaType::fromType<myTextViewList>()) {
        for (const std::shared_ptr<myTextView>& cell : value.value<myTextViewList>()) {
            if (cell) {
                state.cells.emplace_back(cell);
                state.places += state.cells.back().values();
            }
        }
    }
}

GraphicState stateOf(const std::shared_ptr<SKTGraphic>& graphic)
{
    GraphicState state{graphic, {}, {}, {}, {}, {}, {}};
    for (const GraphicProperty& row : graphic->propertyTable().rows()) {
        if (!row.get || !row.set)
            continue;
        const QVariant value = row.get(*graphic);
        state.values.insert(row.key, value);
        copyRecords(value, state);
    }
    if (const auto* table = dynamic_cast<const SKTTable*>(graphic.get())) {
        state.background = table->tableBackgroundImage();
        state.values.insert(QStringLiteral("tableBackgroundImage"), quintptr(state.background.get()));
        if (state.background) {
            state.pictures.push_back({state.background, *state.background});
            state.places += placeOf(*state.background);
        }
    }
    if (auto* text = dynamic_cast<SKTText*>(graphic.get())) {
        state.text = text->contents().copy();
        state.values.insert(QStringLiteral("formattedText"), state.text->document().toHtml());
    }
    return state;
}

void restoreRecords(const GraphicState& state)
{
    for (const PictureCopy& picture : state.pictures)
        *picture.record = picture.copy;
    for (const CellCopy& cell : state.cells)
        cell.restore();
}

void restore(const std::vector<GraphicState>& states)
{
    for (const GraphicState& state : states) {
        SKTGraphic& graphic = *state.graphic;
        // The records first too, so a table's frame is worked out from its cells as they were.
        restoreRecords(state);
        if (auto* table = dynamic_cast<SKTTable*>(&graphic))
            table->setTableBackgroundImage(state.background);
        if (auto* text = dynamic_cast<SKTText*>(&graphic); text && state.text)
            text->contents().setFormattedText(state.text->document());
        // The frame after the counts, which lay a table out again.
        const GraphicPropertyTable& table = graphic.propertyTable();
        QStringList keys = state.values.keys();
        if (keys.removeOne(QStringLiteral("bounds")))
            keys.append(QStringLiteral("bounds"));
        for (const QString& key : std::as_const(keys)) {
            const GraphicProperty* row = table.find(key);
            const QVariant& value = state.values[key];
            if (row && row->get(graphic) != value)
                row->set(graphic, value);
        }
        // The records again: setting a table's counts lays its cells out anew, and their own numbers then
        // stand as they were; the frame, worked out from them, last.
        restoreRecords(state);
        // Exactly as it was: a table's own rule would fit the frame to the cells again, a pixel off.
        graphic.SKTGraphic::setBounds(state.values.value(QStringLiteral("bounds")).toRectF());
        // Records changed in place draw nothing by themselves.
        Q_EMIT graphic.valueChanged(QStringLiteral("drawingContents"));
    }
}

std::vector<GraphicState> statesOf(const GraphicList& graphics)
{
    std::vector<GraphicState> states;
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
        if (graphic)
            states.push_back(stateOf(graphic));
    }
    return states;
}

bool same(const GraphicState& a, const GraphicState& b)
{
    return a.values == b.values && a.places == b.places;
}

} // namespace

// The graphics of an edit as they were before and after it.
struct PropertyUndo::Step {
    std::vector<GraphicState> before;
    std::vector<GraphicState> after;

    // Only the graphics the edit changed are set back, so undo touches, and selects, no other.
    std::vector<GraphicState> changed(const std::vector<GraphicState>& side) const
    {
        std::vector<GraphicState> states;
        for (size_t i = 0; i < before.size(); ++i) {
            if (!same(before[i], after[i]))
                states.push_back(side[i]);
        }
        return states;
    }
    bool changedAny() const { return !changed(before).empty(); }
};

namespace {

using PropertyUndo::Step;

// Runs the edit and takes the graphics' states around it. Every value is in the states; the document's own
// record of a watched one would only repeat it.
void runEdit(DocumentUndoManager& undoManager, const GraphicList& graphics, const std::function<void()>& edit,
             Step& step)
{
    if (step.before.empty())
        step.before = statesOf(graphics);
    undoManager.disableUndoRegistration();
    edit();
    undoManager.enableUndoRegistration();
    step.after = statesOf(graphics);
}

QString stepName(const char* undoKey)
{
    return StringsTable::localizedString(QString::fromLatin1(undoKey), QString(), QStringLiteral("UndoStrings"));
}

void registerStep(DocumentUndoManager& undoManager, const std::shared_ptr<const Step>& step, const char* undoKey)
{
    undoManager.registerUndo([step] { restore(step->changed(step->before)); },
                             [step] { restore(step->changed(step->after)); });
    undoManager.setActionName(stepName(undoKey));
}

} // namespace

namespace PropertyUndo {

bool recordEdit(SKTDocument& page, const GraphicList& graphics, const char* undoKey,
                const std::function<void()>& edit)
{
    DocumentUndoManager& undoManager = page.undoManager();
    undoManager.beginUndoGrouping();
    Step step;
    runEdit(undoManager, graphics, edit, step);
    const bool changed = step.changedAny();
    if (changed) {
        // The step keeps only what it sets back.
        auto kept = std::make_shared<Step>();
        kept->before = step.changed(step.before);
        kept->after = step.changed(step.after);
        registerStep(undoManager, kept, undoKey);
    }
    undoManager.endUndoGrouping();
    return changed;
}

bool recordEdit(CanvasContext& canvas, const GraphicList& graphics, const char* undoKey,
                const std::function<void()>& edit)
{
    return recordEdit(canvas.mutableGraphics(), graphics, undoKey, edit);
}

int undoPlace(SKTDocument& page)
{
    DocumentUndoManager& undoManager = page.undoManager();
    undoManager.checkpoint();
    return undoManager.stack()->index();
}

void takeBack(SKTDocument& page, const char* undoKey, int place)
{
    DocumentUndoManager& undoManager = page.undoManager();
    undoManager.checkpoint();
    const QString name = stepName(undoKey);
    while (undoManager.stack()->index() > place && undoManager.undoActionName() == name)
        undoManager.undo();
}

EditRun::~EditRun()
{
    end();
}

void EditRun::recordEdit(CanvasContext& canvas, const GraphicList& graphics, const char* undoKey,
                         const std::function<void()>& edit)
{
    DocumentUndoManager& undoManager = canvas.mutableGraphics().undoManager();
    if (m_step && m_graphics == graphics) {
        runEdit(undoManager, graphics, edit, *m_step);
        return;
    }
    end();
    auto step = std::make_shared<Step>();
    undoManager.beginUndoGrouping();
    runEdit(undoManager, graphics, edit, *step);
    if (step->changedAny())
        registerStep(undoManager, step, undoKey);
    undoManager.endUndoGrouping();
    if (!step->changedAny())
        return;
    m_step = step;
    m_graphics = graphics;
    // Any other step, an undo or a redo makes the run's step no longer the newest.
    m_stackWatch = QObject::connect(undoManager.stack(), &QUndoStack::indexChanged, [this] { end(); });
}

void EditRun::end()
{
    QObject::disconnect(m_stackWatch);
    m_step.reset();
    m_graphics.clear();
}

} // namespace PropertyUndo
