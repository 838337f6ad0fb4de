/*
 * Pins the style rules and markup that TextElementCode writes for text boxes and table cell
 * records. Most tests build a box with textBox(), change a few properties, run it through codeOf()
 * or generateTextViewCodeStatic() and pick the result apart with mainDeclarations(), valueOf() and
 * bodyText(). Two static helpers, the joining of declarations and the counting of lines, are
 * tested directly. Generation reads the global product profile and writes settled values back into
 * the element, so the fixture restores the profile and some tests inspect the element after the
 * call. The last test compares a complete rule set, so any change to the order or spelling of a
 * declaration shows there.
 */
#include "codegen/TextElementCode.h"
#include "codegen/PageCodeContext.h"
#include "model/SKTText.h"
#include "model/records/myTextView.h"
#include "model/text/TextStorage.h"
#include "platform/Format.h"
#include "profile/DataCentre.h"
#include "profile/services/WebFonts.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QTextDocument>

#include <clocale>

namespace {

// Every test starts from a plain product profile and puts the previous one back.
class TextElementCodeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before the reset, since the reset overwrites the shared profile that TearDown has
        // to put back.
        m_saved = DataCentre::profile();
        DataCentre::resetProfile();
    }
    void TearDown() override { DataCentre::mutableProfile() = m_saved; }

    // Builds the box through the string property list, so the rectangle is passed as text by
    // Format::rect. An empty string gives a box without characters, for which no font family is
    // written even though one is named here.
    static std::shared_ptr<SKTText> textBox(const QString& string,
                                            const QRectF& bounds = QRectF(10, 20, 200, 50))
    {
        auto text = std::make_shared<SKTText>();
        text->initWithProperties({{QStringLiteral("textString"), string},
                                  {QStringLiteral("bounds"), Format::rect(bounds)},
                                  {QStringLiteral("fontFamily"), QStringLiteral("DejaVu Sans")},
                                  {QStringLiteral("fontSize"), QStringLiteral("14")},
                                  {QStringLiteral("opacity"), QStringLiteral("1.0")}});
        return text;
    }

    // The page of one text box and the box's code as element 1.
    static CodeWidgetHelper codeOf(SKTText& text, bool responsiveOutput = false)
    {
        // The page lists no graphics, so the box counts as lying outside it. Tests that care about
        // the layer build their own page instead. The main template name is what a box without a
        // template name of its own receives.
        PageCodeContext page;
        page.mainTemplateName = QStringLiteral("main");
        return TextElementCode::generateTextViewCodeStatic(text, 1, responsiveOutput, page);
    }

    // The declarations of the element's own rule, the first of the header.
    static QStringList mainDeclarations(const CodeWidgetHelper& code)
    {
        // Cuts between the first opening and the first closing brace, which works because the
        // element's own rule leads the header and has no nested braces. From ".text1{a:1;b:2;}" it
        // gives "a:1" and "b:2"; the empty piece after the last semicolon is skipped. A value
        // holding a semicolon would be split in two.
        const QString header = code.headerString();
        const qsizetype open = header.indexOf(QLatin1Char('{'));
        const qsizetype close = header.indexOf(QLatin1Char('}'));
        return header.mid(open + 1, close - open - 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }

    static QString valueOf(const QStringList& declarations, const QString& property)
    {
        // Only the first match is returned. That matters for line-height, which the rule can hold
        // twice, so the tests for its later value search the header text instead.
        for (const QString& declaration : declarations) {
            // The colon keeps "width" from matching "widthBuffer", and matching at the start keeps
            // it from matching "border-width".
            if (declaration.startsWith(property + QLatin1Char(':')))
                return declaration.mid(property.size() + 1);
        }
        // A null string stands for a declaration that was not written at all, which the tests
        // check with isNull().
        return QString();
    }

    // The text between the div's opening line and its closing line.
    static QString bodyText(const CodeWidgetHelper& code)
    {
        const QString body = code.bodyString();
        // The body is "<div class=text1>\nHi\n</div>\n", so the text starts after the first line
        // end and stops before the last "\n</div>". For an empty box both positions are the same
        // and the result is empty. Searching from the end lets the text itself contain a closing
        // div.
        const qsizetype start = body.indexOf(QLatin1Char('\n')) + 1;
        return body.mid(start, body.lastIndexOf(QLatin1String("\n</div>")) - start);
    }

private:
    ProductProfile m_saved;
};

