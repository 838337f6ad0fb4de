/*
 * Drives the window that sets a table's row and column counts, spacing and cell sizes. Opening it
 * fills the controls from the table and notes the undo place, to which cancelling returns. Typed
 * sizes and the fixed marks change the table at once, while the counts, the spacing and the
 * same-size choices wait in the controls until saving. Saving writes them as one undo step,
 * refreshes the table and hides the window. The window is made on first use and kept, and its
 * handlers work on whichever table was configured last.
 */
#include "canvas/tables/TableGridEditor.h"

#include "canvas/commands/CanvasSections.h"
#include "canvas/commands/PropertyUndo.h"
#include "canvas/tables/TableGridWindowController.h"
#include "canvas/tables/TableStructure.h"
#include "canvas/view/CanvasContext.h"
#include "model/SKTTable.h"
#include "platform/WindowFront.h"
#include "profile/DataCentre.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QWidget>

namespace {

QString decimal(int value)
{
    return QString::number(value);
}

// Blanks around the number are ignored, and text that is no whole number gives 0: " 12 " is 12,
// while "12px" and an empty field are 0.
int integerOf(const QLineEdit& field)
{
    return field.text().trimmed().toInt();
}

// The table takes the size of its cells, so a typed size holds instead of being shared out again among the
// other columns or rows by the resize rule.
void fitToCells(SKTTable& table)
{
    const QRectF bounds = table.bounds();
    table.setBounds(QRectF(bounds.topLeft(), QSizeF(table.tableTotalCellWidth(), table.tableTotalCellHeight())));
}

// Labels count from 1 but entries from 0, so the entry index is the row or column spot used to
// look up cells: "Column 1" is index 0. Clearing first keeps the entries of the table shown before
// from piling up.
void fillPopUp(QComboBox& popUp, const QString& format, int count)
{
    popUp.clear();
    for (int number = 1; number <= count; ++number)
        popUp.addItem(format.arg(number));
}

// Lines up the objects of the section concerned: the table itself when it is a section, else the topmost
// section it overlaps.
void reAlignSectionOf(CanvasSections& sections, const std::shared_ptr<SKTTable>& table)
{
    const std::shared_ptr<SKTGraphic> section = table->gridType() == QLatin1String("section")
                                                    ? table
                                                    : sections.grabOverLappingSection(table->bounds());
    // A table that overlaps no section has nothing to line up.
    if (section)
        sections.reAlignSectionObjects(*section);
}

} // namespace

// As a child of the canvas widget, the editor is deleted together with it.
TableGridEditor::TableGridEditor(CanvasContext& canvas)
    : QObject(&canvas.canvasWidget())
    , m_canvas(canvas)
{}

// The window's parent is the canvas's top-level window, not this editor, so it is deleted here by
// hand. If it was never opened, the pointer is null and the delete does nothing.
TableGridEditor::~TableGridEditor()
{
    delete m_window;
}

// Runs once per editor, since a second run would connect each handler twice. The handlers read
// m_table and m_openedAt when they are called, so the same window can serve one table after
// another.
void TableGridEditor::makeWindow()
{
    m_window = new TableGridWindowController(m_canvas.canvasWidget().window());
    m_window->setWindowTitle(tr("Configure Table Grid"));
    TableGridWindowController& w = *m_window;
    connect(w.saveButton(), &QPushButton::clicked, this, &TableGridEditor::saveTableSettings);
    // Cancelled, the window takes back the sizes and marks it applied.
    connect(&w, &QDialog::rejected, this, [this] {
        m_typedSize.end();
        PropertyUndo::takeBack(m_canvas.mutableGraphics(), "Configure Table Grid", m_openedAt);
    });
    // Slider and steppers only update the text fields beside them; the table gets these values on
    // saving.
    connect(w.spacingSlider(), &QSlider::valueChanged, this, &TableGridEditor::adjustTableSpacing);
    connect(w.columnStepper(), &QSpinBox::valueChanged, this, &TableGridEditor::updateTableNumOfColumns);
    connect(w.rowStepper(), &QSpinBox::valueChanged, this, &TableGridEditor::updateTableNumOfRows);
    // The pop-ups report `activated`, which comes from a choice of the user and not from filling
    // them in code.
    connect(w.columnWidthPopUpButton(), &QComboBox::activated, this, &TableGridEditor::adjustTableColumnWidth);
    connect(w.rowHeightPopUpButton(), &QComboBox::activated, this, &TableGridEditor::adjustTableRowHeight);
    connect(w.fixedWidthCheckmark(), &QCheckBox::clicked, this, &TableGridEditor::updateFixedWidth);
    connect(w.fixedHeightCheckmark(), &QCheckBox::clicked, this, &TableGridEditor::updateFixedHeight);
    // Sizes apply as they are typed; an emptied field changes nothing. A size typed key by key is one undo
    // step, which ends when the field is left.
    connect(w.widthTextField(), &QLineEdit::textEdited, this, [this](const QString& text) {
        // `textEdited` is not sent by setText, so showing the size of another column does not
        // write that size back into the table.
        if (!text.isEmpty())
            updateColumnWidth();
    });
    connect(w.heightTextField(), &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!text.isEmpty())
            updateRowHeight();
    });
    connect(w.widthTextField(), &QLineEdit::returnPressed, this, &TableGridEditor::updateColumnWidth);
    connect(w.heightTextField(), &QLineEdit::returnPressed, this, &TableGridEditor::updateRowHeight);
    for (QLineEdit* field : {w.widthTextField(), w.heightTextField()})
        connect(field, &QLineEdit::editingFinished, this, [this] { m_typedSize.end(); });
    for (QCheckBox* box : {w.sameWidthForAllColumnsCheckmark(), w.sameHeightForAllRowsCheckmark()})
        connect(box, &QCheckBox::clicked, this, &TableGridEditor::adjustSameWidthAndHeightForTableSettings);
}

