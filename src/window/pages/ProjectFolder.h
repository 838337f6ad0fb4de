#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// One page document of a website folder as the page list shows it: what the scan reads of the document, or
// of its working copy where the page is kept open.
struct PageTileRecord {
    QString documentName;        // file name of the page document, with extension
    QString imagePath;           // the thumbnail of the working copy, once the page is unpacked
    QString screenshotEntry;     // the thumbnail's entry in the page document; empty when read from disk
    QString pagePublishFileName; // base name + "." + publish extension
    QString pageLocalFileName;   // the working copy's page file: base name + "." + source extension
    QString pageTitle;
    QString pageWidth;
    QDateTime modified; // shown as fileTimeText gives it
    int useBaseTemplateFlag = 0;
    int inheritMetadataFlag = 0;
    int inheritCustomHeaderCodeFlag = 0;
    bool oldDovrinprofileFlag = false;
    int pageNumber = 0;
};

// Where a column of the page list puts one tile.
struct TileSlot {
    int position = 0; // in the filtered list
    int column = 0;
    int row = 0;
    int x = 0;
    int width = 0;
};

// The website folder without any window: its page documents, their working copies, the page order file and
// the geometry of the page list. Failures of the file operations are not reported; the scan shows what is
// on disk.
namespace ProjectFolder {

inline constexpr QLatin1StringView kOrderIndexFile{"order.index"};
inline constexpr QLatin1StringView kFormDocumentExtension{"quarnel"};

// The folder's last path component with every blank removed.
QString folderNameWithoutBlanks(const QString& projectPath);
// The project's working folder under the received-pages folder: the blank-less folder name followed by a
// key of the full project path, so two projects never share one ("My Site" and "MySite" differ).
QString workingFolderFor(const QString& projectPath);
// Deletes the folder and makes it again, empty but for the working copy of the page file named, if any
// (the page file, its folder and its thumbnails), which the window showing that page goes on reading its
// pictures from; false when the folder cannot be made.
bool resetFolder(const QString& path, const QString& keptPageFileName = {});

// Whether the file name is a page document of the product: its extension or the form-page one.
bool isPageDocumentName(const QString& fileName);
// Removes the hidden files that saves of the folder's page documents, killed on the way, left beside them;
// those of saves still running, here or in another copy, stay.
void removeAbandonedDrafts(const QString& projectPath);
// The page documents of the folder (not recursive) by `sortBy`: "fileName" in locale-aware name order,
// "modDate" newest first, anything else in the order of their names as a person counts ("2" before "10").
QStringList listPageDocuments(const QString& projectPath, const QString& sortBy = {});
// The first page document in the order the file system lists them; empty when there is none.
QString grabPathOfFirstFile(const QString& projectPath);

// Unpacks the page document into the working folder beside the other pages and answers the path of its
// thumbnail; empty when it could not be unpacked. Each document unpacks into a folder of its own, and a
// page takes a name whose page file and folder no other page of the working folder uses.
QString migratePage(const QString& documentPath, const QString& workingFolder);
// The width of the last "<meta name='viewport' content='width=" line, as decimal digits; empty without one.
QString grabPageWidth(const QString& text);
// A page whose working copy a scan leaves as it is: the document's name and its working copy's page file.
struct KeptPage {
    QString documentName;
    QString pageFileName;
};
// Reads the tile records of a project's pages, one by one, from their documents without unpacking them:
// the working folder holds only the pages the window or a command asked for (unpackPage). Each page is
// given the page file name its working copy will have, one that no page read before uses (a page named
// like another goes on with a counter from 4), so that "a.velkpage" and "a.quarnel" never share a folder.
class PageScan {
public:
    PageScan(const QString& projectPath, const QString& workingFolder, const KeptPage& kept = {});
    // The tile record of the page document of the project; the kept page's from the working copy it has.
    PageTileRecord readPage(const QString& documentName);

private:
    // The first free name for the page's files, taken from now on.
    QString takeStem(const QString& name);

    const QString m_projectPath;
    const QString m_workingFolder;
    const KeptPage m_kept;
    QSet<QString> m_takenStems;
};
// Every page of the project in scan order (`sortBy` as above), numbered by its scan position.
QList<PageTileRecord> scan(const QString& projectPath, const QString& workingFolder,
                           const QString& sortBy = {}, const KeptPage& kept = {});
// The page's files in the working folder under the page file name its record gives, unpacked from its
// document the first time they are asked for (its old profile data converted then) and found there
// afterwards: the page file's path, empty when the document cannot be unpacked.
QString unpackPage(const QString& projectPath, const QString& workingFolder, const QString& documentName,
                   const QString& pageLocalFileName);

// The text of "order.index" for the page names in order: "name,position\n" per page.
QString orderIndexText(const QStringList& documentNames);
// Replaces the folder's order file by one for the names; ASCII, else UTF-16 with a byte-order mark.
bool writeOrderIndex(const QString& projectPath, const QStringList& documentNames);

// A page's time as its tile shows it ("Dec 12 2026 1:05 AM").
QString fileTimeText(const QDateTime& time);
// The page numbers the folder's order file gives by page name; none when there is no file. A name is read up
// to the last comma of its line, so a name holding commas keeps them; lines without a comma are skipped.
std::optional<QHash<QString, int>> readOrderIndex(const QString& projectPath);
// The page order of the pages named in scan order: the positions of the names in page order, and the page
// number of each name (scan order). Numbers come from the order file, where a page it does not list gets 0
// and comes after the pages it lists, or without one from the scan positions; equal numbers keep their scan
// order. The base template page then comes first.
struct PageOrder {
    QList<qsizetype> positions;
    QList<int> pageNumbers;
};
PageOrder pageOrder(const QStringList& documentNames, const std::optional<QHash<QString, int>>& numbers,
                    const QString& baseTemplateDocumentName);
// A page name may not hold a comma (the order file could not keep it), nor a path separator, NUL or a
// leading dot (the page would be written outside its project, or hidden).
bool isAcceptablePageName(const QString& fileName);

// Whether the search text is empty or occurs in "title name", regardless of case and diacritics.
bool passesFilter(const QString& pageTitle, const QString& pageName, const QString& searchText);
// The column count: the user's choice, else the product's, else 1.
int columnCount(int userColumns, int productColumns);
// The slots of n tiles filled column by column in a list `listWidth` wide.
QList<TileSlot> layoutTiles(int count, int columns, int listWidth);
// "%d Documents\n%@" ("%d Document" for one) with the project folder's name.
QString summaryText(int count, const QString& projectPath);
// While the pages are read: "<read> of <total> Documents" and the project folder's name.
QString readingSummaryText(int read, int total, const QString& projectPath);

// A free name (without extension) for a new page: prefix + noun + number, trying pageCount + 1, then
// pageCount, pageCount + 1, ... while the folder holds the name as a page document.
QString generateDefaultPageName(const QString& projectPath, int pageCount, const QString& prefix,
                                const QString& noun, const QString& documentExtension);
// The file name, or "<base><n>.<ext>" with the first counter from 0 that is free in the folder.
QString freeFileName(const QString& folder, const QString& fileName);
// Whether a is not older than b (equal times count as newer).
bool isFirstFileNewer(const QString& a, const QString& b);

} // namespace ProjectFolder
