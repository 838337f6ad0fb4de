#include "PublishedPageFile.h"
#include "TemplateTestSupport.h"
#include "TextBoxTyping.h"

#include "canvas/view/SKTGraphicView.h"
#include "model/SKTText.h"
#include "model/text/LaidOutText.h"
#include "model/text/SharedTextLayout.h"
#include "model/text/TextStorage.h"
#include "window/SKTWindowController.h"

#include <QClipboard>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QTest>

// A long paragraph pasted into a text box is shown whole on the canvas, as the page shows it (and the mail
// and the print, which are drawn as the canvas draws): the box grows to hold it. In every product that edits
// its pages: the box of its first page that a double click edits, the paragraph pasted over its text, and
// the page in a browser.

namespace {

// About 2,000 characters in one paragraph, each word distinct, so a cut shows.
QString longParagraph()
{
    QStringList words;
    for (int i = 1; words.join(u' ').size() < 2000; ++i)
        words << QStringLiteral("word%1").arg(i);
    return QStringLiteral("Pasted long paragraph ") + words.join(u' ');
}

// How far the heights of the text on the canvas and in the page may differ: the browser breaks lines and
// spaces them with its own measures of the font.
constexpr double kHeightShare = 0.15;
// How much narrower or wider than the canvas the browser may measure the font's glyphs.
constexpr double kGlyphWidthShare = 0.02;

// The page element that shows the paragraph, in page pixels: its box, the lines of its text and the width
// the lines are broken at (the box less its borders and paddings).
struct PageParagraph {
    bool found = false;
    QRectF box;
    QRectF text;
    double linesWidth = 0;
};

// The innermost element holding the paragraph's first words, and its box: the text element around it. The
// lines break at the width of the innermost block around the words.
const char* const kParagraphMeasuring = R"(document.fonts.ready.then(function () {
  var holder = null;
  document.querySelectorAll('body *').forEach(function (el) {
    if (el.tagName !== 'SCRIPT' && el.textContent.indexOf('Pasted long paragraph') >= 0) holder = el;
  });
  if (!holder) return '{}';
  var box = holder;
  while (box.parentElement && !/^text[0-9]+$/.test(box.id) &&
         !Array.prototype.some.call(box.classList, function (c) { return /^text[0-9]+$/.test(c); }))
    box = box.parentElement;
  if (!box.parentElement) box = holder;
  var b = box.getBoundingClientRect();
  var range = document.createRange(); range.selectNodeContents(box);
  var t = range.getBoundingClientRect();
  var block = holder;
  while (block.parentElement && ['inline', 'contents'].indexOf(getComputedStyle(block).display) >= 0) block = block.parentElement;
  var style = getComputedStyle(block);
  var lines = block.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
  return JSON.stringify({ box: [b.left + scrollX, b.top + scrollY, b.width, b.height],
                          text: [t.left + scrollX, t.top + scrollY, t.width, t.height], lines: lines });
}))";

class LongTextShownWholeTest : public TemplateAppTest, public ::testing::WithParamInterface<QString> {
protected:
    // The page in a window as wide as the canvas.
    PageParagraph publishedText(SKTDocument& document, double canvasWidth)
    {
        const QString path = publishedPageFile(document, pathInHome(QStringLiteral("webfonts.css")));
        const HeadlessChromium::Evaluation report =
            HeadlessChromium::evaluateAfterLoad(QUrl::fromLocalFile(path), QSize(int(canvasWidth), 3000),
                                                QString::fromUtf8(kParagraphMeasuring), 120);
        EXPECT_TRUE(report.ok) << report.problem.toStdString();
        const QJsonObject root = QJsonDocument::fromJson(report.value.toUtf8()).object();
        if (!root.contains(u"box"))
            return {};
        return {true, measuredRect(root[u"box"]), measuredRect(root[u"text"]), root[u"lines"].toDouble()};
    }
};

} // namespace

TEST_P(LongTextShownWholeTest, APastedLongParagraphIsShownWholeOnTheCanvasAsOnThePage)
{
    if (!QFileInfo::exists(Chromium::kPath))
        GTEST_SKIP() << "Chromium is not installed";
    launchAs(GetParam());
    SKTWindowController* window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    SKTGraphicView& canvas = *window->graphicView();
    const std::shared_ptr<SKTText> box = TextBoxTyping::textBoxToType(canvas);
    ASSERT_NE(box, nullptr) << "the first page shows a text box";

    const QRectF boundsBefore = box->bounds();
    const QString textBefore = box->textString();
    const QString paragraph = longParagraph();
    auto* pasted = new QMimeData;
    pasted->setText(paragraph);
    QApplication::clipboard()->setMimeData(pasted);
    QWidget* editor = TextBoxTyping::startEditing(canvas, *box);
    ASSERT_NE(editor, nullptr) << "a double click edits the text in place";
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    TextBoxTyping::clickBeside(canvas, *box);
    ASSERT_EQ(canvas.editingView(), nullptr) << "a click beside the text box ends the editing";
    ASSERT_EQ(box->textString(), paragraph);

    // The canvas draws every line of the paragraph in the box.
    box->drawBoxModel();
    const std::shared_ptr<const LaidOutText> canvasText = box->laidOutText();
    EXPECT_TRUE(canvasText->holdsWholeText())
        << "the canvas cuts the text at " << canvasText->usedRect().height() << " of its box "
        << rectText(box->bounds());

    // The page shows as much of it.
    const PageParagraph page = publishedText(*window->document(), canvas.canvasSize().width());
    ASSERT_TRUE(page.found) << "the page shows the paragraph";
    // Where the page gives the box another width than the canvas (a fluid column), the canvas's lines at
    // that width. The browser measures the font's glyphs a little narrower or wider than the canvas (a
    // percent or so, from hinting): where lines fill up to their last word, that moves a word to the next
    // line, so the page's text is held against the canvas's lines in a little less and a little more room.
    const auto canvasHeightAt = [&](double share) {
        const LaidOutText lines(box->contents().document(),
                                QSizeF(share * page.linesWidth + 2 * TextStorage::kLineFragmentPadding,
                                       SharedTextLayout::kUnlimitedExtent));
        return lines.usedRect().height();
    };
    const double tallest = canvasHeightAt(1 - kGlyphWidthShare);
    const double lowest = canvasHeightAt(1 + kGlyphWidthShare);
    EXPECT_GE(page.text.height(), (1 - kHeightShare) * lowest)
        << "the page's text " << rectText(page.text) << " broken at " << page.linesWidth
        << " against the canvas's " << lowest;
    EXPECT_LE(page.text.height(), (1 + kHeightShare) * tallest)
        << "the page's text " << rectText(page.text) << " broken at " << page.linesWidth
        << " against the canvas's " << tallest;

    // The box grew with the paste, and one Undo takes both back.
    window->undo();
    EXPECT_EQ(box->textString(), textBefore);
    EXPECT_EQ(box->bounds(), boundsBefore);
}

INSTANTIATE_TEST_SUITE_P(EveryEditingProduct, LongTextShownWholeTest,
                         ::testing::ValuesIn(productsThatEditTheirPages()), productTestName);