// Points the window at the table and shows its current values. A null table leaves the window and
// the table set before untouched.
void TableGridEditor::configureTableGrid(const std::shared_ptr<SKTTable>& table)
{
    if (!table)
        return;
    // Ends the typing step of the table configured before, ahead of the switch, so that sizes
    // typed for the new one start their own step. The undo place is noted after that.
    m_typedSize.end();
    m_table = table;
    m_openedAt = PropertyUndo::undoPlace(m_canvas.mutableGraphics());
    if (!m_window)
        makeWindow();
    TableGridWindowController& w = *m_window;
    const SKTTable& t = *table;

    w.numOfColumnsTextField()->setText(decimal(t.numOfColumns()));
    w.numOfRowsTextField()->setText(decimal(t.numOfRows()));
    w.spacingTextField()->setText(decimal(t.padding()));
    {
        // Filling the controls is no action of the user's.
        const QSignalBlocker slider(w.spacingSlider());
        // While signals are blocked, a control that limits its value cannot overwrite the text
        // field. With a padding of 50 the slider stops at 40, but the text still says 50, and that
        // is what saving reads.
        const QSignalBlocker columns(w.columnStepper());
        const QSignalBlocker rows(w.rowStepper());
        // The range is set before the value, because a slider forces its value into the range it
        // has at that moment.
        w.spacingSlider()->setRange(0, 40);
        w.spacingSlider()->setTickInterval(4);
        w.spacingSlider()->setTickPosition(QSlider::TicksBelow);
        w.spacingSlider()->setValue(t.padding());
        w.columnStepper()->setValue(t.numOfColumns());
        w.rowStepper()->setValue(t.numOfRows());
    }
    fillPopUp(*w.columnWidthPopUpButton(), tr("Column %1"), t.numOfColumns());
    fillPopUp(*w.rowHeightPopUpButton(), tr("Row %1"), t.numOfRows());
    w.fixedWidthCheckmark()->setText(tr("Fixed"));
    w.fixedHeightCheckmark()->setText(tr("Fixed"));
    // Freshly filled pop-ups stand on their first entry, so the size fields show the cell at row
    // 0, column 0. Without such a cell they show 0 and the fixed marks are off.
    const std::shared_ptr<myTextView> first = t.grabSelectedTableCellHelper(0, 0);
    w.widthTextField()->setText(decimal(first ? first->width() : 0));
    w.heightTextField()->setText(decimal(first ? first->height() : 0));
    w.fixedWidthCheckmark()->setChecked(first && first->fixedWidthFlag() != 0);
    w.fixedHeightCheckmark()->setChecked(first && first->fixedHeightFlag() != 0);
    w.sameWidthForAllColumnsCheckmark()->setChecked(t.sameWidthForAllColumnsFlag() != 0);
    w.sameHeightForAllRowsCheckmark()->setChecked(t.sameHeightForAllRowsFlag() != 0);
    // setChecked does not send `clicked`, so the enabled state has to be brought in line by hand
    // here.
    adjustSameWidthAndHeightForTableSettings();
    w.adjustSize();
    WindowFront::bringToFront(w);
}

