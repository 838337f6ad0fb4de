/*
 * Feeds page texts to SKTDocument::presentObjects and checks both of its results: the settings
 * left in the document and the list of records it returns. Most tests describe a page as a
 * StoredPage, which the fixture writes to disk, reads back and presents; tests that need damaged
 * or unusual text call presentObjects themselves. Records come back with the highest z-index
 * first, so the z values given in the rules, not the order of the rules, decide the index a test
 * looks at. One document serves all loads of a test, and several tests rely on what an earlier
 * load or setter left in it.
 */
#include "DocumentTestSupport.h"
#include "PageFileTestSupport.h"
#include "PageLoaderTestSupport.h"

#include "document/core/DocumentAlerts.h"
#include "document/files/PageLimits.h"
#include "platform/ReadableFonts.h"
#include "model/records/LineView.h"
#include "model/records/OuterSlideShow.h"
#include "model/records/TransformView.h"
#include "model/records/myTextView.h"
#include "profile/services/HexColor.h"

#include <QFile>

namespace {

// A window that remembers what the loader asked of it.
class LoaderWindow : public PlainDocumentWindow {
public:
    // Keeps just the latest size. Until the loader confirms one, confirmedSize is the invalid
    // default QSize, which equals none of the sizes expected below.
    void setConfirmedCanvasSize(int width, int height) override { confirmedSize = QSize(width, height); }
    void adjustCanvasSizeType() override { calls << QStringLiteral("adjustCanvasSizeType"); }
    void setCurrentTemplateSelectionValue() override
    {
        calls << QStringLiteral("setCurrentTemplateSelectionValue");
    }
    QString openWebsiteFolderTempPath() const override { return website; }

    QSize confirmedSize;
    QString website;
};

// Builds the rule for class text<number>. The extra properties go last, after the position and the
// fixed size of 100 by 30, so a test adds only what it is about. Give each rule its own z, since z
// fixes where its record appears in the result.
QString textRule(int number, int left, int top, int z, const QList<std::pair<QString, QString>>& extra = {})
{
    auto properties = textBoxProperties(left, top, z);
    properties << QList<std::pair<QString, QString>>{{"width", "100px"}, {"height", "30px"}} << extra;
    return ruleLine(QStringLiteral(".text%1").arg(number), properties);
}

// The name serves as both the class selector and the imagename property. Calling this twice with
// one name therefore describes two images that share a name, which the renaming test uses.
QString imageRule(const QString& name, int z, const QList<std::pair<QString, QString>>& extra = {})
{
    QList<std::pair<QString, QString>> properties = {
        {"position", "absolute"}, {"left", "5px"},      {"top", "6px"},    {"z-index", QString::number(z)},
        {"imagename", name},      {"imagetype", "png"}, {"width", "40px"}, {"height", "30px"}};
    return ruleLine(u'.' + name, properties << extra);
}

// Gives null both when the index is past the end and when the record is of another kind. Check the
// list size or the pointer before using the result, or a failed expectation turns into a crash.
template <class Record> std::shared_ptr<Record> recordAt(const ElementRecordList& records, int index)
{
    return std::dynamic_pointer_cast<Record>(records.value(index));
}

class PageLoaderTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        // The factory has to be in place before makeWindowControllers runs. It notes the raw
        // pointer while handing ownership away, so window is only for looking at the controller
        // and must not be deleted here.
        SKTDocument::setWindowControllerFactory([this](SKTDocument&) {
            auto made = std::make_unique<LoaderWindow>();
            window = made.get();
            return made;
        });
        document.makeWindowControllers();
        // These are the sizes a page without a fixed canvas is expected to fall back on: 1000 by
        // 700 in the canvas test below.
        document.canvasState().canvasWidth = 1000;
        document.canvasState().canvasHeight = 700;
    }

    // Writes the page to work/<name>.html and reads it back, so the text passes through the same
    // encoding and decoding as a stored page. The name decides how the page is treated:
    // "basetemplate" loads it as the base template itself. Settings from an earlier load stay in
    // the document unless this one replaces them.
    ElementRecordList load(const StoredPage& page, const QString& name = QStringLiteral("home"))
    {
        const QString path = page.write(pathInHome(QStringLiteral("work")), name);
        document.setPagePath(path);
        return document.presentObjects(PageText::read(path), name, {}, name, path);
    }

    SKTDocument document;
    LoaderWindow* window = nullptr;
};

