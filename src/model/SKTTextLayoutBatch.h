#pragma once

#include "model/SKTText.h"
#include "model/SKTTextPending.h"

#include <QFuture>
#include <QHash>
#include <QSizeF>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// Lays out, on several threads, the texts whose kept layout no longer holds, as the first paint of a page
// has them all to draw. The canvas goes on drawing meanwhile: the texts are laid out in the order given, the
// order they are drawn in, and each is settled just before it is drawn. A text read from the page that no
// worker has finished by then is laid out on the calling thread rather than waited for: a worker's first text
// costs it the loading of its fonts, and the pool may still be busy with other work, such as the pictures of
// a page just opened. A text whose storage is made is waited for once a worker has started it, as its
// document may be read by one thread at a time only. Only the GUI thread uses a batch.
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
    // Waiting, taken by a worker, made by it, or taken back by the GUI thread to make itself.
    enum class JobState { Waiting, Working, Done, Taken };
    struct Job {
        SKTText* graphic;
        // The text to lay out: the storage's document, or, when the storage waits, a copy of the text read
        // from the page and its style, which the graphic may let go while a worker still reads it.
        const QTextDocument* text;
        std::optional<PendingText> pending;
        QSizeF container;
        // Guarded by the batch's mutex.
        JobState state = JobState::Waiting;
        std::shared_ptr<const LaidOutText> made{};
        // GUI thread only.
        bool settled = false;
    };

    static std::shared_ptr<const LaidOutText> make(const Job& job);
    void settle(Job& job);
    void work();

    std::vector<Job> m_jobs;
    QHash<const SKTGraphic*, Job*> m_jobOf;
    std::mutex m_mutex;
    std::condition_variable m_jobDone;
    std::atomic<std::size_t> m_nextJob = 0;
    QList<QFuture<void>> m_workers;
};
