/*
 * Keeps the selection as a set of plain pointers and reads it against the document's list. The
 * removal handler and both ways of replacing the selection build a new set and pass it to select,
 * which stores it and sends the signal. Because a hash set has no order, the list queries walk the
 * document's graphics and pick out the members.
 */
#include "document/facade/GraphicSelection.h"

GraphicSelection::GraphicSelection(SKTDocument& document, QObject* parent)
    : QObject(parent)
    , m_document(document)
{
    connect(&document, &SKTDocument::graphicsRemoved, this,
            [this](const IndexSet&, const GraphicList& removed) {
                // The set owns nothing, so a removed graphic has to leave it before its address
                // can belong to another one. The copy lets select compare old and new.
                QSet<const SKTGraphic*> remaining = m_selected;
                for (const std::shared_ptr<SKTGraphic>& graphic : removed)
                    remaining.remove(graphic.get());
                select(remaining);
            });
}

GraphicList GraphicSelection::selectedGraphics() const
{
    GraphicList selected;
    for (const std::shared_ptr<SKTGraphic>& graphic : m_document.graphics()) {
        if (m_selected.contains(graphic.get()))
            selected.append(graphic);
    }
    return selected;
}

IndexSet GraphicSelection::selectionIndexes() const
{
    IndexSet indexes;
    const GraphicList& graphics = m_document.graphics();
    for (qsizetype i = 0; i < graphics.size(); ++i) {
        if (m_selected.contains(graphics.at(i).get()))
            indexes.insert(int(i));
    }
    return indexes;
}

bool GraphicSelection::isSelected(const SKTGraphic& graphic) const
{
    return m_selected.contains(&graphic);
}

void GraphicSelection::changeSelectionIndexes(const IndexSet& indexes)
{
    const GraphicList& graphics = m_document.graphics();
    QSet<const SKTGraphic*> selected;
    // With three graphics, the indexes 1 and 5 select just the one at 1.
    for (int index : indexes) {
        if (index >= 0 && index < graphics.size())
            selected.insert(graphics.at(index).get());
    }
    select(selected);
}

void GraphicSelection::setSelectedGraphics(const GraphicList& graphics)
{
    QSet<const SKTGraphic*> wanted;
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics)
        wanted.insert(graphic.get());
    QSet<const SKTGraphic*> selected;
    for (const std::shared_ptr<SKTGraphic>& graphic : m_document.graphics()) {
        if (wanted.contains(graphic.get()))
            selected.insert(graphic.get());
    }
    select(selected);
}

void GraphicSelection::select(QSet<const SKTGraphic*> graphics)
{
    if (graphics == m_selected)
        return;
    // Stored first, so a slot that asks for the selection gets the new one.
    m_selected = std::move(graphics);
    Q_EMIT selectionChanged();
}
