/*
 * Checks the code written for HTML snippets, either as page graphics or as table cells. An
 * unformatted snippet gets a short rule and its HTML as typed; a formatted one gets a full style
 * rule and breaks for its line ends. snippetGraphic() and cellSnippet() each replace the page's
 * graphics, and the generator takes the element's number from its place there. Some calls also
 * write values back to the element, so several tests look at it again after generating. The shared
 * profile is saved, reset and restored around each test.
 */
#include "codegen/SnippetCode.h"
#include "codegen/PageCodeContext.h"
#include "model/SKTText.h"
#include "model/records/myTextView.h"
#include "profile/DataCentre.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTextDocument>

namespace {

class SnippetCodeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The copy has to come before the reset, or the reset values would be what TearDown() puts
        // back.
        m_saved = DataCentre::profile();
        DataCentre::resetProfile();
        // A graphic takes its template name from the page, and this is the value that the tests
        // expect in templateName.
        page.mainTemplateName = QStringLiteral("main");
    }
    void TearDown() override { DataCentre::mutableProfile() = m_saved; }

    // A snippet text box holding the HTML, alone on its page.
    std::shared_ptr<SKTText> snippetGraphic(const QString& html)
    {
        auto snippet = std::make_shared<SKTText>();
        snippet->setTextType(QStringLiteral("HTMLSnippet"));
        snippet->setFontFamily(QStringLiteral("Lato"));
        snippet->setFontSize(16);
        snippet->setBounds(QRectF(30, 40.8, 300, 120));
        snippet->updateTextString(html);
        // One graphic at index 0 gives 1 - 0 = 1, hence the name snippet1. The assignment drops
        // what an earlier call had placed.
        page.graphics = {snippet};
        return snippet;
    }

    // A formatted snippet in the second cell of the last table of a page of two graphics.
    std::shared_ptr<myTextView> cellSnippet()
    {
        // Fills the table and cells members as well as the page, so it must run before generate().
        // A second call replaces all three, and a cell from an earlier call is then no longer in
        // the list.
        auto cell = myTextView::initWithFrame(QRectF(10, 20, 200, 100));
        cell->setOriginX(10);
        cell->setOriginY(20);
        cell->setWidth(200);
        cell->setHeight(100);
        cell->setFontSize(14);
        cell->setFamilyName(QStringLiteral("Lato"));
        auto storage = std::make_shared<QTextDocument>();
        storage->setPlainText(QStringLiteral("Hello\nworld"));
        cell->setTextStorage(storage);
        // Without this flag the rule would hold just the editor's values, and the style set here
        // would not be written.
        cell->setSnippetFormatFlag(1);
        cell->setAlphaValue(0.5);
        // The fraction is cut, so 4.6 is written as a radius of 4px.
        cell->setTableCellCornerRadius(4.6f);
        cell->setBackgroundHexColorString(QStringLiteral("FFEEDD"));
        cell->setTextHexColorString(QStringLiteral("112233"));
        cell->setHoverColorString(QStringLiteral(""));
        cell->setHoverTextColorString(QStringLiteral(""));
        cell->setBorderStyle(QStringLiteral("solid"));
        cell->setBorderWidth(1);
        cell->setBorderHexColorString(QStringLiteral("CLEAR0"));
        cell->setFormType(QStringLiteral(""));
        cell->setLinkType(QStringLiteral("text"));
        // The text height is given, not measured, which keeps the paddings in the expected rule
        // independent of the fonts installed on the machine.
        cell->setTextHeight(40);
        cell->setGroupNumber(-99);
        // The extension is dropped: the rule and, after generating, the cell itself hold "home".
        cell->setTemplateName(QStringLiteral("home.html"));
        cell->setTopPadding(5);
        cell->setTopPaddingType(QStringLiteral("pixel"));
        cell->setBottomPadding(5);
        cell->setBottomPaddingType(QStringLiteral("pixel"));
        cell->setLeftPadding(2);
        cell->setRightPadding(2);
        cell->setTopMargin(10);
        cell->setTopMarginType(QStringLiteral("pixel"));
        table = std::make_shared<SKTGraphic>();
        // The table is at index 1 of two graphics, so 2 - 1 = 1 gives tableGrid1.
        page.graphics = {std::make_shared<SKTGraphic>(), table};
        // The cell's index of 1, counted from zero, gives the snippet1 part of its name.
        cells = {myTextView::initWithFrame(QRectF()), cell};
        return cell;
    }

    // Needs a cell made by the latest cellSnippet() call; before the first call the table pointer
    // is null and must not be dereferenced.
    CodeWidgetHelper generate(myTextView& cell)
    {
        return SnippetCode::generateSnippetCode(cell, *table, cells, page);
    }

    PageCodeContext page;
    std::shared_ptr<SKTGraphic> table;
    myTextViewList cells;

