/*
 * Exercises the static functions of ProjectFolder on real files in a website folder: the page
 * order file, the tile layout, the list texts, free names, working folders, and the scan with its
 * unpacking on demand. The tests lay out their input with writeFile, setModified or the page
 * builders of the fixture, then compare the returned values and what is on disk. In the order
 * tests readOrderIndex gives a number for each name, and pageOrder turns those numbers into
 * positions in the scanned list. The scan and reset tests call resetFolder on the working folder
 * before anything else, so leftovers there cannot affect what they assert.
 */
#include "WebsiteTestSupport.h"

#include "document/files/StoredPageSignature.h"

#include <QSaveFile>

namespace {

using ProjectFolderTest = WebsiteTest;

// The bytes go to a temporary file that takes the place of path only at commit. A failed write
// makes commit return false, so that one check covers both steps. A failing ASSERT leaves this
// helper only; the calling test goes on, marked as failed.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    ASSERT_TRUE(file.commit());
}

// The file must be open before its time can be set. ReadWrite is used because WriteOnly alone
// would truncate the file and lose its content.
void setModified(const QString& path, const QDateTime& time)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

TEST_F(ProjectFolderTest, TheOrderFileListsEachPageWithItsPositionAndReadsBackInAnyEncoding)
{
    // Each line is the name, a comma, the zero-based position and a line break, the last line
    // included.
    EXPECT_EQ(ProjectFolder::orderIndexText({"index.velkpage", "about.velkpage"}),
              QStringLiteral("index.velkpage,0\nabout.velkpage,1\n"));
    ASSERT_TRUE(ProjectFolder::writeOrderIndex(site, {"index.velkpage", "about.velkpage"}));
    EXPECT_EQ(orderFile(site), QStringLiteral("index.velkpage,0\nabout.velkpage,1\n"));

    // Names beyond ASCII are written as UTF-16 with a byte-order mark.
    ASSERT_TRUE(ProjectFolder::writeOrderIndex(site, {"über.velkpage", "index.velkpage"}));
    QFile file(QDir(site).filePath(QStringLiteral("order.index")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Either byte order is accepted. The read below has to recognise the encoding from this mark
    // to find the name with its umlaut again.
    EXPECT_TRUE(bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"));
    const auto numbers = ProjectFolder::readOrderIndex(site);
    ASSERT_TRUE(numbers.has_value());
    EXPECT_EQ(numbers->value(QStringLiteral("über.velkpage")), 0);
    EXPECT_EQ(numbers->value(QStringLiteral("index.velkpage")), 1);

    // An empty list is still a successful write, and nothing of the two lines written before may
    // remain.
    ASSERT_TRUE(ProjectFolder::writeOrderIndex(site, {}));
    EXPECT_EQ(orderFile(site), QString());
}

TEST_F(ProjectFolderTest, UnknownNamesAreSkippedUnlistedPagesGetZeroAndComeLastAndTheBaseTemplateFirst)
{
    // The input mixes leading blanks, a page that the scan will not find, a line without a comma,
    // a name that holds a comma itself, and an empty line. None of them may spoil the lines around
    // it.
    writeFile(QDir(site).filePath(QStringLiteral("order.index")),
              "  about.velkpage,1\nghost.velkpage,0\nindex.velkpage,2\nno comma here\n"
              "basetemplate.velkpage,5\na,b.velkpage,3\n\n");
    const auto numbers = ProjectFolder::readOrderIndex(site);
    ASSERT_TRUE(numbers.has_value());
    // The number follows the last comma: "a,b.velkpage,3" gives the name "a,b.velkpage" and 3,
    // where a split at the first comma would give the name "a". The default of -1 keeps a missing
    // name apart from a real number.
    EXPECT_EQ(numbers->value(QStringLiteral("a,b.velkpage"), -1), 3);
    EXPECT_FALSE(numbers->contains(QStringLiteral("no comma here")));

    const QStringList scanned = {"index.velkpage", "a,b.velkpage", "new.velkpage", "about.velkpage",
                                 "basetemplate.velkpage"};
    // The base template leads although its number is 5, then come the listed pages by number:
    // about 1, index 2, "a,b" 3. The page ghost.velkpage is in the file but not in the scan, so it
    // gets no position.
    const ProjectFolder::PageOrder order =
        ProjectFolder::pageOrder(scanned, numbers, QStringLiteral("basetemplate.velkpage"));
    QStringList ordered;
    // Positions are indexes into the scanned list, here 4, 3, 0, 1, 2, so the names have to be
    // looked up there.
    for (qsizetype position : order.positions)
        ordered.append(scanned[position]);
    // A page the file does not list, as another program adds it, follows those it lists.
    EXPECT_EQ(ordered, QStringList({"basetemplate.velkpage", "about.velkpage", "index.velkpage",
                                    "a,b.velkpage", "new.velkpage"}));
    // The page numbers stay in scan order, not in display order. The unlisted new.velkpage has 0
    // here, yet it comes last above, so 0 alone does not tell where a page stands.
    EXPECT_EQ(order.pageNumbers, QList<int>({2, 3, 0, 1, 5}));

    // Without the file the scan order stands.
    const ProjectFolder::PageOrder plain = ProjectFolder::pageOrder({"b", "a"}, std::nullopt, {});
    // The names "b" and "a" are not sorted: positions 0 and 1 leave them as they were passed.
    EXPECT_EQ(plain.positions, QList<qsizetype>({0, 1}));
    // Reading copes with a comma in a name, but such a name is not acceptable for a page.
    EXPECT_FALSE(ProjectFolder::isAcceptablePageName(QStringLiteral("a,b.velkpage")));
}

TEST_F(ProjectFolderTest, TilesFillColumnByColumn)
{
    // Five tiles in two columns need three rows, so the first column takes rows 0 to 2 and the
    // second rows 0 and 1. The width is a whole-number division, 201 / 2 = 100, and the spare
    // pixel goes to no tile.
    const QList<TileSlot> slots = ProjectFolder::layoutTiles(5, 2, 201);
    ASSERT_EQ(slots.size(), 5);
    QList<int> columns;
    QList<int> rows;
    for (const TileSlot& slot : slots) {
        columns.append(slot.column);
        rows.append(slot.row);
        EXPECT_EQ(slot.width, 100);
        EXPECT_EQ(slot.x, slot.column * 100);
    }
    EXPECT_EQ(columns, QList<int>({0, 0, 0, 1, 1}));
    EXPECT_EQ(rows, QList<int>({0, 1, 2, 0, 1}));
    EXPECT_TRUE(ProjectFolder::layoutTiles(0, 2, 200).isEmpty());
    // One column of 10 would give a width of 10, but a tile is never narrower than 50.
    EXPECT_EQ(ProjectFolder::layoutTiles(1, 1, 10).first().width, 50);
    // A first argument of 0 leaves the choice to the second, and two zeros still give one column,
    // so the result can always divide a width.
    EXPECT_EQ(ProjectFolder::columnCount(0, 0), 1);
    EXPECT_EQ(ProjectFolder::columnCount(0, 3), 3);
    EXPECT_EQ(ProjectFolder::columnCount(2, 3), 2);
}

TEST_F(ProjectFolderTest, TextsOfTheList)
{
    // Only the last part of the path is named, and just the count of 1 takes the singular. An
    // empty path keeps the line break with nothing after it.
    EXPECT_EQ(ProjectFolder::summaryText(1, site), QStringLiteral("1 Document\nMy Site"));
    EXPECT_EQ(ProjectFolder::summaryText(3, site), QStringLiteral("3 Documents\nMy Site"));
    EXPECT_EQ(ProjectFolder::summaryText(0, {}), QStringLiteral("0 Documents\n"));

    EXPECT_EQ(
        ProjectFolder::grabPageWidth(QStringLiteral("<head>\n<meta name='viewport' content='width=1024'>\n")),
        QStringLiteral("1024"));
    // With two viewport tags the later one wins, 640 over 800, even when it is indented.
    EXPECT_EQ(ProjectFolder::grabPageWidth(QStringLiteral("<meta name='viewport' content='width=800'>\n"
                                                          "  <meta name='viewport' content='width=640'>")),
              QStringLiteral("640"));
    // A viewport tag without a width gives an empty text, not a default number.
    EXPECT_EQ(
        ProjectFolder::grabPageWidth(QStringLiteral("<meta name='viewport' content='initial-scale=1'>")),
        QString());

    // The filter ignores case and accents, so "CAFE" finds "Café". It may match the title or, as
    // in the next check, the file name alone; an empty filter lets the page pass.
    EXPECT_TRUE(ProjectFolder::passesFilter(QStringLiteral("Café Menu"), QStringLiteral("menu.velkpage"),
                                            QStringLiteral("CAFE")));
    EXPECT_TRUE(ProjectFolder::passesFilter(QStringLiteral("Home"), QStringLiteral("index.velkpage"),
                                            QStringLiteral("index")));
    EXPECT_TRUE(ProjectFolder::passesFilter(QStringLiteral("Home"), QStringLiteral("index.velkpage"), {}));
    EXPECT_FALSE(ProjectFolder::passesFilter(QStringLiteral("Home"), QStringLiteral("index.velkpage"),
                                             QStringLiteral("about")));
}

TEST_F(ProjectFolderTest, DefaultNamesAndFreeNames)
{
    for (const char* name : {"page1.velkpage", "page2.velkpage", "page4.velkpage"})
        writeFile(QDir(site).filePath(QString::fromLatin1(name)), "x");
    // The numbers 1, 2 and 4 are taken, so 3 is the gap. Once page3.quarnel exists, 3 is taken as
    // well despite the other extension, and with page4 in place the next free number is 5.
    EXPECT_EQ(ProjectFolder::generateDefaultPageName(site, 3, {}, QStringLiteral("page"), kExtension),
              QStringLiteral("page3"));
    writeFile(QDir(site).filePath(QStringLiteral("page3.quarnel")), "x");
    EXPECT_EQ(ProjectFolder::generateDefaultPageName(site, 3, {}, QStringLiteral("page"), kExtension),
              QStringLiteral("page5"));

    writeFile(QDir(site).filePath(QStringLiteral("Shop.velkpage")), "x");
    // A free name comes back unchanged. A taken one gets a number before its extension, counted
    // from 0: Shop, then Shop0, then Shop1.
    EXPECT_EQ(ProjectFolder::freeFileName(site, QStringLiteral("Shop.velkpage")),
              QStringLiteral("Shop0.velkpage"));
    writeFile(QDir(site).filePath(QStringLiteral("Shop0.velkpage")), "x");
    EXPECT_EQ(ProjectFolder::freeFileName(site, QStringLiteral("Shop.velkpage")),
              QStringLiteral("Shop1.velkpage"));
    EXPECT_EQ(ProjectFolder::freeFileName(site, QStringLiteral("New.velkpage")),
              QStringLiteral("New.velkpage"));
}

TEST_F(ProjectFolderTest, EqualModificationTimesCountAsNewer)
{
    const QString a = QDir(site).filePath(QStringLiteral("a"));
    const QString b = QDir(site).filePath(QStringLiteral("b"));
    writeFile(a, "a");
    writeFile(b, "b");
    // Both files are given the same explicit time, as two writes in a row would leave the result
    // to the resolution of the file system's clock.
    const QDateTime moment = QDateTime::currentDateTime().addSecs(-60);
    setModified(a, moment);
    setModified(b, moment);
    EXPECT_TRUE(ProjectFolder::isFirstFileNewer(a, b));
    setModified(a, moment.addSecs(-10));
    EXPECT_FALSE(ProjectFolder::isFirstFileNewer(a, b));
    EXPECT_TRUE(ProjectFolder::isFirstFileNewer(b, a));
    // A first file that does not exist is never the newer one.
    EXPECT_FALSE(ProjectFolder::isFirstFileNewer(QDir(site).filePath(QStringLiteral("missing")), b));
}

TEST_F(ProjectFolderTest, WorkingFoldersAreKeyedByTheWholeProjectPath)
{
    const QString spaced = ProjectFolder::workingFolderFor(site);
    // Without its blank "My Site" reads like its neighbour "MySite", and "other/My Site" has the
    // same last part. The text after "MySite-" must therefore depend on the whole path, or two
    // projects would share one working folder.
    const QString joined = ProjectFolder::workingFolderFor(pathInHome(QStringLiteral("MySite")));
    const QString elsewhere = ProjectFolder::workingFolderFor(pathInHome(QStringLiteral("other/My Site")));
    EXPECT_NE(spaced, joined);
    EXPECT_NE(spaced, elsewhere);
    EXPECT_TRUE(QFileInfo(spaced).fileName().startsWith(QStringLiteral("MySite-")));
    // A trailing slash names the same project and must not lead to a second working folder.
    EXPECT_EQ(spaced, ProjectFolder::workingFolderFor(site + QStringLiteral("/")));
    EXPECT_EQ(ProjectFolder::folderNameWithoutBlanks(site), QStringLiteral("MySite"));
}

TEST_F(ProjectFolderTest, TheScanReadsEachPageFromItsDocumentAndUnpacksItIntoAFolderOfItsOwnOnDemand)
{
    page(QStringLiteral("a"), QStringLiteral("Home"),
         {QStringLiteral("<meta name='viewport' content='width=1024'>"),
          QStringLiteral("<!--USE BASE TEMPLATE-->"),
          QStringLiteral("<!--PUBLISHEXTSTART==php==PUBLISHEXTEND-->")});
    // Both documents have the base name "a" and differ in extension only, so their unpacked names
    // would clash. The red picture tells this page from the blue one of the other.
    makePageDocument(site, QStringLiteral("a"), QStringLiteral("Form"), {}, QStringLiteral("quarnel"),
                     Qt::red);
    writeFile(QDir(site).filePath(QStringLiteral("notes.txt")), "not a page");
    const QString working = ProjectFolder::workingFolderFor(site);
    ASSERT_TRUE(ProjectFolder::resetFolder(working));

    // The text file is passed over, which leaves two records. Sorting by file name puts
    // "a.quarnel" before "a.velkpage".
    const QList<PageTileRecord> records = ProjectFolder::scan(site, working, QStringLiteral("fileName"));
    ASSERT_EQ(records.size(), 2);
    // By name the form page comes first and keeps the plain name.
    const PageTileRecord& form = records[0];
    const PageTileRecord& home = records[1];
    EXPECT_EQ(home.documentName, QStringLiteral("a.velkpage"));
    EXPECT_EQ(home.pageTitle, QStringLiteral("Home"));
    EXPECT_EQ(home.pageWidth, QStringLiteral("1024"));
    EXPECT_EQ(home.useBaseTemplateFlag, 1);
    // The extension comes from the PUBLISHEXT marker in the page's code. The published name keeps
    // the base name "a", while the local name further down becomes "a4.html" to stay clear of the
    // form page.
    EXPECT_EQ(home.pagePublishFileName, QStringLiteral("a.php"));
    EXPECT_EQ(form.documentName, QStringLiteral("a.quarnel"));
    EXPECT_EQ(form.pageLocalFileName, QStringLiteral("a.php"));
    EXPECT_EQ(home.pageLocalFileName, QStringLiteral("a4.html"));
    EXPECT_EQ(form.pagePublishFileName, QStringLiteral("a.php"));
    // One name held once, for each of a large project's pages.
    EXPECT_EQ(form.pagePublishFileName.constData(), form.pageLocalFileName.constData());
    EXPECT_EQ(form.pageTitle, QStringLiteral("Form"));
    // The picture path follows the local name, so pages with one base name do not share a preview.
    EXPECT_EQ(home.imagePath, QDir(working).filePath(QStringLiteral("a4@2x.png")));
    EXPECT_TRUE(home.modified.isValid());
    // Nothing is unpacked to read them.
    EXPECT_TRUE(QDir(working).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));

    // Asked for, each page comes under the name the scan gave it, once.
    for (const PageTileRecord& record : records)
        EXPECT_EQ(ProjectFolder::unpackPage(site, working, record.documentName, record.pageLocalFileName),
                  QDir(working).filePath(record.pageLocalFileName));
    const QString unpacked = QDir(working).filePath(QStringLiteral("a4.html"));
    // Changed text in the working copy shows whether a second request unpacks again: it must
    // return the same path and leave "kept" in place, or edits would be lost.
    PageText::write(unpacked, QStringLiteral("kept"));
    EXPECT_EQ(ProjectFolder::unpackPage(site, working, home.documentName, home.pageLocalFileName), unpacked);
    EXPECT_EQ(PageText::read(unpacked), QStringLiteral("kept"));
    EXPECT_TRUE(QFileInfo::exists(home.imagePath));
    // Each page keeps the pictures of its own folder.
    EXPECT_EQ(QImage(QDir(working).filePath(QStringLiteral("a/image1o.png"))).pixelColor(0, 0),
              QColor(Qt::red));
    EXPECT_EQ(QImage(QDir(working).filePath(QStringLiteral("a4/image1o.png"))).pixelColor(0, 0),
              QColor(Qt::blue));
    EXPECT_EQ(QDir(working).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"a", "a4"}));
}

} // namespace

