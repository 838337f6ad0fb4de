/*
 * Checks the markup, CSS and script that the widget generators write for a table of text cells.
 * The tests build a WidgetTable with table() or fullTable(), pass it to a generator and compare
 * strings of the CodeWidgetHelper it returns, which keeps body, header and JavaScript apart. The
 * result is optional, so the tests dereference it only for tables that have cells. Rules common to
 * the navigation bars run over kNavGenerators. The table also carries a callback that writes a
 * cell's own code, and some tests replace it to keep that code out of the way.
 */
#include "codegen/widgets/WidgetCode.h"
#include "codegen/CodeText.h"
#include "codegen/PageCodeContext.h"
#include "codegen/TextElementCode.h"
#include "model/records/myTextView.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// Rows and columns count from zero, and an empty link means the cell is not linked. The tests fill
// this with bare brace lists, so the order of the fields matters.
struct CellValues {
    int row;
    int column;
    QString text;
    QString link;
};

// Each colour is different, so an expected string shows which setter a value came from: 112233 is
// the background, 445566 the hover background, 778899 the text and AABBCC the hover text. They are
// stored without the # that the generated CSS puts in front.
std::shared_ptr<myTextView> cell(const CellValues& values)
{
    auto made = std::make_shared<myTextView>(QRectF(0, 0, 100, 40));
    made->setRowSpot(values.row);
    made->setColumnSpot(values.column);
    // This constructor takes its string as plain text, so angle brackets in a test's text stay
    // literal characters until a generator writes them out.
    made->setTextStorage(std::make_shared<QTextDocument>(values.text));
    made->setLink(values.link);
    made->setBackgroundHexColorString(QStringLiteral("112233"));
    made->setHoverColorString(QStringLiteral("445566"));
    made->setTextColorString(QStringLiteral("778899"));
    made->setHoverTextColorString(QStringLiteral("AABBCC"));
    made->setFontSize(17);
    made->setFamilyName(QStringLiteral("Lato"));
    return made;
}

// A widget table of the cells; the cells' text code is the page's own text element code.
WidgetTable table(int rows, int columns, const QList<CellValues>& cells, int elementNumber = 4)
{
    WidgetTable made;
    // The number ends up in the ids and class names a generator writes, quote-carousel4 for the
    // default, so a test that compares two widgets has to pass two numbers.
    made.elementNumber = elementNumber;
    made.numOfRows = rows;
    made.numOfColumns = columns;
    made.padding = 6;
    made.bounds = QRectF(10, 120.75, 400, 90);
    made.pageName = QStringLiteral("home");
    for (const CellValues& values : cells)
        made.cellHelperArray.append(cell(values));
    made.cellTextCode = [](myTextView& c) {
        PageCodeContext page;
        page.pageName = QStringLiteral("home");
        // Numbers a cell by column plus ten times its row, so cell (1, 2) becomes 12 and its CSS
        // class is .text12. The numbers stay distinct as long as a table has no more than ten
        // columns.
        return TextElementCode::generateTextViewCodeStatic(c, c.columnSpot() + 10 * c.rowSpot(), true, page);
    };
    return made;
}

// Every cell of the grid, with its spot as text.
WidgetTable fullTable(int rows, int columns, int elementNumber = 4)
{
    // Cells are added row by row, so last() on the finished array is the bottom right one, (0, 1)
    // in a table of one row and two columns. Cell (0, 2) reads "Cell 0 2" and links to
    // page02.html.
    QList<CellValues> cells;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            cells.append({r, c, QStringLiteral("Cell %1 %2").arg(r).arg(c),
                          QStringLiteral("page%1%2.html").arg(r).arg(c)});
    return table(rows, columns, cells, elementNumber);
}

