/*
 * Reads the properties of one object rule, with a fallback for each missing one, and stores them
 * in the records of page elements. Padding and margins go through parallel tables that pair a
 * property name with a setter by index. Properties known under two names go through lists searched
 * in order. The functions keep no state between calls, but displayFont also records a missing
 * family in the page settings it is given.
 */
#include "document/reading/RuleReading.h"

#include "codegen/CodeVocabulary.h"
#include "document/core/PageSettings.h"
#include "document/format/PageFileFormat.h"
#include "document/reading/FontAvailability.h"
#include "model/records/RecordBoxModel.h"
#include "model/records/myTextView.h"

namespace {

namespace P = PageFile::Property;

using IntSetter = void (RecordBoxModel::*)(int);
using TextSetter = void (RecordBoxModel::*)(QString);
using LevelSetter = void (RecordBoxLevels::*)(QString);

// Sides in the order of the property-name tables: top, bottom, left, right padding, then the margins.
const IntSetter kValueSetters[] = {&RecordBoxModel::setTopPadding,  &RecordBoxModel::setBottomPadding,
                                   &RecordBoxModel::setLeftPadding, &RecordBoxModel::setRightPadding,
                                   &RecordBoxModel::setTopMargin,   &RecordBoxModel::setBottomMargin,
                                   &RecordBoxModel::setLeftMargin,  &RecordBoxModel::setRightMargin};
const TextSetter kUnitSetters[] = {&RecordBoxModel::setTopPaddingType,  &RecordBoxModel::setBottomPaddingType,
                                   &RecordBoxModel::setLeftPaddingType, &RecordBoxModel::setRightPaddingType,
                                   &RecordBoxModel::setTopMarginType,   &RecordBoxModel::setBottomMarginType,
                                   &RecordBoxModel::setLeftMarginType,  &RecordBoxModel::setRightMarginType};
const LevelSetter kLevelSetters[] = {
    &RecordBoxLevels::setTopPaddingLevelString,  &RecordBoxLevels::setBottomPaddingLevelString,
    &RecordBoxLevels::setLeftPaddingLevelString, &RecordBoxLevels::setRightPaddingLevelString,
    &RecordBoxLevels::setTopMarginLevelString,   &RecordBoxLevels::setBottomMarginLevelString,
    &RecordBoxLevels::setLeftMarginLevelString,  &RecordBoxLevels::setRightMarginLevelString};

// These checks compare lengths only. The order has to be kept by hand: with two entries swapped
// the code still compiles, but left padding, say, would land in the right one.
static_assert(std::size(kValueSetters) == std::size(P::boxValues));
static_assert(std::size(kUnitSetters) == std::size(P::boxUnits));
static_assert(std::size(kLevelSetters) == std::size(P::boxLevels));

// The order of the names decides: the first one present wins, and its content is not looked at. A
// "0" under the first name therefore beats a "1" under the second.
std::optional<QString> valueOfAny(const PageObjectRule& rule, const RuleReading::Names& names)
{
    for (const QLatin1StringView name : names) {
        if (std::optional<QString> value = rule.value(name))
            return value;
    }
    return std::nullopt;
}

} // namespace

