/*
 * Checks how a page (its folder, its html file and two screenshots) is packed into one archive,
 * copied, and unpacked again under a name that may differ from the one it was packed with. The
 * fixture writes the same small page for the packing tests, which then compare archive entries and
 * the files on disk with what was written. Two layouts run through the tests: a flat one, with the
 * folder's files at the archive's root, and a nested one that keeps the folder. The last two tests
 * cover the script and style libraries put into the work folder beside the page.
 */
#include "PageAssemblyTestSupport.h"

#include "document/files/PageFolderReferences.h"
#include "document/files/PagePackaging.h"
#include "document/format/PageText.h"
#include "document/writing/PageLibraries.h"
#include "platform/transfer/UploadFTPS.h"

namespace {

// Adds one page maker to the base fixture. The contents are short marker words, not real pictures,
// so a test can tell by its bytes which file ended up where.
class PagePackagingTest : public PageDocumentTest {
protected:
    // A page folder P with one image, and P.html, P.png and P@2x.png beside it.
    QString makePage(const QString& folder, const QString& name)
    {
        // The path has no extension: it names the page's folder, and the files beside it are made
        // by appending to it. The packing calls take this same path and find all the parts from
        // it.
        const QString page = QDir(folder).filePath(name);
        writeBytes(QDir(page).filePath(QStringLiteral("image1o.PNG")), "picture");
        writeBytes(page + QStringLiteral(".html"), "<html>" + name.toUtf8() + "</html>");
        writeBytes(page + QStringLiteral(".png"), "small");
        writeBytes(page + QStringLiteral("@2x.png"), "large");
        return page;
    }
};

TEST_F(PagePackagingTest, APackagedPageHoldsItsFolderFileAndScreenshots)
{
    // Chopping two characters drops the "/x", which leaves the path of the "site" folder itself.
    const QString page = makePage(pathInHome(QStringLiteral("site/x")).chopped(2), QStringLiteral("about"));
    const QString package = pathInHome(QStringLiteral("about.velk"));
    EXPECT_TRUE(DataCentre::packageDocument(page, package));
    // The flat layout: the image stands at the root without an "about/" prefix, beside the html
    // file and both screenshots.
    EXPECT_EQ(zipEntries(package), QStringList({"about.html", "about.png", "about@2x.png", "image1o.PNG"}));
    // Nothing here has made the folder "x/no", so packing must report failure instead of success.
    EXPECT_FALSE(
        DataCentre::packageDocument(page, pathInHome(QStringLiteral("x")) + QStringLiteral("/no/a.velk")));
}

TEST_F(PagePackagingTest, AMigratedPageTakesTheFirstFreeNameOfItsNewFolder)
{
    const QString package = pathInHome(QStringLiteral("index.velk"));
    ASSERT_TRUE(DataCentre::packageDocument(
        makePage(pathInHome(QStringLiteral("source/x")).chopped(2), QStringLiteral("index")), package));
    // With "index.html" and "index4.html" taken, the page is expected as "index5", although index1
    // to index3 are free too: the numbering does not go back to fill the lowest gap.
    const QString site = pathInHome(QStringLiteral("site/x")).chopped(2);
    writeBytes(QDir(site).filePath(QStringLiteral("index.html")), "taken");
    writeBytes(QDir(site).filePath(QStringLiteral("index4.html")), "taken");

    // The second path is only a place to unpack into. The page itself lands in that path's parent
    // folder, and "unpacked" must be gone afterwards.
    const QString screenshot =
        DataCentre::migrateWebsitePage(package, QDir(site).filePath(QStringLiteral("unpacked")));
    // The result is the large screenshot's path, under the new name. It is the caller's only way
    // to learn which name the page was given.
    EXPECT_EQ(screenshot, QDir(site).filePath(QStringLiteral("index5@2x.png")));
    EXPECT_EQ(readBytes(QDir(site).filePath(QStringLiteral("index5.html"))),
              QByteArray("<html>index</html>"));
    EXPECT_EQ(readBytes(QDir(site).filePath(QStringLiteral("index5.png"))), QByteArray("small"));
    EXPECT_EQ(readBytes(QDir(site).filePath(QStringLiteral("index5/image1o.PNG"))), QByteArray("picture"));
    EXPECT_FALSE(QFileInfo::exists(QDir(site).filePath(QStringLiteral("unpacked"))));
    EXPECT_EQ(readBytes(QDir(site).filePath(QStringLiteral("index.html"))), QByteArray("taken"));

    // An archive that does not exist gives an empty path, the sign of failure that callers test
    // for.
    EXPECT_EQ(DataCentre::migrateWebsitePage(pathInHome(QStringLiteral("missing.velk")),
                                             QDir(site).filePath(QStringLiteral("again"))),
              QString());
}

// A page document keeps its page under the page's own name, so a copy under another name carries its page
// under the new name, in the product's layout; a copy under the same name is the document as it is.
TEST_F(PagePackagingTest, ACopiedPageDocumentCarriesItsPageUnderTheNewName)
{
    const QString source = pathInHome(QStringLiteral("templates/Blank.kyv"));
    const QString parts = pathInHome(QStringLiteral("parts/x")).chopped(2);
    const QString page = makePage(parts, QStringLiteral("Blank"));
    // A style file inside the page folder tells the two layouts apart: the nested copy below
    // leaves it out, the flat copy keeps it.
    writeBytes(QDir(page).filePath(QStringLiteral("full.css")), "old rules");
    UploadFTPS transfer;
    ASSERT_TRUE(transfer.zipDocument_mailchimp(page, source));

    DataCentre::mutableProfile().responsiveDesign = true;
    const QString copy = pathInHome(QStringLiteral("site/page.kyv"));
    ASSERT_TRUE(DataCentre::copyPageDocument(source, copy));
    // The folder has its own entry here, and "full.css" is missing: five entries, where the source
    // has six.
    EXPECT_EQ(zipEntries(copy),
              QStringList({"page", "page.html", "page.png", "page/image1o.PNG", "page@2x.png"}));
    EXPECT_EQ(zipEntries(source).size(), 6) << "the source stays as it was";
    EXPECT_FALSE(DataCentre::copyPageDocument(source, copy)) << "an existing page is not replaced";

    // The profile flag decides the layout a copy is written in, so it has to match the flat
    // archive packed next.
    DataCentre::mutableProfile().responsiveDesign = false;
    const QString flat = pathInHome(QStringLiteral("templates/Blank.vintrosk"));
    ASSERT_TRUE(transfer.zipDocument(page, flat));
    const QString plain = pathInHome(QStringLiteral("site/plain.vintrosk"));
    ASSERT_TRUE(DataCentre::copyPageDocument(flat, plain));
    EXPECT_EQ(zipEntries(plain),
              QStringList({"full.css", "image1o.PNG", "plain.html", "plain.png", "plain@2x.png"}));
    // Only the folder differs, the base name "Blank" stays. Comparing the bytes rather than the
    // entry names can also reveal an archive that was needlessly packed anew.
    const QString sameName = pathInHome(QStringLiteral("other/Blank.vintrosk"));
    ASSERT_TRUE(DataCentre::copyPageDocument(flat, sameName));
    EXPECT_EQ(readBytes(sameName), readBytes(flat));
}

// A page names the files of its folder by the folder's name. Only such names of files the folder holds
// follow a new name: another folder's files, text and the names of missing files stay.
TEST_F(PagePackagingTest, APageFollowsItsFolderByTheFilesItNames)
{
    const QString folder = pathInHome(QStringLiteral("site/P 050/x")).chopped(2);
    for (const char* file : {"image0@2x.JPG", "image0o.JPG", "background.PNG"})
        writeBytes(QDir(folder).filePath(QString::fromLatin1(file)), "picture");
    // Each case pairs a text with the text expected after the folder "page" becomes "P 050", whose
    // blank is written as %20. References change in quotes, without quotes, in url() and in a
    // script string, where the "?1" after the file name is carried along. The rest must come back
    // untouched: "image9" is not in the folder, "homepage/" merely ends in "page/", and a path
    // with ".." is left alone.
    const struct {
        const char* text;
        const char* followed;
    } cases[] = {
        {R"(<img src="page/image0@2x.JPG">)", R"(<img src="P%20050/image0@2x.JPG">)"},
        {R"(<a href='page/image0o.JPG'><img src=page/image0@2x.JPG></a>)",
         R"(<a href='P%20050/image0o.JPG'><img src=P%20050/image0@2x.JPG></a>)"},
        {"body{background-image:url(page/background.PNG);}",
         "body{background-image:url(P%20050/background.PNG);}"},
        {R"(slides[0]='page/image0@2x.JPG?1';)", R"(slides[0]='P%20050/image0@2x.JPG?1';)"},
        {R"(<img src="page/image9@2x.JPG">)", R"(<img src="page/image9@2x.JPG">)"},
        {R"(<img src="homepage/image0@2x.JPG"><img src="basetemplate/image0@2x.JPG">)",
         R"(<img src="homepage/image0@2x.JPG"><img src="basetemplate/image0@2x.JPG">)"},
        {"templateName:page;manualLayerIndex:0;", "templateName:page;manualLayerIndex:0;"},
        {"<p>Our page/image0@2x.JPG shows the shop</p>", "<p>Our page/image0@2x.JPG shows the shop</p>"},
        {R"(<img src="page/../page/image0@2x.JPG">)", R"(<img src="page/../page/image0@2x.JPG">)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The folder argument is where the named files are looked up; its own name need not match
        // either of the two names that follow.
        EXPECT_EQ(PageFolderReferences::renamed(QString::fromUtf8(c.text), folder, QStringLiteral("page"),
                                                QStringLiteral("P 050")),
                  QString::fromUtf8(c.followed));
    }
    // A page written under a name with a blank names its folder as a URL does.
    EXPECT_EQ(PageFolderReferences::renamed(QStringLiteral(R"(<img src="My%20Page/image0o.JPG">)"), folder,
                                            QStringLiteral("My Page"), QStringLiteral("about")),
              QStringLiteral(R"(<img src="about/image0o.JPG">)"));
}

// A page document copied in the file manager under another name, in either layout, holds the page it was
// stored with: unpacked beside the website's other pages it lies under the copy's name, and names the
// pictures of its own folder, which hold on when the original's working copy goes.
TEST_F(PagePackagingTest, ACopyNamedAnewNamesThePicturesOfItsOwnFolder)
{
    // The flag becomes 0 or 1 in the folder names, so the second round starts without files from
    // the first.
    for (const bool nested : {false, true}) {
        SCOPED_TRACE(nested ? "nested" : "flat");
        DataCentre::mutableProfile().responsiveDesign = nested;
        const QString parts = pathInHome(QStringLiteral("parts/%1/x").arg(nested)).chopped(2);
        const QString page = makePage(parts, QStringLiteral("page"));
        // The picture's path stands in an attribute and again in the prose; only the attribute may
        // follow the new name.
        const QString text =
            QStringLiteral(R"(<html><img src="page/image1o.PNG"><p>The page/image1o.PNG</p></html>)");
        // This replaces the html that makePage() wrote, so it must come before the page is packed.
        ASSERT_TRUE(PageText::write(page + QStringLiteral(".html"), text));
        const QString website = pathInHome(QStringLiteral("site%1/x").arg(nested)).chopped(2);
        const QString original = QDir(website).filePath(QStringLiteral("page.velk"));
        UploadFTPS transfer;
        ASSERT_TRUE(nested ? transfer.zipDocument_mailchimp(page, original)
                           : transfer.zipDocument(page, original));
        const QString copy = QDir(website).filePath(QStringLiteral("P050.velk"));
        // A plain file copy changes the outer name only: inside "P050.velk" the entries are still
        // named after "page".
        ASSERT_TRUE(QFile::copy(original, copy));
        const QByteArray copied = readBytes(copy);

        const QString working = QDir(website).filePath(QStringLiteral("working"));
        // The dash keeps the unpacking folder, such as "working/P050-", apart from the page's
        // final folder "working/P050". The original goes first, so its "page" folder already lies
        // there when the copy is unpacked.
        for (const QString& document : {original, copy})
            EXPECT_FALSE(DataCentre::migrateWebsitePage(
                             document, QDir(working).filePath(QFileInfo(document).completeBaseName() + u'-'))
                             .isEmpty());
        // The original keeps its name, so its text must come back unchanged.
        EXPECT_EQ(PageText::read(QDir(working).filePath(QStringLiteral("page.html"))), text);
        EXPECT_EQ(PageText::read(QDir(working).filePath(QStringLiteral("P050.html"))),
                  QStringLiteral(R"(<html><img src="P050/image1o.PNG"><p>The page/image1o.PNG</p></html>)"));
        EXPECT_EQ(readBytes(QDir(working).filePath(QStringLiteral("P050/image1o.PNG"))),
                  QByteArray("picture"));
        EXPECT_EQ(readBytes(QDir(working).filePath(QStringLiteral("P050@2x.png"))), QByteArray("large"));
        EXPECT_EQ(readBytes(copy), copied) << "the copy's document stays as it was";
    }
}

TEST_F(PagePackagingTest, JqueryAndBootstrapArePutBesideThePageOnce)
{
    const QString packaged = QStringLiteral("/usr/share/javascript");
    if (!QFileInfo::exists(packaged + QStringLiteral("/jquery/jquery.min.js")))
        GTEST_SKIP() << "libjs-jquery is not installed";
    // A file already in the work folder must survive the transfer, while the missing ones are
    // filled in.
    writeBytes(QDir(workFolder).filePath(QStringLiteral("bootstrap.min.js")), "kept");
    document.transferJquery();
    // The page's copy has a fixed name with a version in it, whatever version the system's
    // "jquery.min.js" is.
    EXPECT_EQ(readBytes(QDir(workFolder).filePath(QStringLiteral("jquery-2.2.2.min.js"))),
              readBytes(packaged + QStringLiteral("/jquery/jquery.min.js")));
    EXPECT_EQ(readBytes(QDir(workFolder).filePath(QStringLiteral("bootstrap.min.css"))),
              readBytes(packaged + QStringLiteral("/bootstrap/css/bootstrap.min.css")));
    EXPECT_EQ(readBytes(QDir(workFolder).filePath(QStringLiteral("bootstrap.min.js"))), QByteArray("kept"));
}

TEST_F(PagePackagingTest, TheLibrariesAreFoundInTheFolderChosen)
{
    const QString folder = pathInHome(QStringLiteral("js/x")).chopped(2);
    // Only jquery is put in the chosen folder, so bootstrap has no source: the lookup gives a null
    // string and the transfer must leave the file out.
    writeBytes(QDir(folder).filePath(QStringLiteral("jquery/jquery.min.js")), "own jquery");
    PageLibraries::setFolder(folder);
    EXPECT_EQ(PageLibraries::sourceOf(QStringLiteral("jquery-2.2.2.min.js")),
              QDir(folder).filePath(QStringLiteral("jquery/jquery.min.js")));
    EXPECT_TRUE(PageLibraries::sourceOf(QStringLiteral("bootstrap.min.css")).isNull());
    document.transferJquery();
    EXPECT_EQ(readBytes(QDir(workFolder).filePath(QStringLiteral("jquery-2.2.2.min.js"))),
              QByteArray("own jquery"));
    EXPECT_FALSE(QFileInfo::exists(QDir(workFolder).filePath(QStringLiteral("bootstrap.min.css"))));
    // The chosen folder is held by PageLibraries, not by the fixture, and an empty one brings back
    // the default. The checks above are all EXPECTs, so a failed one does not skip this reset and
    // leave later tests with the wrong folder.
    PageLibraries::setFolder({});
    EXPECT_EQ(PageLibraries::folder(), QStringLiteral("/usr/share/javascript"));
}

} // namespace
