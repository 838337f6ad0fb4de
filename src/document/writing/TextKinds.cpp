#include "codegen/CodeTemplate.h"
#include "codegen/CodeText.h"
#include "codegen/ElementCodeParts.h"
#include "codegen/ResponsiveTextCode.h"
#include "codegen/RuleWriter.h"
#include "codegen/SnippetCode.h"
#include "codegen/TextElementCode.h"
#include "document/core/PageContent.h"
#include "document/format/PageFileFormat.h"
#include "document/writing/FormPageFields.h"
#include "document/writing/PageAssembly.h"
#include "document/writing/PageKinds.h"
#include "document/writing/TextBoxCode.h"
#include "model/SKTText.h"
#include "model/SKTTextLayoutBatch.h"
#include "model/SKTTextLineBatch.h"
#include "model/records/myTextView.h"
#include "model/text/LaidOutText.h"
#include "model/text/TextStorage.h"
#include "profile/DataCentre.h"

#include <algorithm>
#include <optional>

using CodeTemplate::format;
namespace Property = PageFile::Property;

namespace {

const QString kSelf = QStringLiteral("_self");

// The short snippet rule: placement and editor state only, the HTML styles itself.
QString plainSnippetRule(PageAssembly& page, SKTGraphic& snippet, int number, const QString& text)
{
    const QRectF b = snippet.bounds();
    const QString templateName = page.settleTemplateNameOrMain(snippet);
    return RuleWriter(PageFile::Rule::snippet + QString::number(number))
               .text(Property::position, PageAssembly::positionOf(snippet.scrollFlag()))
               .pixels(Property::left, int(b.x()))
               .pixels(Property::top, int(b.y()))
               .integer(Property::zIndex, page.layerOf(snippet))
               .pixels(Property::width, int(b.width()))
               .pixels(Property::height, int(b.height()))
               .integer(Property::nlines, TextElementCode::calculateNumOfLines(text))
               .integer(Property::fixed, snippet.moveLock())
               .integer(Property::groupNumber, snippet.groupNumber())
               .freeText(Property::templateName, templateName)
               .integer(Property::manualLayerIndex, snippet.manualLayerIndex())
               .integer(Property::snippetFormattingFlag, 0)
               .integer(Property::sectionNumber, snippet.sectionNumber())
               .integer(Property::sectionRowSpot, snippet.sectionRowSpot())
               .integer(Property::sectionColumnSpot, snippet.sectionColumnSpot())
               .closed() +
           QStringLiteral("\n\n");
}

// The link option a link is opened with; a missing one becomes "_self" on the box.
QString settleLinkOption(SKTGraphic& box)
{
    if (box.linkOption().isEmpty() || box.linkOption() == QLatin1String("(null)"))
        box.setLinkOption(kSelf);
    return box.linkOption();
}

// Marks of where each line the canvas lays a text out in begins and ends, characters no typed text holds,
// which become the page's line elements once the text is markup.
constexpr QChar kLineOpenMark(0xE000);
constexpr QChar kLineCloseMark(0xE001);

// The text with each line the canvas breaks it into marked. The browser measures a glyph a fraction of a
// pixel otherwise than the canvas (each rounds the font's widths its own way, and a desktop browser may
// round them to whole pixels), so a line the canvas fills to within a pixel would break a word earlier or
// later there: the page holds each of the canvas's lines whole instead, so it breaks the text where the
// canvas does. A text whose markup is the user's own (not escaped), an indented one and a form field are
// left as they are.
QString withLinesMarked(SKTGraphic& box, const QString& plain, bool escape)
{
    auto* text = qobject_cast<SKTText*>(&box);
    if (!escape || !text || box.indentFlag() != 0 || !text->formType().isEmpty() ||
        plain.trimmed().isEmpty() || plain.contains(kLineOpenMark) || plain.contains(kLineCloseMark))
        return plain;
    // The lines the text keeps, found again only after a change of its text or box: those of the whole
    // text at the box's width.
    const QList<LaidOutText::LineRange> lines = text->lineRanges();
    if (lines.isEmpty() || lines.last().start + lines.last().length != plain.size())
        return plain;
    QString marked = plain;
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        int end = line->start + line->length;
        while (end > line->start && marked.at(end - 1).isSpace())
            --end;
        if (end == line->start)
            continue;
        marked.insert(end, kLineCloseMark);
        marked.insert(line->start, kLineOpenMark);
    }
    return marked;
}

