/*
 * Decides what a drag means and what the canvas offers for it, without touching the canvas itself.
 * dragKindOf() sorts the data first, and dragOperation() combines that kind with the facts about
 * the page and the product profile. For dropped names, dispatchNames() settles the position and
 * calls back to run codes or add images.
 */
#include "canvas/drop/DropDispatch.h"

#include "canvas/clipboard/GraphicsPasteboard.h"
#include "canvas/drop/DragCodePasteboard.h"
#include "profile/ProductProfile.h"

#include <QMimeData>

#include <algorithm>
#include <cmath>

namespace DropDispatch {

namespace {

const QString kSectionCodePrefix = QStringLiteral("velk_section");
// How far right of the one before each dropped image file lands.
constexpr int kImageFileStep = 50;

bool holdsFileNames(const QMimeData& data)
{
    return !dragCodeFromMimeData(data).isNull() || !GraphicsPasteboard::fileNames(data).isEmpty();
}

} // namespace

DragKind dragKindOf(const QMimeData& data, const ProductProfile& profile)
{
    // The order settles mixed data: a colour wins over names, and names win over file promises.
    if (data.hasColor())
        return DragKind::Colour;
    if (holdsFileNames(data))
        return DragKind::FileNames;
    if (profile.dragInspector && data.hasFormat(QString(kFilePromiseMimeType)))
        return DragKind::FilePromises;
    return DragKind::Other;
}

QStringList droppedNames(const QMimeData& data)
{
    const QString code = dragCodeFromMimeData(data);
    return code.isNull() ? GraphicsPasteboard::fileNames(data) : QStringList{code};
}

int filePromiseCount(const QMimeData& data)
{
    // Blank lines do not count: "a\n\nb\n" splits into four entries and gives 2.
    const QList<QByteArray> entries = data.data(QString(kFilePromiseMimeType)).split('\n');
    return int(std::count_if(entries.cbegin(), entries.cend(),
                             [](const QByteArray& entry) { return !entry.trimmed().isEmpty(); }));
}

bool isSectionCode(const QString& name)
{
    // The bare prefix is no section code; something must follow it.
    return name.size() > kSectionCodePrefix.size() && name.startsWith(kSectionCodePrefix);
}

Qt::DropAction dragOperation(const QMimeData& data, const PageAtPoint& page, const ProductProfile& profile)
{
    switch (dragKindOf(data, profile)) {
    case DragKind::Other:
        return GraphicsPasteboard::offersImage(data) ? Qt::CopyAction : Qt::IgnoreAction;
    case DragKind::Colour:
        return page.graphicUnderPoint ? Qt::LinkAction : Qt::IgnoreAction;
    case DragKind::FileNames: {
        // Only the first name is looked at, and value(0) gives an empty string for an empty list.
        // A section may land anywhere, while other names on a responsive page need a free spot
        // inside a section's content.
        if (isSectionCode(droppedNames(data).value(0)) || !profile.responsiveDesign)
            return Qt::CopyAction;
        return page.insideSectionContent && !page.graphicAtPoint ? Qt::CopyAction : Qt::IgnoreAction;
    }
    case DragKind::FilePromises:
        return Qt::CopyAction;
    }
    return Qt::IgnoreAction;
}

Qt::DropAction dragOperationSomewhere(const QMimeData& data, const ProductProfile& profile)
{
    // Assumes the most favourable spot, so a drag is turned away on entering only if no point
    // could take it.
    PageAtPoint best;
    best.graphicUnderPoint = true;
    best.insideSectionContent = true;
    return dragOperation(data, best, profile);
}

QPointF dropPoint(const QPointF& point, const ProductProfile& profile)
{
    if (profile.customTextBoxHeight && profile.textBoxDefaultHeight > 0) {
        const double h = profile.textBoxDefaultHeight;
        // Rounds to the nearest multiple of the height on both axes: with a height of 20, (47, 33)
        // becomes (40, 40).
        return QPointF(int(std::round(point.x() / h) * h), int(std::round(point.y() / h) * h));
    }
    return point;
}

QPointF wholePoint(const QPointF& point)
{
    return QPointF(int(point.x()), int(point.y()));
}

int zoomStep(double zoom)
{
    // Grows as the view shrinks but stays at least 1: zoom 0.25 gives 8, zoom 2 gives 1. The zoom
    // must not be zero.
    return int(std::max(1.0, 2.0 / zoom));
}

void dispatchNames(const QStringList& names, const QPointF& point, const ProductProfile& profile,
                   const NameActions& actions)
{
    const QPointF at = dropPoint(point, profile);
    const QPointF whole = wholePoint(at);
    for (qsizetype k = 0; k < names.size(); ++k) {
        const std::optional<DropFlow> flow = actions.runLibraryCode(names.at(k), at);
        // An empty result is not equal to Ends, so a name that is no code passes on to the image
        // branch.
        if (flow == DropFlow::Ends)
            return;
        // The offset follows the position in the list, codes included: after one code, the first
        // image lands 50 to the right.
        if (!flow)
            actions.addImageFile(names.at(k), QPointF(whole.x() + kImageFileStep * k, whole.y()));
    }
}

} // namespace DropDispatch
