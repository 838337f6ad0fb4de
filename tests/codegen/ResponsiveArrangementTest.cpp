/*
 * Checks how the elements lying on a section are sorted into its columns and how their fixed
 * positions become a flowing layout. The fixture holds a section, a list of code records and the
 * page; arrange() passes them on, and the tests read both the returned row and the records, which
 * are reordered, marked and rewritten in place. Distances come from the records' rectangles, while
 * the new sizes and margins are edited into style text that was already generated. Web pages get a
 * Bootstrap row with class rules, mails a table with inline styles.
 */
#include "codegen/ResponsiveArrangement.h"
#include "codegen/ImageElementCode.h"
#include "codegen/PageCodeContext.h"
#include "codegen/ResponsiveTextCode.h"
#include "model/SKTImage.h"
#include "model/SKTTable.h"
#include "model/SKTText.h"
#include "model/records/TransformView.h"
#include "model/records/myTextView.h"
#include "platform/Format.h"
#include "profile/DataCentre.h"

#include <gtest/gtest.h>

namespace {

// The header of a freely sized element at the rectangle, as the generators write one.
QString freeHeader(const QString& name, const QRectF& r)
{
    // The position, size and zero margins are what the arrangement looks for and replaces, so this
    // text has to keep the spelling of generated headers. Coordinates are cut to whole pixels.
    return QStringLiteral(".%1{position:absolute;left:%2px;top:%3px;width:%4px;height:%5px;margin-top:0;"
                          "margin-bottom:0;}")
        .arg(name)
        .arg(int(r.x()))
        .arg(int(r.y()))
        .arg(int(r.width()))
        .arg(int(r.height()));
}

CodeWidgetHelper record(const QString& name, const QRectF& r)
{
    CodeWidgetHelper code;
    // The rectangle and the header describe the same place: columns and gaps are worked out from
    // the rectangle, and the header is the text that gets rewritten.
    code.setRect(r.x(), r.y(), r.width(), r.height());
    code.setHeaderString(freeHeader(name, r));
    code.setBodyString(QStringLiteral("<div class=%1></div>").arg(name));
    return code;
}

std::shared_ptr<myTextView> column(int x, int width, const QString& color = QStringLiteral("FFFFFF"))
{
    auto c = myTextView::initWithFrame(QRectF());
    c->setOriginX(x);
    // Columns run from 100 to 300, the same band as the section set up below, so expected margins
    // can be worked out from these two edges.
    c->setOriginY(100);
    c->setWidth(width);
    c->setHeight(200);
    // Four different shares of twelve, so a mix-up between screen sizes shows in the class names
    // col-xs-12, col-sm-6, col-md-4 and col-lg-3.
    c->setXsGridColumns(12);
    c->setSmallGridColumns(6);
    c->setMediumGridColumns(4);
    c->setLargeGridColumns(3);
    c->setBackgroundHexColorString(color);
    return c;
}

class ResponsiveArrangementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The shared profile is copied before it is reset, and TearDown puts it back, so switching
        // to mail output in one test does not reach the next.
        m_saved = DataCentre::profile();
        DataCentre::resetProfile();
        DataCentre::mutableProfile().responsiveDesign = true;
        section->setGridType(QStringLiteral("section"));
        section->setBounds(QRectF(0, 100, 900, 200));
        section->setBackgroundHexColorString(QStringLiteral("EEEEEE"));
        section->setCellHelperArray({column(0, 300), column(300, 300), column(600, 300)});
        section->setTopPaddingType(QStringLiteral("pixel"));
        section->setBottomPaddingType(QStringLiteral("pixel"));
        section->setLeftPaddingType(QStringLiteral("%"));
        section->setRightPaddingType(QStringLiteral("%"));
        section->setLeftMarginType(QStringLiteral("%"));
        section->setRightMarginType(QStringLiteral("%"));
        section->setTopMarginType(QStringLiteral("pixel"));
        section->setBottomMarginType(QStringLiteral("pixel"));
        section->setTopPadding(10);
        // The section stands last because numbers count from the end of the list; that makes it
        // section1 despite the graphic before it.
        page.graphics = {std::make_shared<SKTGraphic>(), section};
        page.pageName = QStringLiteral("home");
    }
    void TearDown() override { DataCentre::mutableProfile() = m_saved; }

    // The records go in by reference, so after this call they carry their new headers, their order
    // from top to bottom and their addedToGrid marks.
    CodeWidgetHelper arrange()
    {
        return ResponsiveArrangement::arrangeResponsiveElements(*section, records, page);
    }

    std::shared_ptr<SKTTable> section = std::make_shared<SKTTable>();
    CodeWidgetHelperList records;
    PageCodeContext page;

