#pragma once

#include <QDialog>
#include <QStringList>

class QButtonGroup;
class QPlainTextEdit;
class QPushButton;

// The feedback sheet: a choice of the overall experience and a free text, with send and cancel buttons.
// It has no behaviour of its own; FeedbackSheet opens it and acts on its buttons.
class FeedbackWindowController : public QDialog {
    Q_OBJECT

public:
    explicit FeedbackWindowController(QWidget* parent = nullptr);

    // The experience levels offered, best first.
    static const QStringList& experienceLevels();

    QPlainTextEdit* feedbackTextView() const { return m_feedbackTextView; }
    // The choices, one radio button per level (object names "experience0", "experience1", ...).
    QWidget* experienceMatrix() const { return m_experienceMatrix; }
    QPushButton* sendEmailButton() const { return m_sendEmailButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    // The title of the chosen level; empty while none is chosen.
    QString selectedExperience() const;
    // Chooses the level of that title; any other title chooses none.
    void selectExperience(const QString& title);

private:
    QPlainTextEdit* m_feedbackTextView;
    QWidget* m_experienceMatrix;
    QButtonGroup* m_experienceGroup;
    QPushButton* m_sendEmailButton;
    QPushButton* m_cancelButton;
};
