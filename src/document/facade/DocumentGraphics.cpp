/*
 * Inserts, removes and moves the document's graphics and records these steps, and the changes of
 * the graphics' values, for undo. Each graphic in the list is observed with a cache of its
 * undoable values; a change signal leads to the cached old value, which is recorded once per undo
 * group and also names the group. The m_undoGroup members describe the group being recorded, and
 * observeUndoManagerCheckpoint must clear them before the next one starts.
 */
#include "document/facade/SKTDocument.h"

#include "document/core/SKTMapTableOwner.h"
#include "platform/StringsTable.h"

#include <QDebug>

#include <stdexcept>

namespace {

const QString kUndoStrings = QStringLiteral("UndoStrings");

QString undoString(const char* key)
{
    return StringsTable::localizedString(QString::fromLatin1(key), QString(), kUndoStrings);
}

// Each index must land inside the list as it grows, one graphic per index.
void checkInsertionIndexes(const GraphicList& list, const GraphicList& graphics, const IndexSet& indexes)
{
    if (qsizetype(indexes.size()) != graphics.size())
        throw std::out_of_range("insertGraphics: the index set does not match the graphics");
    // The indexes are positions in the finished list, so the limit grows with each insertion. For
    // a list of 2, the set {2, 3} passes, while {3, 4} fails at 3.
    qsizetype inserted = 0;
    for (int index : indexes) {
        if (index < 0 || index > list.size() + inserted)
            throw std::out_of_range("insertGraphics: index beyond the graphics");
        ++inserted;
    }
}

// The set is walked in ascending order, so its two ends stand for all the indexes between them.
bool withinList(const GraphicList& list, const IndexSet& indexes)
{
    return indexes.empty() || (*indexes.begin() >= 0 && *indexes.rbegin() < list.size());
}

void checkRemovalIndexes(const GraphicList& list, const IndexSet& indexes)
{
    if (!withinList(list, indexes))
        throw std::out_of_range("removeGraphicsAtIndexes: index beyond the graphics");
}

// A move leaves the list's length unchanged, so the same limit holds for the old and the new
// positions.
void checkMoveIndexes(const GraphicList& list, const IndexSet& indexes, const IndexSet& newIndexes)
{
    if (indexes.size() != newIndexes.size())
        throw std::out_of_range("moveGraphicsAtIndexes: the index sets differ in size");
    if (!withinList(list, indexes) || !withinList(list, newIndexes))
        throw std::out_of_range("moveGraphicsAtIndexes: index beyond the graphics");
}

} // namespace

void SKTDocument::insertGraphics(const GraphicList& graphics, const IndexSet& indexes)
{
    checkInsertionIndexes(m_graphics, graphics, indexes);
    auto graphic = graphics.cbegin();
    // Ascending order makes each index final: putting X and Y at {0, 2} into A, B gives X, A, B
    // and then X, A, Y, B.
    for (int index : indexes)
        m_graphics.insert(index, *graphic++);
    // Before observing: what the page makes of its new graphics is no step to undo.
    for (const std::shared_ptr<SKTGraphic>& inserted : graphics) {
        inserted->setDocumentContext(this);
        inserted->applyBaseTemplateLock();
    }
    try {
        // The redo action holds the graphics by shared pointer, so they stay alive while they are
        // out of the list.
        m_undoManager.registerUndo([this, indexes] { removeGraphicsAtIndexes(indexes); },
                                   [this, graphics, indexes] { insertGraphics(graphics, indexes); });
        // Graphics inserted while undoing or redoing belong to no group of this document.
        const bool recording = m_undoManager.isUndoRegistrationEnabled() && !m_undoManager.isUndoing() &&
                               !m_undoManager.isRedoing();
        // Undoing the insertion takes these graphics away whole, so observeValueForKeyPath skips
        // their changes for the rest of the group.
        if (recording)
            m_undoGroupInsertedGraphics.insert(graphics.cbegin(), graphics.cend());
        startObservingGraphics(graphics);
    } catch (const std::exception& error) {
        qWarning() << "couldn't insert graphic" << error.what();
    }
    if (!indexes.empty())
        Q_EMIT graphicsInserted(indexes);
}

