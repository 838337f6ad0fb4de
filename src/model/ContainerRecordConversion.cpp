/*
 * Turns the slideshow, gallery, table and line records of a page into the property dictionaries
 * their graphics are made from. A static key table per kind says which properties are read from
 * the record and which are fixed, and recordProperties applies it. For the containers, membersOf
 * then gathers the records that carry the container's number, and these are inserted as arrays.
 * The arrays share the page's own records instead of copying them, so the slide numbers, flags and
 * text storages set here are seen by whoever else holds those records.
 */
#include "model/RecordConversion.h"

#include "model/NoNumber.h"
#include "model/RecordKeyTable.h"
#include "model/records/GalleryGridView.h"
#include "model/records/ImageCounterHelpTransformView.h"
#include "model/records/LineView.h"
#include "model/records/OuterSlideShow.h"
#include "model/records/TableGridView.h"
#include "model/records/TransformView.h"
#include "model/records/myTextView.h"
#include "platform/Format.h"
#include "profile/DataCentre.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

using namespace GraphicProperties;
using namespace RecordKeys;

namespace {

// The position counts records of every kind, not just the members, because slideshowProperties
// uses it as the slide number.
template <class Member> struct Membership {
    qsizetype position; // in the whole record list
    std::shared_ptr<Member> record;
};

// The records of the member kind that carry the container's number, in list order, wherever they stand
// relative to the container. A container numbered "none" has no members: the free records that share
// that number belong to no container.
template <class Member>
QList<Membership<Member>> membersOf(const ElementRecordList& records, int number,
                                    int (Member::*numberOf)() const)
{
    QList<Membership<Member>> members;
    if (number == kNoNumber)
        return members;
    for (qsizetype i = 0; i < records.size(); ++i) {
        // The cast gives null for records of other kinds, which the next test drops. If images
        // numbered 2 stand at places 1 and 3 of the list, with the slideshow numbered 2 between
        // them, the result holds positions 1 and 3.
        auto member = std::dynamic_pointer_cast<Member>(records[i]);
        if (member && ((*member).*numberOf)() == number)
            members.append({i, std::move(member)});
    }
    return members;
}

// The "bounds" property is filled from the frame, so it carries the position on the page as well
// as the size.
template <class R> RecordKey<R> boundsOfFrame()
{
    return custom<R>("bounds", [](R& r) { return Format::rect(r.frame()); });
}

// A container's place in a responsive section.
template <class R> void addSectionKeys(RecordKeyTable<R>& table)
{
    table.append(RecordKeyTable<R>{
        integer<R>("sectionNumber", &R::sectionNumber),
        integer<R>("sectionRowSpot", &R::sectionRowSpot),
        integer<R>("sectionColumnSpot", &R::sectionColumnSpot),
    });
}

// Few properties come from the record: its frame, group, automatic flag, layer, lock and place in
// a section. The rest are the same for every slideshow. That includes "slideShowNumber", which is
// set to none; the record's own number serves only to find its slides in slideshowProperties.
const RecordKeyTable<OuterSlideShow>& slideshowKeyTable()
{
    using R = OuterSlideShow;
    // Built on the first call and kept for the life of the process. The lambda allows shared keys
    // to be appended before the table becomes const.
    static const RecordKeyTable<R> table = [] {
        RecordKeyTable<R> t{
            boundsOfFrame<R>(),
            integer<R>("groupNumber", &R::groupNumber),
            integer<R>("slideShowAutomaticFlag", &R::slideShowAutomaticFlag),
            integer<R>("manualLayerIndex", &R::manualLayerIndex),
            flagWhenSet<R>("moveLock", &R::moveLock),
            fixed<R>("slideShowNumber", integerText(kNoNumber)),
            fixed<R>("fontAlignment", QStringLiteral("1")),
            fixed<R>("cornerRadius", realText(0)),
            fixed<R>("fontSize", realText(25)),
            fixed<R>("opacity", realText(1)),
            fixed<R>("shadowFlag", QStringLiteral("0")),
            fixed<R>("fontColor", QStringLiteral("DC143C")),
            // A colour string here, where other kinds archive the fill colour.
            fixed<R>("fillColor", QStringLiteral("ffffff")),
            fixed<R>("fontFamily", QStringLiteral("Helvetica Neue")),
            fixed<R>("borderStyle", QStringLiteral("dashed")),
            fixed<R>("textString", QStringLiteral("Right click to edit slideshow")),
            fixed<R>("textHexColorString", QStringLiteral("000000")),
            fixed<R>("backgroundHexColorString", QStringLiteral("FFFFFF")),
            fixed<R>("link", QStringLiteral("")),
            fixed<R>("textType", QStringLiteral("")),
            fixed<R>("imageLastModDate", QStringLiteral("")),
            fixed<R>("altText", QStringLiteral("")),
            fixed<R>("linkOption", QStringLiteral("_self")),
            fixed<R>("linkType", QStringLiteral("text")),
        };
        addSectionKeys(t);
        return t;
    }();
    return table;
}

// The keys that tables and galleries read alike from their grid fields.
template <class R> void addGridKeys(RecordKeyTable<R>& table)
{
    // The record type must have a getter of each of these names. The lock is read as a plain
    // integer here, while the slideshow table reads it through flagWhenSet.
    table.append(RecordKeyTable<R>{
        boundsOfFrame<R>(),
        integer<R>("numOfRows", &R::numOfRows),
        integer<R>("numOfColumns", &R::numOfColumns),
        integer<R>("padding", &R::padding),
        integer<R>("groupNumber", &R::groupNumber),
        integer<R>("moveLock", &R::moveLock),
        integer<R>("manualLayerIndex", &R::manualLayerIndex),
        flagWhenOne<R>("scrollFlag", &R::scrollFlag),
        fixed<R>("linkType", QStringLiteral("text")),
    });
}

// Adds just two flags of its own to the grid and section keys. The gallery's number is not among
// the properties; galleryProperties uses it to find the pictures.
const RecordKeyTable<GalleryGridView>& galleryKeyTable()
{
    using R = GalleryGridView;
    static const RecordKeyTable<R> table = [] {
        RecordKeyTable<R> t{
            integer<R>("shadowFlag", &R::shadowFlag),
            integer<R>("backdropLightingFlag", &R::backdropLightingFlag),
        };
        addGridKeys(t);
        addSectionKeys(t);
        return t;
    }();
    return table;
}

// The table's own border, shadow and backdrop fields are not read: every table starts from one look.
const RecordKeyTable<TableGridView>& tableKeyTable()
{
    using R = TableGridView;
    static const RecordKeyTable<R> table = [] {
        // These values are read from the record: the grid type, the launch state and the section's
        // ID string. The section keys that slideshows and galleries share are not added for
        // tables.
        RecordKeyTable<R> t{
            string<R>("gridType", &R::gridType),
            integer<R>("initialLaunchStateFlag", &R::initialLaunchStateFlag),
            string<R>("sectionIDString", &R::sectionIDString),
            fixed<R>("fontSize", QStringLiteral("28")),
            fixed<R>("fontFamily", QStringLiteral("Anton")),
            fixed<R>("textHexColorString", QStringLiteral("4f4c4c")),
            fixed<R>("borderStyle", QStringLiteral("dashed")),
            fixed<R>("opacity", QStringLiteral("1.0")),
            fixed<R>("shadowFlag", QStringLiteral("0")),
            fixed<R>("reflection", QStringLiteral("0")),
        };
        addGridKeys(t);
        addBoxModelKeys(t);
        return t;
    }();
    return table;
}

// Lines share no key groups with the containers, so the table is filled in one go. A line is
// placed by its two end points and has no "bounds" entry.
const RecordKeyTable<LineView>& lineKeyTable()
{
    using R = LineView;
    // The colour goes out twice from the same hex string, once archived as "borderColor" and once
    // as plain text, so the two cannot disagree.
    static const RecordKeyTable<R> table{
        custom<R>("beginPoint", [](R& r) { return Format::point(r.beginPoint()); }),
        custom<R>("endPoint", [](R& r) { return Format::point(r.endPoint()); }),
        custom<R>("opacity", [](R& r) { return realText(r.alphaValue()); }),
        // A number, where text and image dictionaries hold the width as text.
        custom<R>("borderWidth", [](R& r) { return QVariant(double(r.borderWidth())); }),
        integer<R>("groupNumber", &R::groupNumber),
        archivedHexColor<R>("borderColor", &R::borderHexColorString),
        string<R>("borderHexColorString", &R::borderHexColorString),
        string<R>("borderStyle", &R::borderStyle),
        integer<R>("drawBeginArrow", &R::drawBeginArrow),
        integer<R>("drawEndArrow", &R::drawEndArrow),
        fixed<R>("slideShowNumber", integerText(kNoNumber)),
    };
    return table;
}

// A cell leaves the page file with its companion's text only; the table styles it afresh.
// The cell's text as the editor keeps it: every character in the font and colour its rule gave the text
// view, so a reopened cell draws and is written again as it was saved.
void giveTextStorage(myTextView& cell)
{
    // Made even when the cell has no text view, so that every cell ends up with a storage, if an
    // empty one.
    auto storage = std::make_shared<QTextDocument>();
    if (const std::shared_ptr<MTextView>& view = cell.textView()) {
        // The default font covers what the character format below does not reach, such as a cell
        // whose text is empty.
        storage->setDefaultFont(view->font());
        QTextCharFormat characters;
        // FontPropertiesAll marks every property of the font as set on the characters, so none is
        // left to be filled in from the document's default.
        characters.setFont(view->font(), QTextCharFormat::FontPropertiesAll);
        // An invalid colour is left out, and the characters then keep the default foreground.
        if (view->textColor().isValid())
            characters.setForeground(view->textColor());
        QTextCursor(storage.get()).insertText(view->string(), characters);
    }
    cell.setTextStorage(std::move(storage));
}

} // namespace

