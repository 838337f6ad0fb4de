/*
 * Carries style in both directions between a table's own values and its cells. An update method
 * picks its cells through cellsInScope, writes one property into them, and ends in
 * refreshAfterStyleChange; where the property shows in the characters, the cell's text document is
 * changed as well as its stored values. refreshStyle does the same for the whole set of values in
 * one pass. In the other direction, reflectSelectedCellProperties and takeStyleOfCell read one
 * cell and set the table's values, and call none of the update methods.
 */
#include "model/SKTTable.h"

#include "model/GraphicPropertyDictionary.h"
#include "model/text/TextStorage.h"
#include "profile/DataCentre.h"
#include "profile/services/HexColor.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

// The inspector styles a table as one object; these copy the table's style into its cells, which the
// generators write, and take a marked cell's style back into the table.

namespace {

// One row ties together three forms of the same alignment: the table's number, the cell's word and
// the Qt flag for the text document.
struct AlignmentName {
    int code;
    const char* word;
    Qt::Alignment alignment;
};

// The table's `fontAlignment` codes with the words of a cell's `textAlignment`; any other code justifies.
constexpr AlignmentName kAlignments[] = {
    {0, "left", Qt::AlignLeft},
    {1, "center", Qt::AlignHCenter},
    {2, "right", Qt::AlignRight},
    {3, "justify", Qt::AlignJustify},
};

// The reference points into the constant table, so a caller may keep it for as long as it likes.
const AlignmentName& alignmentOfCode(int code)
{
    for (const AlignmentName& entry : kAlignments) {
        if (entry.code == code)
            return entry;
    }
    // The fallback is taken by position, so justify must stay the fourth row. Code 7, for example,
    // matches no row and comes out as justify.
    return kAlignments[3];
}

// Any word but these three reads as left.
int codeOfWord(const QString& word)
{
    // The comparison is case sensitive: "center" gives 1, while "Center" matches no row and falls
    // through to 0.
    for (const AlignmentName& entry : kAlignments) {
        if (entry.code != 0 && word == QLatin1String(entry.word))
            return entry.code;
    }
    return 0;
}

QFont fontOf(const QString& family, int size)
{
    QFont font(family);
    // QFont takes only pixel sizes above zero, so a size of 0 leaves the font at its default size.
    if (size > 0)
        font.setPixelSize(size);
    return font;
}

// A colour can be absent in two ways, as an empty string or as the clear constant, and both count
// as clear.
bool isClearString(const QString& color)
{
    return color.isEmpty() || color == DataCentre::kClearColorString;
}

// Replaces the colour's own alpha and does not multiply it. An opacity of 1.4 is held to 1.0,
// since setAlphaF expects a value from 0 to 1.
QColor colorWithAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return color;
}

// Changes the characters of the whole text, keeping what the change does not name.
void mergeIntoText(const std::shared_ptr<QTextDocument>& storage, const QTextCharFormat& characters)
{
    if (!storage)
        return;
    QTextCursor cursor(storage.get());
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(characters);
    // An empty paragraph has no characters for the merge above to reach; its block format holds
    // the style that text typed there will take.
    cursor.mergeBlockCharFormat(characters);
}

void alignText(const std::shared_ptr<QTextDocument>& storage, Qt::Alignment alignment)
{
    if (!storage)
        return;
    QTextCursor cursor(storage.get());
    cursor.select(QTextCursor::Document);
    // The format names the alignment alone, so the merge leaves indents, margins and line height
    // of each paragraph as they are.
    QTextBlockFormat paragraph;
    paragraph.setAlignment(alignment);
    cursor.mergeBlockFormat(paragraph);
}

void setCellFont(myTextView& cell, const QFont& font)
{
    if (cell.textView())
        cell.textView()->setFont(font);
    QTextCharFormat characters;
    // FontPropertiesAll also writes what the font leaves at its default, such as weight and
    // italic, so a bold word takes the weight of this font.
    characters.setFont(font, QTextCharFormat::FontPropertiesAll);
    mergeIntoText(cell.textStorage(), characters);
    if (cell.textStorage())
        cell.textStorage()->setDefaultFont(font);
}

} // namespace

// Marked cells narrow a style change to themselves, but only where the profile allows cell
// selection. With six cells and two marked, the two are returned; with none marked, all six are.
// Empty entries are dropped first, so callers may use each pointer without a check.
myTextViewList SKTTable::cellsInScope() const
{
    myTextViewList cells;
    for (const std::shared_ptr<myTextView>& cell : m_cellHelperArray) {
        if (cell)
            cells.append(cell);
    }
    if (!DataCentre::profile().tableCellSelection)
        return cells;
    myTextViewList marked;
    for (const std::shared_ptr<myTextView>& cell : cells) {
        if (cell->selected())
            marked.append(cell);
    }
    return marked.isEmpty() ? cells : marked;
}

