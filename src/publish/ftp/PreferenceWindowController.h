#pragma once

#include <QDialog>
#include <QVariantMap>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class SavedMailingListViewController;
class SegmentedControl;

// The FTP settings sheet: the current publishing account. The six fields, the protocol control and the
// passive box show the account; nothing is stored until the owner accepts it; the saved accounts sit in a
// panel at the sheet's right edge, opened and closed by the bookmark button. The owner wires the save, test
// and cancel buttons.
class PreferenceWindowController : public QDialog {
    Q_OBJECT

public:
    static constexpr int kDrawerWidth = 250;
    static constexpr int kDrawerHeight = 500;

    explicit PreferenceWindowController(QWidget* parent = nullptr);

    QPushButton* saveAndCloseButton() const { return m_saveAndCloseButton; }
    QLineEdit* FTPServer() const { return m_FTPServer; }
    QLineEdit* FTPUsername() const { return m_FTPUsername; }
    QLineEdit* FTPPassword() const { return m_FTPPassword; }
    QLineEdit* FTPWebsiteBaseURL() const { return m_FTPWebsiteBaseURL; }
    QLineEdit* FTPServerPortNumber() const { return m_FTPServerPortNumber; }
    QLineEdit* FTPRemotePath() const { return m_FTPRemotePath; }
    QPushButton* testButton() const { return m_testButton; }
    SegmentedControl* FTPTypeSegmentedControl() const { return m_FTPTypeSegmentedControl; }
    QCheckBox* FTPPassiveModeCheckbox() const { return m_FTPPassiveModeCheckbox; }
    SavedMailingListViewController* savedMailingListViewController() const
    {
        return m_savedMailingListViewController;
    }
    QFrame* saveMailingListDrawer() const { return m_saveMailingListDrawer; }
    QPushButton* FTPBookmarkButton() const { return m_FTPBookmarkButton; }
    QCheckBox* showPasswordCheckbox() const { return m_showPasswordCheckbox; }
    QPushButton* cancelButton() const { return m_cancelButton; }

    // The fields, the protocol control and the passive box show the stored account.
    void refreshSettings();
    // Normalises the port, server, remote path and base URL fields; stores nothing.
    void runValueVerifications();
    // Whether the port field is empty (the protocol's usual port) or a port number; when not, an alert
    // names the range and the focus goes back to the port.
    bool portNumberAccepted();
    // The first of server, user name, password and base URL, in the order they are read, left empty; null
    // when all are filled in.
    QLineEdit* firstMissingValue() const;
    // The account as the sheet shows it: the six fields, the mode of the passive box, the type of the
    // protocol control.
    QVariantMap accountRecord() const;

    // The password shows as typed while the box is on.
    void showHidePassword();
    void toggleSavedMailingListDrawer();

private:
    struct KeyedField {
        QLineEdit* field;
        QString key;
    };
    QLineEdit* addKeyedField(const QString& objectName, const QString& key);
    void buildLayout();

    QPushButton* m_saveAndCloseButton;
    QLineEdit* m_FTPServer;
    QLineEdit* m_FTPUsername;
    QLineEdit* m_FTPPassword;
    QLineEdit* m_FTPWebsiteBaseURL;
    QLineEdit* m_FTPServerPortNumber;
    QLineEdit* m_FTPRemotePath;
    QPushButton* m_testButton;
    SegmentedControl* m_FTPTypeSegmentedControl;
    QCheckBox* m_FTPPassiveModeCheckbox;
    SavedMailingListViewController* m_savedMailingListViewController;
    QFrame* m_saveMailingListDrawer;
    QPushButton* m_FTPBookmarkButton;
    QGroupBox* m_loginDetailsBox;
    QGroupBox* m_websiteBaseURLBox;
    QGroupBox* m_advancedSettingsBox;
    QCheckBox* m_showPasswordCheckbox;
    QPushButton* m_cancelButton;
    QList<KeyedField> m_keyedFields;
};
