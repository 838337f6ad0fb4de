#pragma once

#include "document/core/FormSettingsPanel.h"

#include <QWidget>

#include <array>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SKTDocument;

// The form settings window of a form page ("Preferences"): where the answers go, what the visitor is told
// and how the answer mail is laid out. A plain window beside the document window, made anew for every
// showing; its controls carry their outlet names as object names. The document fills it and reads it back.
class FormSettingsWindowController : public QWidget, public FormSettingsPanel {
    Q_OBJECT

public:
    explicit FormSettingsWindowController(SKTDocument& document);

    // Makes the document's form settings windows from now on.
    static void install();

    // FormSettingsPanel
    void fill(const FormSettingsValues& values) override;
    FormSettingsValues values() const override;
    void endEditing() override;
    void focusRefused(FormSetting setting) override;
    void showPanel() override;
    void hidePanel() override;
    bool isPanelVisible() const override;

    // Outlets
    QLineEdit* field(FormSetting setting) const { return m_fields[size_t(setting)]; }
    QLabel* label(FormSetting setting) const { return m_labels[size_t(setting)]; }
    QCheckBox* formSubmitterIPCheckbox() const { return m_formSubmitterIPCheckbox; }
    QCheckBox* centerPageCheckbox() const { return m_centerPageCheckbox; }
    // The e-mail display option: one radio button per column of the choice.
    QWidget* emailDisplayOptionMatrix() const { return m_emailDisplayOptionMatrix; }
    int selectedDisplayColumn() const;
    QPushButton* saveButton() const { return m_saveButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

private:
    void windowDidLoad();

    SKTDocument& m_document;
    std::array<QLineEdit*, size_t(FormSetting::Count)> m_fields{};
    std::array<QLabel*, size_t(FormSetting::Count)> m_labels{};
    QCheckBox* m_formSubmitterIPCheckbox;
    QCheckBox* m_centerPageCheckbox;
    QWidget* m_emailDisplayOptionMatrix;
    QButtonGroup* m_displayOptions;
    QPushButton* m_saveButton;
    QPushButton* m_cancelButton;
};
