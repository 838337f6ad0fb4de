/*
 * Checks the pages written by the responsive designers, as published markup, as rendered by a
 * browser, and as saved and opened again. Each fixture test places text boxes, tables and sections
 * on one document, then generates its page and examines the text, the parsed elements or the
 * measured layout. The browser tests write the page to a file, point its public libraries at local
 * copies and skip when the browser or a library is absent. The round trip tests compare the page
 * of a reopened document with that of the first one. The last test looks at the column clearing
 * style sheet alone.
 */
#include "document/writing/ResponsivePage.h"
#include "Chromium.h"
#include "HtmlParsing.h"
#include "PageAssemblyTestSupport.h"
#include "PageFixpoint.h"
#include "document/writing/PageLibraries.h"
#include "model/SKTTable.h"

#include <QCoreApplication>
#include <QTextDocument>

#include <QUrl>

namespace {

using namespace PageObjects;

const QString kEmailDesigner = QStringLiteral("Brevold Responsive Email Designer");

// The first row from the top at which the picture has the colour in column x; -1 when none has.
int firstRowOf(const QImage& picture, int x, const QColor& color)
{
    for (int y = 0; y < picture.height(); ++y) {
        // The match is exact, so blended pixels at an edge or around letters do not count as the
        // colour.
        if (picture.pixelColor(x, y) == color)
            return y;
    }
    return -1;
}

// Adds a shared two-section page to the designer fixture. Objects are placed in page coordinates,
// and a text belongs to the section column whose rectangle it lies in.
class ResponsivePageTest : public ResponsiveDesignerTest {
protected:
    // A page of two sections: a title row of one column, and a row of three coloured columns with a text in
    // each; a text outside every section is not on the published page.
    void addTwoSections()
    {
        add(textBox(QStringLiteral("Welcome"), QRectF(20, 20, 300, 40)));
        add(textBox(QStringLiteral("First"), QRectF(20, 120, 200, 40)));
        add(textBox(QStringLiteral("Second"), QRectF(320, 120, 200, 40)));
        add(textBox(QStringLiteral("Third"), QRectF(620, 120, 200, 40)));
        // At y 400 this box lies below the second section, which ends at 300.
        add(textBox(QStringLiteral("Nowhere"), QRectF(20, 400, 200, 40)));
        add(section(QRectF(0, 0, 900, 100),
                    {sectionColumn(QRectF(0, 0, 900, 100), 12, 12, 12, 12, QStringLiteral("FFFFFF"))}));
        // The last two widths are 4 of Bootstrap's 12 parts, so three columns share a row on wide
        // screens. The leading 12s give each column a full row on narrower ones. The three pure
        // colours let the browser test find each column by its pixels.
        add(section(QRectF(0, 100, 900, 200),
                    {sectionColumn(QRectF(0, 100, 300, 200), 12, 12, 4, 4, QStringLiteral("FF0000")),
                     sectionColumn(QRectF(300, 100, 300, 200), 12, 12, 4, 4, QStringLiteral("00FF00")),
                     sectionColumn(QRectF(600, 100, 300, 200), 12, 12, 4, 4, QStringLiteral("0000FF"))}));
    }
};

} // namespace

