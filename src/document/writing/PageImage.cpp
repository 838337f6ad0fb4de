/*
 * Gives the page assembler one interface over two kinds of picture, a graphic on the page or an
 * image record, held as shared pointers in a variant. Values that both kinds offer under one name
 * go through std::visit with a generic lambda. Values that differ first ask graphic() and, when it
 * answers null, take the record out of the variant. The pointers are shared, so a setter changes
 * the object the page itself holds, and copies of one PageImage write to the same object.
 */
#include "document/writing/PageImage.h"

#include "codegen/GenerationPreparation.h"
#include "model/NoNumber.h"
#include "model/SKTImage.h"

namespace {

// Null for a graphic that is not an image; callers then answer with a neutral value such as 0 or
// false instead of failing.
const SKTImage* imageKind(const SKTGraphic& graphic)
{
    return qobject_cast<const SKTImage*>(&graphic);
}

} // namespace

// The pointer must not be null. graphic() would answer null for it just as for a record, and the
// members that then ask the variant for the record would throw std::bad_variant_access.
PageImage::PageImage(std::shared_ptr<SKTGraphic> graphic)
    : m_image(std::move(graphic))
{}

PageImage::PageImage(std::shared_ptr<TransformView> record)
    : m_image(std::move(record))
{}

SKTGraphic* PageImage::graphic() const
{
    // get_if yields null instead of throwing when the variant holds a record, which makes this the
    // test for the kind that the members below rely on.
    const auto* graphic = std::get_if<std::shared_ptr<SKTGraphic>>(&m_image);
    return graphic ? graphic->get() : nullptr;
}

// Fields both kinds carry under the same name.
#define PAGE_IMAGE_READ(Type, name)                                                                          \
    Type PageImage::name() const                                                                             \
    {                                                                                                        \
        return read([](const auto& image) { return Type(image->name()); });                                  \
    }
// A setter can go through the const read() because constness stops at the shared pointer and does
// not reach the object it points to.
#define PAGE_IMAGE_WRITE(Type, setter)                                                                       \
    void PageImage::setter(Type value)                                                                       \
    {                                                                                                        \
        read([&](const auto& image) { image->setter(value); });                                              \
    }

// The conversion to Type inside the macro gives the lambda the same return type for both kinds,
// which std::visit requires. A getter whose type differs between the two classes is therefore
// still accepted, as long as it converts.
PAGE_IMAGE_READ(QString, imageName)
PAGE_IMAGE_READ(QString, imageType)
PAGE_IMAGE_READ(int, scrollFlag)
PAGE_IMAGE_READ(int, moveLock)
PAGE_IMAGE_READ(double, reflection)
PAGE_IMAGE_READ(int, borderWidth)
PAGE_IMAGE_READ(QString, borderStyle)
PAGE_IMAGE_READ(QString, borderHexColorString)
PAGE_IMAGE_READ(int, shadowFlag)
PAGE_IMAGE_READ(double, shadowRadius)
PAGE_IMAGE_READ(double, shadowHorizontalOffset)
PAGE_IMAGE_READ(double, shadowVerticalOffset)
PAGE_IMAGE_READ(double, rotationAngle)
PAGE_IMAGE_READ(bool, retinaFlag)
PAGE_IMAGE_READ(int, slideShowNumber)
PAGE_IMAGE_READ(int, galleryNumber)
PAGE_IMAGE_READ(int, groupNumber)
PAGE_IMAGE_READ(int, imageEnlargeFlag)
PAGE_IMAGE_READ(int, backdropLightingFlag)
PAGE_IMAGE_READ(int, manualLayerIndex)
PAGE_IMAGE_READ(QString, templateName)
PAGE_IMAGE_READ(QString, bubbleShape)
PAGE_IMAGE_READ(int, responsiveResizeFlag)
PAGE_IMAGE_READ(int, responsiveAlignment)
PAGE_IMAGE_READ(int, sectionNumber)
PAGE_IMAGE_READ(int, sectionRowSpot)
PAGE_IMAGE_READ(int, sectionColumnSpot)
PAGE_IMAGE_READ(bool, selectable)
PAGE_IMAGE_READ(QString, link)
PAGE_IMAGE_READ(QString, linkOption)
PAGE_IMAGE_READ(QString, altText)
PAGE_IMAGE_WRITE(const QString&, setImageName)
PAGE_IMAGE_WRITE(const QString&, setBorderHexColorString)
PAGE_IMAGE_WRITE(int, setSlideShowNumber)
PAGE_IMAGE_WRITE(const QString&, setTemplateName)
PAGE_IMAGE_WRITE(const QString&, setLink)
PAGE_IMAGE_WRITE(const QString&, setLinkOption)
PAGE_IMAGE_WRITE(const QString&, setAltText)

