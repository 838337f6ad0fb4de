#include "document/core/FormSettingsPanel.h"
#include "document/core/SKTDocument.h"
#include "platform/Alert.h"

// The form settings of a form page: what its settings window shows, what saving the window does to the
// page, and the check of the response address before the page is published.

namespace {

const QString kCheckResponseEmail = QStringLiteral("Check Form Response Email");
const QString kCheckResponseEmailText = QStringLiteral(
    "A valid response email is not identified, please update Primary Response Email (available under "
    "Settings).\n\nResponse email is important as form responses will be sent to this email.");
const QString kFormSettingsButton = QStringLiteral("Form Settings");
const QString kCancelButton = QStringLiteral("Cancel");

// A page field the window shows; `savedBack` fields take the window's text on save.
struct FormField {
    FormSetting setting;
    QString (SKTDocument::*get)() const;
    void (SKTDocument::*set)(QString);
    bool savedBack;
};

// In the order saving writes them; the submit text is only shown (the page's submit button carries it).
const FormField kFormFields[] = {
    {FormSetting::PostSubmitURL, &SKTDocument::formRedirectURL, &SKTDocument::setFormRedirectURL, true},
    {FormSetting::MissingFieldResponse, &SKTDocument::formRequiredResponse,
     &SKTDocument::setFormRequiredResponse, true},
    {FormSetting::SubmissionResponse, &SKTDocument::formSentResponse, &SKTDocument::setFormSentResponse,
     true},
    {FormSetting::PrimaryResponseEmail, &SKTDocument::siteFeedbackEmail, &SKTDocument::setSiteFeedbackEmail,
     true},
    {FormSetting::SecondaryResponseEmail, &SKTDocument::siteCCFeedbackEmail,
     &SKTDocument::setSiteCCFeedbackEmail, true},
    {FormSetting::EmailVerificationMsg, &SKTDocument::formEmailVerificationMsg,
     &SKTDocument::setFormEmailVerificationMsg, true},
    {FormSetting::BotCheckerMsg, &SKTDocument::formBotCheckerResponse,
     &SKTDocument::setFormBotCheckerResponse, true},
    {FormSetting::EmailUsername, &SKTDocument::formEmailUsername, &SKTDocument::setFormEmailUsername, true},
    {FormSetting::EmailPassword, &SKTDocument::formEmailPassword, &SKTDocument::setFormEmailPassword, true},
    {FormSetting::EmailServer, &SKTDocument::formEmailServer, &SKTDocument::setFormEmailServer, true},
    {FormSetting::SubmitButtonValue, &SKTDocument::formSubmitButtonValue,
     &SKTDocument::setFormSubmitButtonValue, false},
};

SKTDocument::FormSettingsPanelFactory& panelFactory()
{
    static SKTDocument::FormSettingsPanelFactory factory;
    return factory;
}

} // namespace

void SKTDocument::setFormSettingsPanelFactory(FormSettingsPanelFactory factory)
{
    panelFactory() = std::move(factory);
}

FormSettingsValues SKTDocument::formPreferencesValues() const
{
    FormSettingsValues v;
    for (const FormField& field : kFormFields)
        v.text(field.setting) = (this->*field.get)();
    v.submitterIP = m_grabIPFlag == 1;
    v.displayOption = m_formOrderLayoutOption;
    v.centrePage = m_centreFlag == 1;
    return v;
}

void SKTDocument::showFormPreferences()
{
    if (m_formSettingsWindowController && m_formSettingsWindowController->isPanelVisible())
        m_formSettingsWindowController->hidePanel();
    if (!panelFactory())
        return;
    m_formSettingsWindowController = panelFactory()(*this);
    preparePageFolder();
    // Fields the page leaves empty stay empty in the window, showing only their placeholder text, so
    // nothing the window shows as an example is ever saved as the page's address.
    m_formSettingsWindowController->fill(formPreferencesValues());
    m_formSettingsWindowController->showPanel();
}

void SKTDocument::saveFormPreferences()
{
    if (!m_formSettingsWindowController)
        return;
    m_formSettingsWindowController->endEditing();
    const FormSettingsValues typed = m_formSettingsWindowController->values();
    bool changed = false;
    for (const FormField& field : kFormFields) {
        if (!field.savedBack)
            continue;
        const QString& text = typed.text(field.setting);
        changed = changed || text != (this->*field.get)();
        (this->*field.set)(text);
    }
    const int ip = typed.submitterIP ? 1 : 0;
    // The form window offers the page's centring as the page settings do; a box that changed nothing would
    // leave the user believing the page centred.
    const int centre = typed.centrePage ? 1 : 0;
    changed = changed || ip != m_grabIPFlag || typed.displayOption != m_formOrderLayoutOption ||
              centre != m_centreFlag;
    m_grabIPFlag = ip;
    m_formOrderLayoutOption = typed.displayOption;
    m_centreFlag = centre;
    // The settings reach the page file with its next save; until then closing the page asks first.
    if (changed) {
        m_documentChangedCounter += 1;
        setDocumentEdited(true);
    }
    hideFormPreferencesPanel();
}

void SKTDocument::hideFormPreferencesPanel()
{
    if (!m_formSettingsWindowController)
        return;
    m_formSettingsWindowController->endEditing();
    m_formSettingsWindowController->hidePanel();
}

bool SKTDocument::prepforUpload()
{
    if (!isFormPage() || m_siteFeedbackEmail.contains(u'@'))
        return true;
    const Alert alert(kCheckResponseEmail, kCheckResponseEmailText, {kFormSettingsButton, kCancelButton});
    if (alert.runModal() == Alert::FirstButton)
        showFormPreferences();
    return false;
}
