/*
 * Turns a page's image records into the style rules and HTML of the written page. Each record is
 * first settled (alternative text, link target, template name), then gets a rule that holds its
 * visible style and its stored settings side by side. Images that stand on their own also get a
 * body, either a plain picture or a thumbnail with a pop-up; slides and gallery pictures stop
 * after their rules. Rules for retina pictures are gathered along the way and wrapped in one media
 * query at the end. With responsive design, a code record for each standalone image that has a
 * graphic is added to the page's lists as well.
 */
#include "codegen/CodeTemplate.h"
#include "codegen/CodeText.h"
#include "codegen/ElementCodeParts.h"
#include "codegen/ImageElementCode.h"
#include "codegen/RuleWriter.h"
#include "document/core/PageSettings.h"
#include "document/format/PageFileFormat.h"
#include "document/writing/PageAssembly.h"
#include "document/writing/PageKinds.h"
#include "model/NoNumber.h"
#include "platform/Format.h"
#include "profile/DataCentre.h"
#include "profile/ProductSelection.h"
#include "profile/services/HexColor.h"

#include <algorithm>

using CodeTemplate::format;
namespace Property = PageFile::Property;

namespace {

// The number in an image's name: "image12" is 12.
int imageNumber(const PageImage& image)
{
    // The prefix is taken to be five characters long and is not checked: a longer or shorter one
    // would shift where the number begins and upset the order of the images.
    return Format::intValue(image.imageName().mid(5));
}

// A reflected picture's height is its frame times a fraction, seldom whole: rounded (not cut), it reads back
// to the same frame, where a cut height would lose a pixel of the picture at every save.
int storedHeight(const PageImage& image)
{
    const double height = image.frame().height();
    // A height of 150.6 is stored as 151 with a reflection, but as 150 without one.
    return image.reflection() > 0 ? qRound(height) : int(height);
}

// Writes the whole record as one class rule. Many of the properties mean nothing to a browser and
// are there so that the image can be read back from the page, so leaving one out loses that
// setting. The record is not const because a clear border colour is replaced in it.
QString ruleOf(PageImage& image, int layer, const QString& templateName)
{
    const QRectF b = image.frame();
    const double opacity = image.opacity();
    // The pictures of galleries and tables keep their cell.
    const bool inGrid = image.galleryNumber() != kNoNumber || image.tableNumber() != kNoNumber;
    const bool shadow = image.shadowFlag() == 1;
    QString border = image.borderHexColorString();
    // The colour was copied before this test, so the rule below is still written from the clear
    // value while the record itself turns to black.
    if (border == DataCentre::kClearColorString)
        image.setBorderHexColorString(QStringLiteral("000000"));
    RuleWriter rule(QLatin1Char('.') + image.imageName());
    // Position and width are cut to whole pixels, so a left edge of 10.9 is written as 10; only
    // the height may be rounded instead.
    rule.text(Property::position, PageAssembly::positionOf(image.scrollFlag()))
        .pixels(Property::left, int(b.x()))
        .pixels(Property::top, int(b.y()))
        .integer(Property::zIndex, layer)
        .freeText(Property::imageName, image.imageName())
        .freeText(Property::imageType, image.imageType())
        .pixels(Property::width, int(b.width()))
        .pixels(Property::height, storedHeight(image))
        .integer(Property::reflection, image.reflection() > 0 ? 1 : 0)
        .real(Property::reflectionFraction, image.reflection())
        .pixels(Property::borderWidth, image.borderWidth())
        .freeText(Property::borderStyle,
                  image.borderStyle().isEmpty() ? QStringLiteral("none") : image.borderStyle())
        .color(Property::borderColor, PageAssembly::solidColor(border))
        .integer(Property::fixed, image.moveLock());
    // A fully opaque image gets neither property here; imageAlpha below carries the opacity in
    // both cases.
    if (opacity < 1.0)
        rule.real(Property::opacity, opacity)
            .text(Property::filter, format("alpha(opacity=%f)", {Format::percent(opacity)}));
    // A shadow that is off is written as zeros instead of being left out. Offsets of 3.7 and 2.2
    // become 3px and 2px here, but shadowDistanceX and shadowDistanceY further down get the uncut
    // values whether the shadow is on or off, so the settings of a switched-off shadow stay in the
    // rule.
    rule.text(Property::boxShadow, shadow ? format("%dpx %dpx %fpx #000000",
                                                   {int(image.shadowHorizontalOffset()),
                                                    int(image.shadowVerticalOffset()), image.shadowRadius()})
                                          : format("%dpx %dpx %fpx #000000", {0, 0, 0.0}))
        .real(Property::shadowOpacity, shadow ? 1.0 : 0.0)
        .real(Property::shadowRadius, shadow ? image.shadowRadius() : 0.0)
        .integer(Property::shadowOffSetY, shadow ? int(image.shadowVerticalOffset()) : 0)
        .real(Property::imageAlpha, opacity)
        .text(Property::display, QStringLiteral("inline"))
        .integer(Property::retina, image.retinaFlag() ? 1 : 0)
        .integer(Property::slideShowNumber, image.slideShowNumber())
        .integer(Property::groupNumber, image.groupNumber())
        .integer(Property::enlarge, image.imageEnlargeFlag())
        .integer(Property::galleryNumber, image.galleryNumber())
        .integer(Property::galleryRowSpot, inGrid ? image.rowSpot() : kNoNumber)
        .integer(Property::galleryColumnSpot, inGrid ? image.columnSpot() : kNoNumber)
        .integer(Property::tableNumber, image.tableNumber())
        .freeText(Property::templateName, templateName)
        .integer(Property::backdrop, image.backdropLightingFlag())
        .integer(Property::manualLayerIndex, image.manualLayerIndex())
        .integer(Property::originalHeight, image.originalHeight())
        .integer(Property::bubbleFlag, image.bubbleFlag())
        .freeText(Property::bubbleShape, image.bubbleShape())
        .integer(Property::imageMaskFlag, image.hasMask() ? 1 : 0)
        .real(Property::shadowBlurRadius, image.shadowRadius())
        .real(Property::shadowDistanceX, image.shadowHorizontalOffset())
        .real(Property::shadowDistanceY, image.shadowVerticalOffset())
        .real(Property::rotationAngle, image.rotationAngle())
        .integer(Property::responsiveResizeFlag, image.responsiveResizeFlag())
        .integer(Property::responsiveAlignmentFlag, image.responsiveAlignment())
        .integer(Property::sectionNumber, image.sectionNumber())
        .integer(Property::sectionRowSpot, image.sectionRowSpot())
        .integer(Property::sectionColumnSpot, image.sectionColumnSpot());
    // Value and unit number i belong to the property at the same place in boxValues and boxUnits.
    // Both lists must hold at least eight entries, since at() does not allow an index past the
    // end.
    const QList<int> values = image.boxValues();
    const QStringList units = image.boxUnits();
    for (int i = 0; i < 8; ++i)
        rule.integer(Property::boxValues[i], values.at(i));
    for (int i = 0; i < 8; ++i)
        rule.freeText(Property::boxUnits[i], units.at(i));
    return rule.closed() + QStringLiteral("\n\n");
}

// The background size is the frame's own size in whole pixels, so the "@2x" picture fills the same
// area as the normal one and only gains detail. The caller supplies the media query around it.
QString retinaRule(const PageImage& image, int layer, const QString& folder)
{
    const QRectF b = image.frame();
    return format(".%@{position:%@;background-size:%dpx %dpx !important;z-index:%d;background:transparent "
                  "url(\"%@\");}",
                  {image.imageName(), PageAssembly::positionOf(image.scrollFlag()), int(b.width()),
                   int(b.height()), layer,
                   ElementCodeParts::imageSource(folder, image.imageName(), "@2x", image.imageType())});
}

// A thumbnail that opens the unscaled picture in a pop-up, with the alternative text as its caption.
QString enlargeBody(const PageImage& image, const QString& folder)
{
    const QString name = image.imageName();
    const QString type = image.imageType();
    // The same escaped text serves as the title attribute and as the visible caption.
    const QString alt = CodeText::escapedLine(image.altText());
    const bool linked = PageAssembly::isLink(image.link());
    const QString link = PageAssembly::writtenLink(image.link());
    // Thumbnail and pop-up share this one source; the img-responsive class is set on the thumbnail
    // only.
    const QString picture = ElementCodeParts::imageSource(folder, name, "o", type);
    // A click on the thumbnail opens the pop-up, so an image with a link offers that link in the
    // caption inside it.
    const QString caption =
        linked
            ? format("<div class=galleryImageCaption title=\"%@\">\n<span>\n<a href=%@ data-ajax=\"false\">"
                     "<center>%@</center></a>\n</span>\n</div>",
                     {alt, link, alt})
            : format("<div class=galleryImageCaption "
                     "title=\"%@\">\n<span>\n<center>%@</center>\n</span>\n</div>",
                     {alt, alt});
    // The anchor's href and the pop-up's id must stay the same text: for image12 they are
    // #popup_image12 and popup_image12.
    const QString anchor =
        linked
            ? format("<a class=%@ href=\"#popup_%@\" href=%@ data-rel=\"popup\" data-position-to=\"window\" "
                     "title=\"%@\"><img src=%@ class=\"img-responsive\"></a>\n",
                     {name, name, link, alt, picture})
            : format("<a class=%@ href=\"#popup_%@\" data-rel=\"popup\" data-position-to=\"window\" "
                     "title=\"%@\"><img src=%@ class=\"img-responsive\"></a>\n",
                     {name, name, alt, picture});
    // A backdrop flag of 1 selects overlay theme b; any other value selects a.
    const QString theme = image.backdropLightingFlag() == 1 ? QStringLiteral("data-overlay-theme=\"b\"")
                                                            : QStringLiteral("data-overlay-theme=\"a\"");
    return format(
        "%@<div data-role=\"popup\" id=\"popup_%@\" class=\"photopopup\" %@ data-corners=\"true\" "
        "data-tolerance=\"30,15\">\n<a href=\"#\" data-rel=\"back\" class=\"ui-btn ui-corner-all "
        "ui-shadow ui-btn-a ui-icon-delete ui-btn-icon-notext ui-btn-right\">Close</a>\n<img src=%@>\n%@\n"
        "</div>\n",
        {anchor, name, theme, picture, caption});
}

// There are four forms, with or without a link and with or without a fixed size. The class on the
// outer div is the image's name, which ties it to the rule written for it.
QString plainBody(const PageImage& image, const QString& folder)
{
    const QString name = image.imageName();
    const QString type = image.imageType();
    const QString alt = CodeText::escapedLine(image.altText());
    const QString source = ElementCodeParts::imageSource(folder, name, "@2x", type);
    const QRectF b = image.frame();
    // The responsive designer keeps images that do not resize at their own size.
    const bool fixedSize = DataCentre::profile().responsiveDesign && image.responsiveResizeFlag() != 1;
    if (PageAssembly::isLink(image.link())) {
        const QString link = PageAssembly::writtenLink(image.link());
        const QString target = CodeText::safeWindowTarget(image.linkOption());
        if (fixedSize)
            return format("<div class=%@><a href=%@ target=%@><img src=\"%@\" width=%d height=%d "
                          "class=\"img-responsive\" alt=\"%@\"></a></div>\n",
                          {name, link, target, source, int(b.width()), int(b.height()), alt});
        return format("<div class=%@><a href=%@ target=%@><img src=\"%@\" class=\"img-responsive\" "
                      "alt=\"%@\"></a></div>\n",
                      {name, link, target, source, alt});
    }
    // Width and height come from the frame, cut to whole pixels, so the "@2x" source is not shown
    // at its own larger size.
    if (fixedSize)
        return format("<div class=%@><img src=\"%@\" width=%d height=%d alt=\"%@\"></div>\n",
                      {name, source, int(b.width()), int(b.height()), alt});
    return format("<div class=%@><img src=\"%@\" class=\"img-responsive\" alt=\"%@\"></div>\n",
                  {name, source, alt});
}

// The template name without its extension; an image of the page (not of the base template) takes the
// page's name.
QString settleTemplateNamePageOrBase(PageImage& image, const QString& pageName)
{
    // On a page named contact, a stored name of index.html becomes contact. The base template's
    // name is kept, but loses its extension if it had one, so that later comparisons with it
    // match.
    QString name = ElementCodeParts::withoutPathExtension(image.templateName());
    if (name != DataCentre::kBaseTemplateName)
        name = pageName;
    if (name != image.templateName())
        image.setTemplateName(name);
    return name;
}

} // namespace

