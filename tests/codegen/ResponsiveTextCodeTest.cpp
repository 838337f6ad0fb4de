/*
 * Checks the CSS rule, HTML and click script that the generator returns for a text box or a table
 * cell, largely by comparing literal strings. A test builds its element with textBox() or
 * CellOnPage; both replace the page's graphics, because an element's class name comes from its
 * place among them. The generator then reads the element, the page and the shared DataCentre
 * profile, so profile flags must be set before the call they are meant to affect. The fixture
 * starts from a reset profile with responsive design on and puts the earlier profile back
 * afterwards.
 */
#include "codegen/ResponsiveTextCode.h"
#include "codegen/PageCodeContext.h"
#include "model/SKTTable.h"
#include "model/SKTText.h"
#include "model/records/myTextView.h"
#include "profile/DataCentre.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QTextDocument>

namespace {

class ResponsiveTextCodeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The profile is shared through DataCentre, so it is copied before the reset; copied
        // later, it would hold the reset values and TearDown() would restore those.
        m_saved = DataCentre::profile();
        DataCentre::resetProfile();
        DataCentre::mutableProfile().responsiveDesign = true;
    }
    // GoogleTest also runs this after a failed assertion, so a flag changed by one test does not
    // leak into the next.
    void TearDown() override { DataCentre::mutableProfile() = m_saved; }

    // A text box at `index` among `count` graphics of the page.
    std::shared_ptr<SKTText> textBox(const QString& text, int index = 0, int count = 1)
    {
        auto box = std::make_shared<SKTText>();
        box->setTextType(QStringLiteral("Text"));
        box->setFontFamily(QStringLiteral("Lato"));
        box->setFontSize(18);
        box->setBounds(QRectF(20, 30.7, 200, 50));
        box->updateTextString(text);
        box->setTextHexColorString(QStringLiteral("112233"));
        box->setBackgroundHexColorString(QStringLiteral("FFFFFF"));
        box->setBorderHexColorString(QStringLiteral("000000"));
        // Tests with several cases call this repeatedly. Without the clearing, boxes of earlier
        // cases would stay on the page and shift the number in the class name.
        page.graphics.clear();
        // The other slots get plain graphics whose sole role is to take up places, so that the
        // numbering can be tested. An index outside 0 to count - 1 would leave the box off the
        // page.
        for (int i = 0; i < count; ++i)
            page.graphics.append(i == index ? box : std::make_shared<SKTGraphic>());
        return box;
    }

    // The box must already be on the page, which textBox() sees to, since its name is worked out
    // from there.
    CodeWidgetHelper generate(SKTText& box) { return ResponsiveTextCode::generateTextViewCode(box, page); }

    PageCodeContext page;

private:
    ProductProfile m_saved;
};

// A cell of the table at index 1 of a page of four graphics, the third of the table's cells.
struct CellOnPage {
    std::shared_ptr<SKTTable> table = std::make_shared<SKTTable>();
    std::shared_ptr<myTextView> cell = myTextView::initWithFrame(QRectF());

    // Replaces the graphics of the page passed in. The table given to the generator is the same
    // object that the page holds, so its place can be found.
    explicit CellOnPage(PageCodeContext& page, const QString& gridType = QStringLiteral("table"))
    {
        // The cell is created with an empty frame, so its geometry comes from these four setters;
        // they return as the rectangle (10, 40, 100, 30) in the cell test.
        cell->setOriginX(10);
        cell->setOriginY(40);
        cell->setWidth(100);
        cell->setHeight(30);
        auto storage = std::make_shared<QTextDocument>();
        storage->setPlainText(QStringLiteral("Cell"));
        cell->setTextStorage(storage);
        // The cell's size is set through the font of its text view, and shows up as font-size:12px
        // in the rule.
        cell->textView()->setFont(QFont(QStringLiteral("Lato"), 12));
        cell->setTextAlignment(QStringLiteral("center"));
        cell->setTextHexColorString(QStringLiteral("445566"));
        table->setGridType(gridType);
        // The tested cell has index 2. Cells are counted from zero in list order, which gives the
        // "text2" at the end of the name.
        table->setCellHelperArray(
            {myTextView::initWithFrame(QRectF()), myTextView::initWithFrame(QRectF()), cell});
        // Page graphics are numbered from the end: four graphics less index 1 make 3, hence
        // "tableGrid3".
        page.graphics = {std::make_shared<SKTGraphic>(), table, std::make_shared<SKTGraphic>(),
                         std::make_shared<SKTGraphic>()};
    }
};

} // namespace

