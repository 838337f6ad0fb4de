/*
 * Writes the HTML, CSS and script of one page image. The shared template first settles missing
 * margin units, then builds the box declarations and the class rule, and last picks one of four
 * bodies: pop-up, empty slideshow body, plain picture or linked picture. It works on graphics and
 * on element records alike through two public overloads. The image is not only read: missing
 * units, border colour, border style and link target are filled in on the element itself, so the
 * order of these steps matters.
 */
#include "codegen/ImageElementCode.h"

#include "codegen/CodeTemplate.h"
#include "codegen/CodeText.h"
#include "codegen/ElementCodeParts.h"
#include "codegen/GenerationPreparation.h"
#include "codegen/PageCodeContext.h"
#include "model/NoNumber.h"
#include "model/SKTGraphic.h"
#include "model/records/TransformView.h"
#include "platform/Format.h"
#include "profile/DataCentre.h"
#include "profile/services/HexColor.h"
#include "profile/ProductSelection.h"

#include <cmath>

using CodeTemplate::format;

namespace {

const QString kFullWidth = QStringLiteral("100%");

// Keeps pop-up pictures 60 pixels shorter than the window.
const char* const kModalHeightScript =
    "<script>\n$( document ).ready(function() {\nvar maxHeight = $(window).height() - 60 + \"px\";\n"
    "$(\".modal img\").css(\"max-height\", maxHeight);\n});\n$(window).on(\"resize\", function() {\n"
    "var maxHeight = $(window).height() - 60 + \"px\";\n$(\".modal img\").css(\"max-height\", maxHeight);\n"
    "});\n$(window).trigger('resize');\n</script>\n";

// These rules address the classes "modal" and "close", not one image, so they apply to every
// pop-up on the page.
const char* const kModalRules =
    ".modal img {\ntext-align:center;\nmargin:0 auto;\nbox-shadow: 0 5px 15px rgba(0, 0, 0, .5);\n}\n"
    ".modal{\noverflow-y: auto;\npadding:20px;\n}\n.close{\nposition:absolute;\ntop:0px;\nright:0px;\n"
    "color:white;\nwidth:44px;\nheight:44px;\nfont-size: 28px;\nfont-family: Arial, Baskerville, "
    "monospace;\n}\n";

// The backdrop behind a pop-up by the image's backdrop lighting; other values keep the framework's dark one.
QString backdropRule(int lighting)
{
    // Only 0 and 2 write a rule. Any other value gives the empty text.
    switch (lighting) {
    case 0:
        return QStringLiteral(".modal-backdrop{\nbackground-color: white;\n}");
    case 2:
        return QStringLiteral(".modal-backdrop{\nbackground-color: transparent;\n}");
    default:
        return QStringLiteral("");
    }
}

QString alignmentDeclaration(int alignment)
{
    // Without a declaration the picture keeps the alignment it inherits.
    switch (alignment) {
    case 1:
        return QStringLiteral("text-align:center;");
    case 2:
        return QStringLiteral("text-align:right;");
    default:
        return QStringLiteral("");
    }
}

// The user's texts stand inside attributes and captions; markup typed into them must stay text. No text is
// the empty text.
QString escaped(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : CodeText::escapedLine(text);
}

template <class Image> QString boxDeclaration(const Image& image)
{
    using CodeText::safeRuleText;
    // Each side is a number followed directly by its unit: 5 with "%" gives "padding-top:5%;". The
    // units must be settled before this call, since an empty one would leave a bare number.
    QString box = format(
        "padding-top:%d%@;padding-bottom:%d%@;padding-left:%d%@;padding-right:%d%@;margin-top:%d%@;"
        "margin-bottom:%d%@;margin-left:%d%@;margin-right:%d%@;",
        {image.topPadding(), safeRuleText(image.topPaddingType()), image.bottomPadding(),
         safeRuleText(image.bottomPaddingType()), image.leftPadding(), safeRuleText(image.leftPaddingType()),
         image.rightPadding(), safeRuleText(image.rightPaddingType()), image.topMargin(),
         safeRuleText(image.topMarginType()), image.bottomMargin(), safeRuleText(image.bottomMarginType()),
         image.leftMargin(), safeRuleText(image.leftMarginType()), image.rightMargin(),
         safeRuleText(image.rightMarginType())});
    // Units stored as "pixel" become the CSS unit "px". The replacement runs over the whole
    // string, which works because no property name in it contains that word.
    return box.replace(QStringLiteral("pixel"), QStringLiteral("px"));
}

template <class Image> QString classRule(Image& image, const QString& box)
{
    // The vertical offset changes its sign, as CSS counts downwards: offsets 3 and -4 with radius
    // 5 give "3px 4px 5px". A radius of 0 means no shadow, whatever the offsets are.
    const QString shadow = image.shadowRadius() == 0
                               ? QStringLiteral("")
                               : format("box-shadow: %dpx %dpx %dpx #5B5B5B;",
                                        {int(image.shadowHorizontalOffset()),
                                         -int(image.shadowVerticalOffset()), int(image.shadowRadius())});
    // A fixed pixel size is written only when the flag is 1; otherwise the rule leaves the size
    // open.
    const QString size =
        image.responsiveResizeFlag() == 1
            ? format("width:%dpx;height:%dpx;", {int(image.bounds().width()), int(image.bounds().height())})
            : QStringLiteral("");
    // The defaults are stored in the image, not just used for this rule, so later readers of the
    // element see them too.
    if (image.borderHexColorString().isEmpty())
        image.setBorderHexColorString(QStringLiteral("transparent"));
    if (image.borderStyle().isEmpty())
        image.setBorderStyle(QStringLiteral("none"));
    // The opacity is written twice, as the standard property and as the alpha filter of old
    // Internet Explorer, which takes a percentage. The box declarations come last in the rule.
    return format(".%@{%@%@border-width:%dpx;border-style:%@;border-color:%@;opacity:%f;filter:alpha("
                  "opacity=%f);%@%@}\n\n",
                  {image.imageName(), size, alignmentDeclaration(image.responsiveAlignment()),
                   int(image.borderWidth()), CodeText::safeRuleText(image.borderStyle()),
                   CodeText::cssColor(image.borderHexColorString(), DataCentre::kClearColorString),
                   double(image.opacity()), Format::percent(image.opacity()), shadow, box});
}

// The body and header of an image that opens its full picture in a pop-up.
template <class Image>
void writePopUp(const Image& image, const QString& folder, const QString& rule, bool withClassRule,
                CodeWidgetHelper& code)
{
    // The "o" file, the original picture, is used both for the image on the page and for the one
    // in the pop-up.
    const QString large = ElementCodeParts::imageSource(folder, image.imageName(), "o", image.imageType());
    const QString modal = QString::fromUtf8(kModalRules) + backdropRule(image.backdropLightingFlag());
    // This replaces the header that generate() has already set, so without withClassRule the
    // image's own class rule is not written.
    code.setHeaderString(withClassRule ? format("%@\n%@", {rule, modal}) : modal);

    const QString link = CodeText::safeLinkTarget(image.link());
    // A link stored as the word "(null)" counts as no link.
    const bool linked = !link.isEmpty() && link != QLatin1String("(null)");
    const QString alt = escaped(image.altText());
    const QString title =
        linked ? format("href=%@ title=\"%@\"", {link, alt}) : format("title=\"%@\"", {alt});
    QString caption = QStringLiteral("");
    // The caption is made from the alternative text, so an image without one gets neither a
    // caption nor the link inside it.
    if (!alt.isEmpty()) {
        caption = linked ? format("<p align=center><span style=\"background-color:#ffffff; "
                                  "padding-right:10px;padding-left:10px;\"><a href=\"%@\">%@</a></span></p>",
                                  {link, alt})
                         : format("<p align=center><span style=\"background-color:#ffffff; "
                                  "padding-right:10px;padding-left:10px;\">%@</span></p>",
                                  {alt});
    }
    // The image name ties the two halves together: for "image12" the anchor targets
    // "#popup_image12", which is the id of the pop-up. Names must therefore differ between the
    // images of a page.
    const QString name = image.imageName();
    code.setBodyString(format(
        "<a class=%@ href=\"#popup_%@\" %@ data-toggle=\"modal\" data-target=\"#popup_%@\"><img "
        "class=\"img-responsive\" src=\"%@\"></a>\n<div class=\"modal fade\" id=\"popup_%@\" tabindex=\"-1\" "
        "role=\"dialog\" aria-labelledby=\"#popUpLabel_%@\" aria-hidden=\"true\">\n<button type=\"button\" "
        "class=\"close\" data-dismiss=\"modal\">x</button>\n<img class=\"img-responsive\" "
        "src=\"%@\">\n%@\n</div>\n",
        {name, name, title, name, large, name, name, large, caption}));
}

template <class Image>
QString plainBody(const Image& image, const QString& folder, const QString& box, bool inlineStyle)
{
    const QString alt = escaped(image.altText());
    const QString source = ElementCodeParts::imageSource(folder, image.imageName(), "@2x", image.imageType());
    // The box declarations stand in a single-quoted style attribute, so they are escaped for that
    // kind of quote. The picture fills the width of its div.
    if (inlineStyle) {
        return format("<div class=%@ style='%@'><img src=\"%@\" alt=\"%@\" width=%@></div>\n",
                      {image.imageName(), CodeText::singleQuotedAttribute(box), source, alt, kFullWidth});
    }
    // Here the class named after the image carries the box, and "img-responsive" lets the picture
    // shrink with its column.
    return format(
        "<div class=%@><center><img src=\"%@\" class=\"img-responsive\" alt=\"%@\"></center></div>\n",
        {image.imageName(), source, alt});
}

template <class Image>
QString linkedBody(Image& image, const QString& folder, const QString& box, bool inlineStyle)
{
    // An image without a link target opens in the same window, and that choice is stored in the
    // element.
    if (image.linkOption().isEmpty())
        image.setLinkOption(QStringLiteral("_self"));
    const QString alt = escaped(image.altText());
    const QString link = CodeText::safeLinkTarget(image.link());
    const QString target = CodeText::safeWindowTarget(image.linkOption());
    const QString source = ElementCodeParts::imageSource(folder, image.imageName(), "@2x", image.imageType());
    if (inlineStyle) {
        return format(
            "<div class=%@ style='%@'><a href=%@ target=%@><img src=\"%@\" alt=\"%@\" "
            "width=%@></a></div>\n",
            {image.imageName(), CodeText::singleQuotedAttribute(box), link, target, source, alt, kFullWidth});
    }
    return format("<div class=%@><a href=%@ target=%@><center><img src=\"%@\" class=\"img-responsive\" "
                  "alt=\"%@\"></center></a></div>\n",
                  {image.imageName(), link, target, source, alt});
}

} // namespace

