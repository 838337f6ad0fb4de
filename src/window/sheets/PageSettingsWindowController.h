/*
 * Declares a Qt widget that doubles as the settings panel of a document. The panel overrides are
 * the side reached through the PageSettingsPanel interface, while the getters hand the controls to
 * other code. Each getter returns the stored pointer itself, so a change made through it lands in
 * the live control at once. The control pointers, the flags and the base template's metadata
 * strings are the state that the actions, the builders and the overrides share as members, so the
 * controls have to be made before a getter is of use.
 */
#pragma once

#include "document/core/PageSettingsPanel.h"

#include <QWidget>

#include <array>

// The control types are just named here, so a file that calls into a control through a getter has
// to include that control's own header.
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class SKTDocument;
class SegmentedControl;

// The page settings window of one page document ("Page Preferences"), a plain window beside the document
// window, made anew for every showing. Its controls carry their outlet names as object names. The document
// fills it and reads it back; the window itself arranges its controls for the page's base-template use.
class PageSettingsWindowController : public QWidget, public PageSettingsPanel {
    Q_OBJECT

public:
    explicit PageSettingsWindowController(SKTDocument& document);

    // Makes the document's page settings windows from now on.
    static void install();

    // PageSettingsPanel
    void fill(const PageSettingsValues& values) override;
    PageSettingsValues values() const override;
    void endEditing() override;
    void focusRefusedPageWidth() override;
    void focusRefusedFileName() override;
    void setVerifiedFields(const QString& fileName, const QString& pageWidth) override;
    void showBackgroundImage(const QImage& image) override;
    // The panel calls carry names of their own, so QWidget's show, hide and isVisible stay
    // reachable on the window and are not shadowed.
    void showPanel() override;
    void hidePanel() override;
    bool isPanelVisible() const override;

    // Actions of the switches, the width control and the split view.
    void updateBaseTemplateTextFields();
    // The actions take no argument, so the new state has to be in the controls or members before
    // one is called. They are not declared as slots: connect them by member pointer or lambda, not
    // with the SLOT macro.
    void updateMetadataSwitchValue();
    void updateCustomHeaderCodeSwitchValue();
    void changePageWidthCalculateSetting();
    // Stacks the base template's header code over the page's own in the header area.
    void adjustCustomHeaderObjects();
    void splitViewWillResizeSubviews();