TEST_F(PageLoaderTest, ReadsThePageSettingsOfHeadAndTrailer)
{
    StoredPage page;
    // The two leading spaces are expected to be gone from the code read back, while the line break
    // inside it stays.
    page.customHeaderCode = QStringLiteral("  <script>var a = 1;</script>\n<meta name=\"x\">");
    page.pageColor = QStringLiteral("336699");
    // The two widths differ on purpose: the expected web page width is the viewport's 980, not the
    // 900 of the content rule, whose automatic margins are what centres the page.
    page.rules << QStringLiteral(
                      "#content{position:relative;width:900px;margin-left:auto;margin-right:auto;}")
               << QStringLiteral("<meta name='viewport' content='width=980'>");
    page.trailer << QString() << QStringLiteral("<!--PUBLISHEXTSTART==php==PUBLISHEXTEND-->")
                 << QStringLiteral("<!--PAGETITLESTART==Fruit==PAGETITLEEND-->")
                 << QStringLiteral("<!--FIXEDCANVASSTART==1==FIXEDCANVASEND-->")
                 << QStringLiteral("<!--DOCSPECIFIC_WIDTH==800==DOCSPECIFIC_WIDTH_END-->")
                 << QStringLiteral("<!--DOCSPECIFIC_HEIGHT==600==DOCSPECIFIC_HEIGHT_END-->")
                 << QStringLiteral("<!--CANVAS_SIZE_TYPE==Standard==CANVAS_SIZE_TYPE_END-->");
    EXPECT_TRUE(load(page).isEmpty());

    EXPECT_EQ(document.customHeaderCode(), QStringLiteral("<script>var a = 1;</script>\n<meta name=\"x\">"));
    // This test sets no keywords, description or encoding, so these three expectations depend on
    // what StoredPage writes by default.
    EXPECT_EQ(document.metaKeywords(), QStringLiteral("apples, pears"));
    EXPECT_EQ(document.metaDescription(), QStringLiteral("A page about fruit"));
    EXPECT_EQ(document.encodingType(), QStringLiteral("Win-1251"));
    EXPECT_EQ(document.webPageWidth(), 980);
    EXPECT_EQ(document.centreFlag(), 1);
    EXPECT_EQ(document.pageColorHexString(), QStringLiteral("336699"));
    EXPECT_EQ(document.pageColor(), DataCentre::colorWithHexString("336699"));
    EXPECT_EQ(document.docSpecificFixedCanvasFlag(), 1);
    EXPECT_EQ(document.docSpecificPageWidth(), 800);
    EXPECT_EQ(document.docSpecificPageHeight(), 600);
    // With the fixed canvas flag at 1 the window gets the page's own 800 by 600 instead of the
    // 1000 by 700 from SetUp.
    EXPECT_EQ(window->confirmedSize, QSize(800, 600));
    EXPECT_EQ(document.canvasState().mailCanvasType, QStringLiteral("Standard"));
    EXPECT_FALSE(document.usingBootStrapFlag());
    // Reading alone must not mark the document as changed; compare the renaming of images below,
    // which raises the counter to 1.
    EXPECT_EQ(document.documentChangedCounter(), 0);
}

TEST_F(PageLoaderTest, AnUnfixedCanvasTakesTheProductsSizeAndMailProductsTheirWidth)
{
    // With these presets on, the canvas size type picks the width: Flex gives 900 and Standard
    // gives 700.
    DataCentre::mutableProfile().mailCanvasPresets = true;
    StoredPage page;
    page.trailer << QStringLiteral("<!--FIXEDCANVASSTART==0==FIXEDCANVASEND-->")
                 << QStringLiteral("<!--CANVAS_SIZE_TYPE==Flex==CANVAS_SIZE_TYPE_END-->");
    load(page);
    // The window is asked for the 1000 by 700 of SetUp even though the canvas width ends at 900
    // after the same load.
    EXPECT_EQ(window->confirmedSize, QSize(1000, 700));
    EXPECT_EQ(document.docSpecificFixedCanvasFlag(), 0);
    EXPECT_EQ(document.canvasState().canvasWidth, 900);
    EXPECT_TRUE(window->calls.contains(QStringLiteral("adjustCanvasSizeType")));
    // The whole trailer is replaced, not extended, so the Flex line of the first load cannot
    // decide the second.
    page.trailer = QStringList{QStringLiteral("<!--CANVAS_SIZE_TYPE==Standard==CANVAS_SIZE_TYPE_END-->")};
    load(page);
    EXPECT_EQ(document.canvasState().canvasWidth, 700);
}

