/*
 * Checks the upload lists PublishItems builds for a page, a website and files chosen by hand:
 * which local file goes, into which remote folder, under which name and in what order. The tests
 * fill one document, or a list of site pages, and compare the whole list through expectItems(), so
 * a surplus or misplaced item fails too. Passing false as the second argument of singlePageItems()
 * or websiteItems() is the quick refresh, which leaves out the pictures and folder files. Building
 * a page's list can also mark its pictures, which the last test follows into the page's source.
 */
#include "document/facade/SKTDocument.h"
#include "model/SKTImage.h"
#include "model/SKTSlideshow.h"
#include "model/SKTTable.h"
#include "model/records/TransformView.h"
#include "publish/upload/PublishItems.h"
#include "support/VelkTest.h"

#include <QDir>
#include <QFile>

// The item lists of a page and of a website, as the publishing jobs send them.
namespace {

struct Expected {
    QString local; // relative to the test's home
    // Compared exactly, slash included: a page's pictures go to "/P", while a website's folder
    // files and chosen files go to "p2" or "P" without a slash. It is empty for page files and the
    // icon.
    QString folder;
    QString name;
};

class PublishItemsTest : public VelkTest {
protected:
    void SetUp() override
    {
        VelkTest::SetUp();
        page.setPageName(QStringLiteral("P"));
        // Chopping the two characters "/x" leaves the folder itself. The page's own pictures are
        // expected under work, in a folder named after the page, and those of the base template
        // under site.
        page.setTempSavePathLocal(pathInHome(QStringLiteral("work/x")).chopped(2));
        page.setOpenWebsiteFolderTempPath(pathInHome(QStringLiteral("site/x")).chopped(2));
        page.setPageFileExtension(QStringLiteral("html"));
        page.setPublishExt(QStringLiteral("html"));
    }

    // An unselectable picture stands for one that belongs to the base template, so the template
    // name is set to match.
    std::shared_ptr<SKTImage> image(const QString& name, int enlarge = 0, bool selectable = true)
    {
        auto picture = std::make_shared<SKTImage>();
        picture->setImageName(name);
        picture->setImageType(QStringLiteral("png"));
        picture->setImageEnlargeFlag(enlarge);
        picture->setSelectable(selectable);
        picture->setTemplateName(selectable ? QStringLiteral("P") : QStringLiteral("basetemplate"));
        return picture;
    }

    // The record is selectable itself, so a slide reported as unselectable can only have that from
    // its show.
    static std::shared_ptr<TransformView> record(const QString& name)
    {
        auto picture = std::make_shared<TransformView>();
        picture->setImageName(name);
        picture->setImageType(QStringLiteral("jpg"));
        picture->setSelectable(1);
        return picture;
    }

    void expectItems(const QList<UploadItem>& items, const QList<Expected>& expected)
    {
        // Keeps expected[i] in range below. On a failure it leaves only this helper, and the
        // calling test goes on.
        ASSERT_EQ(items.size(), expected.size());
        for (int i = 0; i < items.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(items[i].localPath, pathInHome(expected[i].local));
            EXPECT_EQ(items[i].remoteFolder, expected[i].folder);
            EXPECT_EQ(items[i].remoteFileName, expected[i].name);
        }
    }