private:
    ProductProfile m_saved;
};

} // namespace

TEST_F(ResponsiveArrangementTest, TheSectionIsARowOfBootstrapColumns)
{
    const CodeWidgetHelper row = arrange();
    EXPECT_EQ(
        row.bodyString(),
        QStringLiteral(
            "<div class=\"container-fluid\">\n<div class=\"row section1\">\n"
            "\n<div class=\"section1_column section1_0 col-xs-12 col-sm-6 col-md-4 col-lg-3\">\n\n</div>"
            "\n<div class=\"section1_column section1_1 col-xs-12 col-sm-6 col-md-4 col-lg-3\">\n\n</div>"
            "\n<div class=\"section1_column section1_2 col-xs-12 col-sm-6 col-md-4 col-lg-3\">\n\n</div>"
            "\n</div>\n\n</div>"));
    // The pixel top padding of 10 is written with its unit, while zero sides in percent are
    // written as a bare 0. The section's own colour appears here because its columns all share one
    // colour.
    EXPECT_TRUE(row.headerString().startsWith(QStringLiteral(
        ".section1{\npadding-top:10px;padding-bottom:0px;padding-left:0;padding-right:0;margin-left:0;"
        "margin-right:0;margin-top:0px;margin-bottom:0px;-webkit-border-horizontal-spacing:0;"
        "-webkit-border-vertical-spacing:0;\nbackground-color:#EEEEEE;\n\n\n\n}\n")))
        << row.headerString().toStdString();
    EXPECT_TRUE(row.headerString().contains(QStringLiteral(
        ".section1_2{\nbackground-color:#FFFFFF;height:100%;\npadding-right:0px;\npadding-left:0px;\n}\n")));
    EXPECT_TRUE(row.javaScriptString().isEmpty()) << "equal column colours need no equal heights";
    EXPECT_EQ(row.originY(), 100);
}

// Empty columns write nothing between their rules, so every rule keeps its selector; a column without a
// colour is transparent, as the canvas shows it.
TEST_F(ResponsiveArrangementTest, EmptyAndUncolouredColumnsWriteOnlyValidRules)
{
    section->cellHelperArray().at(1)->setBackgroundHexColorString(QString());
    section->cellHelperArray().at(2)->setBackgroundHexColorString(QStringLiteral("CLEAR0"));
    const CodeWidgetHelper row = arrange();
    const QString css = row.headerString() + row.bodyString() + row.javaScriptString();
    EXPECT_FALSE(css.contains(QStringLiteral("(null)"))) << css.toStdString();
    // An empty line has to stand right before each selector; text left over from an empty column
    // would join the selector and make the rule useless.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(css.contains(QStringLiteral("\n\n.section1_%1{\n").arg(i))) << css.toStdString();
    EXPECT_TRUE(css.contains(QStringLiteral(".section1_1{\nbackground-color:transparent;")));
    EXPECT_TRUE(css.contains(QStringLiteral(".section1_2{\nbackground-color:transparent;")));
}

TEST_F(ResponsiveArrangementTest, AnElementIsPlacedOnlyInTheFirstColumnItIntersects)
{
    // The element spans 250 to 350 and so crosses the border between the first two columns at 300.
    // Once placed in the first it is marked as added, which keeps it out of the second.
    records = {record(QStringLiteral("wide"), QRectF(250, 150, 100, 40))};
    const QString body = arrange().bodyString();
    EXPECT_EQ(body.count(QStringLiteral("<div class=wide>")), 1);
    // The blank after section1_1 matches the class list of the second column, so the element must
    // come before that column opens.
    EXPECT_LT(body.indexOf(QStringLiteral("<div class=wide>")), body.indexOf(QStringLiteral("section1_1 ")));
    EXPECT_TRUE(records.first().addedToGrid());
}

