/*
 * Builds the form settings window from one table of rows and moves a FormSettingsValues into and
 * out of its controls. install gives SKTDocument a factory, through which it gets its panels. The
 * constructor makes a label and a field for each row and stores both under the row's FormSetting;
 * fill and values walk the same table, so a row added there is built, filled and read back without
 * further code. Save and Cancel only call the document.
 */
#include "window/sheets/FormSettingsWindowController.h"

#include "document/facade/SKTDocument.h"
#include "platform/DialogKeys.h"
#include "platform/RefusedField.h"
#include "platform/WindowFront.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kWindowTitle = QStringLiteral("Preferences");
const QSize kInitialSize(560, 520);

// One text of the window: its field and label outlets, the label's words, the field's placeholder (what an
// empty field shows; never a value) and the label's tooltip.
struct FormFieldRow {
    // Index of the row's label and field in m_labels and m_fields. A setting without a row would
    // leave null pointers there, which field() and label() would hand out.
    FormSetting setting;
    const char* outlet;
    const char* labelOutlet;
    const char* title;
    const char* placeholder;
    // Null where the label has no tooltip; the constructor tests for it before it converts the
    // text.
    const char* toolTip;
};

// clang-format off
const FormFieldRow kRows[] = {
    {FormSetting::PrimaryResponseEmail, "primaryResponseEmail", "primaryResponseEmailLabel",
     "Primary Response Email", "name@example.com",
     "Primary Response Email receives the form results after submission.\n\nCompleting both the Primary and "
     "Secondary response emails allows you to receive two copies of the form response and provides a backup in "
     "case one email is not working."},
    {FormSetting::SecondaryResponseEmail, "secondaryResponseEmail", "secondaryResponseEmailLabel",
     "Secondary Response Email", "Optional second address",
     "Secondary Response Email is an optional field, if completed, a copy of the form response will be "
     "delivered to this email.\n\nCompleting both the Primary and Secondary response emails allows you to "
     "receive two copies of the form response and provides a backup in case one email is not working."},
    {FormSetting::EmailServer, "emailServerTextField", "emailServerTextFieldLabel",
     "SMTP Server", "smtp.example.com", nullptr},
    {FormSetting::EmailPort, "emailPortTextField", "emailPortTextFieldLabel",
     "SMTP Port", "25, 465 or 587", nullptr},
    {FormSetting::EmailUsername, "emailUsernameTextField", "emailUsernameTextFieldLabel",
     "SMTP User Name", "Account user name", nullptr},
    {FormSetting::EmailPassword, "emailPasswordTextField", "emailPasswordTextFieldLabel",
     "SMTP Password", "Account password", nullptr},
    {FormSetting::PostSubmitURL, "postSubmitURL", "postSubmitURLLabel",
     "Post Submit Redirect URL", "https://www.example.com/thanks.html",
     "Post Submit Redirect URL is the web address the user is sent to after the form is submitted.\n\nIf left "
     "blank, the user will be sent back to the form after submission."},
    {FormSetting::SubmissionResponse, "formSubmissionResponse", "formSubmissionResponseLabel",
     "Form Submission Response", "", "Form Submission Response is the message returned after the form is submitted."},
    {FormSetting::MissingFieldResponse, "missingFieldResponse", "missingFieldResponseLabel",
     "Missing Field Response", "",
     "Missing Field Response is the message returned if a required field is left blank.\n\nTo specify a form "
     "field as mandatory, right click on it and choose 'Completion Required'."},
    {FormSetting::EmailVerificationMsg, "emailVerificationMsg", "emailVerificationMsgLabel",
     "Email Verification Alert", "",
     "Email Verification Alert is the message returned if an invalid email address is entered."},
    {FormSetting::BotCheckerMsg, "botCheckerMsg", "botCheckerMsgLabel",
     "Bot Checker Message", "", "Bot Checker Message is the message returned when the bot answer is incorrect."},
    {FormSetting::SubmitButtonValue, "submitButtonValue", "submitButtonValueLabel",
     "Submit Button Value", "", nullptr},
};
// clang-format on

// The columns of the display option: the answer mail lists the fields top to bottom, or in layer order.
const char* const kDisplayColumns[] = {"Top to Bottom", "Layer Order"};

} // namespace

