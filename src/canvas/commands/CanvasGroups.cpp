/*
 * Groups graphics, locks them against moving or scrolling, and tells the context menu which of
 * these commands suit the selection. A group has no object of its own: it is the set of graphics
 * that share a group number, and kNoNumber means ungrouped. LockableKinds decides which kinds of
 * graphic take part. The menu tests look at the selected graphics alone, while the lock and scroll
 * commands first widen the selection with graphicsWithGroupMembers, so that a group is locked or
 * released as a whole.
 */
#include "canvas/commands/CanvasGroups.h"

#include "canvas/commands/LockableKinds.h"
#include "canvas/view/CanvasContext.h"
#include "document/core/GraphicClasses.h"
#include "document/facade/SKTDocument.h"
#include "model/NoNumber.h"
#include "profile/DataCentre.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <functional>

namespace {

using GraphicTest = bool (*)(const SKTGraphic&);
using GraphicChange = void (*)(SKTGraphic&);

// The distinct group numbers of the selected graphics of groupable kinds, as decimal texts.
QStringList groupNumbersOf(const GraphicList& selection)
{
    // kNoNumber is listed like any other number. A single entry can therefore mean one common
    // group or no group at all, and callers must compare it with kNoNumber; numbers 3, 3 and
    // kNoNumber give two entries.
    QStringList numbers;
    for (const std::shared_ptr<SKTGraphic>& graphic : selection) {
        if (LockableKinds::takesGroupsAndLocks(*graphic) &&
            !CanvasGroups::existInArray(graphic->groupNumber(), numbers))
            numbers.append(QString::number(graphic->groupNumber()));
    }
    return numbers;
}

// Whether a graphic of the kinds passes the test.
bool anyOf(const GraphicList& graphics, GraphicTest kinds, const std::function<bool(const SKTGraphic&)>& test)
{
    // An empty list gives false, so the menu tests built on this need no check for an empty
    // selection.
    return std::any_of(graphics.cbegin(), graphics.cend(),
                       [&](const std::shared_ptr<SKTGraphic>& g) { return kinds(*g) && test(*g); });
}

void applyToKinds(const GraphicList& graphics, GraphicTest kinds, GraphicChange change)
{
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
        if (kinds(*graphic))
            change(*graphic);
    }
}

} // namespace

CanvasGroups::CanvasGroups(CanvasContext& canvas)
    : m_canvas(canvas)
{}

// ---- Queries

GraphicList CanvasGroups::findMatchingGroupObjects(const SKTGraphic& graphic) const
{
    // Members come in page order. A graphic of a kind that takes no groups is left out even if it
    // carries the same number.
    GraphicList members;
    for (const std::shared_ptr<SKTGraphic>& other : m_canvas.graphics()) {
        if (other.get() != &graphic && other->groupNumber() == graphic.groupNumber() &&
            LockableKinds::takesGroupsAndLocks(*other))
            members.append(other);
    }
    return members;
}

// Returns the given graphics first, unfiltered and in their own order, then the missing members of
// their groups. Given A in group 2 and B in group 5, with C in 5 and D in 2 also on the page, the
// result is A, B, D, C.
GraphicList CanvasGroups::graphicsWithGroupMembers(const GraphicList& graphics) const
{
    // The groups in the order the graphics first name them; the page is read once for all of them.
    QList<int> numbers;
    QSet<int> named;
    QSet<const SKTGraphic*> given;
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
        given.insert(graphic.get());
        const int number = graphic->groupNumber();
        // Ungrouped graphics must be passed over here; otherwise kNoNumber would act as a group
        // and pull in the other ungrouped graphics of the page.
        if (number != kNoNumber && !named.contains(number)) {
            named.insert(number);
            numbers.append(number);
        }
    }
    GraphicList all = graphics;
    if (numbers.isEmpty())
        return all;
    // The other members of each group, in page order, after the graphics given.
    QHash<int, GraphicList> members;
    for (const std::shared_ptr<SKTGraphic>& other : m_canvas.graphics()) {
        // Graphics already given are skipped, so those the caller passed in are not listed a
        // second time.
        if (named.contains(other->groupNumber()) && !given.contains(other.get()) &&
            LockableKinds::takesGroupsAndLocks(*other))
            members[other->groupNumber()].append(other);
    }
    // A group whose members were all given has no entry in the hash, and value() then yields an
    // empty list.
    for (int number : std::as_const(numbers))
        all += members.value(number);
    return all;
}

// Compares as numbers. Qt reads a text that is no number as 0, so the array should hold only
// decimal texts such as groupNumbersOf writes.
bool CanvasGroups::existInArray(int number, const QStringList& array)
{
    return std::any_of(array.cbegin(), array.cend(),
                       [&](const QString& text) { return text.toInt() == number; });
}

// ---- What the context menu offers

bool CanvasGroups::groupShown() const
{
    const GraphicList selection = m_canvas.selectedGraphics();
    if (DataCentre::profile().hideGroupCommand || selection.size() < 2)
        return false;
    // One group already holds the whole selection.
    const QStringList numbers = groupNumbersOf(selection);
    // Numbers 3 and 3 hide the command; 3 and 4, or 3 and kNoNumber, leave two entries and show
    // it, since grouping would still change something.
    return !(numbers.size() == 1 && numbers.first().toInt() != kNoNumber);
}