TEST_F(ResponsiveArrangementTest, ASingleItemFillsItsColumnWithTopAndBottomMargins)
{
    records = {record(QStringLiteral("only"), QRectF(20, 130, 200, 50))};
    const CodeWidgetHelper row = arrange();
    // The top margin is 130 - 100 = 30 and the bottom margin 300 - (130 + 50) = 120. Position,
    // left and top are removed, and both sizes become 100%.
    EXPECT_EQ(
        records.first().headerString(),
        QStringLiteral(".only{width:100%;height:100%;margin-top:30px;margin-top:30px;margin-bottom:120px;}"));
    EXPECT_TRUE(row.headerString().contains(records.first().headerString()));
}

TEST_F(ResponsiveArrangementTest, ItemsOfAColumnAreSpacedByTheirDistances)
{
    // The lower element is listed first to show that the records themselves are sorted from top to
    // bottom.
    records = {record(QStringLiteral("lower"), QRectF(10, 220, 100, 30)),
               record(QStringLiteral("upper"), QRectF(10, 110, 100, 40))};
    arrange();
    ASSERT_EQ(records.size(), 2);
    // Each gap is written once, as the bottom margin of the element above it: 110 - 100 = 10 on
    // top, then 220 - 150 = 70. The lower element keeps a top margin of 0 and gets 300 - 250 = 50
    // below.
    EXPECT_EQ(
        records.at(0).headerString(),
        QStringLiteral(".upper{width:100%;height:100%;margin-top:10px;margin-top:10px;margin-bottom:70px;}"));
    EXPECT_EQ(records.at(1).headerString(),
              QStringLiteral(".lower{width:100%;height:100%;margin-top:0;margin-bottom:50px;}"));
}

TEST_F(ResponsiveArrangementTest, ElementsKeepingTheirSizeOnlyLoseTheirPosition)
{
    CodeWidgetHelper kept = record(QStringLiteral("kept"), QRectF(20, 130, 200, 50));
    // Either flag is enough to keep the size and the zero margins: only left and top are taken
    // out. The two records lie in different columns, so each is alone in its own.
    kept.setResponsiveResizeFlag(1);
    CodeWidgetHelper field = record(QStringLiteral("field"), QRectF(320, 130, 200, 50));
    field.setNoMarginAddOnFlag(true);
    records = {kept, field};
    arrange();
    EXPECT_EQ(
        records.at(0).headerString(),
        QStringLiteral(".kept{position:absolute;width:200px;height:50px;margin-top:0;margin-bottom:0;}"));
    EXPECT_EQ(
        records.at(1).headerString(),
        QStringLiteral(".field{position:absolute;width:200px;height:50px;margin-top:0;margin-bottom:0;}"));
}

TEST_F(ResponsiveArrangementTest, ACellFitsItsTableHeaderIntoTheColumn)
{
    CodeWidgetHelper cell = record(QStringLiteral("cell"), QRectF(20, 130, 200, 50));
    // For a cell it is the table's header that is stretched and gets the margins 30 and 120. It is
    // then put in front of the cell's own header, which loses just left and top.
    cell.setPartOfTableFlag(true);
    cell.setTableHeaderString(
        QStringLiteral(".grid{position:absolute;width:200px;height:50px;margin-top:0px;margin-bottom:0px;}"));
    records = {cell};
    arrange();
    EXPECT_EQ(
        records.first().headerString(),
        QStringLiteral(".grid{width:100%;height:100%;margin-top:30px;margin-top:30px;margin-bottom:120px;}\n"
                       ".cell{position:absolute;width:200px;height:50px;margin-top:0;margin-bottom:0;}"));
}

