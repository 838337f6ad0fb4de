/*
 * Builds style rules for page objects from property lists, runs them through the readers and
 * checks the records that come back. A test names a selector and its properties, rule() turns them
 * into a PageObjectRule, and the reader under test returns a record whose getters are compared
 * with literal values. The fixtures build on each other: the base one holds a document, the image
 * one adds a page folder with its pictures, and the form one adds a builder for form fields. Many
 * numbers that a rule doesn't store come back as -99, while a rule that lacks what its reader
 * needs throws PageReadError.
 */
#include "DocumentTestSupport.h"
#include "PageLoaderTestSupport.h"

#include "document/files/PagePictures.h"
#include "document/reading/ObjectRuleReaders.h"
#include "model/records/GalleryGridView.h"
#include "model/records/LineView.h"
#include "model/records/OuterSlideShow.h"
#include "model/records/TableGridView.h"
#include "model/records/TransformView.h"
#include "model/records/myTextView.h"

#include <QSemaphore>
#include <QThreadPool>

namespace {

using namespace ObjectRuleReaders;
using Properties = QList<std::pair<QString, QString>>;

// Goes through ruleLine() so that a test can state properties as pairs and still hand the reader a
// parsed rule. The companions are further rules for the same object, such as ".text0 a:visited
// {...}", from which form fields get their type and tags.
PageObjectRule rule(const QString& selector, const Properties& properties, const QString& companions = {})
{
    return PageObjectRule(ruleLine(selector, properties, companions));
}

// Lengths carry "px" and the z-index is a bare number, which the tests read back as the record's
// tag. The list is returned by value, so a caller can append properties with << without touching
// another test's rule.
Properties placedAt(int left, int top, int width, int height, int z)
{
    return {{"position", "absolute"},
            {"left", QString::number(left) + "px"},
            {"top", QString::number(top) + "px"},
            {"z-index", QString::number(z)},
            {"width", QString::number(width) + "px"},
            {"height", QString::number(height) + "px"}};
}

// The snippet and text readers take document.reading(), while the others here need only the rule,
// a number or the pictures. GoogleTest builds a new fixture for each test, so a flag set on the
// document in one test doesn't reach the next.
class ObjectRuleReadersTest : public DocumentTest {
protected:
    SKTDocument document;
};

TEST_F(ObjectRuleReadersTest, SlideshowsNumberThemselvesInFileOrder)
{
    auto first = readSlideshow(rule(".slideshow4", placedAt(1, 2, 300, 200, 9)), 0);
    auto second = readSlideshow(
        rule(".slideshow7", placedAt(1, 2, 300, 200, 8) << Properties{{"autoStart", "1"}, {"fixed", "1"}}), 1);
    // The number is the reader's second argument, not the digit in the selector: ".slideshow4"
    // read with 0 becomes slideshow 0, and ".slideshow7" read with 1 becomes slideshow 1.
    EXPECT_EQ(first->slideShowNumber(), 0);
    EXPECT_EQ(second->slideShowNumber(), 1);
    EXPECT_EQ(first->frame(), QRectF(1, 2, 300, 200));
    EXPECT_EQ(first->tag(), 9);
    EXPECT_EQ(first->slideShowAutomaticFlag(), -99);
    EXPECT_EQ(second->slideShowAutomaticFlag(), 1);
    EXPECT_EQ(first->groupNumber(), -99);
    // The property named "fixed" is the move lock. It has nothing to do with "position: fixed",
    // which the line test reads as the scroll flag.
    EXPECT_EQ(second->moveLock(), 1);
    EXPECT_EQ(first->textType(), QStringLiteral("Slideshow"));
}

TEST_F(ObjectRuleReadersTest, GalleriesAndTablesTakeMinus99WhereTheyStoreNothing)
{
    auto gallery = readGalleryGrid(rule(".galleryGrid0", placedAt(5, 6, 400, 300, 2)), 3);
    EXPECT_EQ(gallery->galleryNumber(), 3);
    EXPECT_EQ(gallery->shadowFlag(), -99);
    EXPECT_EQ(gallery->numOfRows(), -99);
    EXPECT_EQ(gallery->numOfColumns(), -99);
    // Bounds start at the grid's own origin, so left 5 and top 6 don't show here and only the size
    // is kept.
    EXPECT_EQ(gallery->bounds(), QRectF(0, 0, 400, 300));

    auto table = readTableGrid(
        rule(".tableGrid0", placedAt(5, 6, 400, 300, 2) << Properties{{"sectionTopPadding", "5"},
                                                                    {"topPaddingStr", "8"},
                                                                    {"sectionBottomPadding", "6"},
                                                                    {"gridType", "navbar"},
                                                                    {"sectionID", "intro"},
                                                                    {"numOfRows", "2"}}),
        1);
    EXPECT_EQ(table->tableNumber(), 1);
    EXPECT_EQ(table->shadowFlag(), -99);
    EXPECT_EQ(table->numOfRows(), 2);
    EXPECT_EQ(table->numOfColumns(), -99);
    // The box-model values replace the section paddings.
    EXPECT_EQ(table->topPadding(), 8);
    // A sectionBottomPadding of 6 is stored but no bottomPaddingStr is, and the result is 0 rather
    // than 6. The section value doesn't serve as a fallback when its box-model partner is missing.
    EXPECT_EQ(table->bottomPadding(), 0);
    EXPECT_EQ(table->topPaddingType(), QStringLiteral("%"));
    EXPECT_EQ(table->topPaddingLevelString(), QStringLiteral("None"));
    EXPECT_EQ(table->gridType(), QStringLiteral("navbar"));
    EXPECT_EQ(table->sectionIDString(), QStringLiteral("intro"));
    // Without a gridType property the grid is an ordinary "table", unlike the numeric fields,
    // which fall back to -99.
    EXPECT_EQ(readTableGrid(rule(".tableGrid0", placedAt(5, 6, 4, 3, 2)), 0)->gridType(),
              QStringLiteral("table"));
}

TEST_F(ObjectRuleReadersTest, Lines)
{
    // A line is placed by its two end points instead of left, top, width and height, so placedAt()
    // is no use here. This rule sets both "position: fixed" and "fixed: 1" to show that they land
    // in separate fields.
    auto line = readLine(rule(".line0", {{"position", "fixed"},
                                         {"lineOriginX", "10"},
                                         {"lineOriginY", "20"},
                                         {"lineEndX", "110"},
                                         {"lineEndY", "20"},
                                         {"z-index", "4"},
                                         {"fixed", "1"},
                                         {"lineAlpha", "0.500000"},
                                         {"border-style", "solid"},
                                         {"border-width", "3px"},
                                         {"border-color", "#FF0000"},
                                         {"groupNumber", "-98"},
                                         {"drawEndArrow", "1"}}));
    EXPECT_EQ(line->beginPoint(), QPointF(10, 20));
    EXPECT_EQ(line->endPoint(), QPointF(110, 20));
    EXPECT_EQ(line->tag(), 4);
    EXPECT_EQ(line->scrollFlag(), 1);
    EXPECT_EQ(line->moveLock(), 1);
    EXPECT_EQ(line->alphaValue(), 0.5);
    EXPECT_EQ(line->borderWidth(), 3);
    // Colours are kept without the leading "#", so "#FF0000" in the rule is compared with "FF0000"
    // here and in the other tests.
    EXPECT_EQ(line->borderHexColorString(), QStringLiteral("FF0000"));
    // Negative group numbers are real values: -98 has to survive as stored and not be folded into
    // the -99 that means no group was stored.
    EXPECT_EQ(line->groupNumber(), -98);
    EXPECT_FALSE(line->drawBeginArrow());
    EXPECT_TRUE(line->drawEndArrow());

    // Holds just the position, the end points and the z-index, which is enough for a line to be
    // read. The style, colour, opacity and group then take the defaults checked below.
    auto bare = readLine(rule(".line1", {{"position", "absolute"},
                                         {"lineOriginX", "1"},
                                         {"lineOriginY", "2"},
                                         {"lineEndX", "3"},
                                         {"lineEndY", "4"},
                                         {"z-index", "1"}}));
    EXPECT_EQ(bare->borderStyle(), QStringLiteral("none"));
    EXPECT_EQ(bare->borderHexColorString(), QStringLiteral("000000"));
    EXPECT_EQ(bare->alphaValue(), 1.0);
    EXPECT_EQ(bare->groupNumber(), -99);
    // One coordinate isn't enough. With the other three missing the reader throws instead of
    // putting the line at made-up points.
    EXPECT_THROW(readLine(rule(".line2", {{"position", "absolute"}, {"lineOriginX", "1"}})), PageReadError);
}

// Adds the page's path and picture folder to the base fixture, and one PagePictures that the rules
// of a test share, much as the rules of one page do.
class ImageRuleTest : public ObjectRuleReadersTest {
protected:
    QString pagePath() const { return pathInHome(QStringLiteral("site/home.html")); }
    QString pageFolder() const { return pathInHome(QStringLiteral("site/home")); }
    // The pictures of one reading of the page, made at the first rule read.
    PagePictures& pictures()
    {
        if (!m_pictures)
            m_pictures.emplace(pagePath());
        return *m_pictures;
    }

