#include "canvas/drop/LibraryRelatives.h"

#include "canvas/drop/LibraryTextBoxes.h"
#include "canvas/factories/CanvasLines.h"
#include "canvas/factories/ObjectFactory.h"
#include "canvas/factories/PersonalizationTags.h"
#include "canvas/view/CanvasContext.h"
#include "document/facade/SKTDocument.h"
#include "model/SKTLine.h"

#include <QList>

#include <algorithm>

namespace LibraryRelatives {

namespace {

// The individual's card is 300 by 200 with its top left at the drop point in whole points, its title above.
const QSizeF kCardSize(300, 200);
constexpr int kTitleHeight = 30;
// A card moved off others keeps this far from them.
constexpr int kCardGap = 20;
const QString kBranchColour = QStringLiteral("555555");

QRectF unitedBounds(const GraphicList& graphics)
{
    QRectF united;
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics)
        united = united.united(graphic->bounds());
    return united;
}

// What the card and its title cover with the card's top left at the point.
QRectF spaceOfCardAt(const QPointF& card)
{
    return QRectF(card.x(), card.y() - kTitleHeight, kCardSize.width(), kCardSize.height() + kTitleHeight);
}

// The spots in whole points, nearest the drop first, where a card may go so that it stands on the page and
// beside the objects it should not cover: the drop point, and the spots flush with the page's edges or
// beside each object, in every pairing of those columns and rows, each moved onto the page.
QList<QPointF> candidateSpots(const QPointF& drop, const QList<QRectF>& taken, const QSizeF& page)
{
    const double width = kCardSize.width();
    const double height = kCardSize.height();
    QList<double> columns{drop.x(), 0, page.width() - width};
    QList<double> rows{drop.y(), kTitleHeight, page.height() - height};
    for (const QRectF& other : taken) {
        columns << other.right() + kCardGap << other.left() - kCardGap - width;
        rows << other.bottom() + kCardGap + kTitleHeight << other.top() - kCardGap - height;
    }
    const auto onPage = [](double value, double low, double high) {
        return int(std::max(low, std::min(value, high)));
    };
    QList<QPointF> spots;
    for (double column : columns) {
        for (double row : rows) {
            spots << QPointF(
                onPage(column, 0, std::max(0.0, page.width() - width)),
                onPage(row, kTitleHeight, std::max(double(kTitleHeight), page.height() - height)));
        }
    }
    std::stable_sort(spots.begin(), spots.end(), [&drop](const QPointF& a, const QPointF& b) {
        const QPointF da = a - drop;
        const QPointF db = b - drop;
        return QPointF::dotProduct(da, da) < QPointF::dotProduct(db, db);
    });
    return spots;
}

// Where the new card goes: at the drop point where it stands on the page and covers no other object
// (the branches between cards aside), else at the nearest such spot; on a page with no room left, at the
// nearest spot where no other object starts, so that no card hides another whole.
QPointF placeOfCard(const QPointF& drop, const GraphicList& graphics, const QSizeF& page)
{
    QList<QRectF> taken;
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
        if (!std::dynamic_pointer_cast<SKTLine>(graphic))
            taken << graphic->bounds();
    }
    const QList<QPointF> spots = candidateSpots(drop, taken, page);
    const auto free = std::find_if(spots.cbegin(), spots.cend(), [&taken](const QPointF& spot) {
        const QRectF space = spaceOfCardAt(spot);
        return std::none_of(taken.cbegin(), taken.cend(),
                            [&space](const QRectF& other) { return space.intersects(other); });
    });
    if (free != spots.cend())
        return *free;
    const auto unstarted = std::find_if(spots.cbegin(), spots.cend(), [&taken](const QPointF& spot) {
        return std::none_of(taken.cbegin(), taken.cend(), [&spot](const QRectF& other) {
            return int(other.x()) == int(spot.x()) &&
                   (int(other.y()) == int(spot.y()) || int(other.y()) == int(spot.y()) - kTitleHeight);
        });
    });
    return unstarted != spots.cend() ? *unstarted : spots.front();
}

} // namespace

void addRelative(CanvasContext& canvas, const DropSpot& at, const QString& relationTitle)
{
    const GraphicList individual = canvas.selectedGraphics();
    SKTDocument& document = canvas.mutableGraphics();
    const QRectF card(placeOfCard(DropDispatch::wholePoint(at.point), document.graphics(), at.canvas),
                      kCardSize);
    document.undoManager().beginUndoGrouping();
    canvas.personalizationTags().addIndividual_drag(card.topLeft());
    // The title belongs to the card's group, which the card's last piece (in front of the others) carries.
    TextBoxArguments title =
        LibraryTextBoxes::box(DropSpot{QPointF(card.x(), card.y() - kTitleHeight), 1}, relationTitle,
                              int(card.width()), kTitleHeight, QStringLiteral("Helvetica Neue"), 20);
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
