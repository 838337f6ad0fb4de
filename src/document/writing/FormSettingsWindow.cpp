#include "document/writing/FormSettingsWindow.h"

#include "document/core/DocumentWindow.h"
#include "document/core/FormSettingsPanel.h"
#include "document/core/PageContent.h"
#include "document/writing/FormMailSending.h"
#include "model/SKTText.h"
#include "platform/Alert.h"
#include "platform/NumberField.h"
#include "platform/Questions.h"

#include <optional>

namespace {

const QString kCheckResponseEmailText =
    QStringLiteral("A valid response email is not identified, please update Primary Response Email (%1).\n\n"
                   "Response email is important as form responses will be sent to this email.");
const QString kUnderSettings = QStringLiteral("available under Settings");
// A product whose menus have no Form Settings item reaches the settings through the alert that asks.
const QString kThroughFormSettingsButton = QStringLiteral("available through the Form Settings button below");
const QString kInvalidAddress = QStringLiteral("Invalid %1");
const QString kInvalidAddressText =
    QStringLiteral("\"%1\" is not an email address. Please enter an address such as name@example.com "
                   "(several are separated by commas).");

// An empty port field sends to the server's usual port.
const NumberRange kPortRange = NumberField::portRange(QStringLiteral("SMTP Port"));

// The addresses the answers go to, by their labels: the secondary one may be left empty, and so may the
// primary one until the page goes out, which asks for it then.
const struct {
    FormSetting setting;
    const char* label;
} kAddressFields[] = {
    {FormSetting::PrimaryResponseEmail, "Primary Response Email"},
    {FormSetting::SecondaryResponseEmail, "Secondary Response Email"},
};

// A page field the window shows; `savedBack` fields take the window's text on save.
struct FormField {
    FormSetting setting;
    QString (PageSettings::*get)() const;
    void (PageSettings::*set)(QString);
    bool savedBack;
};

// In the order saving writes them.
const FormField kFormFields[] = {
    {FormSetting::PostSubmitURL, &PageSettings::formRedirectURL, &PageSettings::setFormRedirectURL, true},
    {FormSetting::MissingFieldResponse, &PageSettings::formRequiredResponse,
     &PageSettings::setFormRequiredResponse, true},
    {FormSetting::SubmissionResponse, &PageSettings::formSentResponse, &PageSettings::setFormSentResponse,
     true},
    {FormSetting::PrimaryResponseEmail, &PageSettings::siteFeedbackEmail, &PageSettings::setSiteFeedbackEmail,
     true},
    {FormSetting::SecondaryResponseEmail, &PageSettings::siteCCFeedbackEmail,
     &PageSettings::setSiteCCFeedbackEmail, true},
    {FormSetting::EmailVerificationMsg, &PageSettings::formEmailVerificationMsg,
     &PageSettings::setFormEmailVerificationMsg, true},
    {FormSetting::BotCheckerMsg, &PageSettings::formBotCheckerResponse,
     &PageSettings::setFormBotCheckerResponse, true},
    {FormSetting::EmailUsername, &PageSettings::formEmailUsername, &PageSettings::setFormEmailUsername, true},
    {FormSetting::EmailPassword, &PageSettings::formEmailPassword, &PageSettings::setFormEmailPassword, true},
    {FormSetting::EmailServer, &PageSettings::formEmailServer, &PageSettings::setFormEmailServer, true},
    {FormSetting::EmailPort, &PageSettings::formEmailPort, &PageSettings::setFormEmailPort, true},
    {FormSetting::SubmitButtonValue, &PageSettings::formSubmitButtonValue,
     &PageSettings::setFormSubmitButtonValue, true},
};

// The caption a submit button takes when the user leaves none: a button without a word sends nothing a
// visitor would press.
const QString kDefaultSubmitCaption = QStringLiteral("Submit");

// Every submit button of the page shows the page's caption, as the page it is written into does.
void showSubmitCaption(PageContent& content, const QString& caption)
{
    for (const std::shared_ptr<SKTGraphic>& graphic : content.graphics()) {
        auto* text = dynamic_cast<SKTText*>(graphic.get());
        if (text && text->formType() == u"submit" && text->textString() != caption)
            text->updateTextString(caption);
    }
}

// The first of the typed settings the page cannot mail with, named in an alert; none when it can mail.
std::optional<FormSetting> refusedForMail(const FormSettingsValues& typed)
{
    for (const auto& field : kAddressFields) {
        const QString& address = typed.text(field.setting);
        if (address.trimmed().isEmpty() || FormMailSending::isAddressList(address))
            continue;
        Alert(kInvalidAddress.arg(QLatin1String(field.label)), kInvalidAddressText.arg(address.trimmed()))
            .runModal();
        return field.setting;
    }
    if (!NumberField::accepted(typed.text(FormSetting::EmailPort), kPortRange))
        return FormSetting::EmailPort;
    return std::nullopt;
}

} // namespace