// The name is both the grid type that generatorForGridType() looks up and the label printed when a
// check fails. The fixed flag selects expectations: those bars are checked for a .navbar rule and
// a brand link, the others for a .navbar-default rule.
struct NavGenerator {
    const char* name;
    WidgetCode::Generator generate;
    bool fixed;
};
const NavGenerator kNavGenerators[] = {
    {"dropdownmenu", WidgetCode::generateDropdownmenu, false},
    {"navbar_centered", WidgetCode::generateNavBar_centered, false},
    {"navbar_fixed", WidgetCode::generateNavBar_Fixed, true},
    {"navbar_fixed_centered", WidgetCode::generateNavBar_Fixed_Centered, true},
    {"navbar", WidgetCode::generateNavBar, false},
};

TEST(WidgetCodeTest, ANavigationWidgetWithoutCellsGivesNoRecord)
{
    for (const NavGenerator& nav : kNavGenerators) {
        // The table still claims two rows and three columns, so it is the empty cell list and not
        // the size that leaves the result without a value. The full table of the same size is the
        // counterpart.
        WidgetTable empty = table(2, 3, {});
        EXPECT_FALSE(nav.generate(empty).has_value()) << nav.name;
        EXPECT_TRUE(nav.generate(fullTable(2, 3)).has_value()) << nav.name;
    }
}

TEST(WidgetCodeTest, GridTypesNameTheirGenerators)
{
    for (const NavGenerator& nav : kNavGenerators)
        EXPECT_EQ(WidgetCode::generatorForGridType(QLatin1String(nav.name)), nav.generate) << nav.name;
    EXPECT_EQ(WidgetCode::generatorForGridType(QStringLiteral("text_carousel")),
              WidgetCode::generateTextCarousel);
    EXPECT_EQ(WidgetCode::generatorForGridType(QStringLiteral("photo_hover_caption")),
              WidgetCode::generatePhoto_Hover_Caption);
    EXPECT_EQ(WidgetCode::generatorForGridType(QStringLiteral("collapsible_text_panel")),
              WidgetCode::generateCollapsibleTextPanel);
    EXPECT_EQ(WidgetCode::generatorForGridType(QStringLiteral("collapsible_image_panel")),
              WidgetCode::generateCollapsibleImagePanel);
    // Grid types without a widget generator give a null pointer, so a caller has to test the
    // result before calling through it.
    EXPECT_EQ(WidgetCode::generatorForGridType(QStringLiteral("section")), nullptr);
    EXPECT_EQ(WidgetCode::generatorForGridType(QStringLiteral("table")), nullptr);
}

TEST(WidgetCodeTest, ClearBackgroundsAreTransparentInEveryBar)
{
    for (const NavGenerator& nav : kNavGenerators) {
        WidgetTable bar = fullTable(1, 3);
        // The cells' own code keeps their colours for the editor; the bar's template is what counts here.
        bar.cellTextCode = nullptr;
        for (const std::shared_ptr<myTextView>& c : bar.cellHelperArray) {
            // CLEAR0 stands where a hex colour would. It has to come out as the keyword
            // transparent with no # before it. Every cell is changed, so the test need not know
            // which one lends the bar its style.
            c->setBackgroundHexColorString(QStringLiteral("CLEAR0"));
            c->setHoverColorString(QStringLiteral("CLEAR0"));
        }
        const QString css = nav.generate(bar)->headerString();
        EXPECT_TRUE(css.contains(nav.fixed ? QStringLiteral(".navbar {\nborder:0px;\nbackground-color: transparent;")
                                           : QStringLiteral(".navbar-default {\nborder:0px;\nbackground-color: "
                                                            "transparent;")))
            << nav.name;
        EXPECT_FALSE(css.contains(QStringLiteral("CLEAR0"))) << nav.name;
    }
}

