/*
 * Opens the feedback sheet over a window, works its real widgets and checks the mail draft that
 * comes out. A responder set on `MailComposer` collects the drafts in a list, which the tests read
 * after a click on the send or cancel button. The product name, version and address in the draft
 * come from the shared profile, so the fixture fills the profile first and resets it afterwards.
 */
#include "platform/MailComposer.h"
#include "profile/DataCentre.h"
#include "publish/feedback/FeedbackSheet.h"
#include "publish/feedback/FeedbackWindowController.h"
#include "support/VelkTest.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// The feedback sheet hands its message to the mail program.
namespace {

class FeedbackSheetTest : public VelkTest {
protected:
    void SetUp() override
    {
        VelkTest::SetUp();
        ProductProfile& profile = DataCentre::mutableProfile();
        profile.productDisplayName = QStringLiteral("HTML Velk Pro");
        profile.appVersion = QStringLiteral("3.2");
        profile.supportEmail = QStringLiteral("support@velk.app");
        // The lambda holds `this`, so `TearDown` has to remove it while the fixture still exists;
        // otherwise a later draft would be written to a destroyed list.
        MailComposer::setResponder([this](const MailDraft& draft) {
            drafts << draft;
            return true;
        });
        mainWindow.show();
    }
    void TearDown() override
    {
        MailComposer::setResponder({});
        DataCentre::resetProfile();
        VelkTest::TearDown();
    }

    // Members are destroyed in reverse order, so `feedback` goes before the window that its sheet
    // has as parent.
    QWidget mainWindow;
    FeedbackSheet feedback;
    QList<MailDraft> drafts;
};

TEST_F(FeedbackSheetTest, TheMessageGoesToTheSupportAddressWithTheTextIntact)
{
    feedback.launchFeedbackModalSheet(&mainWindow);
    FeedbackWindowController* sheet = feedback.feedbackWindowController();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet->feedbackTextView()->toPlainText(), QStringLiteral("Please tell us how we can improve.  Thanks."));
    sheet->experienceMatrix()->findChild<QRadioButton*>(QStringLiteral("experience1"))->click();
    // HTML escaping would change `<` and `&`, and a later `QString::arg` would fill in the `%1`,
    // so this text arrives intact only if neither touches it.
    sheet->feedbackTextView()->setPlainText(QStringLiteral("a < b & c %1"));
    QTest::mouseClick(sheet->sendEmailButton(), Qt::LeftButton);

    EXPECT_FALSE(sheet->isVisible());
    ASSERT_EQ(drafts.size(), 1);
    EXPECT_EQ(drafts.first().to, QStringList{QStringLiteral("support@velk.app")});
    EXPECT_EQ(drafts.first().subject, QStringLiteral("Feedback - HTML Velk Pro v3.2"));
    EXPECT_EQ(drafts.first().body,
              QStringLiteral("Experience summary:\nGood\n\nFeedback details:\na < b & c %1"));
    EXPECT_TRUE(drafts.first().attachments.isEmpty());
}

TEST_F(FeedbackSheetTest, ReopeningShowsThePromptAndKeepsTheExperience)
{
    feedback.launchFeedbackModalSheet(&mainWindow);
    FeedbackWindowController* sheet = feedback.feedbackWindowController();
    sheet->experienceMatrix()->findChild<QRadioButton*>(QStringLiteral("experience3"))->click();
    sheet->feedbackTextView()->setPlainText(QStringLiteral("draft"));
    QTest::mouseClick(sheet->cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_TRUE(drafts.isEmpty());

    feedback.launchFeedbackModalSheet(&mainWindow);
    // Over the same window the controller is reused: the text goes back to the prompt, while the
    // chosen experience stays.
    EXPECT_EQ(feedback.feedbackWindowController(), sheet);
    EXPECT_EQ(sheet->feedbackTextView()->toPlainText(), QStringLiteral("Please tell us how we can improve.  Thanks."));
    EXPECT_EQ(sheet->selectedExperience(), QStringLiteral("Poor"));

    // Over another window the sheet is made again, the choice kept.
    QWidget other;
    other.show();
    feedback.launchFeedbackModalSheet(&other);
    EXPECT_EQ(feedback.feedbackWindowController()->parentWidget(), &other);
    EXPECT_EQ(feedback.feedbackWindowController()->selectedExperience(), QStringLiteral("Poor"));
}

TEST_F(FeedbackSheetTest, WithNoExperienceChosenTheSummaryIsEmpty)
{
    feedback.launchFeedbackModalSheet(&mainWindow);
    QTest::mouseClick(feedback.feedbackWindowController()->sendEmailButton(), Qt::LeftButton);
    ASSERT_EQ(drafts.size(), 1);
    // With no choice the summary line is blank, which leaves three line breaks between the two
    // headings. The untouched prompt goes out as the details.
    EXPECT_EQ(drafts.first().body, QStringLiteral("Experience summary:\n\n\nFeedback details:\nPlease tell us how we can "
                                                  "improve.  Thanks."));
}

TEST_F(FeedbackSheetTest, TheSheetGoesWithItsWindow)
{
    {
        QWidget shortLived;
        shortLived.show();
        feedback.launchFeedbackModalSheet(&shortLived);
    }
    // Qt deletes the child sheet along with its parent, so the getter has to return null here
    // instead of a dangling pointer, and the next launch has to build a new sheet.
    EXPECT_EQ(feedback.feedbackWindowController(), nullptr);
    feedback.launchFeedbackModalSheet(&mainWindow);
    EXPECT_TRUE(feedback.feedbackWindowController()->isVisible());
}

} // namespace