// A size shared by all columns or rows leaves nothing to set for a single one, so its pop-up,
// fixed mark and size field are locked. Only the controls change here; the table's flags are
// written on saving.
void TableGridEditor::adjustSameWidthAndHeightForTableSettings()
{
    TableGridWindowController& w = *m_window;
    const bool sameWidth = w.sameWidthForAllColumnsCheckmark()->isChecked();
    const bool sameHeight = w.sameHeightForAllRowsCheckmark()->isChecked();
    for (QWidget* control : {static_cast<QWidget*>(w.columnWidthPopUpButton()),
                             static_cast<QWidget*>(w.fixedWidthCheckmark()), static_cast<QWidget*>(w.widthTextField())})
        control->setEnabled(!sameWidth);
    for (QWidget* control : {static_cast<QWidget*>(w.rowHeightPopUpButton()),
                             static_cast<QWidget*>(w.fixedHeightCheckmark()), static_cast<QWidget*>(w.heightTextField())})
        control->setEnabled(!sameHeight);
}

// Shows the width of the chosen column, taken from its cell in row 0. The typing step ends first,
// so a width typed for the next column is an undo step of its own.
void TableGridEditor::adjustTableColumnWidth()
{
    m_typedSize.end();
    const std::shared_ptr<myTextView> cell =
        m_table->grabSelectedTableCellHelper(0, m_window->columnWidthPopUpButton()->currentIndex());
    m_window->widthTextField()->setText(decimal(cell ? cell->width() : 0));
    m_window->fixedWidthCheckmark()->setChecked(cell && cell->fixedWidthFlag() != 0);
}

// Works as for columns: the cell in column 0 stands for the chosen row, and a missing cell shows
// as 0 and not fixed.
void TableGridEditor::adjustTableRowHeight()
{
    m_typedSize.end();
    const std::shared_ptr<myTextView> cell =
        m_table->grabSelectedTableCellHelper(m_window->rowHeightPopUpButton()->currentIndex(), 0);
    m_window->heightTextField()->setText(decimal(cell ? cell->height() : 0));
    m_window->fixedHeightCheckmark()->setChecked(cell && cell->fixedHeightFlag() != 0);
}

// Wraps the edit in an undo step for changes made in the field. Saving calls setColumnWidth
// directly instead, because it already runs inside a step of its own.
void TableGridEditor::updateColumnWidth()
{
    recordTypedSize(m_window->widthTextField(), [this] { setColumnWidth(); });
}

void TableGridEditor::updateRowHeight()
{
    recordTypedSize(m_window->heightTextField(), [this] { setRowHeight(); });
}

// Typing 120 applies 1, 12 and 120 in turn, all within one undo step. Moving to the other size
// field ends that step, so a width and a height are not taken back together.
void TableGridEditor::recordTypedSize(const QLineEdit* field, const std::function<void()>& edit)
{
    if (field != m_typedField)
        m_typedSize.end();
    m_typedField = field;
    // Each change of the window is a step named after the menu item that opens it.
    m_typedSize.recordEdit(m_canvas, {m_table}, "Configure Table Grid", edit);
}

// Gives every cell of the chosen column the typed width, passing over spots without a cell, and
// then fits the table around its cells. It records no undo, so it must be called from within a
// recorded edit.
void TableGridEditor::setColumnWidth()
{
    const int column = m_window->columnWidthPopUpButton()->currentIndex();
    const int width = integerOf(*m_window->widthTextField());
    for (int row = 0; row < m_table->numOfRows(); ++row) {
        if (const std::shared_ptr<myTextView> cell = m_table->grabSelectedTableCellHelper(row, column))
            cell->setWidth(width);
    }
    fitToCells(*m_table);
}

// Gives every cell of the chosen row the typed height; like setColumnWidth, it relies on its
// caller for the undo step.
void TableGridEditor::setRowHeight()
{
    const int row = m_window->rowHeightPopUpButton()->currentIndex();
    const int height = integerOf(*m_window->heightTextField());
    for (int column = 0; column < m_table->numOfColumns(); ++column) {
        if (const std::shared_ptr<myTextView> cell = m_table->grabSelectedTableCellHelper(row, column))
            cell->setHeight(height);
    }
    fitToCells(*m_table);
}

// Applies to the whole chosen column at once, without waiting for saving. The typing step is ended
// first, so the mark is an undo step apart from the widths typed before it.
void TableGridEditor::updateFixedWidth()
{
    m_typedSize.end();
    const int column = m_window->columnWidthPopUpButton()->currentIndex();
    const int fixed = m_window->fixedWidthCheckmark()->isChecked() ? 1 : 0;
    PropertyUndo::recordEdit(m_canvas, {m_table}, "Configure Table Grid", [&] {
        for (int row = 0; row < m_table->numOfRows(); ++row) {
            if (const std::shared_ptr<myTextView> cell = m_table->grabSelectedTableCellHelper(row, column))
                cell->setFixedWidthFlag(fixed);
        }
    });
}

