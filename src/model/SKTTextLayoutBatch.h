#pragma once

#include "model/SKTText.h"
#include "model/SKTTextPending.h"

#include "model/text/TextBatchJobs.h"

#include <QHash>
#include <QSizeF>

#include <cstddef>
#include <memory>
#include <vector>

class QTextDocument;
class QThread;

// The first paint of a page has all its texts to lay out. Worker threads build ahead, in the order the texts
// are drawn, the documents of the texts read from the page: characters and style only, nothing measured or
// shaped. The GUI thread lays each out just before it draws it, from the document a worker built or, when
// none is ready, from one it builds itself, rather than wait.
//
// Laying out stays on the GUI thread: it shapes the glyphs with the font engines of the thread that lays out,
// which the layout keeps for drawing. Those engines belong to that thread's font cache, whose font files go
// when the thread ends (a pool thread ends once it has idled a while), and one thread's engines are not for
// another to use meanwhile. A text whose storage is made is not built ahead either: its document is the GUI
// thread's, which another thread may not even read. Only the GUI thread uses a batch.
class SKTText::LayoutBatch {
public:
    explicit LayoutBatch(const QList<SKTText*>& texts);
    // Settles every text.
    ~LayoutBatch();
    LayoutBatch(const LayoutBatch&) = delete;
    LayoutBatch& operator=(const LayoutBatch&) = delete;

    // Gives the graphic, when it is one of the batch's texts, its layout.
    void settle(const SKTGraphic& graphic);
    // Lets the workers finish, then settles every text not settled yet.
    void finish();

private:
    struct Job {
        SKTText* graphic;
        // A copy of the text read from the page and its style, which the graphic may let go while a worker
        // still reads it.
        PendingText pending;
        QSizeF container;
    };

    void settle(std::size_t job);

    QThread* const m_layingOutThread;
    QHash<const SKTGraphic*, std::size_t> m_jobOf;
    // The documents workers built, already handed to the GUI thread; one built for a text the GUI thread took
    // back is let go with the batch.
    TextBatchJobs<Job, std::unique_ptr<QTextDocument>> m_built;
    // The jobs whose text has its layout, by job.
    std::vector<bool> m_settled;
};