namespace RecordConversion {

int imageNameIndex(const QString& imageName)
{
    constexpr qsizetype kPrefixLength = 5; // "image"
    // The first five characters are skipped without being compared: "image12" gives 12, and so
    // would "photo12". A name of five characters or fewer, such as "image" itself, has nothing
    // after the prefix and gives 0.
    return imageName.size() <= kPrefixLength ? 0 : Format::intValue(imageName.mid(kPrefixLength));
}

GraphicPropertyDictionary slideshowProperties(OuterSlideShow& record, const ElementRecordList& records,
                                              const QString& templateName)
{
    // Each slide is paired with the number in its image name so that the list can be sorted by it.
    // Images named "image10", "image2" and "image3" come out as 2, 3, 10, where sorting by text
    // would put "image10" first.
    QList<ImageCounterHelpTransformView> slides;
    for (const Membership<TransformView>& member :
         membersOf(records, record.slideShowNumber(), &TransformView::slideShowNumber)) {
        // The slide number is the record's place in the whole page list, taken before the sort.
        // Slides at places 4 and 7 get 4 and 7, so the numbers need not be consecutive or follow
        // the order of "imageArray".
        member.record->setSlideNumber(int(member.position));
        ImageCounterHelpTransformView slide;
        slide.setSktImage(member.record);
        slide.setImageName(member.record->imageName());
        slide.setImageNameIndex(imageNameIndex(slide.imageName()));
        slides.append(slide);
    }
    // Slides whose names give the same number keep their list order.
    std::stable_sort(slides.begin(), slides.end(),
                     [](const ImageCounterHelpTransformView& a, const ImageCounterHelpTransformView& b) {
                         return a.imageNameIndex() < b.imageNameIndex();
                     });
    // From here on just the records are needed; the helper objects with their sort numbers end
    // with this call.
    TransformViewList images;
    for (const ImageCounterHelpTransformView& slide : slides)
        images.append(slide.sktImage());

    GraphicPropertyDictionary dictionary =
        recordProperties(record, slideshowKeyTable(), QStringLiteral("SKTSlideshow"), templateName);
    dictionary.insert(QStringLiteral("imageArray"), QVariant::fromValue(images));
    // Counted from the gathered slides, not read from the record, so it matches "imageArray"; a
    // slideshow without slides gets an empty array and 0.
    dictionary.insert(QStringLiteral("totalNumofSlide"), integerText(int(images.size())));
    return dictionary;
}

GraphicPropertyDictionary galleryProperties(GalleryGridView& record, const ElementRecordList& records,
                                            const QString& templateName)
{
    // Gallery pictures keep the order of the page list. They are neither sorted by name nor given
    // a number, as slides are.
    TransformViewList images;
    for (const Membership<TransformView>& member :
         membersOf(records, record.galleryNumber(), &TransformView::galleryNumber))
        images.append(member.record);

    GraphicPropertyDictionary dictionary =
        recordProperties(record, galleryKeyTable(), QStringLiteral("SKTGalleryGrid"), templateName);
    dictionary.insert(QStringLiteral("imageArray"), QVariant::fromValue(images));
    return dictionary;
}

GraphicPropertyDictionary tableProperties(TableGridView& record, const ElementRecordList& records,
                                          const QString& templateName)
{
    // Cells are gathered for every product, whatever tableImages says, and stay in list order; the
    // row and column are not looked at here.
    myTextViewList cells;
    for (const Membership<myTextView>& member :
         membersOf(records, record.tableNumber(), &myTextView::tableNumber)) {
        // Done before the dictionary is made, so the cells it carries already have their text
        // storage.
        giveTextStorage(*member.record);
        cells.append(member.record);
    }

    TransformViewList images;
    TransformViewList backgrounds;
    // Without tableImages both lists stay empty: the table still gets an "imageArray", but an
    // empty one, and no background.
    if (DataCentre::profile().tableImages) {
        for (const Membership<TransformView>& member :
             membersOf(records, record.tableNumber(), &TransformView::tableNumber)) {
            TransformView& image = *member.record;
            // A slide or gallery picture keeps whatever table number it was given; it is not the table's.
            if (image.slideShowNumber() != kNoNumber || image.galleryNumber() != kNoNumber)
                continue;
            // A picture with neither a row nor a column belongs to the table as a whole and
            // becomes a background. One of the two is enough to make it a cell picture: row 2
            // without a column goes to the images.
            if (image.rowSpot() == kNoNumber && image.columnSpot() == kNoNumber) {
                // Set for backgrounds only, and on the shared record itself, not on a copy.
                image.setForceNonRetinaFlag(1);
                backgrounds.append(member.record);
            } else {
                images.append(member.record);
            }
        }
    }

    GraphicPropertyDictionary dictionary =
        recordProperties(record, tableKeyTable(), QStringLiteral("SKTTable"), templateName);
    dictionary.insert(QStringLiteral("cellArray"), QVariant::fromValue(cells));
    dictionary.insert(QStringLiteral("imageArray"), QVariant::fromValue(images));
    // Unlike the cell and image arrays, which are present even when empty, this key exists only
    // when there is a background, so a reader has to allow for its absence.
    if (!backgrounds.isEmpty())
        dictionary.insert(QStringLiteral("tableBackgroundArray"), QVariant::fromValue(backgrounds));
    return dictionary;
}

// A line has no members, so it needs no record list and its dictionary is complete as
// recordProperties returns it.
GraphicPropertyDictionary lineProperties(LineView& record, const QString& templateName)
{
    return recordProperties(record, lineKeyTable(), QStringLiteral("SKTLine"), templateName);
}

} // namespace RecordConversion
