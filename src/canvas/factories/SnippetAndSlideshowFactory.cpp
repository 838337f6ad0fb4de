/*
 * Builds property dictionaries for two kinds of graphic and inserts the finished objects at index
 * 0 of the canvas's graphics. The menu methods take the canvas's insertion point, cut it to whole
 * coordinates and end in the same drag methods that take a position from outside. Snippets are
 * framed exactly as asked on every kind of page. Slideshows follow the profile's responsive
 * setting: when it is on, the section layout settles the frame and may supply the graphic that
 * goes in.
 */
#include "canvas/factories/WebComponentFactory.h"

#include "canvas/factories/HtmlSnippets.h"
#include "canvas/view/CanvasContext.h"
#include "document/facade/SKTDocument.h"
#include "model/GraphicPropertyDictionary.h"
#include "model/SKTSlideshow.h"
#include "model/SKTText.h"
#include "model/sections/SectionLayout.h"
#include "platform/Format.h"
#include "profile/DataCentre.h"
#include "profile/services/HexColor.h"

#include <QWidget>

// Snippet boxes of raw HTML (free, video, buy button) and empty slideshows, from the menus at the
// insertion point and from the object library at the drop point.

namespace {

const QString kSnippetFill = QStringLiteral("DCDCDC");
const QString kSnippetText = QStringLiteral("4F4C4C");
const QString kHelveticaNeue = QStringLiteral("Helvetica Neue");

// A box of code is made as a page read back gives it: the page keeps its look, not its line spacing nor the
// units of its paddings and margins.
GraphicPropertyDictionary snippetProperties(const QString& html, const QRectF& rect)
{
    // The fill is stored twice, as an archived colour under fillColor and as digits under
    // backgroundHexColorString, and the text colour sits under two keys as well; the shared
    // constants keep each pair equal.
    GraphicPropertyDictionary properties = {
        {QStringLiteral("bounds"), Format::rect(rect)},
        {QStringLiteral("fontAlignment"), QStringLiteral("0")},
        {QStringLiteral("cornerRadius"), Format::decimal(0)},
        {QStringLiteral("fontColor"), kSnippetText},
        {QStringLiteral("fillColor"),
         GraphicProperties::archivedColor(DataCentre::colorWithHexString(kSnippetFill))},
        {QStringLiteral("fontSize"), Format::decimal(14)},
        {QStringLiteral("fontFamily"), kHelveticaNeue},
        {QStringLiteral("borderStyle"), QStringLiteral("dashed")},
        {QStringLiteral("opacity"), Format::decimal(0.9)},
        {QStringLiteral("shadowFlag"), QStringLiteral("0")},
        {QStringLiteral("link"), QStringLiteral("")},
        {QStringLiteral("textString"), html},
        {QStringLiteral("textType"), QStringLiteral("HTMLSnippet")},
        {QStringLiteral("textHexColorString"), kSnippetText},
        {QStringLiteral("backgroundHexColorString"), kSnippetFill},
        {QStringLiteral("slideShowNumber"), QStringLiteral("-99")},
        {QStringLiteral("lineSpacing"), Format::decimal(0)},
    };
    // Adds eight unit keys, from topPaddingType to rightMarginType; only units are set here, no
    // amounts.
    for (const char* side : {"top", "bottom", "left", "right"}) {
        properties.insert(QLatin1String(side) + QStringLiteral("PaddingType"), QStringLiteral("pixel"));
        properties.insert(QLatin1String(side) + QStringLiteral("MarginType"), QStringLiteral("pixel"));
    }
    return properties;
}

// The caption is the slideshow's own textString, so no separate text graphic is made for it.
// `rect` must already be the final frame, since it is written to the bounds here.
GraphicPropertyDictionary slideshowProperties(const QRectF& rect)
{
    return {
        {QStringLiteral("bounds"), Format::rect(rect)},
        {QStringLiteral("fontAlignment"), QStringLiteral("1")},
        {QStringLiteral("cornerRadius"), Format::decimal(0)},
        {QStringLiteral("fontColor"), QStringLiteral("DC143C")},
        {QStringLiteral("fillColor"), QString(DataCentre::kClearColorString)},
        {QStringLiteral("fontSize"), Format::decimal(25)},
        {QStringLiteral("fontFamily"), kHelveticaNeue},
        {QStringLiteral("borderStyle"), QStringLiteral("dashed")},
        {QStringLiteral("opacity"), Format::decimal(1)},
        {QStringLiteral("shadowFlag"), QStringLiteral("0")},
        {QStringLiteral("link"), QStringLiteral("")},
        {QStringLiteral("textString"), QStringLiteral("Right click to edit slideshow")},
        {QStringLiteral("textType"), QStringLiteral("")},
        {QStringLiteral("slideShowNumber"), QStringLiteral("-99")},
        {QStringLiteral("moveLock"), QStringLiteral("0")},
        {QStringLiteral("textHexColorString"), QStringLiteral("000000")},
        {QStringLiteral("backgroundHexColorString"), QString(DataCentre::kClearColorString)},
        {QStringLiteral("linkOption"), QStringLiteral("_self")},
    };
}

// Cuts both coordinates towards zero instead of rounding: (12.9, -3.7) becomes (12, -3).
QPointF whole(const QPointF& point)
{
    return QPointF(int(point.x()), int(point.y()));
}

// Only the origin is cut to whole units; the size comes from the snippet unchanged. The notice
// follows the insertion, so the box is already among the graphics when it is shown.
void addSnippetAtInsertionPoint(WebComponentFactory& factory, CanvasContext& canvas,
                                const HtmlSnippets::Snippet& snippet)
{
    factory.addSnippet_drag(snippet.html, QRectF(whole(canvas.calculateOriginPoint()), snippet.size));
    if (snippet.buyButtonNotice)
        HtmlSnippets::showBuyButtonNotice(canvas.canvasWidget().window());
}

} // namespace

