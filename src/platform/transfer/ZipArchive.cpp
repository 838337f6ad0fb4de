/*
 * Writes, lists, reads and unpacks zip archives with libzip. Writing first collects: newZip starts
 * an empty list, appendFiles adds names and source paths, and writeZipAndClose packs them into a
 * temporary file that is renamed over the target. Reading needs openZip first. unzip checks the
 * whole archive before it creates anything, and takes away what it created when a later step
 * fails. Operations that can fail clear the last error when they start and leave their text in it.
 */
#include "platform/transfer/ZipArchive.h"

#include "platform/FileReplacement.h"
#include "platform/HiddenDraft.h"
#include "platform/RunningCopies.h"
#include "platform/WriteProgress.h"
#include "platform/transfer/ArchiveLimits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <sys/stat.h>
#include <utility>

namespace {

const QDir::Filters kEverything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

// The smallest valid archive: an end-of-central-directory record for zero entries. libzip writes no file
// at all for an archive without entries, yet an empty archive must still be a readable archive.
const QByteArray kEmptyArchive = QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');

// Files whose own format is compressed already: deflating them again takes time and saves next to nothing,
// so they are stored as they are.
bool isCompressedAlready(const QString& entryName)
{
    static const QStringList kSuffixes = {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                          QStringLiteral("gif"), QStringLiteral("zip")};
    // The text after the last dot decides, in any letter case: "P/photo.JPG" is stored, while
    // "P/photo.jpg.txt" is compressed.
    const QString suffix = QFileInfo(entryName).suffix();
    return std::any_of(kSuffixes.begin(), kSuffixes.end(), [&](const QString& known) {
        return suffix.compare(known, Qt::CaseInsensitive) == 0;
    });
}

// For paths handed to the file system, which need its own encoding. Names inside an archive are
// written as UTF-8 instead.
QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

QString libzipText(int code)
{
    // Serves the case where zip_open gave no archive to ask. The text belongs to the error object,
    // so it is copied before zip_error_fini releases it.
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

// The text comes from the archive handle, so it has to be fetched before zip_discard frees that
// handle.
QString libzipText(zip_t* archive)
{
    return QString::fromUtf8(zip_error_strerror(zip_get_error(archive)));
}

// Square brackets do not count, so "page[1].html" is looked up as a plain name.
bool isPattern(const QString& name)
{
    return name.contains(u'*') || name.contains(u'?');
}

bool isSymlinkEntry(zip_t* archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return false;
    // For entries made on Unix the upper 16 bits hold the file mode. Attributes of 0xA1FF0000 give
    // 0xA1FF, whose type bits 0xA000 mean a symbolic link.
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// Why an entry may not be unpacked below destination, or an empty text when it may. Backslashes count as
// separators here so that names made on other systems cannot slip a ".." past the check.
QString refusalReason(const QString& name, bool isSymlink, const QString& destination)
{
    if (isSymlink)
        return QStringLiteral("symbolic links are not unpacked");
    if (name.isEmpty())
        return QStringLiteral("the entry has no name");
    if (name.startsWith(u'/') || name.startsWith(u'\\'))
        return QStringLiteral("absolute paths are not unpacked");
    // Whole components are compared: "a\..\b" splits into "a", ".." and "b" and is refused, while
    // a file named "a..b" passes.
    const QStringList parts = QString(name).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts);
    if (parts.contains(QStringLiteral("..")))
        return QStringLiteral("\"..\" would leave the destination folder");
    // Tests each level of the target, for "a/b.txt" first "a" and then "a/b.txt", because writing
    // through a link there would put the file somewhere else.
    QString path = destination;
    for (const QString& part : parts) {
        path += u'/' + part;
        if (QFileInfo(path).isSymLink())
            return QStringLiteral("the destination holds a symbolic link at ") + path;
    }
    return {};
}

// Packing happens inside libzip's close, in one call; a watcher of the write's steps is told each twentieth
// of it as a step of its own.
constexpr double kPackingStepShare = 0.05;

// Has to run before zip_close, since the callbacks come from inside that call.
void reportPackingSteps(zip_t* archive)
{
    if (!WriteProgress::observed())
        return;
    zip_register_progress_callback_with_state(
        archive, kPackingStepShare,
        [](zip_t*, double, void*) { WriteProgress::reached("archive being packed"); }, nullptr, nullptr);
}

// Lets a unique_ptr close an entry on each early return of the reading methods.
struct EntryFileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

} // namespace

// The files and folders one unpacking made, so that a failed unpacking can take them away again.
class ZipArchive::UnpackedItems {
public:
    // Makes the folder and those above it that are missing, remembering each one made.
    bool makeFolder(const QString& path)
    {
        // Must be worked out before mkpath, after which nothing is missing any more. With only
        // "/a" present, "/a/b/c" gives "/a/b" and "/a/b/c".
        QStringList missing;
        for (QString folder = QDir::cleanPath(path); !QFileInfo::exists(folder);) {
            missing.prepend(folder);
            const QString parent = QFileInfo(folder).path();
            // The topmost folder is its own parent; without this test the walk up would not end
            // when even that one is missing.
            if (parent == folder)
                break;
            folder = parent;
        }
        if (!QDir().mkpath(path))
            return false;
        m_folders.append(missing);
        return true;
    }
    void addFile(const QString& path) { m_files.append(path); }
    void removeAll()
    {
        // Files go first because rmdir removes only empty folders.
        for (const QString& file : std::as_const(m_files))
            QFile::remove(file);
        // Backwards, so that inner folders go before the ones that hold them. A folder that holds
        // something else stays.
        for (auto folder = m_folders.crbegin(); folder != m_folders.crend(); ++folder)
            QDir().rmdir(*folder);
        m_files.clear();
        m_folders.clear();
    }

private:
    QStringList m_files;
    QStringList m_folders; // outermost first
};

ZipArchive::~ZipArchive()
{
    // Releases an archive opened for reading. A list that was collected but not passed through
    // writeZipAndClose is dropped, and no file comes of it.
    closeZip();
}

// Answers false in all cases, so that a bool method can record the reason and leave in one
// statement.
bool ZipArchive::fail(const QString& text)
{
    m_lastError = text;
    return false;
}

bool ZipArchive::newZip(const QString& path)
{
    m_lastError.clear();
    // Stays false until the path has passed the checks, so after a refused newZip the appending
    // and writing calls fail too instead of reaching the previous target.
    m_writing = false;
    m_entries.clear();
    m_entryIndex.clear();
    m_appendFromDir.clear();
    const QFileInfo target(path);
    if (path.isEmpty() || target.isDir())
        return fail(QStringLiteral("Not a path for an archive: \"%1\"").arg(path));
    if (!target.dir().exists())
        return fail(
            QStringLiteral("The folder of the archive does not exist: %1").arg(target.absolutePath()));
    // Kept as an absolute path, so that a later change of the current folder does not move the
    // archive.
    m_targetPath = target.absoluteFilePath();
    m_writing = true;
    return true;
}

void ZipArchive::setAppendFromDir(const QString& folder)
{
    // An empty folder switches back to naming each item relative to its own parent.
    m_appendFromDir = folder.isEmpty() ? QString() : QDir::cleanPath(QDir(folder).absolutePath());
}

QString ZipArchive::entryName(const QString& absolutePath, const QString& namingRoot) const
{
    // "/a/P/x.css" under "/a" gives "P/x.css", "/a" itself gives ".", and a path outside begins
    // with "../". appendFiles relies on these three forms.
    return QDir(namingRoot).relativeFilePath(absolutePath);
}

void ZipArchive::addEntry(const QString& name, const QString& sourcePath)
{
    const auto found = m_entryIndex.constFind(name);
    // A name added again keeps its place in the list and takes the new source. Two entries with
    // one name would make zip_file_add fail.
    if (found != m_entryIndex.constEnd()) {
        m_entries[*found].sourcePath = sourcePath;
        return;
    }
    // The size before the append is the index of the new entry, so these two lines must keep their
    // order.
    m_entryIndex.insert(name, m_entries.size());
    m_entries.append({name, sourcePath});
}

void ZipArchive::addItems(const QFileInfoList& items, const QString& prefix, bool recurse)
{
    for (const QFileInfo& item : items) {
        // Links met in a folder are passed over without an error, which also keeps a link to a
        // folder above from sending the recursion round in circles.
        if (item.isSymLink())
            continue;
        // Without recursion a matching folder is left out altogether, its name included.
        if (!item.isDir())
            addEntry(prefix + item.fileName(), item.filePath());
        else if (recurse)
            addFolder(prefix + item.fileName(), item.filePath());
    }
}

void ZipArchive::addFolder(const QString& name, const QString& folderPath)
{
    // The empty source path marks a folder for writeEntries. The entry comes before the folder's
    // content and keeps a folder that has none.
    if (!name.isEmpty())
        addEntry(name + u'/', {});
    const QString prefix = name.isEmpty() ? QString() : name + u'/';
    // Hidden files are taken too, and sorting by name gives the same tree the same order of
    // entries each time.
    addItems(QDir(folderPath).entryInfoList(kEverything, QDir::Name), prefix, true);
}

bool ZipArchive::appendFiles(const QString& pathOrPattern, bool recurse)
{
    m_lastError.clear();
    if (!m_writing)
        return fail(QStringLiteral("No archive is being written"));
    // A relative path is looked up below the append folder, or below the current folder when none
    // is set; an absolute path is used as it is.
    const QString base = m_appendFromDir.isEmpty() ? QDir::currentPath() : m_appendFromDir;
    const QString path = QDir::cleanPath(QDir(base).absoluteFilePath(pathOrPattern));
    const QFileInfo info(path);
    const QString parent = info.absolutePath();
    const QString fromAppendDir = m_appendFromDir.isEmpty() ? QString() : entryName(path, m_appendFromDir);
    // With the append folder "/a", the path "/a/P/x" is "P/x" and lies inside, while "/b/x" is
    // "../b/x" and lies outside. An item outside is named from its own parent, here "x", so that
    // no entry name climbs with "..". The test for "../" with its slash still lets a name such as
    // "..x" count as inside.
    const bool insideAppendFrom = !fromAppendDir.isEmpty() && fromAppendDir != QStringLiteral(".") &&
                                  fromAppendDir != QStringLiteral("..") &&
                                  !fromAppendDir.startsWith(QStringLiteral("../"));
    const QString namingRoot = insideAppendFrom ? m_appendFromDir : parent;

    // A name that exists as written is never a pattern, so a page named "Why?" still finds "Why?.html".
    if (!isPattern(info.fileName()) || info.exists()) {
        // An item named outright must exist and must not be a link, whereas links that a pattern
        // finds are passed over.
        if (info.isSymLink() || !info.exists())
            return fail(QStringLiteral("No such file or folder: %1").arg(path));
        // A folder named without recursion becomes one entry without its content.
        const QString name = entryName(path, namingRoot);
        if (!info.isDir())
            addEntry(name, path);
        else if (recurse)
            addFolder(name, path);
        else
            addEntry(name + u'/', {});
        return true;
    }

    if (!QFileInfo(parent).isDir())
        return fail(QStringLiteral("No such folder: %1").arg(parent));
    // The pattern's own folder becomes an entry when it lies below the naming root, so that it comes back
    // on unpacking even when it is empty.
    const QString folderName = entryName(parent, namingRoot);
    const bool atRoot = folderName == QStringLiteral(".");
    if (!atRoot)
        addEntry(folderName + u'/', {});
    // Only the last component is matched as a pattern, and letter case counts. No match at all is
    // still a success.
    const QFileInfoList matches =
        QDir(parent).entryInfoList({info.fileName()}, kEverything | QDir::CaseSensitive, QDir::Name);
    addItems(matches, atRoot ? QString() : folderName + u'/', recurse);
    return true;
}

bool ZipArchive::writeEntries(const QString& archivePath)
{
    if (m_entries.isEmpty()) {
        QFile file(archivePath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(kEmptyArchive) != kEmptyArchive.size() || !file.flush())
            return fail(QStringLiteral("Cannot write %1: %2").arg(archivePath, file.errorString()));
        return true;
    }
    int code = 0;
    zip_t* archive = zip_open(encoded(archivePath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        return fail(QStringLiteral("Cannot create %1: %2").arg(archivePath, libzipText(code)));
    for (const Entry& entry : std::as_const(m_entries)) {
        const QByteArray name = entry.name.toUtf8();
        // Stays -1 when no source can be made, so that failure and a refused addition end in the
        // same check below.
        zip_int64_t added = -1;
        if (entry.sourcePath.isEmpty()) {
            added = zip_dir_add(archive, name.constData(), ZIP_FL_ENC_UTF_8);
        } else if (zip_source_t* source =
                       zip_source_file(archive, encoded(entry.sourcePath).constData(), 0, -1)) {
            // A successful zip_file_add takes over the source, which must then not be freed here;
            // after a failed one it still belongs to this code.
            added = zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8);
            if (added < 0)
                zip_source_free(source);
            else if (isCompressedAlready(entry.name) &&
                     zip_set_file_compression(archive, zip_uint64_t(added), ZIP_CM_STORE, 0) != 0)
                added = -1;
        }
        if (added < 0) {
            // Copied first, because zip_discard frees the archive that holds the text. Discarding
            // also drops the entries added so far without writing them.
            const QString reason = libzipText(archive);
            zip_discard(archive);
            return fail(QStringLiteral("Cannot add %1: %2").arg(entry.name, reason));
        }
    }
    reportPackingSteps(archive);
    // libzip reads the sources in this call, so a file that vanished after appendFiles shows up
    // here. A failed zip_close leaves the archive open, hence the zip_discard.
    if (zip_close(archive) != 0) {
        QString reason = libzipText(archive);
        zip_discard(archive);
        // libzip does not say which file it could not read; name the first one that is gone or unreadable.
        for (const Entry& entry : std::as_const(m_entries)) {
            if (!entry.sourcePath.isEmpty() && !QFileInfo(entry.sourcePath).isReadable()) {
                reason += QStringLiteral(" (%1)").arg(entry.sourcePath);
                break;
            }
        }
        return fail(QStringLiteral("Cannot write the archive %1: %2").arg(m_targetPath, reason));
    }
    return true;
}

bool ZipArchive::writeZipAndClose()
{
    m_lastError.clear();
    if (!m_writing)
        return fail(QStringLiteral("No archive is being written"));
    // Ends the writing whatever comes next: after a failure the caller has to begin again with
    // newZip and append everything anew.
    m_writing = false;
    const QFileInfo target(m_targetPath);
    // What a save of this archive killed earlier left beside it goes first.
    HiddenDraft::removeAbandonedOf(m_targetPath);
    // and what this one leaves, should it be killed too, goes at the next launch.
    RunningCopies::noteOutput(m_targetPath);
    HiddenDraft draft(m_targetPath);
    if (!draft.isValid())
        return fail(QStringLiteral("Cannot create a temporary file beside %1: %2").arg(m_targetPath, draft.errorString()));
    const QString temporaryPath = draft.companionPath(QStringLiteral("part"));
    const bool written = writeEntries(temporaryPath);
    m_entries.clear();
    m_entryIndex.clear();
    if (!written)
        return false;
    QString unsynced;
    // The content must reach the disk before the rename; otherwise a crash could leave the
    // target's name on an incomplete file, with the old archive gone.
    if (!FileReplacement::syncFile(temporaryPath, &unsynced))
        return fail(QStringLiteral("Cannot write the archive %1: %2").arg(m_targetPath, unsynced));
    WriteProgress::reached("archive written beside its target");

    // The archive gets the mode of the one it replaces, read-only included, or the usual one of a new
    // document.
    const QFileDevice::Permissions permissions =
        target.exists() ? QFile::permissions(m_targetPath)
                        : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                              QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // Set before the rename, so that the archive does not show up under its final name with the
    // mode of the temporary file.
    QFile::setPermissions(temporaryPath, permissions);
    // rename replaces an existing target in one step, so a reader finds the old archive or the new
    // one, never a mixture. QFile::rename would refuse to overwrite.
    if (std::rename(encoded(temporaryPath).constData(), encoded(m_targetPath).constData()) != 0)
        return fail(QStringLiteral("Cannot move the archive into place at %1: %2")
                        .arg(m_targetPath, QString::fromLocal8Bit(std::strerror(errno))));
    // Meant for the rename itself, which is a change to the folder. The archive is in place by
    // now, so the result does not turn the success into a failure.
    FileReplacement::syncFolder(target.absolutePath());
    WriteProgress::reached("archive renamed over its target");
    return true;
}

bool ZipArchive::openZip(const QString& path)
{
    m_lastError.clear();
    closeZip();
    // Refused before libzip sees the file. An archive without entries as written here is not
    // empty: its end record has 4 + 18 = 22 bytes.
    if (QFileInfo(path).isFile() && QFileInfo(path).size() == 0)
        return fail(QStringLiteral("Cannot open the archive %1: the file is empty").arg(path));
    int code = 0;
    // The second flag asks libzip for stricter consistency checks. On failure the member is null,
    // and the reading methods then answer that no archive is open.
    m_opened = zip_open(encoded(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!m_opened)
        return fail(QStringLiteral("Cannot open the archive %1: %2").arg(path, libzipText(code)));
    return true;
}

void ZipArchive::closeZip()
{
    // Nothing was changed in an archive opened for reading, so it is let go without writing. The
    // null set below makes a second call harmless.
    if (m_opened)
        zip_discard(m_opened);
    m_opened = nullptr;
}

int ZipArchive::unzip(const QString& destination)
{
    m_lastError.clear();
    if (!m_opened) {
        fail(QStringLiteral("No archive is open"));
        return -1;
    }
    // Made absolute once, so that planned targets do not depend on the current folder.
    const QString root = QDir::cleanPath(QDir(destination).absolutePath());
    // A refusal ends here, before the destination folder is even created.
    const std::optional<QList<PlannedEntry>> plan = plannedEntries(root);
    if (!plan)
        return -1;

    // Whatever this unpacking creates goes again when it fails half-way, so a refused archive leaves
    // nothing behind.
    UnpackedItems created;
    if (!created.makeFolder(root)) {
        fail(QStringLiteral("Cannot create the folder %1").arg(destination));
        created.removeAll();
        return -1;
    }
    int files = 0;
    for (const PlannedEntry& entry : *plan) {
        if (!unzipEntry(entry, created)) {
            created.removeAll();
            return -1;
        }
        // Folders are not counted: an archive with "P/", "P/x.css" and "P.html" gives 2.
        if (!entry.isFolder)
            ++files;
    }
    return files;
}

std::optional<QList<ZipArchive::PlannedEntry>> ZipArchive::plannedEntries(const QString& root)
{
    const zip_int64_t count = zip_get_num_entries(m_opened, 0);
    // Checked before the loop, so that an archive with too many entries costs neither the walk nor
    // the memory of a plan.
    if (count > ArchiveLimits::kMostEntries) {
        fail(QStringLiteral("The archive holds %1 entries, more than the %2 an archive may hold")
                 .arg(count)
                 .arg(ArchiveLimits::kMostEntries));
        return std::nullopt;
    }
    QList<PlannedEntry> plan;
    QStringList refusals;
    qint64 total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* rawName = zip_get_name(m_opened, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        // A name libzip cannot give becomes an empty one, which refusalReason turns down.
        const QString name = rawName ? QString::fromUtf8(rawName) : QString();
        QString reason = refusalReason(name, isSymlinkEntry(m_opened, zip_uint64_t(i)), root);
        zip_stat_t stat;
        zip_stat_init(&stat);
        const bool sized =
            zip_stat_index(m_opened, zip_uint64_t(i), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE);
        // The declared size is unsigned. Without the cap a value of 2^64 - 1 would turn into -1
        // and pass the size limit below.
        const qint64 size =
            sized
                ? qint64(std::min<zip_uint64_t>(stat.size, zip_uint64_t(std::numeric_limits<qint64>::max())))
                : 0;
        if (reason.isEmpty() && !sized)
            reason = QStringLiteral("its size is unknown");
        else if (reason.isEmpty() && size > ArchiveLimits::kLargestEntryBytes)
            reason = QStringLiteral("it unpacks to %1 bytes, more than %2")
                         .arg(size)
                         .arg(ArchiveLimits::kLargestEntryBytes);
        if (!reason.isEmpty()) {
            // The walk goes on after a refusal, so that one error text names each refused entry
            // and not just the first.
            refusals << QStringLiteral("Refused entry \"%1\": %2").arg(name, reason);
            continue;
        }
        total += size;
        // cleanPath drops the trailing slash, so whether the entry is a folder is read from the
        // name as stored. "P/" below "/out" becomes the folder "/out/P".
        plan.append({zip_uint64_t(i), QDir::cleanPath(root + u'/' + name), name.endsWith(u'/'), size});
    }
    // The total leaves out refused entries, so it is judged only when there are none.
    if (refusals.isEmpty() && total > ArchiveLimits::kLargestArchiveBytes)
        refusals << QStringLiteral("The archive unpacks to %1 bytes, more than %2")
                        .arg(total)
                        .arg(ArchiveLimits::kLargestArchiveBytes);
    if (!refusals.isEmpty()) {
        // One refusal per line; the engine's log splits the text at these breaks.
        fail(refusals.join(u'\n'));
        return std::nullopt;
    }
    return plan;
}

bool ZipArchive::unzipEntry(const PlannedEntry& entry, UnpackedItems& created)
{
    const QString& targetPath = entry.target;
    if (entry.isFolder) {
        if (!created.makeFolder(targetPath))
            return fail(QStringLiteral("Cannot create the folder %1").arg(targetPath));
        return true;
    }
    // An archive may hold "P/x.css" without an entry "P/", so the parent folder is made here
    // whatever the order of entries.
    if (!created.makeFolder(QFileInfo(targetPath).absolutePath()))
        return fail(QStringLiteral("Cannot create the folder %1").arg(QFileInfo(targetPath).absolutePath()));
    // Opened by the planned index, not by name, so the content belongs to the very entry whose
    // size was checked.
    std::unique_ptr<zip_file_t, EntryFileCloser> file(zip_fopen_index(m_opened, entry.index, 0));
    if (!file)
        return fail(
            QStringLiteral("Cannot read %1 from the archive: %2").arg(targetPath, libzipText(m_opened)));
    QFile out(targetPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(QStringLiteral("Cannot write %1: %2").arg(targetPath, out.errorString()));
    // Noted before the first byte is copied, so that a half-written file is removed when a later
    // step fails.
    created.addFile(targetPath);
    // Never more than one byte past the declared size is asked for: a stream that inflates beyond what
    // its header says is stopped there, not unpacked to the end.
    char buffer[64 * 1024];
    qint64 written = 0;
    zip_int64_t read = 0;
    // With a declared size of 10 the first call asks for 11 bytes. If 11 arrive, the entry is
    // refused before they are written; if 10 arrive, the next call asks for 1, gets 0 and the loop
    // ends.
    while ((read = zip_fread(
                file.get(), buffer,
                zip_uint64_t(std::min<qint64>(qint64(sizeof buffer), entry.size - written + 1)))) > 0) {
        written += read;
        if (written > entry.size)
            return fail(QStringLiteral("%1 holds more than the %2 bytes the archive declares for it")
                            .arg(targetPath)
                            .arg(entry.size));
        if (out.write(buffer, read) != read)
            return fail(QStringLiteral("Cannot write %1: %2").arg(targetPath, out.errorString()));
    }
    if (read < 0)
        return fail(QStringLiteral("Cannot read %1 from the archive: %2")
                        .arg(targetPath, QString::fromUtf8(zip_file_strerror(file.get()))));
    // The loop catches an entry that is too long; this one catches an entry that ends early.
    if (written != entry.size)
        return fail(QStringLiteral("%1 holds %2 bytes, not the %3 the archive declares for it")
                        .arg(targetPath)
                        .arg(written)
                        .arg(entry.size));
    // QFile buffers its writes, so a full disk may show only now; the destructor could not report
    // it.
    if (!out.flush())
        return fail(QStringLiteral("Cannot write %1: %2").arg(targetPath, out.errorString()));
    return true;
}

QStringList ZipArchive::entryNames()
{
    m_lastError.clear();
    // An empty list is also the answer for an archive without entries, so the last error is what
    // tells the two apart.
    if (!m_opened) {
        fail(QStringLiteral("No archive is open"));
        return {};
    }
    const zip_int64_t count = zip_get_num_entries(m_opened, 0);
    if (count > ArchiveLimits::kMostEntries) {
        fail(QStringLiteral("The archive holds %1 entries, more than the %2 an archive may hold")
                 .arg(count)
                 .arg(ArchiveLimits::kMostEntries));
        return {};
    }
    QStringList names;
    for (zip_int64_t i = 0; i < count; ++i) {
        // A name that cannot be read is passed over, so the list may be shorter than the count and
        // a position in it need not be an entry's index.
        if (const char* name = zip_get_name(m_opened, zip_uint64_t(i), ZIP_FL_ENC_GUESS))
            names.append(QString::fromUtf8(name));
    }
    return names;
}

std::optional<QByteArray> ZipArchive::readEntry(const QString& name, qint64 mostBytes)
{
    m_lastError.clear();
    if (!m_opened) {
        fail(QStringLiteral("No archive is open"));
        return std::nullopt;
    }
    const zip_int64_t index = zip_name_locate(m_opened, name.toUtf8().constData(), ZIP_FL_ENC_GUESS);
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The order of the tests matters: a negative index must not reach the cast to unsigned, and
    // stat.valid means something only after zip_stat_index has succeeded.
    if (index < 0 || zip_stat_index(m_opened, zip_uint64_t(index), 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE)) {
        fail(QStringLiteral("The archive holds no entry %1").arg(name));
        return std::nullopt;
    }
    // Compared while still unsigned, so that the conversion to qint64 below cannot overflow.
    if (stat.size > zip_uint64_t(ArchiveLimits::kLargestEntryBytes)) {
        fail(QStringLiteral("%1 unpacks to %2 bytes, more than %3")
                 .arg(name)
                 .arg(stat.size)
                 .arg(ArchiveLimits::kLargestEntryBytes));
        return std::nullopt;
    }
    std::unique_ptr<zip_file_t, EntryFileCloser> file(zip_fopen_index(m_opened, zip_uint64_t(index), 0));
    if (!file) {
        fail(QStringLiteral("Cannot read %1 from the archive: %2").arg(name, libzipText(m_opened)));
        return std::nullopt;
    }
    // The smaller of the two sizes is read from the start of the entry: 100 bytes for a limit of
    // 100 and an entry of 5000. A negative limit counts as 0 and gives an empty result, not a
    // failure.
    QByteArray bytes(qsizetype(std::min<qint64>(qint64(stat.size), std::max<qint64>(mostBytes, 0))), '\0');
    qint64 filled = 0;
    while (filled < bytes.size()) {
        // One call may give fewer bytes than asked for, so reading goes on behind what has arrived
        // until the buffer is full.
        const zip_int64_t read =
            zip_fread(file.get(), bytes.data() + filled, zip_uint64_t(bytes.size() - filled));
        if (read < 0) {
            fail(QStringLiteral("Cannot read %1 from the archive: %2")
                     .arg(name, QString::fromUtf8(zip_file_strerror(file.get()))));
            return std::nullopt;
        }
        if (read == 0)
            break;
        filled += read;
    }
    // Reached with too few bytes when the entry ended early. Without this check the rest of the
    // buffer would pass as zero bytes of content.
    if (filled != bytes.size()) {
        fail(QStringLiteral("%1 holds %2 bytes, not the %3 the archive declares for it")
                 .arg(name)
                 .arg(filled)
                 .arg(stat.size));
        return std::nullopt;
    }
    return bytes;
}