// The start marker comes before the first column and the end marker after it, both inside the row.
// A single column 900 wide fills the section here.
TEST_F(ResponsiveArrangementTest, ASectionTemplateCarriesItsMarkersAroundTheFirstColumn)
{
    section->setGridType(QStringLiteral("sectionTemplate"));
    section->setCellHelperArray({column(0, 900)});
    EXPECT_EQ(
        arrange().bodyString(),
        QStringLiteral("<div class=\"container-fluid\">\n<div class=\"row section1\">\n\n"
                       "<!--SECTION TABLE START-->\n"
                       "<div class=\"section1_column section1_0 col-xs-12 col-sm-6 col-md-4 col-lg-3\">\n"
                       "\n</div>\n<!--SECTION TABLE END-->\n\n</div>\n\n</div>"));
}

TEST_F(ResponsiveArrangementTest, ColumnsOfDifferentColoursGetEqualHeights)
{
    // One red column beside a white one makes the difference visible, so a script sets equal
    // heights and the section's own rule carries no background colour.
    section->setCellHelperArray({column(0, 450, QStringLiteral("FF0000")), column(450, 450)});
    section->setInitialLaunchStateFlag(1);
    // The id keeps only the letters of this text: the quotes, the blank and the equals sign are
    // dropped, giving newsonclickx, so the value cannot close its attribute.
    section->setSectionIDString(QStringLiteral("news\" onclick=\"x"));
    const CodeWidgetHelper row = arrange();
    EXPECT_TRUE(row.headerString().startsWith(QStringLiteral(".section1{\npadding-top:10px;")));
    // Only the text before the first closing brace is searched, which is the section's rule; the
    // column rules after it do have background colours.
    EXPECT_FALSE(
        row.headerString().section(QLatin1Char('}'), 0, 0).contains(QStringLiteral("background-color")));
    EXPECT_TRUE(row.headerString().contains(QStringLiteral("\ndisplay:none;\n}")));
    EXPECT_TRUE(
        row.javaScriptString().contains(QStringLiteral("$(\".section1_column\").height(maxHeight);")));
    EXPECT_TRUE(row.bodyString().startsWith(
        QStringLiteral("<div class=\"container-fluid\">\n<div class=\"row section1\" id=\"newsonclickx\">")));
}

TEST_F(ResponsiveArrangementTest, ABackgroundPictureCoversTheSection)
{
    auto picture = TransformView::initWithFrame(QRectF());
    picture->setImageName(QStringLiteral("image3"));
    picture->setImageType(QStringLiteral("JPG"));
    // A picture that is not selectable is loaded from basetemplate. Unlike an image element it
    // gets no suffix after its name, and the extension keeps its capitals.
    picture->setSelectable(0);
    section->setTableBackgroundArray({picture});
    section->setTableBackgroundImage(picture);
    const QString header = arrange().headerString();
    EXPECT_TRUE(
        header.contains(QStringLiteral("background: url(basetemplate/image3.JPG) no-repeat center top;\n")));
    // The section's own height, as its table lays its cells out.
    EXPECT_TRUE(header.contains(QStringLiteral("min-height:") + Format::decimal(section->bounds().height()) +
                                QStringLiteral("px;")));
}

TEST_F(ResponsiveArrangementTest, MailSectionsAreTablesOfInlineStyles)
{
    DataCentre::mutableProfile().inlineStyleCode = true;
    section->setCellHelperArray(
        {column(0, 450, QStringLiteral("FF0000")), column(450, 450, QStringLiteral("CLEAR0"))});
    // Alignment 1 becomes vertical-align:middle on the cell; the second column leaves it unset and
    // writes none.
    section->cellHelperArray().first()->setVerticalAlignment(1);
    records = {record(QStringLiteral("only"), QRectF(20, 130, 200, 50))};
    const CodeWidgetHelper row = arrange();
    // In a mail the section keeps its colour although the column colours differ, and a CLEAR0
    // column writes no colour at all. The width of 33% agrees with four of twelve medium columns,
    // 33.3 cut down, and not with the 450 of 900 pixels a column covers.
    EXPECT_EQ(row.bodyString(),
              QStringLiteral(
                  "<table width=\"100%\" bgcolor=#EEEEEE style='padding-top:10px;padding-bottom:0px;"
                  "padding-left:0;padding-right:0;margin-left:0;margin-right:0;margin-top:0px;"
                  "margin-bottom:0px;-webkit-border-horizontal-spacing:0;-webkit-border-vertical-spacing:0;"
                  "border-collapse:separate;'>"
                  "<tr>\n"
                  "\n<td style=\"width:33%;background-color:#FF0000;vertical-align:middle;\" "
                  "class=\"columnContainer\">\n\n<div class=only></div>\n</td>"
                  "\n<td style=\"width:33%;\" class=\"columnContainer\">\n\n</td>\n</tr></table>\n\n"));
    // Styles travel inside the body, so neither class rules nor the script for equal heights is
    // returned, even with two column colours.
    EXPECT_TRUE(row.headerString().isEmpty());
    EXPECT_TRUE(row.javaScriptString().isEmpty());
}