// The number is the count of graphics less the index, so the first of five is text5 and a box
// alone on its page is text1.
TEST_F(ResponsiveTextCodeTest, ATextBoxIsNamedByItsPlaceAmongThePageGraphics)
{
    auto box = textBox(QStringLiteral("Hello"), 0, 5);
    const CodeWidgetHelper code = generate(*box);
    // Compares just the opening of the rule; the complete text is pinned by the test of the whole
    // style.
    EXPECT_TRUE(code.headerString().startsWith(
        QStringLiteral(".text5{margin:0px;font-size:18px;color:#112233;"
                       "background-color:#FFFFFF;font-family:\"Lato\", sans-serif;")))
        << code.headerString().toStdString();
    EXPECT_EQ(code.bodyString(), QStringLiteral("<div class=text5 id=text5>Hello</div>\n"));
    EXPECT_EQ(code.rect(), QRectF(20, 30.7, 200, 50));
    // The fraction is cut off, not rounded: 30.7 gives 30, while the rectangle above keeps 30.7.
    EXPECT_EQ(code.originY(), 30);
    EXPECT_FALSE(code.partOfTableFlag());
    EXPECT_TRUE(code.javaScriptString().isEmpty());
}

// A cell's class joins the table's name and the cell's own, which keeps cells with the same index
// in different tables apart.
TEST_F(ResponsiveTextCodeTest, ACellIsNamedByItsTableAndItsPlaceAmongTheCells)
{
    CellOnPage onPage(page);
    const CodeWidgetHelper code = ResponsiveTextCode::generateTextViewCode(*onPage.cell, *onPage.table, page);
    EXPECT_TRUE(code.headerString().startsWith(QStringLiteral(".tableGrid3text2{margin:0px;font-size:12px;")))
        << code.headerString().toStdString();
    EXPECT_TRUE(code.headerString().contains(QStringLiteral("border-style:none;")));
    EXPECT_TRUE(code.headerString().contains(QStringLiteral("text-align:center;")));
    EXPECT_EQ(code.bodyString(),
              QStringLiteral("<div class=tableGrid3text2 id=tableGrid3text2>Cell</div>\n"));
    EXPECT_TRUE(code.partOfTableFlag());
    EXPECT_EQ(code.rect(), QRectF(10, 40, 100, 30));
}

TEST_F(ResponsiveTextCodeTest, AnEmptyCellWritesAnEmptyDiv)
{
    CellOnPage onPage(page);
    // A new document without text replaces "Cell", so nothing may stand between the tags and no
    // placeholder for a missing value may reach the rule.
    onPage.cell->setTextStorage(std::make_shared<QTextDocument>());
    const CodeWidgetHelper code = ResponsiveTextCode::generateTextViewCode(*onPage.cell, *onPage.table, page);
    EXPECT_EQ(code.bodyString(), QStringLiteral("<div class=tableGrid3text2 id=tableGrid3text2></div>\n"));
    EXPECT_FALSE(code.headerString().contains(QStringLiteral("(null)"))) << code.headerString().toStdString();
}

