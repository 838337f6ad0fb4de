#pragma once

#include "model/SKTGrid.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QDoubleSpinBox;
class QPushButton;

// The grid panel: the spacing, colour and the "always shown" and "snap" flags of the canvas grid of the
// document window in front. It follows the window in front; the spacing can be set while the grid shows
// or snaps, the colour while it shows. Made once by the application delegate; closing it only hides it.
class GridPanel : public QWidget {
    Q_OBJECT

public:
    explicit GridPanel(QWidget* parent = nullptr);

    // The grid the controls act on; none disables them.
    void setGrid(SKTGrid* grid);
    SKTGrid* grid() const { return m_grid; }

    QDoubleSpinBox* spacingField() const { return m_spacingField; }
    QPushButton* colorButton() const { return m_colorButton; }
    QCheckBox* alwaysShownCheckbox() const { return m_alwaysShownCheckbox; }
    QCheckBox* snapToGridCheckbox() const { return m_snapToGridCheckbox; }

private:
    // The controls show the grid's values and are enabled as it allows.
    void refresh();
    void chooseColor();

    QPointer<SKTGrid> m_grid;
    QMetaObject::Connection m_gridConnection;
    QDoubleSpinBox* m_spacingField;
    QPushButton* m_colorButton;
    QCheckBox* m_alwaysShownCheckbox;
    QCheckBox* m_snapToGridCheckbox;
};
