/*
 * Reads a project folder of packed page documents into the records the page list shows, and looks
 * after the working folder and page order that belong to it. A scan lists the documents and reads
 * them through one PageScan, which gives each page a working file name that no other page of the
 * scan has; unpackPage then unpacks a single document under such a name. The order is stored as a
 * text file of names and numbers, which is read back into a table and applied to a list of names
 * by pageOrder. The other functions work out names, texts and tile places from their arguments and
 * the files on disk.
 */
#include "window/pages/ProjectFolder.h"

#include "window/pages/PageNames.h"

#include "document/files/PackedPage.h"
#include "document/files/PagePackaging.h"
#include "document/files/StoredPageSignature.h"
#include "document/files/WorkingCopyRepair.h"
#include "document/format/PageMarkers.h"
#include "document/format/PageText.h"
#include "document/reading/ProfileDataMigration.h"
#include "platform/FileReplacement.h"
#include "platform/Format.h"
#include "platform/HiddenDraft.h"
#include "profile/DataCentre.h"

#include <QCollator>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace {

const QString kViewportPrefix = QStringLiteral("<meta name='viewport' content='width=");
const QString kFileTimeFormat = QStringLiteral("MMM dd yyyy h:mm AP");
const QString kRetina = QStringLiteral("@2x");
constexpr int kMinimumListWidth = 50;
constexpr int kPathKeyLength = 8;
// Page names are counted on from 4 when the working folder holds a page of that name already.
constexpr int kFirstCounter = 4;

// Judges by the document's own extension alone and is null for any other kind of file. In a
// responsive product readPage replaces the result with what the package really holds.
QString sourceExtensionOf(const QString& documentName)
{
    const QString extension = QFileInfo(documentName).suffix();
    if (extension == ProjectFolder::kFormDocumentExtension)
        return QStringLiteral("php");
    if (extension == DataCentre::profile().documentExtension)
        return QStringLiteral("html");
    return {};
}

// The end of the run of digits, or of other characters, that begins at `from`.
qsizetype runEnd(QStringView text, qsizetype from)
{
    // The first character sets the kind of the run, so `from` must lie inside the text. In "ab12"
    // the run from 0 ends at 2 and the one from 2 ends at 4.
    const bool digits = text[from].digitValue() >= 0;
    qsizetype end = from;
    while (end < text.size() && (text[end].digitValue() >= 0) == digits)
        ++end;
    return end;
}

// Two runs of digits by the numbers they write, in any script's digits: "2" before "10", "007" as 7.
int compareNumbers(QStringView a, QStringView b)
{
    const auto significant = [](QStringView digits) {
        qsizetype first = 0;
        // The last digit stays even when it is a zero, so "000" becomes "0" and not an empty run.
        while (first + 1 < digits.size() && digits[first].digitValue() == 0)
            ++first;
        return digits.mid(first);
    };
    const QStringView x = significant(a);
    const QStringView y = significant(b);
    // Without leading zeros the longer run is the larger number. The digits are not converted to
    // an integer, so a run of any length compares without overflow.
    if (x.size() != y.size())
        return x.size() < y.size() ? -1 : 1;
    for (qsizetype i = 0; i < x.size(); ++i) {
        if (x[i].digitValue() != y[i].digitValue())
            return x[i].digitValue() < y[i].digitValue() ? -1 : 1;
    }
    return 0;
}

// Names as a person counts them, whatever the language the program runs in (a collator's numeric mode does
// nothing in the C locale): the runs of digits by their numbers, the text between them in the user's order of
// letters, digits before letters.
int compareAsCounted(QStringView a, QStringView b, const QCollator& letters)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        const bool aDigits = a[i].digitValue() >= 0;
        const bool bDigits = b[j].digitValue() >= 0;
        if (aDigits != bDigits)
            return aDigits ? -1 : 1;
        const qsizetype aEnd = runEnd(a, i);
        const qsizetype bEnd = runEnd(b, j);
        const QStringView aRun = a.mid(i, aEnd - i);
        const QStringView bRun = b.mid(j, bEnd - j);
        // For "page2" and "page10" the runs "page" are alike, then 2 against 10 decides. The first
        // difference ends the comparison.
        if (const int order = aDigits ? compareNumbers(aRun, bRun) : letters.compare(aRun, bRun); order != 0)
            return order;
        i = aEnd;
        j = bEnd;
    }
    // All runs so far were alike and one name has ended: the shorter goes first, "page" before
    // "page2".
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    // Names a person reads alike ("01" and "1") keep one order all the same.
    return a.compare(b);
}

