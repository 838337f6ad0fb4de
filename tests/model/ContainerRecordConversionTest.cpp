/*
 * Checks how a flat list of element records becomes property dictionaries when some of the records
 * are containers. Slideshows, galleries and tables claim their members by a matching number, not
 * by a pointer or by position in the list. Claimed members go into an array inside the container's
 * dictionary and get no dictionary of their own. The conversion also writes to the records it
 * reads, such as slide numbers, text storage and level defaults, so the tests look at both the
 * result and the records afterwards. Whether tables list images depends on the shared profile.
 */
#include "ExpectedValues.h"
#include "RecordTestSupport.h"

#include "model/RecordConversion.h"
#include "model/records/GalleryGridView.h"
#include "model/records/LineView.h"
#include "model/records/OuterSlideShow.h"
#include "model/records/TableGridView.h"
#include "profile/DataCentre.h"

#include <gtest/gtest.h>

#include <QTextDocument>

namespace {

using namespace GraphicProperties;

// Resets the shared profile before and after each test, because some tests change tableImages in
// it and the change would otherwise carry over to later tests.
class ContainerRecordConversionTest : public ::testing::Test {
protected:
    void SetUp() override { DataCentre::resetProfile(); }
    void TearDown() override { DataCentre::resetProfile(); }
};

// Makes an image that belongs to a slideshow purely through its number. The slideshow itself need
// not exist yet.
std::shared_ptr<TransformView> slideOf(int slideshow, const QString& name)
{
    auto image = loadedImageRecord(name);
    image->setSlideShowNumber(slideshow);
    return image;
}

std::shared_ptr<OuterSlideShow> slideshowRecord(int number)
{
    auto slideshow = OuterSlideShow::initWithFrame(QRectF(20, 30, 400, 300));
    slideshow->setSlideShowNumber(number);
    slideshow->setGroupNumber(-99);
    return slideshow;
}

// Makes a table of one row and three columns. The section ID is set to an empty string rather than
// left unset, and the eight padding and margin units are set to "%".
std::shared_ptr<TableGridView> tableRecord(int number)
{
    auto table = std::make_shared<TableGridView>(QRectF(0, 100, 300, 200));
    table->setTableNumber(number);
    table->setGridType(QStringLiteral("navbar"));
    table->setNumOfRows(1);
    table->setNumOfColumns(3);
    table->setSectionIDString(QStringLiteral(""));
    // The braced list only compiles while the setters share one type, so an overload or a
    // different parameter on one of them would break this loop.
    for (auto set : {&TableGridView::setTopPaddingType, &TableGridView::setBottomPaddingType,
                     &TableGridView::setLeftPaddingType, &TableGridView::setRightPaddingType,
                     &TableGridView::setTopMarginType, &TableGridView::setBottomMarginType,
                     &TableGridView::setLeftMarginType, &TableGridView::setRightMarginType})
        ((*table).*set)(QStringLiteral("%"));
    return table;
}

std::shared_ptr<myTextView> cellOf(int table, const QString& text)
{
    auto cell = loadedTextRecord(text);
    cell->setTableNumber(table);
    return cell;
}

// List has to be the exact list type stored in the variant. A missing value or another type reads
// as an empty list, so an empty result alone does not prove that the key exists.
template <class List> QStringList imageNames(const QVariant& value)
{
    QStringList names;
    for (const auto& record : value.value<List>())
        names << record->imageName();
    return names;
}

QStringList cellTexts(const QVariant& value)
{
    QStringList texts;
    for (const auto& cell : value.value<myTextViewList>())
        texts << cell->textView()->string();
    return texts;
}

// Returns the first dictionary of the given class, so that a test need not know its position in
// the list. With no match the result is an empty dictionary, whose values are invalid and fail the
// comparisons that follow.
GraphicPropertyDictionary dictionaryOf(const QList<GraphicPropertyDictionary>& dictionaries,
                                       const char* className)
{
    for (const GraphicPropertyDictionary& dictionary : dictionaries) {
        if (dictionary.value("className") == QLatin1String(className))
            return dictionary;
    }
    return {};
}

// The number is read directly after the word "image". A leading space is skipped and a minus sign
// counts, so "image 7.png" gives 7 and "image-3.png" gives -3. A name without the prefix or
// without digits gives 0, and so does an empty name.
TEST_F(ContainerRecordConversionTest, ImageNameIndexReadsTheNumberAfterImage)
{
    const struct {
        const char* name;
        int index;
    } cases[] = {
        {"image12.png", 12}, {"image9.jpg", 9},  {"image", 0},        {"img.png", 0},
        {"imagex.png", 0},   {"image 7.png", 7}, {"image-3.png", -3}, {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecordConversion::imageNameIndex(QString::fromLatin1(c.name)), c.index) << c.name;
}

// Slides are sorted by the number in the file name, not as text, which would put image10 before
// image9. A name without a number counts as 0 and comes first. The slide number stored on each
// image is something else: its index in the whole input list, counting records that are not
// slides.
TEST_F(ContainerRecordConversionTest, SlideshowListsItsImagesInFileNumberOrderKeepingListPositions)
{
    auto slideshow = slideshowRecord(3);
    const auto image10 = slideOf(3, QStringLiteral("image10.png"));
    const auto image9 = slideOf(3, QStringLiteral("image9.png"));
    const auto image2 = slideOf(3, QStringLiteral("image2.png"));
    const auto unnumbered = slideOf(3, QStringLiteral("picture.png"));

    const QList<GraphicPropertyDictionary> dictionaries =
        converted({image10, loadedTextRecord(), slideshow, image9, image2, unnumbered});
    ASSERT_EQ(classNames(dictionaries), QStringList({"SKTText", "SKTSlideshow"}));
    const GraphicPropertyDictionary& d = dictionaries[1];
    EXPECT_EQ(imageNames<TransformViewList>(d.value("imageArray")),
              QStringList({"picture.png", "image2.png", "image9.png", "image10.png"}));
    EXPECT_EQ(d.value("totalNumofSlide"), QStringLiteral("4"));
    // The input holds image10 at 0, the text at 1, the slideshow at 2, image9 at 3, image2 at 4
    // and the unnumbered picture at 5.
    EXPECT_EQ(image10->slideNumber(), 0);
    EXPECT_EQ(image9->slideNumber(), 3);
    EXPECT_EQ(image2->slideNumber(), 4);
    EXPECT_EQ(unnumbered->slideNumber(), 5);
}

// Most of the look is constant and not taken from the record. Of the values set here, the layer
// index and the automatic flag pass through, a move lock of 2 is written as 1, and the slideshow's
// own number 1 is written as -99.
TEST_F(ContainerRecordConversionTest, SlideshowDictionaryHasItsFixedLook)
{
    auto slideshow = slideshowRecord(1);
    slideshow->setMoveLock(2);
    slideshow->setManualLayerIndex(5);
    slideshow->setSlideShowAutomaticFlag(1);
    const GraphicPropertyDictionary d = convertedOne(slideshow);
    const std::vector<KeyCase> cases = {
        {"className", "SKTSlideshow"},
        {"templateName", "index"},
        {"bounds", "{{20, 30}, {400, 300}}"},
        {"totalNumofSlide", "0"},
        {"groupNumber", "-99"},
        {"slideShowAutomaticFlag", "1"},
        {"manualLayerIndex", "5"},
        {"moveLock", "1"},
        {"slideShowNumber", "-99"},
        {"fontAlignment", "1"},
        {"cornerRadius", "0.000000"},
        {"fontSize", "25.000000"},
        {"opacity", "1.000000"},
        {"shadowFlag", "0"},
        {"fontColor", "DC143C"},
        {"fillColor", "ffffff"},
        {"fontFamily", "Helvetica Neue"},
        {"borderStyle", "dashed"},
        {"textString", "Right click to edit slideshow"},
        {"textHexColorString", "000000"},
        {"backgroundHexColorString", "FFFFFF"},
        {"link", ""},
        {"textType", ""},
        {"imageLastModDate", ""},
        {"altText", ""},
        {"linkOption", "_self"},
        {"linkType", "text"},
    };
    expectKeys(d, cases);
    EXPECT_TRUE(d.value("imageArray").value<TransformViewList>().isEmpty());
}

// The second slideshow stands between image5 and the slideshow that image5 belongs to, which shows
// that the number decides and not the nearest container. The free image keeps its own dictionary
// at its place in the list.
TEST_F(ContainerRecordConversionTest, SlideshowsListOnlyTheirOwnImages)
{
    const auto free = loadedImageRecord(QStringLiteral("image1.png"));
    const QList<GraphicPropertyDictionary> dictionaries =
        converted({slideshowRecord(1), slideOf(1, QStringLiteral("image3.png")),
                   slideOf(2, QStringLiteral("image4.png")), free, slideshowRecord(2),
                   slideOf(1, QStringLiteral("image5.png"))});
    ASSERT_EQ(classNames(dictionaries), QStringList({"SKTSlideshow", "SKTImage", "SKTSlideshow"}));
    EXPECT_EQ(imageNames<TransformViewList>(dictionaries[0].value("imageArray")),
              QStringList({"image3.png", "image5.png"}));
    EXPECT_EQ(imageNames<TransformViewList>(dictionaries[2].value("imageArray")),
              QStringList({"image4.png"}));
    EXPECT_EQ(dictionaries[1].value("imageName"), QStringLiteral("image1.png"));
}

// The number -99 means that a record belongs to no container. Without special treatment, a
// container numbered -99 would match free records that carry the same number and swallow them.
TEST_F(ContainerRecordConversionTest, ContainersNumberedNoneGatherNothing)
{
    const auto free = loadedImageRecord(QStringLiteral("image8.png"));
    free->setSlideNumber(6);
    const auto freeText = loadedTextRecord(QStringLiteral("free"));
    auto gallery = std::make_shared<GalleryGridView>();
    gallery->setGalleryNumber(-99);
    // Table images are turned on because with them off the table's imageArray would be empty
    // anyway and the check would prove nothing.
    DataCentre::mutableProfile().tableImages = true;

    const QList<GraphicPropertyDictionary> dictionaries =
        converted({slideshowRecord(-99), tableRecord(-99), gallery, free, freeText});
    ASSERT_EQ(classNames(dictionaries),
              QStringList({"SKTSlideshow", "SKTTable", "SKTGalleryGrid", "SKTImage", "SKTText"}));
    EXPECT_TRUE(dictionaries[0].value("imageArray").value<TransformViewList>().isEmpty());
    EXPECT_TRUE(dictionaries[1].value("cellArray").value<myTextViewList>().isEmpty());
    EXPECT_TRUE(dictionaries[1].value("imageArray").value<TransformViewList>().isEmpty());
    EXPECT_TRUE(dictionaries[2].value("imageArray").value<TransformViewList>().isEmpty());
    // Being left alone also means that nothing is written to the record: the slide number stays 6
    // and the free text gets no text storage.
    EXPECT_EQ(free->slideNumber(), 6);
    EXPECT_FALSE(freeText->textStorage());
}

// Unlike a slideshow, a gallery keeps the order of the input list, so 9, 1, 30, 4 stays unsorted.
// One picture stands before the gallery in the list and three after it, and it gathers them all.
TEST_F(ContainerRecordConversionTest, GalleryListsItsImagesInListOrder)
{
    auto gallery = std::make_shared<GalleryGridView>(QRectF(0, 0, 300, 200));
    gallery->setGalleryNumber(2);
    gallery->setNumOfRows(2);
    gallery->setNumOfColumns(3);
    gallery->setPadding(10);
    gallery->setGroupNumber(-99);
    // A scroll flag of 2 is written as 0, while the shadow flag of 1 passes through.
    gallery->setScrollFlag(2);
    gallery->setShadowFlag(1);
    QList<std::shared_ptr<TransformView>> pictures;
    for (const char* name : {"image9.png", "image1.png", "image30.png", "image4.png"}) {
        pictures << loadedImageRecord(QString::fromLatin1(name));
        pictures.last()->setGalleryNumber(2);
    }
    const QList<GraphicPropertyDictionary> dictionaries =
        converted({pictures[0], gallery, pictures[1], pictures[2], pictures[3]});
    // The pictures are the gallery's alone: a saved gallery opens without loose copies of them.
    ASSERT_EQ(classNames(dictionaries), QStringList({"SKTGalleryGrid"}));
    const GraphicPropertyDictionary& d = dictionaries[0];
    EXPECT_EQ(imageNames<TransformViewList>(d.value("imageArray")),
              QStringList({"image9.png", "image1.png", "image30.png", "image4.png"}));
    const std::vector<KeyCase> cases = {
        {"bounds", "{{0, 0}, {300, 200}}"},
        {"numOfRows", "2"},
        {"numOfColumns", "3"},
        {"padding", "10"},
        {"groupNumber", "-99"},
        {"moveLock", "0"},
        {"shadowFlag", "1"},
        {"scrollFlag", "0"},
        {"manualLayerIndex", "0"},
        {"backdropLightingFlag", "0"},
        {"linkType", "text"},
        {"templateName", "index"},
    };
    expectKeys(d, cases);
}

// Cells are found on both sides of the table in the list and keep their order. Gathering also
// gives each cell a text storage with the same plain text as its text view.
TEST_F(ContainerRecordConversionTest, TableGathersItsCellsWithPlainText)
{
    auto table = tableRecord(5);
    auto before = cellOf(5, QStringLiteral("Home"));
    auto after = cellOf(5, QStringLiteral("About"));
    auto other = cellOf(6, QStringLiteral("Elsewhere"));
    const QList<GraphicPropertyDictionary> dictionaries = converted({before, other, table, after});
    // The cell numbered 6 has no table in the list. It still gets no dictionary of its own, and
    // its text storage stays unset.
    ASSERT_EQ(classNames(dictionaries), QStringList({"SKTTable"}));
    const QVariant cells = dictionaries[0].value("cellArray");
    EXPECT_EQ(cellTexts(cells), QStringList({"Home", "About"}));
    for (const auto& cell : cells.value<myTextViewList>()) {
        ASSERT_TRUE(cell->textStorage());
        EXPECT_EQ(cell->textStorage()->toPlainText(), cell->textView()->string());
    }
    EXPECT_FALSE(other->textStorage());
}

// A text record with a form type is no table cell even when it carries the table's number. It
// becomes a text dictionary of its own, exactly once, whether the conversion meets it before or
// after the table has gathered its cells.
TEST_F(ContainerRecordConversionTest, FormFieldWithATablesNumberIsConvertedOnceWhateverItsPlace)
{
    for (const bool fieldFirst : {true, false}) {
        // The records are made anew for each order because the conversion changes them: the field
        // loses its table number.
        auto table = tableRecord(5);
        auto field = cellOf(5, QStringLiteral("Your e-mail"));
        field->setFormType(QStringLiteral("text"));
        auto cell = cellOf(5, QStringLiteral("Cell"));
        const ElementRecordList records =
            fieldFirst ? ElementRecordList{field, table, cell} : ElementRecordList{table, cell, field};

        const QList<GraphicPropertyDictionary> dictionaries = converted(records);
        const QStringList expectedKinds =
            fieldFirst ? QStringList({"SKTText", "SKTTable"}) : QStringList({"SKTTable", "SKTText"});
        ASSERT_EQ(classNames(dictionaries), expectedKinds) << fieldFirst;
        const GraphicPropertyDictionary tableDictionary = dictionaryOf(dictionaries, "SKTTable");
        EXPECT_EQ(cellTexts(tableDictionary.value("cellArray")), QStringList({"Cell"})) << fieldFirst;
        EXPECT_EQ(dictionaryOf(dictionaries, "SKTText").value("textString"), QStringLiteral("Your e-mail"));
        EXPECT_EQ(field->tableNumber(), -99);
    }
}

// The profile decides whether a table lists its images, but in both cases the images leave the top
// level, so with the setting off they appear in no dictionary.
TEST_F(ContainerRecordConversionTest, TableImagesDependOnTheProduct)
{
    for (const bool tableImages : {false, true}) {
        DataCentre::mutableProfile().tableImages = tableImages;
        auto background = loadedImageRecord(QStringLiteral("image1.png"));
        background->setTableNumber(5);
        auto cellImage = loadedImageRecord(QStringLiteral("image2.png"));
        cellImage->setTableNumber(5);
        // Having a row and column spot makes this a cell image, and row 0 counts as a real spot.
        // The other image has no spot set and becomes the table's background.
        cellImage->setRowSpot(0);
        cellImage->setColumnSpot(1);

        const QList<GraphicPropertyDictionary> dictionaries =
            converted({background, tableRecord(5), cellImage});
        ASSERT_EQ(classNames(dictionaries), QStringList({"SKTTable"})) << tableImages;
        const GraphicPropertyDictionary& d = dictionaries[0];
        if (tableImages) {
            EXPECT_EQ(imageNames<TransformViewList>(d.value("imageArray")), QStringList({"image2.png"}));
            EXPECT_EQ(imageNames<TransformViewList>(d.value("tableBackgroundArray")),
                      QStringList({"image1.png"}));
            // Only the background image gets this flag, and only when the table lists its images.
            EXPECT_EQ(background->forceNonRetinaFlag(), 1);
            EXPECT_EQ(cellImage->forceNonRetinaFlag(), 0);
        } else {
            EXPECT_TRUE(d.value("imageArray").value<TransformViewList>().isEmpty());
            // A missing key would also read as an empty list, so the presence of imageArray is
            // checked separately. The background key, in contrast, is left out altogether.
            EXPECT_TRUE(d.contains("imageArray"));
            EXPECT_FALSE(d.contains("tableBackgroundArray"));
            EXPECT_EQ(background->forceNonRetinaFlag(), 0);
        }
    }
}

// Structure, section ID, paddings and units come from the record, while the look is fixed: the
// solid border and the shadow set here are written as "dashed" and "0". A null grid type is
// written as an empty string.
TEST_F(ContainerRecordConversionTest, TableDictionaryHasItsFixedLookAndLevelDefaults)
{
    auto table = tableRecord(5);
    table->setGridType(QString());
    table->setSectionIDString(QStringLiteral("about"));
    table->setInitialLaunchStateFlag(1);
    table->setScrollFlag(1);
    table->setTopMarginLevelString(QStringLiteral("XL"));
    // An empty level and one never set both become "None", while a real level such as "XL" is
    // kept.
    table->setLeftPaddingLevelString(QStringLiteral(""));
    table->setBorderStyle(QStringLiteral("solid"));
    table->setShadowFlag(1);
    table->setTopPadding(12);

    const GraphicPropertyDictionary d = convertedOne(table);
    const std::vector<KeyCase> cases = {
        {"className", "SKTTable"},
        {"bounds", "{{0, 100}, {300, 200}}"},
        {"gridType", ""},
        {"numOfRows", "1"},
        {"numOfColumns", "3"},
        {"initialLaunchStateFlag", "1"},
        {"scrollFlag", "1"},
        {"sectionIDString", "about"},
        {"topPadding", "12"},
        {"topPaddingType", "%"},
        {"topMarginLevelString", "XL"},
        {"leftPaddingLevelString", "None"},
        {"bottomMarginLevelString", "None"},
        {"fontSize", "28"},
        {"fontFamily", "Anton"},
        {"textHexColorString", "4f4c4c"},
        {"borderStyle", "dashed"},
        {"opacity", "1.0"},
        {"shadowFlag", "0"},
        {"reflection", "0"},
        {"linkType", "text"},
    };
    expectKeys(d, cases);
    // The default is written back to the record as well as to the dictionary, so converting a
    // table changes the table.
    EXPECT_EQ(table->leftPaddingLevelString(), QStringLiteral("None"));
    EXPECT_EQ(table->rightMarginLevelString(), QStringLiteral("None"));
    EXPECT_EQ(table->topMarginLevelString(), QStringLiteral("XL"));
}

TEST_F(ContainerRecordConversionTest, LineDictionaryHoldsItsWidthAsANumber)
{
    auto line = std::make_shared<LineView>();
    // The line runs upwards, from y 40 to y 20. Its two points are kept in their order instead of
    // being turned into bounds, so the arrow stays at the right end.
    line->setBeginPoint(QPointF(10, 40));
    line->setEndPoint(QPointF(60, 20));
    line->setBorderWidth(2);
    line->setBorderStyle(QStringLiteral("dotted"));
    line->setBorderHexColorString(QStringLiteral("00FF00"));
    line->setGroupNumber(-98);
    line->setAlphaValue(0.25);
    line->setDrawEndArrow(true);

    const GraphicPropertyDictionary d = convertedOne(line);
    EXPECT_EQ(d.value("borderWidth").typeId(), QMetaType::Double);
    EXPECT_EQ(d.value("borderWidth").toDouble(), 2.0);
    const std::vector<KeyCase> cases = {
        {"className", "SKTLine"},   {"beginPoint", "{10, 40}"}, {"endPoint", "{60, 20}"},
        {"opacity", "0.250000"},    {"groupNumber", "-98"},     {"borderHexColorString", "00FF00"},
        {"borderStyle", "dotted"},  {"drawBeginArrow", "0"},    {"drawEndArrow", "1"},
        {"slideShowNumber", "-99"}, {"templateName", "index"},
    };
    expectKeys(d, cases);
    EXPECT_EQ(unarchivedColor(d.value("borderColor")), QColor(Qt::green));
    EXPECT_FALSE(d.contains("bounds"));
}

} // namespace