TEST_F(PageLoaderTest, ObjectsComeBackWithTextsLinksAndImagesHighestFirst)
{
    StoredPage page;
    page.bootstrap = true;
    // The z values are deliberately out of step with the rules: text1 has 7, snippet0 6, image2 5,
    // text0 3, slideshow0 2 and line0 1. That order gives the indexes 0 to 5 used below.
    page.rules << textRule(0, 10, 20, 3) << textRule(1, 10, 80, 7, {{"indentFlag", "1"}})
               << imageRule(QStringLiteral("image2"), 5)
               << ruleLine(".line0", {{"position", "absolute"},
                                      {"lineOriginX", "1"},
                                      {"lineOriginY", "2"},
                                      {"lineEndX", "3"},
                                      {"lineEndY", "4"},
                                      {"z-index", "1"}})
               << ruleLine(".snippet0", {{"position", "absolute"},
                                         {"left", "1px"},
                                         {"top", "1px"},
                                         {"z-index", "6"},
                                         {"width", "10px"},
                                         {"height", "10px"},
                                         {"nlines", "2"}})
               << ruleLine(".slideshow0", {{"position", "absolute"},
                                           {"left", "1px"},
                                           {"top", "1px"},
                                           {"z-index", "2"},
                                           {"width", "10px"},
                                           {"height", "10px"}});
    // The line object and the slide show have no markup here; their rules alone must be enough to
    // bring them back. The snippet's two inner lines match its nlines of 2.
    page.body
        << QStringLiteral("<div class=text0><a href=page2.html target=_blank>a &lt; b<br>second</a></div>")
        << QStringLiteral("<div class=text1>  indented</div>")
        << QStringLiteral(
               "<div class=image2><a href=http://example.com target=_top><img src=\"home/image2@2x.png\""
               " class=\"img-responsive\" alt=\"A pear\"></a></div>")
        << QStringLiteral("<div class=snippet0>") << QStringLiteral("<b>bold</b>")
        << QStringLiteral("<i>it</i>") << QStringLiteral("</div>");
    const ElementRecordList records = load(page);

    QList<int> tags;
    for (const auto& record : records)
        tags << record->tag();
    // Each record's tag equals the z-index of its rule, so this one list checks both the tags and
    // the sorting.
    EXPECT_EQ(tags, (QList<int>{7, 6, 5, 3, 2, 1}));
    EXPECT_TRUE(document.usingBootStrapFlag());

    auto first = recordAt<myTextView>(records, 3);
    ASSERT_TRUE(first);
    // Entities are decoded and <br> becomes a line break, so "a &lt; b<br>second" reads as two
    // lines.
    EXPECT_EQ(first->textView()->string(), QStringLiteral("a < b\nsecond"));
    EXPECT_EQ(first->link(), QStringLiteral("page2.html"));
    EXPECT_EQ(first->linkOption(), QStringLiteral("_blank"));
    auto indented = recordAt<myTextView>(records, 0);
    // The body has two spaces before the word, but the box with indentFlag 1 gives back four.
    EXPECT_EQ(indented->textView()->string(), QStringLiteral("    indented"));
    auto snippet = recordAt<myTextView>(records, 1);
    // A snippet keeps its markup as text, unlike the ordinary boxes, and its lines are joined by a
    // line break.
    EXPECT_EQ(snippet->textView()->string(), QStringLiteral("<b>bold</b>\n<i>it</i>"));
    auto image = recordAt<TransformView>(records, 2);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->link(), QStringLiteral("http://example.com"));
    // The target _top in the markup comes back as _self, whereas _blank on the first text box is
    // kept.
    EXPECT_EQ(image->linkOption(), QStringLiteral("_self"));
    EXPECT_EQ(image->altText(), QStringLiteral("A pear"));
    EXPECT_TRUE(recordAt<OuterSlideShow>(records, 4));
    EXPECT_TRUE(recordAt<LineView>(records, 5));
    // Three of the records are myTextView objects, the snippet among them, yet this array holds
    // two. Do not take it as a count of all records of that type.
    EXPECT_EQ(document.pageRecords().textViewArray.size(), 2);
}