TEST(WidgetCodeTest, StyleCellColoursAndFontFillTheTemplate)
{
    WidgetTable bar = fullTable(1, 2);
    // Only the second cell's text colour differs from the default. The CSS below is expected to
    // have #0000FF for the links and not #778899, which shows that the style is taken from cell
    // (0, 1) and not from the first cell.
    bar.cellHelperArray.last()->setTextColorString(QStringLiteral("0000FF"));
    const QString css = WidgetCode::generateNavBar_centered(bar)->headerString();
    EXPECT_TRUE(css.startsWith(QStringLiteral(
        ".navbar-default .navbar-nav > li > a:hover, .navbar-default .navbar-nav > li > a:focus {\ncolor: "
        "#AABBCC;\nbackground-color: #445566;\nwidth:100%;\n}\n.navbar-default "
        "{\nborder:0px;\nbackground-color: "
        "#112233;\nborder-radius:0px;\n}\n.navbar-default .navbar-nav > li > a {\ncolor: "
        "#0000FF;\nfont-size:17px;"
        "\nfont-family:\"Lato\", sans-serif;\nwidth:100%;\n}\n")))
        << css.toStdString();
    // The drop-down menu's CSS holds every one of its values and no placeholder.
    const QString dropdown = WidgetCode::generateDropdownmenu(bar)->headerString();
    // Either sequence would be a template slot left without its value. The counts further down
    // cover the opposite slip: the percent sign of width:100% is literal text and has to survive
    // the filling.
    EXPECT_FALSE(dropdown.contains(QStringLiteral("%@")));
    EXPECT_FALSE(dropdown.contains(QStringLiteral("%d")));
    EXPECT_EQ(dropdown.count(QStringLiteral("font-family:\"Lato\", sans-serif;")), 4);
    EXPECT_EQ(dropdown.count(QStringLiteral("width:100%;")), 6);
}

TEST(WidgetCodeTest, DropdownMenuEntriesCarryTheirLists)
{
    // Column 0 opens a list of one entry (its empty sub-cell is skipped); column 1 is linked.
    WidgetTable menu = table(3, 2,
                             {{0, 0, QStringLiteral("Menu"), QString()},
                              {1, 0, QStringLiteral("One"), QStringLiteral("one.html")},
                              {2, 0, QString(), QStringLiteral("none.html")},
                              {0, 1, QStringLiteral("Home"), QStringLiteral("index.html")}},
                             7);
    const CodeWidgetHelper code = *WidgetCode::generateDropdownmenu(menu);
    const QString expected =
        "<nav class=\"navbar navbar-default\">\n<div class=container-fluid>\n<div class=navbar-header>\n"
        "<button type=button class=\"navbar-toggle collapsed\" data-toggle=collapse data-target=#navbar7 "
        "aria-expanded=false aria-controls=navbar7>\n<span class=sr-only>Toggle navigation</span>\n"
        "<span class=icon-bar></span>\n<span class=icon-bar></span>\n<span "
        "class=icon-bar></span>\n</button>\n"
        "</div>\n<div id=navbar7 class=\"navbar-collapse collapse\">\n<ul class=\"nav navbar-nav\">\n\n"
        "<!--START NAVIGATION MENU-->\n"
        "<li class=\"dropdown\">\n<a class=\"dropdown-toggle\" data-toggle=\"dropdown\" role=\"button\" "
        "aria-haspopup=\"true\" aria-expanded=\"false\">Menu</a>\n\n<ul class=\"dropdown-menu\">\n"
        "<li><a href=one.html>One</a></li>\n\n</ul></li>\n"
        "<li><a href=index.html>Home</a>\n\n<ul class=\"dropdown-menu\">\n</ul></li><!--END NAVIGATION "
        "MENU-->\n"
        "</ul>\n</div>\n</div>\n</nav>\n";
    // Compares the whole markup, line breaks included. A cell in row 0 opens an entry and the
    // cells below it in its column fill the list; Home has none below it, yet its empty list is
    // still written. The element number 7 appears in both data-target and the div's id, which must
    // agree for the button to open the menu.
    EXPECT_EQ(code.bodyString(), expected);
    EXPECT_EQ(code.javaScriptString(), QStringLiteral(""));
    // The table's top of 120.75 is cut to 120, not rounded to 121. This menu passes on no
    // rectangle and is not marked as part of a table, whereas the text carousel does both and
    // keeps the fraction.
    EXPECT_EQ(code.originY(), 120);
    EXPECT_TRUE(code.rect().isNull());
    EXPECT_FALSE(code.partOfTableFlag());
}