namespace {

template <class Image>
CodeWidgetHelper generate(Image& element, bool responsiveOutput, const PageCodeContext& page)
{
    // Must come before boxDeclaration, which writes the units as they stand. The reference
    // returned is the element itself, so the changes last.
    Image& image = GenerationPreparation::populateTextViewMarginType(element);
    const bool inlineStyle = DataCentre::profile().inlineStyleCode;
    // Pictures of the site's base template live in its own folder.
    const QString folder = image.selectable() ? page.pageName : DataCentre::kBaseTemplateName;
    // Built once and used twice: inside the class rule and, for products with inline styles, in
    // the style attribute of the div.
    const QString box = boxDeclaration(image);
    const QString rule = classRule(image, box);

    CodeWidgetHelper code;
    // Set for every image when styles are not inline, whether or not it opens a pop-up.
    code.setJavaScriptString(inlineStyle ? QStringLiteral("") : QString::fromUtf8(kModalHeightScript));
    code.setHeaderString(rule);
    const QString link = image.link();
    // The order decides: enlarging wins over a slideshow, and both win over a link. An enlarged
    // image uses its link only inside the pop-up code.
    if (image.imageEnlargeFlag() == 1) {
        writePopUp(image, folder, rule, responsiveOutput && DataCentre::profile().responsiveDesign, code);
    } else if (image.slideShowNumber() != kNoNumber) {
        // The slideshow writes its slides itself.
        code.setBodyString(QStringLiteral(""));
    } else if (link.isEmpty() || link == QLatin1String("http://")) {
        code.setBodyString(plainBody(image, folder, box, inlineStyle));
    } else {
        code.setBodyString(linkedBody(image, folder, box, inlineStyle));
    }
    return code;
}

} // namespace

// Both overloads only choose the type for the template above, so a change there reaches graphics
// and records together.
CodeWidgetHelper ImageElementCode::generateImageCode(SKTGraphic& image, bool responsiveOutput,
                                                     const PageCodeContext& page)
{
    return generate(image, responsiveOutput, page);
}

CodeWidgetHelper ImageElementCode::generateImageCode(TransformView& image, bool responsiveOutput,
                                                     const PageCodeContext& page)
{
    return generate(image, responsiveOutput, page);
}