// The page documents of the folder in the order the file system lists them.
QFileInfoList pageDocumentsAsListed(const QString& projectPath)
{
    QFileInfoList files;
    if (projectPath.isEmpty())
        return files;
    // Unsorted keeps the file system's own order, which grabPathOfFirstFile relies on; sorting is
    // left to listPageDocuments.
    for (const QFileInfo& entry :
         QDir(projectPath).entryInfoList(QDir::Files | QDir::Hidden, QDir::Unsorted)) {
        if (ProjectFolder::isPageDocumentName(entry.fileName()))
            files.append(entry);
    }
    return files;
}

} // namespace

namespace ProjectFolder {

QString folderNameWithoutBlanks(const QString& projectPath)
{
    if (projectPath.isEmpty())
        return {};
    // cleanPath drops a trailing slash, after which fileName would be empty: "/sites/My Site/"
    // gives "MySite".
    return QFileInfo(QDir::cleanPath(projectPath)).fileName().remove(u' ');
}

QString workingFolderFor(const QString& projectPath)
{
    const QString name = folderNameWithoutBlanks(projectPath);
    const ProductProfile& profile = DataCentre::profile();
    if (name.isEmpty() || profile.workingFolderPath.isEmpty())
        return {};
    // The key comes from the whole absolute path, so projects of the same folder name in different
    // places get different working folders. It also separates "My Site" from "MySite", which are
    // the same name once the blanks are gone.
    const QByteArray full = QDir::cleanPath(QFileInfo(projectPath).absoluteFilePath()).toUtf8();
    const QString key = QString::fromLatin1(
        QCryptographicHash::hash(full, QCryptographicHash::Sha1).toHex().left(kPathKeyLength));
    return QDir(QDir(profile.workingFolderPath).filePath(profile.receivedPagesFolderName))
        .filePath(name + u'-' + key);
}

bool resetFolder(const QString& path, const QString& keptPageFileName)
{
    if (path.isEmpty())
        return false;
    StoredPageSignatures::forgetIn(path, keptPageFileName.isEmpty() ? QString()
                                                                    : QDir(path).filePath(keptPageFileName));
    // With no page to keep, the folder goes as a whole and is made anew. The answer tells whether
    // the folder is there afterwards, not whether each file could be removed.
    if (keptPageFileName.isEmpty()) {
        QDir(path).removeRecursively();
        return QDir().mkpath(path);
    }
    const QString stem = QFileInfo(keptPageFileName).completeBaseName();
    const QStringList kept = {keptPageFileName, stem, stem + QStringLiteral(".png"),
                              stem + kRetina + QStringLiteral(".png")};
    const QDir folder(path);
    for (const QFileInfo& entry :
         folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (kept.contains(entry.fileName()))
            continue;
        // A link to a folder is removed as a file; going into it would delete the contents of the
        // folder it points to.
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
    return QDir().mkpath(path);
}

bool isPageDocumentName(const QString& fileName)
{
    const QString extension = QFileInfo(fileName).suffix();
    // The extension must not be empty, or a profile with an empty document extension would make
    // every file without an extension a page.
    return !extension.isEmpty() &&
           (extension == DataCentre::profile().documentExtension || extension == kFormDocumentExtension);
}

void removeAbandonedDrafts(const QString& projectPath)
{
    if (!projectPath.isEmpty())
        HiddenDraft::removeAbandoned(projectPath, isPageDocumentName);
}

QStringList listPageDocuments(const QString& projectPath, const QString& sortBy)
{
    QFileInfoList files = pageDocumentsAsListed(projectPath);
    // "fileName" sorts by the user's collation and "modDate" puts the newest first, both leaving
    // equal entries in the listed order. Any other value falls through to the counted order.
    if (sortBy == u"fileName") {
        QCollator collator;
        std::stable_sort(files.begin(), files.end(), [&](const QFileInfo& a, const QFileInfo& b) {
            return collator.compare(a.fileName(), b.fileName()) < 0;
        });
    } else if (sortBy == u"modDate") {
        std::stable_sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
            return a.lastModified() > b.lastModified();
        });
    } else {
        // The folder's own listing follows no order a person sees: pages copied in as "1" to "80" would be
        // listed, printed and exported as 43, 28, 7, ... They come as a person counts them instead.
        const QCollator letters;
        // A stable sort is not needed here: compareAsCounted answers 0 only for identical names,
        // and one folder holds no two of those.
        std::sort(files.begin(), files.end(), [&](const QFileInfo& a, const QFileInfo& b) {
            return compareAsCounted(a.fileName(), b.fileName(), letters) < 0;
        });
    }
    QStringList names;
    for (const QFileInfo& file : std::as_const(files))
        names.append(file.fileName());
    return names;
}