TEST_F(PageLoaderTest, ImageMarkupIsMatchedByTheWholeName)
{
    StoredPage page;
    page.bootstrap = true;
    page.rules << imageRule(QStringLiteral("image1"), 2) << imageRule(QStringLiteral("image10"), 1);
    // The name image1 is the beginning of image10, and the div of image10 comes first. A search by
    // prefix would give image1 the link ten.html, which the empty link expected below rules out.
    page.body
        << QStringLiteral("<div class=image10><a href=ten.html target=_blank><img alt=\"ten\"></a></div>")
        << QStringLiteral("<div class=image1><img src=\"x\" alt=\"one\"></div>")
        << QStringLiteral("<a class=image1 href=\"#popup_image1\" data-rel=\"popup\" title=\"big one\">");
    const ElementRecordList records = load(page);
    auto one = recordAt<TransformView>(records, 0);
    auto ten = recordAt<TransformView>(records, 1);
    EXPECT_EQ(one->imageName(), QStringLiteral("image1"));
    EXPECT_EQ(one->link(), QString());
    // The title of the popup anchor wins over the alt text "one" in the image's own tag.
    EXPECT_EQ(one->altText(), QStringLiteral("big one"));
    EXPECT_EQ(ten->link(), QStringLiteral("ten.html"));
    EXPECT_EQ(ten->linkOption(), QStringLiteral("_blank"));
    EXPECT_EQ(ten->altText(), QStringLiteral("ten"));
}

TEST_F(PageLoaderTest, AllLineBreakFormsCountAsOne)
{
    StoredPage page;
    page.customHeaderCode = QStringLiteral("<meta name=\"a\">\n<meta name=\"b\">");
    page.rules << ruleLine(".snippet0", {{"position", "absolute"},
                                         {"left", "1px"},
                                         {"top", "1px"},
                                         {"z-index", "6"},
                                         {"width", "10px"},
                                         {"height", "10px"},
                                         {"nlines", "2"}});
    page.body << QStringLiteral("<div class=snippet0>") << QStringLiteral("one") << QStringLiteral("two")
              << QStringLiteral("</div>");
    // The header code and the snippet both span lines, so a break that is missed, or a CR LF pair
    // taken for two breaks, would shift what is read. Whatever the form, the texts must come back
    // with a plain line feed.
    for (const QString& lineEnd : {QStringLiteral("\r\n"), QStringLiteral("\r"), QString(QChar(0x2028))}) {
        QString text = page.text();
        text.replace(u'\n', lineEnd);
        const QString path = pathInHome(QStringLiteral("work/crlf.html"));
        PageText::write(path, text);
        // The altered text is passed directly instead of through load, which would write the page
        // with its original line ends.
        const ElementRecordList records = document.presentObjects(text, "crlf", {}, "crlf", path);
        ASSERT_EQ(records.size(), 1);
        EXPECT_EQ(recordAt<myTextView>(records, 0)->textView()->string(), QStringLiteral("one\ntwo"));
        EXPECT_EQ(document.customHeaderCode(), QStringLiteral("<meta name=\"a\">\n<meta name=\"b\">"));
    }
}

TEST_F(PageLoaderTest, BaseTemplateObjectsStayOnTheBaseTemplate)
{
    StoredPage page;
    page.rules << textRule(0, 1, 1, 2, {{"templateName", "basetemplate"}}) << textRule(1, 1, 1, 1);
    // The first rule belongs to the base template, so an ordinary page yields just the second
    // object, while the page named basetemplate yields both.
    EXPECT_EQ(load(page).size(), 1);
    EXPECT_EQ(load(page, QStringLiteral("basetemplate")).size(), 2);
    // A copy of the base template owns all its objects.
    page.trailer << QStringLiteral("<!--BASE TEMPLATE DUPLICATED-->");
    const ElementRecordList records = load(page);
    ASSERT_EQ(records.size(), 2);
    // Index 0 is the object with z 2, the one marked as the base template's. With the duplication
    // mark in the trailer it stays, takes the page's own name as its template and has its move
    // lock set.
    EXPECT_EQ(recordAt<myTextView>(records, 0)->templateName(), QStringLiteral("home"));
    EXPECT_EQ(recordAt<myTextView>(records, 0)->moveLock(), 1);
}

TEST_F(PageLoaderTest, HeaderCodeEqualToTheBaseTemplatesIsNotThePagesOwn)
{
    StoredPage page;
    page.customHeaderCode = QStringLiteral("<script>shared</script>");
    // The order matters: loading the base template leaves its header code in the document, and the
    // next load compares against it. Code that is equal is dropped, so the page ends with an empty
    // string.
    load(page, QStringLiteral("basetemplate"));
    EXPECT_EQ(document.baseTemplateCustomHeaderCode(), QStringLiteral("<script>shared</script>"));
    load(page);
    EXPECT_EQ(document.customHeaderCode(), QString());
}

