/*
 * Adds form fields to a page through the window's menu actions and checks that each option button
 * keeps its place beside its label when labels are moved, nudged, aligned or undone. The window
 * maker has to be installed before a document makes its window controllers, because the tests need
 * the document's own window. Positions are compared as snapshots of the page's graphics taken
 * before and after a step. The last test edits label text in the canvas and follows it into the
 * matching option.
 */
#include "WindowTestSupport.h"

#include "canvas/TextEditingView.h"
#include "canvas/commands/CanvasFormOptions.h"
#include "canvas/view/SKTGraphicView.h"
#include "document/core/DocumentUndoManager.h"
#include "model/SKTGraphic.h"

#include <QSet>

// The form fields of the menu bar reach the window's canvas, and option buttons follow their labels when
// the labels move.

namespace {

class FormFieldsInWindowTest : public WindowTest {
protected:
    // The page's own shown window, the fields of the window's actions added `times` times over.
    SKTWindowController& formWindow(SKTDocument& page, const QList<const char*>& actions, int times)
    {
        // Without the installed maker the document's controller would not be an
        // SKTWindowController and the cast below would give null.
        SKTWindowController::installAsWindowMaker();
        page.makeWindowControllers();
        auto* window = dynamic_cast<SKTWindowController*>(page.windowController());
        EXPECT_NE(window, nullptr);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        for (int time = 0; time < times; ++time) {
            // The actions are called by name, as a menu does; invokeMethod returns false for a
            // name the window doesn't have.
            for (const char* action : actions)
                EXPECT_TRUE(QMetaObject::invokeMethod(window, action)) << action;
        }
        return *window;
    }

    // A copy of the bounds in the page's own order, so two snapshots can be compared index by
    // index as long as no graphic is added, removed or reordered between them.
    static QList<QRectF> boundsOf(const SKTDocument& page)
    {
        QList<QRectF> bounds;
        for (const std::shared_ptr<SKTGraphic>& g : page.graphics())
            bounds << g->bounds();
        return bounds;
    }

    // Every option button sits 30 points left of and 8 below its option label.
    static void expectButtonsWithTheirLabels(const SKTDocument& page, SKTGraphicView& canvas)
    {
        // Goes over the buttons and looks up the label of each. Labels and plain fields are
        // skipped, so a page without options passes without checking anything.
        for (const std::shared_ptr<SKTGraphic>& g : page.graphics()) {
            if (!CanvasFormOptions::isFormOption(*g))
                continue;
            const std::shared_ptr<SKTGraphic> label = canvas.findMatchingOption(*g);
            // In a helper, ASSERT leaves just the helper: the calling test runs on, though it is
            // marked as failed.
            ASSERT_TRUE(label);
            EXPECT_EQ(g->bounds().topLeft(), label->bounds().topLeft() + QPointF(-30, 8))
                << g->textString().toStdString();
        }
    }
};

} // namespace

TEST_F(FormFieldsInWindowTest, MenuFieldsGoOnTheCanvasAndButtonsFollowTheirMovedLabels)
{
    // The document's own window, which the page's graphics reach through their document.
    SKTWindowController::installAsWindowMaker();
    SKTDocument& page = newDocument();
    page.makeWindowControllers();
    auto* made = dynamic_cast<SKTWindowController*>(page.windowController());
    ASSERT_NE(made, nullptr);
    SKTWindowController& window = *made;
    for (const char* action : {"addTextField", "addEmailTextField", "addParagraph", "addCheckboxes",
                               "addBotCheckerTextField", "addSubmitButton", "addMultipleChoice"})
        ASSERT_TRUE(QMetaObject::invokeMethod(&window, action)) << action;
    // 2 + 2 + 2 + 9 + 3 + 1, then the multiple choice in front.
    ASSERT_EQ(page.graphics().size(), 28);

    std::shared_ptr<SKTGraphic> label;
    std::shared_ptr<SKTGraphic> button;
    // A button and its label carry the same text, so the form type decides which of the two was
    // found.
    for (const std::shared_ptr<SKTGraphic>& g : page.graphics()) {
        if (g->textString() == u"Multiple Choice Option 2")
            (g->formType() == u"radio" ? button : label) = g;
    }
    ASSERT_TRUE(label && button);
    // Moves the label alone, through the model and not the canvas. The button has to follow by way
    // of the document's window.
    SKTGraphic::translateGraphics({label}, 40, 25);
    EXPECT_EQ(button->bounds().topLeft(), label->bounds().topLeft() + QPointF(-30, 8));
}

TEST_F(FormFieldsInWindowTest, ANudgeOfALargeFormLinesUpEachFormGroupOnceAndEveryButtonWithItsLabel)
{
    SKTDocument& page = newDocument();
    // Fifteen rounds of 9 + 9 + 2 pieces make 300 graphics, enough to show whether work is done
    // per group or per graphic.
    SKTWindowController& window =
        formWindow(page, {"addCheckboxes", "addMultipleChoice", "addTextField"}, 15);
    ASSERT_EQ(page.graphics().size(), 15 * (9 + 9 + 2));
    // Counts the distinct form tags among the labels. Three fields a round for 15 rounds give 45
    // groups.
    QSet<int> groups;
    for (const std::shared_ptr<SKTGraphic>& g : page.graphics()) {
        if (g->formType() == u"textLabel")
            groups.insert(g->formTag());
    }
    ASSERT_EQ(groups.size(), 45);
    const QList<QRectF> before = boundsOf(page);

    SKTGraphicView& canvas = *window.graphicView();
    canvas.selectAll();
    // The counter runs on from earlier work, so its value before the key press is subtracted.
    const quint64 realigned = canvas.formOptions().groupsRealigned();
    QTest::keyClick(&canvas, Qt::Key_Down);

    // Realigned once for each group, 45 times, and not once for each of the 300 pieces moved.
    EXPECT_EQ(canvas.formOptions().groupsRealigned() - realigned, quint64(groups.size()));
    const QList<QRectF> after = boundsOf(page);
    // One point down for buttons too. A button moved by the nudge and again by its label's
    // realignment would end up two points down.
    for (qsizetype i = 0; i < after.size(); ++i)
        EXPECT_EQ(after.at(i), before.at(i).translated(0, 1)) << i;
    expectButtonsWithTheirLabels(page, canvas);
    // The nudge is one step: its undo puts every piece back.
    page.undoManager().undo();
    EXPECT_EQ(boundsOf(page), before);
}