QString grabPathOfFirstFile(const QString& projectPath)
{
    // The page a project opens on stays the one it opened on before its list was put in order: a folded
    // card's sides take the sheet of the side it opens on.
    const QFileInfoList files = pageDocumentsAsListed(projectPath);
    return files.isEmpty() ? QString() : files.first().filePath();
}

QString migratePage(const QString& documentPath, const QString& workingFolder)
{
    // A folder of its own for this document alone: two documents of one base name never unpack into each
    // other's files.
    if (workingFolder.isEmpty())
        return {};
    // The working folder must exist already, since QTemporaryDir does not create missing parents.
    // The unpacking folder is removed with its contents when this function returns.
    QTemporaryDir unpacking(QDir(workingFolder).filePath(QStringLiteral(".unpack-XXXXXX")));
    if (!unpacking.isValid())
        return {};
    return DataCentre::migrateWebsitePage(documentPath, unpacking.path());
}

QString grabPageWidth(const QString& text)
{
    QString width;
    // QTextStream takes a pointer to a non-const string even for reading; opened ReadOnly, it
    // leaves the text unchanged.
    QTextStream lines(const_cast<QString*>(&text), QIODevice::ReadOnly);
    QString line;
    // The loop runs to the end of the text, so the last viewport line decides. Without one the
    // width stays a null string.
    while (lines.readLineInto(&line)) {
        const qsizetype at = line.indexOf(kViewportPrefix);
        if (at < 0)
            continue;
        const QString rest = line.mid(at + kViewportPrefix.size());
        // The last two characters of the line are cut as the closing quote and bracket: "320'>"
        // leaves "320". The tag therefore has to end its line.
        width = QString::number(Format::intValue(rest.left(std::max<qsizetype>(rest.size() - 2, 0))));
    }
    return width;
}

PageScan::PageScan(const QString& projectPath, const QString& workingFolder, const KeptPage& kept)
    : m_projectPath(projectPath)
    , m_workingFolder(workingFolder)
    , m_kept(kept)
{
    // The kept page's stem is reserved before any page is read, so a page listed earlier with the
    // same base name cannot take it.
    if (!kept.pageFileName.isEmpty())
        m_takenStems.insert(QFileInfo(kept.pageFileName).completeBaseName());
}

QString PageScan::takeStem(const QString& name)
{
    // A name is taken by a page read before, or by a page file of either kind or a page folder that lies in
    // the working folder already.
    const QDir folder(m_workingFolder);
    const auto taken = [&](const QString& candidate) {
        return m_takenStems.contains(candidate) ||
               QFileInfo::exists(folder.filePath(candidate + QStringLiteral(".html"))) ||
               QFileInfo::exists(folder.filePath(candidate + QStringLiteral(".php"))) ||
               QFileInfo(folder.filePath(candidate)).isDir();
    };
    QString stem = name;
    // With "Home" taken the tries are "Home4", "Home5" and so on. Two documents "Home" of
    // different kinds share a base name, so the one read second becomes "Home4" if that is free.
    for (int counter = kFirstCounter; taken(stem); ++counter)
        stem = name + QString::number(counter);
    // A scan does not unpack the pages it names, so the disk alone would not show that this stem
    // has been given away.
    m_takenStems.insert(stem);
    return stem;
}

