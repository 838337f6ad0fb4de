#include "platform/Questions.h"

#include <algorithm>

namespace {

// One question as written: its answers, and the one that keeps everything as it is, by title.
struct Row {
    Question question;
    const char* message;
    const char* buttons[3]; // the third null where there are two
    const char* keeping;    // kNone where every answer changes something
};

constexpr const char* kNone = nullptr;

// The answers that keep everything are the ones that cancel, dismiss, keep or only close the box; where the
// first answer is the default and writes nothing (an "OK" beside a way to go on), it is that one. A delete
// asked about sections keeps them by skipping them: the objects chosen besides go, as the user asked.
using Q = Question;
const Row kRows[] = {
    {Q::ReplaceChosenFile, "\"%1\" already exists.", {"Replace", "Cancel"}, "Cancel"},
    {Q::ReplaceWebsiteFolder, "Confirm replacing folder \"%1\"", {"Yes", "Cancel"}, "Cancel"},
    {Q::MakeCatalogueAgain, "Make the catalogue in \"%1\" again?", {"Make Again", "Cancel"}, "Cancel"},
    {Q::OpenAnotherFolder, "No compatible files found", {"Open Another Folder", "Cancel"}, "Cancel"},
    {Q::PreviewPhotoCollection, "Photos Added To Collection", {"Proceed", "Not right now"}, "Not right now"},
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
    // Trying again writes nothing now: it only has the next save write everything.
    {Q::SaveImagesAgain, "Could not save image", {"Try again", "Ignore"}, "Try again"},
    // Each answer writes a file or drops this window's edits: the user chooses.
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
    {Q::GroupFormsWithoutAddressExport, "Check Form Response Email", {"Form Settings", "Export Anyway", "Cancel"},
     "Cancel"},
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
    {Q::CheckSMTPSettings, "Sender SMTP Settings Incomplete", {"Check SMTP Settings", "Dismiss"}, "Dismiss"},
    {Q::ViewMailErrorLog, "Oops, we seem to have run into an error", {"View Error Log", "Cancel"}, "Cancel"},
    {Q::ChangeImageHost, "Image Host Set", {"Change Image Host Settings", "OK"}, "OK"},
    {Q::ConfigureImageFTP, "FTP Selected", {"Configure FTP Settings", "OK"}, "OK"},
    {Q::SendTestMail, "Test Settings", {"Proceed", "Cancel"}, "Cancel"},
    {Q::ConfirmUpload, "Confirm Upload", {"Proceed", "Cancel"}, "Cancel"},
    {Q::RecommendPublishAll, "Recommend Publish All", {"Publish All", "Quick Refresh", "Cancel"}, "Cancel"},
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

QuestionText textOf(const Row& row)
{
    QuestionText text{row.question, QString::fromUtf8(row.message), {}, QuestionText::kNoKeepingAnswer};
    for (const char* button : row.buttons) {
        if (button)
            text.buttons << QString::fromUtf8(button);
    }
    if (row.keeping) {
        text.keeping = int(text.buttons.indexOf(QString::fromUtf8(row.keeping)));
        if (text.keeping < 0)
            qFatal("The question \"%s\" keeps by an answer it does not offer", row.message);
    }
    return text;
}

} // namespace

namespace Questions {

const QList<QuestionText>& all()
{
    static const QList<QuestionText> questions = [] {
        QList<QuestionText> texts;
        for (const Row& row : kRows)
            texts << textOf(row);
        return texts;
    }();
    return questions;
}

const QuestionText& of(Question question)
{
    const QList<QuestionText>& questions = all();
    const auto found =
        std::find_if(questions.cbegin(), questions.cend(),
                     [question](const QuestionText& entry) { return entry.question == question; });
    if (found == questions.cend())
        qFatal("Question %d has no entry in the table of questions", int(question));
    return *found;
}

} // namespace Questions
