#include "profile/services/FolderScan.h"

#include "profile/DataCentre.h"
#include "profile/services/CatalogueFiles.h"
#include "profile/services/FileServices.h"
#include "profile/services/JobProgress.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QLocale>
#include <QSet>

#include <limits>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DataCentre {

namespace {

const QStringList kPhotoExtensions = {"jpg", "jpeg", "png", "gif"};
// "ogv" is the name Ogg video files are given.
const QStringList kVideoExtensions = {"mp4", "mov", "avi", "ogg", "ogv", "webm"};

// What the photo extensions stand for, read from the file's own bytes.
const QList<QByteArray> kPhotoFormats = {"jpeg", "png", "gif"};

// Whether the file holds a picture of a photo format, as its header says: a file only named as one would
// be shown as a broken picture. The header is all that is read, so a scan of many photos stays quick.
bool holdsPhoto(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    return kPhotoFormats.contains(reader.format()) && size.isValid() && !size.isEmpty();
}

// Small letters or capitals, not a mix: "JPG" and "jpg" are taken, "Jpg" is not.
bool isTaken(const QString& extension, const QStringList& taken)
{
    const QString small = extension.toLower();
    return taken.contains(small) && (extension == small || extension == small.toUpper());
}

constexpr qint64 kNoTime = std::numeric_limits<qint64>::min();

// Long scans report less often so the window does not slow them down.
int progressInterval(qsizetype count)
{
    return count > 1000 ? 50 : 10;
}

// While the walk counts, it tells the count this often.
constexpr int kCountInterval = 500;

QString joinedPath(const QString& folder, const QString& name)
{
    return folder.isEmpty() ? name : folder + u'/' + name;
}

void setDates(VelkFileHelper& record, const QDateTime& date)
{
    record.setFileModDate(date);
    if (!date.isValid())
        return;
    record.setFileModDateString(QLocale().toString(date, QStringLiteral("MMM dd yyyy")));
    // Part of file names: digits of the C locale whatever the user's locale is.
    record.setFileModDateString_fileNameFormat(QLocale::c().toString(date, QStringLiteral("yyyyMMdd")));
}

// One entry met by the walk, with what statx said of it. Links are looked through by QFileInfo, as a
// photo reached by a link takes the photo's dates. Times stay plain numbers until a record needs them:
// a local date costs a look at the time zone.
struct Entry {
    QString path;
    bool folder = false; // a real folder, not a link to one
    bool file = false;   // neither a folder nor a link to one
    quint64 size = 0;
    qint64 modified = kNoTime; // milliseconds since the epoch
    qint64 born = kNoTime;
    quint64 contentSize = 0; // folders: the sizes of the entries directly inside, summed
};

qint64 millisecondsOf(const struct statx_timestamp& time)
{
    return qint64(time.tv_sec) * 1000 + time.tv_nsec / 1000000;
}

qint64 millisecondsOf(const QDateTime& time)
{
    return time.isValid() ? time.toMSecsSinceEpoch() : kNoTime;
}

QDateTime dateOf(qint64 milliseconds)
{
    return milliseconds == kNoTime ? QDateTime() : QDateTime::fromMSecsSinceEpoch(milliseconds);
}

QString suffixOf(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot > path.lastIndexOf(u'/') ? path.mid(dot + 1) : QString();
}

QString countedText(qsizetype count)
{
    return QStringLiteral("Counted %1 files and folders").arg(count);
}

// Every entry under the folder at every depth, hidden ones included, links to folders listed but not
// entered; each folder's entries followed by their own contents
// before the next entry of the folder (the order QDirIterator walks in), each entry looked at once.
void walk(int folderDescriptor, QString folderPath, qsizetype folderEntry, QList<Entry>& entries,
          JobProgress& progress)
{
    DIR* folder = ::fdopendir(folderDescriptor);
    if (!folder) {
        ::close(folderDescriptor);
        return;
    }
    while (progress.goesOn(int(entries.size()))) {
        const dirent* item = ::readdir(folder);
        if (!item)
            break;
        const char* name = item->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        struct statx status {};
        if (::statx(folderDescriptor, name, AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &status) !=
            0)
            continue; // gone or unreadable since it was listed
        Entry entry;
        entry.path = folderPath + u'/' + QFile::decodeName(name);
        entry.folder = S_ISDIR(status.stx_mode);
        entry.size = status.stx_size;
        entry.file = !entry.folder;
        if (S_ISLNK(status.stx_mode)) {
            const QFileInfo target(entry.path);
            entry.file = !target.isDir();
            entry.modified = millisecondsOf(target.lastModified());
            entry.born = millisecondsOf(target.birthTime());
        } else {
            entry.modified = millisecondsOf(status.stx_mtime);
            if (status.stx_mask & STATX_BTIME)
                entry.born = millisecondsOf(status.stx_btime);
        }
        const qsizetype at = entries.size();
        // A folder's size is that of the files directly inside; its subfolders are measured on their own.
        if (folderEntry >= 0 && entry.file)
            entries[folderEntry].contentSize += entry.size;
        const bool folder = entry.folder;
        entries.append(std::move(entry));
        if (entries.size() % kCountInterval == 0)
            progress.counted(int(entries.size()), countedText(entries.size()));
        if (folder) {
            const int inner =
                ::openat(folderDescriptor, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (inner >= 0)
                walk(inner, entries[at].path, at, entries, progress);
        }
    }
    ::closedir(folder);
}

std::shared_ptr<VelkFileHelper> folderRecord(const Entry& folder)
{
    auto record = std::make_shared<VelkFileHelper>();
    record->setFilePath(folder.path);
    setDates(*record, dateOf(folder.modified));
    record->setFileSize(byteCountString(qint64(folder.contentSize)));
    record->setFileSizeBytes(folder.contentSize);
    return record;
}

// A copied photo gets a new creation date but keeps its modification date: the earlier is nearer the shot.
std::shared_ptr<VelkFileHelper> mediaRecord(const Entry& file)
{
    auto record = std::make_shared<VelkFileHelper>();
    record->setFilePath(file.path);
    const QDateTime created = dateOf(file.born);
    const QDateTime modified = dateOf(file.modified);
    setDates(*record, created.isValid() && (!modified.isValid() || created < modified) ? created : modified);
    return record;
}

// Knows the copies catalogues made among the files a scan meets: "<noun><n>.<ext>" in the "<noun>" folder of
// the folder the catalogue is written into, or of a folder that holds a catalogue's first page. Each folder
// is asked once.
class CatalogueCopies {
public:
    CatalogueCopies(const QString& noun, const QString& ownFolder)
        : m_noun(noun)
        , m_ownFolder(ownFolder.isEmpty() ? QString() : QFileInfo(ownFolder).canonicalFilePath())
    {}

    // The catalogue folder that holds the file as one of its copies; empty when the file is none.
    QString catalogueOf(const QString& path)
    {
        const qsizetype slash = path.lastIndexOf(u'/');
        if (slash < 0 || CatalogueFiles::copyIndex(path.mid(slash + 1), m_noun) < 0)
            return {};
        const QString copies = path.left(slash);
        const qsizetype copiesSlash = copies.lastIndexOf(u'/');
        if (copiesSlash < 0 || copies.mid(copiesSlash + 1) != m_noun)
            return {};
        const QString catalogue = copiesSlash > 0 ? copies.left(copiesSlash) : QStringLiteral("/");
        auto known = m_catalogues.constFind(catalogue);
        if (known == m_catalogues.constEnd())
            known = m_catalogues.insert(catalogue, isCatalogue(catalogue));
        return *known ? catalogue : QString();
    }

private:
    bool isCatalogue(const QString& folder) const
    {
        return CatalogueFiles::holdsCatalogue(folder, m_noun) ||
               (!m_ownFolder.isEmpty() && QFileInfo(folder).canonicalFilePath() == m_ownFolder);
    }

    QString m_noun;
    QString m_ownFolder;
    QHash<QString, bool> m_catalogues;
};

QString foundText(const char* noun, qsizetype count)
{
    return QStringLiteral("Found %1 %2").arg(count).arg(QLatin1String(noun));
}

// The catalogued files as they are on the disk, links looked through; made when first asked.
class CataloguedFiles {
public:
    explicit CataloguedFiles(const VelkFileHelperList& list)
        : m_list(list)
    {}

    bool contains(const QString& canonicalPath)
    {
        if (!m_made) {
            for (const auto& record : m_list)
                m_paths.insert(QFileInfo(record->filePath()).canonicalFilePath());
            m_made = true;
        }
        return m_paths.contains(canonicalPath);
    }

private:
    const VelkFileHelperList& m_list;
    QSet<QString> m_paths;
    bool m_made = false;
};

// A copy made by an earlier run under the same name is stale: replace it, unless it is the source itself.
// The copy is written at `written`: the place itself, or beside the catalogue folder for the catalogue to
// take all together. A place that is another catalogued file is not the copy's: writing there would lose
// that photo.
bool copyReplacing(const QString& source, const QString& target, const QString& written,
                   CataloguedFiles& catalogued)
{
    const QFileInfo targetInfo(target);
    if (targetInfo.exists()) {
        const QString place = targetInfo.canonicalFilePath();
        if (place == QFileInfo(source).canonicalFilePath())
            return true;
        if (catalogued.contains(place)) {
            qWarning().noquote() << QStringLiteral("Did not copy %1 to %2: that is another catalogued file")
                                        .arg(source, target);
            return false;
        }
    }
    QString reason;
    if (replaceFileByCopy(source, written, &reason))
        return true;
    qWarning().noquote() << QStringLiteral("Could not copy %1 to %2: %3").arg(source, target, reason);
    return false;
}

} // namespace

VelkFileHelperList& catalogFileList()
{
    static VelkFileHelperList list;
    return list;
}

QStringList catalogExtensions()
{
    const ProductProfile& settings = profile();
    if (settings.photoCatalogMode)
        return kPhotoExtensions;
    return settings.videoCatalogMode ? kVideoExtensions : QStringList();
}

LeftOutFiles countNumberOfFiles(const QUrl& folder, JobProgress* progress, const QString& catalogueFolder)
{
    VelkFileHelperList& list = catalogFileList();
    list = {};
    LeftOutFiles leftOut;
    if (!folder.isLocalFile())
        return leftOut;
    const QString root = QDir::cleanPath(folder.toLocalFile());
    JobProgress unstoppable;
    JobProgress& job = progress ? *progress : unstoppable;

    QList<Entry> entries;
    const int descriptor = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0)
        walk(descriptor, root == QStringLiteral("/") ? QString() : root, -1, entries, job);
    if (job.stopRequested())
        return leftOut;