TEST_F(PageLoaderTest, ImagesSharingANameAreRenamedAndTheirFilesCopied)
{
    StoredPage page;
    page.rules << imageRule(QStringLiteral("image4"), 2) << imageRule(QStringLiteral("image4"), 1);
    // Just one picture file exists although two rules name it, so image5.png can only appear if
    // the loader makes it.
    writePicture(pathInHome("work/home/image4.png"), QSize(3, 3), Qt::red, "PNG");
    const ElementRecordList records = load(page);
    ASSERT_EQ(records.size(), 2);
    // The upper image, with z 2, gets the new name and the lower one keeps image4. The rename
    // makes the document differ from its file, hence the change counter of 1.
    EXPECT_EQ(recordAt<TransformView>(records, 0)->imageName(), QStringLiteral("image5"));
    EXPECT_EQ(recordAt<TransformView>(records, 1)->imageName(), QStringLiteral("image4"));
    EXPECT_EQ(document.documentChangedCounter(), 1);
    EXPECT_TRUE(QFile::exists(pathInHome("work/home/image5.png")));
}

TEST_F(PageLoaderTest, EachMissingFontIsReportedOnce)
{
    StoredPage page;
    // Two boxes share one missing family and a third names another, so three boxes must lead to
    // two reports.
    page.rules << textRule(0, 1, 1, 2, {{"font-family", "\"Gone Font\""}})
               << textRule(1, 1, 1, 1, {{"font-family", "\"Gone Font\""}})
               << textRule(2, 1, 1, 3, {{"font-family", "\"Other Gone\""}}) << textRule(3, 1, 1, 4);
    load(page);
    // Loading only collects the missing families. The alerts appear when the list is handed to
    // showOpenResult, so none may be recorded yet.
    EXPECT_TRUE(alerts.records().isEmpty());
    DocumentResult opened;
    opened.missingFonts = document.replacedFontFamilies();
    DocumentAlerts::showOpenResult(opened);
    QStringList informative;
    for (const auto& record : alerts.records()) {
        EXPECT_EQ(record.message, QStringLiteral("Font Not Supported"));
        EXPECT_EQ(record.buttons, QStringList{"OK"});
        informative << record.informative;
    }
    // The replacement is asked of ReadableFonts instead of being written out, so the expected
    // message follows the family it really chooses.
    const QString shown = ReadableFonts::shownFamily(QStringLiteral("Helvetica Neue"));
    // Gone Font is expected first although the box with Other Gone lies higher, so the reports do
    // not follow the stacking order.
    EXPECT_EQ(informative,
              (QStringList{"Font Gone Font is not installed on this computer, it will be replaced with font " + shown,
                           "Font Other Gone is not installed on this computer, it will be replaced with font " +
                               shown}));
}

TEST_F(PageLoaderTest, PageColourRules)
{
    StoredPage page;
    // Green is set beforehand so that a colour the loader leaves alone can be told from one it
    // sets. CLEAR0 replaces the stored string but not the colour.
    document.setPageColor(Qt::green);
    page.pageColor = QStringLiteral("CLEAR0");
    load(page);
    EXPECT_EQ(document.pageColorHexString(), QStringLiteral("CLEAR0"));
    EXPECT_EQ(document.pageColor(), QColor(Qt::green));

    // A background picture keeps the page colour and is read from the page folder, a JPEG before a PNG.
    writePicture(pathInHome("work/home/background.PNG"), QSize(5, 5), Qt::red, "PNG");
    // The pictures differ in size, 5 by 5 for the PNG and 7 by 7 for the JPEG, so the size read
    // back shows which file was used.
    writePicture(pathInHome("work/home/background.JPG"), QSize(7, 7), Qt::blue, "JPG");
    page.pageColor = QStringLiteral("FF0000");
    page.rules << QStringLiteral("body{background-image:url('home/background.JPG');");
    load(page);
    EXPECT_EQ(document.backgroundImageFlag(), 2);
    EXPECT_EQ(document.backgroundImageType(), QStringLiteral("JPG"));
    EXPECT_EQ(document.backgroundImage().size(), QSize(7, 7));
    // The string follows the page to FF0000 while the colour itself is still the green set at the
    // start.
    EXPECT_EQ(document.pageColor(), QColor(Qt::green));
    EXPECT_EQ(document.pageColorHexString(), QStringLiteral("FF0000"));
}

