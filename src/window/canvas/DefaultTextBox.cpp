/*
 * Makes a text box by filling a property dictionary and handing it to the factory for pasted
 * graphics, then inserts the result into the document. Going through the dictionary means the box
 * is built from the same kind of keyed values as a pasted one, so a default is changed here by
 * changing its entry.
 */
#include "window/canvas/DefaultTextBox.h"

#include "document/facade/SKTDocument.h"
#include "model/GraphicPropertyDictionary.h"
#include "model/SKTGraphic.h"
#include "platform/Format.h"
#include "profile/DataCentre.h"
#include "profile/services/HexColor.h"

namespace {

// The inspector's default style of a new text box.
constexpr QLatin1StringView kFontFamily{"Actor"};
constexpr int kFontSize = 15;
constexpr QLatin1StringView kTextColor{"555555"};
constexpr QLatin1StringView kBorderColor{"000000"};

// A text box of the default style as the page loader would read it; boxes on responsive products keep
// their text off the edges by 10 points.
GraphicPropertyDictionary defaultTextBoxProperties(const QString& text, const QString& link, int groupNumber,
                                                   const QRectF& frame)
{
    using namespace GraphicProperties;
    const bool responsive = DataCentre::profile().responsiveDesign;
    // Number and unit switch together: responsive products get 10 "pixel", the others 0 "%".
    // Changing only one of the pair would turn 10 points into 10 percent.
    const QString padding = integerText(responsive ? 10 : 0);
    const QString paddingUnit = responsive ? QStringLiteral("pixel") : QStringLiteral("%");
    const QString zero = integerText(0);
    GraphicPropertyDictionary d;
    // Each side name is the prefix of six keys, so "top" gives topPadding, topMargin,
    // topPaddingType and so on, 24 entries in all.
    for (const char* side : {"top", "bottom", "left", "right"}) {
        const QString name = QString::fromLatin1(side);
        d.insert(name + QLatin1String("Padding"), padding);
        d.insert(name + QLatin1String("Margin"), zero);
        d.insert(name + QLatin1String("PaddingType"), paddingUnit);
        d.insert(name + QLatin1String("MarginType"), QStringLiteral("%"));
        d.insert(name + QLatin1String("PaddingLevelString"), QStringLiteral("Small"));
        d.insert(name + QLatin1String("MarginLevelString"), QStringLiteral("None"));
    }
    d.insert(QStringLiteral("className"), QStringLiteral("SKTText"));
    d.insert(QStringLiteral("verticalAlignment"), zero);
    d.insert(QStringLiteral("fillColor"), archivedColor(Qt::transparent));
    // The border colour is stored twice, archived here and as hex text under borderHexColorString.
    // Both come from kBorderColor, which keeps them in agreement; style "none" and width 0 go with
    // it.
    d.insert(QStringLiteral("borderColor"),
             archivedColor(DataCentre::colorWithHexString(QString(kBorderColor))));
    d.insert(QStringLiteral("bounds"), Format::rect(frame));
    d.insert(QStringLiteral("fontAlignment"), zero);
    d.insert(QStringLiteral("cornerRadius"), realText(0));
    // The text colour also goes in under two keys, this one and textHexColorString, so both have
    // to take the same constant.
    d.insert(QStringLiteral("fontColor"), QString(kTextColor));
    d.insert(QStringLiteral("backgroundHexColorString"), QString(DataCentre::kClearColorString));
    d.insert(QStringLiteral("fontSize"), realText(kFontSize));
    d.insert(QStringLiteral("fontFamily"), QString(kFontFamily));
    d.insert(QStringLiteral("borderStyle"), QStringLiteral("none"));
    d.insert(QStringLiteral("opacity"), realText(1.0));
    d.insert(QStringLiteral("shadowFlag"), zero);
    // The qualifier is needed because the parameter named text hides the function of that name,
    // which the using directive alone would not bring back.
    d.insert(QStringLiteral("link"), GraphicProperties::text(link));
    d.insert(QStringLiteral("textString"), text);
    d.insert(QStringLiteral("textType"), QStringLiteral("Text"));
    d.insert(QStringLiteral("slideShowNumber"), integerText(-99));
    d.insert(QStringLiteral("textHexColorString"), QString(kTextColor));
    d.insert(QStringLiteral("groupNumber"), integerText(groupNumber));
    d.insert(QStringLiteral("hoverColorString"), QStringLiteral(""));
    d.insert(QStringLiteral("hoverTextColorString"), QStringLiteral(""));
    d.insert(QStringLiteral("linkType"), QStringLiteral("text"));
    d.insert(QStringLiteral("borderWidth"), zero);
    d.insert(QStringLiteral("borderHexColorString"), QString(kBorderColor));
    for (const char* key : {"sectionNumber", "sectionRowSpot", "sectionColumnSpot"})
        d.insert(QString::fromLatin1(key), zero);
    return d;
}

} // namespace

void DefaultTextBox::add(SKTDocument& document, const QString& text, const QString& link, int groupNumber,
                         const QRectF& frame)
{
    // The factory works on lists, so the single dictionary is wrapped in one.
    const GraphicList made =
        SKTGraphic::graphicsWithPropertiesPasted({defaultTextBoxProperties(text, link, groupNumber, frame)});
    // An empty result leaves the document untouched, and the caller isn't told. Otherwise the box
    // goes in at index 0.
    if (!made.isEmpty())
        document.insertGraphics(made, {0});
}
