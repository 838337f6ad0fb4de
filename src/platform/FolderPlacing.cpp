/*
 * Moves entries prepared under a staging folder into another folder by renaming them, and can take
 * the moves back. Placing first works out the moves, records them in a journal in the staging
 * folder, carries them out in order and removes the journal last. A move that fails has itself and
 * those before it undone in reverse. While the journal exists the placing counts as unfinished,
 * and a later call with the same two folders undoes it from there. Renames don't cross file
 * systems, so both folders must lie on one.
 */
#include "platform/FolderPlacing.h"

#include "platform/FileReplacement.h"
#include "platform/WriteProgress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

const QString kNew = QStringLiteral("new");
const QString kEarlier = QStringLiteral("earlier");
const QString kJournal = QStringLiteral("placing");

// One entry moved: in, where `identity` names the new entry (device and inode); out of the folder where it
// is empty.
struct Move {
    QString relative;
    // A rename keeps device and inode, so this tells the new entry from the old one under
    // whichever name it is found.
    QByteArray identity;
};

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

QByteArray identityOf(const QString& path)
{
    struct stat status {};
    if (::lstat(native(path).constData(), &status) != 0)
        return {};
    return QByteArray::number(quint64(status.st_dev)) + ':' + QByteArray::number(quint64(status.st_ino));
}

bool present(const QString& path)
{
    // Looks at a link itself, so one that names nothing still counts as present.
    struct stat status {};
    return ::lstat(native(path).constData(), &status) == 0;
}

bool renamed(const QString& from, const QString& to)
{
    return std::rename(native(from).constData(), native(to).constData()) == 0;
}

bool exchanged(const QString& one, const QString& other)
{
    return ::renameat2(AT_FDCWD, native(one).constData(), AT_FDCWD, native(other).constData(),
                       RENAME_EXCHANGE) == 0;
}

bool exchangeUnsupported()
{
    // Reads errno, so it must be asked straight after the failed exchange, before another call
    // changes it.
    return errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP;
}

QString earlierPath(const QString& staging, const QString& relative)
{
    return QDir(staging).filePath(kEarlier + u'/' + relative);
}

bool makeParent(const QString& path)
{
    return QDir().mkpath(QFileInfo(path).path());
}

// The entry that takes its place for one named: the named one, or its top-most folder the folder lacks.
QString placedAs(const QString& folder, const QString& relative)
{
    // With "a/b/c.txt" and a folder that has "a" but no "a/b", the answer is "a/b"; where "a/b"
    // exists too, it is the whole "a/b/c.txt".
    const QStringList parts = relative.split(u'/', Qt::SkipEmptyParts);
    QString prefix;
    for (qsizetype part = 0; part + 1 < parts.size(); ++part) {
        prefix = prefix.isEmpty() ? parts.at(part) : prefix + u'/' + parts.at(part);
        if (!QFileInfo(QDir(folder).filePath(prefix)).isDir())
            return prefix;
    }
    return parts.join(u'/');
}

// Whether a folder the entry lies in is among the entries.
bool underAny(const QString& relative, const QSet<QString>& entries)
{
    // For "a/b/c" this looks up "a" and "a/b" but not the entry itself.
    for (qsizetype slash = relative.indexOf(u'/'); slash >= 0; slash = relative.indexOf(u'/', slash + 1)) {
        if (entries.contains(relative.left(slash)))
            return true;
    }
    return false;
}

QList<Move> movesFor(const QString& staging, const QString& folder, const QStringList& entries,
                     const QStringList& gone)
{
    // A set, since several entries inside one missing folder come down to the same move.
    QSet<QString> placed;
    for (const QString& entry : entries)
        placed.insert(placedAs(folder, entry));
    QList<Move> moves;
    // A folder moved whole brings what lies in it.
    QStringList ordered(placed.cbegin(), placed.cend());
    ordered.sort();
    for (const QString& entry : std::as_const(ordered)) {
        // An entry with nothing staged for it has no identity and is passed over.
        const QByteArray identity = identityOf(FolderPlacing::newPath(staging, entry));
        if (!identity.isEmpty() && !underAny(entry, placed))
            moves.append({entry, identity});
    }
    for (const QString& entry : gone) {
        const QString relative = QDir::cleanPath(entry);
        // A name that is also placed is replaced by that move, and one inside a placed folder
        // leaves with the old folder, so neither needs a move of its own.
        if (!placed.contains(relative) && !underAny(relative, placed) &&
            present(QDir(folder).filePath(relative)))
            moves.append({relative, {}});
    }
    return moves;
}

bool writeJournal(const QString& staging, const QList<Move>& moves, QString* reason)
{
    QByteArray text;
    // Encoding keeps a tab or line break in a name from being read as a separator: a tab becomes
    // "%09".
    for (const Move& move : moves)
        text += move.relative.toUtf8().toPercentEncoding("/ ") + '\t' + move.identity + '\n';
    if (!FileReplacement::write(QDir(staging).filePath(kJournal), text, reason))
        return false;
    FileReplacement::syncFolder(staging);
    return true;
}

