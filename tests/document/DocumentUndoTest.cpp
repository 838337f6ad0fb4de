/*
 * Checks what a document records for undo: changes to its list of graphics and to the observed
 * properties of the graphics in it. Changes made one after another gather in an open group, which
 * becomes one step when checkpoint(), the event loop, an undo or an explicit grouping closes it.
 * The tests therefore close the group of their preparations first and then count the steps on the
 * stack. Insertion and removal also decide whether a graphic is watched, so several tests change a
 * property before and after them.
 */
#include "DocumentTestSupport.h"

#include "model/GraphicKinds.h"
#include "support/LogCapture.h"

#include <QCoreApplication>

#include <stdexcept>

namespace {

// A graphic whose undoable keys can drop "bounds", and which adds "opacity" without giving it a readable
// name, as a faulty kind might.
class ShiftingKeysGraphic : public SKTGraphic {
public:
    // Starts from the base class's set at each call, so the two switches only add or take away
    // their own key.
    QSet<QString> keysForValuesToObserveForUndo() const override
    {
        QSet<QString> keys = SKTGraphic::keysForValuesToObserveForUndo();
        if (!m_boundsUndoable)
            keys.remove(QStringLiteral("bounds"));
        if (m_opacityUndoable)
            keys.insert(QStringLiteral("opacity"));
        return keys;
    }
    void setBoundsUndoable(bool undoable)
    {
        m_boundsUndoable = undoable;
        // The new value has to be in place before this notice, since whoever hears it reads the
        // set of keys again. Without the notice the document would go on watching the old set.
        didChangeValueForKey(kUndoKeysKey);
    }
    void setOpacityUndoable(bool undoable)
    {
        m_opacityUndoable = undoable;
        didChangeValueForKey(kUndoKeysKey);
    }

private:
    // These start values give the base class's own behaviour for both keys.
    bool m_boundsUndoable = true;
    bool m_opacityUndoable = false;
};

class DocumentUndoTest : public DocumentTest {
protected:
    // Two graphics inserted in a group of their own, already closed.
    void insertTwo()
    {
        // Leaves exactly one step on the stack, which is why later counts in the tests start from
        // 1.
        first = graphicAt(QRectF(0, 0, 10, 10));
        second = graphicAt(QRectF(20, 0, 10, 10));
        document.insertGraphics({first, second}, {0, 1});
        undo().checkpoint();
    }
    DocumentUndoManager& undo() { return document.undoManager(); }

