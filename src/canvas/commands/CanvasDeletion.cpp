/*
 * Deletes the selected graphics once it is settled which graphics the selection should hold.
 * delete_ first adds the buttons of selected option labels, then on responsive pages asks about
 * sections, and last removes what is selected by then. The steps hand their result on through the
 * canvas's selection, not through return values. The selection is a set of indexes into the page's
 * graphics, so the order of the page must stay the same from the first step to the removal.
 */
#include "canvas/commands/CanvasDeletion.h"

#include "canvas/commands/CanvasFormOptions.h"
#include "canvas/commands/CanvasSections.h"
#include "canvas/commands/FormOptionIndex.h"
#include "canvas/view/CanvasContext.h"
#include "document/core/DocumentUndoManager.h"
#include "document/core/GraphicClasses.h"
#include "document/facade/SKTDocument.h"
#include "platform/Alert.h"
#include "platform/Questions.h"
#include "profile/DataCentre.h"

#include <QHash>
#include <QObject>
#include <QWidget>

namespace {

const char* const kDeleteUndoKey = "Delete";
const char* const kDeleteInformative =
    "Deleting sections will also delete all objects contained within the section.";

} // namespace

CanvasDeletion::CanvasDeletion(CanvasContext& canvas)
    : m_canvas(canvas)
{}

void CanvasDeletion::delete_()
{
    SKTDocument& document = m_canvas.mutableGraphics();
    fetchAllPartnerViews();
    if (DataCentre::profile().responsiveDesign)
        checkForSelectedSections();
    DocumentUndoManager& undoManager = document.undoManager();
    // The group opens after the selection is settled, so it encloses just the removal and its
    // name, and no question is put to the user while it is open.
    undoManager.beginUndoGrouping();
    // Read at this point because the calls above may have changed the selection.
    document.removeGraphicsAtIndexes(m_canvas.selectionIndexes());
    m_canvas.nameUndoStep(kDeleteUndoKey);
    undoManager.endUndoGrouping();
    m_canvas.layerListingChanged();
}

void CanvasDeletion::checkForSelectedSections()
{
    // The question is asked for the sections selected when the delete began, in selection order.
    const GraphicList selected = m_canvas.selectedGraphics();
    for (const std::shared_ptr<SKTGraphic>& graphic : selected) {
        if (graphic->gridType() != QLatin1String("section"))
            continue;
        const GraphicList members = m_canvas.sections().findObjectsInSection(*graphic);
        // A section without objects raises no question and stays selected.
        if (members.isEmpty())
            continue;
        Alert alert(Question::DeleteSectionContents, QObject::tr(kDeleteInformative));
        alert.style = Alert::Warning;
        const GraphicList page = m_canvas.graphics();
        // Read again for each section, so that it includes what the earlier answers changed.
        IndexSet selection = m_canvas.selectionIndexes();
        if (alert.runModal(m_canvas.canvasWidget().window()) == Alert::FirstButton) {
            for (const std::shared_ptr<SKTGraphic>& member : members)
                selection.insert(int(page.indexOf(member)));
        } else {
            // Just the section leaves the selection; objects in it that were selected themselves
            // stay selected and are deleted.
            selection.erase(int(page.indexOf(graphic)));
        }
        m_canvas.changeSelectionIndexes(selection);
    }
}

void CanvasDeletion::manuallySelectObject(int objectIndex)
{
    if (objectIndex < 0 || objectIndex >= m_canvas.graphics().size())
        return;
    IndexSet selection = m_canvas.selectionIndexes();
    // The insertion reports false for an index already in the set, and the canvas is then not told
    // of a change.
    if (selection.insert(objectIndex).second)
        m_canvas.changeSelectionIndexes(selection);
}

// ---- Option labels and their buttons

void CanvasDeletion::fetchAllPartnerViews()
{
    const GraphicList graphics = m_canvas.graphics();
    IndexSet selection = m_canvas.selectionIndexes();
    // The page is read once for all the selected pieces, not once for each.
    const FormOptionIndex partners(graphics);
    QHash<const SKTGraphic*, int> indexes;
    indexes.reserve(graphics.size());
    for (int index = 0; index < graphics.size(); ++index)
        indexes.insert(graphics.at(index).get(), index);
    bool grew = false;
    // Walks the canvas's indexes while the local copy grows, so added buttons are not looked up in
    // turn. With a label at index 4 and its button at 7, a selection of 4 becomes 4 and 7.
    for (int index : m_canvas.selectionIndexes()) {
        const SKTGraphic& graphic = *graphics.at(index);
        if (!GraphicClasses::isKindOfClass(graphic, GraphicClasses::text))
            continue;
        const std::shared_ptr<SKTGraphic> partner = partners.partnerOf(graphic);
        if (partner && CanvasFormOptions::isFormOption(*partner))
            grew |= selection.insert(indexes.value(partner.get())).second;
    }
    if (grew)
        m_canvas.changeSelectionIndexes(selection);
}