// The resize rule shares out what the cells changed, and setting the bounds redraws the table.
void SKTTable::refreshAfterStyleChange()
{
    setBounds(bounds());
}

void SKTTable::refreshLayout()
{
    refreshAfterStyleChange();
}

void SKTTable::updateHoverTextColor()
{
    for (const std::shared_ptr<myTextView>& cell : cellsInScope())
        cell->setHoverTextColorString(hoverTextColorString());
    refreshAfterStyleChange();
}

void SKTTable::updateHoverBackgroundColor()
{
    for (const std::shared_ptr<myTextView>& cell : cellsInScope())
        cell->setHoverColorString(hoverColorString());
    refreshAfterStyleChange();
}

void SKTTable::updateTextColor()
{
    QTextCharFormat characters;
    // The characters carry the opacity in their alpha, while the cell's own text colour below is
    // stored without it.
    characters.setForeground(colorWithAlpha(fontColor(), opacity()));
    for (const std::shared_ptr<myTextView>& cell : cellsInScope()) {
        mergeIntoText(cell->textStorage(), characters);
        cell->setTextColor(fontColor());
        cell->setTextColorString(textHexColorString());
        cell->setTextHexColorString(textHexColorString());
    }
    refreshAfterStyleChange();
}

void SKTTable::updateLineSpacing()
{
    for (const std::shared_ptr<myTextView>& cell : cellsInScope())
        cell->setLineSpacing(lineSpacing());
    refreshAfterStyleChange();
}

void SKTTable::updateBorderColor()
{
    for (const std::shared_ptr<myTextView>& cell : cellsInScope())
        cell->setBorderHexColorString(borderHexColorString());
    refreshAfterStyleChange();
}

void SKTTable::updateBackgroundColor()
{
    // The fill colour decides, not the hex string: a clear fill writes the clear constant whatever
    // backgroundHexColorString still holds.
    const QString background = GraphicProperties::isClearColor(fillColor())
                                   ? QString(DataCentre::kClearColorString)
                                   : backgroundHexColorString();
    for (const std::shared_ptr<myTextView>& cell : cellsInScope()) {
        cell->setBackgroundHexColorString(background);
        cell->setColorString(background);
    }
    refreshAfterStyleChange();
}

void SKTTable::updateFontSize()
{
    for (const std::shared_ptr<myTextView>& cell : cellsInScope()) {
        // Only the size comes from the table. Cells of different families keep them, which is why
        // the font is built anew for each cell.
        setCellFont(*cell, fontOf(cell->familyName(), fontSize()));
        cell->setFontSize(fontSize());
    }
    refreshAfterStyleChange();
}

void SKTTable::updateFontFamily()
{
    for (const std::shared_ptr<myTextView>& cell : cellsInScope()) {
        // The mirror of updateFontSize: the family is the table's and the size stays the cell's
        // own.
        setCellFont(*cell, fontOf(fontFamily(), cell->fontSize()));
        cell->setFamilyName(fontFamily());
    }
    refreshAfterStyleChange();
}

void SKTTable::updateTextAlignment()
{
    const AlignmentName& alignment = alignmentOfCode(fontAlignment());
    for (const std::shared_ptr<myTextView>& cell : cellsInScope()) {
        alignText(cell->textStorage(), alignment.alignment);
        cell->setTextAlignment(QString::fromLatin1(alignment.word));
    }
    refreshAfterStyleChange();
}

void SKTTable::updateOpacity()
{
    for (const std::shared_ptr<myTextView>& cell : cellsInScope()) {
        // The opacity is kept in two fields of the cell; alphaValue is the one
        // reflectSelectedCellProperties reads back.
        cell->setAlphaValue(opacity());
        cell->setOpacity(float(opacity()));
    }
    refreshAfterStyleChange();
}

void SKTTable::updateShadow()
{
    for (const std::shared_ptr<myTextView>& cell : cellsInScope())
        cell->setShadowFlag(RecordFlag(shadowFlag()));
    refreshAfterStyleChange();
}

