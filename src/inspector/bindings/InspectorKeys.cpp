/*
 * Maps the name of a key to typed access to a graphic: how to read it, how to write it, which type
 * it has and what its undo step is called. Member function pairs are turned into uniform accessors
 * working on variants, gathered in a hash on the first lookup. The selection proxy asks here
 * before each read or write, so a name without an entry reads as if nothing were selected and
 * ignores writes.
 */
#include "inspector/bindings/InspectorKeys.h"

#include "model/GraphicPropertyTable.h"
#include "model/SKTGraphic.h"

#include <QHash>

#include <type_traits>

namespace {

using G = SKTGraphic;

// Takes the value type from the getter and lets the setter's parameter type differ, so a getter
// returning a value can be paired with a setter taking a const reference. A mismatched member name
// fails to compile, but a misspelt key string does not.
template <class T, class V>
InspectorKey key(const char* name, T (G::*getter)() const, void (G::*setter)(V), const char* undoName)
{
    const GraphicProperty row = PropertyRows::value(name, getter, setter);
    // The undo text is composed here, so the list below gives only the property's part: "X
    // Position" becomes "Change of X Position". Decaying the type drops const and reference, which
    // leaves the plain value type that the proxy converts incoming values to before it calls the
    // setter.
    return {row.key, QStringLiteral("Change of %1").arg(QLatin1String(undoName)),
            QMetaType::fromType<std::decay_t<T>>(), row.get, row.set};
}

QHash<QString, InspectorKey> makeKeys()
{
    // The first string of an entry must match the key in the binding table letter for letter,
    // including the names composed there, such as "leftMarginLevelString". To bind a control to a
    // new property, add an entry here as well as a row there.
    const InspectorKey keys[] = {
        key("initialLaunchStateFlag", &G::initialLaunchStateFlag, &G::setInitialLaunchStateFlag,
            "Initial State"),
        key("xPosition", &G::xPosition, &G::setXPosition, "X Position"),
        key("yPosition", &G::yPosition, &G::setYPosition, "Y Position"),
        key("width", &G::width, &G::setWidth, "Width"),
        key("height", &G::height, &G::setHeight, "Height"),
        key("sectionIDString", &G::sectionIDString, &G::setSectionIDString, "Section ID"),
        key("onClickHideString", &G::onClickHideString, &G::setOnClickHideString, "On Click Hide"),
        key("onClickShowString", &G::onClickShowString, &G::setOnClickShowString, "On Click Show"),
        key("topPadding", &G::topPadding, &G::setTopPadding, "Top Padding"),
        key("bottomPadding", &G::bottomPadding, &G::setBottomPadding, "Bottom Padding"),
        key("leftPadding", &G::leftPadding, &G::setLeftPadding, "Left Padding"),
        key("rightPadding", &G::rightPadding, &G::setRightPadding, "Right Padding"),
        key("topMargin", &G::topMargin, &G::setTopMargin, "Top Margin"),
        key("bottomMargin", &G::bottomMargin, &G::setBottomMargin, "Bottom Margin"),
        key("leftMargin", &G::leftMargin, &G::setLeftMargin, "Left Margin"),
        key("rightMargin", &G::rightMargin, &G::setRightMargin, "Right Margin"),
        key("topPaddingType", &G::topPaddingType, &G::setTopPaddingType, "Top Padding Unit"),
        key("bottomPaddingType", &G::bottomPaddingType, &G::setBottomPaddingType, "Bottom Padding Unit"),
        key("leftPaddingType", &G::leftPaddingType, &G::setLeftPaddingType, "Left Padding Unit"),
        key("rightPaddingType", &G::rightPaddingType, &G::setRightPaddingType, "Right Padding Unit"),
        key("topMarginType", &G::topMarginType, &G::setTopMarginType, "Top Margin Unit"),
        key("bottomMarginType", &G::bottomMarginType, &G::setBottomMarginType, "Bottom Margin Unit"),
        key("leftMarginType", &G::leftMarginType, &G::setLeftMarginType, "Left Margin Unit"),
        key("rightMarginType", &G::rightMarginType, &G::setRightMarginType, "Right Margin Unit"),
        key("topPaddingLevelString", &G::topPaddingLevelString, &G::setTopPaddingLevelString,
            "Top Padding Level"),
        key("bottomPaddingLevelString", &G::bottomPaddingLevelString, &G::setBottomPaddingLevelString,
            "Bottom Padding Level"),
        key("leftPaddingLevelString", &G::leftPaddingLevelString, &G::setLeftPaddingLevelString,
            "Left Padding Level"),
        key("rightPaddingLevelString", &G::rightPaddingLevelString, &G::setRightPaddingLevelString,
            "Right Padding Level"),
        key("topMarginLevelString", &G::topMarginLevelString, &G::setTopMarginLevelString,
            "Top Margin Level"),
        key("bottomMarginLevelString", &G::bottomMarginLevelString, &G::setBottomMarginLevelString,
            "Bottom Margin Level"),
        key("leftMarginLevelString", &G::leftMarginLevelString, &G::setLeftMarginLevelString,
            "Left Margin Level"),
        key("rightMarginLevelString", &G::rightMarginLevelString, &G::setRightMarginLevelString,
            "Right Margin Level"),
        key("fontFamily", &G::fontFamily, &G::setFontFamily, "Font"),
        key("fontSize", &G::fontSize, &G::setFontSize, "Font Size"),
        key("fontAlignment", &G::fontAlignment, &G::setFontAlignment, "Text Alignment"),
        key("verticalAlignment", &G::verticalAlignment, &G::setVerticalAlignment, "Vertical Alignment"),
        key("borderStyle", &G::borderStyle, &G::setBorderStyle, "Border Style"),
        key("borderWidth", &G::borderWidth, &G::setBorderWidth, "Border Width"),
        key("cornerRadius", &G::cornerRadius, &G::setCornerRadius, "Corner Radius"),
        key("opacity", &G::opacity, &G::setOpacity, "Opacity"),
        key("reflection", &G::reflection, &G::setReflection, "Reflection"),
        key("lineSpacing", &G::lineSpacing, &G::setLineSpacing, "Line Spacing"),
        key("shadowFlag", &G::shadowFlag, &G::setShadowFlag, "Shadow"),
        key("link", &G::link, &G::setLink, "Link"),
        key("linkOption", &G::linkOption, &G::setLinkOption, "Link Target"),
        key("altText", &G::altText, &G::setAltText, "Alt Text"),
        key("scrollFlag", &G::scrollFlag, &G::setScrollFlag, "Scroll Lock"),
        key("moveLock", &G::moveLock, &G::setMoveLock, "Lock"),
        key("shadowRadius", &G::shadowRadius, &G::setShadowRadius, "Shadow Blur"),
        key("shadowHorizontalOffset", &G::shadowHorizontalOffset, &G::setShadowHorizontalOffset,
            "Shadow Horizontal Offset"),
        key("shadowVerticalOffset", &G::shadowVerticalOffset, &G::setShadowVerticalOffset,
            "Shadow Vertical Offset"),
        key("maskFlag", &G::maskFlag, &G::setMaskFlag, "Mask"),
        key("rotationAngle", &G::rotationAngle, &G::setRotationAngle, "Rotation"),
        key("responsiveAlignment", &G::responsiveAlignment, &G::setResponsiveAlignment,
            "Responsive Alignment"),
        key("responsiveResizeFlag", &G::responsiveResizeFlag, &G::setResponsiveResizeFlag, "Responsive Size"),
    };
    // Each key is listed once. Inserting a key a second time would silently replace the earlier
    // entry, so the later accessors would win.
    QHash<QString, InspectorKey> table;
    for (const InspectorKey& k : keys)
        table.insert(k.key, k);
    return table;
}

} // namespace

// The pointer handed out stays valid until the program ends, because the hash is never changed
// after it is filled. The proxy relies on this: its undo and redo steps keep the pointer and use
// it long after the lookup.
const InspectorKey* inspectorKey(const QString& key)
{
    static const QHash<QString, InspectorKey> keys = makeKeys();
    // A const lookup leaves the hash as it is when the key is unknown. An insertion could move the
    // entries and break the pointers already given out.
    const auto it = keys.constFind(key);
    return it == keys.constEnd() ? nullptr : &*it;
}