bool CanvasGroups::ungroupShown() const
{
    const GraphicList selection = m_canvas.selectedGraphics();
    if (selection.isEmpty())
        return false;
    // Nothing of the selection is grouped.
    const QStringList numbers = groupNumbersOf(selection);
    // One grouped graphic among ungrouped ones is enough to offer the command, because the list
    // then has two entries.
    return !(numbers.size() == 1 && numbers.first().toInt() == kNoNumber);
}

// A selection that mixes locked and unlocked graphics is offered both this command and unlocking.
bool CanvasGroups::lockShown() const
{
    return !DataCentre::profile().hideLockCommands &&
           anyOf(m_canvas.selectedGraphics(), LockableKinds::takesGroupsAndLocks,
                 [](const SKTGraphic& g) { return g.moveLock() == 0; });
}

bool CanvasGroups::unLockShown() const
{
    return !DataCentre::profile().hideLockCommands &&
           anyOf(m_canvas.selectedGraphics(), LockableKinds::takesGroupsAndLocks,
                 [](const SKTGraphic& g) { return g.moveLock() == 1; });
}

bool CanvasGroups::scrollShown() const
{
    return !DataCentre::profile().hidePositionSettings &&
           anyOf(m_canvas.selectedGraphics(), LockableKinds::takesScrollLock,
                 [](const SKTGraphic& g) { return g.scrollFlag() == 0; });
}

// Unlike scrollShown, this does not depend on hidePositionSettings, so a scroll lock already set
// can still be removed.
bool CanvasGroups::unScrollShown() const
{
    return anyOf(m_canvas.selectedGraphics(), LockableKinds::takesScrollLock,
                 [](const SKTGraphic& g) { return g.scrollFlag() == 1; });
}

bool CanvasGroups::positionSettingsShown() const
{
    return !DataCentre::profile().hidePositionSettings && !m_canvas.selectedGraphics().isEmpty();
}

bool CanvasGroups::addBranchShown() const
{
    const GraphicList selection = m_canvas.selectedGraphics();
    // all_of is true for an empty list, so the check for an empty selection is needed to keep the
    // command hidden then.
    return DataCentre::profile().allowAddBranch && !selection.isEmpty() &&
           std::all_of(selection.cbegin(), selection.cend(), [](const std::shared_ptr<SKTGraphic>& g) {
               return GraphicClasses::isKindOfClass(*g, GraphicClasses::text);
           });
}

// ---- Commands

void CanvasGroups::groupObjects()
{
    const GraphicList selection = m_canvas.selectedGraphics();
    if (selection.isEmpty())
        return;
    // Taken once before the loop so that all members get the same number. A graphic from another
    // group moves to the new one, while the unselected members of its old group keep their number.
    const int number = m_canvas.mutableGraphics().findNextGroupNumber();
    for (const std::shared_ptr<SKTGraphic>& graphic : selection) {
        if (LockableKinds::takesGroupsAndLocks(*graphic))
            graphic->setGroupNumber(number);
    }
    m_canvas.nameUndoStep("Group");
}

// Changes the selected graphics alone, whereas the lock commands reach the whole group.
void CanvasGroups::unGroupObjects()
{
    // Members that are not selected keep their number, and so stay grouped with each other.
    applyToKinds(m_canvas.selectedGraphics(), LockableKinds::takesGroupsAndLocks,
                 [](SKTGraphic& g) { g.setGroupNumber(kNoNumber); });
    m_canvas.nameUndoStep("Ungroup");
}

// Selecting one member is enough to lock its group. The kinds are tested again after widening,
// because the selected graphics come through graphicsWithGroupMembers unfiltered.
void CanvasGroups::lockObjects()
{
    applyToKinds(graphicsWithGroupMembers(m_canvas.selectedGraphics()), LockableKinds::takesGroupsAndLocks,
                 [](SKTGraphic& g) { g.setMoveLock(1); });
    m_canvas.nameUndoStep("Lock");
}

void CanvasGroups::unLockObjects()
{
    applyToKinds(graphicsWithGroupMembers(m_canvas.selectedGraphics()), LockableKinds::takesGroupsAndLocks,
                 [](SKTGraphic& g) { g.setMoveLock(0); });
    m_canvas.nameUndoStep("Unlock");
}

// The added members were chosen by the test for groups and locks; the scroll test here then drops
// those that take no scroll lock.
void CanvasGroups::scrollLockObjects()
{
    applyToKinds(graphicsWithGroupMembers(m_canvas.selectedGraphics()), LockableKinds::takesScrollLock,
                 [](SKTGraphic& g) { g.setScrollFlag(1); });
    m_canvas.nameUndoStep("Scroll Lock");
}

void CanvasGroups::unScrollLockObjects()
{
    applyToKinds(graphicsWithGroupMembers(m_canvas.selectedGraphics()), LockableKinds::takesScrollLock,
                 [](SKTGraphic& g) { g.setScrollFlag(0); });
    m_canvas.nameUndoStep("Remove Scroll Lock");
}