    const int total = int(entries.size());
    const int interval = progressInterval(total);
    const ProductProfile& settings = profile();
    const QStringList taken = catalogExtensions();
    CatalogueCopies copies(settings.pageNoun, catalogueFolder);
    int item = 0;
    for (const Entry& entry : std::as_const(entries)) {
        if (!job.goesOn(item)) {
            list = {};
            return {};
        }
        ++item;
        if (entry.folder) {
            if (!settings.fileCatalogMode)
                continue;
            list.append(folderRecord(entry));
            if (item % interval == 0)
                job.reached(item, total, foundText("folders", list.size()));
        } else if (!taken.isEmpty() && entry.file) {
            const QString extension = suffixOf(entry.path);
            if (!isTaken(extension, taken)) {
                ++leftOut.count;
                ++leftOut.byExtension[extension];
                continue;
            }
            if (const QString catalogue = copies.catalogueOf(entry.path); !catalogue.isEmpty()) {
                ++leftOut.catalogueCopies;
                if (!leftOut.catalogueFolders.contains(catalogue))
                    leftOut.catalogueFolders << catalogue;
                continue;
            }
            if (settings.photoCatalogMode && !holdsPhoto(entry.path)) {
                leftOut.notPictures << entry.path;
                continue;
            }
            list.append(mediaRecord(entry));
            // Videos are few: each one found is told.
            if (!settings.photoCatalogMode || item % interval == 0)
                job.reached(item, total, foundText("supported files", list.size()));
        }
    }
    return leftOut;
}