// The comparison is exact, so the order of the declarations and their punctuation count. Order
// matters in CSS too: the later width:75% overrides the width:200px at the start.
TEST_F(ResponsiveTextCodeTest, TheRuleCarriesTheWholeStyleInOrder)
{
    auto box = textBox(QStringLiteral("Hi"));
    box->setOpacity(1.0);
    box->setShadowFlag(1);
    box->setLineSpacing(1.5f);
    // With these two settings the rule opens with the box's width and height and margin:0 auto; a
    // box without them opens with margin:0px.
    box->setResponsiveResizeFlag(1);
    box->setResponsiveAlignment(1);
    box->setIndentFlag(2);
    box->setCornerRadius(4);
    // Margins in percent decide the final width: 100 - 10 - 15 leaves the 75% that ends the rule.
    box->setLeftMargin(10);
    box->setLeftMarginType(QStringLiteral("%"));
    box->setRightMargin(15);
    box->setRightMarginType(QStringLiteral("%"));
    box->setTopPadding(5);
    box->setTopPaddingType(QStringLiteral("pixel"));
    box->setBottomPaddingType(QStringLiteral("pixel"));
    box->setLeftPaddingType(QStringLiteral("pixel"));
    box->setRightPaddingType(QStringLiteral("pixel"));
    box->setTopMarginType(QStringLiteral("pixel"));
    box->setBottomMarginType(QStringLiteral("pixel"));
    EXPECT_EQ(
        generate(*box).headerString(),
        QStringLiteral(
            ".text1{width:200px;height:50px;margin:0 auto;font-size:18px;color:#112233;"
            "background-color:#FFFFFF;font-family:\"Lato\", sans-serif;border-style:none;border-width:0px;"
            "border-color:#000000;text-align:left;border-radius:4.000000px;-moz-border-radius:4.000000px;"
            "box-shadow: 0px 1px 1.000000px #000000;shadowOpacity:1;shadowRadius:1;shadowOffSetY:1;"
            "textAlpha:1.000000;text-indent:40px;;line-height:1.500000; !important;"
            "padding-top:5px;padding-bottom:0px;padding-left:0px;padding-right:0px;margin-top:0px;"
            "margin-bottom:0px;margin-left:10%;margin-right:15%;width:75%;}"
            ".text1 a:link {text-decoration: none; color: #112233;font-weight:normal;}"
            ".text1 a:visited {text-decoration: none; color: #112233;font-weight:normal;}\n\n"));
}

TEST_F(ResponsiveTextCodeTest, AnOpacityBelowOneIsWrittenAsOpacityAndFilter)
{
    auto box = textBox(QStringLiteral("Hi"));
    box->setOpacity(0.5);
    const QString header = generate(*box).headerString();
    // The filter takes a percentage, so 0.5 is written as 50. At full opacity both declarations
    // are left out, as the expected rule of the whole-style test shows.
    EXPECT_TRUE(header.contains(QStringLiteral("opacity:0.500000;filter:alpha(opacity=50.000000);")));
    EXPECT_TRUE(header.contains(QStringLiteral("textAlpha:0.500000;")));
}

// CLEAR0 marks a transparent colour and must not reach the CSS. Background and border turn into
// the word transparent, but text turns black.
TEST_F(ResponsiveTextCodeTest, ATransparentTextIsStoredBlackAndATransparentBorderStaysTransparent)
{
    auto box = textBox(QStringLiteral("Hi"));
    box->setTextHexColorString(QStringLiteral("CLEAR0"));
    box->setBorderHexColorString(QStringLiteral("CLEAR0"));
    box->setBackgroundHexColorString(QStringLiteral("CLEAR0"));
    const QString header = generate(*box).headerString();
    EXPECT_TRUE(header.contains(QStringLiteral(";color:#000000;")));
    EXPECT_TRUE(header.contains(QStringLiteral("background-color:transparent;")));
    EXPECT_TRUE(header.contains(QStringLiteral("border-color:transparent;")));
    EXPECT_FALSE(header.contains(QStringLiteral("CLEAR0")));
    // Generating changes the box itself here: the black replaces the stored text colour, while the
    // border keeps its marker.
    EXPECT_EQ(box->textHexColorString(), QStringLiteral("000000"));
    EXPECT_EQ(box->borderHexColorString(), QStringLiteral("CLEAR0"));
}