    // Only the height varies, because the stored height can include more than the picture itself;
    // the width stays at 150. The extra properties go after the basic ones.
    Properties image(int height, const Properties& extra = {})
    {
        Properties properties = {{"position", "absolute"}, {"left", "10px"},
                                 {"top", "20px"},          {"z-index", "6"},
                                 {"imagename", "image3"},  {"imagetype", "png"},
                                 {"width", "150px"},       {"height", QString::number(height) + "px"}};
        return properties << extra;
    }

private:
    // Empty until pictures() first needs it. Each test has its own fixture, so pictures held for
    // one test aren't seen by another.
    std::optional<PagePictures> m_pictures;
};

TEST_F(ImageRuleTest, TheStoredHeightIncludesTheReflection)
{
    // The stored 150 covers the picture plus a reflection of half its height, so the frame's
    // height is 150 / (1 + 0.5) = 100. The original height stays at the stored 150.
    auto record = readImage(rule(".image3", image(150, {{"reflection-fraction", "0.500000"}})), pictures());
    EXPECT_EQ(record->frame(), QRectF(10, 20, 150, 100));
    EXPECT_EQ(record->originalHeight(), 150);
    EXPECT_EQ(record->originalWidth(), 150);
    EXPECT_FLOAT_EQ(record->reflection(), 0.5f);

    auto bordered = readImage(
        rule(".image3",
             image(130, {{"border-width", "2px"}, {"border-style", "solid"}, {"originalHeight", "120"}})),
        pictures());
    // The stored originalHeight of 120 decides the frame's height. Taking the 2 px border off both
    // sides of 130 would give 126 instead.
    EXPECT_EQ(bordered->frame().height(), 120);
    EXPECT_EQ(bordered->borderWidth(), 2);
    EXPECT_EQ(bordered->border(), 2);
}

TEST_F(ImageRuleTest, ReflectionsOutsideNoneToTheFullHeightAreClamped)
{
    // The height is divided by 1 + reflection, so the clamp has to come first: -1 would divide by
    // zero and -0.5 would double the height to 300. A stored 3 counts as 1 and gives 150 / 2 = 75.
    // "nan" needs its own row because it compares false with both limits, so a plain range check
    // can let it through.
    const struct {
        const char* stored;
        float reflection;
        double frameHeight;
    } cases[] = {{"-1", 0.0f, 150}, {"-0.5", 0.0f, 150}, {"3", 1.0f, 75}, {"nan", 0.0f, 150}};
    for (const auto& c : cases) {
        auto record = readImage(rule(".image3", image(150, {{"reflection-fraction", c.stored}})), pictures());
        // Exact comparison is right here, since clamped values are exactly 0 or 1. The stored text
        // is added to the message to tell which row failed.
        EXPECT_EQ(record->reflection(), c.reflection) << c.stored;
        EXPECT_EQ(record->frame().height(), c.frameHeight) << c.stored;
    }
}

TEST_F(ImageRuleTest, DefaultsAndStoredState)
{
    auto record = readImage(rule(".image3", image(50)), pictures());
    EXPECT_EQ(record->imageName(), QStringLiteral("image3"));
    EXPECT_EQ(record->imageType(), QStringLiteral("png"));
    EXPECT_EQ(record->alpha(), 1.0f);
    EXPECT_EQ(record->slideShowNumber(), -99);
    EXPECT_EQ(record->tableNumber(), -99);
    EXPECT_EQ(record->galleryNumber(), -99);
    EXPECT_EQ(record->rowSpot(), -99);
    EXPECT_EQ(record->imageEnlargeFlag(), -99);
    EXPECT_EQ(record->groupNumber(), -99);
    EXPECT_EQ(record->borderStyle(), QStringLiteral("none"));
    EXPECT_EQ(record->borderHexColorString(), QStringLiteral("000000"));
    EXPECT_EQ(record->topPaddingType(), QStringLiteral("%"));
    // The retina flag falls back to 0, not to the -99 of the numbers above.
    EXPECT_EQ(record->retinaFlag(), 0);
    // This test writes no picture file, and the rule is still read: a missing picture gives a null
    // image, not an exception.
    EXPECT_TRUE(record->image().isNull());

    // Stores both spellings of the border colour with different values, so the check below shows
    // that "border-color" wins over "bordercolor" when both are there.
    auto stored = readImage(rule(".image3", image(50, {{"border-width", "4px"},
                                                       {"border-style", "dashed"},
                                                       {"bordercolor", "#111111"},
                                                       {"border-color", "#00FF00"},
                                                       {"fixed", "1"},
                                                       {"imageAlpha", "0.250000"},
                                                       {"shadowRadius", "1.000000"},
                                                       {"retina", "1"},
                                                       {"slideShowNumber", "2"},
                                                       {"galleryNumber", "1"},
                                                       {"galleryRowSpot", "0"},
                                                       {"enlarge", "1"},
                                                       {"manualLayerIndex", "44"},
                                                       {"backdrop", "1"},
                                                       {"rightMarginStr", "3"}})),
                            pictures());
    EXPECT_EQ(stored->borderWidth(), 4);
    EXPECT_EQ(stored->borderHexColorString(), QStringLiteral("00FF00"));
    EXPECT_EQ(stored->moveLock(), 1);
    EXPECT_EQ(stored->alpha(), 0.25f);
    // The shadow flag comes from shadowRadius: a stored "1.000000" reads as 1.
    EXPECT_EQ(stored->shadowFlag(), 1);
    EXPECT_EQ(stored->retinaFlag(), 1);
    EXPECT_EQ(stored->slideShowNumber(), 2);
    EXPECT_EQ(stored->galleryNumber(), 1);
    // Row 0 is a real position, so a stored "0" must not be taken for a missing value and turned
    // into -99.
    EXPECT_EQ(stored->rowSpot(), 0);
    EXPECT_EQ(stored->imageEnlargeFlag(), 1);
    EXPECT_EQ(stored->manualLayerIndex(), 44);
    EXPECT_EQ(stored->backdropLightingFlag(), 1);
    EXPECT_EQ(stored->rightMargin(), 3);
    // The older spelling of the border colour serves when the newer one is missing.
    auto older = readImage(rule(".image3", image(50, {{"bordercolor", "#111111"}})), pictures());
    EXPECT_EQ(older->borderHexColorString(), QStringLiteral("111111"));
}

TEST_F(ImageRuleTest, PictureAndMaskComeFromThePageFolder)
{
    // The file name is made from the rule's imagename and imagetype, and the mask's name adds
    // "_mask" before the extension. The two sizes differ so that swapping picture and mask would
    // fail the checks.
    writePicture(pageFolder() + "/image3.png", QSize(4, 3), Qt::red, "PNG");
    writePicture(pageFolder() + "/image3_mask.png", QSize(2, 2), Qt::black, "PNG");
    auto record = readImage(rule(".image3", image(50, {{"imageMaskFlag", "1"}})), pictures());
    EXPECT_EQ(record->image().size(), QSize(4, 3));
    EXPECT_EQ(record->maskImage().size(), QSize(2, 2));
    // This rule has a position and a left but no picture name, size or top, so it can't be read as
    // an image.
    EXPECT_THROW(readImage(rule(".image3", {{"position", "absolute"}, {"left", "1px"}}), pictures()),
                 PageReadError);
}

TEST_F(ImageRuleTest, APictureWhoseFileWasAwayWhileItDecodedIsReadAgainWhenAskedFor)
{
    // A website's working copy made again while its open page's pictures wait on a busy pool: the decoding
    // runs while the file is away and finds nothing, and the picture is there again when it is drawn.
    const QString file = pageFolder() + "/image3.png";
    const QString aside = pathInHome(QStringLiteral("image3-aside.png"));
    writePicture(file, QSize(4, 3), Qt::red, "PNG");
    QThreadPool& pool = *QThreadPool::globalInstance();
    QSemaphore release;
    // One blocking task for each thread of the pool keeps all of them busy, so a decoding queued
    // afterwards has to wait its turn.
    for (int i = 0; i < pool.maxThreadCount(); ++i) {
        // Let go after a while whatever happens, so the test fails rather than hangs.
        pool.start([&release] { release.tryAcquire(1, 10000); });
    }
    // Asked for while the file is still in place, so the file is found now but its decoding stays
    // queued behind the blockers.
    const PendingImage pending = pictures().imageFile(QStringLiteral("image3"), QStringLiteral("png"));
    ASSERT_TRUE(QFile::rename(file, aside));
    // The file has to be moved away before this, because the decoding can start as soon as a
    // thread is free. One permit is released for each blocker.
    release.release(pool.maxThreadCount());
    // Waits until the queued decoding has run and missed the file. Putting the file back any
    // earlier could let that decoding succeed, and the test would no longer cover reading it
    // again.
    pool.waitForDone();
    ASSERT_TRUE(QFile::rename(aside, file));
    EXPECT_EQ(pending.image().size(), QSize(4, 3));
    // The size alone could come from the file's header or an empty image, so a pixel is checked
    // too.
    EXPECT_EQ(pending.image().pixelColor(1, 1), QColor(Qt::red));
}

TEST_F(ObjectRuleReadersTest, PlainSnippetsAreGreyBoxesOfCode)
{
    // With snippetFormattingFlag 0 the look is fixed by the reader: the grey background, text
    // colour, dashed border and 0.9 opacity checked below aren't in this rule.
    auto snippet = readSnippet(document.reading(),
                               rule(".snippet0", {{"position", "absolute"},
                                                  {"left", "10px"},
                                                  {"top", "20px"},
                                                  {"z-index", "7"},
                                                  {"width", "300px"},
                                                  {"height", "80px"},
                                                  {"nlines", "2"},
                                                  {"fixed", "1"},
                                                  {"groupNumber", "-98"},
                                                  {"templateName", "home"},
                                                  {"manualLayerIndex", "3"},
                                                  {"snippetFormattingFlag", "0"}}),
                               QStringLiteral("home"));
    EXPECT_EQ(snippet->frame(), QRectF(10, 20, 300, 80));
    EXPECT_EQ(snippet->textType(), QStringLiteral("HTMLSnippet"));
    EXPECT_EQ(snippet->nlines(), 2);
    EXPECT_EQ(snippet->tag(), 7);
    EXPECT_EQ(snippet->moveLock(), 1);
    EXPECT_EQ(snippet->groupNumber(), -98);
    EXPECT_EQ(snippet->templateName(), QStringLiteral("home"));
    EXPECT_EQ(snippet->manualLayerIndex(), 3);
    EXPECT_EQ(snippet->tableNumber(), -99);
    EXPECT_EQ(snippet->backgroundHexColorString(), QStringLiteral("DCDCDC"));
    EXPECT_EQ(snippet->textColorString(), QStringLiteral("4F4C4C"));
    EXPECT_EQ(snippet->textView()->borderLine(), QStringLiteral("dashed"));
    EXPECT_DOUBLE_EQ(snippet->alphaValue(), 0.9);
    EXPECT_EQ(snippet->snippetFormatFlag(), 0);
}

TEST_F(ObjectRuleReadersTest, FormattedSnippetsAreReadAsTextBoxes)
{
    auto snippet =
        readSnippet(document.reading(),
                    rule(".snippet1", placedAt(10, 20, 200, 50, 4) << Properties{{"nlines", "3"},
                                                                               {"snippetFormattingFlag", "1"},
                                                                               {"padding", "5px"},
                                                                               {"color", "#123456"},
                                                                               {"containsLinkFlag", "1"}}),
                    QStringLiteral("home"));
    // Although it is read as a text box, the record must keep the snippet's type, or it couldn't
    // be told from ordinary text.
    EXPECT_EQ(snippet->textType(), QStringLiteral("HTMLSnippet"));
    EXPECT_EQ(snippet->snippetFormatFlag(), 1);
    EXPECT_EQ(snippet->containsLinkFlag(), 1);
    // The padding of 5 px is added on both sides: 200 + 2 * 5 = 210 wide and 50 + 2 * 5 = 60 high.
    // The plain snippet above keeps its stored size.
    EXPECT_EQ(snippet->frame(), QRectF(10, 20, 210, 60));
    EXPECT_EQ(snippet->textColorString(), QStringLiteral("123456"));
    EXPECT_EQ(snippet->nlines(), 3);
}

TEST_F(ObjectRuleReadersTest, PlainPagesReadTextRulesAsTextBoxes)
{
    auto properties = placedAt(10, 20, 100, 40, 2) << Properties{{"formType", "text"}};
    // The last argument says whether the page is a form page. With false, the rule's own formType
    // is kept on the record but the result is a normal text box.
    auto box = readText(document.reading(), rule(".text0", properties), QStringLiteral("home"), false);
    EXPECT_EQ(box->formType(), QStringLiteral("text"));
    EXPECT_EQ(box->textType(), QStringLiteral("Text"));
    // The base template is never a form page.
    auto base = readText(document.reading(), rule(".text0", properties), QStringLiteral("basetemplate"), true);
    // The flag is true for this reading, yet the frame matches the one read with false, so the
    // page name "basetemplate" overrides the flag.
    EXPECT_EQ(base->frame(), box->frame());
}

// Reads text rules as fields of a form page named "contact", so that readText() picks its result
// by the form type found in the companion rule.
class FormFieldTest : public ObjectRuleReadersTest {
protected:
    std::shared_ptr<myTextView> field(const QString& formType, const Properties& extra = {},
                                      const QString& formCompanion = {})
    {
        Properties properties = {
            {"position", "absolute"}, {"left", "30px"}, {"top", "40px"}, {"z-index", "5"}};
        properties << extra;
        QString companions = formCompanion;
        // A companion passed in replaces this one whole, and formType then has no effect on the
        // rule. With no type and no companion, the rule has no form data at all. No width or
        // height is set either, so a test sees the default size unless it adds its own.
        if (!formType.isEmpty() && companions.isEmpty())
            companions = QStringLiteral(".text0 a:visited {color: #000000;formType:") + formType +
                         QStringLiteral(";formTag:3;formOptionTag:2;formRequiredFlag:1;}");
        return readText(document.reading(), rule(".text0", properties, companions), QStringLiteral("contact"), true);
    }
};

TEST_F(FormFieldTest, ChoicesKeepTheFactoryLookWithTheRulesPlace)
{
    for (const char* type : {"radio", "checkbox"}) {
        auto choice = field(QString::fromLatin1(type), {{"groupNumber", "-97"}, {"sectionNumber", "2"}});
        EXPECT_EQ(choice->formType(), QString::fromLatin1(type));
        // The rule gives the place, 30 and 40, while the 15 by 15 size comes from the reader, as
        // no size is stored.
        EXPECT_EQ(choice->frame(), QRectF(30, 40, 15, 15)) << type;
        EXPECT_EQ(choice->formTag(), 3);
        EXPECT_EQ(choice->formOptionTag(), 2);
        EXPECT_EQ(choice->tag(), 5);
        EXPECT_EQ(choice->groupNumber(), -97);
        EXPECT_EQ(choice->sectionNumber(), 2);
        EXPECT_EQ(choice->tableNumber(), -99);
        EXPECT_TRUE(choice->textView()->hidden());
    }
    EXPECT_EQ(field("radio")->cornerRadius(), 7.0f);
}

TEST_F(FormFieldTest, SubmitButtonsTakeTheRulesSizeOr70By25)
{
    auto bare = field("submit");
    // Neither width nor height is stored, so the button falls back to 70 by 25.
    EXPECT_EQ(bare->frame(), QRectF(30, 40, 70, 25));
    EXPECT_EQ(bare->textAlignment(), QStringLiteral("center"));
    auto styled = field("submit",
                        {{"width", "90px"},
                         {"height", "30px"},
                         {"background-color", "#FF0000"},
                         {"color", "#00FF00"},
                         {"border-style", "solid"},
                         {"border-width", "2px"},
                         {"border-radius", "4.5px"}},
                        ".text0{hoverColor:0000FF;}.text0 a:visited {formType:submit;formTag:9;}");
    // 90 + 2 * 2 of border on a page without the Bootstrap box model.
    EXPECT_EQ(styled->frame(), QRectF(30, 40, 94, 34));
    // One background-color fills both the button's colour and its background colour, so the two
    // have to agree.
    EXPECT_EQ(styled->colorString(), QStringLiteral("FF0000"));
    EXPECT_EQ(styled->backgroundHexColorString(), QStringLiteral("FF0000"));
    EXPECT_EQ(styled->textColorString(), QStringLiteral("00FF00"));
    // The hover colour isn't among the rule's own properties. It comes from the first companion,
    // and the form tag 9 from the second.
    EXPECT_EQ(styled->hoverColorString(), QStringLiteral("0000FF"));
    EXPECT_EQ(styled->formTag(), 9);
    EXPECT_EQ(styled->borderWidth(), 2);
    // The radius loses its fraction: 4.5px is read as 4, not rounded up to 5.
    EXPECT_EQ(styled->cornerRadius(), 4.0f);
}

TEST_F(FormFieldTest, EntryFieldsAndTheirPlaceholders)
{
    // The flag lives on the document and is looked at when a rule is read, so it must be set
    // before each field() call that depends on it.
    document.setUsingBootStrapFlag(false);
    auto paragraph = field("textarea", {{"width", "200px"},
                                        {"height", "100px"},
                                        {"padding", "5px"},
                                        {"border-style", "solid"},
                                        {"border-width", "1px"}});
    EXPECT_EQ(paragraph->formType(), QStringLiteral("textarea"));
    // Without the Bootstrap box model, padding and border add to the size on both sides: 200 + 2 *
    // 5 + 2 * 1 = 212 wide and 100 + 10 + 2 = 112 high.
    EXPECT_EQ(paragraph->frame(), QRectF(30, 40, 212, 112));
    EXPECT_EQ(paragraph->textView()->string(), QStringLiteral("Paragraph Placeholder"));
    EXPECT_EQ(paragraph->formRequiredFlag(), 1);
    EXPECT_EQ(paragraph->textView()->borderLine(), QStringLiteral("solid"));
    document.setUsingBootStrapFlag(true);
    // With the flag on, the stored width and height already include the padding, so the same 5 px
    // leaves the frame at 200 by 100.
    EXPECT_EQ(field("textarea", {{"width", "200px"}, {"height", "100px"}, {"padding", "5px"}})->frame(),
              QRectF(30, 40, 200, 100));
    // A width of "100%" can't be read as pixels and becomes 9999, not 100.
    EXPECT_EQ(field("text", {{"width", "100%"}})->frame().width(), 9999);

    struct Case {
        int option;
        const char* text;
    };
    // The option tag picks the placeholder of a text field: -22 and -11 have texts of their own,
    // and 1 stands for an ordinary field. The tag itself must come back unchanged.
    for (const Case c :
         {Case{-22, "3"}, Case{-11, "yourname@example.com"}, Case{1, "Text Field Placeholder"}}) {
        auto entry = field(
            "text", {{"markAsReplyFlag", "1"}},
            QStringLiteral(".text0 a:visited {formType:text;formTag:4;formOptionTag:%1;}").arg(c.option));
        EXPECT_EQ(entry->textView()->string(), QString::fromLatin1(c.text));
        EXPECT_EQ(entry->formOptionTag(), c.option);
        EXPECT_EQ(entry->markAsReplyToEmailFlag(), 1);
    }
}

TEST_F(FormFieldTest, RulesWithoutFormTagsHaveNone)
{
    // Reads a field with tags 3 and 2 first and drops the result. The next rule has no tags, so it
    // would show 3 and 2 instead of -99 if anything were carried over between readings.
    field("radio");
    auto next = field("radio", {}, QStringLiteral(".text0 a:visited {formType:radio;}"));
    EXPECT_EQ(next->formTag(), -99);
    EXPECT_EQ(next->formOptionTag(), -99);
}

TEST_F(FormFieldTest, OtherFormTypesAreTextBoxes)
{
    auto label = field("textLabel", {{"width", "100px"}, {"height", "20px"}});
    EXPECT_EQ(label->formType(), QStringLiteral("textLabel"));
    EXPECT_EQ(label->frame(), QRectF(30, 40, 100, 20));
    // No form type means no companion rule. Even on a form page the rule is then read as a text
    // box with an empty type, and a missing height doesn't stop it.
    EXPECT_EQ(field({}, {{"width", "50px"}})->formType(), QString());
}

TEST_F(ObjectRuleReadersTest, OldTablesAndCells)
{
    auto table = readOldTable(rule(".table2", placedAt(1, 2, 300, 100, 3) << Properties{{"fixed", "1.000000"},
                                                                                      {"numOfRows", "2"},
                                                                                      {"numOfColumns", "3"},
                                                                                      {"tableNumber", "2"}}));
    EXPECT_EQ(table->frame(), QRectF(1, 2, 300, 100));
    // Stored as "1.000000", so the flag has to be read as a decimal number; an integer parse of
    // that text would fail.
    EXPECT_EQ(table->moveLock(), 1);
    EXPECT_EQ(table->numOfColumns(), 3);
    EXPECT_EQ(table->tableNumber(), 2);
    // A place and a size aren't enough for an old table: without its row, column and table numbers
    // the reader throws.
    EXPECT_THROW(readOldTable(rule(".table2", placedAt(1, 2, 3, 4, 5))), PageReadError);

    auto cell = readOldTableCell(rule(".ttext0", {{"position", "absolute"},
                                                  {"font-size", "12px"},
                                                  {"font-family", "Lato"},
                                                  {"color", "#FF0000"},
                                                  {"border-style", "solid"},
                                                  {"tableNumber", "2"},
                                                  {"rowNumber", "1"},
                                                  {"columnNumber", "4"}}));
    EXPECT_EQ(cell->partOfTableFlag(), 1);
    EXPECT_EQ(cell->tableNumber(), 2);
    // The names cross over: the stored columnNumber 4 becomes rowSpot and rowNumber 1 becomes
    // columnSpot. The two values differ so that the test notices if this changes.
    EXPECT_EQ(cell->rowSpot(), 4);
    EXPECT_EQ(cell->columnSpot(), 1);
    EXPECT_EQ(cell->textColorString(), QStringLiteral("FF0000"));
    // The rule stores no background colour, so the cell is fully transparent.
    EXPECT_EQ(cell->textView()->backgroundColor().alpha(), 0);
    EXPECT_EQ(cell->textType(), QStringLiteral("Text"));
}

} // namespace