void SKTDocument::removeGraphicsAtIndexes(const IndexSet& indexes)
{
    checkRemovalIndexes(m_graphics, indexes);
    GraphicList removed;
    // Gathered in index order, because undoing hands this list and the same indexes to
    // insertGraphics, which pairs them one by one.
    for (int index : indexes)
        removed.append(m_graphics.at(index));
    try {
        stopObservingGraphics(removed);
        m_undoManager.registerUndo([this, removed, indexes] { insertGraphics(removed, indexes); },
                                   [this, indexes] { removeGraphicsAtIndexes(indexes); });
        // From the highest index down, so that a removal does not shift the positions still to be
        // removed. With {1, 3}, removing 1 first would turn 3 into 2.
        for (auto it = indexes.rbegin(); it != indexes.rend(); ++it)
            m_graphics.removeAt(*it);
    } catch (const std::exception& error) {
        qWarning() << "no need to remove" << error.what();
        return;
    }
    leaveGraphics(removed);
    if (!indexes.empty())
        Q_EMIT graphicsRemoved(indexes, removed);
}

void SKTDocument::moveGraphicsAtIndexes(const IndexSet& indexes, const IndexSet& newIndexes)
{
    checkMoveIndexes(m_graphics, indexes, newIndexes);
    // A move to the same places leaves no undo step and sends no signal.
    if (indexes == newIndexes)
        return;
    GraphicList moving;
    for (int index : indexes)
        moving.append(m_graphics.at(index));
    for (auto it = indexes.rbegin(); it != indexes.rend(); ++it)
        m_graphics.removeAt(*it);
    // The new indexes are positions after the move: taking {0, 1} of A, B, C, D to {2, 3} leaves
    // C, D and then gives C, D, A, B. Swapping the two sets reverses this, which is how the undo
    // action works.
    auto graphic = moving.cbegin();
    for (int index : newIndexes)
        m_graphics.insert(index, *graphic++);
    // Not a removal and an insertion: the graphics were never away, so their later changes in the same undo
    // group are recorded as any other graphic's.
    m_undoManager.registerUndo([this, indexes, newIndexes] { moveGraphicsAtIndexes(newIndexes, indexes); },
                               [this, indexes, newIndexes] { moveGraphicsAtIndexes(indexes, newIndexes); });
    Q_EMIT graphicsMoved(indexes, newIndexes);
}

void SKTDocument::leaveGraphics(const GraphicList& graphics)
{
    // A graphic another document took meanwhile keeps that one.
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
        if (graphic->graphicContext() == this)
            graphic->setDocumentContext(nullptr);
    }
}

void SKTDocument::startObservingGraphics(const GraphicList& graphics)
{
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
        if (!graphic)
            continue;
        // A graphic already observed gets its entry reused; its former connection is cut first, or
        // each change would be reported twice.
        Observation& observation = m_observations[graphic.get()];
        QObject::disconnect(observation.connection);
        observation.graphic = graphic;
        observation.keys = graphic->keysForValuesToObserveForUndo();
        observation.values.clear();
        // The signal carries only the key, so the value before a change is known only if it was
        // stored here beforehand.
        for (const QString& key : std::as_const(observation.keys))
            observation.values.insert(key, graphic->valueForKey(key));
        // A plain pointer, used to find the observation again; the observation itself holds the
        // owning one.
        const SKTGraphic* observed = graphic.get();
        observation.connection =
            connect(graphic.get(), &SKTGraphic::valueChanged, this,
                    [this, observed](const QString& key) { graphicValueChanged(observed, key); });
    }
}

void SKTDocument::stopObservingGraphics(const GraphicList& graphics)
{
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
        const auto it = m_observations.find(graphic.get());
        if (it == m_observations.end())
            continue;
        QObject::disconnect(it->connection);
        m_observations.erase(it);
    }
}

void SKTDocument::graphicValueChanged(const SKTGraphic* graphic, const QString& key)
{
    const auto it = m_observations.find(graphic);
    if (it == m_observations.end())
        return;
    Observation& observation = *it;
    // A change of the set of undoable keys adjusts what is observed and is no undo step itself.
    if (key == SKTGraphic::kUndoKeysKey) {
        observeUndoKeysChange(observation);
        return;
    }
    if (!observation.keys.contains(key))
        return;
    const QVariant oldValue = observation.values.value(key);
    const QVariant newValue = graphic->valueForKey(key);
    // Refreshed before the recording decides whether to skip the change, so the cache is also
    // right after undoing, redoing or a time with registration off.
    observation.values.insert(key, newValue);
    // The observation may end while the change is recorded; keep the graphic alive meanwhile.
    const std::shared_ptr<SKTGraphic> changed = observation.graphic;
    observeValueForKeyPath(key, changed, oldValue, newValue);
}

// Keys in both sets keep their cached values; only dropped keys are forgotten and new ones read.
// The stored set is replaced last because both differences need the old one.
void SKTDocument::observeUndoKeysChange(Observation& observation)
{
    const QSet<QString> newKeys = observation.graphic->keysForValuesToObserveForUndo();
    for (const QString& key : observation.keys - newKeys)
        observation.values.remove(key);
    for (const QString& key : newKeys - observation.keys)
        observation.values.insert(key, observation.graphic->valueForKey(key));
    observation.keys = newKeys;
}