// The texts whose lines the boxes' bodies mark, in the order they are written.
QList<SKTText*> textsWithLinesMarked(PageAssembly& page, bool escape)
{
    QList<SKTText*> texts;
    if (!escape)
        return texts;
    const GraphicList& boxes = page.lists.textViewArray;
    for (auto it = boxes.crbegin(); it != boxes.crend(); ++it) {
        auto* text = qobject_cast<SKTText*>(it->get());
        if (text && text->indentFlag() == 0 && text->formType().isEmpty())
            texts.append(text);
    }
    return texts;
}

// What the texts whose lines are marked are laid out in ahead, on other threads, while the boxes are written.
// A page in a window pictures every text on the GUI thread once written, for its screenshots, from the
// layout each keeps: the lines are read from that layout, whose document workers build. Without a window
// nothing draws the texts, and workers find their lines alone.
class MarkedTextsAhead {
public:
    MarkedTextsAhead(PageAssembly& page, bool escape)
    {
        const QList<SKTText*> texts = textsWithLinesMarked(page, escape);
        if (page.document.windowController())
            m_layouts.emplace(texts);
        else
            m_lines.emplace(texts);
    }

    // Settles the box's layout or lines before it is written.
    void settle(const SKTGraphic& box)
    {
        if (m_layouts)
            m_layouts->settle(box);
        else
            m_lines->settle(box);
    }

private:
    std::optional<SKTText::LayoutBatch> m_layouts;
    std::optional<SKTText::LineBatch> m_lines;
};

QString textBoxBody(SKTGraphic& box, int number, bool escape)
{
    QString text = CodeText::bodyMarkup(withLinesMarked(box, TextBoxCode::plainText(box), escape),
                                        box.indentFlag(), escape);
    text.replace(kLineOpenMark, PageFile::Body::textLineOpen);
    text.replace(kLineCloseMark, PageFile::Body::textLineClose);
    const QString div = PageFile::Body::textDiv + QString::number(number) + u'>';
    if (!PageAssembly::isLink(box.link()))
        return div + text + QLatin1String("</div>\n");
    const QString link = PageAssembly::writtenLink(box.link());
    const QString target = CodeText::safeWindowTarget(settleLinkOption(box));
    if (box.shapeFlag() == 1)
        return format("<a href=%@ target=%@>%@%@</div></a>\n", {link, target, div, text});
    return format("%@<a href=%@ target=%@>%@</a></div>\n", {div, link, target, text});
}

// The padding that puts a box's content where the canvas lays its lines out: its text frame, less the line
// padding on either side, within the border box of the width and height the page writes.
QString linePadding(SKTGraphic& box)
{
    const double line = TextStorage::kLineFragmentPadding;
    auto* text = qobject_cast<SKTText*>(&box);
    // A shape (a box of blank text) has no lines, and a form field is written as the field's own element.
    if (!text || text->textString().trimmed().isEmpty() || !text->formType().isEmpty())
        return QStringLiteral("0 %1px").arg(line);
    text->drawBoxModel();
    const QRectF b = box.bounds();
    const QRectF frame = text->textFrame();
    // A border of a style that draws none has no width in the browser, and takes no room on the canvas.
    const int border = box.countedBorderWidth();
    const double top = frame.y() - b.y() - border;
    const double left = frame.x() - b.x() - border + line;
    const double right = int(b.width()) - 2 * border - (left - line) - frame.width() + line;
    const double bottom = b.height() - 2 * border - top - frame.height();
    if (top == 0 && left == line && right == line && bottom == 0)
        return QStringLiteral("0 %1px").arg(line);
    return QStringLiteral("%1px %2px %3px %4px").arg(top).arg(right).arg(bottom).arg(left);
}

// The canvas lays a box's lines out in its text frame, from the frame's top down: in its width less its
// borders and 5 pixels on either side, and less what insets the frame further. The page says so in rules of
// its own, which the page's reader passes by: the box's rule keeps the padding it has always carried, and a
// page that loads Bootstrap, which sizes every element by its border box, breaks the lines where the canvas
// does, as a page without it does. Boxes of the same padding share one rule.
QString contentSizeRule(const GraphicList& boxes)
{
    QList<QPair<QString, QStringList>> rules;
    int number = 0;
    for (auto it = boxes.crbegin(); it != boxes.crend(); ++it, ++number) {
        const QString padding = linePadding(**it);
        auto rule =
            std::find_if(rules.begin(), rules.end(), [&](const auto& r) { return r.first == padding; });
        if (rule == rules.end())
            rule = rules.insert(rules.end(), {padding, {}});
        rule->second << QStringLiteral("div.text%1").arg(number);
    }
    QString css;
    for (const auto& [padding, selectors] : rules)
        css += selectors.join(u',') + QStringLiteral("{box-sizing:border-box;padding:%1;}\n").arg(padding);
    return css;
}

} // namespace