    // Outlets
    QLineEdit* pageTitleTextField() const { return m_pageTitleTextField; }
    QLineEdit* pageFileNameTextField() const { return m_pageFileNameTextField; }
    QLineEdit* publishExtTextField() const { return m_publishExtTextField; }
    QLineEdit* pageFileExtensionTextField() const { return m_pageFileExtensionTextField; }
    QLineEdit* metaKeywordsField() const { return m_metaKeywordsField; }
    QLineEdit* metaDescriptionField() const { return m_metaDescriptionField; }
    QLineEdit* pageWidthField() const { return m_pageWidthField; }
    QLabel* pageTitleTextFieldLabel() const { return m_pageTitleTextFieldLabel; }
    QLabel* pageFileNameTextFieldLabel() const { return m_pageFileNameTextFieldLabel; }
    QLabel* metaKeywordsFieldLabel() const { return m_metaKeywordsFieldLabel; }
    QLabel* metaDescriptionFieldLabel() const { return m_metaDescriptionFieldLabel; }
    QLabel* headerTextViewLabel() const { return m_headerTextViewLabel; }
    QLabel* baseHeaderTextViewLabel() const { return m_baseHeaderTextViewLabel; }
    QLabel* backgroundQualityLabel() const { return m_backgroundQualityLabel; }
    QPlainTextEdit* headerTextView() const { return m_headerTextView; }
    QPlainTextEdit* baseHeaderTextView() const { return m_baseHeaderTextView; }
    QFrame* headerTextScrollView() const { return m_headerTextScrollView; }
    QFrame* baseHeaderTextScrollView() const { return m_baseHeaderTextScrollView; }
    QWidget* customHeaderView() const { return m_customHeaderView; }
    QSplitter* splitView() const { return m_splitView; }
    SegmentedControl* segmentedControl(PageSettingsSegment segment) const
    {
        // Count is the array's size and not a segment. The index is unchecked, so passing Count
        // itself would read one past the last element.
        return m_segmentedControls[size_t(segment)];
    }
    QCheckBox* retinaCheckbox() const { return m_retinaCheckbox; }
    QCheckBox* centerPageCheckbox() const { return m_centerPageCheckbox; }
    QCheckBox* baseTemplateSwitch() const { return m_baseTemplateSwitch; }
    QCheckBox* inheritMetadataSwitch() const { return m_inheritMetadataSwitch; }
    QCheckBox* inheritCustomHeaderCodeSwitch() const { return m_inheritCustomHeaderCodeSwitch; }
    QPushButton* saveButton() const { return m_saveButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    QPushButton* fileNameHelpButton() const { return m_fileNameHelpButton; }
    QPushButton* applyImageButton() const { return m_applyImageButton; }
    QPushButton* removeBackgroundButton() const { return m_removeBackgroundButton; }
    // Compresses the unscaled image copies to the size limit; the help button explains the limit.
    QPushButton* recalculateButton() const { return m_recalculateButton; }
    QPushButton* imageMaxSizeHelpButton() const { return m_imageMaxSizeHelpButton; }
    QLabel* backgroundImageView() const { return m_backgroundImageView; }

    // State
    bool baseTemplateExistFlag() const { return m_baseTemplateExistFlag; }
    QString baseTemplateMetaKeywords() const { return m_baseTemplateMetaKeywords; }
    QString baseTemplateMetaDescription() const { return m_baseTemplateMetaDescription; }

protected:
    // Sees the events of an object only after this window has been installed as its event filter.
    // Returning true stops the event before the watched object handles it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Hands its widget back for the caller to place, whereas buildHeaderArea returns nothing and
    // can pass on what it makes only through members or the widget tree.
    QWidget* buildSettingsPane();
    void buildHeaderArea();
    void windowDidLoad();
    // The description and keywords fields take input unless the page inherits the base template's.
    void enableMetadataFields(bool enabled);
    bool baseControlsHidden() const;

    // Held by reference, not owned: the document has to outlive the window.
    SKTDocument& m_document;
    // Pointers without an initialiser hold no defined value until construction sets them, so they
    // can't be tested for null before that.
    QLineEdit* m_pageTitleTextField;
    QLineEdit* m_pageFileNameTextField;
    QLineEdit* m_publishExtTextField;
    QLineEdit* m_pageFileExtensionTextField;
    QLineEdit* m_metaKeywordsField;
    QLineEdit* m_metaDescriptionField;
    QLineEdit* m_pageWidthField;
    QLabel* m_pageTitleTextFieldLabel;
    QLabel* m_pageFileNameTextFieldLabel;
    QLabel* m_metaKeywordsFieldLabel;
    QLabel* m_metaDescriptionFieldLabel;
    // This label and the next start as null, so code running before they are made can test for
    // them.
    QLabel* m_headerTextViewLabel = nullptr;
    QLabel* m_baseHeaderTextViewLabel = nullptr;
    QLabel* m_backgroundQualityLabel;
    QPlainTextEdit* m_headerTextView;
    QPlainTextEdit* m_baseHeaderTextView;
    QFrame* m_headerTextScrollView;
    QFrame* m_baseHeaderTextScrollView;
    QWidget* m_customHeaderView;
    QSplitter* m_splitView;
    // The braces set every element to null, so a segment that was given no control yields null
    // from segmentedControl instead of a stray pointer.
    std::array<SegmentedControl*, size_t(PageSettingsSegment::Count)> m_segmentedControls{};
    QCheckBox* m_retinaCheckbox;
    QCheckBox* m_centerPageCheckbox;
    QCheckBox* m_baseTemplateSwitch;
    QCheckBox* m_inheritMetadataSwitch;
    QCheckBox* m_inheritCustomHeaderCodeSwitch;
    QPushButton* m_saveButton;
    QPushButton* m_cancelButton;
    QPushButton* m_fileNameHelpButton;
    QPushButton* m_applyImageButton;
    QPushButton* m_removeBackgroundButton;
    QPushButton* m_recalculateButton;
    QPushButton* m_imageMaxSizeHelpButton;
    QLabel* m_backgroundImageView;

    // The four flags start false, which gives a window not yet filled a definite state.
    bool m_useBaseTemplateFlag = false;
    bool m_inheritMetadataFlag = false;
    bool m_inheritCustomHeaderCodeFlag = false;
    bool m_baseTemplateExistFlag = false;
    QString m_baseTemplateMetaKeywords;
    QString m_baseTemplateMetaDescription;
};
