/*
 * Builds element records from the object rules of a stored page, one reader per kind of rule. A
 * reader takes the properties it cannot do without through the `required...` calls, which throw
 * when one is missing, and fills in defaults for the others. `kNoNumber` marks a number the rule
 * does not tell, since 0 is a valid section, group or gallery. Readers return the finished record
 * and leave it to the caller to store it. Images also start the loading of their files through
 * `PagePictures`, and formatted snippets are handed to `PageReading`. The texts of snippets and
 * old table cells are not in the rules; the reading of the page body fills them in afterwards.
 */
#include "document/reading/ObjectRuleReaders.h"

#include "document/files/PageFolderFiles.h"
#include "document/files/PagePictures.h"
#include "document/format/PageFileFormat.h"
#include "document/reading/PageReading.h"
#include "document/reading/RuleReading.h"
#include "model/NoNumber.h"
#include "model/drawing/Reflection.h"
#include "model/records/GalleryGridView.h"
#include "model/records/LineView.h"
#include "model/records/OuterSlideShow.h"
#include "model/records/TableGridView.h"
#include "model/records/TransformView.h"
#include "model/records/myTextView.h"
#include "profile/services/HexColor.h"

#include <QDebug>

namespace {

namespace P = PageFile::Property;

// Throws when any of the four numbers is missing, so a record is never made with a partial frame.
QRectF requiredFrame(const PageObjectRule& rule)
{
    return QRectF(rule.requiredInt(P::left), rule.requiredInt(P::top), rule.requiredInt(P::width),
                  rule.requiredInt(P::height));
}

// A rule without a position counts as "absolute". Images do not use this helper, as they require
// the property.
int positionFlag(const PageObjectRule& rule)
{
    return RuleReading::scrollFlagOf(rule.string(P::position, QStringLiteral("absolute")));
}

// The border colour of an image or line: the stored "border-color", or the older spelling "bordercolor".
QString borderColorOf(const PageObjectRule& rule)
{
    const QString older = rule.string(QStringLiteral("bordercolor"), QStringLiteral("000000"));
    return rule.string(P::borderColor, older);
}

// The record's place in a responsive section; none (-99) where the rule tells none, as a plain record's
// zeros would put it into section 0.
template <class Record> void readSectionPlace(const PageObjectRule& rule, Record& r)
{
    r.setSectionNumber(rule.integer(P::sectionNumber, kNoNumber));
    r.setSectionRowSpot(rule.integer(P::sectionRowSpot, kNoNumber));
    r.setSectionColumnSpot(rule.integer(P::sectionColumnSpot, kNoNumber));
}

} // namespace

