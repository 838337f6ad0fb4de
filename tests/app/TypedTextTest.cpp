#include "HtmlParsing.h"
#include "TemplateTestSupport.h"
#include "TextBoxTyping.h"

#include "canvas/view/SKTGraphicView.h"
#include "document/facade/SKTDocument.h"
#include "model/SKTText.h"
#include "model/text/TextSnapshot.h"
#include "model/text/TextStorage.h"
#include "window/SKTWindowController.h"

#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QUndoStack>

#include <functional>
#include <optional>

// Text typed into a text box in place is an edit of the page as any other is, in every product that has a
// text box: the user's first page, a text box on it double-clicked, its words typed over, a click beside it
// and Quit. Words typed or pasted over the whole of a text keep its paragraph's style, in the page saved
// and through Undo.

namespace {

class TextInPlaceTest : public TemplateAppTest {
protected:
    // ---- Replacing the whole of a text, as a user does: a double click on it, Ctrl+A, the new words typed
    // or pasted, and a click beside it.
    struct Replacement {
        const char* name;
        QString words;
        // What the clipboard holds for a paste; nothing for words typed.
        std::function<QMimeData*()> clipboard;
        // The alignment the pasted text sets for itself, if any.
        std::optional<Qt::Alignment> ownAlignment;
    };
    static QList<Replacement> replacements()
    {
        return {
            {"typed", QStringLiteral("Typed by hand"), {}, {}},
            {"pasted plain text",
             QStringLiteral("Pasted plain"),
             [] {
                 auto* data = new QMimeData;
                 data->setText(QStringLiteral("Pasted plain"));
                 return data;
             },
             {}},
            {"pasted rich text without an alignment",
             QStringLiteral("Pasted bold"),
             [] {
                 auto* data = new QMimeData;
                 data->setHtml(QStringLiteral("<p><b style=\"font-size:40px\">Pasted bold</b></p>"));
                 data->setText(QStringLiteral("Pasted bold"));
                 return data;
             },
             {}},
            {"pasted rich text aligned right", QStringLiteral("Pasted right"),
             [] {
                 auto* data = new QMimeData;
                 data->setHtml(QStringLiteral("<p style=\"text-align:right\">Pasted right</p>"));
                 data->setText(QStringLiteral("Pasted right"));
                 return data;
             },
             Qt::AlignRight},
        };
    }

    void replaceWholeText(SKTGraphicView& canvas, const std::shared_ptr<SKTText>& box, const Replacement& how)
    {
        if (how.clipboard)
            QApplication::clipboard()->setMimeData(how.clipboard());
        QWidget* editor = TextBoxTyping::startEditing(canvas, *box);
        ASSERT_NE(editor, nullptr) << "a double click edits the text in place";
        if (how.clipboard) {
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        } else {
            TextBoxTyping::typeOver(editor, how.words);
        }
        TextBoxTyping::clickBeside(canvas, *box);
        ASSERT_EQ(canvas.editingView(), nullptr) << "a click beside the text box ends the editing";
    }

    // The "text-align" of the rule of the saved page's element that shows the words.
    static QString savedAlignmentOf(const SKTDocument& document, const QString& words)
    {
        QFile page(document.storedPageFilePath());
        if (!page.open(QIODevice::ReadOnly))
            return QStringLiteral("no saved page at ") + page.fileName();
        const QByteArray html = page.readAll();
        // The page keeps each of the canvas's lines in a line element of its own, which takes its alignment
        // from the element around it.
        const QString xpath =
            QStringLiteral("(//*[@class][not(@class = 'textline')][contains(., '%1')])[last()]/@class").arg(words);
        const QStringList classes = htmlTexts(html, xpath.toUtf8().constData());
        if (classes.isEmpty())
            return QStringLiteral("no element shows ") + words;
        const QRegularExpression rule(QStringLiteral("(^|[^\\w-])\\.%1\\s*\\{([^}]*)\\}")
                                          .arg(QRegularExpression::escape(classes.last())));
        const QRegularExpressionMatch declarations = rule.match(QString::fromUtf8(html));
        if (!declarations.hasMatch())
            return QStringLiteral("no rule for .") + classes.last();
        static const QRegularExpression align(QStringLiteral("(^|;)\\s*text-align:\\s*([a-z]+)"));
        const QRegularExpressionMatch match = align.match(declarations.captured(2));
        return match.hasMatch() ? match.captured(2) : QStringLiteral("no text-align for .") + classes.last();
    }

    static QString alignmentWord(Qt::Alignment alignment)
    {
        if (alignment & Qt::AlignHCenter)
            return QStringLiteral("center");
        if (alignment & Qt::AlignRight)
            return QStringLiteral("right");
        return QStringLiteral("left");
    }