// The window has no Qt parent to delete it: it belongs to the unique_ptr that the factory returns.
// It keeps a reference to the document, which therefore has to outlive it.
FormSettingsWindowController::FormSettingsWindowController(SKTDocument& document)
    : QWidget(nullptr, Qt::Window)
    , m_document(document)
{
    setObjectName(QStringLiteral("FormSettingsWindowController"));
    setWindowTitle(kWindowTitle);
    auto* form = new QFormLayout;
    // The order of the table is the order of the rows on the screen; the place in the arrays comes
    // from the setting, so rows can be moved freely.
    for (const FormFieldRow& row : kRows) {
        auto* label = new QLabel(tr(row.title), this);
        label->setObjectName(QString::fromLatin1(row.labelOutlet));
        auto* field = new QLineEdit(this);
        field->setObjectName(QString::fromLatin1(row.outlet));
        field->setPlaceholderText(QString::fromLatin1(row.placeholder));
        if (row.toolTip)
            label->setToolTip(QString::fromUtf8(row.toolTip));
        m_labels[size_t(row.setting)] = label;
        m_fields[size_t(row.setting)] = field;
        form->addRow(label, field);
    }
    m_formSubmitterIPCheckbox = new QCheckBox(tr("Include the submitter's IP address"), this);
    m_formSubmitterIPCheckbox->setObjectName(QStringLiteral("formSubmitterIPCheckbox"));
    form->addRow(QString(), m_formSubmitterIPCheckbox);
    m_centerPageCheckbox = new QCheckBox(tr("Center Page"), this);
    m_centerPageCheckbox->setObjectName(QStringLiteral("centerPageCheckbox"));
    form->addRow(QString(), m_centerPageCheckbox);

    m_emailDisplayOptionMatrix = new QWidget(this);
    m_emailDisplayOptionMatrix->setObjectName(QStringLiteral("emailDisplayOptionMatrix"));
    m_displayOptions = new QButtonGroup(m_emailDisplayOptionMatrix);
    auto* columns = new QHBoxLayout(m_emailDisplayOptionMatrix);
    columns->setContentsMargins(0, 0, 0, 0);
    // The counter becomes the button's id in the group, which displayOption carries in fill and
    // values: "Top to Bottom" is 0 and "Layer Order" is 1. Reordering the titles would change what
    // a stored number means.
    int column = 0;
    for (const char* title : kDisplayColumns) {
        auto* option = new QRadioButton(tr(title), m_emailDisplayOptionMatrix);
        option->setObjectName(QStringLiteral("emailDisplayOption%1").arg(column));
        m_displayOptions->addButton(option, column++);
        columns->addWidget(option);
    }
    columns->addStretch();
    form->addRow(tr("Email Field Order"), m_emailDisplayOptionMatrix);

    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_saveButton = new QPushButton(tr("Save"), this);
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    m_saveButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_saveButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(kInitialSize);

    // Naming this window as the context object ends the connection with the window, so the lambda
    // cannot run on a destroyed one.
    connect(m_saveButton, &QPushButton::clicked, this, [this] { m_document.saveFormPreferences(); });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { m_document.hideFormPreferencesPanel(); });
    // A plain QWidget lacks the handling of Return and Escape that QDialog brings, so the two
    // buttons are handed to DialogKeys.
    DialogKeys{m_saveButton, m_cancelButton, {}}.install(*this);
    // This has to come last, as it uses the password field, the radio buttons and the centre
    // checkbox made above.
    windowDidLoad();
}

void FormSettingsWindowController::install()
{
    // The lambda captures nothing and gets the document with each call, so one registration on the
    // class serves every document. The caller owns the panel it returns.
    SKTDocument::setFormSettingsPanelFactory([](SKTDocument& document) -> std::unique_ptr<FormSettingsPanel> {
        return std::make_unique<FormSettingsWindowController>(document);
    });
}

void FormSettingsWindowController::windowDidLoad()
{
    // Only the display is masked: text() still gives the typed password, which is what values
    // reads.
    field(FormSetting::EmailPassword)->setEchoMode(QLineEdit::Password);
    // With one button checked from the start, the exclusive group has a choice from then on, since
    // a click can move the choice but not clear it.
    m_displayOptions->button(0)->setChecked(true);
    m_centerPageCheckbox->setToolTip(QStringLiteral("Centers content on the page"));
}

// Overwrites whatever the controls hold. An empty text brings the field's placeholder back into
// view, but the placeholder does not come back through values.
void FormSettingsWindowController::fill(const FormSettingsValues& v)
{
    for (const FormFieldRow& row : kRows)
        field(row.setting)->setText(v.text(row.setting));
    m_formSubmitterIPCheckbox->setChecked(v.submitterIP);
    m_centerPageCheckbox->setChecked(v.centrePage);
    // An option the window does not offer leaves the choice as it is.
    if (QAbstractButton* option = m_displayOptions->button(v.displayOption))
        option->setChecked(true);
}

// Reads the controls as they stand at the call, without trimming or checking the texts. Numbers
// such as the port are passed on as text too.
FormSettingsValues FormSettingsWindowController::values() const
{
    FormSettingsValues v;
    for (const FormFieldRow& row : kRows)
        v.text(row.setting) = field(row.setting)->text();
    v.submitterIP = m_formSubmitterIPCheckbox->isChecked();
    v.centrePage = m_centerPageCheckbox->isChecked();
    v.displayOption = selectedDisplayColumn();
    return v;
}

int FormSettingsWindowController::selectedDisplayColumn() const
{
    // QButtonGroup answers -1 when no button is checked; the choice made in windowDidLoad keeps
    // that from happening.
    return m_displayOptions->checkedId();
}

void FormSettingsWindowController::endEditing()
{
    // Losing the focus makes a line edit finish its editing, as leaving it with the mouse would.
    // Nothing happens when no child of the window has the focus.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

void FormSettingsWindowController::focusRefused(FormSetting setting)
{
    RefusedField::focus(*field(setting));
}

void FormSettingsWindowController::showPanel()
{
    WindowFront::bringToFront(*this);
}

void FormSettingsWindowController::hidePanel()
{
    // The window and its texts stay alive after this; deleting it is up to the holder of the
    // pointer.
    hide();
}

bool FormSettingsWindowController::isPanelVisible() const
{
    return isVisible();
}
