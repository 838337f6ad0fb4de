/*
 * Checks the wording, the order of the answers and the Escape answer of the program's questions
 * against a list kept by hand, first by asking the alert and then by working real message boxes.
 * cases() feeds both table tests: one compares it with Questions and Alert, the other shows every
 * alert twice through actOnBox, once for Escape and once for the close box. Answers are button
 * indices, so the order of a row's buttons matters as much as their texts. Two further tests cover
 * alerts of one answer and what gets recorded about a question.
 */
#include "platform/Questions.h"
#include "platform/Alert.h"
#include "support/VelkTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <type_traits>

// Every alert of the program with more than one answer: its message, its answers, and the answer Escape and
// the close box give, which keeps everything as it is. Where every answer changes something, Escape and the
// close box give none and the box stays until the user picks one.

namespace {

// No alert of several answers is built from loose texts: each is a question of the table.
static_assert(!std::is_constructible_v<Alert, QString, QString, QStringList>);

// Null rather than an empty string, so a plain test of the pointer picks out a row without an
// Escape answer; for such a row keepingButton() has to be -1.
const char* const kNone = nullptr;

// One expected question. The message is UTF-8 and keeps its %1, since it is compared before a
// subject is filled in. The buttons stand in answer order: in {"Yes", "No", "Cancel"} the answer 2
// is Cancel. The escape text has to match one of the buttons letter for letter, because its index
// is looked up by exact comparison.
struct QuestionCase {
    Question question;
    const char* message;
    QStringList buttons;
    const char* escape; // the answer Escape and the close box give, or kNone
};

// Builds the list on the first call and hands out the same one from then on, so the reference
// stays good while the tests loop over it.
const QList<QuestionCase>& cases()
{
    using Q = Question;
    // The first test wants as many rows here as Questions has entries, so a new question needs a
    // new row. The Escape answer is not tied to a position: it is index 1 of {"Replace",
    // "Cancel"}, index 0 for SaveImagesAgain and the middle one of three for StoredPageGone.
    // StoredPageChanged is the one row with kNone.
    static const QList<QuestionCase> all = {
        {Q::ReplaceChosenFile, "\"%1\" already exists.", {"Replace", "Cancel"}, "Cancel"},
        {Q::ReplaceWebsiteFolder, "Confirm replacing folder \"%1\"", {"Yes", "Cancel"}, "Cancel"},
        {Q::MakeCatalogueAgain, "Make the catalogue in \"%1\" again?", {"Make Again", "Cancel"}, "Cancel"},
        {Q::OpenAnotherFolder, "No compatible files found", {"Open Another Folder", "Cancel"}, "Cancel"},
        {Q::PreviewPhotoCollection,
         "Photos Added To Collection",
         {"Proceed", "Not right now"},
         "Not right now"},
        {Q::LeaveOutPhotosAlreadyIn,
         "%1 of these photos are already in the collection.",
         {"Leave Them Out", "Add Them Again"},
         "Leave Them Out"},
        {Q::CatalogueSummary, "Summary", {"Next", "Cancel"}, "Cancel"},
        {Q::LaunchCatalogue, "Done!", {"Launch Now", "Dismiss"}, "Dismiss"},
        {Q::ReplaceImportedPage,
         "A page named \"%1\" is already in this website.",
         {"Replace", "Cancel"},
         "Cancel"},
        {Q::Promotion, "%1", {"Learn more", "Cancel"}, "Cancel"},
        {Q::Help, "Need help with this App?", {"Support Website", "Email", "Cancel"}, "Cancel"},
        {Q::IOSEdition, "iOS Edition", {"iOS Edition", "OK"}, "OK"},
        {Q::VetEdition, "All My Wendrils Vet Edition", {"Learn More", "Cancel"}, "Cancel"},
        {Q::AllMyWendrils2, "All My Wendrils 2", {"Learn more", "Cancel"}, "Cancel"},
        {Q::RevertToSaved,
         "Do you want to revert to the most recently saved version of this document?",
         {"Revert", "Cancel"},
         "Cancel"},
        {Q::SaveChanges, "This file has changed", {"Yes", "No", "Cancel"}, "Cancel"},
        {Q::SaveImagesAgain, "Could not save image", {"Try again", "Ignore"}, "Try again"},
        {Q::StoredPageChanged,
         "This page was changed by another program",
         {"Save As...", "Reopen Stored Version", "Replace Stored Version"},
         kNone},
        {Q::StoredPageGone,
         "This page was renamed or removed by another program",
         {"Save As...", "Keep Unsaved", "Save Under Old Name"},
         "Keep Unsaved"},
        {Q::KeepPublishExtension, "File Extension Update", {"Keep default", "Change it"}, "Keep default"},
        {Q::ResponseEmailBeforeUpload, "Check Form Response Email", {"Form Settings", "Cancel"}, "Cancel"},
        {Q::ResponseEmailReminder, "Check Form Response Email", {"OK", "Form Settings"}, "OK"},
        {Q::GroupFormsWithoutAddressExport, "Check Form Response Email",
         {"Form Settings", "Export Anyway", "Cancel"}, "Cancel"},
        {Q::GroupFormsWithoutAddressPublish, "Check Form Response Email",
         {"Form Settings", "Publish Anyway", "Cancel"}, "Cancel"},
        {Q::ChangeTemplate, "Template Selection Changed", {"Change", "Cancel"}, "Cancel"},
        {Q::RefreshDesigns, "Would you like to refresh all designs?", {"Yes", "No"}, "No"},
        {Q::RefreshPages, "Would you like to refresh all pages?", {"Yes", "No"}, "No"},
        {Q::RefreshFoldingTabs, "Would you like to refresh other folding tabs?", {"Yes", "No"}, "No"},
        {Q::ShowExportedSourceFiles, "Export Complete", {"Show Exported Folder", "OK"}, "OK"},
        {Q::DeletePage, "Confirm File Deletion", {"Delete", "Cancel"}, "Cancel"},
        {Q::DuplicatePage, "Confirm File Duplication", {"Copy", "Cancel"}, "Cancel"},
        {Q::CopyDroppedPage, "Copying New Page", {"Proceed", "Cancel"}, "Cancel"},
        {Q::DeleteSectionContents, "Delete", {"Delete All", "Skip Sections"}, "Skip Sections"},
        {Q::SaveIncompleteFTPSettings,
         "Required Values Incomplete",
         {"Check Settings Again", "Save Anyways"},
         "Check Settings Again"},
        {Q::TestFTPConnection, "Would you like to test connection?", {"Yes", "Cancel"}, "Cancel"},
        {Q::ViewFTPTestLog, "Upload Failed - Please Check Settings", {"View Connection Log", "OK"}, "OK"},
        {Q::FastPDFExport, "Fast Export", {"Proceed", "Cancel"}, "Cancel"},
        {Q::CheckSMTPSettings,
         "Sender SMTP Settings Incomplete",
         {"Check SMTP Settings", "Dismiss"},
         "Dismiss"},
        {Q::ViewMailErrorLog,
         "Oops, we seem to have run into an error",
         {"View Error Log", "Cancel"},
         "Cancel"},
        {Q::ChangeImageHost, "Image Host Set", {"Change Image Host Settings", "OK"}, "OK"},
        {Q::ConfigureImageFTP, "FTP Selected", {"Configure FTP Settings", "OK"}, "OK"},
        {Q::SendTestMail, "Test Settings", {"Proceed", "Cancel"}, "Cancel"},
        {Q::ConfirmUpload, "Confirm Upload", {"Proceed", "Cancel"}, "Cancel"},
        {Q::RecommendPublishAll,
         "Recommend Publish All",
         {"Publish All", "Quick Refresh", "Cancel"},
         "Cancel"},
        {Q::GenerateLinks, "Upload Complete!", {"Generate Links to Uploaded Files", "Cancel"}, "Cancel"},
        {Q::ViewUploadLog, "Uhoh!  We have a problem", {"View Connection Log", "OK"}, "OK"},
        {Q::LeaveOutObjects, "Some objects are not inside a section", {"Continue", "Cancel"}, "Cancel"},
        {Q::SaveBeforeExport, "Document Not Saved", {"Save", "Cancel"}, "Cancel"},
        {Q::ReplaceExport, "File Name Conflict", {"Replace", "Cancel"}, "Cancel"},
        {Q::ShowExportedPage, "Export Complete", {"Show Folder With Export Files", "OK"}, "OK"},
        {Q::GeneratePersonalizedDesigns, "%1 records selected", {"Generate", "Dismiss"}, "Dismiss"},
        {Q::UseDesign, "Nothing to personalize", {"Use Design", "Cancel"}, "Cancel"},
        {Q::ReplaceEarlierDesigns, "Replace Earlier Designs?", {"Replace", "Keep Both", "Cancel"}, "Cancel"},
        {Q::MultiDocumentMode,
         "Please launch editor in multi-document mode",
         {"Open in multi-document mode", "Dismiss"},
         "Dismiss"},
        {Q::CardTab, "Preview and print Card", {"Front and Back", "Inside", "Cancel"}, "Cancel"},
        {Q::BusinessCardPrint,
         "Preview and print Card",
         {"Print A Single Card", "Print Full Sheet", "Cancel"},
         "Cancel"},
        {Q::LeaveOutMergeSources,
         "Leave out the designs with unfilled tags?",
         {"Leave Out", "Print All", "Cancel"},
         "Cancel"},
    };
    return all;
}

// Labels a row in the failure output. The message alone would not do, as some rows share one:
// "Check Form Response Email" stands in four, told apart by their buttons, as in "Check Form
// Response Email [OK|Form Settings]".
std::string nameOf(const QuestionCase& c)
{
    return QString::fromUtf8(c.message).toStdString() + " [" + c.buttons.join(u'|').toStdString() + "]";
}

class QuestionsTest : public VelkTest {};

// What became of one real box: the answer it gave, and whether it was still up after the act.
struct BoxOutcome {
    // -2 is neither a button index nor the -1 that keepingButton() gives for no answer, so an
    // outcome not filled in can not pass for a real one.
    int answer = -2;
    bool stayed = false;
};

// Shows the alert's box as the user meets it and does the act on it once it is up; a box still up afterwards
// is answered by its default button.
BoxOutcome actOnBox(const Alert& alert, const std::function<void(QMessageBox&)>& act)
{
    BoxOutcome outcome;
    // Queued before runModal() blocks, and run by the event loop of the box once that starts. The
    // captured locals are still alive then, because this function waits for runModal() to return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The cast gives null both when no modal window is up and when the one that is up is no
        // message box.
        if (!box) {
            ADD_FAILURE() << "no box";
            return;
        }
        act(*box);
        // Read straight after the act, before the click below hides the box and makes both cases
        // look the same.
        outcome.stayed = box->isVisible();
        // A box that withstood the act would keep runModal() waiting for good, so it is answered
        // here. The answer then comes from the default button and not from the act, which is why
        // stayed has to be checked along with it.
        if (outcome.stayed)
            box->defaultButton()->click();
    });
    outcome.answer = alert.runModal();
    return outcome;
}