TEST_F(PageLoaderTest, PagesUnderTheBaseTemplatesSettingsKeepTheirOwn)
{
    const QString website = pathInHome(QStringLiteral("work"));
    QDir().mkpath(website);
    // Together with the flag below, a base template file in the website folder puts the page under
    // the base template's settings. Its content may be minimal, as the expected values come from
    // the setters.
    PageText::write(website + QStringLiteral("/basetemplate.html"), QStringLiteral("<html></html>"));
    document.setOpenWebsiteFolderTempPath(website);
    document.setUseBaseTemplateFlag(1);
    document.setPageColorHexString(QStringLiteral("ABCDEF"));
    document.setWebPageWidth(123);
    StoredPage page;
    page.pageColor = QStringLiteral("FF0000");
    page.rules << QStringLiteral("<meta name='viewport' content='width=980'>")
               << QStringLiteral(
                      "#content{position:relative;width:900px;margin-left:auto;margin-right:auto;}");
    load(page);
    // The page's FF0000, 980 and centring margins are all passed over: the colour string and the
    // width stay as set above and the centre flag stays 0.
    EXPECT_EQ(document.pageColorHexString(), QStringLiteral("ABCDEF"));
    EXPECT_EQ(document.webPageWidth(), 123);
    EXPECT_EQ(document.centreFlag(), 0);
}

TEST_F(PageLoaderTest, InheritedMetadataIsNotReadFromThePage)
{
    document.setMetaKeywords(QStringLiteral("from the base"));
    // Inheritance is decided for each field. Only the keywords are flagged, so the description is
    // still taken from the page.
    document.setInheritMetaKeywordsFlag(1);
    load(StoredPage());
    EXPECT_EQ(document.metaKeywords(), QStringLiteral("from the base"));
    EXPECT_EQ(document.metaDescription(), QStringLiteral("A page about fruit"));
}

TEST_F(PageLoaderTest, BrokenMarkupIsReadAsFarAsItGoes)
{
    StoredPage page;
    page.rules << textRule(0, 1, 1, 2) << textRule(1, 1, 1, 1);
    // The first div breaks off inside its anchor tag. The link and target before the break must
    // survive, the text becomes empty, and the damage must not spill over into the next object.
    page.body << QStringLiteral("<div class=text0><a href=page2.html target=_blank")
              << QStringLiteral("<div class=text1>ok</div>");
    page.pageColor = QStringLiteral("AB");
    const ElementRecordList records = load(page);
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(recordAt<myTextView>(records, 0)->link(), QStringLiteral("page2.html"));
    EXPECT_EQ(recordAt<myTextView>(records, 0)->linkOption(), QStringLiteral("_blank"));
    EXPECT_EQ(recordAt<myTextView>(records, 0)->textView()->string(), QString());
    EXPECT_EQ(recordAt<myTextView>(records, 1)->textView()->string(), QStringLiteral("ok"));
    // Six characters are taken where the colour begins. With just "AB" there, the remaining four,
    // a space and "lef", come from the text that follows.
    EXPECT_EQ(document.pageColorHexString(), QStringLiteral("AB lef"));
}

TEST_F(PageLoaderTest, AHeaderBlockLongerThanThePageFailsTheLoad)
{
    StoredPage page;
    page.customHeaderCode = QStringLiteral("x");
    QString text = page.text();
    // The header comment states the length of the block. Raising it from 1 to 900 makes the block
    // reach past the end of the page, which must be a read error and not a read beyond the text.
    text.replace(QStringLiteral("<!--Custom Header Code:1-->"),
                 QStringLiteral("<!--Custom Header Code:900-->"));
    EXPECT_THROW(document.presentObjects(text, "broken", {}, "broken", pathInHome("work/broken.html")),
                 PageReadError);
}

