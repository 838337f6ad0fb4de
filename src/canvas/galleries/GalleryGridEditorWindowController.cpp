/*
 * Builds the dialog's controls and lays them out, with the shared count and spacing rows first,
 * then shadow, backdrop and Save. The initialiser list hands the widgets no parent; the grid
 * layout sits on the dialog, so adding them to it makes the dialog their owner. No counts or
 * spacing are filled in here: whoever opens the window does that through the getters.
 */
#include "canvas/galleries/GalleryGridEditorWindowController.h"

#include "canvas/dialogs/GridControls.h"
#include "platform/DialogKeys.h"
#include "platform/SegmentedControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

using namespace GridControls;

GalleryGridEditorWindowController::GalleryGridEditorWindowController(QWidget* parent)
    : QDialog(parent)
    , m_numOfColumnsTextField(numberField("numOfColumnsTextField"))
    , m_numOfRowsTextField(numberField("numOfRowsTextField"))
    , m_spacingTextField(numberField("spacingTextField"))
    , m_saveButton(named(new QPushButton(tr("Save")), "saveButton"))
    , m_spacingSlider(named(new QSlider(Qt::Horizontal), "spacingSlider"))
    , m_shadowSegmentedControl(named(new SegmentedControl({tr("Off"), tr("On")}), "shadowSegmentedControl"))
    , m_backdropSegmentedControl(
          named(new SegmentedControl({tr("Light"), tr("Dark"), tr("Clear")}), "backdropSegmentedControl"))
    , m_columnStepper(stepper("columnStepper"))
    , m_rowStepper(stepper("rowStepper"))
{
    setObjectName(QStringLiteral("GalleryGridEditorWindowController"));
    m_saveButton->setDefault(true);

    auto* grid = new QGridLayout(this);
    GridControls::addCountAndSpacingRows(*grid, m_numOfColumnsTextField, m_columnStepper, m_numOfRowsTextField,
                                         m_rowStepper, m_spacingTextField, m_spacingSlider, 2);
    // The rows from here on are numbered by hand from 3, so the shared rows above have to end at
    // row 2.
    grid->addWidget(new QLabel(tr("Shadow:")), 3, 0);
    grid->addWidget(m_shadowSegmentedControl, 3, 1, 1, 3, Qt::AlignLeft);
    grid->addWidget(new QLabel(tr("Backdrop:")), 4, 0);
    grid->addWidget(m_backdropSegmentedControl, 4, 1, 1, 3, Qt::AlignLeft);
    grid->addWidget(m_saveButton, 5, 3, Qt::AlignRight);
    grid->setColumnStretch(3, 1);
    DialogKeys{m_saveButton, nullptr, {}}.install(*this);
}
