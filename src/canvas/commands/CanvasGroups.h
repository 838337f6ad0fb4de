#pragma once

#include <QList>
#include <QStringList>

#include <memory>

class CanvasContext;
class SKTGraphic;
using GraphicList = QList<std::shared_ptr<SKTGraphic>>;

// Groups and locks: graphics of groupable kinds that share a group number other than -99 move, lock and
// centre together. The commands act on the canvas's selection and name their undo steps.
class CanvasGroups {
public:
    explicit CanvasGroups(CanvasContext& canvas);

    // The graphics of groupable kinds, other than the graphic, that carry its group number.
    GraphicList findMatchingGroupObjects(const SKTGraphic& graphic) const;
    // The graphics followed by the other members of their groups, each once.
    GraphicList graphicsWithGroupMembers(const GraphicList& graphics) const;
    // Whether an element of the list of decimal texts has the number as its integer value.
    static bool existInArray(int number, const QStringList& array);

    // What the context menu offers for the selection.
    bool groupShown() const;
    bool ungroupShown() const;
    bool lockShown() const;
    bool unLockShown() const;
    bool scrollShown() const;
    bool unScrollShown() const;
    bool positionSettingsShown() const;
    bool addBranchShown() const;

    // The selected graphics of groupable kinds join a new group, or leave theirs.
    void groupObjects();
    void unGroupObjects();
    // Locks act on the selection widened to whole groups.
    void lockObjects();
    void unLockObjects();
    void scrollLockObjects();
    void unScrollLockObjects();

private:
    CanvasContext& m_canvas;
};