QStringList duplicatePhotoRepository(const QString& outputFolder, JobProgress* progress,
                                     const std::function<QString(const QString&)>& writtenAt)
{
    JobProgress unstoppable;
    JobProgress& job = progress ? *progress : unstoppable;
    QStringList failed;
    const QString noun = profile().pageNoun;
    // An existing folder is fine; a failure shows in the copies' log lines.
    if (!writtenAt)
        QDir(outputFolder).mkdir(noun);
    const QString gallery = joinedPath(outputFolder, noun);

    const VelkFileHelperList& list = catalogFileList();
    CataloguedFiles catalogued(list);
    const int count = int(list.size());
    const int interval = progressInterval(count);
    for (int index = 0; index < count && job.goesOn(index); ++index) {
        if (index % interval == 0)
            job.reached(index, count, QStringLiteral("Step 1: Preparing to generate grid"));
        VelkFileHelper& record = *list.at(index);
        const QString name = CatalogueFiles::copyName(noun, index, QFileInfo(record.filePath()).suffix());
        const QString relative = joinedPath(noun, name);
        const QString place = joinedPath(gallery, name);
        if (!copyReplacing(record.filePath(), place, writtenAt ? writtenAt(relative) : place, catalogued))
            failed << record.filePath();
        record.setUpdatedFilePath(relative);
    }
    return failed;
}

} // namespace DataCentre