    // Each replacement over the whole of the centred text box: the paragraph stays centred unless the pasted
    // text brings an alignment of its own, the saved page says so, and Undo brings back the text exactly as
    // it was, words, alignment and spacing.
    void replacingKeepsTheParagraphsStyle(SKTWindowController& window, const std::shared_ptr<SKTText>& box)
    {
        SKTDocument& document = *window.document();
        SKTGraphicView& canvas = *window.graphicView();
        ASSERT_EQ(TextStorage::alignmentOfFirstParagraph(box->contents().document()), Qt::AlignHCenter);
        for (const Replacement& how : replacements()) {
            SCOPED_TRACE(how.name);
            const TextSnapshot before = TextSnapshot::of(box->contents().document());
            const QTextBlockFormat paragraph = box->contents().document().begin().blockFormat();
            replaceWholeText(canvas, box, how);
            ASSERT_EQ(box->textString(), how.words);
            const Qt::Alignment expected = how.ownAlignment.value_or(Qt::AlignHCenter);
            EXPECT_EQ(TextStorage::alignmentOfFirstParagraph(box->contents().document()), expected);
            EXPECT_EQ(box->contents().document().begin().blockFormat().lineHeight(), paragraph.lineHeight())
                << "the spacing stays";

            // A page that has no file yet (the catalogue products' first page) is given one in the save
            // panel.
            if (document.fileLocation().isEmpty()) {
                QDir().mkpath(pathInHome(QStringLiteral("pages")));
                panels.choose({pathInHome(QStringLiteral("pages/Replaced.") +
                                          DataCentre::profile().documentExtension)});
            }
            delegate->sendActionNamed(QStringLiteral("saveDocument"));
            EXPECT_FALSE(document.isDocumentEdited()) << alerts.messages().join(u'|').toStdString();
            EXPECT_EQ(savedAlignmentOf(document, how.words), alignmentWord(expected));

            window.undo();
            EXPECT_EQ(box->textString(), before.plainText());
            EXPECT_EQ(TextStorage::alignmentOfFirstParagraph(box->contents().document()), Qt::AlignHCenter);
            EXPECT_TRUE(TextSnapshot::of(box->contents().document()) == before)
                << "Undo brings the text back as it was:\n"
                << before.document().toHtml().toStdString() << "\nnot\n"
                << box->contents().document().toHtml().toStdString();
        }
    }
};

class TypedTextTest : public TextInPlaceTest, public ::testing::WithParamInterface<QString> {};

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

// In every product: its first page's text box, centred as the inspector centres it.
TEST_P(TypedTextTest, WordsTypedOrPastedOverATextKeepItsParagraphStyle)
{
    launchAs(GetParam());
    SKTWindowController* window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    const std::shared_ptr<SKTText> box = TextBoxTyping::textBoxToType(*window->graphicView());
    ASSERT_NE(box, nullptr) << "the first page shows a text box";
    box->setFontAlignment(1);
    box->refreshStyle();
    replacingKeepsTheParagraphsStyle(*window, box);
}

namespace {

// The centred texts of the templates users met this on.
struct CentredTemplateText {
    const char* product;
    const char* thumbnail;
    const char* text;
};

const CentredTemplateText kCentredTemplateTexts[] = {
    {"VirAvivu Gondrel", "Simple.vintrosk", "Jamie Fields"},
    {"Tazmir Greeting Card Designer", "Thanks.vintrosk", "With love"},
};

class CentredTemplateTextTest : public TextInPlaceTest,
                                public ::testing::WithParamInterface<CentredTemplateText> {};

} // namespace

TEST_P(CentredTemplateTextTest, WordsTypedOrPastedOverItKeepItCentred)
{
    launchAs(QString::fromLatin1(GetParam().product));
    SKTWindowController* window = designFromTemplateNamed(QString::fromLatin1(GetParam().thumbnail));
    ASSERT_NE(window, nullptr);
    std::shared_ptr<SKTText> box;
    for (const std::shared_ptr<SKTGraphic>& graphic : window->graphicView()->graphics()) {
        auto text = std::dynamic_pointer_cast<SKTText>(graphic);
        if (text && text->textString() == QLatin1String(GetParam().text))
            box = text;
    }
    ASSERT_NE(box, nullptr) << "the template shows " << GetParam().text;
    replacingKeepsTheParagraphsStyle(*window, box);
}

INSTANTIATE_TEST_SUITE_P(Templates, CentredTemplateTextTest, ::testing::ValuesIn(kCentredTemplateTexts),
                         [](const ::testing::TestParamInfo<CentredTemplateText>& info) {
                             QString name = QString::fromLatin1(info.param.product);
                             name.remove(u' ');
                             return name.toStdString();
                         });