private:
    ProductProfile m_saved;
};

// The full header for a cell exactly as cellSnippet() leaves it, so a value changed there has to
// be changed here too. For example, an alpha of 0.5 appears as opacity 0.500000, as a filter value
// of 50 and as textAlpha, and the two lines of text as nlines:2.
const QString kCellRule = QStringLiteral(
    ".tableGrid1snippet1{background-color:#FFEEDD;z-index:3;font-size:14px;color:#112233;font-family:"
    "\"Lato\", sans-serif;"
    "padding-top:5px;padding-bottom:45px;padding-left:2%;padding-right:2%;margin-left:0%;margin-right:0%;"
    "margin-top:0;margin-bottom:0;border-style:solid;border-width:1px;border-color:transparent;text-align:"
    "left;"
    "border-radius:4px;-moz-border-radius:4px;fixed:0;opacity:0.500000;filter:alpha(opacity=50.000000);"
    "textAlpha:0.500000;indentFlag:0;text-indent:0px;shapeFlag:0;groupNumber:-99;line-height:normal;"
    "tableNumber:-99;tableRowSpot:-99;tableColumnSpot:-99;templateName:home;manualLayerIndex:0;linkType:text;"
    "shapeBackgroundColor:FFEEDD;nlines:2;snippetFormattingFlag:1;}"
    ".tableGrid1snippet1 a:link {text-decoration: none; color: #112233;font-weight:normal;}"
    ".tableGrid1snippet1 a:visited {text-decoration: none; color: "
    "#112233;font-weight:normal;formType:;formTag:-99;"
    "formOptionTag:-99;formRequiredFlag:0;}\n\n");

} // namespace

TEST_F(SnippetCodeTest, AnUnformattedSnippetWritesOnlyItsEditorRuleAndItsHtmlUntouched)
{
    // Holds a tag, a bare ampersand, a line end and a script, which would all look different if
    // the text were escaped or its line ends turned into breaks.
    const QString html = QStringLiteral("<b>Hi</b> & <i>there</i>\n<script>go()</script>");
    const auto snippet = snippetGraphic(html);
    snippet->setBorderHexColorString(QStringLiteral("CLEAR0"));
    const CodeWidgetHelper code = SnippetCode::generateSnippetCode(*snippet, page);
    // No font, colour or border declarations appear while the format flag is off. The one line end
    // in the HTML makes nlines 2.
    EXPECT_EQ(code.headerString(),
              QStringLiteral(".snippet1{z-index:1;nlines:2;fixed:0;groupNumber:0;templateName:main;"
                             "manualLayerIndex:0;snippetFormattingFlag:0;}\n\n"));
    EXPECT_EQ(code.bodyString(),
              QStringLiteral("<div class=snippet1 id=snippet1>\n") + html + QStringLiteral("\n</div>\n"));
    EXPECT_TRUE(code.javaScriptString().isEmpty());
    EXPECT_EQ(code.rect(), QRectF(30, 40.8, 300, 120));
    // The fraction is cut: 40.8 gives 40, not 41.
    EXPECT_EQ(code.originY(), 40);
    EXPECT_FALSE(code.partOfTableFlag());
    EXPECT_EQ(snippet->templateName(), QStringLiteral("main")) << "the page's template name is written back";
    EXPECT_EQ(snippet->borderHexColorString(), QStringLiteral("CLEAR0"));
    EXPECT_EQ(snippet->topPaddingType(), QStringLiteral("%"));
}

