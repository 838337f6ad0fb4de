/*
 * Checks how picture names are chosen and compared, how a picture's files are found and copied
 * beside a page, and how snippet lines are moved from a page's body into their records. The name
 * tests work on graphics inserted in the document and on records passed in, while the file tests
 * write small files into the page's folder and look at which one is used. The snippet tests need
 * no document, as grabTextContent is static.
 */
#include "DocumentTestSupport.h"
#include "PageFileTestSupport.h"
#include "PageLoaderTestSupport.h"

#include "model/SKTGalleryGrid.h"
#include "model/SKTImage.h"
#include "model/SKTTable.h"
#include "model/records/TransformView.h"
#include "model/records/myTextView.h"

#include <QFile>

namespace {

// A picture inside a gallery or table is a record like this one; imageGraphic() makes one that
// stands on the page itself. Names are compared across both.
std::shared_ptr<TransformView> imageRecord(const QString& name)
{
    auto record = std::make_shared<TransformView>();
    record->setImageName(name);
    return record;
}

std::shared_ptr<SKTGraphic> imageGraphic(const QString& name)
{
    auto image = std::make_shared<SKTImage>();
    image->setImageName(name);
    return image;
}

class PageImageFilesTest : public DocumentTest {
protected:
    // The pictures of work/home.html lie in work/home/, so the two paths must keep the same base
    // name for the files to be found.
    QString pagePath() const { return pathInHome(QStringLiteral("work/home.html")); }
    QString inFolder(const QString& name) const { return pathInHome(QStringLiteral("work/home/") + name); }