TEST_F(TextElementCodeTest, DeclarationsAreJoinedWithoutTheMissingOnes)
{
    const struct {
        const char *property, *value;
        // Four of these rows have to vanish: the empty value, the bare "#", and "(null)" with and
        // without the "#" in front. A word such as "normal" is an ordinary value and stays.
        bool important;
    } rows[] = {{"a", "1", false}, {"b", "", false},       {"c", "#(null)", false}, {"d", "(null)", false},
                {"e", "#", false}, {"f", "#FF0000", true}, {"g", "normal", false}};
    QList<GenerateSourceCodeObject> declarations;
    for (const auto& row : rows) {
        GenerateSourceCodeObject declaration;
        declaration.setSourceCodeObjectType(QString::fromLatin1(row.property));
        declaration.setSourceCodeObjectValue(QString::fromLatin1(row.value));
        declaration.setImportantFlag(row.important);
        declarations << declaration;
    }
    // Has a type but a value that was never set, unlike row b, whose value is set to an empty
    // string. Both are left out.
    GenerateSourceCodeObject missing;
    missing.setSourceCodeObjectType(QStringLiteral("h"));
    declarations << missing;
    // The important mark goes between the value and its semicolon, and each declaration that is
    // kept ends in a semicolon, the last one included.
    EXPECT_EQ(TextElementCode::combineSourceCodeString(declarations),
              QStringLiteral("a:1;f:#FF0000 !important;g:normal;"));
    EXPECT_EQ(TextElementCode::combineSourceCodeString({}), QStringLiteral(""));
}

TEST_F(TextElementCodeTest, LinesAreCountedByTheirEnds)
{
    const struct {
        const char16_t* text;
        int lines;
    } cases[] = {{u"", 0},       {u"a", 1},      {u"a\n", 1},    {u"\n", 1},       {u"a\nb", 2},
                 {u"a\r\nb", 2}, {u"a\rb\n", 2}, {u"a\n\nb", 3}, {u"a\u2028b", 2}, {u"a\u2029b\u0085c", 3}};
    for (const auto& c : cases)
        EXPECT_EQ(TextElementCode::calculateNumOfLines(QString::fromUtf16(c.text)), c.lines)
            << QString::fromUtf16(c.text).toStdString();
}

TEST_F(TextElementCodeTest, EmptyTextWritesTheSmallDefaults)
{
    auto text = textBox(QString());
    const CodeWidgetHelper code = codeOf(*text);
    const QStringList declarations = mainDeclarations(code);
    // The size of 14 given by textBox() does not show here. Without characters the size falls back
    // to 10, and the padding to 0px although the box is 50 high.
    EXPECT_EQ(valueOf(declarations, QStringLiteral("font-size")), QStringLiteral("10"));
    EXPECT_EQ(valueOf(declarations, QStringLiteral("padding")), QStringLiteral("0px"));
    EXPECT_EQ(valueOf(declarations, QStringLiteral("text-align")), QStringLiteral("left"));
    EXPECT_EQ(valueOf(declarations, QStringLiteral("nlines")), QStringLiteral("0"));
    EXPECT_TRUE(valueOf(declarations, QStringLiteral("font-family")).isNull()) << "no characters, no font";
    EXPECT_EQ(code.bodyString(), QStringLiteral("<div class=text1>\n\n</div>\n"));
    EXPECT_TRUE(code.javaScriptString().isEmpty());
    EXPECT_EQ(code.rect(), QRectF());
}

TEST_F(TextElementCodeTest, TextSizesThePaddingAndNamesItsFont)
{
    auto text = textBox(QStringLiteral("Hi"), QRectF(10, 20, 200, 50));
    QStringList declarations = mainDeclarations(codeOf(*text));
    EXPECT_EQ(valueOf(declarations, QStringLiteral("font-size")), QStringLiteral("14"));
    EXPECT_EQ(valueOf(declarations, QStringLiteral("font-family")),
              QStringLiteral("DejaVu Sans, sans-serif"));
    // 0.11 times the height of 50 is 5.5, and the fraction is dropped to give 5px.
    EXPECT_EQ(valueOf(declarations, QStringLiteral("padding")), QStringLiteral("5px")) << "0.11 of 50";
    text->setBounds(QRectF(10, 20, 200, 400));
    declarations = mainDeclarations(codeOf(*text));
    // 0.11 times 400 would be 44, so this height reaches the upper limit.
    EXPECT_EQ(valueOf(declarations, QStringLiteral("padding")), QStringLiteral("10px")) << "at most 10";
}

