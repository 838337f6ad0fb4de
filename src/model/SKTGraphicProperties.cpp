/*
 * Translates a graphic to and from a property dictionary through one shared, ordered table of
 * rows. Each row ties a key to the accessors of a field, and where a plain copy is not enough it
 * also holds the conversion, the fallback value or the rule for writing. Loading runs the rows
 * over the dictionary, announces the change and then settles whether the object can be selected;
 * saving runs the same table the other way into an empty dictionary. Saving is not a pure read,
 * since the border's hex string may be brought up to date on the object while it is written.
 */
#include "model/SKTGraphic.h"

#include "model/GraphicContext.h"
#include "model/GraphicPropertyTable.h"
#include "model/NoNumber.h"
#include "platform/Format.h"
#include "profile/ProductSelection.h"
#include "profile/services/HexColor.h"

using namespace GraphicProperties;
using PropertyRows::Write;

namespace {

// Qt tells a null string from an empty one. This replaces only the null one, so the dictionary
// gets a real, empty text for a field that was not set.
QString emptyWhenNone(const QString& value)
{
    return value.isNull() ? QStringLiteral("") : value;
}
// Works on the written value of linkType. Only a null string becomes "shape"; an empty one is
// passed through as it is. The linkType row gives "text" as its own default beside this function,
// so the two words are not interchangeable.
QString shapeWhenNone(const QString& value)
{
    return value.isNull() ? QStringLiteral("shape") : value;
}
// Besides a null string, the literal text "(null)" counts as no form type. The comparison is exact
// and case-sensitive, so a value such as "(NULL)" would be written unchanged.
QString emptyWhenNoFormType(const QString& value)
{
    return value.isNull() || value == QLatin1String("(null)") ? QStringLiteral("") : value;
}

// The colour string of the border colour, "000000" when it has none.
QString borderColorString(const SKTGraphic& g)
{
    // Only a null result is replaced. The borderHexColorString row compares this string with the
    // stored one, so it relies on getting a usable text here for a border without a colour too.
    const QString hex = DataCentre::asHexString(g.borderColor());
    return hex.isNull() ? QStringLiteral("000000") : hex;
}

// The order of the tests decides the result: an image is answered first, so it is written as
// "000000" even if its font colour is clear. For other kinds a clear colour gives the empty
// string, and the remaining colours give their hex string.
QString fontColorString(const SKTGraphic& g)
{
    // Images have no text colour of their own; their generated code expects black.
    if (g.className() == QLatin1String("SKTImage"))
        return QStringLiteral("000000");
    // Clear has to be caught before the hex conversion below, because it is stored as an empty
    // text and not as a colour.
    if (isClearColor(g.fontColor()))
        return QStringLiteral("");
    return text(DataCentre::asHexString(g.fontColor()));
}

// The padding and margin values, units and levels of the four sides.
void addBoxModelKeys(GraphicPropertyTable& table)
{
    using G = SKTGraphic;
    // One entry describes a side of the padding or margin: its three keys and, as member pointers,
    // the getter and setter behind each. The keys are string literals, so they outlive the local
    // array built from this type.
    struct Side {
        const char *value, *type, *level;
        int (G::*getValue)() const;
        void (G::*setValue)(int);
        QString (G::*getType)() const;
        void (G::*setType)(QString);
        QString (G::*getLevel)() const;
        void (G::*setLevel)(QString);
    };
    // The order here becomes the order of the rows: the four paddings, then the four margins. A
    // key must stand beside its own accessors; the compiler cannot notice two swapped sides, since
    // their functions have the same types.
    const Side sides[] = {
        {"topPadding", "topPaddingType", "topPaddingLevelString", &G::topPadding, &G::setTopPadding,
         &G::topPaddingType, &G::setTopPaddingType, &G::topPaddingLevelString, &G::setTopPaddingLevelString},
        {"bottomPadding", "bottomPaddingType", "bottomPaddingLevelString", &G::bottomPadding,
         &G::setBottomPadding, &G::bottomPaddingType, &G::setBottomPaddingType, &G::bottomPaddingLevelString,
         &G::setBottomPaddingLevelString},
        {"rightPadding", "rightPaddingType", "rightPaddingLevelString", &G::rightPadding, &G::setRightPadding,
         &G::rightPaddingType, &G::setRightPaddingType, &G::rightPaddingLevelString,
         &G::setRightPaddingLevelString},
        {"leftPadding", "leftPaddingType", "leftPaddingLevelString", &G::leftPadding, &G::setLeftPadding,
         &G::leftPaddingType, &G::setLeftPaddingType, &G::leftPaddingLevelString,
         &G::setLeftPaddingLevelString},
        {"topMargin", "topMarginType", "topMarginLevelString", &G::topMargin, &G::setTopMargin,
         &G::topMarginType, &G::setTopMarginType, &G::topMarginLevelString, &G::setTopMarginLevelString},
        {"bottomMargin", "bottomMarginType", "bottomMarginLevelString", &G::bottomMargin, &G::setBottomMargin,
         &G::bottomMarginType, &G::setBottomMarginType, &G::bottomMarginLevelString,
         &G::setBottomMarginLevelString},
        {"rightMargin", "rightMarginType", "rightMarginLevelString", &G::rightMargin, &G::setRightMargin,
         &G::rightMarginType, &G::setRightMarginType, &G::rightMarginLevelString,
         &G::setRightMarginLevelString},
        {"leftMargin", "leftMarginType", "leftMarginLevelString", &G::leftMargin, &G::setLeftMargin,
         &G::leftMarginType, &G::setLeftMarginType, &G::leftMarginLevelString, &G::setLeftMarginLevelString},
    };
    // Each entry adds three rows, so the eight sides make 24. For the top padding these are
    // topPadding with 0, topPaddingType with "%" and topPaddingLevelString with "None" as the
    // fallback.
    for (const Side& side : sides) {
        table << PropertyRows::integer<G>(side.value, side.getValue, side.setValue, 0)
              << PropertyRows::text<G>(side.type, side.getType, side.setType, QStringLiteral("%"))
              << PropertyRows::text<G>(side.level, side.getLevel, side.setLevel, QStringLiteral("None"));
    }
}

} // namespace