TEST_F(ResponsiveTextCodeTest, HoverColoursWriteTheirStateLinkAndHoverRules)
{
    struct Case {
        const char* hover;
        const char* hoverText;
        // The text expected right after the closing brace of the main rule, up to the end of the
        // header.
        const char* following;
    };
    // The a:hover rule depends on the hover text colour alone. That colour carries !important when
    // it stands without a hover background, and the header ends with one more newline when there
    // is a :hover rule.
    const Case cases[] = {
        {"AA0000", "00BB00",
         ".text1{hoverColor:AA0000;hoverTextColor:00BB00;}"
         ".text1 a:link {text-decoration: none; color: #112233;font-weight:normal;}"
         ".text1 a:hover {text-decoration: none; color: #00BB00;font-weight:normal;}"
         ".text1 a:visited {text-decoration: none; color: #112233;font-weight:normal;}"
         ".text1:hover{background-color:#AA0000;color:#00BB00;}\n\n\n"},
        {"AA0000", "",
         ".text1{hoverColor:AA0000;}.text1 a:link {text-decoration: none; color: #112233;font-weight:normal;}"
         ".text1 a:visited {text-decoration: none; color: #112233;font-weight:normal;}"
         ".text1:hover{background-color:#AA0000;}\n\n\n"},
        {"", "00BB00",
         ".text1{hoverTextColor:00BB00;}.text1 a:link {text-decoration: none; color: "
         "#112233;font-weight:normal;}"
         ".text1 a:hover {text-decoration: none; color: #00BB00;font-weight:normal;}"
         ".text1 a:visited {text-decoration: none; color: #112233;font-weight:normal;}"
         ".text1:hover{color:#00BB00 !important;}\n\n\n"},
        {"", "",
         ".text1 a:link {text-decoration: none; color: #112233;font-weight:normal;}"
         ".text1 a:visited {text-decoration: none; color: #112233;font-weight:normal;}\n\n"},
    };
    for (const Case& c : cases) {
        auto box = textBox(QStringLiteral("Hi"));
        box->setHoverColorString(QString::fromLatin1(c.hover));
        box->setHoverTextColorString(QString::fromLatin1(c.hoverText));
        const QString header = generate(*box).headerString();
        // The added brace ties the expected text to the end of the main rule, so an extra rule in
        // between would fail the test.
        EXPECT_TRUE(header.endsWith(QStringLiteral("}") + QString::fromLatin1(c.following)))
            << header.toStdString();
    }
}

TEST_F(ResponsiveTextCodeTest, LinksAreCleanedQuotedSafeAndPlacedByTheirType)
{
    struct Case {
        const char* link;
        const char* linkType;
        const char* body;
    };
    const Case cases[] = {
        {"http://", "text", "<div class=text1 id=text1>Hi</div>\n"},
        {"", "shape", "<div class=text1 id=text1>Hi</div>\n"},
        {" a b\nc", "text", "<div class=text1 id=text1><a href=a%20b target=_self>Hi</a></div>\n"},
        {"x.html", "shape", "<a href=x.html target=_self><div class=text1 id=text1>Hi</div></a>\n"},
        {"p\"q<r>s'", "text",
         "<div class=text1 id=text1><a href=p%22q%3Cr%3Es%27 target=_self>Hi</a></div>\n"},
    };
    for (const Case& c : cases) {
        auto box = textBox(QStringLiteral("Hi"));
        box->setLink(QString::fromLatin1(c.link));
        box->setLinkType(QString::fromLatin1(c.linkType));
        // An empty option falls back to target=_self. The href value is written without quotes, so
        // a raw space or > would end it early; hence the percent codes.
        box->setLinkOption(QStringLiteral(""));
        EXPECT_EQ(generate(*box).bodyString(), QString::fromLatin1(c.body)) << c.link;
    }
}

// The generator writes the published, previewed, exported and mailed pages alike.
TEST_F(ResponsiveTextCodeTest, LineEndsBecomeBreaksAndTypedMarkupIsEscapedUnlessBoxesHoldHtml)
{
    auto box = textBox(QStringLiteral("a < b\nc & <b>d</b>"));
    EXPECT_EQ(generate(*box).bodyString(),
              QStringLiteral("<div class=text1 id=text1>a &lt; b<br>c &amp; &lt;b&gt;d&lt;/b&gt;</div>\n"));
    // Markup passes through once responsive design is off and HTML boxes are on. The line end
    // still becomes a break in that mode.
    DataCentre::mutableProfile().responsiveDesign = false;
    DataCentre::mutableProfile().htmlTextBoxes = true;
    EXPECT_EQ(generate(*box).bodyString(),
              QStringLiteral("<div class=text1 id=text1>a < b<br>c & <b>d</b></div>\n"));
}