// Unlike the single updates, this levels the cells in scope: family and size both come from the
// table, so differences between those cells are lost.
void SKTTable::refreshStyle()
{
    const AlignmentName& alignment = alignmentOfCode(fontAlignment());
    const QFont font = fontOf(fontFamily(), fontSize());
    TextStyle style;
    style.font = font;
    style.alignment = alignment.alignment;
    style.color = colorWithAlpha(fontColor(), opacity());
    // The line height is in pixels: a size of 16 at a spacing of 1.5 gives 24.
    style.lineHeight = double(float(fontSize()) * lineSpacing());
    const QString background = GraphicProperties::isClearColor(fillColor())
                                   ? QString(DataCentre::kClearColorString)
                                   : backgroundHexColorString();

    for (const std::shared_ptr<myTextView>& cell : cellsInScope()) {
        myTextView& c = *cell;
        if (c.textStorage())
            TextStorage::applyStyle(*c.textStorage(), style);
        c.setTextAlignment(QString::fromLatin1(alignment.word));
        c.setAlphaValue(opacity());
        c.setOpacity(float(opacity()));
        c.setShapeFlag(shapeFlag());
        c.setShadowFlag(RecordFlag(shadowFlag()));
        c.setTextColor(fontColor());
        c.setBackgroundHexColorString(background);
        c.setColorString(background);
        c.setTextColorString(textHexColorString());
        c.setTextHexColorString(textHexColorString());
        c.setHoverTextColorString(hoverTextColorString());
        c.setHoverColorString(hoverColorString());
        if (c.textView()) {
            c.textView()->setBorderLine(borderStyle());
            c.textView()->setFont(font);
        }
        c.setBorderStyle(borderStyle());
        c.setBorderWidth(countedBorderWidth());
        c.setBorderHexColorString(borderHexColorString());
        c.setTemplateName(templateName());
        c.setCornerRadius(float(cornerRadius()));
        c.setFamilyName(fontFamily());
        c.setFontSize(fontSize());
        // A cell is never a form field nor in a group.
        c.setGroupNumber(kNoNumber);
        c.setFormType(QStringLiteral(""));
        c.setFormRequiredFlag(0);
        c.setFormOptionTag(kNoNumber);
        c.setFormTag(kNoNumber);
        c.setScrollFlag(scrollFlag());
        c.setStrokeWidth(float(strokeWidth()));
    }
    refreshAfterStyleChange();
}

void SKTTable::reflectSelectedCellProperties(const myTextView& cell)
{
    const QString background = cell.backgroundHexColorString();
    // Clear strings are caught before parsing, so they become a transparent fill and do not depend
    // on how colorWithHexString reads them.
    setFillColor(isClearString(background) ? QColor(Qt::transparent)
                                           : DataCentre::colorWithHexString(background));
    setBackgroundHexColorString(background);
    setOpacity(cell.alphaValue());
    setFontColor(DataCentre::colorWithHexString(cell.textColorString()));
    // The font is read from the cell's view, not from its stored family and size; without a view
    // the table keeps the font it had.
    if (cell.textView()) {
        setFontFamily(cell.textView()->font().family());
        // The table holds whole pixel sizes, so a fraction is cut off and not rounded: 13.5 would
        // become 13.
        setFontSize(int(TextStorage::fontSize(cell.textView()->font())));
    }
    setShadowFlag(cell.shadowFlag());
    setHoverTextColorString(cell.hoverTextColorString());
    setHoverColorString(cell.hoverColorString());
    setTextHexColorString(cell.textColorString());
    setBorderHexColorString(cell.borderHexColorString());
    setBorderColor(DataCentre::colorWithHexString(cell.borderHexColorString()));
    setFontAlignment(codeOfWord(cell.textAlignment()));
    setLineSpacing(cell.lineSpacing());
}

// Adds the corners, border and placement to what reflectSelectedCellProperties takes, for when the
// table is to adopt more than the values that one covers.
void SKTTable::takeStyleOfCell(const myTextView& cell)
{
    reflectSelectedCellProperties(cell);
    setCornerRadius(cell.cornerRadius());
    // The border style also comes from the view, so a cell without one leaves the table's style
    // alone, though its border width is still taken.
    if (cell.textView())
        setBorderStyle(cell.textView()->borderLine());
    setBorderWidth(cell.borderWidth());
    // From here on the values travel one way: refreshStyle writes none of these six back into the
    // cells.
    setResponsiveResizeFlag(cell.responsiveResizeFlag());
    setResponsiveAlignment(cell.responsiveAlignment());
    setSectionNumber(cell.sectionNumber());
    setSectionRowSpot(cell.sectionRowSpot());
    setSectionColumnSpot(cell.sectionColumnSpot());
    setVerticalAlignment(cell.verticalAlignment());
}