// Sends the key to the child of the box that holds the focus, as typing would, or to the box
// itself when none does.
void pressEscape(QMessageBox& box)
{
    QTest::keyClick(box.focusWidget() ? box.focusWidget() : &box, Qt::Key_Escape);
}

// close() sends a close event, which a QMessageBox refuses when it has no escape button. Hiding
// the box instead would get past that refusal and prove nothing.
void closeBox(QMessageBox& box)
{
    box.close();
}

TEST_F(QuestionsTest, EveryQuestionOfThreeOrTwoAnswersNamesTheAnswerEscapeGives)
{
    // The loop below looks up just the questions listed in cases(), so one that is in the table
    // alone shows up in this count and nowhere else.
    ASSERT_EQ(Questions::all().size(), cases().size());
    for (const QuestionCase& c : cases()) {
        SCOPED_TRACE(nameOf(c));
        const QuestionText& text = Questions::of(c.question);
        EXPECT_EQ(text.message, QString::fromUtf8(c.message));
        EXPECT_EQ(text.buttons, c.buttons);
        const Alert alert(c.question);
        // The alert has to keep the order of the table, because the indices worked out from
        // c.buttons, here and in the next test, are taken as its answers.
        EXPECT_EQ(alert.effectiveButtons(), c.buttons);
        // LeaveOutPhotosAlreadyIn expects 0, SaveChanges expects 2 and StoredPageChanged expects
        // -1.
        EXPECT_EQ(alert.keepingButton(), c.escape ? c.buttons.indexOf(QString::fromUtf8(c.escape)) : -1);
        // One answer is no choice; an alert of that kind is built from texts, as in the test of
        // one answer below.
        EXPECT_GE(c.buttons.size(), 2);
        EXPECT_LE(c.buttons.size(), 3);
    }
}