TEST_F(TextElementCodeTest, IndentFlagsTurnLineBreaksIntoMarkup)
{
    const struct {
        int flag;
        const char *body, *indent;
    } cases[] = {{0, "a<br>b", "0px"}, {1, "a<br>b", "40px"}, {2, "a<p class=\"tab\">b", "40px"}};
    for (const auto& c : cases) {
        auto text = textBox(QStringLiteral("a\nb"));
        text->setIndentFlag(c.flag);
        const CodeWidgetHelper code = codeOf(*text);
        EXPECT_EQ(bodyText(code), QString::fromLatin1(c.body)) << c.flag;
        EXPECT_EQ(valueOf(mainDeclarations(code), QStringLiteral("text-indent")),
                  QString::fromLatin1(c.indent));
        EXPECT_TRUE(code.headerString().contains(QStringLiteral("indent-flag:%1;").arg(c.flag)));
    }
}

TEST_F(TextElementCodeTest, TypedAngleBracketsAreEscapedAndLineBreaksStayMarkup)
{
    // Line ends of every kind end a line; each paragraph of an indented text starts with the tab paragraph.
    auto text = textBox(QString::fromUtf16(u"1 < 2 > 0\r\nnext\rlast\u000Bend"));
    text->setIndentFlag(2);
    // The pair "\r\n" gives one paragraph, not two. The vertical tab breaks the line inside a
    // paragraph, so it stays a plain break even with indent flag 2.
    EXPECT_EQ(bodyText(codeOf(*text)).toStdString(),
              "1 &lt; 2 &gt; 0<p class=\"tab\">next<p class=\"tab\">last<br>end");
    text->setIndentFlag(0);
    EXPECT_EQ(bodyText(codeOf(*text)).toStdString(), "1 &lt; 2 &gt; 0<br>next<br>last<br>end");
}

TEST_F(TextElementCodeTest, TypedMarkupIsEscapedButInSnippetsAndThePageProductsThatHoldHtml)
{
    const struct {
        bool responsive, rawHtml, snippet, output, escaped;
    } cases[] = {
        {false, false, false, false, true}, {false, false, false, true, true},
        {false, true, false, false, false}, {false, false, true, false, false},
        {true, false, false, false, true},  {true, false, false, true, true},
        {true, true, false, false, true},   {true, false, true, false, false},
    };
    for (const auto& c : cases) {
        DataCentre::mutableProfile().responsiveDesign = c.responsive;
        DataCentre::mutableProfile().htmlTextBoxes = c.rawHtml;
        auto text = textBox(QStringLiteral("<b>x</b>\ny"));
        if (c.snippet)
            text->setTextType(QStringLiteral("HTMLSnippet"));
        const QString body = bodyText(codeOf(*text, c.output));
        // The typed line end becomes a break in both outcomes, so it is turned into markup
        // separately from the escaping.
        EXPECT_EQ(body,
                  c.escaped ? QStringLiteral("&lt;b&gt;x&lt;/b&gt;<br>y") : QStringLiteral("<b>x</b><br>y"))
            << c.responsive << c.rawHtml << c.snippet << c.output;
    }
}

TEST_F(TextElementCodeTest, ASnippetUsesItsOwnPrefix)
{
    auto text = textBox(QStringLiteral("<i>raw</i>"));
    text->setTextType(QStringLiteral("HTMLSnippet"));
    const CodeWidgetHelper code = codeOf(*text);
    EXPECT_TRUE(code.headerString().startsWith(QStringLiteral(".snippet1{")));
    // The prefix has to change in the link and hover rules too, since rules left under .text1
    // would not reach the snippet's div.
    for (const char* selector :
         {".snippet1 a:link {", ".snippet1 a:visited {", ".snippet1:hover{", ".snippet1 a:hover {"})
        EXPECT_TRUE(code.headerString().contains(QString::fromLatin1(selector))) << selector;
    EXPECT_EQ(code.bodyString(), QStringLiteral("<div class=snippet1>\n<i>raw</i>\n</div>\n"));
}