namespace RuleReading {

// The comparison is exact, so an empty or unknown position also counts as fixed to the window and
// gives 1.
int scrollFlagOf(const QString& position)
{
    return position == u"absolute" ? 0 : 1;
}

bool isDrawnBorderStyle(const QString& style)
{
    return style == u"solid" || style == u"dotted" || style == u"dashed";
}

QString defaultFontFamily()
{
    return QString(CodeVocabulary::Default::fontFamily);
}

// "Georgia, serif" gives "Georgia", and a value without a comma comes back whole. Quotes and
// blanks around the name are kept.
QString firstFamily(const QString& fontFamily)
{
    return fontFamily.section(u',', 0, 0);
}

QString fontFamilyOf(const PageObjectRule& rule)
{
    return firstFamily(rule.string(P::fontFamily, defaultFontFamily()));
}

// Only the returned font switches to the default family; the caller's family name is untouched and
// is noted in the settings. That collection is a set, so many elements in the same missing family
// add one entry.
QFont displayFont(PageSettings& settings, const QString& family, int size)
{
    QFont font;
    if (FontAvailability::isInstalled(family)) {
        font.setFamilies({family});
    } else {
        settings.notSupportedFontSet().insert(family);
        font.setFamilies({defaultFontFamily()});
    }
    // Qt accepts only pixel sizes above zero, so 0 or a negative size leaves the font at its
    // default.
    if (size > 0)
        font.setPixelSize(size);
    return font;
}

// The list is built on the first call and lives until the program ends, so the returned reference
// can be kept. The two functions below work the same way.
const Names& indentFlagNames()
{
    static const Names names = {P::indentFlag, CodeVocabulary::Css::indentFlag};
    return names;
}

const Names& shadowRadiusNames()
{
    static const Names names = {P::shadowRadius, CodeVocabulary::Css::shadowRadius};
    return names;
}

const Names& lineSpacingNames()
{
    static const Names names = {P::lineSpacingMultiple, CodeVocabulary::Css::lineMultiple};
    return names;
}

// The fallback applies only when none of the names is present; a value that is there goes to the
// parser whatever it holds.
int integerOfAny(const PageObjectRule& rule, const Names& names, int fallback)
{
    const std::optional<QString> value = valueOfAny(rule, names);
    return value ? PageObjectRules::intOf(*value) : fallback;
}

float realOfAny(const PageObjectRule& rule, const Names& names, float fallback)
{
    const std::optional<QString> value = valueOfAny(rule, names);
    return value ? PageObjectRules::floatOf(*value) : fallback;
}

// Value and unit are looked up separately, so a side with a stored value but no unit takes
// unitDefault. Index 2, for example, reads the left padding's value and unit and sets both through
// the matching setters.
void readBoxModel(const PageObjectRule& rule, RecordBoxModel& box, const QString& unitDefault)
{
    // Each pointer is taken from its table before the call: GCC's bounds check misreads an index inside a
    // call through a member-function pointer.
    for (size_t side = 0; side < std::size(kValueSetters); ++side) {
        const IntSetter setValue = kValueSetters[side];
        const TextSetter setUnit = kUnitSetters[side];
        (box.*setValue)(rule.integer(P::boxValues[side], 0));
        (box.*setUnit)(rule.string(P::boxUnits[side], unitDefault));
    }
}

void readBoxLevels(const PageObjectRule& rule, RecordBoxLevels& levels)
{
    for (size_t side = 0; side < std::size(kLevelSetters); ++side) {
        const LevelSetter setLevel = kLevelSetters[side];
        (levels.*setLevel)(rule.string(P::boxLevels[side], QStringLiteral("None")));
    }
}

// Each setter is called whether or not the rule has the property, so values already in the record
// are replaced by the fallbacks. Call this before setting any of these fields from another source.
void readTextEditorState(const PageObjectRule& rule, myTextView& r)
{
    r.setIndentFlag(integerOfAny(rule, indentFlagNames(), 0));
    // The flag is derived, not stored: a radius of 2.5 gives 1, while 0 or a missing radius gives
    // 0. The radius kept in the record comes from another property, shadowBlurRadius, further
    // down.
    r.setShadowFlag(realOfAny(rule, shadowRadiusNames(), 0.0f) > 0 ? 1 : 0);
    r.setAlphaValue(double(rule.real(P::textAlpha, 1.0f)));
    r.setShapeFlag(rule.integer(P::shapeFlag, 0));
    r.setLinkType(rule.string(P::linkType, QStringLiteral("text")));
    r.setOnClickHideString(rule.string(P::onClickHide, QStringLiteral("")));
    r.setOnClickShowString(rule.string(P::onClickShow, QStringLiteral("")));
    r.setManualLayerIndex(rule.integer(P::manualLayerIndex, 0));
    // kNoNumber keeps a missing line count apart from a stored 0.
    r.setNlines(rule.integer(P::nlines, kNoNumber));
    r.setFixedWidthFlag(rule.integer(P::fixedWidthFlag, 0));
    r.setFixedHeightFlag(rule.integer(P::fixedHeightFlag, 0));
    r.setZoomBubbleFlag(rule.integer(P::zoomBubbleFlag, 0));
    r.setXsGridColumns(rule.integer(P::xsColumnGrid, 0));
    r.setSmallGridColumns(rule.integer(P::smallColumnGrid, 0));
    r.setMediumGridColumns(rule.integer(P::mediumColumnGrid, 0));
    r.setLargeGridColumns(rule.integer(P::largeColumnGrid, 0));
    r.setBubbleShape(rule.string(P::bubbleShape, QStringLiteral("")));
    // The negative fallback likewise tells a missing spacing from a stored 0.
    r.setLineSpacing(realOfAny(rule, lineSpacingNames(), -0.1f));
    r.setShadowRadius(rule.real(P::shadowBlurRadius, 0.0f));
    r.setShadowHorizontalOffset(rule.real(P::shadowDistanceX, 0.0f));
    r.setShadowVerticalOffset(rule.real(P::shadowDistanceY, 0.0f));
    r.setRotationAngle(rule.real(P::rotationAngle, 0.0f));
    readBoxLevels(rule, r);
    r.setVerticalAlignment(rule.integer(P::verticalAlignment, 0));
}

} // namespace RuleReading
