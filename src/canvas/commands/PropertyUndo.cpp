#include "canvas/commands/PropertyUndo.h"

#include "canvas/view/SKTGraphicView.h"
#include "document/core/DocumentUndoManager.h"
#include "document/core/SKTDocument.h"
#include "model/GraphicPropertyTable.h"
#include "model/SKTTable.h"
#include "model/SKTText.h"
#include "model/text/TextStorage.h"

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

// Cells hold their text and cannot be copied: the commands change only their spots and sizes.
struct CellPlace {
    std::shared_ptr<myTextView> record;
    int rowSpot = 0;
    int columnSpot = 0;
    int width = 0;
    int height = 0;
};

// What the commands change of a record in place: its spot, frame, picture and link.
QVariantList placeOf(const TransformView& picture)
{
    return {picture.rowSpot(), picture.columnSpot(), picture.frame(),
            picture.bounds(),  picture.imageName(),  picture.image().cacheKey(),
            picture.link(),    picture.linkOption(), picture.altText()};
}

QVariantList placeOf(const CellPlace& cell)
{
    return {cell.rowSpot, cell.columnSpot, cell.width, cell.height};
}

struct GraphicState {
    std::shared_ptr<SKTGraphic> graphic;
    QVariantMap values;
    QVariantList places;
    // A table's background picture and a text's formatted text are no properties of their own.
    std::shared_ptr<TransformView> background;
    std::shared_ptr<TextStorage> text;
    std::vector<PictureCopy> pictures;
    std::vector<CellPlace> cells;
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
                state.cells.push_back(
                    {cell, cell->rowSpot(), cell->columnSpot(), cell->width(), cell->height()});
                state.places += placeOf(state.cells.back());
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

void restore(const std::vector<GraphicState>& states)
{
    for (const GraphicState& state : states) {
        SKTGraphic& graphic = *state.graphic;
        for (const PictureCopy& picture : state.pictures)
            *picture.record = picture.copy;
        for (const CellPlace& cell : state.cells) {
            cell.record->setRowSpot(cell.rowSpot);
            cell.record->setColumnSpot(cell.columnSpot);
            cell.record->setWidth(cell.width);
            cell.record->setHeight(cell.height);
        }
        if (auto* table = dynamic_cast<SKTTable*>(&graphic))
            table->setTableBackgroundImage(state.background);
        if (auto* text = dynamic_cast<SKTText*>(&graphic); text && state.text)
            text->contents().setFormattedText(state.text->document());
        const GraphicPropertyTable& table = graphic.propertyTable();
        for (auto it = state.values.constBegin(); it != state.values.constEnd(); ++it) {
            const GraphicProperty* row = table.find(it.key());
            if (row && row->get(graphic) != it.value())
                row->set(graphic, it.value());
        }
        // Records changed in place draw nothing by themselves.
        graphic.setBounds(graphic.bounds());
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

namespace PropertyUndo {

bool recordEdit(SKTGraphicView& canvas, const GraphicList& graphics, const char* undoKey,
                const std::function<void()>& edit)
{
    DocumentUndoManager& undoManager = canvas.mutableGraphics().undoManager();
    undoManager.beginUndoGrouping();
    const std::vector<GraphicState> before = statesOf(graphics);
    // Every value is in the states; the document's own record of a watched one would only repeat it.
    undoManager.disableUndoRegistration();
    edit();
    undoManager.enableUndoRegistration();
    const std::vector<GraphicState> after = statesOf(graphics);
    // Only the graphics the edit changed are set back, so undo touches, and selects, no other.
    std::vector<GraphicState> changedBefore;
    std::vector<GraphicState> changedAfter;
    for (size_t i = 0; i < before.size(); ++i) {
        if (!same(before[i], after[i])) {
            changedBefore.push_back(before[i]);
            changedAfter.push_back(after[i]);
        }
    }
    const bool changed = !changedBefore.empty();
    if (changed) {
        undoManager.registerUndo([changedBefore] { restore(changedBefore); },
                                 [changedAfter] { restore(changedAfter); });
        canvas.nameUndoStep(undoKey);
    }
    undoManager.endUndoGrouping();
    return changed;
}

} // namespace PropertyUndo