TEST_F(SnippetCodeTest, AFormattedSnippetOfATableCellWritesItsWholeRule)
{
    const auto cell = cellSnippet();
    const CodeWidgetHelper code = generate(*cell);
    EXPECT_EQ(code.headerString(), kCellRule);
    // Unlike an unformatted snippet, the line end inside the text turns into a break; the newlines
    // next to the div tags stay.
    EXPECT_EQ(
        code.bodyString(),
        QStringLiteral("<div class=tableGrid1snippet1 id=tableGrid1snippet1>\nHello<br>world\n</div>\n"));
    EXPECT_TRUE(code.partOfTableFlag());
    EXPECT_EQ(code.rect(), QRectF(10, 20, 200, 100));
    EXPECT_EQ(code.originY(), 20);
    // The border is written as transparent, yet the stored marker survives, so generating again
    // gives the same border.
    EXPECT_EQ(cell->borderHexColorString(), QStringLiteral("CLEAR0")) << "writing changes no colour";
    EXPECT_EQ(cell->templateName(), QStringLiteral("home"));
    EXPECT_EQ(cell->leftMarginType(), QStringLiteral("%"));
}

TEST_F(SnippetCodeTest, HoverColoursAddTheirRules)
{
    struct Case {
        QString hover, hoverText;
        // Fragments the header must contain, and fragments it must not.
        QStringList present, absent;
    };
    // The third case may forbid "hoverColor:" although it expects "hoverTextColor:", since the
    // first is not part of the second. The last case forbids ":hover" altogether, which also rules
    // out a link hover rule.
    const Case cases[] = {
        {QStringLiteral("AA0000"),
         QStringLiteral("00BB00"),
         {QStringLiteral(".tableGrid1snippet1:hover{background-color:#AA0000;color:#00BB00;}\n"),
          QStringLiteral(".tableGrid1snippet1{hoverColor:AA0000;hoverTextColor:00BB00;}"),
          QStringLiteral(
              ".tableGrid1snippet1 a:hover {text-decoration: none; color: #00BB00;font-weight:normal;}")},
         {}},
        {QStringLiteral("AA0000"),
         QStringLiteral(""),
         {QStringLiteral(".tableGrid1snippet1:hover{background-color:#AA0000;}\n"),
          QStringLiteral(".tableGrid1snippet1{hoverColor:AA0000;}")},
         {QStringLiteral("a:hover")}},
        {QStringLiteral(""),
         QStringLiteral("00BB00"),
         {QStringLiteral(".tableGrid1snippet1:hover{color:#00BB00 !important;}\n"),
          QStringLiteral(".tableGrid1snippet1{hoverTextColor:00BB00;}"),
          QStringLiteral(
              ".tableGrid1snippet1 a:hover {text-decoration: none; color: #00BB00;font-weight:normal;}")},
         {QStringLiteral("hoverColor:")}},
        {QStringLiteral(""),
         QStringLiteral(""),
         {},
         {QStringLiteral(":hover"), QStringLiteral("hoverColor")}},
    };
    for (const Case& c : cases) {
        // A fresh cell for each case, so hover colours do not carry over.
        const auto cell = cellSnippet();
        cell->setHoverColorString(c.hover);
        cell->setHoverTextColorString(c.hoverText);
        const QString header = generate(*cell).headerString();
        // The plain link rule must be there whatever the hover colours are.
        EXPECT_TRUE(header.contains(QStringLiteral(".tableGrid1snippet1 a:link {")))
            << c.hover.toStdString() << c.hoverText.toStdString();
        for (const QString& rule : c.present)
            EXPECT_TRUE(header.contains(rule)) << rule.toStdString();
        for (const QString& rule : c.absent)
            EXPECT_FALSE(header.contains(rule)) << rule.toStdString();
    }
}

TEST_F(SnippetCodeTest, OnClickListsShowAndHideOtherElements)
{
    const auto snippet = snippetGraphic(QStringLiteral("<p>x</p>"));
    snippet->setOnClickShowString(QStringLiteral("text2,image3"));
    snippet->setOnClickHideString(QStringLiteral("text4"));
    // The snippet is still unformatted here, so the script does not depend on the format flag. Ids
    // to show come before ids to hide, each in the order of its list.
    const CodeWidgetHelper code = SnippetCode::generateSnippetCode(*snippet, page);
    EXPECT_EQ(code.javaScriptString(),
              QStringLiteral(
                  "<script>\n$(document).ready(function(){\n$(\"#snippet1\").click(function(){\n\n"
                  "$(\"#text2\").show();\n\n$(\"#image3\").show();\n\n$(\"#text4\").hide();\n\n});\n});\n"
                  "</script>\n"));
    // The pointer cursor is checked on the formatted rule, where it follows the snippet's own
    // values at the end.
    snippet->setSnippetFormatFlag(true);
    EXPECT_TRUE(SnippetCode::generateSnippetCode(*snippet, page)
                    .headerString()
                    .contains(QStringLiteral("snippetFormattingFlag:1;cursor:pointer;}")));
}

