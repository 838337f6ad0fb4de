#include "canvas/factories/NewObjectPlacement.h"

#include "canvas/view/CanvasContext.h"
#include "model/NoNumber.h"
#include "model/SKTGraphic.h"
#include "model/SKTImage.h"
#include "model/sections/SectionLayout.h"

#include <QHash>

#include <algorithm>
#include <limits>

namespace {

// As far as pastes cascade.
constexpr double kCascadeStep = 10;
// Enough steps to pass every object of a crowded page.
constexpr int kMostCascadeSteps = 1000;
// Less of the page than this left right of or below the next step, the cascade turns back.
constexpr double kSmallestCascadeRoom = 2 * kCascadeStep;

// What the frames cover together; a line's frame may have no height and still counts.
QRectF unitedFrames(const QList<QRectF>& frames)
{
    if (frames.isEmpty())
        return {};
    QRectF united = frames.first();
    for (const QRectF& frame : frames) {
        united.setCoords(std::min(united.left(), frame.left()), std::min(united.top(), frame.top()),
                         std::max(united.right(), frame.right()), std::max(united.bottom(), frame.bottom()));
    }
    return united;
}

// Truncated to whole points; a length shrunk to the page's exactly is the page's, whatever the rounding of
// the factor left in the last digit.
int whole(double value)
{
    return int(value + (value < 0 ? -1e-9 : 1e-9));
}

// The factor that brings the length within the room: 1 when it is within already.
double shrinkFactor(double length, double room)
{
    return length > room ? room / length : 1;
}

// The distance that keeps the span [start, start + length] within [low, high], as far as it fits.
double distanceInto(double start, double length, double low, double high)
{
    if (start + length > high)
        return std::max(high - length, low) - start;
    return start < low ? low - start : 0;
}

// The page as an area; a side of no length sets no bound.
QRectF pageArea(const QSizeF& page)
{
    const double unbounded = std::numeric_limits<double>::max() / 4;
    return QRectF(0, 0, page.width() > 0 ? page.width() : unbounded,
                  page.height() > 0 ? page.height() : unbounded);
}

// Whether one of the frames covers, in whole points, exactly what one of the older frames covers: the older
// object would be hidden, or the new one.
bool liesExactlyOverAnOlder(const QList<QRectF>& frames, const QList<QRectF>& older)
{
    const auto inWholePoints = [](const QRectF& r) {
        return QRect(int(r.x()), int(r.y()), int(r.width()), int(r.height()));
    };
    return std::any_of(frames.cbegin(), frames.cend(), [&](const QRectF& frame) {
        return std::any_of(older.cbegin(), older.cend(),
                           [&](const QRectF& other) { return inWholePoints(frame) == inWholePoints(other); });
    });
}

QList<QRectF> translated(const QList<QRectF>& frames, const QPointF& by)
{
    QList<QRectF> moved;
    for (const QRectF& frame : frames)
        moved << frame.translated(by);
    return moved;
}

// The frames shrunk, about the top left of them all, to the area's size where they are larger, in whole
// points, and moved into the area; `inProportion` shrinks both sides alike.
QList<QRectF> fittedWithin(const QList<QRectF>& added, bool inProportion, const QRectF& area)
{
    const QRectF united = unitedFrames(added);
    double sx = shrinkFactor(united.width(), area.width());
    double sy = shrinkFactor(united.height(), area.height());
    if (inProportion)
        sx = sy = std::min(sx, sy);
    QList<QRectF> frames;
    for (const QRectF& frame : added) {
        if (sx == 1 && sy == 1) {
            frames << frame;
            continue;
        }
        const QPointF from = frame.topLeft() - united.topLeft();
        frames << QRectF(whole(united.x() + from.x() * sx), whole(united.y() + from.y() * sy),
                         whole(frame.width() * sx), whole(frame.height() * sy));
    }
    const QRectF fitted = unitedFrames(frames);
    return translated(frames,
                      QPointF(whole(distanceInto(fitted.x(), fitted.width(), area.left(), area.right())),
                              whole(distanceInto(fitted.y(), fitted.height(), area.top(), area.bottom()))));
}

// The frames stepped on together while one of them lies exactly over an older object: right and down,
// shrunk to keep on the page near its edges; with too little of the page left there, left and up, or along
// one side only, wherever they stay on the page.
QList<QRectF> cascaded(const QList<QRectF>& frames, bool inProportion, const QList<QRectF>& older,
                       const QRectF& page)
{
    const QRectF start = unitedFrames(frames);
    QList<QRectF> placed = frames;
    for (int n = 1; n <= kMostCascadeSteps && liesExactlyOverAnOlder(placed, older); ++n) {
        const double step = n * kCascadeStep;
        const QRectF ahead(start.topLeft() + QPointF(step, step), page.bottomRight());
        if (ahead.width() >= kSmallestCascadeRoom && ahead.height() >= kSmallestCascadeRoom) {
            placed = fittedWithin(frames, inProportion, ahead);
            continue;
        }
        const QPointF otherWays[] = {{-step, -step}, {0, step}, {0, -step}, {step, 0}, {-step, 0}};
        const auto onPage = std::find_if(std::begin(otherWays), std::end(otherWays), [&](const QPointF& by) {
            const QRectF moved = start.translated(by);
            return moved.left() >= page.left() && moved.top() >= page.top() &&
                   moved.right() <= page.right() && moved.bottom() <= page.bottom();
        });
        if (onPage == std::end(otherWays))
            break;
        placed = translated(frames, *onPage);
    }
    return placed;
}

// The objects that keep their places to one another: those of one group together, every other one alone.
QList<GraphicList> unitsOf(const GraphicList& graphics)
{
    QList<GraphicList> units;
    QHash<int, qsizetype> unitOfGroup;
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
        const int group = graphic->groupNumber();
        if (group == kNoNumber) {
            units.append({graphic});
        } else if (const auto found = unitOfGroup.constFind(group); found != unitOfGroup.cend()) {
            units[*found].append(graphic);
        } else {
            unitOfGroup.insert(group, units.size());
            units.append({graphic});
        }
    }
    return units;
}

