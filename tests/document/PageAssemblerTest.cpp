/*
 * Builds pages from text boxes, images, lines, snippets and slideshows, has the document write
 * them as HTML, and checks the resulting text. Most tests add objects, call storedPage and find an
 * object's rule by the start of its line; PageObjectRule then reads single values back from that
 * line. Objects of a kind are numbered from the end of the page's list, so the text box added last
 * is text0, while an image goes by its own name. Some tests change the shared product profile
 * before writing, and two count layouts through the process-wide counter of LaidOutText.
 */
#include "HtmlParsing.h"
#include "PageAssemblyTestSupport.h"

#include "document/format/PageFileFormat.h"
#include "document/format/PageObjectRules.h"
#include "document/writing/PageAssembly.h"
#include "model/SKTSlideshow.h"
#include "model/text/LaidOutText.h"
#include "profile/services/WebFonts.h"

namespace {

using namespace PageObjects;

// The pointers below stay null until buildStyledPage has run. They are kept so that a test can
// compare the written page with the objects themselves, including what writing changed in them.
class PageAssemblerTest : public PageDocumentTest {
protected:
    // A page with one of each kind the assembler writes: a styled text box, an image, a line, a plain
    // and a formatted snippet.
    void buildStyledPage()
    {
        // The left edge of 10.7 is written as 10, so the fraction is dropped and not rounded up.
        // The line break gives the rule its nlines of 2.
        styled = textBox(QStringLiteral("Hello from Velk\nsecond line"), QRectF(10.7, 20, 200, 50));
        styled->setBackgroundHexColorString(QStringLiteral("FFEEDD"));
        styled->setTextHexColorString(QStringLiteral("112233"));
        styled->setBorderStyle(QStringLiteral("solid"));
        styled->setBorderWidth(2);
        styled->setBorderHexColorString(QStringLiteral("445566"));
        styled->setCornerRadius(6);
        styled->setHoverColorString(QStringLiteral("AA0000"));
        styled->setHoverTextColorString(QStringLiteral("00BB00"));
        styled->setGroupNumber(3);
        // The lock comes back from the rule under another key, as fixed:1.
        styled->setMoveLock(1);
        // Writing takes the extension off: the rule holds "main", and so does the element
        // afterwards. The picture is given no template name and is written with "home".
        styled->setTemplateName(QStringLiteral("main.html"));
        picture = image(QStringLiteral("image1"), QRectF(300, 40, 120, 80));
        // Quotes within the alt text would end its attribute early if written as they are; parsing
        // the whole styled page in the last test covers this.
        picture->setAltText(QStringLiteral("A \"blue\" sky"));
        rule = line(QPointF(30, 300), QPointF(230, 310));
        rule->setBorderWidth(3);
        rule->setBorderHexColorString(QStringLiteral("CLEAR0"));
        rule->setDrawEndArrow(true);
        // Of the two snippets this one is added first, so it is written as snippet1 and the
        // formatted one below as snippet0.
        plainSnippet = textBox(QStringLiteral("<b>Bold</b>\n<i>and more</i>"), QRectF(10, 400, 300, 60),
                               QStringLiteral("HTMLSnippet"));
        formattedSnippet = textBox(QStringLiteral("<span>Styled</span>"), QRectF(10, 500, 300, 40),
                                   QStringLiteral("HTMLSnippet"));
        formattedSnippet->setSnippetFormatFlag(true);
        formattedSnippet->setBackgroundHexColorString(QStringLiteral("CLEAR0"));
        for (const auto& graphic : GraphicList{styled, picture, rule, plainSnippet, formattedSnippet})
            add(graphic);
    }

    // The first object of the list is in front and has the highest layer. With the five objects of
    // buildStyledPage, styled at index 0 gives 5 - 0 = 5 and the formatted snippet at index 4
    // gives 1. The object must be on the page: for another one indexOf answers -1, and the result
    // would be one above the front layer.
    int layerOf(const std::shared_ptr<SKTGraphic>& graphic) const
    {
        return int(document.graphics().size() - document.graphics().indexOf(graphic));
    }

