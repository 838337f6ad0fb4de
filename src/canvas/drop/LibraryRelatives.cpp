#include "canvas/drop/LibraryRelatives.h"

#include "canvas/drop/LibraryTextBoxes.h"
#include "canvas/factories/CanvasLines.h"
#include "canvas/factories/ObjectFactory.h"
#include "canvas/factories/PersonalizationTags.h"
#include "canvas/view/CanvasContext.h"
#include "document/facade/SKTDocument.h"

namespace LibraryRelatives {

namespace {

// The individual's card is 300 by 200 with its top left at the drop point in whole points.
const QSizeF kCardSize(300, 200);
constexpr int kTitleHeight = 30;
const QString kBranchColour = QStringLiteral("555555");

QRectF unitedBounds(const GraphicList& graphics)
{
    QRectF united;
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics)
        united = united.united(graphic->bounds());
    return united;
}

} // namespace

void addRelative(CanvasContext& canvas, const DropSpot& at, const QString& relationTitle)
{
    const GraphicList individual = canvas.selectedGraphics();
    SKTDocument& document = canvas.mutableGraphics();
    document.undoManager().beginUndoGrouping();
    canvas.personalizationTags().addIndividual_drag(at.point);
    const QRectF card(DropDispatch::wholePoint(at.point), kCardSize);
    // The title belongs to the card's group, which the card's last piece (in front of the others) carries.
    TextBoxArguments title = LibraryTextBoxes::box(DropSpot{QPointF(card.x(), card.y() - kTitleHeight), 1},
                                                   relationTitle, int(card.width()), kTitleHeight,
                                                   QStringLiteral("Helvetica Neue"), 20);
    title.groupNumber = document.graphics().front()->groupNumber();
    canvas.objectFactory().addTextBox(title);
    if (!individual.isEmpty()) {
        canvas.canvasLines().addTrueLine(unitedBounds(individual).center(), card.center(), kBranchColour,
                                         QStringLiteral("dashed"), at.zoomStep(), QStringLiteral("0"),
                                         QStringLiteral("1"), -99);
    }
    document.undoManager().endUndoGrouping();
}

} // namespace LibraryRelatives
