/*
 * Writes the page's slideshows: for each one a stored rule with the styles of its strip and
 * slides, the arrow styles, a jQuery script and the markup, each appended to its own piece of the
 * assembly. The helpers at the top build the text for one slideshow, and writeSlideshows() calls
 * them with a shared number that ties ids, classes, variables and functions together. Slides are
 * changed on the way, since missing names and link options are filled in, and they are then added
 * to the page's image list. Responsive output may also add a carousel record.
 */
#include "codegen/CodeTemplate.h"
#include "codegen/CodeText.h"
#include "codegen/ElementCodeParts.h"
#include "codegen/RuleWriter.h"
#include "codegen/widgets/CarouselCode.h"
#include "document/core/PageContent.h"
#include "document/format/PageFileFormat.h"
#include "document/writing/PageAssembly.h"
#include "document/writing/PageKinds.h"
#include "model/SKTSlideshow.h"

using CodeTemplate::format;
namespace Property = PageFile::Property;

namespace {

// The arrows over a slideshow, half way down its height.
QString buttonRule(int n, double top)
{
    // Both arrows share the first rule, and the second only moves the next arrow to the right
    // edge. The value of top places their upper edge: a slideshow 300 high gives 150, and the
    // arrows reach down to 200.
    return format(
        "\n #previousButton%d, #nextButton%d{\n padding:0px;\n vertical-align:middle;\n "
        "opacity:0.60;filter:alpha(opacity=60);\ntext-align:center;\nfont-size:40px;color:#FFFFFF;"
        "font-family:\"Trebuchet MS\", sans-serif;width: 40px;\n height: 50px;\n border: 0px solid #000;\n"
        "position: absolute;\n background-color:#000;\n top: %fpx;\n cursor: hand;\n z-index:9999;\n }\n"
        "#nextButton%d{\n right: 0;\n }\n\n",
        {n, n, top, n});
}

// The script that scrolls the slides one width at a time, every five seconds for automatic slideshows.
QString script(int n, int slides, double width, bool automatic)
{
    // Opens the script tag that the last part of the script closes. The current slide counts from
    // 0, so with four slides it runs from 0 to 3.
    const QString variables =
        format("\n<script type=\"text/javascript\">\n var numOfSlides%d = %d;\n "
               "var currentSlide%d = 0;\n var totalWidth%d = %f;\nvar slideWidth%d=%f;\n\n",
               {n, slides, n, n, slides * width, n, width});
    // The handlers are passed by name, without being called. They are declared further down in the
    // same script, which works because function declarations are hoisted. The first call of the
    // update function hides the previous arrow, as the page starts on slide 0.
    const QString ready =
        format("$(document).ready(function(){\n $(\"#previousButton%d\").click(showPreviousSlide%d);"
               "\n $(\"#nextButton%d\").click(showNextSlide%d);\nupdateButtons%d();\n\n });\n\n",
               {n, n, n, n, n});
    // Going back has no lower limit of its own; it relies on the previous arrow being hidden at
    // slide 0. Going forward checks the limit itself, because the timer calls it without any
    // arrow. With a width of 600, stepping from slide 1 to 2 animates scrollLeft to 1200. The
    // timer is stopped only in automatic slideshows, since the others never declare autoStart.
    const QString movers = format(
        "function showPreviousSlide%d()\n{\n currentSlide%d--;\n$(\"#slideshow_all%d\").animate({scrollLeft:"
        "currentSlide%d*slideWidth%d}, 1000);\nupdateButtons%d();\n%@\n }\n \nfunction "
        "showNextSlide%d()\n{\n "
        "if(currentSlide%d < numOfSlides%d-1) {currentSlide%d++;\n "
        "\n$(\"#slideshow_all%d\").animate({scrollLeft: "
        "currentSlide%d*slideWidth%d}, 1000);\nupdateButtons%d();\n }}\n\n",
        {n, n, n, n, n, n, automatic ? QStringLiteral("clearInterval(autoStart);") : QString(""), n, n, n, n,
         n, n, n, n});
    // With three slides, slide 0 shows only the next arrow, slide 1 both and slide 2 only the
    // previous one. With one slide or none, both stay hidden.
    QString update = format("function updateButtons%d()\n {\n if(currentSlide%d < numOfSlides%d-1) {\n "
                            "$(\"#nextButton%d\").show();\n } else {\n $(\"#nextButton%d\").hide();\n }\n "
                            "if(currentSlide%d > 0) {\n $(\"#previousButton%d\").show();\n } else {\n "
                            "$(\"#previousButton%d\").hide();\n }\n }\n",
                            {n, n, n, n, n, n, n, n});
    // The timer does not wrap round: at the last slide the forward function does nothing, so the
    // show rests there.
    update += automatic ? format("\n%@\n</script>",
                                 {format("var autoStart = setInterval(showNextSlide%d, 5000);", {n})})
                        : QStringLiteral("</script>");
    // The order matters: the first part opens the script tag and the last one closes it.
    return format("%@\n%@\n%@\n%@\n", {variables, ready, movers, update});
}

// One slide: its picture, linked when it has a link; its own class and the responsive one in one attribute,
// since a browser keeps only the first of two. The slide's own name, alt text, link option and
// slideshow number are settled on the way.
QString slideBody(PageAssembly& page, TransformView& slide, int n)
{
    // A name already set is kept; an empty one, or the literal text (null), is replaced by the
    // document's next image name. This has to come before the source is built, because the name is
    // part of it and also serves as the picture's class.
    if (slide.imageName().isEmpty() || slide.imageName() == QLatin1String("(null)"))
        slide.setImageName(page.document.grabNextImageName());
    // Only a null text is replaced; one that is empty but not null is left alone.
    if (slide.altText().isNull())
        slide.setAltText(QStringLiteral(""));
    if (slide.linkOption().isEmpty())
        slide.setLinkOption(QStringLiteral("_self"));
    const QString source = ElementCodeParts::imageSource(page.imageFolderOf(slide.templateName()),
                                                         slide.imageName(), "@2x", slide.imageType());
    // A linked slide carries its alt text as the title of the link.
    if (PageAssembly::isLink(slide.link()))
        return format("<div class=\"slide%d\"><a href=%@ target=%@ title=\"%@\"><img src=%@ "
                      "class=\"%@ img-responsive\"></a></div>\n",
                      {n, PageAssembly::writtenLink(slide.link()),
                       CodeText::safeWindowTarget(slide.linkOption()), CodeText::escapedLine(slide.altText()),
                       source, slide.imageName()});
    // Unlinked, the slide keeps its text as the picture's own alternative text.
    return format("<div class=\"slide%d\"><img src=%@ class=\"%@ img-responsive\" alt=\"%@\"></div>\n",
                  {n, source, slide.imageName(), CodeText::escapedLine(slide.altText())});
}

} // namespace