namespace PageKinds {

void writeImages(PageAssembly& page)
{
    PageImageList images = page.lists.imageViewArray;
    // Sorted by number and not by text, so image2 comes before image10; records with equal numbers
    // keep their order. This works on a copy of the list, so the page's own list is not reordered.
    std::stable_sort(images.begin(), images.end(),
                     [](const PageImage& a, const PageImage& b) { return imageNumber(a) < imageNumber(b); });
    page.settings.setStoreImageNowFlag(true);
    const bool responsive = DataCentre::profile().responsiveDesign;
    QString retinaRules;
    for (PageImage& image : images) {
        if (image.altText().isNull())
            image.setAltText(QStringLiteral(""));
        // The text "(null)" counts as no target, so such a link opens in the same window.
        if (image.linkOption().isEmpty() || image.linkOption() == QLatin1String("(null)"))
            image.setLinkOption(QStringLiteral("_self"));
        // This comes before the folder and the rule, since both depend on the settled name.
        const QString templateName = settleTemplateNamePageOrBase(image, page.pageName);
        const QString folder = page.imageFolderOf(templateName);
        // An image with a graphic takes its layer from that graphic; without one, the layer index
        // kept in the record decides.
        const int layer =
            image.graphic() ? page.layerOf(*image.graphic()) : page.layerOfRecord(image.manualLayerIndex());
        // Written before slides and gallery pictures are skipped, because they need their rule
        // although they get no body here.
        page.pieces.imageCss += ruleOf(image, layer, templateName);
        if (image.retinaFlag())
            retinaRules += retinaRule(image, layer, folder);
        // Slides and gallery pictures are shown by their slideshow or gallery.
        if (image.slideShowNumber() != kNoNumber || image.galleryNumber() != kNoNumber)
            continue;
        page.pieces.imageBody +=
            image.imageEnlargeFlag() == 1 ? enlargeBody(image, folder) : plainBody(image, folder);
        if (responsive && image.graphic()) {
            CodeWidgetHelper record =
                ImageElementCode::generateImageCode(*image.graphic(), page.publish, page.codeContext());
            const QRectF b = image.frame();
            // The record takes its place and size from the image's frame, here with the fractions
            // that the style rule cuts off.
            record.setRect(b.x(), b.y(), b.width(), b.height());
            record.setResponsiveResizeFlag(image.responsiveResizeFlag());
            record.setGraphic(image.graphic());
            page.lists.sourceCodeArray.append(record);
        }
    }
    // Without retina images no empty media query is written. The closing brace ends the query that
    // retinaMediaQuery opens.
    if (!retinaRules.isEmpty())
        page.pieces.retinaCss = PageFile::Style::retinaMediaQuery + retinaRules + QStringLiteral("}");
}

} // namespace PageKinds