    SKTDocument page;
};

// An ordinary picture goes as its @2x file, while an enlargeable one goes as a single file with an
// "o" after its name, so img3 becomes img3o.png. The page file follows the pictures it shows.
TEST_F(PublishItemsTest, APageSendsItsPicturesItsBackgroundAndThePageFileLast)
{
    // In list order (the front first): two ordinary images, then an enlargeable one.
    page.insertGraphics({image("img1"), image("img2"), image("img3", 1)}, {0, 1, 2});
    page.setBackgroundImageFlag(1);
    page.setBackgroundImageType(QStringLiteral("JPG"));
    const QList<UploadItem> items =
        PublishItems::singlePageItems(page, true, false, pathInHome(QStringLiteral("copy/P.html")));
    expectItems(items, {
                           {"work/P/img1@2x.png", "/P", "img1@2x.png"},
                           {"work/P/img2@2x.png", "/P", "img2@2x.png"},
                           {"work/P/img3o.png", "/P", "img3o.png"},
                           {"work/P/background.JPG", "/P", "background.JPG"},
                           {"copy/P.html", "", "P.html"},
                       });
    // Quick refresh: the page file alone.
    expectItems(PublishItems::singlePageItems(page, false, false, pathInHome(QStringLiteral("copy/P.html"))),
                {{"copy/P.html", "", "P.html"}});
}

TEST_F(PublishItemsTest, ABaseTemplatePictureGoesToItsOwnFolderAndAnInheritedBackgroundStaysHome)
{
    page.insertGraphics({image("logo", 0, false)}, {0});
    page.setBackgroundImageFlag(1);
    page.setBackgroundImageType(QStringLiteral("PNG"));
    // With this flag the background belongs to the base template, so page P does not send it.
    // Under the name basetemplate the same document does, although the flag is still set.
    page.setUseBaseTemplateFlag(1);
    expectItems(PublishItems::singlePageItems(page, true, false, pathInHome(QStringLiteral("copy/P.html"))),
                {{"site/basetemplate/logo@2x.png", "/basetemplate", "logo@2x.png"},
                 {"copy/P.html", "", "P.html"}});
    // The base template page itself sends its background.
    page.setPageName(QStringLiteral("basetemplate"));
    const QList<UploadItem> own = PublishItems::backgroundItems(page);
    ASSERT_EQ(own.size(), 1);
    EXPECT_EQ(own.first().remoteFileName, QStringLiteral("background.PNG"));
    EXPECT_EQ(own.first().remoteFolder, QStringLiteral("/basetemplate"));
}

// The show is unselectable, so its slide is read from site and goes to /basetemplate, whatever the
// record says. The table's pictures appear only when asked for: t1 as its @2x file, the background
// as the plain tb.jpg.
TEST_F(PublishItemsTest, SlidesTakeTheirShowsSelectabilityAndTablePicturesGoOnlyForTableProducts)
{
    auto show = std::make_shared<SKTSlideshow>();
    show->setImageArray({record("s1")});
    show->setSelectable(false);
    auto table = std::make_shared<SKTTable>();
    table->setImageArray({record("t1")});
    table->setTableBackgroundImage(record("tb"));
    page.insertGraphics({show, table}, {0, 1});

    const QList<PublishItems::PublishedImage> withoutTables = PublishItems::pageImages(page, false);
    ASSERT_EQ(withoutTables.size(), 1);
    EXPECT_FALSE(withoutTables.first().selectable);

    QList<UploadItem> items;
    for (const PublishItems::PublishedImage& picture : PublishItems::pageImages(page, true))
        items << PublishItems::imageItems(page, picture);
    expectItems(items, {{"site/s1@2x.jpg", "/basetemplate", "s1@2x.jpg"},
                        {"work/P/t1@2x.jpg", "/P", "t1@2x.jpg"},
                        {"work/P/tb.jpg", "/P", "tb.jpg"}});
}

// The folder's files follow their own page, in the order of their names. submit.png and the
// subfolder are left out, and p1 and p3, for which no folder is made, add just their page file.
// The icon goes last, in a quick refresh as well.
TEST_F(PublishItemsTest, AWebsiteSendsEachPageThenItsFolderFilesThenTheIcon)
{
    QDir().mkpath(pathInHome(QStringLiteral("site/p2")));
    for (const char* name : {"site/p2/a@2x.png", "site/p2/submit.png", "site/p2/b.css", "website/favicon.ico"}) {
        QFile file(pathInHome(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QDir().mkpath(pathInHome(QStringLiteral("site/p2/sub")));
    QList<PublishItems::SitePage> pages;
    for (const char* name : {"p1", "p2", "p3"}) {
        const QString base = QString::fromLatin1(name);
        pages << PublishItems::SitePage{base + QStringLiteral(".html"), pathInHome(QStringLiteral("copies/") + base + QStringLiteral(".html")),
                                        pathInHome(QStringLiteral("site/") + base)};
    }
    const QString website = pathInHome(QStringLiteral("website"));
    expectItems(PublishItems::websiteItems(pages, true, website),
                {{"copies/p1.html", "", "p1.html"},
                 {"copies/p2.html", "", "p2.html"},
                 {"site/p2/a@2x.png", "p2", "a@2x.png"},
                 {"site/p2/b.css", "p2", "b.css"},
                 {"copies/p3.html", "", "p3.html"},
                 {"website/favicon.ico", "", "favicon.ico"}});
    expectItems(PublishItems::websiteItems(pages, false, website),
                {{"copies/p1.html", "", "p1.html"},
                 {"copies/p2.html", "", "p2.html"},
                 {"copies/p3.html", "", "p3.html"},
                 {"website/favicon.ico", "", "favicon.ico"}});
}

// The source folder is dropped and the file name is kept as it is, with its space.
TEST_F(PublishItemsTest, ChosenFilesGoIntoThePagesFolder)
{
    const QList<UploadItem> items = PublishItems::chosenFileItems(
        {pathInHome(QStringLiteral("a/one.pdf")), pathInHome(QStringLiteral("b/my file.pdf"))}, QStringLiteral("P"));
    expectItems(items, {{"a/one.pdf", "P", "one.pdf"}, {"b/my file.pdf", "P", "my file.pdf"}});
}

} // namespace

// Building the list sets the marks on the graphics themselves. The returned lists are therefore
// ignored, and the flags are read through the pointers kept here. The third argument is true in
// both calls, unlike in the tests above.
TEST_F(PublishItemsTest, APublishedPictureThatIsNotEnlargeableIsMarkedAsHavingItsDoubleResolutionCopy)
{
    const auto plain = image("plain");
    const auto enlargeable = image("big", 1);
    auto show = std::make_shared<SKTSlideshow>();
    const auto slide = record("s1");
    show->setImageArray({slide});
    auto table = std::make_shared<SKTTable>();
    const auto background = record("tb");
    table->setTableBackgroundImage(background);
    page.insertGraphics({plain, enlargeable, show, table}, {0, 1, 2, 3});
    const QString copy = pathInHome(QStringLiteral("copy/P.html"));

    // Quick refresh sends no picture and marks none.
    PublishItems::singlePageItems(page, false, true, copy);
    EXPECT_FALSE(plain->retinaFlag());
    EXPECT_EQ(slide->retinaFlag(), 0);

    PublishItems::singlePageItems(page, true, true, copy);
    EXPECT_TRUE(plain->retinaFlag());
    EXPECT_FALSE(enlargeable->retinaFlag());
    EXPECT_EQ(slide->retinaFlag(), 1);
    // A single-resolution picture is marked as well, though only its plain file goes.
    EXPECT_EQ(background->retinaFlag(), 1);
    // The page written next records it.
    const QString written = page.generateSourceCode(QStringLiteral("P"), 0);
    // Cuts the text from ".plain{" up to the next closing brace. The dot and the brace keep longer
    // names from matching. A missing rule gives an empty string, so the checks below fail instead
    // of reading another picture's rule.
    const auto ruleOf = [&written](const QString& name) {
        const qsizetype start = written.indexOf(u'.' + name + u'{');
        return start < 0 ? QString() : written.mid(start, written.indexOf(u'}', start) - start);
    };
    EXPECT_TRUE(ruleOf(QStringLiteral("plain")).contains(QStringLiteral(";retina:1;")))
        << ruleOf(QStringLiteral("plain")).toStdString();
    EXPECT_TRUE(ruleOf(QStringLiteral("big")).contains(QStringLiteral(";retina:0;")));
}