// Fills a record from one of two sources: the kept page from its working copy in the working
// folder, any other page straight from its package without unpacking it. Both leave a text and its
// migration data behind, from which the title, width, flags and publish name are then taken.
PageTileRecord PageScan::readPage(const QString& documentName)
{
    const ProductProfile& profile = DataCentre::profile();
    const QString documentPath = QDir(m_projectPath).filePath(documentName);
    const QFileInfo document(documentPath);
    const QString base = document.completeBaseName();
    const QDir working(m_workingFolder);
    PageTileRecord record;
    record.documentName = documentName;
    record.modified = document.lastModified();
    QString sourceExtension = sourceExtensionOf(documentName);
    record.pageLocalFileName = base + u'.' + sourceExtension;

    QString text;
    DataCentre::ProfileDataMigration migration;
    if (documentName == m_kept.documentName && !m_kept.pageFileName.isEmpty()) {
        const QString stem = working.filePath(QFileInfo(m_kept.pageFileName).completeBaseName());
        const QString retina = stem + kRetina + QStringLiteral(".png");
        // The retina picture is preferred if it exists; otherwise the plain name is recorded
        // without asking whether that file is there.
        record.imagePath = QFileInfo::exists(retina) ? retina : stem + QStringLiteral(".png");
        record.pageLocalFileName = m_kept.pageFileName;
        sourceExtension = QFileInfo(m_kept.pageFileName).suffix();
        text = PageText::read(working.filePath(m_kept.pageFileName));
        // Its working copy was converted when it was unpacked.
        migration = DataCentre::migrateOldProfileData(working.filePath(m_kept.pageFileName));
    } else {
        // A responsive product may pack either kind of page file in a document, so both are looked
        // for. Elsewhere the document's extension settles which one.
        const QStringList pageFileExtensions =
            profile.responsiveDesign ? QStringList{QStringLiteral("html"), QStringLiteral("php")}
                                     : QStringList{sourceExtension};
        const std::optional<PackedPage> packed = PackedPage::read(documentPath, pageFileExtensions);
        // A package that cannot be read or holds no page file still gets its tile, with name, date
        // and file names. It returns before takeStem and so reserves no stem.
        if (!packed || packed->pageFileEntry.isEmpty()) {
            record.pagePublishFileName = record.pageLocalFileName;
            return record;
        }
        if (profile.responsiveDesign)
            sourceExtension = packed->hasHtmlPage ? QStringLiteral("html") : QStringLiteral("php");
        const QString stem = takeStem(base);
        record.pageLocalFileName = stem + u'.' + sourceExtension;
        record.screenshotEntry = packed->screenshotEntry;
        record.imagePath =
            working.filePath(stem + (packed->screenshotEntry.endsWith(kRetina + QStringLiteral(".png"))
                                         ? kRetina + QStringLiteral(".png")
                                         : QStringLiteral(".png")));
        text = packed->text;
        migration = DataCentre::migrationOf(text);
    }

    QString publishExtension = sourceExtension;
    // Only a null text skips this part and leaves the record's defaults; an empty text that is not
    // null is still evaluated.
    if (!text.isNull()) {
        record.pageTitle = migration.pageTitle;
        record.oldDovrinprofileFlag = migration.oldProfile;
        record.pageWidth = grabPageWidth(text);
        // The conversion of old profile data leaves the trailer's markers as they were.
        const DataCentre::PageMarkerFlags markers = DataCentre::grabMarkerFlags(text);
        record.useBaseTemplateFlag = markers.useBaseTemplate ? 1 : 0;
        record.inheritMetadataFlag = markers.inheritMetadata ? 1 : 0;
        record.inheritCustomHeaderCodeFlag = markers.inheritCustomHeaderCode ? 1 : 0;
        // A form page runs in PHP, whatever publish extension it was given.
        if (!markers.publishExt.isEmpty() && sourceExtension != u"php")
            publishExtension = markers.publishExt;
    }
    // Built from the document's base name and not from the working stem: a page unpacked as
    // "Home4.html" still publishes as "Home.html".
    record.pagePublishFileName = base + u'.' + publishExtension;
    // Most pages publish under their working copy's name: held once, for each of a large project's pages.
    if (record.pagePublishFileName == record.pageLocalFileName)
        record.pagePublishFileName = record.pageLocalFileName;
    return record;
}

QList<PageTileRecord> scan(const QString& projectPath, const QString& workingFolder, const QString& sortBy,
                           const KeptPage& kept)
{
    QList<PageTileRecord> records;
    // One PageScan serves the whole list because it collects the stems given out; a new one for
    // each page could hand the same stem to two pages.
    PageScan pages(projectPath, workingFolder, kept);
    for (const QString& name : listPageDocuments(projectPath, sortBy)) {
        records.append(pages.readPage(name));
        // The number is the place in this listing; the order file plays no part in it.
        records.last().pageNumber = int(records.size() - 1);
    }
    return records;
}