    SKTDocument document;
    std::shared_ptr<SKTGraphic> first;
    std::shared_ptr<SKTGraphic> second;
};

TEST_F(DocumentUndoTest, NewDocumentStartsEmptyWhiteAndAtTheProfileCanvasSize)
{
    // Set before `fresh` is made, so the size holds from its very start.
    DataCentre::mutableProfile().canvasWidth = 960;
    DataCentre::mutableProfile().canvasHeight = 700;
    SKTDocument fresh;
    EXPECT_TRUE(fresh.graphics().isEmpty());
    EXPECT_EQ(fresh.pageColor(), QColor(Qt::white));
    EXPECT_EQ(fresh.canvasSize(), QSizeF(960, 700));
    EXPECT_FALSE(fresh.undoManager().canUndo());
    EXPECT_FALSE(fresh.isDocumentEdited());

    fresh.setDocSpecificPageWidth(400);
    fresh.setDocSpecificPageHeight(300);
    // Only a flag of exactly 1 makes the document's own size count; any other number here leaves
    // the profile's 960 by 700 in force.
    for (const int flag : {0, 2, -1}) {
        fresh.setDocSpecificFixedCanvasFlag(flag);
        EXPECT_EQ(fresh.canvasSize(), QSizeF(960, 700)) << flag;
    }
    fresh.setDocSpecificFixedCanvasFlag(1);
    EXPECT_EQ(fresh.canvasSize(), QSizeF(400, 300));
}

TEST_F(DocumentUndoTest, FormItemNamesAddedToANewDocumentAreKept)
{
    EXPECT_EQ(document.formItemArray().size(), 0);
    // The array is returned by reference. With a copy the names would be appended to a temporary
    // and lost.
    document.formItemArray().append(QStringLiteral("textField1"));
    document.formItemArray().append(QStringLiteral("textField2"));
    EXPECT_EQ(document.formItemArray(), QStringList({"textField1", "textField2"}));
}

TEST_F(DocumentUndoTest, InsertionIsUndoneAndRedoneWithTheSameGraphicsAtTheSameIndexes)
{
    auto back = graphicAt(QRectF(5, 5, 5, 5));
    document.insertGraphics({back}, {0});
    undo().checkpoint();
    // The two go in at 0 and 1 and push `back` to place 2, so undoing them also has to bring it
    // back to place 0.
    insertTwo();
    EXPECT_EQ(document.graphics(), GraphicList({first, second, back}));
    EXPECT_TRUE(document.isDocumentEdited());
    // The list operations leave naming to their callers.
    EXPECT_EQ(undo().undoActionName(), QString());

    undo().undo();
    EXPECT_EQ(document.graphics(), GraphicList({back}));
    undo().redo();
    EXPECT_EQ(document.graphics(), GraphicList({first, second, back}));
    undo().undo();
    // One undo for each of the two groups, after which nothing is left.
    undo().undo();
    EXPECT_TRUE(document.graphics().isEmpty());
    EXPECT_FALSE(undo().canUndo());
}

TEST_F(DocumentUndoTest, RemovalUndoneReinsertsTheSameGraphicWhichIsObservedAgain)
{
    insertTwo();
    document.removeGraphicsAtIndexes({0});
    // Names the group that is still open, so it has to come before the checkpoint.
    undo().setActionName(QStringLiteral("Delete"));
    EXPECT_EQ(document.graphics(), GraphicList({second}));
    EXPECT_EQ(undo().undoActionName(), QStringLiteral("Delete"));

    // A removed graphic is no longer watched.
    first->setStrokeWidth(9);
    undo().checkpoint();
    EXPECT_EQ(undo().undoActionName(), QStringLiteral("Delete"));

    // The removal is still the newest step, as the change of the stroke width while the graphic
    // was out was not recorded.
    undo().undo();
    EXPECT_EQ(document.graphics(), GraphicList({first, second}));
    EXPECT_EQ(undo().redoActionName(), QStringLiteral("Delete"));
    first->setStrokeWidth(3);
    undo().checkpoint();
    EXPECT_EQ(undo().undoActionName(), QStringLiteral("Change of Stroke Width"));
    undo().undo();
    // Back to 9, the width it was given while out of the document, and not to the 1 it started
    // with: undo restores the value found when watching began again.
    EXPECT_EQ(first->strokeWidth(), 9);
}

TEST_F(DocumentUndoTest, PropertyChangesOfGraphicsInsertedInTheSameGroupAreNotRecorded)
{
    first = graphicAt(QRectF(0, 0, 10, 10));
    second = graphicAt(QRectF(20, 0, 10, 10));
    document.insertGraphics({first, second}, {0, 1});
    // The graphic is new in this group, so undoing the group removes it altogether and its colour
    // needs no record of its own.
    first->setFillColor(Qt::red);
    undo().checkpoint();
    EXPECT_EQ(undo().stack()->count(), 1);
    EXPECT_EQ(undo().undoActionName(), QString());
    undo().undo();
    EXPECT_TRUE(document.graphics().isEmpty());
    // Undo left the colour alone, so a redo would bring the graphic back as it last was.
    EXPECT_EQ(first->fillColor(), QColor(Qt::red));
}

TEST_F(DocumentUndoTest, OneGroupRestoresTheValueFromBeforeItsFirstChange)
{
    insertTwo();
    first->setStrokeWidth(2);
    first->setStrokeWidth(3);
    first->setStrokeWidth(4);
    undo().checkpoint();
    // The insertion and one step for all three widths. Only the value before the first change is
    // kept, so undo goes from 4 straight to 1.
    EXPECT_EQ(undo().stack()->count(), 2);
    EXPECT_EQ(undo().undoActionName(), QStringLiteral("Change of Stroke Width"));
    undo().undo();
    EXPECT_EQ(first->strokeWidth(), 1.0);
    EXPECT_EQ(document.graphics().size(), 2);
}

TEST_F(DocumentUndoTest, ActionNamesFollowTheReadableNamesOfTheChangedKeys)
{
    // What counts is the number of different keys, not of graphics or changes: the bounds of two
    // graphics keep the name of the one key, while two keys on a single graphic already give the
    // general name.
    const struct {
        const char* name;
        std::function<void(SKTGraphic&, SKTGraphic&)> changes;
        const char* actionName;
    } cases[] = {
        {"fill colour", [](SKTGraphic& a, SKTGraphic&) { a.setFillColor(Qt::blue); }, "Change of Fill Color"},
        {"one key of two graphics",
         [](SKTGraphic& a, SKTGraphic& b) {
             a.setBounds(QRectF(1, 1, 10, 10));
             b.setBounds(QRectF(2, 2, 10, 10));
         },
         "Change of Bounds"},
        {"two keys",
         [](SKTGraphic& a, SKTGraphic&) {
             a.setFillColor(Qt::blue);
             a.setDrawingFill(true);
         },
         "Change of Multiple Graphic Properties"},
        {"a third key keeps the multiple name",
         [](SKTGraphic& a, SKTGraphic& b) {
             a.setFillColor(Qt::blue);
             a.setDrawingFill(true);
             b.setFillColor(Qt::green);
             b.setStrokeColor(Qt::yellow);
         },
         "Change of Multiple Graphic Properties"},
    };
    for (const auto& c : cases) {
        SKTDocument doc;
        auto a = graphicAt(QRectF(0, 0, 10, 10));
        auto b = graphicAt(QRectF(0, 0, 10, 10));
        doc.insertGraphics({a, b}, {0, 1});
        doc.undoManager().checkpoint();
        c.changes(*a, *b);
        doc.undoManager().checkpoint();
        EXPECT_EQ(doc.undoManager().undoActionName(), QString::fromLatin1(c.actionName)) << c.name;
        // Every graphic goes back to its own earlier values, whichever name the step had.
        doc.undoManager().undo();
        EXPECT_EQ(a->fillColor(), QColor(Qt::transparent)) << c.name;
        EXPECT_EQ(a->bounds(), QRectF(0, 0, 10, 10)) << c.name;
        EXPECT_EQ(b->bounds(), QRectF(0, 0, 10, 10)) << c.name;
        EXPECT_FALSE(a->isDrawingFill()) << c.name;
        EXPECT_EQ(b->fillColor(), QColor(Qt::transparent)) << c.name;
    }
}

TEST_F(DocumentUndoTest, SettingAPropertyToItsCurrentValueRecordsNothing)
{
    insertTwo();
    // An equal value must not open a group, or the user would get an undo step that does nothing.
    first->setStrokeWidth(first->strokeWidth());
    first->setBounds(first->bounds());
    undo().checkpoint();
    EXPECT_EQ(undo().stack()->count(), 1);
}

TEST_F(DocumentUndoTest, NoKindRecordsASetOfAnUndoableKeyToTheValueItHolds)
{
    for (const QString& kind : GraphicKinds::names()) {
        const auto graphic = GraphicKinds::make(kind);
        document.insertGraphics({graphic}, {0});
        undo().checkpoint();
        // Taken after the insertion was closed, so the count can only grow through the sets below.
        const int steps = undo().stack()->count();
        // Each value is read and set back through the key interface. A kind whose value does not
        // compare equal after that round trip would record a step and fail here under its name.
        for (const QString& key : graphic->keysForValuesToObserveForUndo())
            graphic->setValueForKey(key, graphic->valueForKey(key));
        undo().checkpoint();
        EXPECT_EQ(undo().stack()->count(), steps) << qPrintable(kind);
    }
}

TEST_F(DocumentUndoTest, UndoAndRedoOfAPropertyChangeRestoreBothValuesAndKeepTheName)
{
    insertTwo();
    second->setBounds(QRectF(40, 50, 60, 70));
    // No checkpoint comes before this: undo closes the open group itself and then takes it back.
    undo().undo();
    EXPECT_EQ(second->bounds(), QRectF(20, 0, 10, 10));
    undo().redo();
    EXPECT_EQ(second->bounds(), QRectF(40, 50, 60, 70));
    EXPECT_EQ(undo().undoActionName(), QStringLiteral("Change of Bounds"));
    // Undo and redo only move along the stack, so the insertion and the change are still its two
    // steps.
    EXPECT_EQ(undo().stack()->count(), 2);
    undo().undo();
    EXPECT_EQ(second->bounds(), QRectF(20, 0, 10, 10));
}

TEST_F(DocumentUndoTest, InsertionsWhileRegistrationIsOffAreNotUndoableButLaterChangesAre)
{
    // Switching off is counted: it takes as many calls of enableUndoRegistration() to switch it on
    // again.
    undo().disableUndoRegistration();
    undo().disableUndoRegistration();
    first = graphicAt(QRectF(0, 0, 10, 10));
    document.insertGraphics({first}, {0});
    undo().enableUndoRegistration();
    // One of the two calls is still in force, so neither this insertion nor the colour after it is
    // recorded.
    document.insertGraphics({graphicAt(QRectF())}, {1});
    first->setFillColor(Qt::red);
    undo().enableUndoRegistration();
    EXPECT_TRUE(undo().isUndoRegistrationEnabled());
    EXPECT_FALSE(undo().canUndo());
    EXPECT_FALSE(document.isDocumentEdited());

    // In the same group, a graphic loaded with registration off is an ordinary graphic.
    first->setFillColor(Qt::blue);
    // The colour is recorded although the graphic came in during the same group. Its insertion was
    // not recorded, so no undo would remove it, and the change needs a record of its own.
    undo().checkpoint();
    EXPECT_EQ(undo().undoActionName(), QStringLiteral("Change of Fill Color"));
    undo().undo();
    EXPECT_EQ(first->fillColor(), QColor(Qt::red));
    EXPECT_EQ(document.graphics().size(), 2);
}

TEST_F(DocumentUndoTest, TheEventLoopClosesTheGroup)
{
    document.insertGraphics({graphicAt(QRectF())}, {0});
    document.insertGraphics({graphicAt(QRectF())}, {1});
    // Running the event loop closes the group, so the two insertions before it are one step and
    // the third is another.
    QCoreApplication::processEvents();
    document.insertGraphics({graphicAt(QRectF())}, {2});
    QCoreApplication::processEvents();
    EXPECT_EQ(undo().stack()->count(), 2);
    undo().undo();
    EXPECT_EQ(document.graphics().size(), 2);
}

TEST_F(DocumentUndoTest, ADragOverTwentyMouseMovesIsOneStepNamedMove)
{
    insertTwo();
    first->setSelectable(true);
    undo().checkpoint();
    // An explicit grouping keeps the group open while the event loop runs; otherwise each mouse
    // move would become a step.
    undo().beginUndoGrouping();
    for (int move = 0; move < 20; ++move) {
        SKTGraphic::translateGraphics({first}, 2, 1);
        // Each mouse move is an event of its own.
        QCoreApplication::processEvents();
    }
    // Given while the grouping is open, this name replaces the one made from the changed key,
    // "Change of Bounds".
    undo().setActionName(QStringLiteral("Move"));
    undo().endUndoGrouping();
    QCoreApplication::processEvents();

    // Twenty moves by 2 and 1 add up to 40 and 20.
    EXPECT_EQ(first->bounds(), QRectF(40, 20, 10, 10));
    // The insertion and the drag; making the graphic selectable added no step.
    EXPECT_EQ(undo().stack()->count(), 2);
    EXPECT_EQ(undo().undoActionName(), QStringLiteral("Move"));
    undo().undo();
    EXPECT_EQ(first->bounds(), QRectF(0, 0, 10, 10));
    EXPECT_EQ(undo().stack()->count(), 2);
    undo().redo();
    EXPECT_EQ(first->bounds(), QRectF(40, 20, 10, 10));
}

TEST_F(DocumentUndoTest, AGroupingIsAStepOfItsOwnAndNestedGroupingsJoinIt)
{
    insertTwo();
    first->setStrokeWidth(2);
    // Beginning a grouping closes the group that is open, so the width of `first` set just before
    // stays a step of its own.
    undo().beginUndoGrouping();
    second->setStrokeWidth(3);
    undo().beginUndoGrouping();
    QCoreApplication::processEvents();
    second->setFillColor(Qt::red);
    // Ends only the inner grouping. The outer one is still open, so the event loop below closes
    // nothing and the width of 4 joins the same step.
    undo().endUndoGrouping();
    QCoreApplication::processEvents();
    second->setStrokeWidth(4);
    undo().endUndoGrouping();
    first->setStrokeWidth(5);
    QCoreApplication::processEvents();

    // The insertion, the width of 2, the whole grouping and the width of 5.
    EXPECT_EQ(undo().stack()->count(), 4);
    undo().undo();
    EXPECT_EQ(first->strokeWidth(), 2);
    undo().undo();
    // The grouping set this width to 3 and then to 4; a single undo goes back to the 1 before
    // both.
    EXPECT_EQ(second->strokeWidth(), 1);
    EXPECT_EQ(second->fillColor(), QColor(Qt::transparent));
    EXPECT_EQ(first->strokeWidth(), 2);
    undo().undo();
    EXPECT_EQ(first->strokeWidth(), 1);
}

TEST_F(DocumentUndoTest, UndoThroughTheStackClosesTheOpenGroup)
{
    insertTwo();
    first->setStrokeWidth(5);
    // Goes past the manager's own undo(), as a view working on the stack directly would, and still
    // has to find the group closed.
    undo().stack()->undo();
    EXPECT_EQ(first->strokeWidth(), 1.0);
    // This change starts a group of its own instead of joining the undone one.
    second->setStrokeWidth(6);
    undo().checkpoint();
    // The new change takes the place of the undone one on the stack, so the count is 2 again and
    // not 3.
    EXPECT_EQ(undo().stack()->count(), 2);
    undo().undo();
    EXPECT_EQ(second->strokeWidth(), 1.0);
    EXPECT_EQ(first->strokeWidth(), 1.0);
}

TEST_F(DocumentUndoTest, WorkLeftForLaterJoinsItsStepWhileThatStepIsDone)
{
    insertTwo();
    first->setStrokeWidth(2);
    // Asked while the group is open, since the number stands for the step being made now. Zero
    // would mean that there is none.
    const quint64 step = undo().openStep();
    ASSERT_NE(step, 0u);
    undo().checkpoint();
    second->setStrokeWidth(3);
    undo().checkpoint();
    // Three steps: the insertion, the width of `first` and the width of `second`.
    const int steps = undo().stack()->count();

    // The work joins its step, below the newer one, under that step's name.
    const QString name = undo().stack()->text(steps - 2);
    const QString newest = undo().undoActionName();
    // The colour is added to a step that is no longer the newest. Neither the count nor the two
    // names may change, and nothing that was done later may be dropped.
    undo().continueStep(step, [this] { first->setFillColor(Qt::red); });
    EXPECT_EQ(undo().stack()->count(), steps);
    EXPECT_EQ(undo().stack()->text(steps - 2), name);
    EXPECT_EQ(undo().undoActionName(), newest);
    // Takes back the newest step only, so the colour that joined the older step stays.
    undo().undo();
    EXPECT_EQ(first->fillColor(), QColor(Qt::red));
    EXPECT_EQ(second->strokeWidth(), 1);
    // The late colour and the width it belongs to go together, and the redo below brings both
    // back.
    undo().undo();
    EXPECT_EQ(first->fillColor(), QColor(Qt::transparent));
    EXPECT_EQ(first->strokeWidth(), 1);
    undo().redo();
    EXPECT_EQ(first->fillColor(), QColor(Qt::red));
    EXPECT_EQ(first->strokeWidth(), 2);

    // Once its step is undone, work left for it is a step of its own; so is a later change.
    undo().undo();
    // Both later steps are undone at this point, so the number no longer names a step that is
    // done. The work becomes a new step and drops the undone ones: the insertion and this one make
    // two, one less than before.
    undo().continueStep(step, [this] { first->setFillColor(Qt::blue); });
    undo().checkpoint();
    EXPECT_EQ(undo().stack()->count(), steps - 1);
    // The new step was closed by the checkpoint, so this change makes a third one instead of
    // joining it.
    second->setStrokeWidth(7);
    undo().checkpoint();
    EXPECT_EQ(undo().stack()->count(), steps);
    undo().undo();
    undo().undo();
    EXPECT_EQ(first->fillColor(), QColor(Qt::transparent));
    EXPECT_EQ(first->strokeWidth(), 1);
}

TEST_F(DocumentUndoTest, BadIndexSetsChangeNothing)
{
    insertTwo();
    const auto extra = graphicAt(QRectF());
    // With two graphics in the list, 2 is the last place to insert at; 3 would leave a gap.
    EXPECT_THROW(document.insertGraphics({extra}, {3}), std::out_of_range);
    // Each graphic needs an index of its own.
    EXPECT_THROW(document.insertGraphics({extra, extra}, {1}), std::out_of_range);
    EXPECT_THROW(document.insertGraphics({extra}, {-1}), std::out_of_range);
    // Index 0 is good and 2 is not. The whole set has to be checked first, or `first` would be
    // gone by the time the call throws.
    EXPECT_THROW(document.removeGraphicsAtIndexes({0, 2}), std::out_of_range);
    EXPECT_EQ(document.graphics(), GraphicList({first, second}));
    EXPECT_EQ(undo().stack()->count(), 1);

    // The end of the list is a valid place to insert.
    document.insertGraphics({extra}, {2});
    EXPECT_EQ(document.graphics().last(), extra);
}

TEST_F(DocumentUndoTest, ChangesOfAGraphicsSetOfUndoableKeysAreFollowed)
{
    auto shifting = std::make_shared<ShiftingKeysGraphic>();
    document.insertGraphics({shifting}, {0});
    undo().checkpoint();

    // From here the document no longer watches the bounds, so the next change leaves the stack at
    // its single step.
    shifting->setBoundsUndoable(false);
    shifting->setBounds(QRectF(1, 2, 3, 4));
    undo().checkpoint();
    EXPECT_EQ(undo().stack()->count(), 1);

    shifting->setBoundsUndoable(true);
    shifting->setBounds(QRectF(5, 6, 7, 8));
    undo().undo();
    // The value from when watching began again, not the empty bounds from the start, as the change
    // made in between was never recorded.
    EXPECT_EQ(shifting->bounds(), QRectF(1, 2, 3, 4));
}

TEST_F(DocumentUndoTest, AnUndoableKeyWithoutAReadableNameIsReportedAndNamesTheStepItself)
{
    auto shifting = std::make_shared<ShiftingKeysGraphic>();
    document.insertGraphics({shifting}, {0});
    undo().checkpoint();
    // The key is watched from now on, but the base class has no readable name for it.
    shifting->setOpacityUndoable(true);
    LogCapture log;
    EXPECT_NO_THROW(shifting->setOpacity(0.5));
    // Reported once in the log and not thrown, so the change itself still goes through. The line
    // says SKTGraphic because this class gives no class name of its own.
    EXPECT_EQ(log.linesContaining(QStringLiteral("keysForValuesToObserveForUndo")),
              QStringList{QStringLiteral(
                  "[[SKTGraphic class] keysForValuesToObserveForUndo] returns a set that includes "
                  "@\"opacity\", but [[SKTGraphic class] presentablePropertyNameForKey:@\"opacity\"] "
                  "returns nil.")});
    undo().checkpoint();
    // The plain key stands in for the missing readable name, and the step can be undone like any
    // other.
    EXPECT_EQ(undo().undoActionName(), QStringLiteral("Change of opacity"));
    undo().undo();
    EXPECT_EQ(shifting->opacity(), 1.0);
}

TEST_F(DocumentUndoTest, OpeningDropsEveryAction)
{
    insertTwo();
    first->setStrokeWidth(4);
    // The group with the width of 4 is still open here. It has to be dropped along with the closed
    // steps and leave no trace that the next change could join.
    undo().removeAllActions();
    EXPECT_FALSE(undo().canUndo());
    EXPECT_FALSE(document.isDocumentEdited());
    // The dropped group is closed: the next change is a group of its own.
    first->setStrokeWidth(5);
    undo().undo();
    // Undo reaches only the value at the time everything was dropped, not the original 1.
    EXPECT_EQ(first->strokeWidth(), 4);
}

TEST_F(DocumentUndoTest, GraphicsAskTheDocumentForItsPageAndPath)
{
    document.setPageName(QStringLiteral("contact"));
    document.setPagePath(QStringLiteral("/work/site/contact.html"));
    EXPECT_EQ(document.getDocumentPageName(), QStringLiteral("contact"));
    // The path is given to graphics without its .html suffix.
    EXPECT_EQ(document.grabCurrentDocPath(), QStringLiteral("/work/site/contact"));
    // No window was made for this document, so questions meant for the window get an empty answer:
    // a null name here and the origin for the touch point below.
    EXPECT_TRUE(document.grabNextImageName().isNull());
    EXPECT_EQ(document.grabLastTouchPoint(), QPointF());
}

} // namespace
