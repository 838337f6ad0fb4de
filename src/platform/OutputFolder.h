#pragma once

#include "platform/HiddenDraft.h"

#include <QString>
#include <QStringList>

// Entries of a folder the program makes for the user together (an export of all pages as its folder, a page
// with the folder of its pictures, a catalogue's pages and copies) are written into a hidden folder beside
// them, under the hidden names of a HiddenDraft, and take their names only once all are whole, together (see
// FolderPlacing). Killed, crashed, failing or stopped on the way, the program leaves the folder as it was,
// the user's earlier entries included, and no part of the new ones under their names. The hidden files go
// with the writer; a writer that was killed leaves them to the next launch, which puts back what a kill
// while the entries took their names had moved, then takes them away (see RunningCopies::noteOutput), never
// those of a writer still running. As OutputFile does for one file.
class OutputFolder {
public:
    // Entries of `folder`; `name` is the output's first entry, after which the hidden files are named.
    OutputFolder(const QString& folder, const QString& name);
    // Takes away what was written beside the folder, and what the entries put in place replaced.
    ~OutputFolder() = default;
    OutputFolder(const OutputFolder&) = delete;
    OutputFolder& operator=(const OutputFolder&) = delete;

    // False when nothing could be made beside the folder (see errorString).
    bool isValid() const { return !m_staging.isEmpty(); }
    QString errorString() const { return m_error; }
    const QString& folder() const { return m_folder; }
    // Where the entry of that path relative to the folder is written, beside it; its folders are made.
    QString pathOf(const QString& relative) const;

    // Puts the entries written at pathOf of the relative paths named in place of those of their names, and
    // takes the entries `gone` names out of the folder, all together. False, with the reason in `reason`
    // when given, the folder as it was.
    bool commit(const QStringList& entries, const QStringList& gone = {}, QString* reason = nullptr);

private:
    QString m_folder;
    HiddenDraft m_draft;
    QString m_staging;
    QString m_error;
};