TEST_F(TextElementCodeTest, AFormattedSnippetOnAResponsivePageLeadsWithItsSafeLink)
{
    DataCentre::mutableProfile().responsiveDesign = true;
    auto text = textBox(QStringLiteral("Go"));
    text->setSnippetFormatFlag(true);
    text->setLink(QStringLiteral("http://example.com/a b\"c'<d>?q=%20"));
    const CodeWidgetHelper code = codeOf(*text, true);
    // The space, quotes and angle brackets are percent-encoded, while the "%20" already in the
    // link stays as it is and does not become "%2520". The link is followed by a real line end,
    // not by a break tag.
    EXPECT_EQ(bodyText(code), QStringLiteral("http://example.com/a%20b%22c%27%3Cd%3E?q=%20\nGo"));
    const QStringList declarations = mainDeclarations(code);
    EXPECT_EQ(valueOf(declarations, QStringLiteral("containsLinkFlag")), QStringLiteral("1"));
    // The count covers the link line as well as "Go", which makes two.
    EXPECT_EQ(valueOf(declarations, QStringLiteral("nlines")), QStringLiteral("2"));

    // Responsive output is still asked for below, so this shows that the profile flag is needed
    // for the link as well.
    DataCentre::mutableProfile().responsiveDesign = false;
    EXPECT_EQ(valueOf(mainDeclarations(codeOf(*text, true)), QStringLiteral("containsLinkFlag")),
              QStringLiteral("0"));
}

TEST_F(TextElementCodeTest, NoSpacingWritesNormalEarlyAndAnImportantZeroLate)
{
    auto text = textBox(QStringLiteral("x"));
    text->setLineSpacing(0);
    const QString header = codeOf(*text).headerString();
    // Both texts are looked up in the whole header because valueOf() would find only the first
    // line-height.
    const qsizetype normal = header.indexOf(QStringLiteral("line-height:normal;"));
    const qsizetype important = header.indexOf(QStringLiteral("line-height:0.00 !important;"));
    // Fatal on purpose: if "normal" were missing its index would be -1, and the comparison of
    // positions that follows would pass without meaning anything.
    ASSERT_GE(normal, 0);
    EXPECT_GT(important, normal);
    EXPECT_TRUE(header.contains(QStringLiteral("line-multiple:0.00;")));
    // A negative spacing is raised to zero, so -2 is written just like 0.
    text->setLineSpacing(-2);
    EXPECT_TRUE(codeOf(*text).headerString().contains(QStringLiteral("line-height:0.00 !important;")));
}

TEST_F(TextElementCodeTest, TheLayerComesFromThePlaceInThePageUnlessSetByHand)
{
    auto first = textBox(QStringLiteral("a"));
    auto second = textBox(QStringLiteral("b"));
    auto third = textBox(QStringLiteral("c"));
    PageCodeContext page;
    page.graphics = {first, second, third};
    const auto zIndex = [&](SKTText& text) {
        // The element number 9 is passed throughout to show that it has no part in the layer.
        return valueOf(mainDeclarations(TextElementCode::generateTextViewCodeStatic(text, 9, false, page)),
                       QStringLiteral("z-index"));
    };
    // The layer is the number of graphics minus the index in the page. With three graphics, index
    // 0 gets 3 and index 2 gets 1, so the first in the list lies on top.
    EXPECT_EQ(zIndex(*first), QStringLiteral("3"));
    EXPECT_EQ(zIndex(*third), QStringLiteral("1"));
    second->setManualLayerIndex(40);
    EXPECT_EQ(zIndex(*second), QStringLiteral("40"));
    auto outside = textBox(QStringLiteral("d"));
    // A box that is not in the page's list is placed above the rest, one more than the three
    // graphics.
    EXPECT_EQ(zIndex(*outside), QStringLiteral("4"));
}

