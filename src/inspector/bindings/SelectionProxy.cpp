#include "inspector/bindings/SelectionProxy.h"

#include "document/facade/GraphicSelection.h"
#include "document/facade/SKTDocument.h"
#include "inspector/bindings/InspectorKeys.h"

namespace {

// The values of the keys the graphic's drawing settles from the others.
QVariantMap valuesSettledForDrawing(const SKTGraphic& graphic)
{
    QVariantMap values;
    for (const QString& key : graphic.keysSettledForDrawing())
        values.insert(key, graphic.valueForKey(key));
    return values;
}

} // namespace

SelectionProxy::SelectionProxy(GraphicSelection* selection, SKTDocument* document, QObject* parent)
    : QObject(parent)
    , m_selection(selection)
    , m_document(document)
{
    const auto changed = [this] {
        observeSelection();
        Q_EMIT selectionChanged();
    };
    if (selection) {
        connect(selection, &GraphicSelection::selectionChanged, this, changed);
        // A window that changes its document makes a new selection; the old one going leaves nothing
        // selected.
        connect(selection, &QObject::destroyed, this, [this, changed] {
            m_selection = nullptr;
            changed();
        });
    }
    observeSelection();
}

GraphicList SelectionProxy::selectedGraphics() const
{
    return m_selection && m_document ? m_selection->selectedGraphics() : GraphicList();
}

void SelectionProxy::observeSelection()
{
    for (const QMetaObject::Connection& connection : std::as_const(m_graphicConnections))
        disconnect(connection);
    m_graphicConnections.clear();
    for (const std::shared_ptr<SKTGraphic>& graphic : selectedGraphics())
        m_graphicConnections.append(
            connect(graphic.get(), &SKTGraphic::valueChanged, this, &SelectionProxy::valueChanged));
}

SelectionValue SelectionProxy::valueForKey(const QString& key) const
{
    const InspectorKey* access = inspectorKey(key);
    const GraphicList graphics = selectedGraphics();
    if (!access || graphics.isEmpty())
        return {};
    const QVariant first = access->get(*graphics.first());
    for (qsizetype i = 1; i < graphics.size(); ++i) {
        if (access->get(*graphics.at(i)) != first)
            return {SelectionValue::Marker::MultipleValues, {}};
    }
    return {SelectionValue::Marker::None, first};
}

QMetaType SelectionProxy::typeOfKey(const QString& key) const
{
    const InspectorKey* access = inspectorKey(key);
    return access ? access->type : QMetaType();
}

void SelectionProxy::setValueForKey(const QString& key, const QVariant& value)
{
    const InspectorKey* access = inspectorKey(key);
    const GraphicList graphics = selectedGraphics();
    QVariant converted = value;
    if (!access || graphics.isEmpty() || !converted.convert(access->type))
        return;
    DocumentUndoManager& undo = m_document->undoManager();
    // The write is one step that gives every selected graphic back its own value, also of keys the
    // document does not watch; the document's own record of a watched key would only repeat it. The values
    // the drawing would settle from the new one are settled here, inside the step, so undo takes them back
    // too.
    struct Change {
        std::shared_ptr<SKTGraphic> graphic;
        QVariant before;
        QVariant after;
        QVariantMap settledBefore;
        QVariantMap settledAfter;
    };
    QList<Change> changes;
    undo.beginUndoGrouping();
    undo.disableUndoRegistration();
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
        const QVariant before = access->get(*graphic);
        const QVariantMap settledBefore = valuesSettledForDrawing(*graphic);
        access->set(*graphic, converted);
        graphic->settleValuesForDrawing();
        const QVariant after = access->get(*graphic);
        const QVariantMap settledAfter = valuesSettledForDrawing(*graphic);
        if (after == before && settledAfter == settledBefore)
            continue;
        changes.append({graphic, before, after, settledBefore, settledAfter});
        // Setting the bounds to themselves asks the canvas to draw the graphic again, also for keys whose
        // change the graphic does not announce as a change of its drawing.
        graphic->setBounds(graphic->bounds());
    }
    undo.enableUndoRegistration();
    const bool changed = !changes.isEmpty();
    if (changed) {
        const auto restore = [access, changes](bool toBefore) {
            for (const Change& change : changes) {
                access->set(*change.graphic, toBefore ? change.before : change.after);
                const QVariantMap& settled = toBefore ? change.settledBefore : change.settledAfter;
                for (auto it = settled.constBegin(); it != settled.constEnd(); ++it)
                    change.graphic->setValueForKey(it.key(), it.value());
                change.graphic->setBounds(change.graphic->bounds());
            }
        };
        undo.registerUndo([restore] { restore(true); }, [restore] { restore(false); });
        undo.setActionName(access->undoName);
    }
    undo.endUndoGrouping();
    undo.checkpoint();
    // The page counts as changed from the write on, whatever the undo stack's clean state says.
    if (changed && !m_document->isDocumentEdited())
        m_document->setDocumentEdited(true);
}
