#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The hidden files a file is written through beside its target before it is renamed over it: a lock file
// ".<target name>.XXXXXX", locked by its writer from the moment it has a name until the writer lets it go,
// and the files and folders the writer makes beside it, whose names begin with the lock file's name and a
// dot. A writer that is killed leaves them behind, unlocked: the next writer of the same target, or whoever
// opens the folder, removes them, once it has put back the entries of a folder (see FolderPlacing) that the
// kill cut short while they took their names. The lock goes with the process however it ends, so a running
// writer's files, this process's or another's, are never touched.
class HiddenDraft {
public:
    // Makes the lock file beside the target; see isValid.
    explicit HiddenDraft(const QString& targetPath);
    // Removes the files handed out that are still there, then the lock file.
    ~HiddenDraft();
    HiddenDraft(const HiddenDraft&) = delete;
    HiddenDraft& operator=(const HiddenDraft&) = delete;

    bool isValid() const { return m_descriptor >= 0; }
    // Why the lock file could not be made.
    QString errorString() const { return m_error; }
    // Lets the lock go and leaves the files behind, as a writer that was killed leaves them: work the writer
    // hands on to the next opening of the folder.
    void leaveBehind();
    // A path beside the lock file for one of the writer's files or folders: the lock file's name, a dot and
    // the suffix.
    QString companionPath(const QString& suffix);

    // Removes from the folder the hidden files of every writer that no longer runs, for the targets whose
    // file names `isOurs` accepts; answers whether there were any.
    static bool removeAbandoned(const QString& folder, const std::function<bool(const QString&)>& isOurs);
    // The same for the one target.
    static bool removeAbandonedOf(const QString& targetPath);

private:
    QString m_lockPath;
    QStringList m_companions;
    int m_descriptor = -1;
    QString m_error;
};