TEST_F(SnippetCodeTest, ShowAndHideIdsCanEndNeitherTheirStringNorTheScript)
{
    const auto snippet = snippetGraphic(QStringLiteral("<p>x</p>"));
    // Split at the comma, the first id keeps just x, alert and 1, and the second loses its space
    // and # but keeps the hyphen.
    snippet->setOnClickShowString(QStringLiteral("x\");alert(1);//, #box-1"));
    // The tags shrink to their letters and digits, which gives scriptscriptalert2script. The lone
    // quote after the comma leaves nothing, so no line is written for it.
    snippet->setOnClickHideString(QStringLiteral("</script><script>alert(2)</script>,'"));
    const QString script = SnippetCode::generateSnippetCode(*snippet, page).javaScriptString();
    EXPECT_EQ(script,
              QStringLiteral("<script>\n$(document).ready(function(){\n$(\"#snippet1\").click(function(){\n\n"
                             "$(\"#xalert1\").show();\n\n$(\"#box-1\").show();\n\n"
                             "$(\"#scriptscriptalert2script\").hide();\n\n});\n});\n</script>\n"));
    // Read as a script: every string in it is one selector of identifier characters, and the only calls are
    // those of the click handler.
    static const QRegularExpression strings(QStringLiteral("\"([^\"]*)\""));
    // The loop header has no step because match.next() in the body moves on. The pattern needs at
    // least one character after the #, so an empty selector would fail as well.
    for (auto match = strings.globalMatch(script); match.hasNext();)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^#[A-Za-z0-9_-]+$"))
                        .match(match.next().captured(1))
                        .hasMatch());
    EXPECT_EQ(script.count(QStringLiteral("<script>")), 1);
    EXPECT_FALSE(script.contains(QStringLiteral("alert(")));
}

TEST_F(SnippetCodeTest, LinksWrapTheDivOrTheText)
{
    const auto cell = cellSnippet();
    // The space in the address becomes %20, since the href value has no quotes around it.
    cell->setLink(QStringLiteral("http://example.com/a b"));
    cell->setLinkOption(QStringLiteral("_blank"));
    cell->setLinkType(QStringLiteral("shape"));
    // With a link the newlines next to the div tags are gone, and the option given replaces _self
    // as the target.
    EXPECT_EQ(generate(*cell).bodyString(),
              QStringLiteral("<a href=http://example.com/a%20b target=_blank><div class=tableGrid1snippet1 "
                             "id=tableGrid1snippet1>Hello<br>world</div></a>\n"));
    cell->setLinkType(QStringLiteral("text"));
    EXPECT_EQ(
        generate(*cell).bodyString(),
        QStringLiteral("<div class=tableGrid1snippet1 id=tableGrid1snippet1><a href=http://example.com/a%20b "
                       "target=_blank>Hello<br>world</a></div>\n"));

    // Set after the first two checks because it moves the style into the div, which would change
    // the bodies they compare.
    DataCentre::mutableProfile().inlineStyleCode = true;
    const QString inlineBody = generate(*cell).bodyString();
    EXPECT_TRUE(inlineBody.startsWith(QStringLiteral(
        "<div class=tableGrid1snippet1 id=tableGrid1snippet1 style='background-color:#FFEEDD;z-index:3;")));
    // The style attribute has neither the filter nor the textAlpha that the rule in the header
    // carries.
    EXPECT_TRUE(inlineBody.contains(QStringLiteral("fixed:0;opacity:0.500000;line-height:normal;'><a href=")))
        << "a cell's inline opacity is the short form";
}