// Pictures shrink in proportion.
bool holdsAPicture(const GraphicList& graphics)
{
    return std::any_of(graphics.cbegin(), graphics.cend(), [](const std::shared_ptr<SKTGraphic>& graphic) {
        return std::dynamic_pointer_cast<SKTImage>(graphic) != nullptr;
    });
}

bool hasItsKindsSize(const SKTGraphic& graphic)
{
    return graphic.formType() == u"checkbox" || graphic.formType() == u"radio";
}

// Objects the section rules place: sections and the objects in their cells.
bool placedBySections(const SKTGraphic& graphic, const SectionLayout& sections)
{
    return graphic.isSectionContainer() || sections.grabMySection(graphic.sectionNumber()) != nullptr;
}

} // namespace

NewObjectPlacement::NewObjectPlacement(CanvasContext& canvas)
    : m_canvas(canvas)
{}

NewObjectPlacement::Scope::Scope(NewObjectPlacement& placement)
    : m_placement(placement)
{
    if (m_placement.m_depth++ > 0)
        return;
    m_placement.m_before.clear();
    for (const std::shared_ptr<SKTGraphic>& graphic : m_placement.m_canvas.graphics())
        m_placement.m_before.insert(graphic.get());
}

NewObjectPlacement::Scope::~Scope()
{
    if (--m_placement.m_depth > 0)
        return;
    m_placement.placeAddedGraphics();
    m_placement.m_before.clear();
}

void NewObjectPlacement::placeAddedGraphics()
{
    const SectionLayout sections = m_canvas.sectionLayout();
    GraphicList added;
    QList<QRectF> older;
    for (const std::shared_ptr<SKTGraphic>& graphic : m_canvas.graphics()) {
        if (placedBySections(*graphic, sections))
            continue;
        if (m_before.count(graphic.get()))
            older << graphic->bounds();
        else
            added << graphic;
    }
    const QRectF page = pageArea(m_canvas.canvasSize());
    QList<QRectF> frames;
    for (const std::shared_ptr<SKTGraphic>& graphic : added)
        frames << graphic->bounds();
    for (const GraphicList& unit : unitsOf(added)) {
        QList<QRectF> unitFrames;
        for (const std::shared_ptr<SKTGraphic>& graphic : unit)
            unitFrames << graphic->bounds();
        unitFrames = fittedWithin(unitFrames, holdsAPicture(unit), page);
        for (qsizetype i = 0; i < unit.size(); ++i)
            frames[added.indexOf(unit.at(i))] = unitFrames.at(i);
    }
    frames = cascaded(frames, holdsAPicture(added), older, page);
    for (qsizetype i = 0; i < added.size(); ++i) {
        QRectF frame = frames.at(i);
        // A check box or a choice button has the size of its kind, which its page keeps for it: it moves
        // with its question but never shrinks.
        if (hasItsKindsSize(*added.at(i)))
            frame.setSize(added.at(i)->bounds().size());
        if (frame == added.at(i)->bounds())
            continue;
        added.at(i)->setBounds(frame);
        // The page's room decides where a new object lies and how large it is: a text box made narrower
        // to lie on it keeps that frame rather than growing past the page to hold its text.
        if (added.at(i)->bounds() != frame)
            added.at(i)->setBounds(frame);
    }
}
