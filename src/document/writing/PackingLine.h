#pragma once

#include "profile/services/PngBands.h"

#include <QFuture>
#include <QList>
#include <QString>
#include <QThreadPool>

#include <deque>
#include <functional>

class DocumentWindow;

// Packs page documents behind the saves that wrote their working copies. While a line is open for a window,
// a save of its page draws its screenshots and writes its working copy as always, then hands the rest
// (waiting for the screenshots, packing the page folder into the document, flushing it to the disk) to the
// line and returns, so the next page is made while this one is packed. A save through a line has not stored
// its document when it returns: only work that reads every packing's outcome before it tells the user what it
// made opens one (a merge of many copies).
class PackingLine {
public:
    // How one handed document ended.
    struct Packed {
        QString location;
        // Empty when the document was written; else why it was not, as a save says it.
        QString failure;
    };

    // For the saves of the pages of `window`, on the GUI thread; at most `packing` documents are packed at
    // once, and a hand-over beyond them waits for the oldest.
    PackingLine(const DocumentWindow& window, int packing);
    // Waits for every packing: no document is left being written behind the line.
    ~PackingLine();
    PackingLine(const PackingLine&) = delete;
    PackingLine& operator=(const PackingLine&) = delete;

    // The line open for the window's saves, or none: a save of another window meanwhile (answered between
    // two copies) is written whole before it returns, as always.
    static PackingLine* openFor(const DocumentWindow* window);

    // Packs the page folder into the document at `location` once the screenshots are written.
    // `nested`: the folder goes in under its own name, as a responsive page's does. The document is signed
    // for `workingCopyPageFile` once it is written, as a save signs the one it wrote.
    void hand(QFuture<void> screenshots, const QString& pageFolder, const QString& location, bool nested,
              const QString& workingCopyPageFile);

    // Told on the packing's thread as soon as a document is written, before the line hears of it: work that
    // must outlive a kill records it there. Set before the first hand-over.
    using Stored = std::function<void(const QString& location)>;
    void setStored(Stored stored) { m_stored = std::move(stored); }

    // The packings that have ended, in the order they were handed; with `all`, every one, waited for.
    QList<Packed> takeEnded(bool all = false);

    // The bands of the screenshots drawn for the line's documents: pages made one after another, such as
    // the copies of a merge, share most of their rows, packed once.
    PngBands::Store& pictureBands() { return m_pictureBands; }

    // Packs the page folder into the document now; why it could not, or empty.
    static QString packDocument(const QString& pageFolder, const QString& location, bool nested);

private:
    struct Handed {
        QFuture<QString> failure;
        QString location;
        QString workingCopyPageFile;
    };

    Packed ended(Handed& handed);

    const DocumentWindow& m_window;
    const int m_packing;
    Stored m_stored;
    // Before the threads: a packing waits for screenshots that use it.
    PngBands::Store m_pictureBands;
    // Packings wait for screenshots that the shared pool writes: they keep to threads of their own.
    QThreadPool m_threads;
    std::deque<Handed> m_handed;
    QList<Packed> m_ended;
    PackingLine* m_outer;
};