TEST_F(ResponsiveTextCodeTest, AClickShowsAndHidesTheNamedElements)
{
    auto box = textBox(QStringLiteral("Hi"));
    // The list is split at the comma and each id loses its punctuation: the second one shrinks to
    // section3alert1, so it cannot close the selector string it is placed in.
    box->setOnClickHideString(QStringLiteral("text2,section3\");alert(1"));
    const CodeWidgetHelper code = generate(*box);
    EXPECT_EQ(
        code.javaScriptString(),
        QStringLiteral("<script>\n$(document).ready(function(){\n$(\"#text1\").click(function(){\n"
                       "\n$(\"#text2\").hide();\n\n$(\"#section3alert1\").hide();\n\n});\n});\n</script>\n"));
    // A box with a click action also gets the pointer cursor in its rule.
    EXPECT_TRUE(code.headerString().contains(QStringLiteral("text-indent:0px;cursor:pointer;;")));
}

TEST_F(ResponsiveTextCodeTest, ANavigationBarCellHasItsOwnSpacing)
{
    CellOnPage onPage(page, QStringLiteral("navbar"));
    // A left margin is set so that its absence below means something: the fixed padding takes the
    // place of the margin declarations.
    onPage.cell->setLeftMargin(10);
    const QString header =
        ResponsiveTextCode::generateTextViewCode(*onPage.cell, *onPage.table, page).headerString();
    EXPECT_TRUE(header.contains(QStringLiteral(";padding:20px 20px 10px 10px;}"))) << header.toStdString();
    EXPECT_FALSE(header.contains(QStringLiteral("margin-left")));
}

TEST_F(ResponsiveTextCodeTest, InlineStylesGoIntoTheDivForMail)
{
    DataCentre::mutableProfile().inlineStyleCode = true;
    auto box = textBox(QStringLiteral("Hi"));
    box->setFontFamily(QStringLiteral("Bob's Hand"));
    // The helper wrote the text while the font was still Lato, so it is written again under the
    // new font.
    box->updateTextString(QStringLiteral("Hi"));
    const QString body = generate(*box).bodyString();
    // The style attribute is delimited by single quotes, so the apostrophe in the font name has to
    // be written as &#39; or it would end the attribute.
    EXPECT_TRUE(body.startsWith(
        QStringLiteral("<div class=text1 id=text1 style='margin:0px;font-size:18px;"
                       "color:#112233;background-color:#FFFFFF;font-family:\"Bob&#39;s Hand\", sans-serif;")))
        << body.toStdString();
    EXPECT_FALSE(body.contains(QStringLiteral("line-height"))) << "no line spacing of its own";
    // A mail reader has only the inline style: the line spacing goes into it too.
    box->setLineSpacing(1.5f);
    EXPECT_TRUE(generate(*box).bodyString().contains(QStringLiteral("line-height:1.500000;")))
        << generate(*box).bodyString().toStdString();
}

TEST_F(ResponsiveTextCodeTest, WhatIsTypedIntoACellIsWrittenAsTextUnlessBoxesHoldHtml)
{
    CellOnPage onPage(page);
    onPage.cell->textStorage()->setPlainText(QStringLiteral("Fish & <b>chips</b>"));
    // Generates afresh at each call, so each check below sees the profile flags as they stand at
    // that moment.
    const auto body = [&] {
        return ResponsiveTextCode::generateTextViewCode(*onPage.cell, *onPage.table, page).bodyString();
    };
    EXPECT_EQ(body(), QStringLiteral("<div class=tableGrid3text2 id=tableGrid3text2>Fish &amp; "
                                     "&lt;b&gt;chips&lt;/b&gt;</div>\n"));
    DataCentre::mutableProfile().htmlTextBoxes = true;
    // The HTML flag alone is not enough: while responsive design is on, the tag is still escaped.
    // The count is 1 because the closing tag starts with &lt;/b instead.
    EXPECT_EQ(body().count(QStringLiteral("&lt;b&gt;")), 1) << "a responsive product's cells are text";
    DataCentre::mutableProfile().responsiveDesign = false;
    EXPECT_TRUE(body().contains(QStringLiteral(">Fish & <b>chips</b></div>")));
}
