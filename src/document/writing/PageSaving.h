#pragma once

#include "document/core/DocumentResult.h"
#include "document/core/PageContent.h"
#include "document/files/StoredPageSignature.h"
#include "document/writing/FileNameRules.h"

#include <QString>

#include <functional>
#include <optional>

class PageGeneration;
class PageImageAssets;
class PageOpening;
class QObject;

// Saving the page document: page file, style sheet, images and screenshots into the page's working folder,
// packed into the document's file; and renaming the page, which writes it under its new name. The saves
// answer what they came to and show nothing; a failed save leaves the document edited and the stored
// package as it was. The steps answer whether they did their job, and lastSaveError says why one did not.
class PageSaving {
public:
    // What the saving asks of the rest of the document.
    struct Hooks {
        // The window's title follows the document's file and the page's name.
        std::function<void()> updateWindowTitle;
        // The stored page document is not the one the page was last read from or written to: another
        // program stored it since (its state now is given), or renamed or removed it (none is given). The
        // user chooses; nothing is written before.
        std::function<StoredPageAnswer(const std::optional<StoredPageSignature>& stored)> storedPageChanged;
    };
    // `poster` is the object the save's notifications come from.
    // Every save asks `opening` first whether it may write over the page; `opening` reads the page again
    // when the user keeps a stored page another program changed.
    PageSaving(PageContent& content, PageGeneration& generation, PageImageAssets& imageAssets,
               PageOpening& opening, QObject& poster, Hooks hooks);

    // The Save command's work: the installed save step, which answers whether the page was saved; without
    // one the page is saved to its file, or to a file chosen in a save panel.
    void setSaveStep(std::function<bool()> step) { m_saveStep = std::move(step); }
    DocumentResult saveDocument();

    DocumentResult askPageToSaveItself();
    // The page as an output takes it. Where another program stored its document since this page read or
    // wrote it, the page is read again from it when it holds no edit here, and saved, asking as a save asks,
    // when it does. With `saveEdit` an edit here is saved in any case, for the outputs that read every page
    // from its document. Nothing else is written: a page without an edit stays as it is, and one that another
    // program renamed or removed goes as this page holds it. Failed when the page stays unsaved, by the user's
    // choice or a failed save, or could not be read again.
    DocumentResult pageAsStored(bool saveEdit);
    // The save of a page as it is left: another page opened in its window, the window left for another, the
    // page list read again. Only a page with an edit is written; one without is left as it was read, even
    // where its page written anew would read otherwise (a page another program stored, a copy read under its
    // new name, a page just made from a template).
    DocumentResult leavePage();
    DocumentResult saveToURL(const QString& location);
    // Saves the page to the location. Over the document it was read from, only while that document is
    // still the one it was read from or last written to, or after the user chose what to do.
    DocumentResult saveThisPage(const QString& location, int mode);
    // Whether the generated page text equals the page file it would be written to.
    bool compareSource(const QString& source) const;
    bool savePagePreparation();
    // Generates the page in the mode, writes the files it refers to, and the page file when it changed.
    bool savePageFile(int mode);
    bool directlySavePageFile(const QString& source);
    bool saveCSSFile();
    void clearTempFolder();
    // Writes the published page into the folder, "tempFiles" of the working folder when none is given.
    bool generatePublishVersion(const QString& folder = {});
    bool exportPublishVersion(const QString& path);
    // The stored page file W/P.ext, and the file publish writes (FTPUploadFlag 999) go to beside it, so
    // they never replace the working copy.
    QString storedPageFilePath() const;
    QString publishPageFilePath() const;
    // Why the last save step failed; empty after a success.
    QString lastSaveError() const { return m_lastSaveError; }

    // Renames the page and its page document: the page is written under the new name, and only once the
    // new page document is complete does the old one go. A failure leaves the page under its old name.
    bool renameFileName(const QString& newName);
    // Why the page cannot take the name: one the cleaning changes or the folder cannot hold, or one another
    // page has. None for a name the page may take, its own included.
    std::optional<FileNameRules::Refusal> renameRefusal(const QString& newName) const;

private:
    // Where the page document goes under the new name.
    QString renamedLocation(const QString& newName) const;
    // Whether the page holds what its stored document does not: an edit since it was read or saved, or a
    // page file written that the document does not hold yet.
    bool hasEdit() const;
    // The save without an installed save step: to the document's file, or to one chosen in a save panel.
    DocumentResult savePageDocument();
    DocumentResult saveToChosenFile();
    // The body of saveThisPage, which may break off with an exception. It writes nothing, and sets
    // m_storedPageChange, when the stored document it would write over was changed by another program.
    DocumentResult writePageDocument(const QString& location, int mode);
    // What another program did to the stored document since this page read or wrote it.
    struct StoredPageChange {
        // The document as that program left it; none when it is gone (renamed or removed).
        std::optional<StoredPageSignature> stored;
    };
    // Carries out the user's answer about a stored document another program changed or took away.
    DocumentResult answerStoredPageChange(const StoredPageChange& change, const QString& location, int mode);
    // Whether the page may go on from its stored document: true when no other program changed that document
    // since this page read or wrote it, or when the user, asked, replaced it or reopened it. A rename, which
    // writes the page under its new name and removes the stored document, asks this first.
    bool mayGoOnFromStoredPage();
    // The stored document at the location as another program left it, when it is no longer the one this page
    // was last read from or written to, or is gone; none when it is, or when nothing was remembered of it.
    std::optional<StoredPageChange> storedChangeAt(const QString& location) const;
    // The stored document at the location as this page last read or wrote it; none when it knows none.
    std::optional<StoredPageRecord> knownStoredPage(const QString& location) const;
    // The working copy's page file, by which the stored document's signature is remembered.
    QString workingCopyPageFile() const;
    // The files the last generated page refers to, into the page folder: with `storeImages` its image files,
    // and the style sheet, the local scripts and the background picture; files of the website's page folder
    // that no image uses any more go. False, with the reason in lastSaveError(), when the style sheet or a
    // picture could not be written.
    bool writePageFiles(const QString& pageName, bool storeImages);
    // A single page saved to a new place (its first save, or Save As; called for no other save) takes the
    // name of that document, whatever characters it holds, as opening names it: its working copy moves to
    // that name, so the page document holds the page under the name every later session gives it, and this
    // session exports it under that name too. Website pages keep the name their website gave them.
    void takeNameOfNewPlace(const QString& location);
    PageSettings& settings() const { return m_content.settings(); }

    PageContent& m_content;
    PageGeneration& m_generation;
    PageImageAssets& m_imageAssets;
    PageOpening& m_opening;
    QObject& m_poster;
    Hooks m_hooks;
    std::function<bool()> m_saveStep;
    QString m_lastSaveError;
    // The page a save has generated already, while that save writes it.
    struct GeneratedPage {
        QString pageName;
        int mode = 0;
        QString source;
    };
    std::optional<GeneratedPage> m_generatedForSave;
    // The stored document as the last save attempt found it, when another program had changed or taken it.
    std::optional<StoredPageChange> m_storedPageChange;
};