void SKTDocument::observeValueForKeyPath(const QString& keyPath, const std::shared_ptr<SKTGraphic>& graphic,
                                         const QVariant& oldValue, const QVariant& newValue)
{
    // Undoing and redoing restore values themselves; with registration off nothing is recorded.
    if (m_undoManager.isUndoing() || m_undoManager.isRedoing() || !m_undoManager.isUndoRegistrationEnabled())
        return;
    if (m_undoGroupInsertedGraphics.count(graphic))
        return;
    if (newValue == oldValue)
        return;
    // The first recorded change of a group registers its single action. Later changes only add to
    // the table, which the action shares through the pointer.
    if (!m_undoGroupOldPropertiesPerGraphic) {
        auto owner = std::make_shared<SKTMapTableOwner>();
        m_undoGroupOldPropertiesPerGraphic = owner;
        // Both directions swap the recorded values with the current ones.
        const auto swapValues = [this, owner] {
            // The current values are collected before any is set back, so that they can serve the
            // opposite direction next time.
            SKTMapTableOwner current;
            for (const SKTMapTableOwner::Entry& entry : owner->mapTable()) {
                QVariantMap& values = current.propertiesFor(entry.first);
                for (auto it = entry.second.constBegin(); it != entry.second.constEnd(); ++it)
                    values.insert(it.key(), entry.first->valueForKey(it.key()));
            }
            setGraphicProperties(*owner);
            *owner = current;
        };
        m_undoManager.registerUndo(swapValues, swapValues);
    }
    QVariantMap& oldProperties = m_undoGroupOldPropertiesPerGraphic->propertiesFor(graphic);
    // Only the first old value counts: if a value goes from 10 to 20 to 30 in one group, 10 stays
    // recorded. Undoing sets 10 and keeps 30 for redoing.
    if (!oldProperties.contains(keyPath))
        oldProperties.insert(keyPath, oldValue);
    nameUndoGroup(*graphic, keyPath);
}

// The first property names the group and repeated changes of it keep that name. A second,
// different property switches to the general name, which then stays until the checkpoint.
void SKTDocument::nameUndoGroup(const SKTGraphic& graphic, const QString& keyPath)
{
    QString presentableName = graphic.presentablePropertyNameForKey(keyPath);
    // A programming error, but this runs inside the graphic's signal: it is logged and the key names the
    // step, instead of an exception that would cross the setter's caller.
    if (presentableName.isNull()) {
        qCritical().noquote() << QStringLiteral(
                                     "[[%1 class] keysForValuesToObserveForUndo] returns a set that "
                                     "includes @\"%2\", but [[%1 class] "
                                     "presentablePropertyNameForKey:@\"%2\"] returns nil.")
                                     .arg(graphic.className(), keyPath);
        presentableName = keyPath;
    }
    if (m_undoGroupHasChangesToMultipleProperties)
        return;
    if (m_undoGroupPresentablePropertyName.isNull()) {
        // The placeholder is filled after the lookup, so a translation can put the property name
        // anywhere in the phrase.
        m_undoManager.setActionName(
            undoString("Change of %@").replace(QStringLiteral("%@"), presentableName));
        m_undoGroupPresentablePropertyName = presentableName;
    } else if (m_undoGroupPresentablePropertyName != presentableName) {
        m_undoManager.setActionName(undoString("Change of Multiple Graphic Properties"));
        m_undoGroupHasChangesToMultipleProperties = true;
        m_undoGroupPresentablePropertyName = QString();
    }
}

void SKTDocument::setGraphicProperties(const SKTMapTableOwner& owner)
{
    for (const SKTMapTableOwner::Entry& entry : owner.mapTable())
        entry.first->setValuesForKeysWithDictionary(entry.second);
}

// Without this, changes of the next group would be added to the action of the last one. Resetting
// the pointer leaves the table alive in the action already registered.
void SKTDocument::observeUndoManagerCheckpoint()
{
    m_undoGroupHasChangesToMultipleProperties = false;
    m_undoGroupPresentablePropertyName = QString();
    m_undoGroupOldPropertiesPerGraphic.reset();
    m_undoGroupInsertedGraphics.clear();
}

// Goes through the ordinary removal, so that observation ends, the graphics leave the document and
// the step can be undone.
void SKTDocument::clearAllGraphics()
{
    removeGraphicsAtIndexes(firstIndexes(m_graphics.size()));
    m_graphics = GraphicList();
}