// The base keys in the order they are read; the dictionary keeps no order, so writing follows it too.
const GraphicPropertyTable& SKTGraphic::basePropertyTable()
{
    using G = SKTGraphic;
    using namespace PropertyRows;
    // Built once, on the first call, and shared by the graphics that use it. The rows therefore
    // hold no object of their own: each lambda gets the graphic as g, and must not keep state
    // belonging to a single one.
    static const GraphicPropertyTable table = [] {
        // In a custom row the first function reads and the second writes. The reader gets a
        // pointer that may be null, so it has to be tested before use. The accessors, the undo
        // name and the kind of redraw are attached to the row afterwards.
        GraphicPropertyTable t{
            // The base setter, not a kind's resize rule: the kind's own keys are not read yet.
            custom<G>(
                "bounds",
                [](G& g, const QVariant* v) {
                    // With no value, or one that is not text, the object gets a null rectangle at
                    // 0,0 with no size, instead of keeping its earlier bounds.
                    g.SKTGraphic::setBounds(v && isText(*v) ? Format::rectFromString(v->toString())
                                                            : QRectF());
                },
                [](G& g) { return Format::rect(g.bounds()); })
                .accessedBy(&G::bounds, &G::setBounds)
                .undoable("Bounds")
                .redrawing(Redraw::Bounds),
            // Every object made from a dictionary draws its fill, whatever the dictionary says.
            custom<G>(
                "drawingFill", [](G& g, const QVariant*) { g.setDrawingFill(true); },
                [](G& g) { return QVariant(g.isDrawingFill()); })
                .accessedBy(&G::isDrawingFill, &G::setDrawingFill)
                .undoable("Filling")
                .redrawing(Redraw::Contents),
            custom<G>(
                "drawingStroke",
                [](G& g, const QVariant* v) {
                    // A missing or non-numeric value leaves the current setting alone, unlike the
                    // rows that fall back to a fixed default. Numbers count as true unless they
                    // are zero, so 1 and 0.5 both switch the stroke on and 0 switches it off.
                    if (v && isNumber(*v))
                        g.setDrawingStroke(v->toDouble() != 0.0);
                },
                [](G& g) { return QVariant(g.isDrawingStroke()); })
                .accessedBy(&G::isDrawingStroke, &G::setDrawingStroke)
                .undoable("Stroking")
                .redrawing(Redraw::Contents),
            custom<G>(
                "strokeWidth",
                [](G& g, const QVariant* v) {
                    // As with drawingStroke, the width the object already has survives when the
                    // value is missing or is not a number.
                    if (v && isNumber(*v))
                        g.setStrokeWidth(v->toDouble());
                },
                [](G& g) { return QVariant(g.strokeWidth()); })
                .accessedBy(&G::strokeWidth, &G::setStrokeWidth)
                .undoable("Stroke Width")
                .redrawing(Redraw::Bounds),
            text<G>("borderStyle", &G::borderStyle, &G::setBorderStyle, QStringLiteral("none")),
            custom<G>(
                "fillColor",
                [](G& g, const QVariant* v) { g.setFillColor(v ? unarchivedColor(*v) : Qt::transparent); },
                [](G& g) {
                    // A clear fill is written as an empty text, while the borderColor row archives
                    // its colour even when that is clear. Code that reads the dictionary has to
                    // expect both a text and an archived colour under this key.
                    return isClearColor(g.fillColor()) ? QVariant(QStringLiteral(""))
                                                       : QVariant(archivedColor(g.fillColor()));
                })
                .accessedBy(&G::fillColor, &G::setFillColor)
                .undoable("Fill Color")
                .redrawing(Redraw::Contents),
            // Written with decimals, read back whole.
            custom<G>(
                "cornerRadius", [](G& g, const QVariant* v) { g.setCornerRadius(v ? integerValue(*v) : 0); },
                [](G& g) { return realText(g.cornerRadius()); })
                .accessedBy(&G::cornerRadius, &G::setCornerRadius)
                .redrawing(Redraw::Bounds),
            text<G>("fontFamily", &G::fontFamily, &G::setFontFamily, QString(), Write::Never),
            integer<G>("fontSize", &G::fontSize, &G::setFontSize, 0, Write::Never),
            // The text colour is the outline colour as well.
            custom<G>(
                "fontColor",
                [](G& g, const QVariant* v) {
                    // A missing or non-text value is passed on as a null string, so
                    // colorWithHexString decides the fallback colour. The result is worked out
                    // once and goes to both setters below, which keeps text and outline equal
                    // after loading.
                    const QColor color =
                        DataCentre::colorWithHexString(v && isText(*v) ? v->toString() : QString());
                    g.setFontColor(color);
                    g.setStrokeColor(color);
                },
                [](G& g) { return fontColorString(g); })
                .accessedBy(&G::fontColor, &G::setFontColor)
                .redrawing(Redraw::Contents),
            real<G, double>("opacity", &G::opacity, &G::setOpacity, 0.0),
            integer<G>("shadowFlag", &G::shadowFlag, &G::setShadowFlag, 0),
            integer<G>("fontAlignment", &G::fontAlignment, &G::setFontAlignment, 0, Write::Never),
            integer<G>("verticalAlignment", &G::verticalAlignment, &G::setVerticalAlignment, 0),
            integer<G>("moveLock", &G::moveLock, &G::setMoveLock, 0, Write::Never).undoable("Lock"),
            text<G>("link", &G::link, &G::setLink, QStringLiteral(""), Write::Always, emptyWhenNone),
            text<G>("textType", &G::textType, &G::setTextType, QStringLiteral("")),
            integer<G>("slideShowNumber", &G::slideShowNumber, &G::setSlideShowNumber, 0, Write::Never),
            integer<G>("shapeFlag", &G::shapeFlag, &G::setShapeFlag, 0, Write::Never),
            text<G>("backgroundHexColorString", &G::backgroundHexColorString, &G::setBackgroundHexColorString,
                    DataCentre::kClearColorString, Write::UnlessNone),
            text<G>("textHexColorString", &G::textHexColorString, &G::setTextHexColorString,
                    QStringLiteral("000000")),
            text<G>("linkOption", &G::linkOption, &G::setLinkOption, QStringLiteral("_self")),
            text<G>("altText", &G::altText, &G::setAltText, QStringLiteral("")),
            integer<G>("groupNumber", &G::groupNumber, &G::setGroupNumber, kNoNumber, Write::Never)
                .undoable("Group"),
            integer<G>("imageEnlargeFlag", &G::imageEnlargeFlag, &G::setImageEnlargeFlag, kNoNumber,
                       Write::Never),
            integer<G>("slideShowAutomaticFlag", &G::slideShowAutomaticFlag, &G::setSlideShowAutomaticFlag, 0,
                       Write::Never),
            integer<G>("galleryNumber", &G::galleryNumber, &G::setGalleryNumber, kNoNumber),
            text<G>("templateName", &G::templateName, &G::setTemplateName, QString(), Write::Always,
                    emptyWhenNone),
            text<G>("hoverColorString", &G::hoverColorString, &G::setHoverColorString, QStringLiteral(""),
                    Write::Always, emptyWhenNone),
            text<G>("hoverTextColorString", &G::hoverTextColorString, &G::setHoverTextColorString,
                    QStringLiteral(""), Write::Always, emptyWhenNone),
            integer<G>("backdropLightingFlag", &G::backdropLightingFlag, &G::setBackdropLightingFlag, 0),
            text<G>("linkType", &G::linkType, &G::setLinkType, QStringLiteral("text"), Write::Always,
                    shapeWhenNone),
            text<G>("formType", &G::formType, &G::setFormType, QStringLiteral(""), Write::Always,
                    emptyWhenNoFormType),
            integer<G>("formTag", &G::formTag, &G::setFormTag, 0),
            integer<G>("formRequiredFlag", &G::formRequiredFlag, &G::setFormRequiredFlag, 0),
            integer<G>("formOptionTag", &G::formOptionTag, &G::setFormOptionTag, kNoNumber),
            // Only a scroll flag of exactly 1 survives the dictionary.
            custom<G>(
                "scrollFlag", [](G& g, const QVariant* v) { g.setScrollFlag(v ? integerValue(*v) : 0); },
                [](G& g) { return flagText(g.scrollFlag() == 1); })
                .accessedBy(&G::scrollFlag, &G::setScrollFlag)
                .undoable("Scroll Lock"),
            integerFlag<G>("matchScreenFlag", &G::matchScreenFlag, &G::setMatchScreenFlag, false)
                .undoable("Match Screen Width"),
            integer<G>("manualLayerIndex", &G::manualLayerIndex, &G::setManualLayerIndex, 0, Write::Never),
            integerFlag<G>("snippetFormatFlag", &G::snippetFormatFlag, &G::setSnippetFormatFlag, false),
            // Always rewritten from the border colour, which is what the inspector edits.
            custom<G>(
                "borderHexColorString",
                [](G& g, const QVariant* v) {
                    // Black is the fallback for a missing or non-text value only. An empty text is
                    // still text and is stored as it stands.
                    g.setBorderHexColorString(v && isText(*v) ? v->toString() : QStringLiteral("000000"));
                },
                [](G& g) {
                    // A clear border is drawn black; that is no reason to store it black.
                    if (g.borderHexColorString() == DataCentre::kClearColorString)
                        return g.borderHexColorString();
                    // If the stored string is "ff0000" and the border colour gives "FF0000", the
                    // stored spelling is kept and the setter is not called. If the colour gives
                    // "00FF00", the object is updated first and the new string is what gets
                    // written.
                    const QString hex = borderColorString(g);
                    // The same colour in other letters is no change of the page.
                    if (g.borderHexColorString().isNull() ||
                        g.borderHexColorString().compare(hex, Qt::CaseInsensitive) != 0)
                        g.setBorderHexColorString(hex);
                    return g.borderHexColorString();
                })
                .accessedBy(&G::borderHexColorString, &G::setBorderHexColorString),
            custom<G>(
                "borderColor",
                [](G& g, const QVariant* v) { g.setBorderColor(v ? unarchivedColor(*v) : Qt::transparent); },
                [](G& g) { return archivedColor(g.borderColor()); })
                .accessedBy(&G::borderColor, &G::setBorderColor),
            custom<G>(
                "borderWidth", [](G& g, const QVariant* v) { g.setBorderWidth(v ? integerValue(*v) : 0); },
                [](G& g) { return QVariant(double(g.borderWidth())); })
                .accessedBy(&G::borderWidth, &G::setBorderWidth),
            real<G, float>("lineSpacing", &G::lineSpacing, &G::setLineSpacing, 1.25f),
            real<G, float>("shadowRadius", &G::shadowRadius, &G::setShadowRadius, 0.0f),
            real<G, float>("shadowHorizontalOffset", &G::shadowHorizontalOffset,
                           &G::setShadowHorizontalOffset, 0.0f),
            real<G, float>("shadowVerticalOffset", &G::shadowVerticalOffset, &G::setShadowVerticalOffset,
                           0.0f),
            real<G, float>("rotationAngle", &G::rotationAngle, &G::setRotationAngle, 0.0f),
            integer<G>("responsiveResizeFlag", &G::responsiveResizeFlag, &G::setResponsiveResizeFlag, 0),
            integer<G>("responsiveAlignment", &G::responsiveAlignment, &G::setResponsiveAlignment, 0),
            integer<G>("sectionNumber", &G::sectionNumber, &G::setSectionNumber, kNoNumber),
            integer<G>("sectionRowSpot", &G::sectionRowSpot, &G::setSectionRowSpot, kNoNumber),
            integer<G>("sectionColumnSpot", &G::sectionColumnSpot, &G::setSectionColumnSpot, kNoNumber),
            integer<G>("markAsReplyToEmailFlag", &G::markAsReplyToEmailFlag, &G::setMarkAsReplyToEmailFlag,
                       0),
        };
        // The box model rows go in after the list above and before the rows below. Moving this
        // call changes the order in which the keys are read.
        addBoxModelKeys(t);
        t << text<G>("sectionIDString", &G::sectionIDString, &G::setSectionIDString, QStringLiteral(""),
                     Write::Never)
          << text<G>("onClickHideString", &G::onClickHideString, &G::setOnClickHideString, QStringLiteral(""),
                     Write::Never)
          << text<G>("onClickShowString", &G::onClickShowString, &G::setOnClickShowString, QStringLiteral(""),
                     Write::Never)
          << integer<G>("initialLaunchStateFlag", &G::initialLaunchStateFlag, &G::setInitialLaunchStateFlag,
                        0, Write::Never)
          // Read by images only.
          << custom<G>("retinaFlag", {}, [](G& g) { return flagText(g.retinaFlag()); })
                 .accessedBy(&G::retinaFlag, &G::setRetinaFlag)
          << value("strokeColor", &G::strokeColor, &G::setStrokeColor)
                 .undoable("Stroke Color")
                 .redrawing(Redraw::Contents);
        return t;
    }();
    return table;
}

