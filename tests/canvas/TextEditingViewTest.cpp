/*
 * Checks the editor a text graphic opens on the canvas, a TextEditingView that works directly on
 * the graphic's own text document. SetUp installs the editor factory and makes one text in a known
 * box, and openEditor() asks that text for its widget. Typing, pasting or inserting then changes
 * the document the two share, so the tests read the outcome from the text and not from the editor.
 * Finalizing parts the two, after which the editor can be used or destroyed without touching the
 * text. The profile is global and is therefore saved and put back around a test.
 */
#include "view/EditableText.h"

#include "canvas/TextEditingView.h"
#include "model/SKTText.h"
#include "model/drawing/DrawingView.h"
#include "model/text/SharedTextLayout.h"
#include "model/text/TextStorage.h"
#include "profile/DataCentre.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

namespace {

class TextEditingViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = DataCentre::profile();
        DataCentre::resetProfile();
        TextEditingViewFactory::install();
        text = editableText(QStringLiteral("Hello"), QRectF(40, 100, 200, 60));
    }
    void TearDown() override
    {
        // The installed factory is global like the profile, so it is taken out again before the
        // next test.
        TextEditorFactory::setCurrent(nullptr);
        DataCentre::mutableProfile() = m_saved;
    }

    // The editor the canvas shows, as its own widget.
    std::unique_ptr<TextEditingView> openEditor()
    {
        QWidget* editor = text->newEditingViewWithSuperviewBounds(QRectF(0, 0, 800, 400));
        auto* view = qobject_cast<TextEditingView*>(editor);
        // This is an EXPECT because the ASSERT macros only work in functions returning void. A
        // failed cast gives a null pointer, which is why the tests assert the editor before using
        // it.
        EXPECT_TRUE(view);
        return std::unique_ptr<TextEditingView>(view);
    }

    std::shared_ptr<SKTText> text;

private:
    ProductProfile m_saved;
};

TEST_F(TextEditingViewTest, TheEditorEditsTheTextsOwnDocumentWithEverythingSelected)
{
    auto editor = openEditor();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->document(), &text->contents().document());
    EXPECT_EQ(editor->textCursor().selectedText(), QStringLiteral("Hello"));
    EXPECT_FALSE(editor->acceptRichText());
    EXPECT_TRUE(editor->isUndoRedoEnabled());
    EXPECT_EQ(editor->x(), int(text->contentRect().x()));
    EXPECT_EQ(editor->width(), int(text->contentRect().width()));
    EXPECT_EQ(editor->lineWrapColumnOrWidth(), int(text->contentRect().width()));
}

