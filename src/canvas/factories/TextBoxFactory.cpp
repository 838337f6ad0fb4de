/*
 * Turns a TextBoxArguments into a property dictionary, initialises a text graphic from it and
 * inserts that at index 0 of the canvas's graphics. writeStyle supplies the look shared by boxes
 * and bubbles; textBoxProperties adds paddings, margins, vertical alignment and section keys.
 * fitIntoSection only prepares arguments: it rewrites their frame, using heightHoldingText to
 * measure a throwaway box, and inserts nothing. Bubbles take a shorter path through writeStyle
 * alone.
 */
#include "canvas/factories/ObjectFactory.h"

#include "canvas/factories/TextBoxArguments.h"
#include "canvas/view/CanvasContext.h"
#include "document/facade/SKTDocument.h"
#include "model/GraphicPropertyDictionary.h"
#include "model/SKTText.h"
#include "model/sections/SectionLayout.h"
#include "platform/Format.h"
#include "profile/DataCentre.h"
#include "profile/services/HexColor.h"

#include <QThread>

#include <algorithm>
#include <cmath>

namespace {

const QString kClearFill{DataCentre::kClearColorString};
const QString kSnippetTextType = QStringLiteral("HTMLSnippet");
const QString kTextLinkType = QStringLiteral("text");
// The order matches the arrays in BoxModel: index 0 is top, 1 bottom, 2 left and 3 right.
const char* const kSides[] = {"top", "bottom", "left", "right"};

// Paddings and margins (top, bottom, left, right) with their units, and the vertical alignment code.
struct BoxModel {
    int paddings[4] = {0, 0, 0, 0};
    QString paddingUnit = QStringLiteral("%");
    int margins[4] = {0, 0, 0, 0};
    int verticalAlignment = 0;
};

// Without the responsive setting `button` has no effect and all amounts stay 0. A responsive
// button gets 10 on the left and right only, as padding and as margin; other responsive boxes get
// a padding of 10 on all four sides and no margin.
BoxModel boxModelFor(bool responsive, bool button)
{
    BoxModel box;
    if (!responsive)
        return box;
    box.paddingUnit = QStringLiteral("pixel");
    if (button) {
        box.paddings[2] = box.paddings[3] = 10;
        box.margins[2] = box.margins[3] = 10;
        box.verticalAlignment = 1;
    } else {
        std::fill(std::begin(box.paddings), std::end(box.paddings), 10);
    }
    return box;
}

QString fontAlignmentCode(const QString& alignment)
{
    if (alignment == QLatin1String("right"))
        return QStringLiteral("2");
    if (alignment == QLatin1String("center"))
        return QStringLiteral("1");
    return QStringLiteral("0");
}

// The look of a box: colours, frame, font, border, text and link, the keys every made box writes.
void writeStyle(GraphicPropertyDictionary& p, const TextBoxArguments& a)
{
    // The clear marker is not a hexadecimal colour, so it is caught before the conversion;
    // backgroundHexColorString below still receives the marker itself.
    const QColor fill =
        a.fillColor == kClearFill ? QColor(Qt::transparent) : DataCentre::colorWithHexString(a.fillColor);
    p.insert(QStringLiteral("fillColor"), GraphicProperties::archivedColor(fill));
    p.insert(QStringLiteral("borderColor"),
             GraphicProperties::archivedColor(DataCentre::colorWithHexString(a.borderColor)));
    p.insert(QStringLiteral("bounds"), Format::rect(a.frame));
    p.insert(QStringLiteral("fontAlignment"), fontAlignmentCode(a.alignment));
    p.insert(QStringLiteral("cornerRadius"), Format::decimal(a.cornerRadius));
    p.insert(QStringLiteral("fontColor"), a.textColor);
    p.insert(QStringLiteral("backgroundHexColorString"), a.fillColor);
    // pointSizeF is -1 for a font sized in pixels, so the arguments must carry a font sized in
    // points.
    p.insert(QStringLiteral("fontSize"), Format::decimal(a.font.pointSizeF()));
    p.insert(QStringLiteral("fontFamily"), a.font.family());
    p.insert(QStringLiteral("borderStyle"), a.borderStyle);
    p.insert(QStringLiteral("opacity"), Format::decimal(a.opacity));
    p.insert(QStringLiteral("shadowFlag"), QStringLiteral("0"));
    // A link left at its default is a null string and is written as an empty one instead.
    p.insert(QStringLiteral("link"), a.link.isNull() ? QStringLiteral("") : a.link);
    p.insert(QStringLiteral("textString"), a.text);
    p.insert(QStringLiteral("textType"), a.textType);
    p.insert(QStringLiteral("slideShowNumber"), QStringLiteral("-99"));
    p.insert(QStringLiteral("textHexColorString"), a.textColor);
    p.insert(QStringLiteral("groupNumber"), Format::integer(a.groupNumber));
    p.insert(QStringLiteral("hoverColorString"), a.hoverColor);
    p.insert(QStringLiteral("hoverTextColorString"), a.hoverTextColor);
    // A box made without a link kind starts with the one it is read back with.
    p.insert(QStringLiteral("linkType"), a.linkType.isEmpty() ? kTextLinkType : a.linkType);
    p.insert(QStringLiteral("borderWidth"), Format::integer(a.borderWidth));
    p.insert(QStringLiteral("borderHexColorString"), a.borderColor);
}

GraphicPropertyDictionary textBoxProperties(const TextBoxArguments& a)
{
    GraphicPropertyDictionary p;
    const BoxModel box = boxModelFor(DataCentre::profile().responsiveDesign, a.button);
    for (int side = 0; side < 4; ++side) {
        const QString name = QString::fromLatin1(kSides[side]);
        p.insert(name + QStringLiteral("Padding"), Format::integer(box.paddings[side]));
        p.insert(name + QStringLiteral("Margin"), Format::integer(box.margins[side]));
        p.insert(name + QStringLiteral("PaddingType"), box.paddingUnit);
        // Margins are in per cent whatever the padding's unit, so the 10 of a responsive button
        // means 10 pixels of padding but 10 per cent of margin.
        p.insert(name + QStringLiteral("MarginType"), QStringLiteral("%"));
        p.insert(name + QStringLiteral("PaddingLevelString"), QStringLiteral("Small"));
        p.insert(name + QStringLiteral("MarginLevelString"), QStringLiteral("None"));
    }
    p.insert(QStringLiteral("verticalAlignment"), Format::integer(box.verticalAlignment));
    // The flag is written only for markup; for other text the key is absent rather than 0.
    if (a.textType == kSnippetTextType)
        p.insert(QStringLiteral("snippetFormatFlag"), QStringLiteral("1"));
    writeStyle(p, a);
    for (const char* key : {"sectionNumber", "sectionRowSpot", "sectionColumnSpot"})
        p.insert(QString::fromLatin1(key), QStringLiteral("0"));
    return p;
}

// An empty 100 x 100 box with a solid outline of 2 in its text colour: red for a zoom bubble.
GraphicPropertyDictionary bubbleProperties(const QPointF& point, int cornerRadius, const QString& bubbleShape,
                                           int zoomFlag)
{
    TextBoxArguments a;
    a.frame = QRectF(point, QSizeF(100, 100));
    a.font = QFont(QStringLiteral("Helvetica Neue"));
    a.font.setPointSizeF(10);
    // Any non-zero flag selects EE0000. The border colour is copied from this value below, so it
    // has to be set first.
    a.textColor = QString::fromLatin1(zoomFlag != 0 ? "EE0000" : "555555");
    a.cornerRadius = cornerRadius;
    a.borderStyle = QStringLiteral("solid");
    a.borderWidth = 2;
    a.borderColor = a.textColor;
    GraphicPropertyDictionary p;
    // Without textBoxProperties the bubble's dictionary has no padding, margin, vertical alignment
    // or section keys.
    writeStyle(p, a);
    p.insert(QStringLiteral("bubbleShape"), bubbleShape);
    p.insert(QStringLiteral("zoomBubbleFlag"), Format::integer(zoomFlag));
    return p;
}

} // namespace