FormSettingsWindow::FormSettingsWindow(PageContent& content, PanelMaker makePanel)
    : m_content(content)
    , m_settings(content.settings())
    , m_makePanel(std::move(makePanel))
{}

FormSettingsWindow::~FormSettingsWindow() = default;

FormSettingsValues FormSettingsWindow::formPreferencesValues() const
{
    FormSettingsValues v;
    for (const FormField& field : kFormFields)
        v.text(field.setting) = (m_settings.*field.get)();
    v.submitterIP = m_settings.grabIPFlag() == 1;
    v.displayOption = m_settings.formOrderLayoutOption();
    v.centrePage = m_settings.centreFlag() == 1;
    return v;
}

void FormSettingsWindow::showFormPreferences()
{
    if (m_formSettingsWindowController && m_formSettingsWindowController->isPanelVisible())
        m_formSettingsWindowController->hidePanel();
    std::unique_ptr<FormSettingsPanel> panel = m_makePanel();
    if (!panel)
        return;
    m_formSettingsWindowController = std::move(panel);
    m_content.preparePageFolder();
    // Fields the page leaves empty stay empty in the window, showing only their placeholder text, so
    // nothing the window shows as an example is ever saved as the page's address.
    m_formSettingsWindowController->fill(formPreferencesValues());
    m_formSettingsWindowController->showPanel();
}

void FormSettingsWindow::saveFormPreferences()
{
    if (!m_formSettingsWindowController)
        return;
    m_formSettingsWindowController->endEditing();
    const FormSettingsValues typed = m_formSettingsWindowController->values();
    // Values no mail can go with are refused before any reaches the page; the window stays open for them,
    // with the keyboard in the field refused.
    if (const std::optional<FormSetting> refused = refusedForMail(typed)) {
        m_formSettingsWindowController->focusRefused(*refused);
        return;
    }
    bool changed = false;
    for (const FormField& field : kFormFields) {
        if (!field.savedBack)
            continue;
        QString text = typed.text(field.setting);
        if (field.setting == FormSetting::SubmitButtonValue && text.isEmpty())
            text = kDefaultSubmitCaption;
        changed = changed || text != (m_settings.*field.get)();
        (m_settings.*field.set)(text);
    }
    showSubmitCaption(m_content, m_settings.formSubmitButtonValue());
    const int ip = typed.submitterIP ? 1 : 0;
    // The form window offers the page's centring as the page settings do; a box that changed nothing would
    // leave the user believing the page centred.
    const int centre = typed.centrePage ? 1 : 0;
    changed = changed || ip != m_settings.grabIPFlag() ||
              typed.displayOption != m_settings.formOrderLayoutOption() || centre != m_settings.centreFlag();
    m_settings.setGrabIPFlag(ip);
    m_settings.setFormOrderLayoutOption(typed.displayOption);
    m_settings.setCentreFlag(centre);
    // The settings reach the page file with its next save; until then closing the page asks first.
    if (changed) {
        m_settings.setDocumentChangedCounter(m_settings.documentChangedCounter() + 1);
        m_content.setDocumentEdited(true);
    }
    hideFormPreferencesPanel();
}

void FormSettingsWindow::hideFormPreferencesPanel()
{
    if (!m_formSettingsWindowController)
        return;
    m_formSettingsWindowController->endEditing();
    m_formSettingsWindowController->hidePanel();
}

bool FormSettingsWindow::lacksResponseAddress() const
{
    return m_settings.isFormPage() && !FormMailSending::isAddressList(m_settings.siteFeedbackEmail());
}

QString FormSettingsWindow::whereFormSettingsAre(const DocumentWindow* window)
{
    return !window || window->menusOfferFormSettings() ? kUnderSettings : kThroughFormSettingsButton;
}

QString FormSettingsWindow::checkResponseEmailText() const
{
    return kCheckResponseEmailText.arg(whereFormSettingsAre(m_content.windowController()));
}

bool FormSettingsWindow::prepforUpload()
{
    if (!lacksResponseAddress())
        return true;
    const Alert alert(Question::ResponseEmailBeforeUpload, checkResponseEmailText());
    if (alert.runModal() == Alert::FirstButton)
        showFormPreferences();
    return false;
}

void FormSettingsWindow::remindOfResponseAddress()
{
    if (!lacksResponseAddress())
        return;
    const Alert alert(Question::ResponseEmailReminder, checkResponseEmailText());
    if (alert.runModal() == Alert::SecondButton)
        showFormPreferences();
}
