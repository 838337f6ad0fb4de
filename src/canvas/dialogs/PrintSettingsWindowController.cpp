/*
 * Builds the sheet that asks for a starting row and column. The constructor names the controls,
 * stacks them in a form with the buttons in the last row, and wires Cancel. The fields get no
 * validator or starting value here, so whoever opens the sheet fills and checks them through the
 * accessors.
 */
#include "canvas/dialogs/PrintSettingsWindowController.h"

#include "platform/DialogKeys.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

PrintSettingsWindowController::PrintSettingsWindowController(QWidget* parent)
    : QDialog(parent)
    , m_startingRowSpotTextField(new QLineEdit(this))
    , m_startingColumnSpotTextField(new QLineEdit(this))
    , m_saveButton(new QPushButton(tr("Save"), this))
    , m_cancelButton(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("PrintSettingsWindowController"));
    setWindowTitle(tr("Print Settings"));
    // Blocks the parent window while the sheet is open; unrelated windows stay usable.
    setWindowModality(Qt::WindowModal);
    m_startingRowSpotTextField->setObjectName(QStringLiteral("startingRowSpotTextField"));
    m_startingColumnSpotTextField->setObjectName(QStringLiteral("startingColumnSpotTextField"));
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // Only Cancel is connected here. Code that needs the values must connect to saveButton()
    // itself and close the sheet.
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QFormLayout(this);
    auto* note = new QLabel(tr("Start printing at this label of a partly used sheet:"), this);
    note->setWordWrap(true);
    form->addRow(note);
    form->addRow(tr("Starting Row:"), m_startingRowSpotTextField);
    form->addRow(tr("Starting Column:"), m_startingColumnSpotTextField);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_saveButton);
    m_saveButton->setDefault(true);
    form->addRow(buttons);
    DialogKeys{m_saveButton, m_cancelButton, {}}.install(*this);
}
