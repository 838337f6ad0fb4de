#pragma once

#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QString>

// What the document last wrote into each image file of its page folder, so that a save rewrites only the
// files whose picture or encoding changed. A file that was changed or removed behind the document's back
// (another size or time than it left) is written again. The files of several pictures are written at once,
// so every use holds the ledger's lock.
class ImageFileLedger {
public:
    ImageFileLedger() = default;
    // Its end too: the pool's threads that wrote a save's pictures recorded them under the lock, and the lock is
    // how the end is ordered after them for a checker that cannot see the pool's own hand-over.
    ~ImageFileLedger();
    ImageFileLedger(const ImageFileLedger&) = delete;
    ImageFileLedger& operator=(const ImageFileLedger&) = delete;

    // `recipe` stands for everything the file is made from: the picture's identity, its size and type.
    bool isCurrent(const QString& path, const QString& recipe) const;
    // After writing: the file as it now stands on disk is the result of `recipe`.
    void record(const QString& path, const QString& recipe);
    void forget(const QString& path);
    // Forgets the files of every page but the one in `pageFolder`: its pictures (inside it) and screenshots
    // (beside it, named after it). Another page read again has pictures of its own, so what was written
    // for it before tells nothing of them; a window that goes through a thousand pages keeps one page's.
    void keepOnlyFilesOf(const QString& pageFolder);
    // A file that could not be written, with the reason; the first one of a save is kept until taken.
    void recordFailure(const QString& path, const QString& reason);
    // The first failure since the last call, as "path: reason"; empty when every write succeeded.
    QString takeFailure();

private:
    struct Entry {
        QString recipe;
        qint64 size = -1;
        QDateTime modified;
    };
    mutable QMutex m_lock;
    QHash<QString, Entry> m_files;
    QString m_failure;
};