TEST_F(PageLoaderTest, OnlyTheObjectRulesOfTheStylePartCountTowardsTheLimitOfObjects)
{
    // The objects are counted on the text before it is read: rule-like lines of header code or of the body,
    // and lines of no object kind, must not bring a page at the limit past it.
    StoredPage page;
    // Fills the page exactly to the limit. The z values start at 2, so each object has its own.
    for (int i = 0; i < PageLimits::kObjectsPerPage; ++i)
        page.rules << textRule(i, 1, 1, i + 2);
    // Neither line counts as an object: the first has an object's selector but no absolute
    // position, and the second has the position but no object kind.
    page.rules << QStringLiteral(".text5{left:1px;top:1px;}") << QStringLiteral(".tab {position:absolute;}");
    QStringList ruleLike;
    for (int i = 0; i < 20; ++i)
        ruleLike << textRule(i, 1, 1, 1);
    page.customHeaderCode = ruleLike.join(u'\n');
    page.body << ruleLike;
    // The 40 rule-like lines in header and body would push the count over the limit if they were
    // included.
    EXPECT_EQ(load(page).size(), PageLimits::kObjectsPerPage);

    // One more real object takes the page past the limit.
    page.rules << textRule(PageLimits::kObjectsPerPage, 1, 1, 1);
    // Uses try and catch instead of EXPECT_THROW because the wording is checked too. The message
    // contains the file name and the figure 20,000, so a change of kObjectsPerPage needs a change
    // here.
    try {
        load(page);
        ADD_FAILURE() << "a page past the limit of objects was read";
    } catch (const PageReadError& error) {
        EXPECT_STREQ(error.what(), "The page \"home.html\" holds more than 20,000 objects, the most one page "
                                   "may hold.");
    }
}

TEST_F(PageLoaderTest, AMissingRequiredPropertyFailsTheLoad)
{
    StoredPage page;
    // This is a proper object rule except that left is missing, so it must fail the load instead
    // of getting a default position.
    page.rules << QStringLiteral(".text0{position:absolute;top:1px;z-index:2;}");
    EXPECT_THROW(load(page), PageReadError);
    // Lines that are not rules of a kind are passed over.
    page.rules = QStringList{QStringLiteral(".textual{color:red;}"), QStringLiteral("garbage {{{ ;;; ==="),
                             QStringLiteral(".tab {text-indent:40px;}")};
    EXPECT_TRUE(load(page).isEmpty());
}

TEST_F(PageLoaderTest, APageWithoutAStyleEndHasNoObjects)
{
    const QString text =
        QStringLiteral("<html><head><style>\n") + textRule(0, 1, 1, 1) + QStringLiteral("\n</style>");
    // The text stops right after the style part, with no end of head and no body, and its one
    // object is still read.
    const ElementRecordList records = document.presentObjects(text, "x", {}, "x", pathInHome("work/x.html"));
    EXPECT_EQ(records.size(), 1);
    const QString bodyOnly = QStringLiteral("just text");
    EXPECT_TRUE(document.presentObjects(bodyOnly, "x", {}, "x", pathInHome("work/x.html")).isEmpty());
    // Neither text names an encoding, and the document ends up with UTF-8.
    EXPECT_EQ(document.encodingType(), QStringLiteral("UTF-8"));
}

// Runs the same fixture with the document set up as a PHP form page. The base SetUp must come
// first because it prepares the document and its window; the file type must be set before load for
// the form settings to be read.
class FormPageLoaderTest : public PageLoaderTest {
protected:
    void SetUp() override
    {
        PageLoaderTest::SetUp();
        document.setPageFileType(QStringLiteral("quarnel"));
        document.setPageFileExtension(QStringLiteral("php"));
    }
};

TEST_F(FormPageLoaderTest, ReadsTheFormSettingsAndGivesDefaults)
{
    StoredPage page;
    // Two notations are mixed here: some values stand between == signs, while the redirect address
    // and the missing-field message follow their marker directly.
    page.rules << QStringLiteral("<?")
               << QStringLiteral("//====SMTP_EMAIL_SERVER_START==smtp.example.com==SMTP_EMAIL_SERVER_END")
               << QStringLiteral("//FORMRESPONSEIPSTART==1==FORMRESPONSEIPEND")
               << QStringLiteral("//FORMDISPLAYOPTIONSTART==2==FORMDISPLAYOPTIONEND")
               << QStringLiteral("//FORMRESPONSEEMAILSTART==me@example.com==FORMRESPONSEEMAILEND")
               << QStringLiteral("//FORMREDIRECTURLhttp://example.com/thanksFORMREDIRECTURLEND")
               << QStringLiteral("//FORMMISSINGMSGPlease fill everythingFORMMISSINGMSGEND")
               << QStringLiteral("?>");
    load(page, QStringLiteral("contact"));
    EXPECT_EQ(document.formEmailServer(), QStringLiteral("smtp.example.com"));
    EXPECT_EQ(document.grabIPFlag(), 1);
    EXPECT_EQ(document.formOrderLayoutOption(), 2);
    EXPECT_EQ(document.siteFeedbackEmail(), QStringLiteral("me@example.com"));
    EXPECT_EQ(document.siteCCFeedbackEmail(), QString(""));
    EXPECT_EQ(document.formRedirectURL(), QStringLiteral("http://example.com/thanks"));
    EXPECT_EQ(document.formRequiredResponse(), QStringLiteral("Please fill everything"));
    // From here on the expected texts are not in the page, so they are the defaults for settings
    // it leaves out. The empty copy address above is another such case.
    EXPECT_EQ(document.formSubmitButtonValue(), QStringLiteral("Submit"));
    EXPECT_EQ(document.formSentResponse(), QStringLiteral("Thank you for submitting this form."));
    EXPECT_EQ(document.formEmailVerificationMsg(),
              QStringLiteral("Email address entered is invalid, please check and submit again."));
    EXPECT_EQ(document.formBotCheckerResponse(),
              QStringLiteral("Bot checker answer incorrect, please try again."));
}