QString unpackPage(const QString& projectPath, const QString& workingFolder, const QString& documentName,
                   const QString& pageLocalFileName)
{
    if (projectPath.isEmpty() || documentName.isEmpty())
        return {};
    // Asked before unpacking, since afterwards the file would be there either way. A working copy
    // that existed already is not converted again.
    const bool unpackedBefore = QFileInfo(QDir(workingFolder).filePath(pageLocalFileName)).isFile();
    const QString pagePath = WorkingCopyRepair::unpackWebsitePage(QDir(projectPath).filePath(documentName),
                                                                  workingFolder, pageLocalFileName);
    // Old profile data are converted as the page is unpacked, as its tile read them.
    if (!unpackedBefore && !pagePath.isEmpty() && DataCentre::oldDovrinprofileFlag(PageText::read(pagePath)))
        DataCentre::migrateOldProfileData(pagePath);
    return pagePath;
}

QString orderIndexText(const QStringList& documentNames)
{
    QString text;
    // One line for each page, its name and its place from 0: "Home.velkpage,0", then
    // "About.velkpage,1". readOrderIndex depends on this form.
    for (qsizetype i = 0; i < documentNames.size(); ++i)
        text += documentNames[i] + u',' + QString::number(i) + u'\n';
    return text;
}

QString fileTimeText(const QDateTime& time)
{
    // The C locale keeps the month names and AM or PM in English whatever language the system runs
    // in.
    return QLocale::c().toString(time, kFileTimeFormat);
}

bool writeOrderIndex(const QString& projectPath, const QStringList& documentNames)
{
    const QString text = orderIndexText(documentNames);
    // A single character outside ASCII in one name turns the whole file into UTF-16. The byte
    // order mark written with it is what readOrderIndex recognises the encoding by.
    const bool ascii = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
    QByteArray bytes;
    if (ascii) {
        bytes = text.toLatin1();
    } else {
        QStringEncoder encoder(QStringConverter::Utf16, QStringConverter::Flag::WriteBom);
        bytes = encoder.encode(text);
    }
    return FileReplacement::write(QDir(projectPath).filePath(kOrderIndexFile), bytes);
}

std::optional<QHash<QString, int>> readOrderIndex(const QString& projectPath)
{
    // No file and a file without entries are different answers: pageOrder keeps the listed order
    // as numbers for the first, and treats every page as unnamed with number 0 for the second.
    QFile file(QDir(projectPath).filePath(kOrderIndexFile));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // Without a byte order mark the bytes are read as UTF-8, which covers the plain ASCII form as
    // well.
    const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes);
    QStringDecoder decoder(marked.value_or(QStringConverter::Utf8), QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    QHash<QString, int> numbers;
    for (const QString& line : text.trimmed().split(u'\n')) {
        const QString entry = line.trimmed();
        // The last comma separates the number, as a page name may contain commas itself:
        // "a,b.velkpage,3" gives "a,b.velkpage" and 3.
        const qsizetype comma = entry.lastIndexOf(u',');
        if (comma < 0)
            continue;
        numbers.insert(entry.left(comma), Format::intValue(entry.mid(comma + 1)));
    }
    return numbers;
}

PageOrder pageOrder(const QStringList& documentNames, const std::optional<QHash<QString, int>>& numbers,
                    const QString& baseTemplateDocumentName)
{
    // The two lists are indexed differently: positions holds indexes into documentNames in display
    // order, while pageNumbers stays in the order of documentNames.
    PageOrder order;
    // A page the order file does not name (one another program added) follows those it names.
    QList<bool> named;
    for (qsizetype i = 0; i < documentNames.size(); ++i) {
        order.positions.append(i);
        named.append(!numbers || numbers->contains(documentNames[i]));
        order.pageNumbers.append(numbers ? numbers->value(documentNames[i], 0) : int(i));
    }
    // Unnamed pages carry number 0, so being named has to be compared first or they would come to
    // the front. For A, B, C with C at 0 and A at 1 the positions become 2, 0, 1; equal numbers
    // keep the listed order.
    std::stable_sort(order.positions.begin(), order.positions.end(), [&](qsizetype a, qsizetype b) {
        return std::pair(!named[a], order.pageNumbers[a]) < std::pair(!named[b], order.pageNumbers[b]);
    });
    const auto base = std::find_if(order.positions.begin(), order.positions.end(),
                                   [&](qsizetype i) { return documentNames[i] == baseTemplateDocumentName; });
    // The base template moves to the front and the pages before it shift by one without changing
    // their order. With A as base template, 2, 0, 1 becomes 0, 2, 1; the page numbers stay as they
    // are.
    if (base != order.positions.end())
        std::rotate(order.positions.begin(), base, base + 1);
    return order;
}

bool isAcceptablePageName(const QString& fileName)
{
    return PageNames::isSafeStem(fileName);
}

