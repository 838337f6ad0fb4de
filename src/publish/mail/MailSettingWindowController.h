#pragma once

#include <QDialog>
#include <QList>

class QAbstractButton;
class QButtonGroup;
class QLineEdit;
class QPushButton;
class SegmentedControl;

// The sheet of the user's outgoing-mail account: sender, server, log-in, port, security, the provider
// presets and the test button. It only holds the controls; the application delegate's mail settings act on
// them.
class MailSettingWindowController : public QDialog {
    Q_OBJECT

public:
    explicit MailSettingWindowController(QWidget* parent = nullptr);

    QLineEdit* mailName() const { return m_mailName; }
    QLineEdit* mailAddress() const { return m_mailAddress; }
    QLineEdit* mailServer() const { return m_mailServer; }
    QLineEdit* mailUsername() const { return m_mailUsername; }
    QLineEdit* mailPassword() const { return m_mailPassword; }
    QLineEdit* mailServerPortNumber() const { return m_mailServerPortNumber; }
    // Segments 0 STARTTLS, 1 SSL, 2 None.
    SegmentedControl* connectionSegmentedControl() const { return m_connectionSegmentedControl; }
    // The preset cells, one per provider.
    QWidget* autoConfigureMatrix() const { return m_autoConfigureMatrix; }
    QList<QPushButton*> autoConfigureCells() const;
    // The title of a cell, as the presets name it.
    static QString cellTitle(const QAbstractButton* cell);
    // The title of the cell chosen last; empty before any.
    QString selectedCellTitle() const;
    QPushButton* testButton() const { return m_testButton; }
    QPushButton* saveAndCloseButton() const { return m_saveAndCloseButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

Q_SIGNALS:
    // A preset cell was chosen.
    void autoConfigureMatrixActivated();

private:
    QLineEdit* m_mailName;
    QLineEdit* m_mailAddress;
    QLineEdit* m_mailServer;
    QLineEdit* m_mailUsername;
    QLineEdit* m_mailPassword;
    QLineEdit* m_mailServerPortNumber;
    SegmentedControl* m_connectionSegmentedControl;
    QWidget* m_autoConfigureMatrix;
    QButtonGroup* m_cells;
    QPushButton* m_testButton;
    QPushButton* m_saveAndCloseButton;
    QPushButton* m_cancelButton;
};