TEST_F(ResponsivePageTest, TheWebsitePageIsBootstrapRowsOfTheSections)
{
    addTwoSections();
    const QByteArray page = publishedPage();
    EXPECT_TRUE(htmlErrors(page).isEmpty()) << htmlErrors(page).join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(page.startsWith("<!DOCTYPE HTML>\n\n<html lang=\"en\">\n<head>\n<meta charset=\"UTF-8\">\n"));
    // The shared page sets no title of its own; the expected one is the text of the title row's
    // box.
    EXPECT_EQ(htmlTexts(page, "//title"), QStringList{QStringLiteral("Welcome")});
    // The numbers run down as the page goes on: the first row in the markup is section2 and the
    // second is section1.
    EXPECT_EQ(htmlTexts(page, "//div[contains(@class,'row')]/@class"),
              (QStringList{QStringLiteral("row section2"), QStringLiteral("row section1")}));
    EXPECT_EQ(htmlTexts(page, "//div[contains(@class,'col-md-4')]/div"),
              (QStringList{QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third")}));
    EXPECT_EQ(htmlTexts(page, "//div[contains(@class,'col-md-12')]/div"),
              QStringList{QStringLiteral("Welcome")});
    EXPECT_FALSE(page.contains("(null)"));
    EXPECT_FALSE(page.contains("Nowhere")) << "the published page shows only what lies in sections";
    EXPECT_FALSE(page.contains("<div id=content>") || page.contains("BACKGROUNDIMAGESTART"))
        << "it carries no placed objects and no trailer markers";
    EXPECT_TRUE(page.contains("$(\".section1_column\").height(maxHeight);"));
    EXPECT_TRUE(page.contains(".col-lg-4:nth-child(3n+1)"));
    EXPECT_TRUE(page.endsWith("</body>\n</html>"));
}

TEST_F(ResponsivePageTest, ColumnsStandSideBySideOnWideScreensAndStackOnNarrowOnes)
{
    if (!QFileInfo::exists(Chromium::kPath))
        GTEST_SKIP() << "Chromium is not installed";
    const QString bootstrap = PageLibraries::sourceOf(QStringLiteral("bootstrap.min.css"));
    // A null path means there is no local copy. Without the style sheet the columns would not be
    // laid out by Bootstrap, so the measurements would say nothing.
    if (bootstrap.isNull())
        GTEST_SKIP() << "no copy of Bootstrap on this machine";
    addTwoSections();
    // The browser has no network here: the public style sheet is read from the machine's copy.
    QByteArray page = publishedPage();
    page.replace("https://maxcdn.bootstrapcdn.com/bootstrap/3.3.4/css/bootstrap.min.css",
                 QUrl::fromLocalFile(bootstrap).toEncoded());
    const QString file = pathInHome(QStringLiteral("browser/home.html"));
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(page);
    out.close();
    const QString url = QUrl::fromLocalFile(file).toString();

    const auto shot = [&](int width) {
        const QString png = pathInHome(QStringLiteral("shot%1.png").arg(width));
        // Chopping two characters takes off "/x" and leaves a folder such as chromium/1200, so
        // each width runs with a folder of its own.
        Chromium::run(pathInHome(QStringLiteral("chromium/%1/x").arg(width)).chopped(2),
                      {QStringLiteral("--hide-scrollbars"), QStringLiteral("--screenshot=") + png,
                       QStringLiteral("--window-size=%1,900").arg(width), url});
        // One fixed pixel format without transparency keeps the exact colour comparisons
        // independent of how the PNG was stored.
        return QImage(png).convertToFormat(QImage::Format_RGB32);
    };
    const QColor red(0xFF, 0, 0), green(0, 0xFF, 0), blue(0, 0, 0xFF);

    const QImage wide = shot(1200);
    ASSERT_FALSE(wide.isNull());
    // The samples at x 200, 600 and 1000 are the middles of three 400 pixel columns in a 1200
    // pixel window. The other two are read two rows below the top of the red, clear of its edge.
    const int row = firstRowOf(wide, 200, red);
    ASSERT_GE(row, 0);
    EXPECT_EQ(wide.pixelColor(600, row + 2), green);
    EXPECT_EQ(wide.pixelColor(1000, row + 2), blue);

    // At 400 pixels the window is below Bootstrap's medium breakpoint of 992, so the widths of 4
    // do not apply and the columns stack. One x position then serves for finding all three
    // colours.
    const QImage narrow = shot(400);
    ASSERT_FALSE(narrow.isNull());
    const int redRow = firstRowOf(narrow, 200, red);
    const int greenRow = firstRowOf(narrow, 200, green);
    const int blueRow = firstRowOf(narrow, 200, blue);
    // Checking red for -1 is enough: green has to lie below red and blue below green, so a missing
    // colour fails one of the next two comparisons.
    ASSERT_GE(redRow, 0);
    EXPECT_GT(greenRow, redRow);
    EXPECT_GT(blueRow, greenRow);
    // Side by side, a third of 400 pixels would end near 133, so red at x 350 shows the column is
    // not sharing its row.
    EXPECT_EQ(narrow.pixelColor(350, redRow + 2), red) << "a stacked column takes the whole width";
}

// Follows the clear colour through both page texts, then through a save and a reopening. Text box,
// snippet, section and columns all carry it, so each place that writes a colour is exercised.
TEST_F(ResponsivePageTest, ClearColoursAreWrittenTransparentAndOpenAgainClear)
{
    const QString clear = QStringLiteral("CLEAR0");
    auto box = textBox(QStringLiteral("Boxed"), QRectF(20, 20, 300, 40));
    box->setBackgroundHexColorString(clear);
    box->setBorderHexColorString(clear);
    box->setHoverColorString(clear);
    box->setHoverTextColorString(QStringLiteral("336699"));
    auto snippet = textBox(QStringLiteral("<b>Snippet</b>"), QRectF(320, 20, 200, 40), QStringLiteral("HTMLSnippet"));
    snippet->setTextHexColorString(clear);
    snippet->setBorderHexColorString(clear);
    snippet->setHoverColorString(clear);
    add(box);
    add(snippet);
    auto row = section(QRectF(0, 0, 900, 100), {sectionColumn(QRectF(0, 0, 450, 100), 12, 6, 6, 6, clear),
                                                 sectionColumn(QRectF(450, 0, 450, 100), 12, 6, 6, 6, clear)});
    row->setBackgroundHexColorString(clear);
    add(row);

    // No browser reads "#CLEAR0": the stored and the published page write the clear colour "transparent".
    const QString stored = storedPage();
    const QByteArray published = publishedPage();
    for (const QString& page : {stored, QString::fromUtf8(published)}) {
        // Case is ignored so that a lower-case spelling of the colour is caught as well.
        EXPECT_FALSE(page.contains(QStringLiteral("#CLEAR0"), Qt::CaseInsensitive)) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral(":transparent"))) << page.toStdString();
    }
    EXPECT_TRUE(stored.contains(QStringLiteral("border-color:transparent")));
    // Writing the page changes none of its colours.
    EXPECT_EQ(box->borderHexColorString(), clear);
    EXPECT_EQ(snippet->borderHexColorString(), clear);

    PageFixpoint::save(document, location);
    std::unique_ptr<SKTDocument> opened = PageFixpoint::open(location);
    // The text box (a snippet opens in the editor's own code look).
    QStringList borders, backgrounds;
    for (const auto& graphic : opened->graphics()) {
        const auto text = std::dynamic_pointer_cast<SKTText>(graphic);
        // The cast gives null for objects that are not texts, such as the section, and the type
        // check leaves out the snippet. The one plain text box remains.
        if (text && text->textType() != QLatin1String("HTMLSnippet")) {
            borders << graphic->borderHexColorString();
            backgrounds << graphic->backgroundHexColorString();
        }
    }
    // Comparing whole lists also checks that exactly one such box came back, not just that its
    // colour is right.
    EXPECT_EQ(borders, QStringList{clear});
    EXPECT_EQ(backgrounds, QStringList{clear});
}

TEST_F(ResponsivePageTest, ATwoColumnSectionOfTextFitsAPhoneScreenWithItsColumnsStacked)
{
    if (!QFileInfo::exists(Chromium::kPath))
        GTEST_SKIP() << "Chromium is not installed";
    add(textBox(QStringLiteral("Left column text that is long enough to wrap on a phone screen"),
                QRectF(20, 20, 400, 60)));
    add(textBox(QStringLiteral("Right column text"), QRectF(470, 20, 400, 60)));
    add(section(QRectF(0, 0, 900, 120),
                {sectionColumn(QRectF(0, 0, 450, 120), 12, 6, 6, 6, QStringLiteral("FFFFFF")),
                 sectionColumn(QRectF(450, 0, 450, 120), 12, 6, 6, 6, QStringLiteral("FFFFFF"))}));
    QByteArray page = publishedPage();
    // The browser has no network here: every public library is read from the machine's copy.
    for (const Chromium::PublicLibrary& library : Chromium::kPublicLibraries) {
        // The loop covers each listed library, and one missing copy skips the test, since the page
        // could otherwise wait for or lack a script or style that shapes its layout.
        const QString local = PageLibraries::sourceOf(QString::fromLatin1(library.local));
        if (local.isNull())
            GTEST_SKIP() << "no copy of " << library.local << " on this machine";
        page.replace(library.cdn, QUrl::fromLocalFile(local).toEncoded());
    }
    // What the page measured once laid out in a frame as wide as a phone (a browser window is never that
    // narrow), written where the dumped document of the frame's parent shows it.
    page.replace("</body>",
                 "<script>window.addEventListener('load', function() {"
                 "var c = document.querySelectorAll('[class*=section1_column]');"
                 "parent.document.body.setAttribute('data-measured', [document.documentElement.scrollWidth,"
                 "window.innerWidth, c[0].getBoundingClientRect().top, c[1].getBoundingClientRect().top,"
                 "c[0].getBoundingClientRect().width, c[1].getBoundingClientRect().left].join(' '));"
                 "});</script></body>");
    const QString file = pathInHome(QStringLiteral("phone/home.html"));
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(page);
    out.close();
    // The frame page stands beside home.html because its iframe names that file by a relative
    // path.
    const QString phone = pathInHome(QStringLiteral("phone/phone.html"));
    QFile frame(phone);
    ASSERT_TRUE(frame.open(QIODevice::WriteOnly));
    frame.write("<!DOCTYPE html><html><body style='margin:0'><iframe src='home.html' "
                "style='width:390px;height:844px;border:0'></iframe></body></html>");
    frame.close();

    // Chromium treats file pages as separate origins, so without the file access switch the framed
    // script could not write to its parent's body. The virtual time budget lets the page load and
    // run its load handler before the document is dumped.
    const QByteArray dom = Chromium::run(
        pathInHome(QStringLiteral("chromium/phone/x")).chopped(2),
        {QStringLiteral("--allow-file-access-from-files"), QStringLiteral("--window-size=800,900"),
         QStringLiteral("--virtual-time-budget=5000"), QStringLiteral("--dump-dom"),
         QUrl::fromLocalFile(phone).toString()});
    const QStringList measured = htmlTexts(dom, "//body/@data-measured").value(0).split(u' ');
    // If the script never reported, value(0) is an empty string and splitting it gives one part
    // instead of six. Stopping here keeps the indexing below within range and prints the page that
    // was dumped.
    ASSERT_EQ(measured.size(), 6) << dom.toStdString();
    const double scrollWidth = measured[0].toDouble(), viewport = measured[1].toDouble();
    const double firstTop = measured[2].toDouble(), secondTop = measured[3].toDouble();
    const double firstWidth = measured[4].toDouble(), secondLeft = measured[5].toDouble();
    // Confirms that the page really was laid out at the frame's 390 pixels and not at the 800
    // pixel window, since the comparisons below use this width.
    EXPECT_EQ(viewport, 390);
    EXPECT_LE(scrollWidth, viewport) << "the page scrolls sideways";
    EXPECT_GT(secondTop, firstTop) << "the second column stands under the first";
    EXPECT_EQ(firstWidth, viewport) << "a stacked column takes the whole width";
    // Side by side, the second column would start halfway across, at 195; stacked, it starts at
    // the left edge.
    EXPECT_EQ(secondLeft, 0);
}

// The same two sections as the website test, written by the email designer. The designer is chosen
// before anything is placed, and the result must hold none of the Bootstrap class names, with
// widths and colours given in each cell's own style.
TEST_F(ResponsivePageTest, TheEmailPageIsMadeOfInlineTablesOnly)
{
    launchAs(kEmailDesigner);
    addTwoSections();
    const QByteArray page = publishedPage();
    EXPECT_TRUE(htmlErrors(page).isEmpty()) << htmlErrors(page).join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(htmlTexts(page, "//*[contains(@class,'col-') or contains(@class,'row') or "
                                "contains(@class,'container')]")
                    .isEmpty());
    EXPECT_EQ(htmlTexts(page, "//td[@class='columnContainer']/div"),
              (QStringList{QStringLiteral("Welcome"), QStringLiteral("First"), QStringLiteral("Second"),
                           QStringLiteral("Third")}));
    // Index 0 is the title cell, so index 1 is the first coloured column. Its 4 of 12 parts are
    // 33.3 percent, written as the whole number 33.
    EXPECT_EQ(htmlTexts(page, "//td[@class='columnContainer']/@style").value(1),
              QStringLiteral("width:33%;background-color:#FF0000;"));
    EXPECT_TRUE(page.contains(
        "@media only screen and (max-width: 480px){\n.columnContainer{\ndisplay:block !important;"));
    EXPECT_FALSE(page.contains("nth-child")) << "no column clearing for mail";
    EXPECT_TRUE(page.endsWith("</td></tr>\n</table>\n</body>\n</html>"));
}

// Generating a page must leave nothing behind in the document: a counter or name carried over from
// the first run would show as a difference in the second.
TEST_F(ResponsivePageTest, PublishingTwiceWritesTheSamePage)
{
    addTwoSections();
    EXPECT_EQ(document.generateSourceCode(QStringLiteral("home"), 1),
              document.generateSourceCode(QStringLiteral("home"), 1));
}

// Saves two texts outside any section, opens them in a fresh document and saves again elsewhere.
// Both the published text and the saved file must come out unchanged, including characters that
// HTML has to escape.
TEST_F(ResponsivePageTest, ThePageRoundTrips)
{
    auto box = textBox(QStringLiteral("Kept <as> typed & more"), QRectF(20, 20, 300, 40));
    box->setTextHexColorString(QStringLiteral("CLEAR0"));
    add(box);
    add(textBox(QStringLiteral("Second line"), QRectF(20, 120, 200, 40)));
    // Generated before saving, so it stands for the document as edited and can be compared with
    // what the reopened one generates.
    const QString published = document.generateSourceCode(QStringLiteral("home"), 1);
    ASSERT_TRUE(document.saveThisPage(location, 0));
    const QString saved = pageTextIn(location, QStringLiteral("home.html"));
    ASSERT_FALSE(saved.isEmpty());

    SKTDocument opened;
    opened.setFileLocation(location);
    ASSERT_TRUE(opened.refreshDocument());
    // Lets work queued on the event loop while opening finish before the objects are read.
    QCoreApplication::processEvents();
    ASSERT_EQ(opened.graphics().size(), 2);
    EXPECT_EQ(opened.graphics().at(0)->textString(), QStringLiteral("Kept <as> typed & more"));
    // A clear text colour does not survive the round trip: CLEAR0 went in and black comes back,
    // while the published page stays equal.
    EXPECT_EQ(opened.graphics().at(0)->textHexColorString(), QStringLiteral("000000"));
    EXPECT_EQ(opened.generateSourceCode(opened.pageName(), 1), published);
    // A separate path keeps the first saved page on disk apart from the second, so the comparison
    // is between two independent saves.
    const QString copy = pathInHome(QStringLiteral("copies/home.velk"));
    ASSERT_TRUE(opened.saveThisPage(copy, 0));
    EXPECT_EQ(pageTextIn(copy, QStringLiteral("home.html")), saved);
}

TEST_F(ResponsivePageTest, APageOfSectionsRoundTrips)
{
    addTwoSections();
    const QString published = document.generateSourceCode(QStringLiteral("home"), 1);
    ASSERT_TRUE(document.saveThisPage(location, 0));
    const QString saved = pageTextIn(location, QStringLiteral("home.html"));
    ASSERT_FALSE(saved.isEmpty());

    SKTDocument opened;
    opened.setFileLocation(location);
    ASSERT_TRUE(opened.refreshDocument());
    QCoreApplication::processEvents();
    EXPECT_TRUE(opened.savingRefusal().isEmpty());
    // Seven objects: five texts and two sections. The text outside the sections counts too, since
    // it is saved with the document although it is not published.
    ASSERT_EQ(opened.graphics().size(), document.graphics().size());
    EXPECT_EQ(opened.generateSourceCode(opened.pageName(), 1), published);
    const QString copy = pathInHome(QStringLiteral("copies/home.velk"));
    ASSERT_TRUE(opened.saveThisPage(copy, 0));
    const QStringList again = pageTextIn(copy, QStringLiteral("home.html")).split(QLatin1Char('\n'));
    const QStringList first = saved.split(QLatin1Char('\n'));
    // Comparing line by line stops at the first difference and names its line, counted from 0. The
    // loop ends with the shorter text, so the sizes are compared afterwards to catch missing or
    // extra lines at the end.
    for (qsizetype i = 0; i < std::min(again.size(), first.size()); ++i)
        ASSERT_EQ(again.at(i).toStdString(), first.at(i).toStdString()) << "line " << i;
    EXPECT_EQ(again.size(), first.size());
}

// Builds one row of two cells holding "Cell <0>" and "Cell <1>", places the table inside a section
// and checks that the cells are not also written as loose texts of the column.
TEST_F(ResponsivePageTest, ATableInASectionShowsItsCellsOnlyThroughItsGrid)
{
    myTextViewList cells;
    for (int column = 0; column < 2; ++column) {
        auto cell = myTextView::initWithFrame(QRectF(0, 0, 100, 30));
        cell->setRowSpot(0);
        cell->setColumnSpot(column);
        cell->setWidth(100);
        cell->setHeight(30);
        cell->setTextStorage(std::make_shared<QTextDocument>(QStringLiteral("Cell <%1>").arg(column)));
        cell->setTextColorString(QStringLiteral("000000"));
        cell->setBackgroundHexColorString(QStringLiteral("CLEAR0"));
        cells << cell;
    }
    auto table = std::make_shared<SKTTable>();
    // The table takes its geometry and counts as strings. The two cells must agree with the one
    // row and two columns given here, through the row and column spots set above.
    table->initWithProperties({{QStringLiteral("bounds"), QStringLiteral("{{20, 20}, {200, 30}}")},
                               {QStringLiteral("numOfColumns"), QStringLiteral("2")},
                               {QStringLiteral("numOfRows"), QStringLiteral("1")},
                               {QStringLiteral("cellArray"), QVariant::fromValue(cells)}});
    add(table);
    add(section(QRectF(0, 0, 900, 100),
                {sectionColumn(QRectF(0, 0, 900, 100), 12, 12, 12, 12, QStringLiteral("FFFFFF"))}));
    const QByteArray page = publishedPage();
    // Counts the escaped text of the first cell: a second copy outside the grid would make it 2,
    // and unescaped angle brackets would make it 0.
    EXPECT_EQ(page.count("Cell &lt;0&gt;"), 1) << page.toStdString();
    EXPECT_EQ(htmlTexts(page, "//div[contains(@class,'col-md-12')]//td").size(), 2);
}

TEST(ColumnClearing, EachBreakpointClearsItsOwnClassOnly)
{
    const QString css = ResponsivePage::columnClearingCss();
    // A row holds 12 divided by the width columns, and the next one starts a new line. Width 3
    // gives 4 to a row, so 4n+1 clears columns 1, 5, 9 and so on, keeping a tall column from
    // catching the next line.
    EXPECT_TRUE(css.startsWith(QStringLiteral(
        "@media (min-width:767px){\n.col-sm-1:nth-child(12n+1),.col-sm-2:nth-child(6n+1),"
        ".col-sm-3:nth-child(4n+1),.col-sm-4:nth-child(3n+1),.col-sm-6:nth-child(2n+1){clear: left;}\n"
        ".col-md-1:nth-child(12n+1),")))
        << css.toStdString();
    // A 1000 pixel wide screen matches both the 767 and the 992 block, so the order counts: a
    // block clears the columns of its own size first and then goes on to name the other sizes.
    EXPECT_TRUE(css.contains(QStringLiteral("@media (min-width:992px){\n.col-md-1:nth-child(12n+1)")));
    EXPECT_TRUE(css.contains(QStringLiteral(".col-lg-6:nth-child(2n+1){clear: left;}\n.col-sm-1")));
    // One block for each of the small, medium and large column classes.
    EXPECT_EQ(css.count(QStringLiteral("@media")), 3);
}