TEST(WidgetCodeTest, FixedBarsTakeTheirBrandFromTheFirstColumn)
{
    for (const NavGenerator& nav : kNavGenerators) {
        if (!nav.fixed)
            continue;
        // With a single column the only cell becomes the brand, which leaves nothing for the list.
        const QString one = nav.generate(fullTable(1, 1))->bodyString();
        EXPECT_TRUE(one.contains(QStringLiteral("class=\"navbar-brand\"")) &&
                    one.contains(QStringLiteral(">Cell 0 0</a>")))
            << nav.name;
        EXPECT_FALSE(one.contains(QStringLiteral("<li>"))) << nav.name;
        // Without an entry the bar has no style cell and writes a look of its own, never a placeholder.
        EXPECT_FALSE(nav.generate(fullTable(1, 1))->headerString().contains(QStringLiteral("%@")))
            << nav.name;

        const QString three = nav.generate(fullTable(1, 3))->bodyString();
        // Three columns give two entries, because column 0 is used up by the brand. The last entry
        // is therefore cell (0, 2) with its own link.
        EXPECT_EQ(three.count(QStringLiteral("<li>")), 2) << nav.name;
        EXPECT_TRUE(three.contains(QStringLiteral("<li><a href=page02.html>Cell 0 2</a></li>"))) << nav.name;
        EXPECT_FALSE(three.contains(QStringLiteral("NAVIGATION MENU"))) << nav.name;
        EXPECT_TRUE(three.endsWith(QStringLiteral("</ul>\n</div>\n</div>\n</nav>\n"))) << nav.name;
    }
    EXPECT_TRUE(WidgetCode::generateNavBar_Fixed_Centered(fullTable(1, 2))
                    ->bodyString()
                    .contains(QStringLiteral("<a class=\"navbar-brand\" href=\"page00.html\">Cell 0 0</a>")));
}

TEST(WidgetCodeTest, NavBarWritesItsCellsThroughTheirTextCode)
{
    WidgetTable bar = fullTable(2, 3);
    const CodeWidgetHelper code = *WidgetCode::generateNavBar(bar);
    const QString body = code.bodyString();
    EXPECT_TRUE(body.contains(QStringLiteral("<div class=\"navbar-brand\">")));
    // Cells (0, 1), (0, 2), (1, 1) and (1, 2) are entries; column 0 is not.
    EXPECT_EQ(body.count(QStringLiteral("<li>")), 4);
    EXPECT_TRUE(body.contains(QStringLiteral("Cell 1 1")));
    // Cell (1, 0) sits below the brand column and has no place in the body, yet its CSS, numbered
    // 10, is still expected in the header.
    EXPECT_FALSE(body.contains(QStringLiteral("Cell 1 0")));
    // Every cell's CSS reaches the header: the text code names each cell's class by its number.
    for (const int number : {0, 1, 2, 10, 11, 12})
        EXPECT_TRUE(code.headerString().contains(QStringLiteral(".text%1{").arg(number))) << number;
    EXPECT_TRUE(code.partOfTableFlag());
}

