#include "document/writing/PageAssembly.h"
#include "document/writing/PageKinds.h"
#include "model/GraphicKinds.h"
#include "model/GraphicPropertyTable.h"
#include "model/SKTCircle.h"
#include "model/SKTText.h"
#include "model/drawing/BorderStroke.h"
#include "platform/Format.h"
#include "profile/DataCentre.h"
#include "profile/services/HexColor.h"

#include <QSet>

#include <cmath>

namespace {

// The blank text of the shapes the canvas makes, in the look its shape presets give it.
const QString kShapeText = QStringLiteral(" ");
const QString kShapeFont = QStringLiteral("Helvetica Neue");
const QString kShapeTextColor = QStringLiteral("4f4c4c");

// The keys of the box's own text, in which a shape, having none, has no say.
const QSet<QString> kTextKeys = {QStringLiteral("fontFamily"),         QStringLiteral("fontSize"),
                                 QStringLiteral("fontAlignment"),      QStringLiteral("fontColor"),
                                 QStringLiteral("textHexColorString"), QStringLiteral("textType")};

QColor colorOf(const QString& colorString)
{
    return colorString == DataCentre::kClearColorString ? QColor(Qt::transparent)
                                                        : DataCentre::colorWithHexString(colorString);
}

// A stroked shape without a border of its own is outlined as its path is stroked: solid, as wide as the
// stroke and in its colour; one that is not stroked shows no outline.
void outline(SKTGraphic& box, const SKTGraphic& shape)
{
    if (!shape.isDrawingStroke()) {
        box.setBorderStyle(QStringLiteral("none"));
        return;
    }
    if (BorderStroke::styleNamed(shape.borderStyle()) || shape.strokeWidth() <= 0)
        return;
    const QColor stroke = shape.strokeColor();
    const QString color =
        stroke.isValid() && stroke.alpha() > 0 ? DataCentre::asHexString(stroke) : QStringLiteral("000000");
    box.setBorderStyle(QStringLiteral("solid"));
    box.setBorderWidth(std::max(1, int(std::lround(shape.strokeWidth()))));
    box.setBorderHexColorString(color);
    box.setBorderColor(colorOf(color));
}

} // namespace

namespace PageKinds {

std::shared_ptr<SKTGraphic> textBoxOfShape(SKTGraphic& shape)
{
    // The box as the canvas makes a shape from its presets.
    auto box = std::make_shared<SKTText>();
    box->initWithProperties(
        {{QStringLiteral("textString"), kShapeText},
         {QStringLiteral("textType"), QStringLiteral("Text")},
         {QStringLiteral("fontFamily"), kShapeFont},
         {QStringLiteral("fontSize"), Format::integer(DataCentre::profile().defaultFontSize)},
         {QStringLiteral("fontAlignment"), QStringLiteral("0")},
         {QStringLiteral("fontColor"), kShapeTextColor},
         {QStringLiteral("borderStyle"), QStringLiteral("none")},
         {QStringLiteral("opacity"), Format::decimal(1.0)},
         {QStringLiteral("shadowFlag"), QStringLiteral("0")},
         {QStringLiteral("link"), QStringLiteral("")}});
    // Then every value the shape was given that any page object has (place, layer, group, lock, link,
    // shadow, rotation, opacity, section, box model): what differs from a new shape of its kind.
    const std::shared_ptr<SKTGraphic> unset = GraphicKinds::make(shape.className());
    for (const GraphicProperty& row : SKTGraphic::basePropertyTable().rows()) {
        if (!row.get || kTextKeys.contains(row.key))
            continue;
        const QVariant value = row.get(shape);
        if (!unset || value != row.get(*unset))
            box->setValueForKey(row.key, value);
    }
    const QString background = PageAssembly::backgroundColorOf(shape);
    box->setBackgroundHexColorString(background);
    box->setFillColor(colorOf(background));
    outline(*box, shape);
    // Rounded by half its larger side, a square box is the circle; on the canvas any box is the ellipse.
    if (qobject_cast<const SKTCircle*>(&shape))
        box->setCornerRadius(std::ceil(std::max(shape.bounds().width(), shape.bounds().height()) / 2));
    return box;
}

} // namespace PageKinds
