#pragma once

#include "publish/upload/PublishItems.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class DocumentUpload;
class QAction;
class WorkFolder;
class SKTDocument;
class SKTWindowController;

// Publishing the open page, the whole website it belongs to, or files the user chooses: the checks and the
// confirmation on the GUI thread, the page written for publishing, its copy in the page's encoding in a
// folder of the job's own, the item list, and then the document's upload. The slots are menu actions.
class DocumentPublish : public QObject {
    Q_OBJECT

public:
    DocumentPublish(SKTDocument& document, DocumentUpload& upload);
    ~DocumentPublish() override;

    // The page publish: form and saved checks, confirmation, the page written, its items sent. False when
    // it ended before a job started.
    bool prepforUpload();
    // The folder the running job's page copies are in; empty before the first publish.
    QString jobFolderPath() const;

    // Whether a website action can act: the window lists pages.
    Q_INVOKABLE bool validateMenuItem(QAction* item);

public Q_SLOTS:
    void publishSinglePageWithImages();
    void publishSinglePageNoImages();
    void publishWebsiteWithImages();
    void publishWebsiteNoImages();
    void selectDocumentsToUpload();

private:
    bool confirmUpload(const QString& informative) const;
    // The confirmation of the page publish, naming the page and a form's response addresses.
    bool confirmPageUpload();
    // A fresh folder for the job's copies under "tempFiles"; null after telling the user why not.
    QString newJobFolder();
    // False, after telling the user, while a job of this document runs.
    bool refuseWhileUploading() const;
    SKTWindowController* window() const;
    bool publishAllPages();
    // Before the website's pages go out (and before the open page is saved for them): its forms without a
    // response address, as stored, are named, and the user fixes the first, goes on or cancels. True to go
    // on.
    bool websiteFormsMayGoOut() const;
    // The website's pages as the job sends them, their copies written into the job's folder while the
    // progress window counts them. None, after telling the user, when one could not be written or the user
    // cancelled.
    std::optional<QList<PublishItems::SitePage>> preparePages(const SKTWindowController& shown,
                                                              const QString& jobFolder);
    void showPublishFailure(const QString& reason) const;

    SKTDocument& m_document;
    DocumentUpload& m_upload;
    std::unique_ptr<WorkFolder> m_jobFolder;
};