TEST_F(ProjectFolderTest, AResetForgetsWhatTheWorkingCopiesItRemovesWereMadeFromAndKeepsTheKeptPages)
{
    const QString working = ProjectFolder::workingFolderFor(site);
    ASSERT_TRUE(ProjectFolder::resetFolder(working));
    const QString outside = pathInHome(QStringLiteral("elsewhere.html"));
    const QString document = QDir(site).filePath(QStringLiteral("a.velkpage"));
    writeFile(document, "a stored page");
    // The signature is taken from the stored file itself, so plain bytes will do and no real page
    // document is needed.
    const std::optional<StoredPageSignature> signature = StoredPageSignature::of(document);
    ASSERT_TRUE(signature);
    // Two pages lie in the working folder and one outside it. The outside one shows that a reset
    // forgets only what belongs to the folder it empties.
    const QStringList pages = {QDir(working).filePath(QStringLiteral("a.html")),
                               QDir(working).filePath(QStringLiteral("b.html")), outside};
    for (const QString& page : pages) {
        writeFile(page, "<html></html>");
        StoredPageSignatures::remember(page, signature);
    }

    // The second argument names a file to keep, and its signature stays with it. Forgetting that
    // would lose track of which stored page the kept copy was made from.
    ASSERT_TRUE(ProjectFolder::resetFolder(working, QStringLiteral("b.html")));
    EXPECT_FALSE(StoredPageSignatures::remembered(pages[0]));
    EXPECT_TRUE(StoredPageSignatures::remembered(pages[1]));
    EXPECT_TRUE(StoredPageSignatures::remembered(outside));

    // Without a name to keep, the page spared before is forgotten too.
    ASSERT_TRUE(ProjectFolder::resetFolder(working));
    EXPECT_FALSE(StoredPageSignatures::remembered(pages[1]));
    EXPECT_TRUE(StoredPageSignatures::remembered(outside));
}
