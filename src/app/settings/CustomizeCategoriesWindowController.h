#pragma once

#include <QList>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QTableWidget;

// The window in which the user renames the product's text categories, the default text styles offered for
// new text boxes. Each name is edited in a field drawn in its style's font and colours. Made once by the
// application delegate and kept; closing it only hides it. Its fields are made when it is made, from the
// names in force at that moment.
class CustomizeCategoriesWindowController : public QWidget {
    Q_OBJECT

public:
    static constexpr int kCategoryColumnWidth = 100;
    static constexpr int kDescriptionColumnWidth = 250;
    static constexpr int kRowHeight = 40;

    explicit CustomizeCategoriesWindowController(QWidget* parent = nullptr);

    QTableWidget* tableView() const { return m_tableView; }
    QPushButton* saveButton() const { return m_saveButton; }
    const QList<QLineEdit*>& categoryTextFieldMutableArray() const { return m_categoryTextFieldMutableArray; }

    // Every style takes its field's name; the names are stored to replace the product's own from the next
    // launch on.
    void saveCategories();
    // The stored names no longer apply from the next launch; the styles and fields show the names in force
    // since this launch.
    void resetCategories();

private:
    void windowDidLoad();
    // One row per style that has a name: the lists of styles and names may differ in length.
    int numberOfRows() const;

    QTableWidget* m_tableView = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_resetButton = nullptr;
    QList<QLineEdit*> m_categoryTextFieldMutableArray;
};