TEST_F(TextEditingViewTest, TypedTextGoesIntoTheGraphicInItsStyleAndCanBeUndone)
{
    auto editor = openEditor();
    ASSERT_TRUE(editor);
    editor->show();
    // The whole text is selected on opening, so the keys replace "Hello" instead of adding to it.
    // The angle brackets would go missing if the typed text were read as markup.
    QTest::keyClicks(editor.get(), QStringLiteral("Bye <now>"));
    EXPECT_EQ(text->textString(), QStringLiteral("Bye <now>"));
    const auto font = TextStorage::fontOfFirstCharacter(text->contents().document());
    ASSERT_TRUE(font);
    EXPECT_EQ(font->family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(TextStorage::fontSize(*font), 20.0);
    EXPECT_EQ(text->properties().value(QStringLiteral("fontSize")), QStringLiteral("20.000000"));

    // A single undo both takes out the nine typed characters and brings back the selection they
    // replaced.
    editor->undo();
    EXPECT_EQ(text->textString(), QStringLiteral("Hello"));
}

TEST_F(TextEditingViewTest, PastedTextArrivesAsPlainText)
{
    auto editor = openEditor();
    ASSERT_TRUE(editor);
    auto* data = new QMimeData;
    // The two flavours differ in size and weight, so the size of 20 and the missing bold below
    // prove that the plain one was used.
    data->setHtml(QStringLiteral("<b style='font-size:40px'>Bold</b>"));
    data->setText(QStringLiteral("Bold"));
    QApplication::clipboard()->setMimeData(data);
    editor->paste();
    EXPECT_EQ(text->textString(), QStringLiteral("Bold"));
    const auto font = TextStorage::fontOfFirstCharacter(text->contents().document());
    EXPECT_EQ(TextStorage::fontSize(*font), 20.0);
    EXPECT_FALSE(font->bold());
}

TEST_F(TextEditingViewTest, TheEditorGrowsWithItsTextUpToTheCanvasBottom)
{
    auto editor = openEditor();
    ASSERT_TRUE(editor);
    const int oneLine = editor->height();
    EXPECT_GT(oneLine, 0);
    // A new cursor stands at the start of the document, so "Hello" becomes the fourth line. The
    // insertion bypasses the widget, whose height has to follow the document itself.
    QTextCursor(&text->contents().document()).insertText(QStringLiteral("a\nb\nc\n"));
    EXPECT_GT(editor->height(), oneLine);
    QTextCursor(&text->contents().document()).insertText(QString(QStringLiteral("line\n")).repeated(40));
    // The canvas is 400 high and the box starts at 100, so growth stops at 300 although more than
    // forty lines need more.
    EXPECT_EQ(editor->height(), 300) << "canvas height less the top of the box";
}

// Words typed before the text make it take several lines for a while, and the old text then goes: the box
// grew with the words, and keeps no more than its last text needs, never less than it had.
TEST_F(TextEditingViewTest, ABoxKeepsOnlyTheRoomItsTextNeedsWhenTheEditingEnds)
{
    const double height = text->bounds().height();
    auto editor = openEditor();
    ASSERT_TRUE(editor);
    editor->show();
    // Ctrl+Home also drops the initial selection; without it the first key would replace "Hello".
    QTest::keyClick(editor.get(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(editor.get(), QStringLiteral("A few words typed before the words the box held "));
    QCoreApplication::processEvents();
    EXPECT_GT(text->bounds().height(), height) << "the box grows with its text";
    // From the end of the typed words this selects just "Hello", which Delete removes. The next
    // selection, back to the start, holds the typed words, and the first key of "[STREET]"
    // replaces them.
    QTest::keyClick(editor.get(), Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(editor.get(), Qt::Key_Delete);
    QTest::keyClick(editor.get(), Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClicks(editor.get(), QStringLiteral("[STREET]"));
    QCoreApplication::processEvents();
    EXPECT_EQ(text->textString(), QStringLiteral("[STREET]"));
    EXPECT_EQ(text->bounds().height(), height) << "while it is edited";
    text->finalizeEditingView(editor.get());
    EXPECT_EQ(text->bounds().height(), height) << "once the editing ended";
}

TEST_F(TextEditingViewTest, DrawingWhileEditingLeavesTheEditorsLayoutAlone)
{
    auto editor = openEditor();
    ASSERT_TRUE(editor);
    QTextDocument& document = text->contents().document();
    const double widthBefore = document.textWidth();
    QImage image(300, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        DrawingView view(painter);
        text->drawContentsInView(view, false);
    }
    EXPECT_EQ(document.textWidth(), widthBefore);
    // Measuring the natural size is a second way to disturb the layout, so the width is compared
    // again after it.
    EXPECT_GT(text->naturalSize().height(), 0);
    EXPECT_EQ(document.textWidth(), widthBefore);
    EXPECT_EQ(editor->document(), &document);
}

TEST_F(TextEditingViewTest, FinishingLetsGoOfTheDocument)
{
    auto editor = openEditor();
    ASSERT_TRUE(editor);
    text->finalizeEditingView(editor.get());
    EXPECT_NE(editor->document(), &text->contents().document());
    // The editor holds another document by now, so this insertion must not show up in the text.
    editor->insertPlainText(QStringLiteral("elsewhere"));
    EXPECT_EQ(text->textString(), QStringLiteral("Hello"));
    editor.reset();
    EXPECT_EQ(text->textString(), QStringLiteral("Hello")) << "the document outlives the editor";
}

TEST_F(TextEditingViewTest, FormFieldsGetNoEditor)
{
    text->setFormType(QStringLiteral("checkbox"));
    EXPECT_EQ(text->newEditingViewWithSuperviewBounds(QRectF(0, 0, 800, 400)), nullptr);
}

} // namespace