TEST(WidgetCodeTest, TypedTextAndLinksCannotBreakTheMarkup)
{
    const QString typed = QStringLiteral("Fish & <b>Chips</b>");
    // The quotation mark would end a quoted href early and turn the rest of the link into markup
    // of its own.
    const QString link = QStringLiteral("x.html\"><script>alert(1)</script>");
    for (const NavGenerator& nav : kNavGenerators) {
        if (nav.generate == WidgetCode::generateNavBar)
            continue; // its cells are written by the text code
        WidgetTable bar = table(1, 2, {{0, 0, typed, link}, {0, 1, typed, link}});
        const QString body = nav.generate(bar)->bodyString();
        EXPECT_FALSE(body.contains(QStringLiteral("<b>"))) << nav.name;
        EXPECT_FALSE(body.contains(QStringLiteral("<script>"))) << nav.name;
        // The text has to be present in its escaped form, so a generator that simply dropped it
        // would fail here.
        EXPECT_TRUE(body.contains(CodeText::escapedText(typed))) << nav.name;
    }
    WidgetTable bar =
        table(1, 2, {{0, 0, QStringLiteral("A"), QString()}, {0, 1, QStringLiteral("B"), QString()}});
    // The family name is written between quotation marks in the CSS, and this one tries to close
    // the string, the rule and the style element. It is set on the last cell because that is the
    // one this bar takes its font from.
    bar.cellHelperArray.last()->setFamilyName(QStringLiteral("Evil\";}</style><script>"));
    const QString css = WidgetCode::generateNavBar_centered(bar)->headerString();
    EXPECT_FALSE(css.contains(QStringLiteral("</style>")));
    // An entry without a link still has a well-formed href.
    EXPECT_TRUE(WidgetCode::generateNavBar_centered(bar)->bodyString().contains(
        QStringLiteral("<li><a href=#>B</a></li>")));
}

TEST(WidgetCodeTest, TwoWidgetsOfAKindHaveTheirOwnIds)
{
    // The %1 in each pattern takes the element number. The space or quotation mark after it
    // belongs to the pattern: without it, navbar3 would also be found in navbar30.
    struct Case {
        WidgetCode::Generator generate;
        const char* id;
    };
    const Case cases[] = {
        {WidgetCode::generateDropdownmenu, "id=navbar%1 "},
        {WidgetCode::generateNavBar_centered, "id=navbar%1 "},
        {WidgetCode::generateNavBar, "id=navbar%1 "},
        {WidgetCode::generateNavBar_Fixed, "id=\"navbar%1\""},
        {WidgetCode::generateNavBar_Fixed_Centered, "id=\"navbar%1\""},
        {WidgetCode::generateTextCarousel, "id=\"quote-carousel%1\""},
        {WidgetCode::generateCollapsibleTextPanel, "id=\"collapse%1\""},
        {WidgetCode::generateCollapsibleImagePanel, "id=\"toggle-%1\""},
        {WidgetCode::generatePhoto_Hover_Caption, "class=\"caption%1\""},
    };
    for (const Case& c : cases) {
        const QString first = c.generate(fullTable(3, 2, 3))->bodyString();
        const QString second = c.generate(fullTable(3, 2, 5))->bodyString();
        EXPECT_TRUE(first.contains(QString::fromUtf8(c.id).arg(3))) << c.id;
        EXPECT_TRUE(second.contains(QString::fromUtf8(c.id).arg(5))) << c.id;
        // The second widget must not contain the first one's id, since two elements sharing an id
        // on a page would make a button or script act on the wrong widget.
        EXPECT_FALSE(second.contains(QString::fromUtf8(c.id).arg(3))) << c.id;
    }
    // The toggle button and the text carousel's controls and script name their own widget.
    EXPECT_TRUE(WidgetCode::generateNavBar_Fixed(fullTable(1, 2, 5))
                    ->bodyString()
                    .contains(QStringLiteral("data-target=\"#navbar5\"")));
    const CodeWidgetHelper carousel = *WidgetCode::generateTextCarousel(fullTable(3, 2, 5));
    // Only links are counted here. The slide indicators name the carousel through data-target
    // instead, so they do not add to the two.
    EXPECT_EQ(carousel.bodyString().count(QStringLiteral("href=\"#quote-carousel5\"")), 2);
    EXPECT_TRUE(carousel.javaScriptString().contains(QStringLiteral("$('#quote-carousel5').carousel(")));
    EXPECT_TRUE(carousel.headerString().startsWith(QStringLiteral("#quote-carousel5\n{")));
}

