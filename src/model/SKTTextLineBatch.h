#pragma once

#include "model/SKTText.h"
#include "model/SKTTextPending.h"

#include "model/text/TextBatchJobs.h"

#include <QHash>
#include <QList>
#include <QSizeF>

#include <cstddef>
#include <vector>

// Writing a page marks the lines of every text, which a text never drawn has not been laid out in yet (a
// page opened or built without a window, the boxes below the part of the canvas shown). Worker threads lay
// those texts out ahead, in the order they are written, each in a copy of its own that the worker lets go
// once it has noted where the lines break: what reaches the GUI thread is the lines alone, which the text
// keeps as it keeps a layout, so that the next writing finds them. The layouts themselves stay with the
// workers: their glyphs are shaped with the font engines of the thread that laid them out (see
// model/SKTTextLayoutBatch.h), and a text drawn later is laid out by the GUI thread then.
//
// Only a text read from a page and not yet given its storage is laid out ahead: its job builds the text and
// style it was read with, where a storage's document is the GUI thread's, which another thread may not read.
// The GUI thread takes a text's lines just before it writes the text, and finds those of one no worker has
// begun itself, the same way. Only the GUI thread uses a batch.
class SKTText::LineBatch {
public:
    explicit LineBatch(const QList<SKTText*>& texts);
    LineBatch(const LineBatch&) = delete;
    LineBatch& operator=(const LineBatch&) = delete;

    // Gives the graphic, when it is one of the batch's texts and still the text the job copied, its lines:
    // those a worker found, waiting for a worker that is at it, else found here.
    void settle(const SKTGraphic& graphic);

private:
    struct Job {
        SKTText* graphic;
        // The text the graphic waited with when the job was made: the lines are its own only while it still
        // waits with that one.
        const PendingText* waiting;
        // A copy of it, which the graphic may let go while a worker still reads it.
        PendingText pending;
        QSizeF container;
    };

    // The lines of the job's copy, found on the calling thread.
    static QList<LaidOutText::LineRange> linesOf(const Job& job);

    QHash<const SKTGraphic*, std::size_t> m_jobOf;
    TextBatchJobs<Job, QList<LaidOutText::LineRange>> m_found;
};