TEST_F(FormPageLoaderTest, OptionLabelsNameTheirOptions)
{
    StoredPage page;
    // The label text0 and the radio button text1 share formTag 4 and formOptionTag 1, and that
    // pair is what links them. By z the records come back as text2, text0, text1.
    page.rules << ruleLine(".text0",
                           textBoxProperties(50, 10, 2) << std::pair<QString, QString>{"width", "90px"},
                           ".text0 a:visited {formType:textLabel;formTag:4;formOptionTag:1;}")
               << ruleLine(".text1", textBoxProperties(30, 10, 1),
                           ".text1 a:visited {formType:radio;formTag:4;formOptionTag:1;}")
               << ruleLine(".text2", textBoxProperties(30, 60, 3),
                           ".text2 a:visited {formType:textLabel;formTag:-1;formOptionTag:-22;}");
    page.body << QStringLiteral("<div class=text0>Red</div>")
              << QStringLiteral("<div class=text2>What is it?</div>");
    const ElementRecordList records = load(page, QStringLiteral("contact"));
    ASSERT_EQ(records.size(), 3);
    auto label = recordAt<myTextView>(records, 1);
    auto radio = recordAt<myTextView>(records, 2);
    EXPECT_EQ(radio->formType(), QStringLiteral("radio"));
    // The radio button has no div in the body, so its text "Red" can only have come from its
    // label.
    EXPECT_EQ(radio->textView()->string(), QStringLiteral("Red"));
    EXPECT_EQ(label->optionTextView(), radio);
    // This box shows "1+2=" although its div says "What is it?", so the body text is not used for
    // a label with these tags.
    EXPECT_EQ(recordAt<myTextView>(records, 0)->textView()->string(), QStringLiteral("1+2="));
}

TEST_F(PageLoaderTest, LabelProductsReadTheirSheet)
{
    ProductProfile& profile = DataCentre::mutableProfile();
    profile.printSheetDesign = true;
    auto fallback = std::make_shared<LabelTemplateHelper>();
    fallback->setTemplateDescription(QStringLiteral(""));
    profile.defaultLabelTemplate = fallback;
    load(StoredPage());
    // Compares the pointers: a page without label lines gets the profile's default template
    // itself, and the selected sheet takes over its empty description.
    EXPECT_EQ(document.labelTemplateHelper(), fallback);
    EXPECT_EQ(document.canvasState().selectedPrintSheet, QString(""));

    StoredPage page;
    page.trailer
        << QStringLiteral("//====LABEL_BRAND_START==Avery==LABEL_BRAND_END")
        << QStringLiteral("//====LABEL_TEMPLATENUMBER_START==5160==LABEL_TEMPLATENUMBER_END")
        << QStringLiteral(
               "//====LABEL_TEMPLATEDESCRIPTION_START==No Such Sheet==LABEL_TEMPLATEDESCRIPTION_END");
    load(page);
    ASSERT_TRUE(document.labelTemplateHelper());
    EXPECT_EQ(document.labelTemplateHelper()->brand(), QStringLiteral("Avery"));
    EXPECT_EQ(document.labelTemplateHelper()->templateNumber(), QStringLiteral("5160"));
    // The brand and number are read as written, and the sheet's description becomes the selection
    // even though the name is made up.
    EXPECT_EQ(document.canvasState().selectedPrintSheet, QStringLiteral("No Such Sheet"));
    EXPECT_TRUE(window->calls.contains(QStringLiteral("setCurrentTemplateSelectionValue")));
}

} // namespace