TEST_F(ResponsiveArrangementTest, FormPiecesAndScriptsAreGatheredOnce)
{
    CodeWidgetHelper a = record(QStringLiteral("a"), QRectF(20, 130, 50, 20));
    a.setFormResponseBody(QStringLiteral("$form1 = $_POST['form1'];"));
    a.setJavaScriptString(QStringLiteral("<script>a()</script>"));
    // This record lies in the second column, so the response text it shares with the first is
    // recognised as a repeat across columns, not only within one.
    CodeWidgetHelper b = record(QStringLiteral("b"), QRectF(320, 130, 50, 20));
    b.setFormResponseBody(QStringLiteral("$form1 = $_POST['form1'];"));
    b.setFormMessageBody(QStringLiteral("'.$form1.'<p>"));
    records = {a, b};
    const CodeWidgetHelper row = arrange();
    EXPECT_EQ(row.formResponseBody(), QStringLiteral("$form1 = $_POST['form1'];"));
    EXPECT_EQ(row.formMessageBody(), QStringLiteral("'.$form1.'<p>"));
    EXPECT_EQ(row.javaScriptString(), QStringLiteral("\n<script>a()</script>"));
}

// A text box and a picture under it in the first column (100 to 300), as their own generators write them
// with zero top and bottom margins in the unit: the text 40 px below the column's top, the picture 40 px
// below the text and 30 px above the column's bottom. Answers the code that carries the styles: the
// class rules of a web page, the inline styles of a mail.
struct GeneratedPair {
    QString text;
    QString picture;
};

class GeneratedGapsTest : public ResponsiveArrangementTest {
protected:
    GeneratedPair arrangeGenerated(const QString& unit, int textTopMargin = 0)
    {
        auto text = std::make_shared<SKTText>();
        text->setTextType(QStringLiteral("Text"));
        text->setBounds(QRectF(20, 140, 200, 50));
        text->updateTextString(QStringLiteral("Spring is here"));
        auto picture = std::make_shared<SKTImage>();
        picture->setImageName(QStringLiteral("image0"));
        picture->setImageType(QStringLiteral("png"));
        picture->setSelectable(true);
        picture->setSlideShowNumber(-99);
        picture->setBounds(QRectF(20, 230, 200, 40));
        // The two graphics are of different classes, so the list holds pointers to their common
        // base to set the units on both.
        for (SKTGraphic* graphic : std::initializer_list<SKTGraphic*>{text.get(), picture.get()}) {
            graphic->setTopMarginType(unit);
            graphic->setBottomMarginType(unit);
            graphic->setLeftMarginType(unit);
            graphic->setRightMarginType(unit);
        }
        text->setTopMargin(textTopMargin);
        // The section stays last and therefore number 1, with the text and the picture in front of
        // it.
        page.graphics = {text, picture, section};
        CodeWidgetHelper pictureCode = ImageElementCode::generateImageCode(*picture, true, page);
        // The image generator leaves the rectangle empty, so it is set here by hand; without it
        // the arrangement could not tell where the picture lies.
        pictureCode.setRect(20, 230, 200, 40);
        records = {ResponsiveTextCode::generateTextViewCode(*text, page), pictureCode};
        arrange();
        // The profile decides where the styles are read from, so a test has to choose web page or
        // mail before it calls this method.
        const bool mail = DataCentre::profile().inlineStyleCode;
        const auto styles = [mail](const CodeWidgetHelper& code) {
            return mail ? code.bodyString() : code.headerString();
        };
        // The text lies above the picture, so it is still the first record after the arrangement
        // has sorted them.
        return {styles(records.at(0)), styles(records.at(1))};
    }
};

