#pragma once

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QJsonObject>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <optional>

// The copies the merges of each design have made in a project, kept in a hidden file of the project folder,
// so that a later merge of the design knows its earlier copies, those of contacts no longer chosen among
// them, and what each was made from. A list that cannot be read counts as empty: no page is then taken for
// a copy, and every copy is made anew.
namespace PersonalizedCopyList {

inline const QString kFileName = QStringLiteral(".personalized-copies");
// The copies stored since the list was last written, one line each, read as part of the list.
inline const QString kJournalName = QStringLiteral(".personalized-copies.journal");

// What a copy was made from (the design's stored bytes, the contact's values, the tags), and the copy's
// file as the merge left it: a later merge of the same design for the same values leaves the copy as it is,
// unless it was written since.
struct MadeCopy {
    QByteArray madeFrom;
    qint64 size = 0;
    qint64 modifiedNanoseconds = 0;
    quint64 inode = 0;
    bool textSetSmaller = false;
    // The contact (its unique id and address number) the copy was made for; empty when not known.
    QString contact = {};

    // The copy's file as it lies now, made from the recipe; none when there is no file.
    static std::optional<MadeCopy> of(const QString& path, const QByteArray& madeFrom, bool textSetSmaller);
    // Whether the file at the path is still the copy this made, from the recipe.
    bool standsAt(const QString& path, const QByteArray& recipe) const;
};
using MadeCopies = QHash<QString, MadeCopy>;

// The copies made from the design (a page document's name) that are still page documents of the folder.
QStringList copiesOf(const QString& projectPath, const QString& design);
// What the copies of the design that the list knows were made from, by name.
MadeCopies madeCopiesOf(const QString& projectPath, const QString& design);
// Keeps the copies as those of the design, in place of the ones kept before, with what those that `made`
// names were made from; the journal goes into the list. False when not written.
bool keep(const QString& projectPath, const QString& design, const QStringList& copies,
          const MadeCopies& made);
// The design (a page document of the folder) a merge made the copy from; a null string when the page is no
// copy the list knows, or its design is gone.
QString designOf(const QString& projectPath, const QString& copy);

// Tells each copy of a merge as soon as it is stored: a merge that ends early, killed or with the machine
// going down, leaves the copies it finished counted as made, and the next merge of the design leaves them as
// they are. Each copy appends one short line to the journal, so a merge costs the same per copy however many
// it makes; the list itself is written once, by `keep` at the merge's end. A line lost with the machine
// costs one copy made again: a copy counts as made only while its file is the one the line describes.
class Journal {
public:
    Journal(const QString& projectPath, const QString& design);
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    // Before the copy at `path` is written: a merge killed while it is stored finds it made as long as the
    // file there is no longer the one it found now. GUI thread.
    bool expect(const QString& copy, const QString& path, const QByteArray& madeFrom, bool textSetSmaller,
                const QString& contact);
    // As the copy was stored. Any thread. False when the line could not be written.
    bool record(const QString& copy, const MadeCopy& made);

private:
    bool append(QJsonObject entry, const QString& copy);

    QMutex m_mutex;
    QFile m_file;
    const QString m_design;
};

} // namespace PersonalizedCopyList
