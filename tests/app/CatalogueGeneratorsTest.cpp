/*
 * Checks the HTML that the folder report and the photo and video grids produce from file records.
 * The text of a page is mostly written under the test's home and parsed again, so the XPath
 * queries see names and links as a browser would, with entities decoded; styles and exact markup
 * are compared in the raw text. The last test runs a page's own scripts in Chromium and reads the
 * result from the dumped document. The profile is shared by the whole process, so the fixture
 * resets it around each test.
 */
#include "CatalogueTestSupport.h"

#include "app/catalogues/FolderCatalogue.h"
#include "app/catalogues/GridCatalogue.h"
#include "document/Chromium.h"
#include "profile/DataCentre.h"
#include "support/VelkTest.h"

#include <QRegularExpression>

#include <QUrl>

// The page writers of the folder report and the photo and video grids, on records made by hand.

namespace {

class CatalogueGeneratorsTest : public VelkTest {
protected:
    void SetUp() override
    {
        VelkTest::SetUp();
        DataCentre::resetProfile();
    }
    void TearDown() override
    {
        // The reset here keeps a profile touched by one test from reaching the next fixture that
        // runs in the same process.
        DataCentre::resetProfile();
        VelkTest::TearDown();
    }

    // No file is made at the path. The byte count matters to the folder report, which measures it
    // against a threshold; the grid tests leave it at 0.
    static std::shared_ptr<VelkFileHelper> record(const QString& path, quint64 bytes = 0)
    {
        auto made = std::make_shared<VelkFileHelper>();
        made->setFilePath(path);
        made->setFileSizeBytes(bytes);
        made->setFileSize(QString::number(bytes) + QStringLiteral(" bytes"));
        made->setFileModDateString(QStringLiteral("Mar 01 2021"));
        return made;
    }

    // Each record carries two places: the original, with a blank in its folder name so that
    // percent-encoding shows, and a copy relative to the page. Numbers start at 0, so the third
    // photo is p2.jpg and its copy photo2.jpg.
    static VelkFileHelperList photos(int count)
    {
        VelkFileHelperList list;
        for (int n = 0; n < count; ++n) {
            list << record(QStringLiteral("/home/me/my photos/p%1.jpg").arg(n));
            list.last()->setUpdatedFilePath(QStringLiteral("photo/photo%1.jpg").arg(n));
        }
        return list;
    }