namespace PageKinds {

void writeSnippets(PageAssembly& page)
{
    const bool responsive = DataCentre::profile().responsiveDesign;
    const GraphicList& snippets = page.lists.htmlSnippetArray;
    int number = 0;
    for (auto it = snippets.crbegin(); it != snippets.crend(); ++it, ++number) {
        SKTGraphic& snippet = **it;
        auto* text = qobject_cast<SKTText*>(&snippet);
        const std::shared_ptr<myTextView> cell = page.lists.tableCellOfBox.value(&snippet);
        if (responsive && cell) {
            // A table cell is written from its own record, which knows its table and spot; the published
            // page shows it through its table.
            const CodeWidgetHelper code =
                TextElementCode::generateTextViewCodeStatic(*cell, number, page.publish, page.codeContext());
            page.pieces.snippetCss += code.headerString();
            page.pieces.snippetBody += code.bodyString();
            continue;
        }
        if (responsive && text) {
            // The responsive designer stores its snippets (and table cells) the way its static view
            // writes them, and arranges the published page from their records.
            const PageCodeContext context = page.codeContext();
            const CodeWidgetHelper code =
                TextElementCode::generateTextViewCodeStatic(*text, number, page.publish, context);
            page.pieces.snippetCss += code.headerString();
            page.pieces.snippetBody += code.bodyString();
            CodeWidgetHelper record = SnippetCode::generateSnippetCode(*text, context);
            const QRectF b = snippet.bounds();
            record.setRect(b.x(), b.y(), b.width(), b.height());
            record.setGraphic(&snippet);
            page.lists.sourceCodeArray.append(record);
            continue;
        }
        const QString html = TextBoxCode::plainText(snippet);
        page.pieces.snippetCss +=
            snippet.snippetFormatFlag()
                ? TextBoxCode::ruleLine(page, snippet, number, TextBoxCode::Form::FormattedSnippet)
                : plainSnippetRule(page, snippet, number, html);
        page.pieces.snippetBody += PageFile::Body::snippetDiv + QString::number(number) +
                                   QLatin1String(">\n") + html + QLatin1String("\n</div>\n");
    }
}

void writeTextBoxes(PageAssembly& page)
{
    const bool escape = ElementCodeParts::escapesTypedMarkup();
    const bool responsive = DataCentre::profile().responsiveDesign;
    const GraphicList& boxes = page.lists.textViewArray;
    MarkedTextsAhead ahead(page, escape);
    int number = 0;
    for (auto it = boxes.crbegin(); it != boxes.crend(); ++it, ++number) {
        SKTGraphic& box = **it;
        ahead.settle(box);
        page.pieces.textCss += TextBoxCode::ruleLine(page, box, number, TextBoxCode::Form::TextBox);
        // Form fields and their labels take their own markup on form pages.
        const std::optional<QString> formBody =
            page.formPage() ? FormPageFields::body(page, box, number, escape) : std::nullopt;
        page.pieces.textBody += formBody ? *formBody : textBoxBody(box, number, escape);
        auto* text = qobject_cast<SKTText*>(&box);
        // A table cell is on the responsive page through its table's record already.
        if (responsive && text && !page.lists.tableCellOfBox.contains(&box)) {
            CodeWidgetHelper record = ResponsiveTextCode::generateTextViewCode(*text, page.codeContext());
            const QRectF b = box.bounds();
            record.setRect(b.x(), b.y(), b.width(), b.height());
            record.setResponsiveResizeFlag(box.responsiveResizeFlag());
            record.setGraphic(&box);
            page.lists.sourceCodeArray.append(record);
        }
    }
    page.pieces.textCss += contentSizeRule(boxes);
    if (!boxes.isEmpty())
        page.pieces.textCss += PageFile::Body::textLineRule;
}

} // namespace PageKinds
