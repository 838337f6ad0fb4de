#pragma once

#include "platform/RefusedClose.h"
#include "window/pages/PageMakingWindow.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class AddPhotoSettingsWindowController;
class FileCatalogSettingsWindowController;
class JobProgress;
class OutputFolder;
class PhotoCatalogSettingsWindowController;
class PhotoPages;
class QThread;
class SKTAppDelegate;
namespace DataCentre {
struct LeftOutFiles;
}
class SKTWindowController;

// The road of the catalogue products: the settings window of a new catalogue folder, the choice of the
// folder to scan, the scan on a worker thread, the summary, and then the report or grid written on a worker
// thread (or, for the photo-timeline product, the photo pages of the open website), ending with the closing
// alert. The application delegate owns it and answers the road's actions through it.
class CatalogueRoad : public QObject {
    Q_OBJECT

public:
    explicit CatalogueRoad(SKTAppDelegate& delegate);
    ~CatalogueRoad() override;

    // What a generator could not write or copy: the count and the first path.
    struct Failures {
        int count = 0;
        QString firstPath;
        void add(const QString& path);
        void add(const QStringList& paths);
    };

    QUrl catalogueInputFolder() const { return m_catalogueInputFolder; }
    FileCatalogSettingsWindowController* fileCatalogSettingsWindowController() const
    {
        return m_fileSettings.get();
    }
    PhotoCatalogSettingsWindowController* photoCatalogSettingsWindowController() const
    {
        return m_photoSettings.get();
    }
    AddPhotoSettingsWindowController* sharedAddPhotoSettingsWindowController() const
    {
        return m_addPhotoSettings.get();
    }
    PhotoPages& photoPages() const { return *m_photoPages; }
    // The document window the folder of photos was last chosen from: its website takes the photo pages.
    SKTWindowController* photoPagesWindow() const { return m_photoPagesWindow.window(); }

    // A fresh settings window for the new catalogue folder, as the product's mode says.
    void launchSimplifiedWindowController(const QString& folderPath);
    // The document window's own photo or video catalogue settings, made once per window and kept by it,
    // untitled; its catalogue folder is the window's website. Choosing the folder to scan in it makes its
    // choices the ones the catalogue is written with.
    void showPhotoCatalogSettings(SKTWindowController* window);
    void selectInputPhotoFolder();
    void generateGallery();
    void showAddPhotoSettings();
    // The closing alert; "Launch Now" opens the first page. `replaced` says what stood in the folder before.
    void launchGallery(const QString& firstPagePath, const Failures& failures, const QString& replaced = {});

private:
    struct GridJob;
    // The folder to scan, chosen from the window given: closing that window stops the road's jobs.
    void selectInputFolderFrom(QWidget* window);
    // Scans the chosen folder, leaving out the copies of the catalogue written into `catalogueFolder` (none
    // when empty) and of every catalogue it meets.
    void retrievePhotoFiles(const QString& catalogueFolder, JobProgress& progress);
    // The summary of the scan, saying what it left out.
    void doneCountingPhotos(const DataCentre::LeftOutFiles& leftOut);
    void generateFileGalleryCode(int skipSegment, const QString& outputFolder, JobProgress& progress);
    void generateGridCode(const GridJob& job, JobProgress& progress);
    // Job thread: the job was stopped by the user, or by a quit; the alert says what it did.
    void jobStopped(JobProgress& progress, const QString& message, const QString& text);
    // Runs the work on a thread of its own, which goes when the work is done. Closing the window the road
    // came from stops it as Cancel does, and is asked again once the job has told its end.
    void startJob(const std::shared_ptr<JobProgress>& progress, std::function<void()> work);
    // Puts the pages and copies written beside the catalogue folder (paths relative to it) in place of the
    // earlier catalogue's, taking away what of it they do not replace, and opens the closing alert, saying
    // what was replaced.
    void finishCatalogue(JobProgress& progress, std::unique_ptr<OutputFolder> output,
                         const QStringList& written, Failures failures);

    SKTAppDelegate& m_delegate;
    QUrl m_catalogueInputFolder;
    std::unique_ptr<FileCatalogSettingsWindowController> m_fileSettings;
    std::unique_ptr<PhotoCatalogSettingsWindowController> m_photoSettings;
    // The photo or video settings whose folder choice started the current scan.
    QPointer<PhotoCatalogSettingsWindowController> m_currentPhotoSettings;
    std::unique_ptr<AddPhotoSettingsWindowController> m_addPhotoSettings;
    std::unique_ptr<PhotoPages> m_photoPages;
    PageMakingWindow m_photoPagesWindow;
    // The window the folder to scan was chosen from, which the road's jobs came from.
    QPointer<QWidget> m_jobWindow;
    RefusedClose m_refusedClose;
    QList<QThread*> m_jobs;
};
