#include "TemplateTestSupport.h"
#include "TextBoxTyping.h"

#include "canvas/view/SKTGraphicView.h"
#include "model/SKTText.h"
#include "model/rendering/SKTRenderingView.h"
#include "model/text/TextSnapshot.h"
#include "model/text/TextStorage.h"
#include "window/SKTWindowController.h"

#include <QImage>
#include <QTest>
#include <QTextDocument>

// Undo inside a text being edited goes back to the text as the editing found it and no further: however often
// the user presses it, a text box of any style keeps its colour, font, alignment and spacing, on the canvas
// as in the text.

namespace {

// The card product users met this in, a website designer and a responsive one.
const char* const kUndoProducts[] = {"VirAvivu Gondrel", "HTML Velk Pro",
                                     "Brevold Responsive Website Designer"};

// More than the steps of what is typed: the user goes on pressing Undo past the start of the editing.
constexpr int kUndoPresses = 10;

class UndoInEditedTextTest : public TemplateAppTest, public ::testing::WithParamInterface<const char*> {};

// The box drawn on its own, as the canvas and the page's picture draw it.
QImage drawnAlone(const std::shared_ptr<SKTText>& box)
{
    return QImage::fromData(SKTRenderingView::tiffDataWithGraphics({box}));
}

} // namespace

TEST_P(UndoInEditedTextTest, UndoPastTheStartOfTheEditingKeepsEveryStyleOfTheText)
{
    launchAs(QString::fromLatin1(GetParam()));
    SKTWindowController* window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    SKTGraphicView& canvas = *window->graphicView();
    const qsizetype styles = DataCentre::profile().defaultTextViewPresets.size();
    ASSERT_GT(styles, 0);
    for (int style = 0; style < styles; ++style) {
        SCOPED_TRACE(style + 1);
        // What the toolbar's Text Box menu sends for the style.
        canvas.addNewSelectedTextView(style);
        const auto box = std::dynamic_pointer_cast<SKTText>(window->document()->graphics().first());
        ASSERT_TRUE(box);
        const TextSnapshot before = TextSnapshot::of(box->contents().document());
        const QImage drawnBefore = drawnAlone(box);

        QWidget* editor = TextBoxTyping::startEditing(canvas, *box);
        ASSERT_NE(editor, nullptr) << "a double click edits the text in place";
        TextBoxTyping::typeOver(editor, QStringLiteral("Abc"));
        ASSERT_EQ(box->textString(), QStringLiteral("Abc"));
        for (int press = 0; press < kUndoPresses; ++press)
            QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Escape);
        if (canvas.editingView())
            TextBoxTyping::clickBeside(canvas, *box);
        ASSERT_EQ(canvas.editingView(), nullptr);

        EXPECT_TRUE(TextSnapshot::of(box->contents().document()) == before)
            << "the text as it was, with all its formats:\n"
            << before.document().toHtml().toStdString() << "\nnot\n"
            << box->contents().document().toHtml().toStdString();
        EXPECT_TRUE(drawnAlone(box) == drawnBefore) << "the canvas draws the text as before";
    }
}

INSTANTIATE_TEST_SUITE_P(Products, UndoInEditedTextTest, ::testing::ValuesIn(kUndoProducts),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return QString::fromLatin1(info.param).remove(u' ').toStdString();
                         });