TEST(WidgetCodeTest, TextCarouselHasOneSlidePerColumn)
{
    // A single column is the smallest carousel. Its one slide has to be the active one, because
    // Bootstrap shows only the item marked active. The pattern for a plain item ends in a
    // quotation mark, so it does not match "item active" and the count is zero.
    const CodeWidgetHelper one = *WidgetCode::generateTextCarousel(fullTable(3, 1));
    EXPECT_EQ(one.bodyString().count(QStringLiteral("class=\"active\"")), 1);
    EXPECT_EQ(one.bodyString().count(QStringLiteral("class=\"item active\"")), 1);
    EXPECT_EQ(one.bodyString().count(QStringLiteral("class=\"item\"")), 0);

    const CodeWidgetHelper three = *WidgetCode::generateTextCarousel(fullTable(3, 3));
    const QString body = three.bodyString();
    EXPECT_TRUE(body.contains(QStringLiteral(
        "<ol class=\"carousel-indicators\">\n<li data-target=\"#quote-carousel4\" data-slide-to=\"0\" "
        "class=\"active\"></li>\n<li data-target=\"#quote-carousel4\" data-slide-to=\"1\"></li>\n<li "
        "data-target=\"#quote-carousel4\" data-slide-to=\"2\"></li>\n\n</ol>")))
        << body.toStdString();
    EXPECT_EQ(body.count(QStringLiteral("class=\"item\"")), 2);
    // Row 0 is not written; rows 1 and 2 are each slide's quotation and author.
    EXPECT_FALSE(body.contains(QStringLiteral("Cell 0 1")));
    EXPECT_LT(body.indexOf(QStringLiteral("Cell 1 1")), body.indexOf(QStringLiteral("Cell 2 1")));
    EXPECT_TRUE(three.javaScriptString().contains(QStringLiteral("interval: 20000")));
    EXPECT_TRUE(three.partOfTableFlag());
    EXPECT_EQ(three.rect(), QRectF(10, 120.75, 400, 90));

    // A carousel of two rows has slides without authors.
    const QString short_ = WidgetCode::generateTextCarousel(fullTable(2, 2))->bodyString();
    EXPECT_TRUE(short_.contains(QStringLiteral("Cell 1 1")));
    // With rows 0 and 1 only, no cell is left to supply the author, and that gap must not surface
    // as text in the slide.
    EXPECT_FALSE(short_.contains(QStringLiteral("(null)")));
}

TEST(WidgetCodeTest, CollapsibleTextPanelTakesTheLastCellsAsTitleAndContent)
{
    WidgetTable panel = table(
        2, 1, {{0, 0, QStringLiteral("Title"), QString()}, {1, 0, QStringLiteral("Body"), QString()}}, 6);
    // Replaces the usual text code with the bare text and one short rule per cell, so that the
    // expected strings can be written out in full and depend on the panel alone.
    panel.cellTextCode = [](myTextView& c) {
        CodeWidgetHelper code;
        code.setBodyString(c.textStorage()->toPlainText());
        code.setHeaderString(QStringLiteral(".cell%1{}").arg(c.rowSpot()));
        return code;
    };
    const CodeWidgetHelper code = *WidgetCode::generateCollapsibleTextPanel(panel);
    EXPECT_EQ(
        code.bodyString(),
        QStringLiteral(
            "<div class=\"panel-group\">\n<div class=\"panel panel-default\">\n<div "
            "class=\"panel-heading\">\n<h4 class=\"panel-title\">\n<a data-toggle=\"collapse\" "
            "href=\"#collapse6\">Title</a>\n</h4>\n</div>\n<div id=\"collapse6\" class=\"panel-collapse "
            "collapse\">\n<div class=\"panel-body\">Body\n</div>\n</div>\n</div>\n</div>\n"));
    // The widget's own padding rule comes first, then the CSS of the title cell and the content
    // cell in that order. The 6 in tableGrid6 is the element number and the one in 6px is the
    // padding from table(); they merely happen to be equal.
    EXPECT_EQ(code.headerString(), QStringLiteral(".tableGrid6 td{padding:6px;}\n.cell0{}\n.cell1{}"));
    EXPECT_EQ(code.javaScriptString(), QStringLiteral(""));
}

