/*
 * Groups, locks and scroll-locks the selected graphics, and decides which of these commands the
 * context menu offers. A group is no object of its own: it is the graphics that share a group
 * number, and the locks are likewise values on each graphic. Grouping and ungrouping change only
 * the selection, while the lock commands first widen it to the whole groups it touches. The change
 * is made first and the undo step named after it.
 */
#include "canvas/view/SKTGraphicView.h"

#include "canvas/commands/LockableKinds.h"
#include "document/core/GraphicClasses.h"
#include "model/NoNumber.h"
#include "profile/DataCentre.h"

#include <algorithm>
#include <functional>

namespace {

using GraphicTest = bool (*)(const SKTGraphic&);
using GraphicChange = void (*)(SKTGraphic&);

// The distinct group numbers of the selected graphics of groupable kinds, as decimal texts.
QStringList groupNumbersOf(const GraphicList& selection)
{
    // Ungrouped graphics count too, under kNoNumber: two graphics of group 4 and one ungrouped
    // give two entries. The menu queries tell a uniform selection from a mixed one by this.
    QStringList numbers;
    for (const std::shared_ptr<SKTGraphic>& graphic : selection) {
        if (LockableKinds::takesGroupsAndLocks(*graphic) &&
            !SKTGraphicView::existInArray(graphic->groupNumber(), numbers))
            numbers.append(QString::number(graphic->groupNumber()));
    }
    return numbers;
}

// Whether a graphic of the kinds passes the test.
bool anyOf(const GraphicList& graphics, GraphicTest kinds, const std::function<bool(const SKTGraphic&)>& test)
{
    // The kind is tested first, so a graphic of another kind never decides the answer; an empty
    // list answers false.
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

// ---- Queries

GraphicList SKTGraphicView::findMatchingGroupObjects(const SKTGraphic& graphic) const
{
    // The graphic itself is left out. Callers must rule out kNoNumber beforehand, since for an
    // ungrouped graphic this would gather all the other ungrouped ones as if they were its group.
    GraphicList members;
    for (const std::shared_ptr<SKTGraphic>& other : graphics()) {
        if (other.get() != &graphic && other->groupNumber() == graphic.groupNumber() &&
            LockableKinds::takesGroupsAndLocks(*other))
            members.append(other);
    }
    return members;
}

GraphicList SKTGraphicView::graphicsWithGroupMembers(const GraphicList& graphics) const
{
    GraphicList members;
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
        // A graphic already gathered belongs to a group that has been collected, so it needs no
        // second search. With A and B selected from a group of A, B and C, A brings in B and C,
        // and B is skipped.
        if (graphic->groupNumber() == kNoNumber || members.contains(graphic))
            continue;
        for (const std::shared_ptr<SKTGraphic>& member : findMatchingGroupObjects(*graphic)) {
            if (!members.contains(member))
                members.append(member);
        }
    }
    // The given graphics come first and in their order, ungrouped ones and plain shapes included;
    // members not yet among them follow. Callers therefore still have to test the kinds.
    GraphicList all = graphics;
    for (const std::shared_ptr<SKTGraphic>& member : std::as_const(members)) {
        if (!all.contains(member))
            all.append(member);
    }
    return all;
}

bool SKTGraphicView::existInArray(int number, const QStringList& array)
{
    // Compared as numbers, not as texts; a text that is no number reads as 0.
    return std::any_of(array.cbegin(), array.cend(),
                       [&](const QString& text) { return text.toInt() == number; });
}

// ---- What the context menu offers

bool SKTGraphicView::groupShown() const
{
    const GraphicList selection = selectedGraphics();
    if (DataCentre::profile().hideGroupCommand || selection.size() < 2)
        return false;
    // One group already holds the whole selection.
    const QStringList numbers = groupNumbersOf(selection);
    // Hidden only for a single real number: a selection all in group 7 has nothing to gain, but
    // group 7 with an ungrouped text, or two groups together, can be grouped anew.
    return !(numbers.size() == 1 && numbers.first().toInt() != kNoNumber);
}

bool SKTGraphicView::ungroupShown() const
{
    const GraphicList selection = selectedGraphics();
    if (selection.isEmpty())
        return false;
    // Nothing of the selection is grouped.
    const QStringList numbers = groupNumbersOf(selection);
    // A mixed selection has more than one number, so a single grouped graphic among ungrouped ones
    // is enough to offer the command.
    return !(numbers.size() == 1 && numbers.first().toInt() == kNoNumber);
}

bool SKTGraphicView::lockShown() const
{
    // One unlocked graphic is enough. A selection with both locked and unlocked ones is therefore
    // offered locking and unlocking alike.
    return !DataCentre::profile().hideLockCommands &&
           anyOf(selectedGraphics(), LockableKinds::takesGroupsAndLocks,
                 [](const SKTGraphic& g) { return g.moveLock() == 0; });
}

bool SKTGraphicView::unLockShown() const
{
    return !DataCentre::profile().hideLockCommands &&
           anyOf(selectedGraphics(), LockableKinds::takesGroupsAndLocks,
                 [](const SKTGraphic& g) { return g.moveLock() == 1; });
}

bool SKTGraphicView::scrollShown() const
{
    return !DataCentre::profile().hidePositionSettings &&
           anyOf(selectedGraphics(), LockableKinds::takesScrollLock,
                 [](const SKTGraphic& g) { return g.scrollFlag() == 0; });
}

bool SKTGraphicView::unScrollShown() const
{
    // Does not depend on hidePositionSettings, unlike the query for setting the lock, so a scroll
    // lock already on a graphic can still be removed while that setting is on.
    return anyOf(selectedGraphics(), LockableKinds::takesScrollLock,
                 [](const SKTGraphic& g) { return g.scrollFlag() == 1; });
}

bool SKTGraphicView::positionSettingsShown() const
{
    return !DataCentre::profile().hidePositionSettings && !selectedGraphics().isEmpty();
}

bool SKTGraphicView::addBranchShown() const
{
    const GraphicList selection = selectedGraphics();
    // The test for an empty selection is needed because all_of answers true for an empty range.
    return DataCentre::profile().allowAddBranch && !selection.isEmpty() &&
           std::all_of(selection.cbegin(), selection.cend(), [](const std::shared_ptr<SKTGraphic>& g) {
               return GraphicClasses::isKindOfClass(*g, GraphicClasses::text);
           });
}

// ---- Commands

void SKTGraphicView::groupObjects()
{
    const GraphicList selection = selectedGraphics();
    if (selection.isEmpty())
        return;
    // Asked for once, before the loop, so that all the graphics get the same number. It replaces
    // any number they had: a graphic taken from another group leaves that group, whose unselected
    // members keep the old number.
    const int number = mutableGraphics().findNextGroupNumber();
    for (const std::shared_ptr<SKTGraphic>& graphic : selection) {
        if (LockableKinds::takesGroupsAndLocks(*graphic))
            graphic->setGroupNumber(number);
    }
    nameUndoStep("Group");
}

void SKTGraphicView::unGroupObjects()
{
    // Members that are not selected keep their number, and so stay grouped with each other.
    applyToKinds(selectedGraphics(), LockableKinds::takesGroupsAndLocks,
                 [](SKTGraphic& g) { g.setGroupNumber(kNoNumber); });
    nameUndoStep("Ungroup");
}

void SKTGraphicView::lockObjects()
{
    // Widened to the whole groups, so that no member of a group stays movable while the others are
    // locked.
    applyToKinds(graphicsWithGroupMembers(selectedGraphics()), LockableKinds::takesGroupsAndLocks,
                 [](SKTGraphic& g) { g.setMoveLock(1); });
    nameUndoStep("Lock");
}

void SKTGraphicView::unLockObjects()
{
    applyToKinds(graphicsWithGroupMembers(selectedGraphics()), LockableKinds::takesGroupsAndLocks,
                 [](SKTGraphic& g) { g.setMoveLock(0); });
    nameUndoStep("Unlock");
}

void SKTGraphicView::scrollLockObjects()
{
    // The widened list may hold lines grouped with a text or image; the narrower kind test leaves
    // their scroll flag alone.
    applyToKinds(graphicsWithGroupMembers(selectedGraphics()), LockableKinds::takesScrollLock,
                 [](SKTGraphic& g) { g.setScrollFlag(1); });
    nameUndoStep("Scroll Lock");
}

void SKTGraphicView::unScrollLockObjects()
{
    // Uses the same widening and kind test as setting the lock, so it reaches the members that
    // command would reach.
    applyToKinds(graphicsWithGroupMembers(selectedGraphics()), LockableKinds::takesScrollLock,
                 [](SKTGraphic& g) { g.setScrollFlag(0); });
    nameUndoStep("Remove Scroll Lock");
}

void SKTGraphicView::positionSettingActions() {}