// Takes the rectangle as given, without cutting it or asking the section layout, so a caller that
// wants whole coordinates must pass them.
void WebComponentFactory::addSnippet_drag(const QString& html, const QRectF& rect)
{
    auto snippet = std::make_shared<SKTText>();
    snippet->initWithProperties(snippetProperties(html, rect));
    m_canvas.mutableGraphics().insertGraphics({snippet}, {0});
}

void WebComponentFactory::addNewHTMLSnippet()
{
    addSnippetAtInsertionPoint(*this, m_canvas, HtmlSnippets::freeSnippet());
}

void WebComponentFactory::addYouTubeHTMLSnippet()
{
    addSnippetAtInsertionPoint(*this, m_canvas, HtmlSnippets::video());
}

void WebComponentFactory::addPaypalSnippet()
{
    addSnippetAtInsertionPoint(*this, m_canvas, HtmlSnippets::buyButton());
}

void WebComponentFactory::addSlideshow_drag(const QPointF& point)
{
    const bool responsive = DataCentre::profile().responsiveDesign;
    // The responsive branch proposes 300 x 200 at the uncut point and uses whatever frame the
    // section layout returns. Otherwise the frame is a fixed 500 x 300 from the cut point: a drop
    // at (40.8, 10.2) starts at (40, 10).
    const QRectF rect = responsive
                            ? m_canvas.sectionLayout().grabSectionRect(point, QRectF(point, QSizeF(300, 200)))
                            : QRectF(whole(point), QSizeF(500, 300));
    auto slideshow = std::make_shared<SKTSlideshow>();
    slideshow->initWithProperties(slideshowProperties(rect));
    std::shared_ptr<SKTGraphic> placed = slideshow;
    // Outside every section it goes in as it is.
    if (responsive) {
        // The section is looked up at the corner of the adjusted frame, not at the drop point. A
        // null result leaves `placed` on the slideshow itself.
        if (std::shared_ptr<SKTGraphic> inSection =
                m_canvas.sectionLayout().applySection(slideshow, rect.topLeft()))
            placed = inSection;
    }
    m_canvas.mutableGraphics().insertGraphics({placed}, {0});
}

// Cutting here matters on responsive pages, where the drag method uses the point as it comes; on
// other pages the second cut changes nothing.
void WebComponentFactory::addSlideshow()
{
    addSlideshow_drag(whole(m_canvas.calculateOriginPoint()));
}