#undef PAGE_IMAGE_READ
#undef PAGE_IMAGE_WRITE

QRectF PageImage::frame() const
{
    if (const SKTGraphic* g = graphic())
        return g->bounds();
    return std::get<std::shared_ptr<TransformView>>(m_image)->frame();
}

double PageImage::opacity() const
{
    if (const SKTGraphic* g = graphic())
        return g->opacity();
    return std::get<std::shared_ptr<TransformView>>(m_image)->alpha();
}

int PageImage::rowSpot() const
{
    // A graphic has no cell of a table to report, so it answers kNoNumber here and in the next two
    // getters; only a record is asked.
    return graphic() ? kNoNumber : std::get<std::shared_ptr<TransformView>>(m_image)->rowSpot();
}

int PageImage::columnSpot() const
{
    return graphic() ? kNoNumber : std::get<std::shared_ptr<TransformView>>(m_image)->columnSpot();
}

int PageImage::tableNumber() const
{
    return graphic() ? kNoNumber : std::get<std::shared_ptr<TransformView>>(m_image)->tableNumber();
}

void PageImage::setTag(int tag)
{
    // Graphics are ordered by their place in the page's list; only records carry a stacking number.
    if (!graphic())
        std::get<std::shared_ptr<TransformView>>(m_image)->setTag(tag);
}

int PageImage::originalHeight() const
{
    if (const SKTGraphic* g = graphic()) {
        const SKTImage* image = imageKind(*g);
        // The fraction is cut off, not rounded: a height of 120.8 gives 120. A graphic that is no
        // image gives 0.
        return image ? int(image->originalImageRect().height()) : 0;
    }
    return std::get<std::shared_ptr<TransformView>>(m_image)->originalHeight();
}

int PageImage::bubbleFlag() const
{
    if (const SKTGraphic* g = graphic()) {
        const SKTImage* image = imageKind(*g);
        return image ? image->bubbleFlag() : 0;
    }
    return std::get<std::shared_ptr<TransformView>>(m_image)->bubbleFlag();
}

bool PageImage::hasMask() const
{
    if (const SKTGraphic* g = graphic()) {
        const SKTImage* image = imageKind(*g);
        // The null test comes first, so a graphic that is no image answers false before its mask
        // is asked for.
        return image && !image->maskImage().isNull();
    }
    return !std::get<std::shared_ptr<TransformView>>(m_image)->maskImage().isNull();
}

QList<int> PageImage::boxValues() const
{
    // The order must stay in step with boxUnits(), since a value and its unit belong together by
    // index: entry 5 here is the bottom margin and entry 5 there is its unit.
    return read([](const auto& e) {
        return QList<int>{e->topPadding(), e->bottomPadding(), e->leftPadding(), e->rightPadding(),
                          e->topMargin(),  e->bottomMargin(),  e->leftMargin(),  e->rightMargin()};
    });
}

QStringList PageImage::boxUnits()
{
    return read([](const auto& e) {
        // Has to run before the list is built, because the list takes the units from this same
        // object. It works on the object itself, which is why this method is not const while
        // boxValues() is.
        GenerationPreparation::populateTextViewMarginType(*e);
        return QStringList{e->topPaddingType(),   e->bottomPaddingType(), e->leftPaddingType(),
                           e->rightPaddingType(), e->topMarginType(),     e->bottomMarginType(),
                           e->leftMarginType(),   e->rightMarginType()};
    });
}

void PageImage::startDecodingPicture() const
{
    if (const SKTGraphic* g = graphic()) {
        if (const SKTImage* image = imageKind(*g))
            image->startDecodingWholePicture();
        // Leaves for every graphic, even one that is no image and had nothing to start; going on
        // would ask the variant for a record it does not hold.
        return;
    }
    std::get<std::shared_ptr<TransformView>>(m_image)->pendingImage().startDecodingWhole();
}

ImageAsset PageImage::asset() const
{
    if (const SKTGraphic* g = graphic()) {
        // The general values come from the graphic as such. Picture, mask and the non-retina flag
        // are then set from the image class, so a graphic of another class keeps whatever
        // fromGraphic gave it.
        ImageAsset asset = ImageAsset::fromGraphic(*g);
        if (const SKTImage* image = imageKind(*g)) {
            asset.picture = image->_contents();
            asset.maskImage = image->maskImage();
            asset.forceNonRetinaFlag = image->forceNonRetinaFlag();
        }
        return asset;
    }
    return ImageAsset::fromRecord(*std::get<std::shared_ptr<TransformView>>(m_image));
}
