#include "platform/RunningCopies.h"

#include "platform/FileReplacement.h"
#include "platform/FolderEmptying.h"
#include "platform/HiddenDraft.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <utility>

namespace {

const QString kCopyPrefix = QStringLiteral("copy-");
const QString kLaunchLockName = QStringLiteral(".launch.lock");
const QString kOpenFoldersName = QStringLiteral("open");
// The marks of the work this copy does on folders, as "<kind>-<folder's mark>-<serial>", each holding how far
// the work came as "done total".
const QString kWorkName = QStringLiteral("work");
// The targets of the files this copy writes beside them, one a line, percent-encoded.
const QString kOutputsName = QStringLiteral("outputs");

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// An open file or folder, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1)
        : m_descriptor(descriptor)
    {}
    ~Descriptor() { reset(); }
    Descriptor(Descriptor&& other) noexcept
        : m_descriptor(std::exchange(other.m_descriptor, -1))
    {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_descriptor = std::exchange(other.m_descriptor, -1);
        }
        return *this;
    }
    int get() const { return m_descriptor; }
    bool valid() const { return m_descriptor >= 0; }
    void reset()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        m_descriptor = -1;
    }

private:
    int m_descriptor;
};

// The folder opened and locked without waiting; invalid when it cannot be opened or another holds it. The
// system lets the lock go when the process ends, however it ends.
Descriptor lockFolder(const QString& path)
{
    Descriptor folder(::open(native(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (folder.valid() && ::flock(folder.get(), LOCK_EX | LOCK_NB) != 0)
        folder.reset();
    return folder;
}

// Held while a launch makes its own folder or clears ended copies' folders away, so that no launch takes the
// folder another is making for one whose copy ended.
class LaunchLock {
public:
    explicit LaunchLock(const QString& productFolder)
        : m_file(::open(native(QDir(productFolder).filePath(kLaunchLockName)).constData(),
                        O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600))
    {
        int result = -1;
        while (m_file.valid() && (result = ::flock(m_file.get(), LOCK_EX)) != 0 && errno == EINTR) {
        }
        if (result != 0)
            m_file.reset();
    }
    bool held() const { return m_file.valid(); }

private:
    Descriptor m_file;
};

struct Claim {
    QString productFolder;
    QString copyFolder;
    Descriptor lock;
};

Claim& claim()
{
    static Claim held;
    return held;
}

void warnAbout(const QString& what, const QString& path, int error)
{
    qWarning().noquote() << what << path << ':' << qt_error_string(error);
}

// The name of an open folder's mark: the same for every spelling of the folder's path.
QString markName(const QString& folder)
{
    const QByteArray path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath()).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex());
}

// The marks this copy holds, by mark file, with their counts.
QHash<QString, int>& heldMarks()
{
    static QHash<QString, int> marks;
    return marks;
}

// Takes away what the writers of an ended copy left beside the files it noted, folder by folder. A writer
// still running, of another copy, holds its files: they stay.
void removeAbandonedOutputs(const QString& copyFolder)
{
    QFile journal(QDir(copyFolder).filePath(kOutputsName));
    if (!journal.open(QIODevice::ReadOnly))
        return;
    QHash<QString, QSet<QString>> namesByFolder;
    for (const QByteArray& line : journal.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        const QFileInfo target(QString::fromUtf8(QByteArray::fromPercentEncoding(line)));
        namesByFolder[target.absolutePath()].insert(target.fileName());
    }
    for (auto folder = namesByFolder.cbegin(); folder != namesByFolder.cend(); ++folder) {
        const QSet<QString>& names = folder.value();
        HiddenDraft::removeAbandoned(folder.key(),
                                     [&names](const QString& name) { return names.contains(name); });
    }
}

} // namespace

