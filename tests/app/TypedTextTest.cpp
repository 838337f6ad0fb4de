#include "TemplateTestSupport.h"
#include "TextBoxTyping.h"

#include "canvas/view/SKTGraphicView.h"
#include "document/facade/SKTDocument.h"
#include "model/SKTText.h"
#include "window/SKTWindowController.h"

#include <QTest>
#include <QUndoStack>

// Text typed into a text box in place is an edit of the page as any other is, in every product that has a
// text box: the user's first page, a text box on it double-clicked, its words typed over, a click beside it
// and Quit.

namespace {

// The viewers open pages read-only: nothing typed in them is ever an edit of the page.
QStringList productsThatEditTheirPages()
{
    QStringList products;
    for (const QString& product : everyProductName()) {
        if (product != QLatin1String("All My Wendrils Viewer") &&
            product != QLatin1String("Velkpage Web Design Document Viewer"))
            products << product;
    }
    return products;
}

class TypedTextTest : public TemplateAppTest, public ::testing::WithParamInterface<QString> {};

} // namespace

TEST_P(TypedTextTest, TypingIntoATextBoxIsOneUndoStepThatQuittingAsksAbout)
{
    launchAs(GetParam());
    ASSERT_FALSE(DataCentre::profile().neverEdited);
    SKTWindowController* window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    SKTDocument& document = *window->document();
    SKTGraphicView& canvas = *window->graphicView();
    const std::shared_ptr<SKTText> box = TextBoxTyping::textBoxToType(canvas);
    ASSERT_NE(box, nullptr) << "the first page shows a text box";
    ASSERT_FALSE(document.isDocumentEdited()) << "a new page starts as it was saved";
    const QString before = box->textString();
    const QUndoStack& undoSteps = *document.undoManager().stack();
    const int stepsBefore = undoSteps.index();

    QWidget* editor = TextBoxTyping::startEditing(canvas, *box);
    ASSERT_NE(editor, nullptr) << "a double click edits the text in place";
    EXPECT_FALSE(document.isDocumentEdited()) << "opening the editor changes nothing";
    const QString typed = QStringLiteral("Typed by hand");
    TextBoxTyping::typeOver(editor, typed);
    EXPECT_TRUE(document.isDocumentEdited()) << "what is typed is an edit at once";
    TextBoxTyping::clickBeside(canvas, *box);
    ASSERT_EQ(canvas.editingView(), nullptr) << "a click beside the text box ends the editing";
    ASSERT_EQ(box->textString(), typed);
    EXPECT_TRUE(document.isDocumentEdited());

    // All that was typed is one step of Undo.
    ASSERT_EQ(undoSteps.index(), stepsBefore + 1);
    EXPECT_EQ(undoSteps.undoText(), QStringLiteral("Change of Text"));
    window->undo();
    EXPECT_EQ(box->textString(), before);
    window->redo();
    EXPECT_EQ(box->textString(), typed);

    // Quit asks; Cancel keeps the page open, No lets it go.
    alerts.answer(QStringLiteral("Cancel"));
    delegate->sendActionNamed(QStringLiteral("terminate"));
    EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("This file has changed")});
    EXPECT_EQ(delegate->documentController().documents().size(), 1);
    alerts.answer(QStringLiteral("No"));
    delegate->sendActionNamed(QStringLiteral("terminate"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return delegate->documentController().documents().isEmpty(); }));
}

INSTANTIATE_TEST_SUITE_P(EveryEditingProduct, TypedTextTest,
                         ::testing::ValuesIn(productsThatEditTheirPages()), productTestName);
