/*
 * Keeps a small tool window and one grid in step in both directions. Changes made in the controls
 * go straight to the grid's setters, and the grid's change signal brings every control up to date
 * again. The grid belongs to others and is held by a guarded pointer that turns null when it is
 * destroyed, so each handler checks it before use.
 */
#include "app/settings/GridPanel.h"

#include "model/SKTGrid.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

constexpr double kMaxSpacing = 500;

} // namespace

GridPanel::GridPanel(QWidget* parent)
    : QWidget(parent, Qt::Tool)
    , m_spacingField(new QDoubleSpinBox(this))
    , m_colorButton(new QPushButton(this))
    , m_alwaysShownCheckbox(new QCheckBox(tr("Always Show Grid"), this))
    , m_snapToGridCheckbox(new QCheckBox(tr("Snap to Grid"), this))
{
    setObjectName(QStringLiteral("gridPanel"));
    setWindowTitle(tr("Grid"));
    m_spacingField->setObjectName(QStringLiteral("gridSpacingField"));
    // The spin box clamps what it is given: a grid with a spacing of 600 shows as 500.
    m_spacingField->setRange(0, kMaxSpacing);
    m_spacingField->setDecimals(0);
    m_spacingField->setSuffix(tr(" pt"));
    m_colorButton->setObjectName(QStringLiteral("gridColorButton"));
    m_colorButton->setFixedSize(60, 24);
    m_alwaysShownCheckbox->setObjectName(QStringLiteral("gridAlwaysShownCheckbox"));
    m_snapToGridCheckbox->setObjectName(QStringLiteral("gridSnapCheckbox"));

    auto* form = new QFormLayout(this);
    form->addRow(tr("Spacing:"), m_spacingField);
    form->addRow(tr("Colour:"), m_colorButton);
    form->addRow(m_alwaysShownCheckbox);
    form->addRow(m_snapToGridCheckbox);

    connect(m_spacingField, &QDoubleSpinBox::valueChanged, this, [this](double spacing) {
        if (m_grid)
            m_grid->setSpacing(spacing);
    });
    connect(m_alwaysShownCheckbox, &QCheckBox::toggled, this, [this](bool on) {
        if (m_grid)
            m_grid->setAlwaysShown(on);
    });
    connect(m_snapToGridCheckbox, &QCheckBox::toggled, this, [this](bool on) {
        if (m_grid)
            m_grid->setConstraining(on);
    });
    connect(m_colorButton, &QPushButton::clicked, this, &GridPanel::chooseColor);
    refresh();
}

void GridPanel::setGrid(SKTGrid* grid)
{
    if (grid == m_grid)
        return;
    // Otherwise the former grid's changes would still refresh the panel. Before the first grid the
    // connection is empty and this does nothing.
    disconnect(m_gridConnection);
    m_grid = grid;
    if (grid)
        m_gridConnection = connect(grid, &SKTGrid::valueChanged, this, &GridPanel::refresh);
    refresh();
}

void GridPanel::refresh()
{
    // Setting a control's value emits the same signal as a user's edit. Unblocked, showing a grid
    // would write values back to it, including a clamped spacing. The blockers lift when the
    // function returns.
    const QSignalBlocker spacing(m_spacingField);
    const QSignalBlocker shown(m_alwaysShownCheckbox);
    const QSignalBlocker snap(m_snapToGridCheckbox);
    const bool hasGrid = m_grid;
    m_spacingField->setValue(hasGrid ? m_grid->spacing() : 0);
    m_alwaysShownCheckbox->setChecked(hasGrid && m_grid->isAlwaysShown());
    m_snapToGridCheckbox->setChecked(hasGrid && m_grid->isConstraining());
    m_spacingField->setEnabled(hasGrid && m_grid->canSetSpacing());
    m_colorButton->setEnabled(hasGrid && m_grid->canSetColor());
    // The flags need only a grid, because switching them is what can make spacing and colour
    // editable.
    m_alwaysShownCheckbox->setEnabled(hasGrid);
    m_snapToGridCheckbox->setEnabled(hasGrid);
    const QColor color = hasGrid ? m_grid->color() : QColor(Qt::lightGray);
    // The name has the form #rrggbb, so light grey gives #c0c0c0 and any transparency is dropped.
    m_colorButton->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid #888;").arg(color.name()));
}

void GridPanel::chooseColor()
{
    if (!m_grid)
        return;
    const QColor color = QColorDialog::getColor(m_grid->color(), this, tr("Grid Colour"));
    // Cancelling yields an invalid colour. The dialog runs its own event loop, during which the
    // grid may be destroyed, hence the second check.
    if (color.isValid() && m_grid)
        m_grid->setColor(color);
}