namespace RunningCopies {

bool makePrivateFolder(const QString& path)
{
    const QByteArray name = native(path);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) {
        warnAbout(QStringLiteral("Could not create the working folder"), path, errno);
        return false;
    }
    // Opened without following a link, so what is checked is what is made private.
    const Descriptor folder(::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat info {};
    if (!folder.valid() || ::fstat(folder.get(), &info) != 0 || info.st_uid != ::geteuid()) {
        qWarning().noquote() << "The working folder" << path << "is not a folder of the user's own";
        return false;
    }
    if ((info.st_mode & 07777) != 0700 && ::fchmod(folder.get(), 0700) != 0) {
        warnAbout(QStringLiteral("Could not make the working folder private"), path, errno);
        return false;
    }
    return true;
}

QString claimCopyFolder(const QString& productFolder)
{
    Claim& held = claim();
    if (held.lock.valid() && held.productFolder == productFolder && QFileInfo(held.copyFolder).isDir())
        return held.copyFolder;
    held.lock.reset();
    held.productFolder = productFolder;
    held.copyFolder.clear();

    const LaunchLock launch(productFolder);
    if (!launch.held()) {
        warnAbout(QStringLiteral("Could not create the working folder"), productFolder, errno);
        return {};
    }
    QTemporaryDir made(
        QDir(productFolder).filePath(kCopyPrefix + QString::number(::getpid()) + QStringLiteral("-XXXXXX")));
    if (!made.isValid()) {
        qWarning().noquote() << "Could not create the working folder" << made.path() << ':'
                             << made.errorString();
        return {};
    }
    made.setAutoRemove(false);
    Descriptor lock = lockFolder(made.path());
    if (!lock.valid()) {
        warnAbout(QStringLiteral("Could not lock the working folder"), made.path(), errno);
        QDir(made.path()).removeRecursively();
        return {};
    }
    held.copyFolder = made.path();
    held.lock = std::move(lock);
    return held.copyFolder;
}

QString claimedProductFolder()
{
    return claim().productFolder;
}

bool inCopyFolder(const QString& path)
{
    const QString& copyFolder = claim().copyFolder;
    return !copyFolder.isEmpty() && !path.isEmpty() &&
           QDir::cleanPath(QFileInfo(path).absoluteFilePath()).startsWith(QDir::cleanPath(copyFolder) + u'/');
}

void removeCopyFolder()
{
    Claim& held = claim();
    if (held.copyFolder.isEmpty() || !held.lock.valid())
        return;
    // Moved aside while still locked: no launch meanwhile takes it for the folder of a copy that ended.
    FolderEmptying::removeDetached(held.copyFolder, held.productFolder);
    if (QFileInfo::exists(held.copyFolder))
        qWarning().noquote() << "Could not remove the working folder" << held.copyFolder;
    held.lock.reset();
    held.copyFolder.clear();
}

void removeEndedCopies()
{
    const QString productFolder = claim().productFolder;
    if (productFolder.isEmpty())
        return;
    const LaunchLock launch(productFolder);
    if (!launch.held())
        return;
    QStringList ended;
    const QFileInfoList copies =
        QDir(productFolder)
            .entryInfoList({kCopyPrefix + u'*'},
                           QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& copy : copies) {
        // Locked here, it is no running copy's; and no launch makes a folder while this one holds the
        // launch lock.
        if (lockFolder(copy.filePath()).valid()) {
            removeAbandonedOutputs(copy.filePath());
            ended << copy.fileName();
        }
    }
    FolderEmptying::removeFolders(productFolder, ended);
}

void noteOutput(const QString& targetPath)
{
    static QMutex noting;
    static QSet<QString> noted;
    const QString target = QDir::cleanPath(QFileInfo(targetPath).absoluteFilePath());
    const QMutexLocker locked(&noting);
    const QString copyFolder = claim().copyFolder;
    // What a copy writes in the product's working folders goes with its own folder or an ended copy's.
    const QString productFolder = claim().productFolder;
    if (copyFolder.isEmpty() || noted.contains(copyFolder + u'\n' + target) ||
        (!productFolder.isEmpty() && target.startsWith(QDir::cleanPath(productFolder) + u'/')))
        return;
    QFile journal(QDir(copyFolder).filePath(kOutputsName));
    if (!journal.open(QIODevice::WriteOnly | QIODevice::Append) ||
        !journal.write(target.toUtf8().toPercentEncoding("/ ") + '\n')) {
        qWarning().noquote() << "Could not note the file being written" << target << ':'
                             << journal.errorString();
        return;
    }
    noted.insert(copyFolder + u'\n' + target);
}

bool isHeld(const QString& copyFolder)
{
    const Descriptor folder(
        ::open(native(copyFolder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    return folder.valid() && ::flock(folder.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

OpenFolderMark::OpenFolderMark(const QString& folder)
{
    const QString copyFolder = claim().copyFolder;
    if (folder.isEmpty() || copyFolder.isEmpty())
        return;
    const QDir marks(QDir(copyFolder).filePath(kOpenFoldersName));
    m_markFile = marks.filePath(markName(folder));
    if (heldMarks()[m_markFile]++ > 0)
        return;
    QFile mark(m_markFile);
    if (!QDir().mkpath(marks.path()) || !mark.open(QIODevice::WriteOnly))
        qWarning().noquote() << "Could not mark the folder" << folder << "open:" << mark.errorString();
}

OpenFolderMark::~OpenFolderMark()
{
    if (m_markFile.isEmpty() || --heldMarks()[m_markFile] > 0)
        return;
    heldMarks().remove(m_markFile);
    QFile::remove(m_markFile);
}

bool isOpenInAnotherCopy(const QString& folder)
{
    const Claim& held = claim();
    if (folder.isEmpty() || held.productFolder.isEmpty())
        return false;
    const QString name = markName(folder);
    const QFileInfoList copies =
        QDir(held.productFolder)
            .entryInfoList({kCopyPrefix + u'*'},
                           QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& copy : copies) {
        // A copy that ended, crashed ones included, has nothing open whatever its folder still holds.
        if (copy.absoluteFilePath() != QFileInfo(held.copyFolder).absoluteFilePath() &&
            QFileInfo::exists(QDir(copy.filePath()).filePath(kOpenFoldersName + u'/' + name)) &&
            isHeld(copy.filePath()))
            return true;
    }
    return false;
}

namespace {

QString workPrefix(const QString& folder, Work work)
{
    return (work == Work::Merge ? QStringLiteral("merge-") : QStringLiteral("output-")) + markName(folder) +
           u'-';
}

} // namespace

WorkMark::WorkMark(const QString& folder, Work work, int total, const QString& copyFolder)
    : m_total(total)
{
    static std::atomic<int> serial = 0;
    const QString owner = copyFolder.isEmpty() ? claim().copyFolder : copyFolder;
    if (folder.isEmpty() || owner.isEmpty())
        return;
    const QDir marks(QDir(owner).filePath(kWorkName));
    if (!QDir().mkpath(marks.path()))
        return;
    m_markFile = marks.filePath(workPrefix(folder, work) + QString::number(serial++));
    progress(0);
}

WorkMark::~WorkMark()
{
    if (!m_markFile.isEmpty())
        QFile::remove(m_markFile);
}

void WorkMark::progress(int done)
{
    if (!m_markFile.isEmpty() &&
        !FileReplacement::writeUnflushed(m_markFile,
                                         QByteArray::number(done) + ' ' + QByteArray::number(m_total)))
        qWarning().noquote() << "Could not mark the work on" << m_markFile;
}

WorkInOtherCopies workInOtherCopies(const QString& folder, Work work)
{
    const Claim& held = claim();
    WorkInOtherCopies found;
    if (folder.isEmpty() || held.productFolder.isEmpty())
        return found;
    const QString prefix = workPrefix(folder, work);
    const QFileInfoList copies =
        QDir(held.productFolder)
            .entryInfoList({kCopyPrefix + u'*'},
                           QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& copy : copies) {
        if (copy.absoluteFilePath() == QFileInfo(held.copyFolder).absoluteFilePath())
            continue;
        const QDir marks(QDir(copy.filePath()).filePath(kWorkName));
        const QStringList names = marks.entryList({prefix + u'*'}, QDir::Files | QDir::Hidden);
        // A copy that ended, crashed ones included, does no work whatever its folder still holds.
        if (names.isEmpty() || !isHeld(copy.filePath()))
            continue;
        ++found.copies;
        for (const QString& name : names) {
            QFile mark(marks.filePath(name));
            const QList<QByteArray> counts =
                mark.open(QIODevice::ReadOnly) ? mark.read(64).split(' ') : QList<QByteArray>();
            found.done += counts.value(0).trimmed().toInt();
            found.total += counts.value(1).trimmed().toInt();
        }
    }
    return found;
}

} // namespace RunningCopies