std::shared_ptr<TransformView> picture(const QString& name, bool selectable, const QString& templateName)
{
    auto made = std::make_shared<TransformView>(QRectF(0, 0, 50, 50));
    made->setImageName(name);
    made->setImageType(QStringLiteral("png"));
    made->setSelectable(selectable);
    made->setTemplateName(templateName);
    return made;
}

TEST(WidgetCodeTest, PicturePanelsShowTheFullSizePicture)
{
    for (const WidgetCode::Generator generate :
         {WidgetCode::generateCollapsibleImagePanel, WidgetCode::generatePhoto_Hover_Caption}) {
        WidgetTable widget = fullTable(3, 1);
        // Without a picture the widget is still written, with an empty src.
        EXPECT_TRUE(generate(widget)->bodyString().contains(QStringLiteral("src=\"\"")));
        // The file name is the image name, then an o, then the type, so image4 becomes
        // image4o.png. A selectable picture without a template is looked up in the folder of the
        // page, home; the next case, not selectable and with a template name, uses the template's
        // folder.
        widget.imageArray = {picture(QStringLiteral("image4"), true, QString())};
        EXPECT_TRUE(generate(widget)->bodyString().contains(QStringLiteral("src=\"home/image4o.png\"")));
        widget.imageArray = {picture(QStringLiteral("image5"), false, QStringLiteral("basetemplate"))};
        EXPECT_TRUE(
            generate(widget)->bodyString().contains(QStringLiteral("src=\"basetemplate/image5o.png\"")));
    }
}

TEST(WidgetCodeTest, HoverCaptionIsLinkedOnlyWhenItsCellIs)
{
    WidgetTable plain =
        table(2, 1, {{0, 0, QString(), QString()}, {1, 0, QStringLiteral("Look"), QString()}}, 2);
    // Cell (1, 0) is the caption, and its alpha becomes the opacity in the CSS, written with six
    // decimals: 0.25 gives 0.250000.
    plain.cellHelperArray.last()->setAlphaValue(0.25);
    const CodeWidgetHelper code = *WidgetCode::generatePhoto_Hover_Caption(plain);
    EXPECT_TRUE(code.bodyString().startsWith(
        QStringLiteral("<div class=\"thumbnail\">\n<div class=\"caption2\">\n")));
    EXPECT_FALSE(code.bodyString().contains(QStringLiteral("<a href")));
    EXPECT_TRUE(
        code.headerString().contains(QStringLiteral(".caption2{\nposition:absolute;\ntop:0;\nright:0;\n"
                                                    "background-color:#112233;\nwidth:100%;\nheight:100%;\n"
                                                    "padding:2%;\nopacity:0.250000;")));
    // The script searches inside the hovered element and by the numbered class, so it has to use
    // the same caption2 as the body and the CSS.
    EXPECT_TRUE(
        code.javaScriptString().contains(QStringLiteral("$(this).find('.caption2').slideDown(1250);")));

    WidgetTable linked = table(
        2, 1,
        {{0, 0, QString(), QString()}, {1, 0, QStringLiteral("Look"), QStringLiteral("more page.html")}});
    linked.cellHelperArray.last()->setBackgroundHexColorString(QStringLiteral("CLEAR0"));
    const CodeWidgetHelper withLink = *WidgetCode::generatePhoto_Hover_Caption(linked);
    // The href is written without quotation marks, where a space would end the value, so the space
    // in the link has to become %20.
    EXPECT_TRUE(withLink.bodyString().contains(QStringLiteral("<a href=more%20page.html>")));
    EXPECT_TRUE(withLink.headerString().contains(QStringLiteral("background-color:transparent;")));
}

} // namespace
