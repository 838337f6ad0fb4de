/*
 * Keeps at most one feedback dialog, reuses it while the same window asks for it, and turns its
 * contents into a mail draft. Both buttons end in cancelFeedbackModalSheet, which remembers the
 * choice and closes the dialog; sending then goes on to read the dialog and compose the mail.
 */
#include "publish/feedback/FeedbackSheet.h"

#include "platform/MailComposer.h"
#include "profile/DataCentre.h"
#include "publish/feedback/FeedbackWindowController.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString kSubject = QStringLiteral("Feedback - %1 v%2");
const QString kBody = QStringLiteral("Experience summary:\n%1\n\nFeedback details:\n%2");

} // namespace

FeedbackSheet::FeedbackSheet() = default;

FeedbackSheet::~FeedbackSheet()
{
    // A sheet made without a window is the sheet's own.
    if (m_feedbackWindowController && !m_feedbackWindowController->parentWidget())
        delete m_feedbackWindowController.data();
}

FeedbackWindowController* FeedbackSheet::feedbackWindowController() const
{
    return m_feedbackWindowController;
}

void FeedbackSheet::launchFeedbackModalSheet(QWidget* mainWindow)
{
    // A dialog for another window is replaced, and its choice is saved before the delete would
    // lose it. The QPointer turns null with the delete, which makes the next block build a new
    // dialog.
    if (m_feedbackWindowController && m_feedbackWindowController->parentWidget() != mainWindow) {
        m_experience = m_feedbackWindowController->selectedExperience();
        delete m_feedbackWindowController.data();
    }
    if (!m_feedbackWindowController) {
        m_feedbackWindowController = new FeedbackWindowController(mainWindow);
        m_feedbackWindowController->selectExperience(m_experience);
        // The dialog is also the context object of both connections, so they end when it is
        // deleted.
        QObject::connect(m_feedbackWindowController->cancelButton(), &QPushButton::clicked,
                         m_feedbackWindowController, [this] { cancelFeedbackModalSheet(); });
        QObject::connect(m_feedbackWindowController->sendEmailButton(), &QPushButton::clicked,
                         m_feedbackWindowController, [this] { sendFeedback(); });
    }
    m_feedbackWindowController->feedbackTextView()->setPlainText(QString::fromLatin1(kPrompt));
    m_feedbackWindowController->open();
}

void FeedbackSheet::cancelFeedbackModalSheet()
{
    if (!m_feedbackWindowController)
        return;
    m_experience = m_feedbackWindowController->selectedExperience();
    m_feedbackWindowController->done(1);
}

void FeedbackSheet::sendFeedback()
{
    // Closing only hides the dialog, so its choice and text can still be read below.
    cancelFeedbackModalSheet();
    if (!m_feedbackWindowController)
        return;
    const ProductProfile& profile = DataCentre::profile();
    MailDraft draft;
    draft.to = QStringList{profile.supportEmail};
    draft.subject = kSubject.arg(profile.productDisplayName, profile.appVersion);
    // Both places are filled in one pass, so a "%1" or "%2" typed by the user stays plain text.
    draft.body = kBody.arg(m_feedbackWindowController->selectedExperience(),
                           m_feedbackWindowController->feedbackTextView()->toPlainText());
    MailComposer::compose(draft, m_feedbackWindowController->parentWidget());
}