    SKTDocument document;
};

TEST_F(PageImageFilesTest, NextImageNameFollowsTheHighestNumber)
{
    EXPECT_EQ(document.getNextImageName({}), QStringLiteral("image0"));
    document.insertGraphics({imageGraphic("image1"), imageGraphic("image7")}, {0, 1});
    // The highest number wins over both sources, 7 in the document and 3 in the record, and the
    // gap between 1 and 7 is not filled.
    EXPECT_EQ(document.getNextImageName({imageRecord("image3")}), QStringLiteral("image8"));
    // Pictures of galleries count too.
    auto gallery = std::make_shared<SKTGalleryGrid>();
    gallery->setImageArray({imageRecord("image12")});
    document.insertGraphics({gallery}, {2});
    EXPECT_EQ(document.getNextImageName({}), QStringLiteral("image13"));
}

// A table's background picture is written in every product, so its name is always taken.
TEST_F(PageImageFilesTest, TablePicturesCountOnlyInProductsWhoseTablesHoldPictures)
{
    document.insertGraphics({imageGraphic("image7")}, {0});
    auto table = std::make_shared<SKTTable>();
    table->setImageArray({imageRecord("image30")});
    table->setTableBackgroundImage(imageRecord("image20"));
    document.insertGraphics({table}, {1});
    for (const bool tableImages : {false, true}) {
        // Each source would give a different name, so the answer shows which ones counted: 7 leads
        // to image8, the background to image21 and the table's picture to image31.
        DataCentre::mutableProfile().tableImages = tableImages;
        EXPECT_EQ(document.getNextImageName({}),
                  tableImages ? QStringLiteral("image31") : QStringLiteral("image21"))
            << tableImages;
    }
}

TEST_F(PageImageFilesTest, NameClashesLeaveTheImageItselfOut)
{
    auto first = imageRecord("image2");
    auto second = imageRecord("image2");
    auto other = imageRecord("image5");
    // The image is left out by identity, not by name: the second record is another object with the
    // same name, so it clashes.
    EXPECT_TRUE(document.isImageNameAlreadyInUse(*first, {first, second, other}));
    EXPECT_FALSE(document.isImageNameAlreadyInUse(*other, {first, second, other}));
    EXPECT_FALSE(document.isImageNameAlreadyInUse(*first, {first, other}));
    document.insertGraphics({imageGraphic("image5")}, {0});
    // The record is still left out of its own list, but the graphic in the document now holds the
    // same name.
    EXPECT_TRUE(document.isImageNameAlreadyInUse(*other, {other}));
}

TEST_F(PageImageFilesTest, RetrievesTheBestFileOfAnImage)
{
    writePicture(inFolder("image1.png"), QSize(10, 10), Qt::red, "PNG");
    EXPECT_EQ(SKTDocument::retrieveImageFile(pagePath(), "image1", "png").size(), QSize(10, 10));
    // The sizes differ so that the result tells which file was read: 10 for the plain file, 20 for
    // the double one, 40 x 30 for the original.
    writePicture(inFolder("image1@2x.png"), QSize(20, 20), Qt::red, "PNG");
    EXPECT_EQ(SKTDocument::retrieveImageFile(pagePath(), "image1", "png").size(), QSize(20, 20));
    // An empty original is passed over; a real one wins.
    writeBytes(inFolder("image1o.PNG"), QByteArray());
    EXPECT_EQ(SKTDocument::retrieveImageFile(pagePath(), "image1", "png").size(), QSize(20, 20));
    // The original is found although it is a JPG and the call asks for png.
    writePicture(inFolder("image1o.JPG"), QSize(40, 30), Qt::blue, "JPG");
    EXPECT_EQ(SKTDocument::retrieveImageFile(pagePath(), "image1", "png").size(), QSize(40, 30));
    EXPECT_TRUE(SKTDocument::retrieveImageFile(pagePath(), "image9", "png").isNull());
}

TEST_F(PageImageFilesTest, RenamingCopiesTheFilesThatExist)
{
    // The renaming call takes no path, so the page path must be set first.
    document.setPagePath(pagePath());
    // The contents are not real pictures, so the files have to be copied as bytes and not decoded
    // and saved again.
    writeBytes(inFolder("image1.png"), "plain");
    writeBytes(inFolder("image1@2x.png"), "double");
    document.transferImageFilesForNewName("image1", "image4", "png");
    EXPECT_EQ(readBytes(inFolder("image4.png")), QByteArray("plain"));
    EXPECT_EQ(readBytes(inFolder("image4@2x.png")), QByteArray("double"));
    EXPECT_FALSE(QFile::exists(inFolder("image4o.png")));
    EXPECT_TRUE(QFile::exists(inFolder("image1.png")));
}

std::shared_ptr<myTextView> snippetRecord(int nlines, int containsLink = 0, int formatted = 0)
{
    auto record = std::make_shared<myTextView>();
    record->setNlines(nlines);
    record->setContainsLinkFlag(containsLink);
    record->setSnippetFormatFlag(RecordFlag(formatted));
    return record;
}

TEST(SnippetTextTest, EachSnippetTakesItsLinesAfterItsOwnMarker)
{
    const QStringList body = {"<div id=content>",
                              "<div class=snippet1>",
                              "<b>one</b>",
                              "</div>",
                              "<div class=snippet0>",
                              "http://example.com",
                              "line a",
                              "line<br>b",
                              "</div>",
                              "<div class=text0>Hi</div>"};
    // A record's place in this list, not the order in the body, picks its marker: records[0] reads
    // after snippet0 although snippet1 comes first. Its count of 3 includes the link line, which
    // goes to link(), leaving two lines of text. With the format flag set its <br> becomes a line
    // break; records[1], without the flag, keeps its tags.
    const myTextViewList records = {snippetRecord(3, 1, 1), snippetRecord(1), snippetRecord(2)};
    const SnippetTextContent content = SKTDocument::grabTextContent(body, records, "snippet");
    EXPECT_EQ(records[0]->link(), QStringLiteral("http://example.com"));
    EXPECT_EQ(records[0]->textView()->string(), QStringLiteral("line a\nline\nb"));
    EXPECT_EQ(records[1]->textView()->string(), QStringLiteral("<b>one</b>"));
    // The block of the third snippet is missing: only it keeps no text.
    EXPECT_TRUE(records[2]->textView()->string().isEmpty());
    EXPECT_EQ(content.inputObjectArray, records);
    // The lines taken are removed from the body, while the markers and closing tags stay in place.
    EXPECT_EQ(content.bodyStringArray,
              (QStringList{"<div id=content>", "<div class=snippet1>", "</div>", "<div class=snippet0>",
                           "</div>", "<div class=text0>Hi</div>"}));
}

TEST(SnippetTextTest, ABlockCutShortTakesWhatThereIs)
{
    // Five lines are asked for but one follows the marker, so reading must stop at the end of the
    // body.
    const myTextViewList records = {snippetRecord(5)};
    const SnippetTextContent content =
        SKTDocument::grabTextContent({"<div class=snippet0>", "only line"}, records, "snippet");
    EXPECT_EQ(records[0]->textView()->string(), QStringLiteral("only line"));
    EXPECT_EQ(content.bodyStringArray, QStringList{"<div class=snippet0>"});
}

} // namespace
