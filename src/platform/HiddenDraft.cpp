#include "platform/HiddenDraft.h"

#include "platform/FolderPlacing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr int kRandomLength = 6;
constexpr int kNameTries = 100;
const QString kNameCharacters =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");

QByteArray draftPath(const QString& path)
{
    return QFile::encodeName(path);
}

QString randomPart()
{
    QString part;
    for (int i = 0; i < kRandomLength; ++i)
        part += kNameCharacters.at(int(QRandomGenerator::global()->bounded(kNameCharacters.size())));
    return part;
}

bool lockNow(int descriptor)
{
    return ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
}

// An unnamed file in the folder, locked, then given the name: nobody ever sees the name unlocked. False when
// the file system cannot make unnamed files; the descriptor is then closed.
bool linkLockedFile(const QString& folder, const QString& path, int& descriptor)
{
#ifdef O_TMPFILE
    descriptor = ::open(draftPath(folder).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return false;
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(descriptor);
    if (lockNow(descriptor) &&
        ::linkat(AT_FDCWD, link.constData(), AT_FDCWD, draftPath(path).constData(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    const int error = errno;
    ::close(descriptor);
    descriptor = -1;
    errno = error;
    return false;
#else
    Q_UNUSED(folder);
    Q_UNUSED(path);
    Q_UNUSED(descriptor);
    errno = EOPNOTSUPP;
    return false;
#endif
}

// A named file made afresh and locked at once; in the moment between, another's sweep could take it, which
// costs that save its file and nothing else.
bool createLockedFile(const QString& path, int& descriptor)
{
    descriptor =
        ::open(draftPath(path).constData(), O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return false;
    if (lockNow(descriptor))
        return true;
    const int error = errno;
    ::unlink(draftPath(path).constData());
    ::close(descriptor);
    descriptor = -1;
    errno = error;
    return false;
}

// The hidden name of a lock file: the target's name and the random part.
const QRegularExpression& lockName()
{
    static const QRegularExpression name(QStringLiteral("^\\.(.+)\\.[A-Za-z0-9]{%1}$").arg(kRandomLength));
    return name;
}

// Removes a companion: a file, or a folder with all it holds.
void removeCompanion(const QString& path)
{
    const QFileInfo companion(path);
    if (companion.isDir() && !companion.isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

} // namespace

HiddenDraft::HiddenDraft(const QString& targetPath)
{
    const QFileInfo target(targetPath);
    const QString folder = target.absolutePath();
    for (int attempt = 0; attempt < kNameTries && m_descriptor < 0; ++attempt) {
        const QString path = QDir(folder).filePath(u'.' + target.fileName() + u'.' + randomPart());
        if (linkLockedFile(folder, path, m_descriptor) || createLockedFile(path, m_descriptor)) {
            m_lockPath = path;
            return;
        }
        if (errno != EEXIST)
            break;
    }
    m_error = QString::fromLocal8Bit(std::strerror(errno));
}

HiddenDraft::~HiddenDraft()
{
    if (m_descriptor < 0)
        return;
    for (const QString& companion : std::as_const(m_companions))
        removeCompanion(companion);
    // Unnamed while still locked, so no sweep takes the name in between.
    ::unlink(draftPath(m_lockPath).constData());
    ::close(m_descriptor);
}

void HiddenDraft::leaveBehind()
{
    if (m_descriptor < 0)
        return;
    ::close(m_descriptor);
    m_descriptor = -1;
}

QString HiddenDraft::companionPath(const QString& suffix)
{
    const QString path = m_lockPath + u'.' + suffix;
    m_companions.append(path);
    return path;
}

bool HiddenDraft::removeAbandoned(const QString& folder, const std::function<bool(const QString&)>& isOurs)
{
    bool removed = false;
    const QDir dir(folder);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    const QStringList all =
        dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& entry : entries) {
        const QRegularExpressionMatch match = lockName().match(entry);
        if (!match.hasMatch() || !isOurs(match.captured(1)))
            continue;
        const QString path = dir.filePath(entry);
        const int descriptor =
            ::open(draftPath(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (descriptor < 0)
            continue;
        // Held, it is a running writer's.
        if (lockNow(descriptor)) {
            const QString companions = entry + u'.';
            for (const QString& other : all) {
                if (!other.startsWith(companions))
                    continue;
                // A folder's entries cut short while they took their names go back first.
                if (QFileInfo(dir.filePath(other)).isDir())
                    FolderPlacing::undoUnfinished(dir.filePath(other), dir.path());
                removeCompanion(dir.filePath(other));
            }
            removed = ::unlink(draftPath(path).constData()) == 0 || removed;
        }
        ::close(descriptor);
    }
    return removed;
}

bool HiddenDraft::removeAbandonedOf(const QString& targetPath)
{
    if (targetPath.isEmpty())
        return false;
    const QFileInfo target(targetPath);
    return removeAbandoned(target.absolutePath(),
                           [name = target.fileName()](const QString& other) { return other == name; });
}