// Marks or unmarks every cell of the chosen row in the same way, as one undo step.
void TableGridEditor::updateFixedHeight()
{
    m_typedSize.end();
    const int row = m_window->rowHeightPopUpButton()->currentIndex();
    const int fixed = m_window->fixedHeightCheckmark()->isChecked() ? 1 : 0;
    PropertyUndo::recordEdit(m_canvas, {m_table}, "Configure Table Grid", [&] {
        for (int column = 0; column < m_table->numOfColumns(); ++column) {
            if (const std::shared_ptr<myTextView> cell = m_table->grabSelectedTableCellHelper(row, column))
                cell->setFixedHeightFlag(fixed);
        }
    });
}

// Saving reads the count from the text field, so a step has to be copied there to take effect.
void TableGridEditor::updateTableNumOfColumns()
{
    m_window->numOfColumnsTextField()->setText(decimal(m_window->columnStepper()->value()));
}

void TableGridEditor::updateTableNumOfRows()
{
    m_window->numOfRowsTextField()->setText(decimal(m_window->rowStepper()->value()));
}

void TableGridEditor::adjustTableSpacing()
{
    m_window->spacingTextField()->setText(decimal(m_window->spacingSlider()->value()));
}

// Shares the table's width evenly among its columns, after taking off one gap of border and
// padding beside each column and one more at the end. With a width of 400, 3 columns, border 1 and
// padding 4, that is 400 - 4 * 5 = 380, and 380 / 3 is cut to 126. The check on the column count
// also keeps the division from meeting 0.
void TableGridEditor::updateTableSameWidth()
{
    SKTTable& t = *m_table;
    if (!t.cellHelperArray().isEmpty() && t.numOfColumns() > 0) {
        const int width =
            int((t.bounds().width() - (t.numOfColumns() + 1) * (t.countedBorderWidth() + t.padding())) /
                t.numOfColumns());
        for (const std::shared_ptr<myTextView>& cell : t.cellHelperArray())
            cell->setWidth(width);
    }
    t.refreshLayout();
}

// The same sum with height and rows: 2 rows in a height of 215 with border 1 and padding 4 leave
// 215 - 3 * 5 = 200, so 100 each.
void TableGridEditor::updateTableSameHeight()
{
    SKTTable& t = *m_table;
    if (!t.cellHelperArray().isEmpty() && t.numOfRows() > 0) {
        const int height =
            int((t.bounds().height() - (t.numOfRows() + 1) * (t.countedBorderWidth() + t.padding())) /
                t.numOfRows());
        for (const std::shared_ptr<myTextView>& cell : t.cellHelperArray())
            cell->setHeight(height);
    }
    t.refreshLayout();
}

void TableGridEditor::saveTableSettings()
{
    if (!m_table)
        return;
    // Ends the typing step first, so that saving becomes a separate step.
    m_typedSize.end();
    TableGridWindowController& w = *m_window;
    // The whole setting is one step, named after the menu item that opened the window.
    PropertyUndo::recordEdit(m_canvas, {m_table}, "Configure Table Grid", [&] {
        SKTTable& t = *m_table;
        t.setSameHeightForAllRowsFlag(w.sameHeightForAllRowsCheckmark()->isChecked() ? 1 : 0);
        t.setSameWidthForAllColumnsFlag(w.sameWidthForAllColumnsCheckmark()->isChecked() ? 1 : 0);
        // The flags are already stored at this point, because the choices from here on read them
        // back from the table.
        if (t.sameHeightForAllRowsFlag())
            updateTableSameHeight();
        if (t.sameWidthForAllColumnsFlag())
            updateTableSameWidth();
        // The per-column and per-row sizes exist only in products that offer them.
        if (DataCentre::profile().sameWidthTableColumns) {
            // A single column's width counts only while the columns are not all kept equal; an
            // empty field leaves the widths alone.
            if (!t.sameWidthForAllColumnsFlag() && !w.widthTextField()->text().isEmpty())
                setColumnWidth();
            if (!t.sameHeightForAllRowsFlag() && !w.heightTextField()->text().isEmpty())
                setRowHeight();
        }
        // An empty spacing field keeps the padding the table has.
        if (!w.spacingTextField()->text().trimmed().isEmpty())
            t.setPadding(integerOf(*w.spacingTextField()));
        // A table keeps at least one row and one column: with none it would have no cell to stand on.
        t.setNumOfColumns(std::max(1, integerOf(*w.numOfColumnsTextField())));
        // An empty or unreadable count reads as 0 and is raised to 1.
        t.setNumOfRows(std::max(1, integerOf(*w.numOfRowsTextField())));
        // Comes after both counts are set, so that the refresh works with the new numbers.
        TableStructure::refreshTable(t);
    });
    // Hiding does not send `rejected`, whose handler would take back what was just saved.
    w.hide();
    // The table may have changed size, so the objects of its section are lined up once the edit is
    // complete.
    if (DataCentre::profile().responsiveDesign)
        reAlignSectionOf(m_canvas.sections(), m_table);
}