TEST_F(GeneratedGapsTest, ZeroMarginsInEveryUnitBecomeTheGapsOfWebPagesAndMails)
{
    // All four pairings of output and unit run in one test. Graphics and records are built anew on
    // each pass, so margins written in one pass do not carry over to the next.
    for (const bool mail : {false, true}) {
        for (const QString& unit : {QStringLiteral("%"), QStringLiteral("pixel")}) {
            SCOPED_TRACE((mail ? "mail, " : "web page, ") + unit.toStdString());
            DataCentre::mutableProfile().inlineStyleCode = mail;
            const GeneratedPair code = arrangeGenerated(unit);
            EXPECT_TRUE(code.text.contains(QStringLiteral("margin-top:40px;"))) << code.text.toStdString();
            EXPECT_TRUE(code.text.contains(QStringLiteral("margin-bottom:40px;"))) << code.text.toStdString();
            // Looking for the beginning of a zero margin catches 0, 0% and 0px alike; a leftover
            // one could override the gap, as later declarations win in a style.
            EXPECT_FALSE(code.text.contains(QStringLiteral("margin-bottom:0"))) << code.text.toStdString();
            EXPECT_TRUE(code.picture.contains(QStringLiteral("margin-bottom:30px;")))
                << code.picture.toStdString();
        }
    }
}

// A top margin the user gave the text stays as given; the gap below it still becomes its bottom margin.
TEST_F(GeneratedGapsTest, AMarginTheUserSetIsKept)
{
    // The text lies 40 pixels below the column's top, but its own 5 pixels are not zero and so are
    // not replaced. Margins are treated one by one, which is why the zero bottom margin still
    // changes.
    const GeneratedPair code = arrangeGenerated(QStringLiteral("pixel"), 5);
    EXPECT_TRUE(code.text.contains(QStringLiteral("margin-top:5px;"))) << code.text.toStdString();
    EXPECT_FALSE(code.text.contains(QStringLiteral("margin-top:40px;"))) << code.text.toStdString();
    EXPECT_TRUE(code.text.contains(QStringLiteral("margin-bottom:40px;"))) << code.text.toStdString();
}

TEST(ResponsiveArrangementQueries, AnswerForEmptyListsAndFindTheNextItem)
{
    const QRectF columnRect(0, 0, 100, 300);
    const QRectF item(0, 50, 100, 20);
    // With nothing else in the list an item is both topmost and bottommost, and an empty rectangle
    // stands for no next item.
    EXPECT_TRUE(ResponsiveArrangement::isThisTheTopMostItemInSection(item, columnRect, {}));
    EXPECT_TRUE(ResponsiveArrangement::isThisTheBottomMostItemInSection(item, columnRect, {}));
    EXPECT_EQ(ResponsiveArrangement::grabRectOfNextItemInSection(item, columnRect, {}), QRectF());

    // The item covers 50 to 70. The first record lies above it and the second below it; the third
    // is nearer, at 100, but starts at 200 and so lies outside the column, which ends at 100.
    CodeWidgetHelperList list = {record(QStringLiteral("x"), QRectF(0, 10, 50, 10)),
                                 record(QStringLiteral("y"), QRectF(0, 200, 50, 10)),
                                 record(QStringLiteral("z"), QRectF(200, 100, 50, 10))};
    EXPECT_FALSE(ResponsiveArrangement::isThisTheTopMostItemInSection(item, columnRect, list));
    EXPECT_FALSE(ResponsiveArrangement::isThisTheBottomMostItemInSection(item, columnRect, list));
    EXPECT_EQ(ResponsiveArrangement::grabRectOfNextItemInSection(item, columnRect, list),
              QRectF(0, 200, 50, 10));
    // A record already placed is passed over, and as no other one follows in the column, the
    // answer is the empty rectangle again.
    list[1].setAddedToGrid(true);
    EXPECT_EQ(ResponsiveArrangement::grabRectOfNextItemInSection(item, columnRect, list), QRectF());
}
