#pragma once

#include "app/import/ImportedPage.h"
#include "window/pages/PageMakingWindow.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <stop_token>
#include <thread>

class ImportPageWindowController;
class SKTAppDelegate;

// Page import from a web address: the import window, the job that downloads a published page and its
// pictures on a worker thread, and the steps that turn it into a page document on the GUI thread. The
// application delegate owns it and forwards its actions here.
class PageImport : public QObject {
    Q_OBJECT

public:
    // What the job hands back to the GUI thread.
    struct Fetched {
        enum Outcome { Imported, Refused, UnusableName, NotWritten, Stopped };
        Outcome outcome = Refused;
        QString pageText;
        QString pageName;
        ImportedPage::Kind kind;
        // received-pages/N/N: the page folder, with the page source beside it.
        QString pageFolder;
        // The addresses of the pictures the page names that could not be had.
        QStringList missingPictures;
    };

    explicit PageImport(SKTAppDelegate& delegate);
    // A running job is asked to stop and waited for.
    ~PageImport() override;

    // Null until the window was first shown.
    ImportPageWindowController* importPageWindowController() const;
    bool isImporting() const { return m_worker.joinable() && !m_finished; }

    // Shows the import window for the window the command was run from: its website takes the pages imported
    // until the command is run again.
    void showPageImport();
    // Completes the address in the field, opens the progress window and starts the job.
    void syncPage();
    void cancelImportView();

    // The job, on a worker thread: download, acceptance, the page source and its pictures in the
    // received-pages folder.
    static Fetched syncPageAction(const QString& address, int encodingSegment, std::stop_token stop);
    // Downloads the pictures the page text names into the page folder; answers the addresses of those it
    // could not have.
    static QStringList grabImages(const QString& pageFolder, const QString& pageText,
                                  const QString& pageAddress, std::stop_token stop);

Q_SIGNALS:
    // The job is over: imported, refused or abandoned.
    void importFinished();

private:
    void runInBackground(std::function<std::function<void()>(std::stop_token)> work);
    // The steps on the GUI thread: the fetched page is packed in its work folder, the packed page is opened
    // on trial, and only a page that opens is put where it belongs.
    void finishFetch(const Fetched& fetched);
    void finishPacking(bool packed, const Fetched& fetched);
    void finishPlacing(bool placed, const QString& target, const QStringList& missingPictures);
    // Ends the job with the alert.
    void refuse(const QString& message, const QString& informative);
    void endJob();
    void showImportedPage(const QString& target);

    SKTAppDelegate& m_delegate;
    QPointer<ImportPageWindowController> m_windowController;
    // The window the import window was last shown for, and the one the running job imports into.
    PageMakingWindow m_commandWindow;
    PageMakingWindow m_jobWindow;
    QString m_address;
    bool m_finished = true;
    std::jthread m_worker;
};
