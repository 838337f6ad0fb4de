/*
 * Builds the account sheet and its grid of provider cells, and tells others when a cell is
 * clicked. Each cell carries its preset's title twice: escaped as the caption, and unchanged as a
 * property. A click checks the cell and emits autoConfigureMatrixActivated without an argument;
 * the listener then asks selectedCellTitle, whose answer fits MailProviderPresets::presetTitled.
 * Nothing here fills the fields or stores them.
 */
#include "publish/mail/MailSettingWindowController.h"

#include "platform/DialogKeys.h"
#include "platform/SegmentedControl.h"
#include "publish/mail/MailProviderPresets.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kMatrixColumns = 3;
// The key under which a cell keeps its unescaped title; the constructor writes it and cellTitle
// reads it.
const char* const kTitleProperty = "cellTitle";

QLineEdit* field(const char* name, QWidget* parent)
{
    auto* made = new QLineEdit(parent);
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

QPushButton* settingsButton(const QString& title, const char* name, QWidget* parent)
{
    auto* made = new QPushButton(title, parent);
    made->setObjectName(QString::fromLatin1(name));
    // Push buttons in a dialog are auto-default otherwise, and Enter would press whichever of them
    // has the focus, a preset cell for example, instead of the default button.
    made->setAutoDefault(false);
    return made;
}

} // namespace

// The order of the three security segments is part of the contract, since others address them by
// index; a new one belongs at the end.
MailSettingWindowController::MailSettingWindowController(QWidget* parent)
    : QDialog(parent)
    , m_mailName(field("mailName", this))
    , m_mailAddress(field("mailAddress", this))
    , m_mailServer(field("mailServer", this))
    , m_mailUsername(field("mailUsername", this))
    , m_mailPassword(field("mailPassword", this))
    , m_mailServerPortNumber(field("mailServerPortNumber", this))
    , m_connectionSegmentedControl(new SegmentedControl(
          {QStringLiteral("STARTTLS"), QStringLiteral("SSL"), QStringLiteral("None")}, this))
    , m_autoConfigureMatrix(new QGroupBox(tr("Auto-configure for"), this))
    , m_cells(new QButtonGroup(this))
    , m_testButton(settingsButton(tr("Test Settings"), "testButton", this))
    , m_saveAndCloseButton(settingsButton(tr("Save && Close"), "saveAndCloseButton", this))
    , m_cancelButton(settingsButton(tr("Cancel"), "cancelButton", this))
{
    setObjectName(QStringLiteral("MailSettingWindowController"));
    setWindowTitle(tr("Sender SMTP Settings"));
    setWindowModality(Qt::WindowModal);
    // Only the display is masked; text() still answers the password as typed.
    m_mailPassword->setEchoMode(QLineEdit::Password);
    m_connectionSegmentedControl->setObjectName(QStringLiteral("connectionSegmentedControl"));
    m_autoConfigureMatrix->setObjectName(QStringLiteral("autoConfigureMatrix"));

    auto* form = new QFormLayout;
    form->addRow(tr("Sender Name:"), m_mailName);
    form->addRow(tr("Sender Email:"), m_mailAddress);
    form->addRow(tr("SMTP Server:"), m_mailServer);
    form->addRow(tr("Username:"), m_mailUsername);
    form->addRow(tr("Password:"), m_mailPassword);
    form->addRow(tr("Port:"), m_mailServerPortNumber);
    form->addRow(tr("Security:"), m_connectionSegmentedControl);

    auto* grid = new QGridLayout(m_autoConfigureMatrix);
    const QList<MailProviderPresets::Preset>& presets = MailProviderPresets::presets();
    for (int i = 0; i < presets.size(); ++i) {
        // "&" would mark a shortcut key; the cell shows the title as it stands.
        QString shown = presets[i].title;
        // The replacement works on the copy in `shown`, not on the table: "AT&T" becomes "AT&&T",
        // which the button draws as "AT&T".
        QPushButton* cell =
            settingsButton(shown.replace(u'&', QStringLiteral("&&")), "", m_autoConfigureMatrix);
        cell->setObjectName(QStringLiteral("autoConfigureCell%1").arg(i));
        // The caption can't serve for lookups, as presetTitled would not find "AT&&T"; the
        // property keeps "AT&T".
        cell->setProperty(kTitleProperty, presets[i].title);
        cell->setCheckable(true);
        // A button group is exclusive unless told otherwise, so checking one cell unchecks the one
        // before. The id is the preset's index in the table.
        m_cells->addButton(cell, i);
        // Fills the rows from left to right: preset 7 goes to row 2, column 1, and the 15 presets
        // take five rows.
        grid->addWidget(cell, i / kMatrixColumns, i % kMatrixColumns);
    }
    // buttonClicked comes from clicks, not from setChecked, so checking a cell in code stays
    // silent. Clicking the cell that is already checked emits again, which lets the user apply the
    // same preset a second time.
    connect(m_cells, &QButtonGroup::buttonClicked, this,
            &MailSettingWindowController::autoConfigureMatrixActivated);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_testButton);
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_saveAndCloseButton);
    // The one default button of the sheet, as settingsButton turned auto-default off for all of
    // them.
    m_saveAndCloseButton->setDefault(true);

    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(m_autoConfigureMatrix);
    column->addLayout(buttons);
    DialogKeys{m_saveAndCloseButton, m_cancelButton, {}}.install(*this);
}

QList<QPushButton*> MailSettingWindowController::autoConfigureCells() const
{
    QList<QPushButton*> cells;
    // The cast needs no check because the constructor puts nothing but QPushButtons into the
    // group; a cell of another class would break it.
    for (QAbstractButton* cell : m_cells->buttons())
        cells.append(static_cast<QPushButton*>(cell));
    return cells;
}

QString MailSettingWindowController::selectedCellTitle() const
{
    // Before the first choice no cell is checked and the title is empty. After that a click can't
    // uncheck the chosen cell, only move the check to another.
    return m_cells->checkedButton() ? cellTitle(m_cells->checkedButton()) : QString();
}

QString MailSettingWindowController::cellTitle(const QAbstractButton* cell)
{
    // A button without the property gives an invalid QVariant, which turns into an empty string.
    return cell->property(kTitleProperty).toString();
}