TEST_F(TextElementCodeTest, ACellRecordGivesItsOwnGeometryAndTableSpots)
{
    auto storage = std::make_shared<QTextDocument>();
    storage->setPlainText(QStringLiteral("cell"));
    TextStyle style;
    style.font.setFamilies({QStringLiteral("PT Sans")});
    style.font.setPointSizeF(12);
    style.alignment = Qt::AlignRight;
    // Applied after the text is set, so that there are characters to carry the font, size and
    // alignment read by the generator.
    TextStorage::applyStyle(*storage, style);
    myTextView cell(QRectF(0, 0, 120, 30));
    cell.setTextStorage(storage);
    cell.setOriginX(300);
    cell.setOriginY(400);
    cell.setWidth(120);
    cell.setHeight(30);
    cell.setTableNumber(4);
    cell.setRowSpot(1);
    cell.setColumnSpot(2);
    // The two radii differ so that the test can tell which one is used. The rule takes the table
    // cell radius, cut from 6.5 to 6px, and ignores the 99.
    cell.setTableCellCornerRadius(6.5f);
    cell.setCornerRadius(99);
    cell.setAlphaValue(0.5);

    PageCodeContext page;
    // The cell itself is not among the graphics, so its layer is one above the two listed here,
    // which is 3.
    page.graphics = {textBox(QStringLiteral("a")), textBox(QStringLiteral("b"))};
    page.mainTemplateName = QStringLiteral("main");
    const CodeWidgetHelper code = TextElementCode::generateTextViewCodeStatic(cell, 5, true, page);
    const QStringList declarations = mainDeclarations(code);
    // The padding follows the same share of the height as in a text box: 0.11 times 30 is 3.3,
    // written as 3px.
    const struct {
        const char *property, *value;
    } expected[] = {{"left", "300px"},       {"top", "400px"},         {"width", "120px"},
                    {"height", "30px"},      {"z-index", "3"},         {"tableNumber", "4"},
                    {"tableRowSpot", "1"},   {"tableColumnSpot", "2"}, {"border-radius", "6px"},
                    {"opacity", "0.50"},     {"font-size", "12"},      {"font-family", "PT Sans, sans-serif"},
                    {"text-align", "right"}, {"padding", "3px"},       {"templateName", "main"}};
    for (const auto& e : expected)
        EXPECT_EQ(valueOf(declarations, QString::fromLatin1(e.property)), QString::fromLatin1(e.value))
            << e.property;
    EXPECT_EQ(cell.templateName(), QStringLiteral("main")) << "written back";
    EXPECT_EQ(cell.topPaddingType(), QStringLiteral("%"));
    EXPECT_EQ(bodyText(code), QStringLiteral("cell"));
}

TEST_F(TextElementCodeTest, WidthMatchesTheScreenAndMissingColoursDropOut)
{
    auto text = textBox(QStringLiteral("x"), QRectF(0, 0, 640, 40));
    text->setMatchScreenFlag(true);
    text->setBackgroundHexColorString(QString());
    const QStringList declarations = mainDeclarations(codeOf(*text));
    // The match-screen flag replaces the 640px taken from the bounds.
    EXPECT_EQ(valueOf(declarations, QStringLiteral("width")), QStringLiteral("100%"));
    EXPECT_TRUE(valueOf(declarations, QStringLiteral("background-color")).isNull());
    EXPECT_TRUE(valueOf(declarations, QStringLiteral("shapeBackgroundColor")).isNull());
    // The text "(null)" counts as no colour, just like the null string above.
    text->setBackgroundHexColorString(QStringLiteral("(null)"));
    EXPECT_TRUE(valueOf(mainDeclarations(codeOf(*text)), QStringLiteral("background-color")).isNull());
}

TEST_F(TextElementCodeTest, TheElementKeepsItsSettledTemplateNameAndUnits)
{
    auto text = textBox(QStringLiteral("x"));
    text->setTemplateName(QStringLiteral("folder/home.page.html"));
    text->setTopMarginType(QStringLiteral("(null)"));
    text->setLeftPaddingType(QStringLiteral("pixel"));
    // Called only for what it writes back into the element; the returned code is not needed.
    codeOf(*text);
    // Only the closing ".html" is removed. The folder and the other dot in the name are kept.
    EXPECT_EQ(text->templateName(), QStringLiteral("folder/home.page"));
    // A unit of "(null)" is settled to "%", and so is the bottom margin's, which the test never
    // set. A unit already given, such as "pixel" for the left padding, is left alone.
    EXPECT_EQ(text->topMarginType(), QStringLiteral("%"));
    EXPECT_EQ(text->bottomMarginType(), QStringLiteral("%"));
    EXPECT_EQ(text->leftPaddingType(), QStringLiteral("pixel"));

    // An empty name takes the page's main template, both in the rule and in the element, so a
    // later call sees "main" as the element's own name.
    text->setTemplateName(QString());
    EXPECT_EQ(valueOf(mainDeclarations(codeOf(*text)), QStringLiteral("templateName")),
              QStringLiteral("main"));
    EXPECT_EQ(text->templateName(), QStringLiteral("main"));
}