TEST_F(QuestionsTest, EscapeAndTheCloseBoxGiveTheAnswerThatKeepsEverythingOrNone)
{
    // Without a responder runModal() has to put up a real box, which is what actOnBox looks for.
    Alert::setResponder({});
    for (const QuestionCase& c : cases()) {
        SCOPED_TRACE(nameOf(c));
        const Alert alert(c.question, QStringLiteral("What the question is about."));
        // Each pass runs the same alert again, so running it once must not use it up.
        for (const auto& act : {pressEscape, closeBox}) {
            const BoxOutcome outcome = actOnBox(alert, act);
            if (c.escape) {
                EXPECT_FALSE(outcome.stayed);
                EXPECT_EQ(outcome.answer, c.buttons.indexOf(QString::fromUtf8(c.escape)));
            } else {
                // Neither act may close the box. The answer is then the click of actOnBox on the
                // default button, so this also pins the first button as the default.
                EXPECT_TRUE(outcome.stayed);
                EXPECT_EQ(outcome.answer, Alert::FirstButton);
            }
        }
    }
}

// An alert of one answer is left by Escape and the close box with that answer.
TEST_F(QuestionsTest, EscapeAndTheCloseBoxLeaveAnAlertOfOneAnswer)
{
    Alert::setResponder({});
    // An alert given no button title still has its one answer, at index 0, and must be left the
    // same way as one with a title.
    for (const QString& button : {QString(), QStringLiteral("Dismiss")}) {
        const Alert alert(QStringLiteral("Not able to open"), QStringLiteral("This file can not be opened."),
                          button);
        EXPECT_EQ(alert.keepingButton(), 0);
        for (const auto& act : {pressEscape, closeBox}) {
            const BoxOutcome outcome = actOnBox(alert, act);
            EXPECT_FALSE(outcome.stayed);
            EXPECT_EQ(outcome.answer, Alert::FirstButton);
        }
    }
}

// A question's message names what it is about, and the responder sees which answer Escape gives.
TEST_F(QuestionsTest, ARecordedQuestionNamesItsSubjectAndTheAnswerEscapeGives)
{
    // The responder is not cleared here, so both alerts land in alerts.records() in the order they
    // run. The list fills the %1 of the message with "home.velk".
    Alert(Question::ReplaceChosenFile, QStringLiteral("Do you want to replace it?"),
          {QStringLiteral("home.velk")})
        .runModal();
    Alert(Question::StoredPageChanged).runModal();
    ASSERT_EQ(alerts.records().size(), 2);
    EXPECT_EQ(alerts.records()[0].message, QStringLiteral("\"home.velk\" already exists."));
    EXPECT_EQ(alerts.records()[0].escape, QStringLiteral("Cancel"));
    // Null marks a question without an Escape answer.
    EXPECT_TRUE(alerts.records()[1].escape.isNull());
}

} // namespace
