/*
 * Takes a snapshot of a table cell and writes it back into the same record. A table of getter and
 * setter pairs drives both directions: the constructor reads each field into a list in table
 * order, and restore sets each one from the same position. The formatted text travels separately
 * as a cloned document, while its HTML joins the list only for comparison. A field missing from
 * the table is neither compared nor restored.
 */
#include "canvas/commands/CellCopy.h"

#include "model/text/TextStorage.h"

#include <QFont>
#include <QTextDocument>

namespace {

// One field of a cell or of its border companion, read as a value and set back.
struct Field {
    // Plain function pointers are enough, because the lambdas capture nothing: the members they
    // call are template arguments.
    QVariant (*get)(const myTextView&);
    void (*set)(myTextView&, const QVariant&);
};

// The value is read back as the getter's return type without const or reference, so a getter
// returning const QString& is stored and fetched as QString. Getter and setter must therefore
// agree on a type that QVariant can hold.
template <auto get, auto set> Field cellField()
{
    return {[](const myTextView& cell) { return QVariant::fromValue((cell.*get)()); },
            [](myTextView& cell, const QVariant& value) {
                (cell.*set)(value.value<std::decay_t<decltype((cell.*get)())>>());
            }};
}

// The companion may be missing; its fields are then kept as nothing and set back to nothing.
template <auto get, auto set> Field companionField()
{
    return {[](const myTextView& cell) {
                // The invalid QVariant still takes a place in the list, which keeps the later
                // fields at their positions.
                return cell.textView() ? QVariant::fromValue(((*cell.textView()).*get)()) : QVariant();
            },
            [](myTextView& cell, const QVariant& value) {
                // Both checks are needed: the companion may have gone since the copy, or may have
                // come since, in which case no value was kept for it.
                if (cell.textView() && value.isValid())
                    ((*cell.textView()).*set)(value.value<std::decay_t<decltype(((*cell.textView()).*get)())>>());
            }};
}

using C = myTextView;
using M = MTextView;

// clang-format off
const Field kFields[] = {
    // Place, size and grid counts: structure and grid commands.
    cellField<&C::rowSpot, &C::setRowSpot>(),
    cellField<&C::columnSpot, &C::setColumnSpot>(),
    cellField<&C::width, &C::setWidth>(),
    cellField<&C::height, &C::setHeight>(),
    cellField<&C::fixedWidthFlag, &C::setFixedWidthFlag>(),
    cellField<&C::fixedHeightFlag, &C::setFixedHeightFlag>(),
    cellField<&C::xsGridColumns, &C::setXsGridColumns>(),
    cellField<&C::smallGridColumns, &C::setSmallGridColumns>(),
    cellField<&C::mediumGridColumns, &C::setMediumGridColumns>(),
    cellField<&C::largeGridColumns, &C::setLargeGridColumns>(),
    // Style: a pasted or propagated table style.
    cellField<&C::textAlignment, &C::setTextAlignment>(),
    cellField<&C::alphaValue, &C::setAlphaValue>(),
    cellField<&C::opacity, &C::setOpacity>(),
    cellField<&C::shapeFlag, &C::setShapeFlag>(),
    cellField<&C::shadowFlag, &C::setShadowFlag>(),
    cellField<&C::textColor, &C::setTextColor>(),
    cellField<&C::backgroundHexColorString, &C::setBackgroundHexColorString>(),
    cellField<&C::colorString, &C::setColorString>(),
    cellField<&C::textColorString, &C::setTextColorString>(),
    cellField<&C::textHexColorString, &C::setTextHexColorString>(),
    cellField<&C::hoverTextColorString, &C::setHoverTextColorString>(),
    cellField<&C::hoverColorString, &C::setHoverColorString>(),
    cellField<&C::borderStyle, &C::setBorderStyle>(),
    cellField<&C::borderWidth, &C::setBorderWidth>(),
    cellField<&C::borderHexColorString, &C::setBorderHexColorString>(),
    cellField<&C::cornerRadius, &C::setCornerRadius>(),
    cellField<&C::familyName, &C::setFamilyName>(),
    cellField<&C::fontSize, &C::setFontSize>(),
    cellField<&C::lineSpacing, &C::setLineSpacing>(),
    cellField<&C::templateName, &C::setTemplateName>(),
    cellField<&C::scrollFlag, &C::setScrollFlag>(),
    cellField<&C::strokeWidth, &C::setStrokeWidth>(),
    cellField<&C::groupNumber, &C::setGroupNumber>(),
    cellField<&C::formType, &C::setFormType>(),
    cellField<&C::formTag, &C::setFormTag>(),
    cellField<&C::formOptionTag, &C::setFormOptionTag>(),
    cellField<&C::formRequiredFlag, &C::setFormRequiredFlag>(),
    companionField<&M::borderLine, &M::setBorderLine>(),
    companionField<&M::font, &M::setFont>(),
};
// clang-format on

} // namespace

// The cell must not be null. It is shared, not copied, so it stays alive as long as this copy
// does.
CellCopy::CellCopy(const std::shared_ptr<myTextView>& cell)
    : m_cell(cell)
{
    for (const Field& field : kFields)
        m_values << field.get(*cell);
    if (const std::shared_ptr<QTextDocument> text = cell->textStorage()) {
        // The clone is a separate document, so later edits of the cell's text do not reach it.
        m_text.reset(text->clone());
        m_values << text->toHtml();
    }
}

void CellCopy::restore() const
{
    // The loop is bounded by the field table, not the list, which can be one longer for the HTML.
    // Position 0 is rowSpot in both, position 1 columnSpot, and so on.
    for (size_t i = 0; i < std::size(kFields); ++i)
        kFields[i].set(*m_cell, m_values.at(qsizetype(i)));
    // The text is written into the cell's present document instead of swapping in the clone, so
    // this copy can be restored again.
    if (m_text && m_cell->textStorage())
        TextStorage::setFormattedText(*m_cell->textStorage(), *m_text);
}
