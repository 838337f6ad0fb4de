/*
 * Builds the window-modal dialog and translates between level titles and radio buttons. The list
 * from experienceLevels ties the parts together: a level's index there is its button's id in the
 * group, and its title is both the button's text and the value that selectedExperience returns and
 * selectExperience takes back.
 */
#include "publish/feedback/FeedbackWindowController.h"

#include "platform/DialogKeys.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

FeedbackWindowController::FeedbackWindowController(QWidget* parent)
    : QDialog(parent)
    , m_feedbackTextView(new QPlainTextEdit(this))
    , m_experienceMatrix(new QWidget(this))
    , m_experienceGroup(new QButtonGroup(this))
    , m_sendEmailButton(new QPushButton(tr("Send Email"), this))
    , m_cancelButton(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("FeedbackWindowController"));
    setWindowTitle(tr("Feedback"));
    setWindowModality(Qt::WindowModal);
    m_feedbackTextView->setObjectName(QStringLiteral("feedbackTextView"));
    m_experienceMatrix->setObjectName(QStringLiteral("experienceMatrix"));
    m_sendEmailButton->setObjectName(QStringLiteral("sendEmailButton"));
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));

    auto* choices = new QHBoxLayout(m_experienceMatrix);
    choices->setContentsMargins(0, 0, 0, 0);
    const QStringList& levels = experienceLevels();
    for (int i = 0; i < levels.size(); ++i) {
        // No button is checked here, so a new dialog has no chosen level until the user or
        // selectExperience picks one.
        auto* choice = new QRadioButton(levels.at(i), m_experienceMatrix);
        choice->setObjectName(QStringLiteral("experience%1").arg(i));
        // The index serves as the id by which selectExperience finds the button: "Fair" is at
        // index 2 and has id 2.
        m_experienceGroup->addButton(choice, i);
        choices->addWidget(choice);
    }

    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(tr("Overall experience:"), this));
    column->addWidget(m_experienceMatrix);
    column->addWidget(new QLabel(tr("Feedback:"), this));
    column->addWidget(m_feedbackTextView);
    auto* buttons = new QHBoxLayout;
    // The stretch takes up the spare width and keeps both buttons at the far end of the row.
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_sendEmailButton);
    column->addLayout(buttons);
    resize(480, 340);
    DialogKeys{m_sendEmailButton, m_cancelButton, {}}.install(*this);
}

const QStringList& FeedbackWindowController::experienceLevels()
{
    // Built at the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const QStringList levels = {QStringLiteral("Excellent"), QStringLiteral("Good"),
                                       QStringLiteral("Fair"), QStringLiteral("Poor")};
    return levels;
}

QString FeedbackWindowController::selectedExperience() const
{
    const QAbstractButton* chosen = m_experienceGroup->checkedButton();
    return chosen ? chosen->text() : QString();
}

void FeedbackWindowController::selectExperience(const QString& title)
{
    // An empty or unknown title gives -1, an id no button has, so the lookup answers null and the
    // code below clears the choice.
    const int index = int(experienceLevels().indexOf(title));
    if (QAbstractButton* choice = m_experienceGroup->button(index)) {
        choice->setChecked(true);
        return;
    }
    // An exclusive group keeps one choice checked; none is chosen only with the group let go for a moment.
    m_experienceGroup->setExclusive(false);
    for (QAbstractButton* choice : m_experienceGroup->buttons())
        choice->setChecked(false);
    // Must be restored, or the user could check several levels at once.
    m_experienceGroup->setExclusive(true);
}
