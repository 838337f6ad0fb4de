#pragma once

#include "document/core/DocumentResult.h"
#include "document/core/PageContent.h"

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
    };
    // `poster` is the object the save's notifications come from.
    // Every save asks `opening` first whether it may write over the page.
    PageSaving(PageContent& content, PageGeneration& generation, PageImageAssets& imageAssets,
               const PageOpening& opening, QObject& poster, Hooks hooks);

    // The Save command's work: the installed save step, which answers whether the page was saved; without
    // one the page is saved to its file, or to a file chosen in a save panel.
    void setSaveStep(std::function<bool()> step) { m_saveStep = std::move(step); }
    DocumentResult saveDocument();

    DocumentResult askPageToSaveItself();
    DocumentResult saveToURL(const QString& location);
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

private:
    // The save without an installed save step: to the document's file, or to one chosen in a save panel.
    DocumentResult savePageDocument();
    // The body of saveThisPage, which may break off with an exception.
    DocumentResult writePageDocument(const QString& location, int mode);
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
    const PageOpening& m_opening;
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
};