// Loading and saving both ask for their rows here and do not name the base table, so the two
// directions work from the same set. A kind that supplies a table of its own must keep the base
// rows in it, or those fields are neither loaded nor saved.
const GraphicPropertyTable& SKTGraphic::propertyTable() const
{
    return basePropertyTable();
}

// Returns true whatever the dictionary holds, because unusable or missing values are dealt with
// row by row. A caller that tests the result, as the pasteboard code does, therefore drops no
// graphic on account of this base version.
bool SKTGraphic::initWithProperties(const GraphicPropertyDictionary& properties)
{
    propertyTable().read(*this, properties);
    // Sent once, after the last row has been read, so whoever reacts finds the fields filled and
    // not half loaded. The argument is empty because no single key is meant.
    valueDidChange({});
    // Objects of the website's base template can be selected only on the base template page itself; a
    // graphic made for no document yet learns its page when a document inserts it (applyBaseTemplateLock).
    setSelectable(true);
    // Has to come after the read, which sets the template name, and after the line above, because
    // this call can only take selectability away. In the opposite order setSelectable(true) would
    // undo the lock.
    applyBaseTemplateLock();
    return true;
}

// Locks an object of the base template when its document shows another page. It never unlocks:
// with another template name, no context, or the base template page itself, the selectable state
// stays as it was. Calling it again is therefore harmless, but a graphic moved to the base
// template page needs setSelectable(true) first.
void SKTGraphic::applyBaseTemplateLock()
{
    const GraphicContext* context = graphicContext();
    // The context is tested before its page name is asked for, since a graphic without a document
    // has none.
    if (templateName() == DataCentre::kBaseTemplateName && context &&
        context->getDocumentPageName() != DataCentre::kBaseTemplateName)
        setSelectable(false);
}

// Not const, because writing the border's hex string may change the object. The base rows include
// no className; the pasteboard code adds that key itself, and without it a dictionary cannot be
// turned back into a graphic there.
GraphicPropertyDictionary SKTGraphic::properties()
{
    GraphicPropertyDictionary dictionary;
    propertyTable().write(*this, dictionary);
    return dictionary;
}
