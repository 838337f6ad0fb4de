/*
 * Checks the HTML of an image-map e-mail at three depths: the clickable areas alone, the whole
 * page as a string, and the page file read back from disk. The helpers in the unnamed namespace
 * build linked objects from a few values, so a test shows its document and the expected markup
 * side by side. Texts, links and the mail picture are set before the generating call, since the
 * result reflects the document at that moment. Some tests generate twice from one document to show
 * that the first run leaves nothing behind. The time stamp test needs no document.
 */
#include "HtmlMailTestSupport.h"

#include "model/SKTImage.h"
#include "model/SKTTable.h"
#include "model/SKTText.h"
#include "model/records/myTextView.h"
#include "profile/services/HexColor.h"
#include "publish/mail/ImageMapEmail.h"

#include "platform/Bundle.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <QTemporaryDir>

// The e-mail page itself: its image map, its texts and the file it is written to.
namespace {

// Filled by position in braces, so the field order is part of the calls below. With the defaults a
// picture has no reflection and slide show number -99; image6 passes 0 for the reflection just to
// reach the last field.
struct Linked {
    const char* imageName;
    QRectF bounds;
    const char* link;
    double reflection = 0;
    int slideShowNumber = -99;
};

std::shared_ptr<SKTGraphic> image(const Linked& linked)
{
    auto picture = std::make_shared<SKTImage>();
    picture->setImageName(QString::fromLatin1(linked.imageName));
    picture->setBounds(linked.bounds);
    picture->setLink(QString::fromLatin1(linked.link));
    picture->setReflection(linked.reflection);
    picture->setSlideShowNumber(linked.slideShowNumber);
    return picture;
}

std::shared_ptr<SKTGraphic> text(const QString& type, const QRectF& bounds, const QString& link)
{
    auto box = std::make_shared<SKTText>();
    box->setTextType(type);
    box->setBounds(bounds);
    box->setLink(link);
    return box;
}

// Cells share their y and size, so x alone tells their areas apart: x 10 gives 10,500,50,520.
std::shared_ptr<myTextView> cell(int x, const QString& link)
{
    auto record = std::make_shared<myTextView>();
    record->setOriginX(x);
    record->setOriginY(500);
    record->setWidth(40);
    record->setHeight(20);
    record->setLink(link);
    return record;
}

// Both values go into one arg call, which replaces the markers in a single pass, so a percent sign
// in a link cannot be taken for a marker.
QString area(const char* coords, const char* link)
{
    return QStringLiteral("<area shape=\"RECT\" coords=\"%1\" href=\"%2\">\n")
        .arg(QLatin1String(coords), QLatin1String(link));
}

} // namespace

TEST_F(HtmlMailTest, AreasFollowImagesThenTextsThenEachTableInReverse)
{
    SKTDocument& document = newDocument();
    auto table = std::make_shared<SKTTable>();
    // The middle cell has no link and must give no area.
    table->setCellHelperArray({cell(10, QStringLiteral("http://c1.test")), cell(60, QString()),
                               cell(110, QStringLiteral("http://c3.test"))});
    // The table stands first here but last in the result, so the kind of object decides before the
    // position does. Four objects must give no area: the HTMLSnippet text, image4 whose link is a
    // bare scheme, image5 with an empty link, and image6 with slide show number 2.
    const GraphicList graphics{
        table,
        text(QStringLiteral("Text"), {5.7, 400.2, 100.9, 20.5}, QStringLiteral("http://t.test")),
        text(QStringLiteral("HTMLSnippet"), {5, 450, 100, 20}, QStringLiteral("http://snippet.test")),
        image({"image12", {-20, -5, 100, 200}, "http://reflected.test", 1}),
        image({"image3", {10.9, 10.2, 50.6, 40.8}, "http://first.test"}),
        image({"image4", {0, 0, 10, 10}, "http://"}),
        image({"image5", {0, 0, 10, 10}, ""}),
        image({"image6", {0, 0, 10, 10}, "http://slide.test", 0, 2}),
    };
    IndexSet indexes;
    // One index per graphic, 0 to 7, keeps the list's order in the document; the expected order of
    // image3 before image12 depends on it.
    for (int i = 0; i < graphics.size(); ++i)
        indexes.insert(i);
    document.insertGraphics(graphics, indexes);

    // Origin and size lose their fractions separately, before they are added: image3 ends at 10 +
    // 50 = 60, where 10.9 + 50.6 would give 61. Negative corners are cut to 0 while the far edge
    // keeps the real origin: image12 ends at -20 + 100 = 80. Its reflection of 1 leaves half of
    // the height 200 clickable, so the bottom is -5 + 100 = 95.
    EXPECT_EQ(ImageMapEmail::imageMapAreas(document),
              area("10,10,60,50", "http://first.test") + area("0,0,80,95", "http://reflected.test")
                  + area("5,400,105,420", "http://t.test") + area("110,500,150,520", "http://c3.test")
                  + area("10,500,50,520", "http://c1.test"));
    EXPECT_FALSE(document.pageName().isEmpty());
}