ObjectFactory::ObjectFactory(CanvasContext& canvas)
    : m_canvas(canvas)
{}

void ObjectFactory::addTextBox(const TextBoxArguments& arguments)
{
    // Background jobs (the photo catalogue) add their boxes through the GUI thread, in the order they ask.
    if (QThread::currentThread() != thread()) {
        // The arguments are captured by value, because the caller may have returned before the
        // queued call runs. For the same reason a background caller cannot expect the box to be on
        // the canvas when it gets control back.
        QMetaObject::invokeMethod(
            this, [this, arguments] { addTextBox(arguments); }, Qt::QueuedConnection);
        return;
    }
    auto box = std::make_shared<SKTText>();
    box->initWithProperties(textBoxProperties(arguments));
    // On a responsive page the box joins the section cell under its corner; under no cell it goes in as it
    // is, outside every section.
    if (DataCentre::profile().responsiveDesign)
        m_canvas.sectionLayout().applySection(box, arguments.frame.topLeft());
    m_canvas.mutableGraphics().insertGraphics({box}, {0});
}

// Builds the box from the same dictionary addTextBox would use, so font and paddings agree, and
// drops it after measuring without touching the canvas's graphics.
double ObjectFactory::heightHoldingText(const TextBoxArguments& arguments)
{
    auto box = std::make_shared<SKTText>();
    box->initWithProperties(textBoxProperties(arguments));
    return box->heightHoldingText();
}

// Changes the caller's arguments in place; they still have to be passed to addTextBox to get a
// box.
void ObjectFactory::fitIntoSection(TextBoxArguments& arguments)
{
    // Copied first, because the next line replaces the frame while the shift at the end still
    // needs the corner originally asked for.
    const QPointF corner = arguments.frame.topLeft();
    arguments.frame = m_canvas.sectionLayout().grabSectionRect(corner, arguments.frame);
    // The page gives the box the height of its text and paddings, whatever the preset's frame.
    arguments.frame.setHeight(std::ceil(heightHoldingText(arguments)));
    // Comes last so that the shift works with the final height, which was rounded up, for example
    // from 41.2 to 42, to hold the whole text.
    m_canvas.shiftObjectsInSection(corner, arguments.frame);
}

void ObjectFactory::addZoomBubbleTextbox_drag(const QPointF& point, int cornerRadius,
                                              const QString& bubbleShape, int zoomFlag)
{
    // Bubbles belong to no section, also on responsive pages.
    auto bubble = std::make_shared<SKTText>();
    bubble->initWithProperties(bubbleProperties(point, cornerRadius, bubbleShape, zoomFlag));
    m_canvas.mutableGraphics().insertGraphics({bubble}, {0});
}
