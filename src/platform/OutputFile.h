#pragma once

#include "platform/HiddenDraft.h"

#include <QByteArray>
#include <QString>

// A file the program makes for the user (a printed or exported PDF, a picture, an exported page and its
// pictures) is written beside its name, under the hidden names of a HiddenDraft, and takes its name only once
// it is whole and on the disk. Killed, crashed or failing on the way, the program leaves the file of that
// name as it was, the user's earlier one included, and no part of the new one under it. The hidden files go
// with the writer; a writer that was killed leaves them to the next launch, which takes them away (see
// RunningCopies::noteOutput), never those of a writer still running.
class OutputFile {
public:
    explicit OutputFile(const QString& targetPath);
    // Takes away what was written beside the target unless it was put in place.
    ~OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // False when nothing could be made beside the target (see errorString).
    bool isValid() const { return m_draft.isValid(); }
    QString errorString() const { return m_draft.errorString(); }
    const QString& targetPath() const { return m_target; }
    // Where the file is written, beside the target.
    const QString& path() const { return m_path; }

    // A further path beside the target, for a file or folder the writing needs on the way; taken away with
    // the written file, and after a kill as it is.
    QString companionPath(const QString& suffix) { return m_draft.companionPath(suffix); }

    // Puts the file written at path() in place of the target, whole: on the disk first, with the mode of the
    // file it replaces. False, with the system's reason in `reason` when given, the target as it was.
    bool commit(QString* reason = nullptr);

    // The bytes, or a copy of the source file read in blocks, written and put in place as above.
    static bool write(const QString& targetPath, const QByteArray& bytes, QString* reason = nullptr);
    static bool copy(const QString& sourcePath, const QString& targetPath, QString* reason = nullptr);

private:
    QString m_target;
    HiddenDraft m_draft;
    QString m_path;
};