TEST_F(TextElementCodeTest, TheTextsWebFontIsMarkedUsed)
{
    // The used marks live in the font list shared through DataCentre, so the list is prepared
    // before the count and again at the end, to keep the mark from showing up in other tests.
    DataCentre::prepCustomFont();
    auto text = textBox(QStringLiteral("x"));
    text->setFontFamily(QStringLiteral("Lato"));
    // The style is refreshed before the code is generated, so that the characters carry the new
    // family and not the one given by textBox().
    text->refreshStyle();
    codeOf(*text);
    int used = 0;
    for (const auto& font : DataCentre::webFontList()) {
        if (font->isUsed()) {
            ++used;
            EXPECT_EQ(font->fontName(), QStringLiteral("Lato"));
        }
    }
    EXPECT_EQ(used, 1);
    DataCentre::prepCustomFont();
}

TEST_F(TextElementCodeTest, NumbersAreWrittenInTheCLocaleWhateverTheUsersLocale)
{
    // A default-constructed QLocale takes the default of this moment, so it has to be made before
    // setDefault is called.
    const QLocale previous;
    // German writes a decimal comma, which would turn 0.25 into 0,25 and break the style rule.
    // Both the Qt default and the C library's numeric locale are switched, since either could be
    // behind a number format.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    auto text = textBox(QStringLiteral("x"));
    text->setOpacity(0.25);
    text->setLineSpacing(1.5f);
    const QStringList declarations = mainDeclarations(codeOf(*text));
    // Both locales are put back before the first expectation, so a failing check cannot leave them
    // changed for other tests.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(previous);
    EXPECT_EQ(valueOf(declarations, QStringLiteral("opacity")), QStringLiteral("0.25"));
    // The filter takes the opacity as a percentage: 0.25 becomes 25.00.
    EXPECT_EQ(valueOf(declarations, QStringLiteral("filter")), QStringLiteral("alpha(opacity=25.00)"));
    EXPECT_EQ(valueOf(declarations, QStringLiteral("line-multiple")), QStringLiteral("1.50"));
}

