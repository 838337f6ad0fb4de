#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Every alert of the program that offers more than one answer is one of these questions, kept in one table,
// so each says which of its answers keeps everything as it is: that is the answer Escape and the close box
// give. A question whose every answer changes something names none, and Escape and the close box then give
// no answer at all. An alert of one answer needs no entry (Alert builds it from its texts).
enum class Question {
    // Files and folders chosen in panels
    ReplaceChosenFile,
    // Application: websites, catalogues, import, help and editions
    ReplaceWebsiteFolder,
    MakeCatalogueAgain,
    OpenAnotherFolder,
    PreviewPhotoCollection,
    LeaveOutPhotosAlreadyIn,
    CatalogueSummary,
    LaunchCatalogue,
    ReplaceImportedPage,
    Promotion,
    Help,
    IOSEdition,
    VetEdition,
    AllMyWendrils2,
    RevertToSaved,
    // Page documents
    SaveChanges,
    SaveImagesAgain,
    StoredPageChanged,
    StoredPageGone,
    KeepPublishExtension,
    ResponseEmailBeforeUpload,
    ResponseEmailReminder,
    GroupFormsWithoutAddressExport,
    GroupFormsWithoutAddressPublish,
    // Document windows
    ChangeTemplate,
    RefreshDesigns,
    RefreshPages,
    RefreshFoldingTabs,
    ShowExportedSourceFiles,
    DeletePage,
    DuplicatePage,
    CopyDroppedPage,
    // Canvas
    DeleteSectionContents,
    // Publishing, export and mail
    SaveIncompleteFTPSettings,
    TestFTPConnection,
    ViewFTPTestLog,
    FastPDFExport,
    CheckSMTPSettings,
    ViewMailErrorLog,
    ChangeImageHost,
    ConfigureImageFTP,
    SendTestMail,
    ConfirmUpload,
    RecommendPublishAll,
    GenerateLinks,
    ViewUploadLog,
    LeaveOutObjects,
    SaveBeforeExport,
    ReplaceExport,
    ShowExportedPage,
    // Printing and personalised designs
    GeneratePersonalizedDesigns,
    UseDesign,
    ReplaceEarlierDesigns,
    MultiDocumentMode,
    CardTab,
    BusinessCardPrint,
    LeaveOutMergeSources,
};

struct QuestionText {
    static constexpr int kNoKeepingAnswer = -1;

    Question question;
    QString message;     // where it names something (a file, a count), "%1" stands for it
    QStringList buttons; // the answers in order, the first the default; three at most
    int keeping;         // the index of the answer that keeps everything as it is, or kNoKeepingAnswer
};

namespace Questions {

// The table, one entry per question.
const QList<QuestionText>& all();

const QuestionText& of(Question question);

} // namespace Questions
