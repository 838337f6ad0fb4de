#pragma once

#include "canvas/commands/PropertyUndo.h"
#include "canvas/tables/TableGridWindowController.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QLineEdit;

class CanvasContext;
class SKTTable;

// The canvas's side of the table grid window: it fills the window from a table, carries out the
// controls' actions and, on Save, writes the window back into the table. Sizes and fixed marks apply to
// the table as they are typed; counts, spacing and the same-size choices wait for Save. The window is made
// at first use and kept for the life of the canvas. Every change is an undo step named after the menu item
// that opens the window: a size typed key by key is one, a "Fixed" mark one, Save one. Cancelled, the
// window takes back the steps it made.
class TableGridEditor : public QObject {
    Q_OBJECT

public:
    explicit TableGridEditor(CanvasContext& canvas);
    ~TableGridEditor() override;

    // Fills the window from the table and shows it as an ordinary window.
    void configureTableGrid(const std::shared_ptr<SKTTable>& table);
    TableGridWindowController* tableGridWindowController() const { return m_window; }
    std::shared_ptr<SKTTable> table() const { return m_table; }

    // ---- The controls' actions
    void adjustSameWidthAndHeightForTableSettings();
    void adjustTableColumnWidth();
    void adjustTableRowHeight();
    void updateColumnWidth();
    void updateRowHeight();
    void updateFixedWidth();
    void updateFixedHeight();
    void updateTableNumOfColumns();
    void updateTableNumOfRows();
    void adjustTableSpacing();
    void updateTableSameWidth();
    void updateTableSameHeight();
    void saveTableSettings();

private:
    void makeWindow();
    // The sizes of the fields on the chosen column or row, as the window shows them.
    void setColumnWidth();
    void setRowHeight();
    // Runs the change of a typed size, joining the step of the keys typed into the same field before it.
    void recordTypedSize(const QLineEdit* field, const std::function<void()>& edit);

    CanvasContext& m_canvas;
    QPointer<TableGridWindowController> m_window;
    std::shared_ptr<SKTTable> m_table;
    PropertyUndo::EditRun m_typedSize;
    // Where the page's undo stood as the window opened.
    int m_openedAt = 0;
    const QLineEdit* m_typedField = nullptr;
};