TEST_F(HtmlMailTest, EmptyTextsStillGiveTheMarkersAndTheAttachedPicture)
{
    SKTDocument& document = newDocument();
    document.setMailImage(QImage(600, 900, QImage::Format_ARGB32));
    const QString code = mail(document).generateEmailCode();
    EXPECT_TRUE(code.contains(QStringLiteral("<tr><td><p>\n<div id=\"imgmapdiv\">"))) << code.toStdString();
    EXPECT_TRUE(code.contains(QStringLiteral("<map name=\"map1\">\n</map>")));
    EXPECT_TRUE(code.contains(QStringLiteral(
        "<img src=plimsymails.png width=600 height=900 border=0 usemap=\"#map1\" alt=\"\">\n<p><p>\n")));
    // Read from the document's window, so the test does not depend on a particular default colour.
    const QString color = DataCentre::asHexString(window(document).getDocumentColor().color());
    EXPECT_TRUE(code.contains(QStringLiteral("<body bgcolor=\"#%1\" align=center>\n<center><table bgcolor=\"#%1\"")
                                  .arg(color)));
}

TEST_F(HtmlMailTest, ALocalisationReplacesThePageTemplate)
{
    SKTDocument& document = newDocument();
    document.setMailImage(QImage(600, 900, QImage::Format_ARGB32));
    document.setMailHeader(QStringLiteral("Hi"));
    const QString standard = mail(document).generateEmailCode();
    // The template is its own key in the default strings table.
    const QString key = QStringLiteral(
        "<html>\n<head>\n<meta name=\"viewport\" content=\"width=device-width,minimum-scale=1, maximum-scale=1\" "
        "/>\n</head>\n<body bgcolor=\"#%@\" align=center>\n<center><table bgcolor=\"#%@\" "
        "align=center><tr><td>%@<p>\n<div id=\"imgmapdiv\">\n<map name=\"map1\">\n%@</map>\n</div>\n<img src=%@ "
        "width=%d height=%d border=0 usemap=\"#map1\" alt=\"%@\">\n<p>%@<p>\n</td></tr></table></body></html>");
    QTemporaryDir resources;
    QDir(resources.path()).mkpath(QStringLiteral("strings"));
    QFile table(resources.filePath(QStringLiteral("strings/Localizable.json")));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    table.write(QJsonDocument(QJsonObject{{key, QStringLiteral("<b>%@ %@ 100%% %@|%@|%@|%d|%d|%@|%@</b>")}}).toJson());
    // Closing writes out the buffered bytes, which must be on disk before the bundle loads the
    // table.
    table.close();
    // The main bundle is shared by the whole process, so its path is kept and loaded again before
    // the expectations; otherwise the last comparison and later tests would still see this table.
    const QString previous = Bundle::main().resourcesPath();
    Bundle::main().load(resources.path());
    const QString localised = mail(document).generateEmailCode();
    Bundle::main().load(previous);

    const QString color = DataCentre::asHexString(window(document).getDocumentColor().color());
    // The arguments fill the markers in order: colour twice, header, areas, picture name, width,
    // height, tooltip, footer. The unset ones leave empty places between the bars, and the doubled
    // percent sign comes out as one.
    EXPECT_EQ(localised, QStringLiteral("<b>%1 %1 100% Hi||plimsymails.png|600|900||</b>").arg(color));
    EXPECT_EQ(mail(document).generateEmailCode(), standard);
}