QList<Move> readJournal(const QString& staging)
{
    QFile journal(QDir(staging).filePath(kJournal));
    if (!journal.open(QIODevice::ReadOnly))
        return {};
    QList<Move> moves;
    for (const QByteArray& line : journal.readAll().split('\n')) {
        const qsizetype tab = line.indexOf('\t');
        // Drops the empty piece after the last line break. A line that ends at its tab gives an
        // empty identity, which is a move out.
        if (tab > 0)
            moves.append(
                {QString::fromUtf8(QByteArray::fromPercentEncoding(line.left(tab))), line.mid(tab + 1)});
    }
    return moves;
}

bool moveIn(const QString& staging, const QString& folder, const Move& move)
{
    const QString target = QDir(folder).filePath(move.relative);
    const QString earlier = earlierPath(staging, move.relative);
    // The entry is set aside in the staging folder, not deleted, so that moveBack can return it.
    if (move.identity.isEmpty())
        return makeParent(earlier) && renamed(target, earlier);
    const QString fresh = FolderPlacing::newPath(staging, move.relative);
    // With the name free one rename does. Its parent folder is there, since placedAs picks the
    // top-most missing folder.
    if (!present(target))
        return renamed(fresh, target);
    // One step where the file system can: nobody ever finds the name missing.
    if (exchanged(fresh, target))
        return true;
    // Any other error ends here with the target untouched. Without an exchange the name is missing
    // between the two renames, a state moveBack also recognises.
    return exchangeUnsupported() && makeParent(earlier) && renamed(target, earlier) && renamed(fresh, target);
}

// The entry back as it was before the move, whichever step of it was done.
void moveBack(const QString& staging, const QString& folder, const Move& move)
{
    const QString target = QDir(folder).filePath(move.relative);
    const QString earlier = earlierPath(staging, move.relative);
    const QString fresh = FolderPlacing::newPath(staging, move.relative);
    // The new entry is in place. If its staged name is taken as well, an exchange put the old
    // entry there, and a second exchange restores both; otherwise the new one simply goes back.
    if (!move.identity.isEmpty() && identityOf(target) == move.identity) {
        if (present(fresh)) {
            exchanged(fresh, target);
            return;
        }
        renamed(target, fresh);
    }
    // Covers a move out, and a replacement by two renames, stopped between them or complete. A
    // move that never began matches neither test and changes nothing.
    if (!present(target) && present(earlier))
        renamed(earlier, target);
}

void syncFoldersOf(const QString& folder, const QList<Move>& moves)
{
    QSet<QString> folders;
    for (const Move& move : moves)
        folders.insert(QFileInfo(QDir(folder).filePath(move.relative)).path());
    for (const QString& touched : std::as_const(folders))
        FileReplacement::syncFolder(touched);
}

void undo(const QString& staging, const QString& folder, const QList<Move>& moves)
{
    // Last move first, so each step back meets the folder as its own move left it.
    for (qsizetype move = moves.size() - 1; move >= 0; --move)
        moveBack(staging, folder, moves.at(move));
    // The renames back are flushed before the journal goes, so that a power cut between them still
    // leaves the record to undo from.
    syncFoldersOf(folder, moves);
    QFile::remove(QDir(staging).filePath(kJournal));
    FileReplacement::syncFolder(staging);
}

} // namespace

namespace FolderPlacing {

QString newPath(const QString& staging, const QString& relative)
{
    return QDir(staging).filePath(kNew + u'/' + relative);
}

bool place(const QString& staging, const QString& folder, const QStringList& entries, const QStringList& gone,
           QString* reason)
{
    const QList<Move> moves = movesFor(staging, folder, entries, gone);
    // The record is on disk before the first rename, so no move is made that a later run could not
    // find.
    if (!writeJournal(staging, moves, reason))
        return false;
    for (qsizetype done = 0; done < moves.size(); ++done) {
        if (!moveIn(staging, folder, moves.at(done))) {
            // The reason is taken before undoing, whose own system calls can overwrite errno.
            if (reason)
                *reason = QStringLiteral("%1: %2").arg(QDir(folder).filePath(moves.at(done).relative),
                                                       QString::fromLocal8Bit(std::strerror(errno)));
            // Includes the failed move, which may have stopped halfway: a failure at index 2
            // undoes moves 2, 1 and 0.
            undo(staging, folder, moves.mid(0, done + 1));
            return false;
        }
        WriteProgress::reached("folder entry moved into place");
    }
    syncFoldersOf(folder, moves);
    // From here the placing stands, as undoUnfinished finds no journal. Entries that were replaced
    // or moved out stay in the staging folder.
    QFile::remove(QDir(staging).filePath(kJournal));
    FileReplacement::syncFolder(staging);
    return true;
}

void undoUnfinished(const QString& staging, const QString& folder)
{
    // No journal reads as no moves, so calling this after a finished placing, or twice, does
    // nothing.
    const QList<Move> moves = readJournal(staging);
    if (!moves.isEmpty())
        undo(staging, folder, moves);
}

} // namespace FolderPlacing