namespace ObjectRuleReaders {

std::shared_ptr<OuterSlideShow> readSlideshow(const PageObjectRule& rule, int countSoFar)
{
    auto record = OuterSlideShow::initWithFrame(requiredFrame(rule));
    record->setTag(rule.requiredInt(P::zIndex));
    record->setMoveLock(RecordFlag(rule.truncated(P::fixed, 0)));
    // Numbers start at 0: the third slideshow without a number of its own is read with
    // `countSoFar` 2 and becomes slideshow 2.
    record->setSlideShowNumber(rule.integer(P::slideShowNumber, countSoFar));
    record->setScrollFlag(positionFlag(rule));
    record->setGroupNumber(rule.truncated(P::groupNumber, kNoNumber));
    record->setTemplateName(rule.string(P::templateName, QStringLiteral("")));
    // A rule that says nothing about starting stays distinct from one that stores 0.
    record->setSlideShowAutomaticFlag(rule.truncated(P::autoStart, kNoNumber));
    record->setManualLayerIndex(rule.integer(P::manualLayerIndex, 0));
    record->setTextType(QStringLiteral("Slideshow"));
    readSectionPlace(rule, *record);
    return record;
}

std::shared_ptr<GalleryGridView> readGalleryGrid(const PageObjectRule& rule, int countSoFar)
{
    auto record = std::make_shared<GalleryGridView>(requiredFrame(rule));
    record->setTag(rule.requiredInt(P::zIndex));
    record->setMoveLock(rule.truncated(P::fixed, 0));
    // Pictures name their gallery by this number, so a gallery without one depends on the caller
    // counting the rules in page order.
    record->setGalleryNumber(rule.truncated(P::galleryNumber, countSoFar));
    record->setScrollFlag(positionFlag(rule));
    record->setGroupNumber(rule.truncated(P::groupNumber, kNoNumber));
    // Rows and columns the rule does not tell become `kNoNumber`, not 0, so an unknown grid size
    // can be told from an empty one.
    record->setNumOfRows(rule.truncated(P::numOfRows, kNoNumber));
    record->setNumOfColumns(rule.truncated(P::numOfColumns, kNoNumber));
    // A missing flag is kept as `kNoNumber`, which is not zero: a plain test for non-zero would
    // take it for a set flag.
    record->setShadowFlag(rule.truncated(P::shadowFlag, kNoNumber));
    record->setPadding(rule.truncated(P::padding, 0));
    record->setBackdropLightingFlag(rule.integer(P::backdrop, 0));
    record->setTemplateName(rule.string(P::templateName, QStringLiteral("")));
    record->setManualLayerIndex(rule.integer(P::manualLayerIndex, 0));
    readSectionPlace(rule, *record);
    return record;
}

std::shared_ptr<TableGridView> readTableGrid(const PageObjectRule& rule, int countSoFar)
{
    auto record = std::make_shared<TableGridView>(requiredFrame(rule));
    TableGridView& r = *record;
    r.setTag(rule.requiredInt(P::zIndex));
    r.setMoveLock(rule.truncated(P::fixed, 0));
    r.setTableNumber(rule.truncated(P::tableNumber, countSoFar));
    r.setSectionIDString(rule.string(P::sectionID, QStringLiteral("")));
    r.setInitialLaunchStateFlag(rule.integer(P::initialLaunchState, 0));
    // Rules that name no grid type are ordinary tables.
    r.setGridType(rule.string(P::gridType, QStringLiteral("table")));
    r.setScrollFlag(positionFlag(rule));
    r.setGroupNumber(rule.truncated(P::groupNumber, kNoNumber));
    r.setManualLayerIndex(rule.integer(P::manualLayerIndex, 0));
    r.setNumOfRows(rule.truncated(P::numOfRows, kNoNumber));
    r.setNumOfColumns(rule.truncated(P::numOfColumns, kNoNumber));
    r.setShadowFlag(rule.truncated(P::shadowFlag, kNoNumber));
    r.setPadding(rule.truncated(P::padding, 0));
    r.setTemplateName(rule.string(P::templateName, QStringLiteral("")));
    // The section paddings stand first; the box-model values that follow take their place.
    r.setTopPadding(rule.integer(P::sectionTopPadding, 0));
    r.setBottomPadding(rule.integer(P::sectionBottomPadding, 0));
    r.setRightPadding(rule.integer(P::sectionRightPadding, 0));
    r.setLeftPadding(rule.integer(P::sectionLeftPadding, 0));
    RuleReading::readBoxModel(rule, r, QStringLiteral("%"));
    RuleReading::readBoxLevels(rule, r);
    return record;
}

// A line is stored by its two end points instead of a frame, so the record starts without one and
// all four coordinates are required.
std::shared_ptr<LineView> readLine(const PageObjectRule& rule)
{
    auto record = std::make_shared<LineView>();
    record->setBeginPoint(QPointF(rule.requiredInt(P::lineOriginX), rule.requiredInt(P::lineOriginY)));
    record->setEndPoint(QPointF(rule.requiredInt(P::lineEndX), rule.requiredInt(P::lineEndY)));
    record->setTag(rule.requiredInt(P::zIndex));
    record->setMoveLock(rule.truncated(P::fixed, 0));
    record->setScrollFlag(positionFlag(rule));
    record->setGroupNumber(rule.truncated(P::groupNumber, kNoNumber));
    record->setManualLayerIndex(rule.integer(P::manualLayerIndex, 0));
    record->setBorderWidth(rule.integer(P::borderWidth, 0));
    record->setBorderHexColorString(rule.string(P::borderColor, QStringLiteral("000000")));
    record->setBorderStyle(rule.string(P::borderStyle, QStringLiteral("none")));
    // A line without a stored opacity is fully opaque.
    record->setAlphaValue(double(rule.real(P::lineAlpha, 1.0f)));
    record->setTemplateName(rule.string(P::templateName, QStringLiteral("")));
    // Any value other than 0 draws the arrow; a missing one draws none.
    record->setDrawBeginArrow(rule.integer(P::drawBeginArrow, 0) != 0);
    record->setDrawEndArrow(rule.integer(P::drawEndArrow, 0) != 0);
    return record;
}

// Returns null when the picture's name or type is refused, so the caller has to test the result
// before using it. Missing required properties throw instead. The order of the steps matters: the
// height is settled first, the names are checked before any file is asked for, and the gallery
// correction comes after the sizes it replaces.
std::shared_ptr<TransformView> readImage(const PageObjectRule& rule, PagePictures& pictures)
{
    const int scrollFlag = RuleReading::scrollFlagOf(rule.requiredString(P::position));
    const int left = rule.requiredInt(P::left);
    const int top = rule.requiredInt(P::top);
    const int tag = rule.requiredInt(P::zIndex);
    int borderWidth = rule.integer(P::borderWidth, 0);
    const int width = rule.requiredInt(P::width);
    int height = rule.requiredInt(P::height);
    // A bordered image stores its height before the border was added.
    const int originalHeight = rule.integer(P::originalHeight, 0);
    // Tests the border width as stored, before an undrawn style clears it below. Clearing it
    // earlier would leave such an image with the height that includes the border.
    if (borderWidth > 0 && originalHeight > 0)
        height = originalHeight;
    // Kept from 0 to 1, so that the height below never divides by zero.
    const float reflection = float(Drawing::clampedReflection(rule.real(P::reflectionFraction, 0.0f)));
    const QString borderStyle = rule.string(P::borderStyle, QStringLiteral("none"));
    // From here on the width stands for the visible border, and it is this value that the record
    // gets.
    if (!RuleReading::isDrawnBorderStyle(borderStyle))
        borderWidth = 0;
    const QString imageName = rule.requiredString(P::imageName);
    const QString imageType = rule.requiredString(P::imageType);
    // The name and type become file names in the page folder: anything else could lead outside it.
    if (!PageFolderFiles::isPlainImageName(imageName) || !PageFolderFiles::isKnownImageType(imageType)) {
        // Only this image is skipped, with a warning that names its selector; the rest of the page
        // can still be read.
        qWarning().noquote() << QStringLiteral("The image %1 is left out: \"%2\" of type \"%3\" is not a "
                                               "picture file name of the page folder")
                                    .arg(rule.selector(), imageName, imageType);
        return nullptr;
    }

    // The stored height includes the reflection drawn below the picture; it was rounded when written, so
    // rounding back gives the same frame at every reading.
    const double frameHeight = double(qRound(double(height) / (double(reflection) + 1.0)));
    // The frame covers the picture without its reflection: a height of 150 with a reflection of
    // 0.5 gives 150 / 1.5 = 100. Without a reflection the height stays as it is.
    auto record = TransformView::initWithFrame(QRectF(left, top, width, frameHeight));
    TransformView& r = *record;
    r.setTag(tag);
    r.setScrollFlag(scrollFlag);
    r.setOriginalWidth(width);
    // Still includes the reflection, unlike the frame. For a picture in a gallery both original
    // sizes are replaced further down.
    r.setOriginalHeight(height);
    r.setAlpha(rule.real(P::imageAlpha, 1.0f));
    r.setReflection(reflection);
    // Only a stored 1 counts as set; any other value is brought to 0.
    r.setRetinaFlag(rule.integer(P::retina, 0) == 1 ? 1 : 0);
    r.setMoveLock(RecordFlag(rule.truncated(P::fixed, 0)));
    r.setSlideShowNumber(rule.integer(P::slideShowNumber, kNoNumber));
    // The page writes the shadow's opacity as 1 exactly when the picture casts its standard shadow, whose
    // radius it writes as 0: the opacity alone brings that shadow back.
    if (RuleReading::realOfAny(rule, RuleReading::shadowRadiusNames(), 0.0f) > 0 ||
        rule.real(P::shadowOpacity, 0.0f) > 0)
        r.setShadowFlag(1);
    r.setBorderStyle(borderStyle);
    r.setBorder(borderWidth);
    r.setBorderWidth(borderWidth);
    r.setBorderHexColorString(borderColorOf(rule));
    r.setImageName(imageName);
    r.setImageType(imageType);
    // Decoding is most of reading a page of photographs: it runs on the pool while the page is read on.
    r.setPendingImage(pictures.imageFile(imageName, imageType, QSizeF(width, frameHeight)));
    r.setManualLayerIndex(rule.integer(P::manualLayerIndex, 0));
    r.setBubbleFlag(rule.integer(P::bubbleFlag, 0));
    r.setBubbleShape(rule.string(P::bubbleShape, QStringLiteral("")));
    // The mask's file name is built from the image name, so this has to stay below the check of
    // that name.
    if (rule.integer(P::imageMaskFlag, 0) == 1)
        r.setMaskImage(pictures.storedFile(imageName + QStringLiteral("_mask.png")));
    // May be 0 although the shadow flag is set, because the opacity alone is enough to set the
    // flag.
    r.setShadowRadius(rule.real(P::shadowBlurRadius, 0.0f));
    r.setShadowHorizontalOffset(rule.real(P::shadowDistanceX, 0.0f));
    r.setShadowVerticalOffset(rule.real(P::shadowDistanceY, 0.0f));
    r.setRotationAngle(rule.real(P::rotationAngle, 0.0f));
    RuleReading::readResponsivePlace(rule, r);
    r.setTableNumber(rule.integer(P::tableNumber, kNoNumber));
    RuleReading::readBoxModel(rule, r, QStringLiteral("%"));
    r.setGroupNumber(rule.truncated(P::groupNumber, kNoNumber));
    r.setTemplateName(rule.string(P::templateName, QStringLiteral("")));
    r.setImageEnlargeFlag(rule.truncated(P::enlarge, kNoNumber));
    // Has to be set before the gallery test below, which reads the number back from the record.
    r.setGalleryNumber(rule.truncated(P::galleryNumber, kNoNumber));
    r.setRowSpot(rule.truncated(P::galleryRowSpot, kNoNumber));
    r.setColumnSpot(rule.truncated(P::galleryColumnSpot, kNoNumber));
    // A gallery picture's rule holds where the gallery placed it, and its original height the picture's own:
    // its own size, in the placed proportions, is what fits it to its cell again.
    if (r.galleryNumber() != kNoNumber && originalHeight > 0 && frameHeight > 0) {
        // The stored original height is already free of reflection and cell size, so it is taken
        // over unchanged.
        r.setOriginalHeight(originalHeight);
        // Scales the width by the proportions of the placed frame: an original height of 600 in a
        // frame of 200 by 150 gives 600 * 200 / 150 = 800. The test above keeps the divisor
        // greater than zero, and the conversion to double avoids whole-number division.
        r.setOriginalWidth(qRound(double(originalHeight) * width / frameHeight));
    }
    r.setBackdropLightingFlag(rule.truncated(P::backdrop, 0));
    // A null date, as the rule holds no modification time of the picture.
    r.setImageLastModDate(QDateTime());
    return record;
}

// Frame, line count and z-index are required for both kinds of snippet, as they are read before
// the kinds part: a formatted snippet without a line count throws too, although its branch does
// not use the count.
std::shared_ptr<myTextView> readSnippet(PageReading& reading, const PageObjectRule& rule,
                                        const QString& pageName)
{
    const QRectF frame = requiredFrame(rule);
    const int nlines = rule.requiredInt(P::nlines);
    const int tag = rule.requiredInt(P::zIndex);
    const RecordFlag moveLock = RecordFlag(rule.truncated(P::fixed, 0));
    const int manualLayerIndex = rule.integer(P::manualLayerIndex, 0);
    const int formatting = rule.integer(P::snippetFormattingFlag, 0);
    const int containsLink = rule.integer(P::containsLinkFlag, 0);
    // Only 1 means formatted; any other value leads to the grey box, which still keeps the stored
    // value as its flag.
    if (formatting == 1) {
        std::shared_ptr<myTextView> record = reading.generateATextView(rule, pageName);
        // The record comes back as a text box, so its type is set afterwards to make it a snippet
        // again.
        record->setTextType(QStringLiteral("HTMLSnippet"));
        record->setSnippetFormatFlag(1);
        record->setContainsLinkFlag(containsLink);
        return record;
    }

    // Code shown as code: grey, dashed and slightly transparent.
    auto record = myTextView::initWithFrame(frame);
    myTextView& r = *record;
    MTextView& view = *r.textView();
    const QColor grey = DataCentre::colorWithHexString(QStringLiteral("DCDCDC"));
    r.setSnippetFormatFlag(RecordFlag(formatting));
    r.setTableNumber(kNoNumber);
    r.setManualLayerIndex(manualLayerIndex);
    r.setMoveLock(moveLock);
    r.setTag(tag);
    r.setTextType(QStringLiteral("HTMLSnippet"));
    // The same grey is kept in four places, as a colour in the record and in its view and as two
    // hex strings; a change has to reach all of them.
    r.setBackgroundColor(grey);
    view.setBackgroundColor(grey);
    r.setColorString(QStringLiteral("DCDCDC"));
    r.setBackgroundHexColorString(QStringLiteral("DCDCDC"));
    r.setTextColorString(QStringLiteral("4F4C4C"));
    QFont font;
    font.setFamilies({RuleReading::defaultFontFamily()});
    font.setPixelSize(14);
    view.setFont(font);
    r.setFamilyName(RuleReading::defaultFontFamily());
    r.setAlphaValue(0.9);
    // The number of lines comes from the rule, not from the code, which is not known yet at this
    // point.
    r.setNlines(nlines);
    r.setBorderColor(QColor(Qt::darkGray));
    r.setCornerRadius(0);
    view.setBorderLine(QStringLiteral("dashed"));
    r.setGroupNumber(rule.truncated(P::groupNumber, kNoNumber));
    r.setTemplateName(rule.string(P::templateName, QStringLiteral("")));
    // No form option: a plain record's zero would make it option 0.
    readSectionPlace(rule, r);
    r.setFormOptionTag(kNoNumber);
    return record;
}

// Old tables have no defaults: every property read here is required, and a missing one throws.
std::shared_ptr<TableGridView> readOldTable(const PageObjectRule& rule)
{
    auto record = std::make_shared<TableGridView>(requiredFrame(rule));
    record->setTag(rule.requiredInt(P::zIndex));
    // Only a value that truncates to 1 locks the table; others become 0 instead of being stored as
    // they are.
    record->setMoveLock(PageObjectRules::truncatedOf(rule.requiredString(P::fixed)) == 1 ? 1 : 0);
    record->setNumOfRows(rule.requiredInt(P::numOfRows));
    record->setNumOfColumns(rule.requiredInt(P::numOfColumns));
    record->setTableNumber(rule.requiredInt(P::tableNumber));
    return record;
}

// The cell gets neither frame nor tag here. Its text comes from the page body, where the cell at
// index k of the list takes the div of class "ttext" followed by k, so the order in which the
// caller collects the cells decides which text each one gets.
std::shared_ptr<myTextView> readOldTableCell(const PageObjectRule& rule)
{
    auto record = std::make_shared<myTextView>();
    myTextView& r = *record;
    MTextView& view = *r.textView();
    r.setPartOfTableFlag(1);
    // The background is the one property a cell may lack; it is then transparent and its colour
    // string is left alone.
    if (const std::optional<QString> background = rule.value(P::backgroundColor)) {
        view.setBackgroundColor(DataCentre::colorWithHexString(*background));
        r.setColorString(*background);
    } else {
        view.setBackgroundColor(Qt::transparent);
    }
    QFont font;
    // Only the first family of the stored list is used.
    font.setFamilies({RuleReading::firstFamily(rule.requiredString(P::fontFamily))});
    const int size = rule.requiredInt(P::fontSize);
    // `QFont` accepts only pixel sizes above zero, so for other values the font keeps its default
    // size.
    if (size > 0)
        font.setPixelSize(size);
    view.setFont(font);
    const QString color = rule.requiredString(P::color);
    view.setTextColor(DataCentre::colorWithHexString(color));
    r.setTextColorString(color);
    view.setBorderLine(rule.requiredString(P::borderStyle));
    r.setTableNumber(rule.requiredInt(P::tableNumber));
    // The old cells name their row the column and their column the row.
    r.setRowSpot(rule.requiredInt(QStringLiteral("columnNumber")));
    // A cell stored with `columnNumber` 2 and `rowNumber` 0 therefore gets row spot 2 and column
    // spot 0.
    r.setColumnSpot(rule.requiredInt(QStringLiteral("rowNumber")));
    r.setTextType(QStringLiteral("Text"));
    return record;
}

} // namespace ObjectRuleReaders