TEST_F(HtmlMailTest, TextsAndLinksAreEscapedOnCopies)
{
    SKTDocument& document = newDocument();
    const QString header = QStringLiteral("Fish & \"chips\"\n<today>");
    const QString tooltip = QStringLiteral("a \"quote\"");
    document.setMailHeader(header);
    document.setMailFooter(QStringLiteral("line one\nline two"));
    document.setMailTooltipText(tooltip);
    document.insertGraphics({image({"image1", {0, 0, 10, 10}, "http://x.test/?a=1&b=\"2\""})}, {0});

    // Escaped text stored back in the document would be escaped again in the second round, turning
    // &amp; into &amp;amp;.
    for (int send = 0; send < 2; ++send) {
        const QString code = mail(document).generateEmailCode();
        // The line break becomes a real br tag, while the angle brackets typed by the user are
        // escaped.
        EXPECT_TRUE(code.contains(QStringLiteral("<td>Fish &amp; &quot;chips&quot;<br>&lt;today&gt;<p>")))
            << code.toStdString();
        EXPECT_TRUE(code.contains(QStringLiteral("<p>line one<br>line two<p>")));
        EXPECT_TRUE(code.contains(QStringLiteral("alt=\"a &quot;quote&quot;\"")));
        EXPECT_TRUE(code.contains(QStringLiteral("href=\"http://x.test/?a=1&amp;b=&quot;2&quot;\"")));
    }
    EXPECT_EQ(document.mailHeader(), header);
    EXPECT_EQ(document.mailTooltipText(), tooltip);
}

TEST_F(HtmlMailTest, TheFileIsAsciiOrUtf16WithAByteOrderMark)
{
    SKTDocument& document = newDocument();
    const QString path = mail(document).generateImageMapEmail();
    EXPECT_EQ(path, workingFile(QStringLiteral("imagemap.html")));
    // Read before the next generation, which may write to the same path.
    const QByteArray ascii = content(path);
    EXPECT_TRUE(ascii.startsWith("<html>\n<head>"));

    document.setMailFooter(QStringLiteral("Grüße"));
    const QByteArray wide = content(mail(document).generateImageMapEmail());
    ASSERT_GE(wide.size(), 2);
    // Either byte order is accepted, as long as the mark announces it.
    const bool bom = wide.startsWith("\xFF\xFE") || wide.startsWith("\xFE\xFF");
    EXPECT_TRUE(bom);
    // Without a fixed byte order the decoder takes it from the mark.
    QStringDecoder decoder(QStringDecoder::Utf16);
    const QString decoded = decoder(wide);
    EXPECT_TRUE(decoded.contains(QStringLiteral("<p>Grüße<p>")));
}

// A week-based year would print 2025 for this date, and a twelve-hour clock 03 instead of 15.
TEST_F(HtmlMailTest, ThePictureStampHasTheCalendarYearAndTheDayClock)
{
    // The last Monday of 2024 lies in the first week of 2025.
    EXPECT_EQ(DocumentMail::timeStamp(QDateTime(QDate(2024, 12, 30), QTime(15, 4, 5))),
              QStringLiteral("Dec302024Monday150405"));
}