namespace PageKinds {

void writeSlideshows(PageAssembly& page)
{
    const GraphicList& slideshows = page.lists.slideshowArray;
    const int count = int(slideshows.size());
    int number = 0;
    // Runs backwards while the number counts up, so of three slideshows the last in the list
    // becomes 0 and the first 2.
    for (int index = count - 1; index >= 0; --index, ++number) {
        SKTGraphic& slideshow = *slideshows.at(index);
        auto* show = qobject_cast<SKTSlideshow*>(&slideshow);
        // The slides take the places drawing gives them, for a page written without being drawn (or with
        // the slideshow resized out of sight).
        if (show)
            show->layOutSlides();
        // A graphic that is no SKTSlideshow has no slides, but still gets its rule, a script for 0
        // slides and an empty strip, so the numbering stays whole.
        const TransformViewList slides = show ? show->imageArray() : TransformViewList();
        const QRectF b = slideshow.bounds();
        const int n = number;
        // Cut to whole pixels once and then used for the rule, the strip, the slides and the
        // script alike, so one scroll step equals one slide: 600.8 becomes 600 everywhere.
        const int width = int(b.width());
        const int height = int(b.height());
        const QString templateName = page.settleTemplateNameOrMain(slideshow);

        // Two kinds of style go into this piece: the rule with the stored properties, then plain
        // styles for the strip, whose hidden overflow makes it a window one slide wide, and for
        // the floated slides.
        page.pieces.slideshowCss += QLatin1Char('\n') +
                                    RuleWriter(PageFile::Rule::slideshow + QString::number(n))
                                        .text(Property::position, QStringLiteral("absolute"))
                                        .pixels(Property::left, int(b.x()))
                                        .pixels(Property::top, int(b.y()))
                                        .integer(Property::zIndex, page.layerOf(slideshow))
                                        .pixels(Property::width, width)
                                        .pixels(Property::height, height)
                                        .text(Property::border, QStringLiteral("0px solid 000"))
                                        .text(Property::overflow, QStringLiteral("hidden"))
                                        .text(Property::margin, QStringLiteral("0 auto"))
                                        .integer(Property::fixed, slideshow.moveLock())
                                        .integer(Property::groupNumber, slideshow.groupNumber())
                                        .integer(Property::autoStart, slideshow.slideShowAutomaticFlag())
                                        .freeText(Property::templateName, templateName)
                                        .integer(Property::manualLayerIndex, slideshow.manualLayerIndex())
                                        .integer(Property::sectionNumber, slideshow.sectionNumber())
                                        .integer(Property::sectionRowSpot, slideshow.sectionRowSpot())
                                        .integer(Property::sectionColumnSpot, slideshow.sectionColumnSpot())
                                        .closed() +
                                    QStringLiteral("\n\n") +
                                    format("#slideshow_all%d{width:%dpx;height:%dpx;position:absolute;"
                                           "overflow: hidden;margin: 0 auto;}\n"
                                           ".slide%d{width: %dpx;float: left;}\n\n",
                                           {n, width, height, n, width});
        page.pieces.slideshowButtonCss += buttonRule(n, b.height() / 2);
        // Only a flag of exactly 1 makes the show automatic; any other value leaves it to the
        // arrows.
        page.pieces.slideshowScript +=
            script(n, show ? show->totalNumofSlides() : 0, width, slideshow.slideShowAutomaticFlag() == 1);

        QString slideDivs;
        for (const std::shared_ptr<TransformView>& slide : slides) {
            // The same value as n: with three slideshows, index 2 gives 0, just as the counter
            // does.
            slide->setSlideShowNumber(count - 1 - index);
            slideDivs += slideBody(page, *slide, n);
            // Added after slideBody(), which has by then settled the name that the markup refers
            // to.
            page.lists.imageViewArray.append(PageImage(slide));
        }
        // The arrows are written as entities, so the markup stays well formed.
        page.pieces.slideshowBody += format("<div class=slideshow%d>\n<div id=slideshow_all%d>\n", {n, n}) +
                                     format("%@</div><div id=\"previousButton%d\">&lt;</div>\n<div "
                                            "id=\"nextButton%d\">&gt;</div></div>\n",
                                            {slideDivs, n, n});
        // The published responsive page shows the slideshow as a carousel.
        if (show && page.responsiveOutput()) {
            // The generator may return no carousel, and then no record is added. The graphic is
            // set before the append, because the list stores a copy.
            if (std::optional<CodeWidgetHelper> carousel =
                    CarouselCode::generateCarousel(*show, page.codeContext())) {
                carousel->setGraphic(&slideshow);
                page.lists.sourceCodeArray.append(*carousel);
            }
        }
    }
}

} // namespace PageKinds