    std::shared_ptr<SKTText> styled;
    std::shared_ptr<SKTImage> picture;
    std::shared_ptr<SKTLine> rule;
    std::shared_ptr<SKTText> plainSnippet;
    std::shared_ptr<SKTText> formattedSnippet;
};

TEST_F(PageAssemblerTest, AnEmptyPageIsACompletePage)
{
    const QString page = storedPage();
    // The start is compared exactly, since the doctype has to come before everything else; the
    // pieces in the list below are only looked for somewhere in the page, without regard to their
    // order.
    EXPECT_TRUE(
        page.startsWith(QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                                       "\"http://www.w3.org/TR/html4/loose.dtd\">\n<html><head>\n"
                                       "<title>Welcome</title>\n")));
    for (const char* expected : {
             "<meta name='Generator' content='HTML Velk Pro for Mac 1.0'>",
             "<meta name=\"keywords\" content=\"\">\n<meta name=\"description\" content=\"\">",
             "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"/> \n",
             "bootstrap.min.css",
             "<!--Custom Header Code:0-->\n\n",
             "<style type=text/css>\n",
             ".tab {text-indent:40px;}\n",
             "table, td, th{border:0px solid black; padding:0px;text-align:left;vertical-align:top;}\n",
             "body{background-color:#FFFFFF;}",
             "</style></head>\n\n<body bgcolor=#FFFFFF leftmargin=0 topmargin=0>\n<div id=content>\n",
             "</div></body></html>\n\n\n\n\n<!--PUBLISHEXTSTART==html==PUBLISHEXTEND-->\n"
             "<!--BACKGROUNDIMAGESTART==1.00==BACKGROUNDIMAGEEND-->\n<!--PAGETITLESTART==Welcome=="
             "PAGETITLEEND-->\n"
             "<!--FIXEDCANVASSTART==0==FIXEDCANVASEND-->\n\n<!--CANVAS_SIZE_TYPE====CANVAS_SIZE_TYPE_END-->",
         })
        EXPECT_TRUE(page.contains(QString::fromUtf8(expected))) << expected;
    // With no profile fields set up, nothing may follow the canvas size comment. Keyed profile
    // blocks would come after it.
    EXPECT_TRUE(page.endsWith(QStringLiteral("<!--CANVAS_SIZE_TYPE====CANVAS_SIZE_TYPE_END-->")));
    // This is what a printf-style format puts in place of a missing string, so it would betray an
    // unset value that reached the page.
    EXPECT_FALSE(page.contains(QStringLiteral("(null)")));
}