// One fully styled text box, its whole rule set and body pinned declaration by declaration.
TEST_F(TextElementCodeTest, AFullyStyledTextBoxWritesItsWholeCode)
{
    auto text = std::make_shared<SKTText>();
    // The bounds have fractions so that the cut to whole pixels shows: 40.7 gives 40px and 300.9
    // gives 300px. The height of 80.5 also sets the padding, 0.11 of it being 8.855, written as
    // 8px.
    text->initWithProperties({{QStringLiteral("textString"), QStringLiteral("Hello <World>\nSecond line")},
                              {QStringLiteral("bounds"), QStringLiteral("{{40.7, 120.2}, {300.9, 80.5}}")},
                              {QStringLiteral("fontFamily"), QStringLiteral("Lato")},
                              {QStringLiteral("fontSize"), QStringLiteral("18")},
                              {QStringLiteral("fontAlignment"), QStringLiteral("1")}});
    text->setScrollFlag(1);
    text->setBackgroundHexColorString(QStringLiteral("FFEE00"));
    text->setTextHexColorString(QStringLiteral("112233"));
    text->setBorderStyle(QStringLiteral("dashed"));
    text->setBorderWidth(3);
    text->setBorderHexColorString(QStringLiteral("445566"));
    text->setVerticalAlignment(1);
    text->setCornerRadius(12.7);
    text->setMoveLock(1);
    text->setShadowFlag(1);
    text->setOpacity(0.85);
    text->setIndentFlag(1);
    text->setShapeFlag(2);
    text->setGroupNumber(7);
    text->setTemplateName(QStringLiteral("home.html"));
    text->setLinkType(QStringLiteral("text"));
    text->setFixedWidthFlag(1);
    text->setBubbleShape(QStringLiteral("star"));
    text->setXsGridColumns(12);
    text->setSmallGridColumns(6);
    text->setMediumGridColumns(4);
    text->setLargeGridColumns(3);
    // The whole-number shadow and rotation entries drop the fraction towards zero, so -2.5 becomes
    // -2, 3.9 becomes 3 and 15.8 becomes 15. The radius of 4.6 appears as 4.60, as 4 and as
    // 4.600000px, depending on the declaration.
    text->setShadowRadius(4.6f);
    text->setShadowHorizontalOffset(-2.5f);
    text->setShadowVerticalOffset(3.9f);
    text->setRotationAngle(15.8f);
    text->setResponsiveResizeFlag(1);
    text->setResponsiveAlignment(2);
    text->setSectionNumber(3);
    text->setSectionRowSpot(1);
    text->setSectionColumnSpot(0);
    text->setMarkAsReplyToEmailFlag(1);
    text->setOnClickShowString(QStringLiteral("text4,text5"));
    // An empty value is dropped when the declarations are joined, so no onClickHide entry is
    // expected. The same goes for the empty form type further down.
    text->setOnClickHideString(QString());
    text->setTopMargin(10);
    text->setBottomMargin(20);
    text->setLeftMargin(5);
    text->setRightMargin(0);
    text->setTopPadding(1);
    text->setBottomPadding(2);
    text->setLeftPadding(3);
    text->setRightPadding(4);
    // Clears the eight units through pointers to the SKTGraphic setters, so that the "%" entries
    // expected below come from the generator's fallback.
    for (auto setter :
         {&SKTGraphic::setTopPaddingType, &SKTGraphic::setBottomPaddingType, &SKTGraphic::setLeftPaddingType,
          &SKTGraphic::setRightPaddingType, &SKTGraphic::setTopMarginType, &SKTGraphic::setBottomMarginType,
          &SKTGraphic::setLeftMarginType, &SKTGraphic::setRightMarginType})
        (text.get()->*setter)(QString());
    // Must follow the loop, which would otherwise clear it. This is the one unit expected as
    // "pixel".
    text->setTopPaddingType(QStringLiteral("pixel"));
    text->setTopPaddingLevelString(QStringLiteral("Tiny"));
    text->setBottomPaddingLevelString(QStringLiteral("Small"));
    text->setLeftPaddingLevelString(QStringLiteral("None"));
    text->setRightPaddingLevelString(QStringLiteral("None"));
    text->setTopMarginLevelString(QStringLiteral("Medium"));
    text->setBottomMarginLevelString(QStringLiteral("Large"));
    text->setLeftMarginLevelString(QStringLiteral("XL"));
    text->setRightMarginLevelString(QStringLiteral("XXL"));
    text->setHoverColorString(QStringLiteral("0000FF"));
    text->setHoverTextColorString(QStringLiteral("FFFFFF"));
    text->setLineSpacing(1.5f);
    text->setFormType(QStringLiteral(""));
    text->setFormTag(0);
    text->setFormOptionTag(-99);
    text->setFormRequiredFlag(0);

    PageCodeContext page;
    // The box is at index 1 of three graphics, so its layer is 3 - 1 = 2. Its manual layer index
    // is written as 0, which therefore leaves the place in the page in charge.
    page.graphics = {textBox(QStringLiteral("front")), text, textBox(QStringLiteral("back"))};
    page.mainTemplateName = QStringLiteral("main");
    const CodeWidgetHelper code = TextElementCode::generateTextViewCodeStatic(*text, 2, false, page);

    // The order is part of the check. The line count is 1 although two lines were typed, because
    // it is taken after the line end has become a break tag. The line-height appears early as
    // normal and again near the end as the important value.
    const QStringList expected = {
        "position:fixed",
        "background-color:#FFEE00",
        "color:#112233",
        "left:40px",
        "top:120px",
        "height:80px",
        "width:300px",
        "z-index:2",
        "snippetFormattingFlag:0",
        "font-size:18",
        "font-family:Lato, sans-serif",
        "padding:8px",
        "border-style:dashed",
        "border-width:3px",
        "border-color:#445566",
        "text-align:center",
        "verticalAlignment:1",
        "border-radius:12px",
        "-moz-border-radius:12px",
        "fixed:1",
        "shadow-opacity:1.00",
        "shadow-radius:4.60",
        "textAlpha:0.85",
        "opacity:0.85",
        "filter:alpha(opacity=85.00)",
        "indent-flag:1",
        "text-indent:40px",
        "shapeFlag:2",
        "groupNumber:7",
        "line-height:normal",
        "tableNumber:-99",
        "tableRowSpot:-99",
        "tableColumnSpot:-99",
        "templateName:home",
        "manualLayerIndex:0",
        "linkType:text",
        "shapeBackgroundColor:#FFEE00",
        "nlines:1",
        "fixedWidthFlag:1",
        "fixedHeightFlag:0",
        "widthBuffer:0",
        "heightBuffer:0",
        "zoomBubbleFlag:0",
        "bubbleShape:star",
        "xsColumnGrid:12",
        "smallColumnGrid:6",
        "mediumColumnGrid:4",
        "largeColumnGrid:3",
        "shadowBlurRadius:4",
        "shadowDistanceX:-2",
        "shadowDistanceY:3",
        "rotationAngle:15",
        "responsiveResizeFlag:1",
        "responsiveAlignmentFlag:2",
        "sectionNumber:3",
        "sectionRowSpot:1",
        "sectionColumnSpot:0",
        "markAsReplyFlag:1",
        "onClickShow:text4,text5",
        "topMarginStr:10",
        "bottomMarginStr:20",
        "leftMarginStr:5",
        "rightMarginStr:0",
        "topPaddingStr:1",
        "bottomPaddingStr:2",
        "leftPaddingStr:3",
        "rightPaddingStr:4",
        "topPaddingTypeStr:pixel",
        "bottomPaddingTypeStr:%",
        "leftPaddingTypeStr:%",
        "rightPaddingTypeStr:%",
        "topMarginTypeStr:%",
        "bottomMarginTypeStr:%",
        "leftMarginTypeStr:%",
        "rightMarginTypeStr:%",
        "topPaddingLevelStr:Tiny",
        "bottomPaddingLevelStr:Small",
        "leftPaddingLevelStr:None",
        "rightPaddingLevelStr:None",
        "topMarginLevelStr:Medium",
        "bottomMarginLevelStr:Large",
        "leftMarginLevelStr:XL",
        "rightMarginLevelStr:XXL",
        "containsLinkFlag:0",
        "hoverColor:#0000FF",
        "hoverTextColor:#FFFFFF",
        "line-height:1.50 !important",
        "line-multiple:1.50",
        "box-shadow:-2px 3px 4.600000px #000000",
    };
    const QStringList actual = mainDeclarations(code);
    // Runs to the end of the longer list. value() gives an empty string past the end of the
    // shorter one, so a missing or an extra declaration is reported with its number, counted from
    // 1.
    for (qsizetype i = 0; i < std::max(expected.size(), actual.size()); ++i)
        EXPECT_EQ(actual.value(i), expected.value(i)) << "declaration " << i + 1;

    // Rebuilds the rule from the list, with the semicolon after the last declaration that join()
    // does not add.
    const QString mainRule =
        QStringLiteral(".text2{") + expected.join(QLatin1Char(';')) + QStringLiteral(";}");
    // The three form entries belong inside the visited-link rule and not in the element's own, so
    // mainDeclarations() cannot see them.
    EXPECT_EQ(code.headerString(),
              mainRule + QStringLiteral(
                             ".text2 a:link {text-decoration:none;font-weight:normal;color:#112233;}"
                             ".text2 a:visited {text-decoration:none;font-weight:normal;color:#112233;"
                             "formTag:0;formOptionTag:-99;formRequiredFlag:0;}"
                             ".text2:hover{background-color:#0000FF;color:#FFFFFF;}"
                             ".text2 a:hover {text-decoration:none;color:#FFFFFF;font-weight:normal;}\n\n"));
    EXPECT_EQ(code.bodyString(),
              QStringLiteral("<div class=text2>\nHello &lt;World&gt;<br>Second line\n</div>\n"));
    EXPECT_TRUE(code.javaScriptString().isEmpty());
    // Stays 0 although the box starts at 120.2; the position is found in the top declaration.
    EXPECT_EQ(code.originY(), 0);
}

} // namespace
