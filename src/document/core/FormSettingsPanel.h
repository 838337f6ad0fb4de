#pragma once

#include <QString>

#include <array>

// The texts of a form page's settings, in the order the form settings window shows them.
enum class FormSetting {
    PrimaryResponseEmail,
    SecondaryResponseEmail,
    EmailServer,
    EmailPort,
    EmailUsername,
    EmailPassword,
    PostSubmitURL,
    SubmissionResponse,
    MissingFieldResponse,
    EmailVerificationMsg,
    BotCheckerMsg,
    SubmitButtonValue,
    Count
};

// What the form settings window shows and hands back: one text per setting, the submitter-IP box, the
// chosen e-mail display option (0 fields top to bottom, 1 in layer order) and the page's centring.
struct FormSettingsValues {
    std::array<QString, size_t(FormSetting::Count)> texts;
    bool submitterIP = false;
    int displayOption = 0;
    bool centrePage = false;

    QString& text(FormSetting which) { return texts[size_t(which)]; }
    const QString& text(FormSetting which) const { return texts[size_t(which)]; }
};

// The form settings window of a page document (the window subsystem makes it, a new one for every
// showing). The document fills it and reads it back when the user saves.
class FormSettingsPanel {
public:
    virtual ~FormSettingsPanel() = default;

    virtual void fill(const FormSettingsValues& values) = 0;
    virtual FormSettingsValues values() const = 0;
    // Ends editing in the window, so that what is being typed counts.
    virtual void endEditing() = 0;
    // Puts the focus back into the field of a value the window refused, its text chosen.
    virtual void focusRefused(FormSetting setting) = 0;
    virtual void showPanel() = 0;
    virtual void hidePanel() = 0;
    virtual bool isPanelVisible() const = 0;
};