namespace {

// Case folded, with diacritics stripped.
QString searchForm(const QString& text)
{
    QString plain;
    // The decomposition splits an accented letter into the letter and a combining mark, and the
    // mark is dropped. Title and search text both pass through here, so "cafe" finds "Café".
    for (const QChar c : text.normalized(QString::NormalizationForm_KD)) {
        if (c.category() != QChar::Mark_NonSpacing)
            plain.append(c);
    }
    return plain.toCaseFolded();
}

} // namespace

bool passesFilter(const QString& pageTitle, const QString& pageName, const QString& searchText)
{
    return searchText.isEmpty() || searchForm(pageTitle + u' ' + pageName).contains(searchForm(searchText));
}

int columnCount(int userColumns, int productColumns)
{
    // The user's choice goes before the product's; zero or less means that none was made. The
    // result is at least 1.
    if (userColumns > 0)
        return userColumns;
    return productColumns > 0 ? productColumns : 1;
}

QList<TileSlot> layoutTiles(int count, int columns, int listWidth)
{
    QList<TileSlot> slots;
    if (count <= 0)
        return slots;
    columns = std::max(columns, 1);
    // Rounded up, and the tiles run down a column before the next begins: 7 tiles in 3 columns
    // make 3 rows, and position 4 lands in column 1, row 1. With 4 tiles in 3 columns the two rows
    // fill two columns and the third stays empty.
    const int rows = (count + columns - 1) / columns;
    // A list narrower than 50 is laid out as if it were 50 wide. The division drops the remainder:
    // 200 in 3 columns gives tiles of 66.
    const int width = std::max(listWidth, kMinimumListWidth) / columns;
    for (int position = 0; position < count; ++position) {
        TileSlot slot;
        slot.position = position;
        slot.column = position / rows;
        slot.row = position % rows;
        slot.x = slot.column * width;
        slot.width = width;
        slots.append(slot);
    }
    return slots;
}

namespace {

QString projectName(const QString& projectPath)
{
    return projectPath.isEmpty() ? QString() : QFileInfo(QDir::cleanPath(projectPath)).fileName();
}

} // namespace

QString summaryText(int count, const QString& projectPath)
{
    // The folder name is put in last, so a "%1" within it is not taken for a place to fill.
    return (count == 1 ? QStringLiteral("%1 Document\n%2") : QStringLiteral("%1 Documents\n%2"))
        .arg(count)
        .arg(projectName(projectPath));
}

QString readingSummaryText(int read, int total, const QString& projectPath)
{
    return QStringLiteral("%1 of %2 Documents\n%3").arg(read).arg(total).arg(projectName(projectPath));
}

QString generateDefaultPageName(const QString& projectPath, int pageCount, const QString& prefix,
                                const QString& noun, const QString& documentExtension)
{
    const QDir folder(projectPath);
    const auto named = [&](int number) { return prefix + noun + QString::number(number); };
    const auto holds = [&](const QString& name, const QString& extension) {
        return QFileInfo::exists(folder.filePath(name + u'.' + extension));
    };
    // The first try is one above the page count; if a document has that name, counting starts
    // again at the count itself. With 3 pages and "page4" taken, "page3" is tried next, then
    // "page4" again and "page5".
    QString candidate = named(pageCount + 1);
    for (int number = pageCount; holds(candidate, documentExtension); ++number)
        candidate = named(number);
    // Only this loop also looks at form pages, and it too starts again from the page count. The
    // name returned is free for both kinds at the time of the check.
    for (int number = pageCount;
         holds(candidate, QString(kFormDocumentExtension)) || holds(candidate, documentExtension); ++number)
        candidate = named(number);
    return candidate;
}

QString freeFileName(const QString& folder, const QString& fileName)
{
    const QDir dir(folder);
    const QFileInfo file(fileName);
    QString name = fileName;
    // The counter goes between base name and extension and starts at 0: a taken "photo.png"
    // becomes "photo0.png", then "photo1.png".
    for (int counter = 0; QFileInfo::exists(dir.filePath(name)); ++counter)
        name = file.completeBaseName() + QString::number(counter) + u'.' + file.suffix();
    return name;
}

bool isFirstFileNewer(const QString& a, const QString& b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (!first.exists() || !second.exists())
        return false;
    // Equal times count as newer, so two files written at the same moment answer true whichever is
    // asked about first.
    return second.lastModified() <= first.lastModified();
}

} // namespace ProjectFolder
