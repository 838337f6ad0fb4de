#pragma once

#include "profile/VelkFileHelper.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <memory>

class JobProgress;
class QThread;
class SKTWindowController;
struct PhotoPicture;

// The photo pages of the photo-timeline product: the scanned photos, oldest first, each placed with its
// caption on the page of its day in the open website, then an "index" page with a site map. Photos are
// decoded on worker threads; every change to the document and the canvas happens on the GUI thread in the
// order of the photos, while the canvas is paused and the window does not repaint. Photos the collection
// holds already are left out unless the user asks to add them again. The progress window's Cancel stops the
// run after the photo being placed; closing the window (or quitting) stops it in the same way before the
// window asks anything, and in every case what was placed is saved, the summary lists its days and an alert
// tells how many photos were added (a stopped run tells it first, then saves and writes). A run killed
// before it wrote the summary, or stopped by the program's quit, leaves a mark in the website folder, and
// the next opening of the website writes the summary for the day pages there.
class PhotoPages : public QObject {
    Q_OBJECT

public:
    struct Choices {
        bool thumbnail = true;
        bool filePath = false;
        bool timestamp = false;
    };

    PhotoPages();
    ~PhotoPages() override;

    bool isRunning() const { return m_run != nullptr; }
    // Starts the run over the window with the records of the last scan; nothing while a run goes on.
    void generatePhotoPages(SKTWindowController* window, const Choices& choices);
    // The website just opened in the window: the summary a killed run left unwritten is written now, and the
    // page shown before is shown again.
    void writeSummaryLeftDue(SKTWindowController& window);

    // Places one photo and its caption at y on the current page; answers the photo's bottom edge.
    static int addPhotoToPage(SKTWindowController& window, const PhotoPicture& photo, int y,
                              const QDateTime& date, const Choices& choices);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Run;
    void prepPhotos();
    // Job thread: leaves out the photos the collection holds already, unless the user asks to add them
    // again.
    void leaveOutPhotosAlreadyIn();
    // GUI thread: whether the user leaves out the photos the collection holds already.
    bool leavesOutPhotosAlreadyIn(int found) const;
    // GUI thread: ends the run at once, its photos placed so far saved, and waits until it has ended.
    void finishBeforeClosing();
    // GUI thread: waits for the preparation to end, answering what it waits on meanwhile.
    void waitForPreparation();
    // GUI thread: the page of the record's day is current, and the photo goes on it.
    void placePhoto(const VelkFileHelper& record, const PhotoPicture& photo);
    // GUI thread: makes a page of the record's day current, below the photos of the day's last page, or a
    // new page when that one is full; answers whether a page of the day is current.
    bool enterDay(const VelkFileHelper& record);
    bool openDayPage(const VelkFileHelper& record, int part);
    bool startDayPage(const VelkFileHelper& record, int part);
    // The day page's title and heading, on the page in the window.
    void headDayPage(const VelkFileHelper& record, int part);
    QString dayPagePath(const QString& day, int part) const;
    // The first part after the given one that names no page yet.
    int nextFreePart(const QString& day, int after) const;
    // Whether a photo of these pixels and placed height, with its caption, leaves the current page within
    // what opening allows and no taller than the product's canvas.
    bool hasRoom(qint64 pixels, int height) const;
    // GUI thread: a page of a fixed size grows to hold every object the run put on it.
    void growPageToHoldItsObjects();
    // GUI thread: the run's end. A stopped run says what it placed first and saves its page while that is
    // read, then writes the summary; a quit leaves the summary to the collection's next opening.
    void restoreDrawGraphicFlag();
    // What the closing alerts say besides the count: photos left out, pages continued or not saved.
    QString details() const;
    void tellStop(SKTWindowController& window);
    // What of the last page and the summary could not be written once the stop had been told.
    void tellFailuresAfterStop(SKTWindowController& window);
    void generateIndexSheet();
    // GUI thread: saves the current page, counting a failure.
    void saveCurrentPage();

    std::unique_ptr<Run> m_run;
    QThread* m_thread = nullptr;
    // Set when the product quits during a run: the preparation places nothing further and ends.
    std::atomic_bool m_stopping = false;
};