    // Writes the pages and parses them back, in page order.
    QList<std::shared_ptr<ParsedPage>> written(const QList<GridCatalogue::Page>& pages)
    {
        QList<std::shared_ptr<ParsedPage>> parsed;
        for (const GridCatalogue::Page& page : pages) {
            // Pages of the same name from an earlier call in the same test are written over.
            const QString path = pathInHome(QStringLiteral("grid/") + page.fileName);
            QDir().mkpath(QFileInfo(path).path());
            // This is a non-fatal check because gtest's ASSERT macros return without a value,
            // which a function that returns a list cannot do.
            EXPECT_TRUE(PageText::write(path, page.text));
            parsed << std::make_shared<ParsedPage>(path);
        }
        return parsed;
    }
};

// Choice 0 lists folders strictly above 1000000 bytes: 1000001 is in and exactly 1000000 is out.
// Under choice 1 even 5000000 bytes is not enough, so the table comes out empty.
TEST_F(CatalogueGeneratorsTest, FoldersAtOrBelowTheThresholdAreSkippedAndRowsCountListedOnes)
{
    const VelkFileHelperList folders = {
        record(QStringLiteral("/data/large"), 5000000), record(QStringLiteral("/data/just over"), 1000001),
        record(QStringLiteral("/data/exact"), 1000000), record(QStringLiteral("/data/tiny"), 10),
        record(QStringLiteral("/data/empty"), 0)};
    const struct {
        int segment;
        QStringList listed;
    } cases[] = {
        {0, {"/data/large", "/data/just over"}},
        {1, {}},
        // Past the listed choices only empty folders are left out.
        {4, {"/data/large", "/data/just over", "/data/exact", "/data/tiny"}},
        {-1, {"/data/large", "/data/just over", "/data/exact", "/data/tiny"}},
    };
    for (const auto& c : cases) {
        const FolderCatalogue::Report report =
            FolderCatalogue::page(folders, c.segment, QStringLiteral("/data"), QDateTime::currentDateTime());
        EXPECT_EQ(report.indexed, c.listed.size()) << c.segment;
        const QString path = pathInHome(QStringLiteral("catalog1.html"));
        ASSERT_TRUE(PageText::write(path, report.page));
        const ParsedPage page(path);
        EXPECT_EQ(page.texts("//tbody/tr/td[3]"), c.listed) << c.segment;
        // Row numbers run over the listed folders without gaps, whatever was skipped between them:
        // two listed folders give 1 and 2.
        QStringList numbers;
        for (int n = 1; n <= c.listed.size(); ++n)
            numbers << QString::number(n);
        EXPECT_EQ(page.texts("//tbody/tr/td[1]"), numbers) << c.segment;
        // The total counts every folder handed in, listed or not. For choice 0 the summary reads 5
        // in total, 2 indexed and 3 skipped; for choice 4 it reads 5, 4 and 1.
        const QStringList summary = page.texts("//div[@class='jumbotron']/ul/li");
        EXPECT_TRUE(summary.contains(QStringLiteral("Total: 5 folders"))) << summary.join(u'|').toStdString();
        EXPECT_TRUE(summary.contains(QStringLiteral("Indexed: %1 folders").arg(c.listed.size())));
        EXPECT_TRUE(summary.contains(QStringLiteral("Skipped: %1 folders").arg(5 - c.listed.size())));
    }
}

TEST_F(CatalogueGeneratorsTest, ANameWithMarkupShowsAsWrittenAndLinksToItself)
{
    // The name holds markup characters, a # that would start a fragment in a link, and %3, which a
    // chain of QString::arg calls would take for a place marker if the name were filled in before
    // a later argument. The %2 in the scanned path probes the same. At 2000000 bytes the folder
    // passes the threshold of choice 0.
    const QString odd = QStringLiteral("/data/a <b> & \"c\" #1 %3");
    const FolderCatalogue::Report report = FolderCatalogue::page(
        {record(odd, 2000000)}, 0, QStringLiteral("/data/<scan> %2"), QDateTime::currentDateTime());
    const QString path = pathInHome(QStringLiteral("catalog1.html"));
    ASSERT_TRUE(PageText::write(path, report.page));
    const ParsedPage page(path);
    // The parser decodes entities, so the cell equals the raw name only if the writer escaped it
    // exactly once.
    EXPECT_EQ(page.texts("//tbody/tr/td[3]"), QStringList{odd});
    const QStringList links = page.texts("//tbody/tr/td[4]/a/@href");
    ASSERT_EQ(links.size(), 1);
    EXPECT_FALSE(links.first().contains(u' '));
    EXPECT_TRUE(links.first().contains(QStringLiteral("a%20%3Cb%3E")));
    // Decoding must give back the whole path, including the # and the %3, which shows that the
    // percent sign itself was encoded too.
    EXPECT_EQ(QUrl::fromPercentEncoding(links.first().toUtf8()), odd);
    EXPECT_TRUE(
        page.texts("//div[@class='jumbotron']/ul/li").contains(QStringLiteral("Path: /data/<scan> %2")));
}

TEST_F(CatalogueGeneratorsTest, TheLibrariesComeOverHttps)
{
    // An empty folder list and a null date are enough here, since the page loads its libraries
    // whatever it lists.
    const FolderCatalogue::Report report = FolderCatalogue::page({}, 0, QStringLiteral("/d"), QDateTime());
    const QString path = pathInHome(QStringLiteral("catalog1.html"));
    ASSERT_TRUE(PageText::write(path, report.page));
    const ParsedPage page(path);
    const QStringList sources = page.texts("//link/@href") + page.texts("//script/@src");
    // The count is fixed before the loop, because a page without any source would otherwise pass
    // unchecked.
    ASSERT_EQ(sources.size(), 3);
    for (const QString& source : sources)
        EXPECT_TRUE(source.startsWith(QStringLiteral("https://"))) << source.toStdString();
}

// Choice 2 puts 30 photos on a page and choice 0 puts 10. So 31 photos give pages of 30 and 1,
// exactly 30 give one page with no empty one after it, and 25 give 10, 10 and 5.
TEST_F(CatalogueGeneratorsTest, PhotosArePagedWithAPaginationMarkingItsOwnPage)
{
    const struct {
        int photos;
        int segment;
        QList<int> perPage;
    } cases[] = {
        {31, 2, {30, 1}},
        {30, 2, {30}},
        {25, 0, {10, 10, 5}},
    };
    for (const auto& c : cases) {
        GridCatalogue::Choices choices;
        choices.perPageSegment = c.segment;
        const QList<GridCatalogue::Page> pages =
            GridCatalogue::pages(photos(c.photos), choices, QStringLiteral("photo"));
        // The fatal check keeps the page index below within the expected counts.
        ASSERT_EQ(pages.size(), c.perPage.size()) << c.photos;
        const auto parsed = written(pages);
        for (int p = 0; p < pages.size(); ++p) {
            EXPECT_EQ(pages[p].fileName, QStringLiteral("photo%1.html").arg(p + 1));
            EXPECT_EQ(parsed[p]->texts("//ul[@class='row']/li").size(), c.perPage[p])
                << c.photos << " page " << p;
            // A single page has no pagination at all, so the checks below apply only from two
            // pages up.
            if (pages.size() == 1) {
                EXPECT_FALSE(pages[p].text.contains(QStringLiteral("pagination")));
                continue;
            }
            EXPECT_EQ(parsed[p]->texts("//ul[@class='pagination']/li").size(), pages.size());
            EXPECT_EQ(parsed[p]->texts("//ul[@class='pagination']/li[@class='active']/a"),
                      QStringList{QString::number(p + 1)});
            // The last entry links to the last page itself: for 25 photos it is photo3.html on
            // each of the three pages.
            EXPECT_EQ(parsed[p]->texts("//ul[@class='pagination']/li/a/@href").last(),
                      QStringLiteral("photo%1.html").arg(pages.size()));
        }
    }
}

TEST_F(CatalogueGeneratorsTest, SourcesAreTheCopiesOrThePercentEncodedPlaces)
{
    GridCatalogue::Choices choices;
    choices.linkCopies = true;
    auto parsed = written(GridCatalogue::pages(photos(2), choices, QStringLiteral("photo")));
    EXPECT_EQ(parsed[0]->texts("//li/img/@src"),
              QStringList({QStringLiteral("photo/photo0.jpg"), QStringLiteral("photo/photo1.jpg")}));

    // The records still carry the paths of their copies, so it is the choice alone that decides
    // which place is linked.
    choices.linkCopies = false;
    parsed = written(GridCatalogue::pages(photos(2), choices, QStringLiteral("photo")));
    EXPECT_EQ(parsed[0]->texts("//li/img/@src"),
              QStringList({QStringLiteral("/home/me/my%20photos/p0.jpg"),
                           QStringLiteral("/home/me/my%20photos/p1.jpg")}));
}

// The same video path appears in two forms: percent-encoded as the source the browser loads, and
// unchanged in the button's data, where a person reads it.
TEST_F(CatalogueGeneratorsTest, AVideoNamedWithBlanksIsLinkedEncodedAndShownAsNamed)
{
    GridCatalogue::Choices choices;
    choices.kind = GridCatalogue::Kind::Video;
    choices.fileName = true;
    choices.timestamp = true;
    choices.pathButton = true;
    choices.title = QStringLiteral("Trips <2021> & more");
    const QString video = QStringLiteral("/films/summer trip.mp4");
    const auto parsed = written(GridCatalogue::pages({record(video)}, choices, QStringLiteral("video")));
    const ParsedPage& page = *parsed[0];
    EXPECT_EQ(page.texts("//video/source/@src"), QStringList{QStringLiteral("/films/summer%20trip.mp4")});
    // The order counts: the file name comes first and the date below it.
    EXPECT_EQ(page.texts("//li/center"),
              QStringList({QStringLiteral("summer trip.mp4"), QStringLiteral("Mar 01 2021")}));
    EXPECT_EQ(page.texts("//li/button/@title"), QStringList{QStringLiteral("summer trip.mp4")});
    EXPECT_EQ(page.texts("//li/button/@data-content"), QStringList{video});
    // The title's angle brackets and ampersand must be escaped in both the head and the heading,
    // or the parser would not give the same text back.
    EXPECT_EQ(page.texts("//title"), QStringList{choices.title});
    EXPECT_EQ(page.texts("//h1"), QStringList{choices.title});
}

// A browser skips a source of a type it cannot play: each source declares its own file's format.
TEST_F(CatalogueGeneratorsTest, EachVideoSourceDeclaresItsFilesType)
{
    const struct {
        const char* file;
        const char* type;
    } cases[] = {{"/films/a.webm", "video/webm"},     {"/films/b.ogg", "video/ogg"},
                 {"/films/c.MOV", "video/quicktime"}, {"/films/d.avi", "video/x-msvideo"},
                 {"/films/e.mp4", "video/mp4"},       {"/films/f.WEBM", "video/webm"},
                 {"/films/g.ogv", "video/ogg"},       {"/films/h.OGV", "video/ogg"}};
    // The cases mix upper and lower case suffixes, because the type must not depend on how the
    // suffix is written.
    VelkFileHelperList videos;
    QStringList expected;
    for (const auto& c : cases) {
        videos << record(QLatin1String(c.file));
        // The size is taken after the record was added, so copies are numbered from 1 and keep the
        // suffix as written: the third, c.MOV, becomes video/video3.MOV.
        videos.last()->setUpdatedFilePath(QStringLiteral("video/video%1.").arg(videos.size()) +
                                          QFileInfo(videos.last()->filePath()).suffix());
        expected << QLatin1String(c.type);
    }
    GridCatalogue::Choices choices;
    choices.kind = GridCatalogue::Kind::Video;
    // The source is the original in one pass and the copy in the other. Both have the same suffix,
    // so one list of types serves for both.
    for (bool linkCopies : {false, true}) {
        SCOPED_TRACE(linkCopies ? "copies linked" : "files linked where they are");
        choices.linkCopies = linkCopies;
        const auto parsed = written(GridCatalogue::pages(videos, choices, QStringLiteral("video")));
        EXPECT_EQ(parsed[0]->texts("//video/source/@type"), expected);
    }
}

TEST_F(CatalogueGeneratorsTest, ThemeAndAlignmentShapeTheHeading)
{
    GridCatalogue::Choices choices;
    choices.dark = true;
    choices.centredHeading = true;
    // The raw text is searched, so these checks also depend on the writer's spacing and line
    // breaks.
    const QString text = GridCatalogue::pages(photos(1), choices, QStringLiteral("photo")).first().text;
    EXPECT_TRUE(text.contains(QStringLiteral("background-color:#000 !important;")));
    EXPECT_TRUE(text.contains(QStringLiteral("color:#ffffff !important;")));
    EXPECT_TRUE(text.contains(QStringLiteral("<body>\n<center><div class=\"jumbotron\">")));
    choices.dark = false;
    choices.centredHeading = false;
    const QString light = GridCatalogue::pages(photos(1), choices, QStringLiteral("photo")).first().text;
    EXPECT_TRUE(light.contains(QStringLiteral("background-color:#eee !important;")));
    // With the div directly after the body tag, there is no room for the centring element of the
    // dark case.
    EXPECT_TRUE(light.contains(QStringLiteral("<body>\n<div class=\"jumbotron\">")));
}

// The dialog of a photo page in a browser: the last photo has no "next" link, and stepping back shows the one
// before it with both links. The browser has no network: the page loads this machine's jQuery and Bootstrap.
// The probe's ready handler runs after the page's own.
TEST_F(CatalogueGeneratorsTest, TheDialogStepsThroughThePhotosOfThePage)
{
    QString text =
        GridCatalogue::pages(photos(3), GridCatalogue::Choices(), QStringLiteral("photo")).first().text;
    // The pattern cannot cross a quote, so a match stays inside one attribute. The captured name
    // serves as folder and file: jquery becomes jquery/jquery.min.js.
    const QRegularExpression libraries(QStringLiteral("https://[^\"]*/(jquery|bootstrap)\\.min\\.js"));
    text.replace(libraries, QStringLiteral("file:///usr/share/javascript/\\1/\\1.min.js"));
    // Bootstrap's script lies one folder deeper than the pattern above puts it, so its address is
    // corrected in a second step, which must follow the first.
    text.replace(QStringLiteral("file:///usr/share/javascript/bootstrap/bootstrap.min.js"),
                 QStringLiteral("file:///usr/share/javascript/bootstrap/js/bootstrap.min.js"));
    // The script opens the third photo, notes the image source and the display of both links,
    // steps back once and notes them again. It leaves the two notes, parted by a semicolon, in an
    // attribute of the body, since the dumped document is all that the test gets back from the
    // browser.
    text.replace(QStringLiteral("</html>"), QStringLiteral(R"(<script>
$(function(){
var seen = function(){ return [$('#myModal img').attr('src'), $('a.next').css('display'), $('a.previous').css('display')].join(','); };
$('ul.row li:nth-child(3) img').trigger('click');
var probe = seen();
$('a.previous').trigger('click');
probe += ';' + seen();
document.body.setAttribute('data-probe', probe);
});
</script>
</html>)"));
    const QString path = pathInHome(QStringLiteral("lightbox/photo1.html"));
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(PageText::write(path, text));
    // Dropping the last two characters, the slash and the x, leaves the chromium folder itself.
    // The virtual time budget lets the page's scripts and timers run on before the document is
    // dumped.
    const QString dom = QString::fromUtf8(
        Chromium::run(pathInHome(QStringLiteral("chromium/x")).chopped(2),
                      {QStringLiteral("--dump-dom"), QStringLiteral("--virtual-time-budget=5000"),
                       QUrl::fromLocalFile(path).toString()}));
    const QRegularExpressionMatch probe =
        QRegularExpression(QStringLiteral("data-probe=\"([^\"]*)\"")).match(dom);
    // No match means that the probe did not run to its end, for example because a library failed
    // to load, so the dumped document is printed.
    ASSERT_TRUE(probe.hasMatch()) << dom.toStdString();
    // On p2.jpg, the last of three, the next link is hidden and the previous one shown; on p1.jpg
    // both are shown. The sources stay percent-encoded because the attribute is read as written.
    EXPECT_EQ(
        probe.captured(1),
        QStringLiteral("/home/me/my%20photos/p2.jpg,none,block;/home/me/my%20photos/p1.jpg,block,block"));
}

} // namespace
