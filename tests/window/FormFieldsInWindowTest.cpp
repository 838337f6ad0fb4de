#include "WindowTestSupport.h"

#include "canvas/TextEditingView.h"
#include "canvas/view/SKTGraphicView.h"
#include "model/SKTGraphic.h"

// The form fields of the menu bar reach the window's canvas, and option buttons follow their labels when
// the labels move.

namespace {

class FormFieldsInWindowTest : public WindowTest {};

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
    for (const std::shared_ptr<SKTGraphic>& g : page.graphics()) {
        if (g->textString() == u"Multiple Choice Option 2")
            (g->formType() == u"radio" ? button : label) = g;
    }
    ASSERT_TRUE(label && button);
    SKTGraphic::translateGraphics({label}, 40, 25);
    EXPECT_EQ(button->bounds().topLeft(), label->bounds().topLeft() + QPointF(-30, 8));
}

TEST_F(FormFieldsInWindowTest, AnEditedOptionLabelRetitlesItsOptionAndTheEmailAndBotLabelsNothing)
{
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
    const auto find = [&page](const QString& text, bool label) {
        for (const std::shared_ptr<SKTGraphic>& g : page.graphics()) {
            if (g->textString() == text && (g->formType() == u"textLabel") == label)
                return g;
        }
        return std::shared_ptr<SKTGraphic>();
    };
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
    EXPECT_EQ(find(QStringLiteral("Multiple Choice Option 1"), false)->formType(), QStringLiteral("radio"));
    // The option's new words are an undoable change of the page.
    EXPECT_TRUE(page.undoManager().canUndo());

    // The e-mail field's and the bot check's labels are never copied into their fields.
    const std::shared_ptr<SKTGraphic> emailLabel =
        find(QStringLiteral("Email Address Text Field Label"), true);
    ASSERT_TRUE(emailLabel);
    retitle(emailLabel, QStringLiteral("Your address"));
    EXPECT_TRUE(find(QStringLiteral("yourname@example.com"), false));
    const std::shared_ptr<SKTGraphic> question = find(QStringLiteral("1+2="), true);
    ASSERT_TRUE(question);
    page.updateFormOption(*question);
    EXPECT_TRUE(find(QStringLiteral("3"), false));
}
