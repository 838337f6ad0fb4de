#pragma once

#include <QPointer>
#include <QString>

class FeedbackWindowController;
class QWidget;

// Feedback about the product: the sheet asks for the overall experience and a text, and the message goes to
// the user's mail program addressed to the product's support address, to be sent from there. The
// application delegate keeps one and forwards its actions.
class FeedbackSheet {
public:
    static inline const char* const kPrompt = "Please tell us how we can improve.  Thanks.";

    FeedbackSheet();
    ~FeedbackSheet();

    // Made at the first opening over a window, and again when that window has gone; null before.
    FeedbackWindowController* feedbackWindowController() const;

    // Opens the sheet over the window with the prompt in place of the last text; the experience chosen
    // last stays chosen.
    void launchFeedbackModalSheet(QWidget* mainWindow);
    void cancelFeedbackModalSheet();
    // Closes the sheet and hands the message to the mail program: subject "Feedback - <product> v<version>",
    // the chosen experience and the text in a plain-text body.
    void sendFeedback();

private:
    // The sheet belongs to the window it is shown over and goes with it; the experience chosen is kept here
    // for the next sheet.
    QPointer<FeedbackWindowController> m_feedbackWindowController;
    QString m_experience;
};