TEST_F(SnippetCodeTest, FreeSpaceIsSplitByTheVerticalAlignment)
{
    struct Case {
        int alignment;
        const char* paddings;
    };
    // The two paddings add up to 50px in each case: alignment 0 keeps the cell's 5px above and
    // puts 45px below, 1 halves the sum, and 2 mirrors the first.
    const Case cases[] = {
        {0, "padding-top:5px;padding-bottom:45px;"},
        {1, "padding-top:25px;padding-bottom:25px;"},
        {2, "padding-top:45px;padding-bottom:5px;"},
    };
    for (const Case& c : cases) {
        const auto cell = cellSnippet();
        cell->setVerticalAlignment(c.alignment);
        EXPECT_TRUE(generate(*cell).headerString().contains(QLatin1String(c.paddings))) << c.alignment;
    }
}

TEST_F(SnippetCodeTest, AGraphicsFreeSpaceIsMeasuredFromItsTextWhetherOrNotItWasDrawn)
{
    // Never drawn: a snippet far down a page, or on a page saved without a window.
    const auto snippet = snippetGraphic(QStringLiteral("line one\r\nline two"));
    snippet->setSnippetFormatFlag(true);
    snippet->setVerticalAlignment(1);
    snippet->refreshStyle();
    const QString header = SnippetCode::generateSnippetCode(*snippet, page).headerString();
    // Read after generating, so the expected padding rests on the height the snippet holds by then
    // and not on a fixed number that would vary with the font.
    const int textHeight = snippet->textHeight();
    EXPECT_GT(textHeight, 30) << "two lines of 16 px";
    // Integer division drops an odd pixel: a text height of 39 would leave 81 and give 40 on both
    // sides.
    const int half = (120 - textHeight) / 2;
    // The \D+ accepts whatever unit follows the number, so this test depends on the amounts alone.
    const QRegularExpressionMatch paddings =
        QRegularExpression(QStringLiteral("padding-top:(\\d+)\\D+;padding-bottom:(\\d+)")).match(header);
    // Must stop the test on failure, since the captures read below would be empty and turn into 0.
    ASSERT_TRUE(paddings.hasMatch()) << header.toStdString();
    EXPECT_EQ(paddings.captured(1).toInt(), half);
    EXPECT_EQ(paddings.captured(2).toInt(), half);
}

TEST_F(SnippetCodeTest, AFormattedGraphicTakesItsFontAndStyleFromItsText)
{
    const auto snippet = snippetGraphic(QStringLiteral("line one\r\nline two"));
    snippet->setSnippetFormatFlag(true);
    snippet->setFontAlignment(1);
    snippet->refreshStyle();
    // The values from here on are set after refreshStyle() and still reach the rule without a
    // second call.
    snippet->setOpacity(1.0);
    snippet->setBackgroundHexColorString(QStringLiteral("CLEAR0"));
    snippet->setShadowRadius(3);
    snippet->setShadowHorizontalOffset(1);
    // The vertical offset changes sign on its way into the CSS: 2 is written as -2px, while the
    // horizontal 1 stays 1px.
    snippet->setShadowVerticalOffset(2);
    snippet->setLineSpacing(1.5f);
    const CodeWidgetHelper code = SnippetCode::generateSnippetCode(*snippet, page);
    const QString header = code.headerString();
    // The font size directly follows the z-index, which shows that a CLEAR0 background is left out
    // and not written as transparent.
    EXPECT_TRUE(header.startsWith(QStringLiteral(".snippet1{z-index:1;font-size:16px;"))) << "no background";
    EXPECT_TRUE(header.contains(QStringLiteral("font-family:\"Lato\", sans-serif;")));
    EXPECT_TRUE(header.contains(QStringLiteral("text-align:center;")));
    EXPECT_TRUE(
        header.contains(QStringLiteral("fixed:0;box-shadow: 1px -2px 3px #5B5B5B;textAlpha:1.000000;")))
        << "no opacity declaration at full opacity";
    // A line spacing of its own is written last and with !important, where the cell without one
    // has line-height:normal.
    EXPECT_TRUE(header.contains(
        QStringLiteral("nlines:2;snippetFormattingFlag:1;line-height:1.500000 !important;}")));
    EXPECT_EQ(code.bodyString(),
              QStringLiteral("<div class=snippet1 id=snippet1>\nline one<br>line two\n</div>\n"));
}