TEST_F(FormFieldsInWindowTest, AnAlignmentTakesTheButtonsAlongAndOneUndoPutsLabelsAndButtonsBack)
{
    SKTDocument& page = newDocument();
    SKTWindowController& window = formWindow(page, {"addCheckboxes", "addTextField"}, 2);
    SKTGraphicView& canvas = *window.graphicView();
    // The labels stand apart, so that aligning their left edges moves them.
    for (const std::shared_ptr<SKTGraphic>& g : page.graphics()) {
        // The shift grows with the option's tag, 7 points for tag 1 and 14 for tag 2, so the
        // labels in a group no longer share a left edge.
        if (g->formType() == u"textLabel")
            g->setBounds(g->bounds().translated(g->formOptionTag() * 7, 0));
    }
    // Brings the buttons back beside the shifted labels before the snapshot; otherwise the
    // starting position would already break the rule being checked.
    canvas.reAlignFormOptions();
    // Empties the undo stack so that the alignment is the one step on it. The last line of the
    // test depends on this.
    page.undoManager().removeAllActions();
    const QList<QRectF> before = boundsOf(page);

    canvas.selectAll();
    canvas.alignLeftEdges();
    // Makes sure the alignment moved something, without which the undo check would prove nothing.
    ASSERT_NE(boundsOf(page), before);
    expectButtonsWithTheirLabels(page, canvas);
    page.undoManager().undo();
    EXPECT_EQ(boundsOf(page), before);
    // Nothing is left to undo, so labels and buttons were moved within a single step.
    EXPECT_FALSE(page.undoManager().canUndo());
}

TEST_F(FormFieldsInWindowTest, AnEditedOptionLabelRetitlesItsOptionAndTheEmailAndBotLabelsNothing)
{
    // Installed before any editing starts, since the typing below needs a text editing view on the
    // canvas.
    TextEditingViewFactory::install();
    SKTWindowController::installAsWindowMaker();
    SKTDocument& page = newDocument();
    page.makeWindowControllers();
    auto* window = dynamic_cast<SKTWindowController*>(page.windowController());
    ASSERT_NE(window, nullptr);
    window->resize(1200, 800);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    for (const char* action : {"addEmailTextField", "addBotCheckerTextField", "addMultipleChoice"})
        ASSERT_TRUE(QMetaObject::invokeMethod(window, action)) << action;
    // Finds the first graphic with this exact text that is, or is not, a label. It returns null
    // when there is none, so a bare truth check on the result tests whether the text is present.
    const auto find = [&page](const QString& text, bool label) {
        for (const std::shared_ptr<SKTGraphic>& g : page.graphics()) {
            if (g->textString() == text && (g->formType() == u"textLabel") == label)
                return g;
        }
        return std::shared_ptr<SKTGraphic>();
    };
    // Edits as a user does: select all, type over it, stop editing. The text is read after
    // stopEditing, which ends the edit and hands it to the label.
    const auto retitle = [window](const std::shared_ptr<SKTGraphic>& label, const QString& text) {
        SKTGraphicView& view = *window->graphicView();
        view.startEditingGraphic(label);
        ASSERT_NE(view.editingView(), nullptr);
        QTest::keyClick(view.editingView(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(view.editingView(), text);
        view.stopEditing();
        ASSERT_EQ(label->textString(), text);
    };

    const std::shared_ptr<SKTGraphic> label = find(QStringLiteral("Multiple Choice Option 2"), true);
    const std::shared_ptr<SKTGraphic> radio = find(QStringLiteral("Multiple Choice Option 2"), false);
    ASSERT_TRUE(label && radio);
    retitle(label, QStringLiteral("Red"));
    EXPECT_EQ(radio->textString(), QStringLiteral("Red"));
    // The neighbouring option of the same group must keep its own text.
    EXPECT_EQ(find(QStringLiteral("Multiple Choice Option 1"), false)->formType(), QStringLiteral("radio"));
    // The option's new words are an undoable change of the page.
    EXPECT_TRUE(page.undoManager().canUndo());

    // The e-mail field's and the bot check's labels are never copied into their fields.
    const std::shared_ptr<SKTGraphic> emailLabel =
        find(QStringLiteral("Email Address Text Field Label"), true);
    ASSERT_TRUE(emailLabel);
    retitle(emailLabel, QStringLiteral("Your address"));
    // The field still holds its sample address, found as a graphic that is not a label.
    EXPECT_TRUE(find(QStringLiteral("yourname@example.com"), false));
    const std::shared_ptr<SKTGraphic> question = find(QStringLiteral("1+2="), true);
    ASSERT_TRUE(question);
    // Calls the update directly, without an edit first. The answer field must still read 3 and not
    // take over the question.
    page.updateFormOption(*question);
    EXPECT_TRUE(find(QStringLiteral("3"), false));
}