TEST_F(PageAssemblerTest, EveryRuleLineReadsBackToTheValuesWritten)
{
    buildStyledPage();
    const QString page = storedPage();
    // Each row names a rule by the start of its line, a key and the value expected back. Rows
    // without a scope are looked up in OwnRule by the default below; the hover and form keys are
    // looked up in WholeLine.
    const struct {
        const char* selector;
        const char* key;
        QString value;
        PageObjectRule::Scope scope = PageObjectRule::Scope::OwnRule;
    } cases[] = {
        {".text0{", "position", "absolute"},
        {".text0{", "left", "10"},
        {".text0{", "top", "20"},
        {".text0{", "z-index", QString::number(layerOf(styled))},
        {".text0{", "font-size", "18"},
        {".text0{", "color", "112233"},
        {".text0{", "background-color", "FFEEDD"},
        {".text0{", "width", "200"},
        {".text0{", "height", "50"},
        {".text0{", "font-family", "Lato, sans-serif"},
        {".text0{", "border-style", "solid"},
        {".text0{", "border-width", "2"},
        {".text0{", "border-color", "445566"},
        {".text0{", "border-radius", "6"},
        {".text0{", "fixed", "1"},
        {".text0{", "textAlpha", "1.000000"},
        {".text0{", "groupNumber", "3"},
        {".text0{", "templateName", "main"},
        {".text0{", "shapeBackgroundColor", "FFEEDD"},
        {".text0{", "nlines", "2"},
        {".text0{", "sectionNumber", "-99"},
        {".text0{", "topPaddingTypeStr", "%"},
        {".text0{", "rightMarginTypeStr", "%"},
        {".text0{", "verticalAlignment", "0"},
        {".text0{", "hoverColor", "AA0000", PageObjectRule::Scope::WholeLine},
        {".text0{", "hoverTextColor", "00BB00", PageObjectRule::Scope::WholeLine},
        {".text0{", "formType", "", PageObjectRule::Scope::WholeLine},
        {".text0{", "formOptionTag", QString::number(styled->formOptionTag()),
         PageObjectRule::Scope::WholeLine},
        {".image1{", "imagename", "image1"},
        {".image1{", "imagetype", "PNG"},
        {".image1{", "left", "300"},
        {".image1{", "top", "40"},
        {".image1{", "width", "120"},
        {".image1{", "height", "80"},
        {".image1{", "z-index", QString::number(layerOf(picture))},
        {".image1{", "slideShowNumber", "-99"},
        {".image1{", "galleryNumber", "-99"},
        {".image1{", "templateName", "home"},
        {".image1{", "imageAlpha", "1.000000"},
        {".image1{", "rightMarginTypeStr", "%"},
        {".line0{", "lineOriginX", "30"},
        {".line0{", "lineOriginY", "300"},
        {".line0{", "lineEndX", "230"},
        {".line0{", "lineEndY", "310"},
        {".line0{", "z-index", QString::number(layerOf(rule))},
        {".line0{", "border-width", "3"},
        {".line0{", "border-color", "CLEAR0"},
        {".line0{", "drawEndArrow", "1"},
        {".line0{", "drawBeginArrow", "0"},
        {".snippet1{", "nlines", "2"},
        {".snippet1{", "width", "300"},
        {".snippet1{", "z-index", QString::number(layerOf(plainSnippet))},
        {".snippet1{", "snippetFormattingFlag", "0"},
        {".snippet0{", "snippetFormattingFlag", "1"},
        {".snippet0{", "top", "500"},
        {".snippet0{", "shapeBackgroundColor", "CLEAR0"},
        {".snippet0{", "containsLinkFlag", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2").arg(QLatin1String(c.selector), QLatin1String(c.key)).toStdString());
        const QString line = lineStartingWith(page, QLatin1String(c.selector));
        // A missing rule ends the test here, so that the value check below never compares against
        // an empty line. The trace names the row that failed.
        ASSERT_FALSE(line.isEmpty());
        EXPECT_EQ(PageObjectRule(line).value(QLatin1String(c.key), c.scope), c.value);
    }
    // A transparent box has no background of its own; a CLEAR0 border is written "transparent" and stays
    // CLEAR0.
    EXPECT_FALSE(PageObjectRule(lineStartingWith(page, QStringLiteral(".snippet0{")))
                     .hasProperty(QStringLiteral("background-color")));
    EXPECT_TRUE(lineStartingWith(page, QStringLiteral(".line0{"))
                    .contains(QStringLiteral("border-color:transparent;")));
    // Only the written text says "transparent". Writing leaves the line's own colour alone, and
    // reading the rule gave CLEAR0 back in the table above.
    EXPECT_EQ(rule->borderHexColorString(), QStringLiteral("CLEAR0"));
    // The element was given "main.html"; writing the page shortened the name in the element too,
    // not just in the rule.
    EXPECT_EQ(styled->templateName(), QStringLiteral("main"));
}

// A rule is a row of key and value pairs, so a separator inside a value would end it and start a
// property of its own. The writer drops such characters and keeps the rest of the text in place.
TEST_F(PageAssemblerTest, FreeTextThatWouldBreakARuleIsWrittenSafely)
{
    auto box = textBox(QStringLiteral("Text"), QRectF(0, 0, 100, 30));
    // Seven characters go, namely ; : { } = the quote and <, which leaves abcdefgh.
    box->setTemplateName(QStringLiteral("a;b:c{d}e=f\"g<h"));
    // Written unchanged, this would add a second manualLayerIndex of 7. With the separators gone
    // it is one harmless word, and the real property still reads 0.
    box->setBubbleShape(QStringLiteral("x;manualLayerIndex:7"));
    box->setFontFamily(QStringLiteral("Lato;padding:99"));
    box->refreshStyle();
    add(box);
    auto bar = line(QPointF(0, 0), QPointF(50, 0));
    bar->setTemplateName(QStringLiteral("left=1;top:2"));
    add(bar);
    const QString page = storedPage();
    const PageObjectRule text(lineStartingWith(page, QStringLiteral(".text0{")));
    EXPECT_EQ(text.value(QStringLiteral("templateName")), QStringLiteral("abcdefgh"));
    EXPECT_EQ(text.value(QStringLiteral("manualLayerIndex")), QStringLiteral("0"));
    EXPECT_EQ(text.value(QStringLiteral("bubbleShape")), QStringLiteral("xmanualLayerIndex7"));
    EXPECT_EQ(text.value(QStringLiteral("font-family")), QStringLiteral("Latopadding99, sans-serif"));
    // The box's own padding, not the 99 that came in with the font name.
    EXPECT_EQ(text.value(QStringLiteral("padding")), QStringLiteral("3"));
    const PageObjectRule lineRule(lineStartingWith(page, QStringLiteral(".line0{")));
    EXPECT_EQ(lineRule.value(QStringLiteral("templateName")), QStringLiteral("left1top2"));
    // The same goes for lines: "left=1;top:2" becomes left1top2, and the origin is still the one
    // the line was drawn with.
    EXPECT_EQ(lineRule.value(QStringLiteral("lineOriginX")), QStringLiteral("0"));
    EXPECT_EQ(lineRule.value(QStringLiteral("manualLayerIndex")), QStringLiteral("0"));
}

// The same rule for values holds when responsive design is on, where the snippet's line also
// carries grid columns. The flag has to be set before the page is written.
TEST_F(PageAssemblerTest, FreeTextOfResponsiveSnippetsIsWrittenSafely)
{
    DataCentre::mutableProfile().responsiveDesign = true;
    auto snippet = textBox(QStringLiteral("<b>Hi</b>"), QRectF(0, 0, 100, 30), QStringLiteral("HTMLSnippet"));
    // Only the angle brackets, the semicolon and the colon are dropped. The slash stays, which
    // gives a/stylemanualLayerIndex7.
    snippet->setTemplateName(QStringLiteral("a</style>;manualLayerIndex:7"));
    // The line break has to go as well: a rule is found and read as one line, so everything behind
    // the break would be lost to the reader.
    snippet->setBubbleShape(QStringLiteral("round}{xsColumnGrid=5\nnext"));
    snippet->setFontFamily(QStringLiteral("Lato\";padding:99"));
    snippet->refreshStyle();
    add(snippet);
    const QString page = storedPage();
    // The page closes its own style block with the same tag, but a semicolon directly behind it
    // could only come from the template name. Left in, the tag would end the style sheet in the
    // middle of the rule.
    EXPECT_FALSE(page.contains(QStringLiteral("</style>;")));
    const PageObjectRule rule(lineStartingWith(page, QStringLiteral(".snippet0{")));
    const struct {
        const char* key;
        QString value;
    } cases[] = {
        {"templateName", QStringLiteral("a/stylemanualLayerIndex7")},
        {"manualLayerIndex", QStringLiteral("0")},
        {"font-family", QStringLiteral("Latopadding99, sans-serif")},
        {"padding", QStringLiteral("3")},
        {"bubbleShape", QStringLiteral("roundxsColumnGrid5next")},
        {"xsColumnGrid", QString::number(snippet->xsGridColumns())},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rule.value(QLatin1String(c.key)), c.value) << c.key;
    // The rule's last property is on its line: nothing cut the line short.
    EXPECT_TRUE(rule.hasProperty(QStringLiteral("line-multiple")));
    // The element keeps the name its user gave it.
    EXPECT_EQ(snippet->templateName(), QStringLiteral("a</style>;manualLayerIndex:7"));
}

// By place the three boxes would get layers 3, 2 and 1, the first of the list in front. The manual
// index replaces the last of these: layered is written with 5 in place of 1, and the other two
// keep their numbers.
TEST_F(PageAssemblerTest, ObjectsStackByTheirPlaceUnlessGivenALayer)
{
    auto front = textBox(QStringLiteral("front"), QRectF(0, 0, 50, 20));
    auto back = textBox(QStringLiteral("back"), QRectF(0, 40, 50, 20));
    auto layered = textBox(QStringLiteral("layered"), QRectF(0, 80, 50, 20));
    layered->setManualLayerIndex(5);
    for (const auto& box : {front, back, layered})
        add(box);
    const QString page = storedPage();
    // Text boxes are numbered from the last of the list.
    EXPECT_EQ(
        PageObjectRule(lineStartingWith(page, QStringLiteral(".text2{"))).value(QStringLiteral("z-index")),
        QStringLiteral("3"));
    EXPECT_EQ(
        PageObjectRule(lineStartingWith(page, QStringLiteral(".text1{"))).value(QStringLiteral("z-index")),
        QStringLiteral("2"));
    EXPECT_EQ(
        PageObjectRule(lineStartingWith(page, QStringLiteral(".text0{"))).value(QStringLiteral("z-index")),
        QStringLiteral("5"));
    // A box's body goes by the same number as its rule, which is how the style reaches it.
    EXPECT_TRUE(page.contains(QStringLiteral("<div class=text2><span class=textline>front</span></div>")));
}

TEST_F(PageAssemblerTest, AWrittenTextIsLaidOutAgainOnlyAfterAChange)
{
    // The second box's text runs past its bottom: the page holds every line of it all the same.
    auto shown = textBox(QStringLiteral("front"), QRectF(0, 0, 80, 20));
    auto overflowing = textBox(QStringLiteral("one two three four five six seven eight nine ten eleven"),
                               QRectF(0, 40, 60, 20));
    add(shown);
    add(overflowing);
    // The first writing may lay out both boxes. Its text is not needed, only the layouts it leaves
    // behind, which the second writing has to reuse.
    storedPage();
    const quint64 afterFirst = LaidOutText::layoutsMade();
    const QString page = storedPage();
    EXPECT_EQ(LaidOutText::layoutsMade(), afterFirst) << "no unchanged box is laid out again to be written";
    overflowing->setScriptingContents(QStringLiteral("one two three four five six seven eight nine"));
    // The box grows to hold its text after the edit; made low again.
    overflowing->setBounds(QRectF(0, 40, 60, 20));
    // Read after the edit and the change of bounds, so that layouts made by those calls are not
    // counted against the writing.
    const quint64 afterEdit = LaidOutText::layoutsMade();
    const QString edited = storedPage();
    // Zero is allowed too, since the edited box may already have been laid out before the page is
    // written.
    EXPECT_LE(LaidOutText::layoutsMade() - afterEdit, 1u) << "only the box edited is laid out again";

    // More than two lines in a box 20 high make sure that the text really runs past the bottom;
    // with a shorter text the count below would prove nothing.
    const qsizetype wholeLines = overflowing->wholeTextLaidOut()->lineTexts().size();
    ASSERT_GT(wholeLines, 2);
    // The overflowing box is the last of the list and therefore text0. Its lines are counted in
    // the page written after the edit, while the front box below is looked up in the page from
    // before it.
    const QString div = lineStartingWith(edited, QStringLiteral("<div class=text0>"));
    EXPECT_EQ(div.count(QStringLiteral("<span class=textline>")), wholeLines) << qPrintable(div);
    EXPECT_TRUE(page.contains(QStringLiteral("<div class=text1><span class=textline>front</span></div>")));
}

TEST_F(PageAssemblerTest, ThePageOfManyTextsHasEachLaidOutOnceAndNotAgain)
{
    // Enough texts for their lines to be found on other threads while the page is written.
    constexpr int kTexts = 40;
    QList<std::shared_ptr<SKTText>> texts;
    for (int i = 0; i < kTexts; ++i) {
        // The widths go round 90, 130 and 170: for i = 5 the remainder is 2, so 90 + 2 * 40 = 170.
        // Together with the number in each text this makes a layout handed to the wrong box easier
        // to notice.
        texts << textBox(QStringLiteral("Text %1 with words enough for more than one line").arg(i),
                         QRectF(10, 10 + i * 100, 90 + i % 3 * 40, 40));
        add(texts.last());
    }
    // Read once all boxes exist, so the difference below holds only the layouts made by writing
    // the page.
    const quint64 before = LaidOutText::layoutsMade();
    const QString page = storedPage();
    EXPECT_EQ(LaidOutText::layoutsMade() - before, quint64(kTexts)) << "each text is laid out once";
    const quint64 afterFirst = LaidOutText::layoutsMade();
    // The whole page is compared as well: lines taken from kept layouts must give the same text as
    // the lines found the first time.
    EXPECT_EQ(storedPage(), page);
    EXPECT_EQ(LaidOutText::layoutsMade(), afterFirst) << "no unchanged text is laid out again";
    // Text boxes are numbered from the last of the list.
    for (int i = 0; i < kTexts; ++i) {
        // The numbers run against the list, so the first text is in text39 and the last in text0.
        // Every line of a text has a span of its own, which makes the number of spans the number
        // of lines.
        const QString div = lineStartingWith(page, QStringLiteral("<div class=text%1>").arg(kTexts - 1 - i));
        EXPECT_EQ(div.count(QStringLiteral("<span class=textline>")),
                  texts.at(i)->wholeTextLaidOut()->lineTexts().size())
            << qPrintable(div);
    }
}

// The flag decides whether a shadow is written at all. Without it the rule has zeros whatever the
// box holds; with it a box-shadow property is added, and the radius is at least 1.
TEST_F(PageAssemblerTest, TheTextRuleTellsTheBoxsOwnShadow)
{
    auto plain = textBox(QStringLiteral("plain"), QRectF(0, 0, 50, 20));
    // Values without the flag are no shown shadow: the rule tells none.
    plain->setShadowRadius(4);
    plain->setShadowVerticalOffset(3);
    auto shadowed = textBox(QStringLiteral("shadowed"), QRectF(0, 40, 50, 20));
    shadowed->setShadowFlag(1);
    shadowed->setShadowRadius(4);
    shadowed->setShadowHorizontalOffset(2);
    shadowed->setShadowVerticalOffset(3);
    auto faint = textBox(QStringLiteral("faint"), QRectF(0, 80, 50, 20));
    faint->setShadowFlag(1);
    for (const auto& box : {plain, shadowed, faint})
        add(box);
    const QString page = storedPage();
    // Each expected piece starts at the fixed property, so it also shows that nothing stands
    // between that and the shadow values. For the plain box this proves that no box-shadow was
    // written. The horizontal offset appears only within box-shadow, the vertical one also as
    // shadowOffSetY.
    const struct {
        const char* selector;
        const char* shadow;
    } cases[] = {
        {".text2{", ";fixed:0;shadowOpacity:0.000000;shadowRadius:0.000000;shadowOffSetY:0;"},
        {".text1{", ";fixed:0;box-shadow: 2px 3px 4.000000px #000000;shadowOpacity:1.000000;"
                    "shadowRadius:4.000000;shadowOffSetY:3;"},
        // A shown shadow keeps a radius a reader takes it from.
        {".text0{", ";fixed:0;box-shadow: 0px 0px 1.000000px #000000;shadowOpacity:1.000000;"
                    "shadowRadius:1.000000;shadowOffSetY:0;"},
    };
    for (const auto& c : cases) {
        const QString rule = lineStartingWith(page, QString::fromLatin1(c.selector));
        EXPECT_TRUE(rule.contains(QLatin1String(c.shadow))) << rule.toStdString();
    }
}

TEST_F(PageAssemblerTest, ImagesAreWrittenInTheOrderOfTheirNumbers)
{
    // Neither the page's order nor the alphabet gives the right result here: compared as text,
    // image10 would come before image2.
    for (const char* name : {"image2", "image10", "image1"})
        add(image(QString::fromLatin1(name), QRectF(0, 0, 20, 20)));
    const QString page = storedPage();
    // The brace is part of what is looked for, as .image1 alone would match .image10 too. A
    // missing rule has index -1, and the chain of comparisons then fails.
    const qsizetype first = page.indexOf(QStringLiteral(".image1{"));
    const qsizetype second = page.indexOf(QStringLiteral(".image2{"));
    const qsizetype tenth = page.indexOf(QStringLiteral(".image10{"));
    EXPECT_TRUE(first >= 0 && first < second && second < tenth);
    EXPECT_TRUE(page.contains(QStringLiteral("<div class=image10><img src=\"home/image10@2x.PNG\" "
                                             "class=\"img-responsive\" alt=\"\"></div>")));
}

TEST_F(PageAssemblerTest, ResponsiveSlidesAreCroppedToTheirOwnSlideshow)
{
    DataCentre::mutableProfile().responsiveDesign = true;
    document.setPageName(QStringLiteral("home"));
    // Three different heights, neither rising nor falling throughout, so a slide cropped to
    // another slideshow's height is noticed.
    const int heights[] = {30, 60, 45};
    for (int i = 0; i < 3; ++i) {
        auto slideshow = std::make_shared<SKTSlideshow>();
        slideshow->setBounds(QRectF(0, 100 * i, 200, heights[i]));
        auto slide = TransformView::initWithFrame(QRectF(0, 0, 100, 75));
        slide->setImageName(QStringLiteral("image%1").arg(i + 1));
        slide->setImageType(QStringLiteral("PNG"));
        QImage picture(100, 75, QImage::Format_ARGB32);
        picture.fill(Qt::green);
        slide->setImage(picture);
        slide->setSelectable(1);
        slideshow->setImageArray({slide});
        add(slideshow);
    }
    // Unlike generating the source, saving writes the image files into the page's folder, and
    // those are what this test measures.
    ASSERT_TRUE(document.savePageFile(0));
    for (int i = 0; i < 3; ++i) {
        const QImage band(QDir(workFolder).filePath(QStringLiteral("home/image%1@2x.PNG").arg(i + 1)));
        // Twice the slideshow's width, which the slide fills as drawn, and the slideshow's height.
        EXPECT_EQ(band.size(), QSize(400, heights[i])) << "slide " << i + 1;
    }
}

TEST_F(PageAssemblerTest, TextBodiesStayTextAndLinksStayInTheirAttribute)
{
    auto box = textBox(QStringLiteral("a < b > c\nnext"), QRectF(0, 0, 100, 40));
    // The address is written without quotes around it, so a space would end the attribute. Those
    // at the ends are trimmed, the one inside becomes %20 and the quote %22.
    box->setLink(QStringLiteral(" http://example.org/a b\"c "));
    box->setLinkOption(QString());
    add(box);
    const QString page = storedPage();
    EXPECT_TRUE(
        page.contains(QStringLiteral("<div class=text0><a href=http://example.org/a%20b%22c target=_self>"
                                     "<span class=textline>a &lt; b &gt; c</span><br>"
                                     "<span class=textline>next</span></a></div>\n")));
    // An empty target is filled in on the element itself, not only in the page.
    EXPECT_EQ(box->linkOption(), QStringLiteral("_self"));
}

// Values that are no valid target or colour are replaced, not repaired, and the replacement
// depends on the property: a target becomes _self, a text or border colour #000000, a background
// CLEAR0, and a hover colour is left out.
TEST_F(PageAssemblerTest, TargetsColoursAndFileNamesFromADamagedPageLandSafely)
{
    auto box = textBox(QStringLiteral("Go"), QRectF(0, 0, 100, 40));
    box->setLink(QStringLiteral("page2.html"));
    box->setLinkOption(QStringLiteral("_blank onclick=alert(1)"));
    box->setTextHexColorString(QStringLiteral("red;}</style><script>"));
    box->setHoverColorString(QStringLiteral("00FF00\"}"));
    box->setBackgroundHexColorString(QStringLiteral("xyz"));
    add(box);
    auto picture = image(QStringLiteral("image1"), QRectF(0, 100, 50, 50));
    picture->setLink(QStringLiteral("http://example.org"));
    picture->setLinkOption(QStringLiteral("x\"y"));
    picture->setBorderHexColorString(QStringLiteral("blue"));
    add(picture);

    // The page's name is also its image folder, so the space in it must be written as %20 in the
    // image address.
    const QString page = storedPage(QStringLiteral("my page"));
    EXPECT_TRUE(page.contains(QStringLiteral(
        "<div class=text0><a href=page2.html target=_self><span class=textline>Go</span></a></div>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<a href=http://example.org target=_self><img "
                                             "src=\"my%20page/image1@2x.PNG\"")));
    const QString rule = lineStartingWith(page, QStringLiteral(".text0{"));
    EXPECT_TRUE(rule.contains(QStringLiteral(";color:#000000;"))) << rule.toStdString();
    EXPECT_TRUE(rule.contains(QStringLiteral("shapeBackgroundColor:CLEAR0;")));
    // A background of CLEAR0 means none, so the property is absent, as it is for a box set to be
    // transparent.
    EXPECT_FALSE(rule.contains(QStringLiteral("background-color")));
    EXPECT_FALSE(rule.contains(QStringLiteral("hover")));
    EXPECT_TRUE(
        lineStartingWith(page, QStringLiteral(".image1{")).contains(QStringLiteral("border-color:#000000;")));
    // Looks through the whole page, since a rejected value could also turn up in a body or an
    // attribute, away from the rules checked above.
    for (const char* hostile : {"red;", "xyz", "00FF00", "onclick", "x\"y", "blue"})
        EXPECT_FALSE(page.contains(QLatin1String(hostile))) << hostile;
    EXPECT_EQ(htmlErrors(page.toUtf8()), QStringList());
}

TEST_F(PageAssemblerTest, ProfileValuesFollowAsKeyedBlocksAndTypographicCharactersBecomeEntities)
{
    // Owner has a key but no value, and no block is written for it.
    DataCentre::mutableProfile().profileFieldKeys = {QStringLiteral("Pet Name"), QStringLiteral("Owner")};
    document.profileDictionary().insert(QStringLiteral("Pet Name"),
                                        QStringLiteral("Rex \u00A9 \u201Cthe\u201D"));
    add(textBox(QStringLiteral("10 \u20AC \u2014 \u00A3"), QRectF(0, 0, 100, 20)));
    const QString page = storedPage();
    EXPECT_TRUE(page.endsWith(QStringLiteral("==CANVAS_SIZE_TYPE_END-->\n\n<!====Pet NameSTARTSTRING--Rex "
                                             "&copy; \"the\"--Pet NameENDSTRING====>")));
    EXPECT_TRUE(page.contains(
        QStringLiteral("<div class=text0><span class=textline>10 &euro; - &pound;</span></div>")));
}

TEST_F(PageAssemblerTest, ProductsMayTitlePagesFromTheProfileAndKeepThemOffTheBaseTemplate)
{
    // No last name is filled in. The three keys are joined with a space between each, so the empty
    // middle one leaves two spaces in "Anna  C42".
    document.profileDictionary().insert(QStringLiteral("Owner First Name"), QStringLiteral("Anna"));
    document.profileDictionary().insert(QStringLiteral("Pet Chart Number"), QStringLiteral("C42"));
    document.setUseBaseTemplateFlag(1);
    // The first writing is the comparison: without the two profile settings the page keeps its
    // title and its base template mark.
    EXPECT_TRUE(storedPage().contains(QString(PageFile::Trailer::useBaseTemplate)));
    EXPECT_EQ(document.pageOfficialName(), QStringLiteral("Welcome"));

    ProductProfile& profile = DataCentre::mutableProfile();
    profile.pageTitleProfileKeys = {"Owner First Name", "Owner Last Name", "Pet Chart Number"};
    profile.pagesWithoutBaseTemplate = true;
    const QString page = storedPage();
    EXPECT_EQ(document.pageOfficialName(), QStringLiteral("Anna  C42"));
    EXPECT_TRUE(page.contains(PageFile::Trailer::pageTitle.written(QStringLiteral("Anna  C42"))));
    // Writing changes the document itself: the title found and the cleared flag are stored in it,
    // so they also hold after this call.
    EXPECT_EQ(document.useBaseTemplateFlag(), 0);
    EXPECT_FALSE(page.contains(QString(PageFile::Trailer::useBaseTemplate)));
}

// The files a page refers to are the save's and the publisher's to write: generating only answers the text.
TEST_F(PageAssemblerTest, GeneratingTwiceGivesTheSameTextAndWritesNoFile)
{
    DataCentre::mutableProfile().separateStyleSheet = true;
    buildStyledPage();
    document.setPageName(QStringLiteral("home"));
    document.setBackgroundImageFlag(1);
    document.setBackgroundImageType(QStringLiteral("PNG"));
    QImage background(8, 8, QImage::Format_ARGB32);
    background.fill(Qt::magenta);
    document.setBackgroundImage(background);
    document.setOpenWebsiteFolderTempPath(workFolder);
    writeBytes(QDir(workFolder).filePath(QStringLiteral("home/unused.png")), "no image uses it");
    // Taken when every file of the test is in place. It maps paths to contents, so an added,
    // removed or altered file would make the later comparison fail, the unused picture included.
    const QMap<QString, QByteArray> before = filesWithBytesBelow(homePath());

    const QString first = document.generateSourceCode(QStringLiteral("home"), 0);
    EXPECT_TRUE(first.contains(QStringLiteral("<div class=text0>")));
    // A second call must not build on anything the first one left in the document.
    EXPECT_EQ(document.generateSourceCode(QStringLiteral("home"), 0), first);
    EXPECT_EQ(filesWithBytesBelow(homePath()), before);
}

TEST_F(PageAssemblerTest, WebFontsInUseAreRequestedOnce)
{
    // Both boxes have the default font, Lato, so one request has to serve them both.
    add(textBox(QStringLiteral("one"), QRectF(0, 0, 100, 20)));
    add(textBox(QStringLiteral("two"), QRectF(0, 40, 100, 20)));
    const QString page = storedPage();
    EXPECT_EQ(page.count(QStringLiteral("css?family=Lato:300|&amp;subset=latin,latin-ext")), 1);
    // A document without any text asks for no font at all.
    auto plain = std::make_shared<SKTDocument>();
    EXPECT_FALSE(
        plain->generateSourceCode(QStringLiteral("empty"), 0).contains(QStringLiteral("css?family=")));
}

TEST_F(PageAssemblerTest, TheStoredPageParsesAsHtmlWithoutErrors)
{
    // The styled page brings in the hard parts: quotes in the alt text and the snippets' own tags,
    // which are written as markup and parsed along with the rest.
    buildStyledPage();
    const QStringList errors = htmlErrors(storedPage().toUtf8());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    // The parser does report broken markup.
    EXPECT_FALSE(htmlErrors("<html><body><div class=a>x</span><p <</body></html>").isEmpty());
}

} // namespace
