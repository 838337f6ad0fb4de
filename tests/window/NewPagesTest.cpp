/*
 * Drives the window controller through adding pages to a website, and through opening a template
 * where no website is open. The tests put page documents and, where the order matters, an order
 * index on disk, then open the window and call the controller as the menus would. They compare the
 * outcome in several places that must agree: the tile list, the order file, the markers inside the
 * new page and the document left open. The last two tests cover renaming a page's working files
 * and the loop that reopens pages after a base template change. Preferences and notifications are
 * shared objects, so an entry set or an observer added here is taken out again.
 */
#include "WebsiteTestSupport.h"

#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"

#include <QAction>
#include <QMenu>

namespace {

using NewPagesTest = WebsiteTest;

TEST_F(NewPagesTest, ABlankPageFromTheMenuFollowsTheBaseTemplateWithAnEmptyTitleAtTheEnd)
{
    page(QStringLiteral("index"), QStringLiteral("Home"));
    page(QStringLiteral("about"), QStringLiteral("About"));
    // Sorted by name, about would come before index, so a tile list that ignored this file would
    // fail the order expected below.
    ProjectFolder::writeOrderIndex(site, {"index.velkpage", "about.velkpage"});
    SKTWindowController& window = openWebsite();

    // The menus reach the action by name, and enable it once the list holds tiles.
    QAction refresh;
    refresh.setObjectName(QStringLiteral("refreshWebsite"));
    bool enabled = false;
    // The call returns false when no invokable method matches the name and argument types, so this
    // assertion guards the lookup by name while enabled carries the method's own answer.
    ASSERT_TRUE(QMetaObject::invokeMethod(&window, "validateMenuItem", Q_RETURN_ARG(bool, enabled),
                                          Q_ARG(QAction*, &refresh)));
    EXPECT_TRUE(enabled);
    ASSERT_TRUE(QMetaObject::invokeMethod(&window, "directlyAddBlankPage"));

    // The number in the name is one past the pages already there: two pages give page3, and the
    // four pages of the next test give page5.
    const QString added = QDir(site).filePath(QStringLiteral("page3.velkpage"));
    ASSERT_TRUE(QFileInfo::exists(added));
    const QString source = pageFileOf(added);
    EXPECT_TRUE(source.contains(kUseBaseTemplate));
    // A blank page gets the base template marker alone; the template page further down, made with
    // applyBaseTemplate set, carries both inherit markers as well.
    EXPECT_FALSE(source.contains(kInheritMetadata));
    EXPECT_FALSE(source.contains(kInheritHeader));
    // The title sits between two pairs of equals signs, so an empty title leaves four in a row.
    EXPECT_TRUE(source.contains(QStringLiteral("<!--PAGETITLESTART====PAGETITLEEND-->")));
    EXPECT_EQ(tileNames(window), QStringList({"index.velkpage", "about.velkpage", "page3.velkpage"}));
    // Each line holds a file name, a comma and a position counted from zero, and the last line
    // ends with a newline too.
    EXPECT_EQ(orderFile(site), QStringLiteral("index.velkpage,0\nabout.velkpage,1\npage3.velkpage,2\n"));
    EXPECT_EQ(window.document()->fileLocation(), added);
    EXPECT_TRUE(alerts.records().isEmpty());
}

TEST_F(NewPagesTest, InsertingOnTheThirdTilePutsTheNewPageAtIndexTwo)
{
    for (const char* name : {"a", "b", "c", "d"})
        page(QString::fromLatin1(name), QString::fromLatin1(name).toUpper());
    ProjectFolder::writeOrderIndex(site, {"a.velkpage", "b.velkpage", "c.velkpage", "d.velkpage"});
    SKTWindowController& window = openWebsite();

    // Tiles count from zero, so 2 is the tile of c. The new page takes that place, and c and d
    // move from 2 and 3 to 3 and 4.
    contextClickTile(window, 2);
    window.insertBlankPage();
    EXPECT_EQ(tileNames(window),
              QStringList({"a.velkpage", "b.velkpage", "page5.velkpage", "c.velkpage", "d.velkpage"}));
    EXPECT_EQ(orderFile(site),
              QStringLiteral("a.velkpage,0\nb.velkpage,1\npage5.velkpage,2\nc.velkpage,3\nd.velkpage,4\n"));

    // Below every tile the page goes to the end.
    window.pageListingClipView()->setLastTouchPoint(QPointF(5, 9000));
    // The insertion point comes from the last touch, here far below the five tiles now listed;
    // five pages also make the next name page6.
    window.insertBlankPage();
    EXPECT_EQ(tileNames(window).last(), QStringLiteral("page6.velkpage"));
}

TEST_F(NewPagesTest, NamesWithCommasAreRefusedAndAFailedPackingKeepsTheOpenPage)
{
    page(QStringLiteral("index"), QStringLiteral("Home"));
    SKTWindowController& window = openWebsite();
    const QString open = window.document()->fileLocation();

    // The prefix becomes part of the new page's name. A comma there would clash with the one that
    // parts name and position in the order file.
    UserDefaults::standard().setObject(QStringLiteral("a,"), QStringLiteral("devicePrefix"));
    window.directlyAddBlankPage();
    ASSERT_EQ(alerts.messages(), QStringList({"Invalid Page Name"}));
    EXPECT_EQ(tileNames(window), QStringList({"index.velkpage"}));
    // With the prefix still set, the next attempt would stop at the name check and not reach the
    // packing step.
    UserDefaults::standard().removeObject(QStringLiteral("devicePrefix"));

    // No starter page to make the page from.
    QDir(QDir(bundle).filePath(QStringLiteral("templates"))).removeRecursively();
    window.directlyAddBlankPage();
    // The alert from the refused name is still in the log, so only the last message belongs to
    // this attempt.
    EXPECT_EQ(alerts.messages().last(), QStringLiteral("Could Not Add Page"));
    EXPECT_EQ(window.document()->fileLocation(), open);
    EXPECT_FALSE(window.document()->pageLoadFailed());
    EXPECT_EQ(tileNames(window), QStringList({"index.velkpage"}));
}

TEST_F(NewPagesTest, ATemplatePageTakesTheSheetsMarkersAndTitle)
{
    page(QStringLiteral("index"), QStringLiteral("Home"));
    makePageDocument(QDir(bundle).filePath(QStringLiteral("templates/business")), QStringLiteral("Shop"),
                     QStringLiteral("Shop Template"));
    SKTWindowController& window = openWebsite();

    SKTWindowController::NewPageChoice choice;
    choice.selectedTemplateCategoryFolder = QStringLiteral("business");
    choice.selectedTemplateName = QStringLiteral("Shop.velkpage");
    choice.pageFileType = kExtension;
    choice.pageFileName = QStringLiteral("store");
    choice.applyBaseTemplate = true;
    choice.pageTitle = QStringLiteral("Our Store");
    window.launchUsingBaseTemplate(choice);

    const QString added = QDir(site).filePath(QStringLiteral("store.velkpage"));
    const QString source = pageFileOf(added);
    EXPECT_TRUE(source.contains(kUseBaseTemplate));
    EXPECT_TRUE(source.contains(kInheritMetadata));
    EXPECT_TRUE(source.contains(kInheritHeader));
    // The title comes from the choice and replaces the template's own, Shop Template.
    EXPECT_TRUE(source.contains(QStringLiteral("<!--PAGETITLESTART==Our Store==PAGETITLEEND-->")));
    EXPECT_EQ(window.document()->fileLocation(), added);
    EXPECT_TRUE(window.existInSiteIconArray(QStringLiteral("store.velkpage")));
}

TEST_F(NewPagesTest, WithoutAProjectATemplateOpensAsAnUntitledCopyUnderAFreeName)
{
    makePageDocument(QDir(bundle).filePath(QStringLiteral("templates/business")), QStringLiteral("Shop"),
                     QStringLiteral("Shop Template"));
    SKTWindowController& window = openWindow();
    QStringList opened;
    // This opener records the path it is asked for and hands back a fresh document, which lets the
    // test see the file names chosen.
    SKTWindowController::setDocumentOpener([&](const QString& path) {
        opened.append(path);
        return &newDocument();
    });
    SKTWindowController::NewPageChoice choice;
    choice.selectedTemplateCategoryFolder = QStringLiteral("business");
    choice.selectedTemplateName = QStringLiteral("Shop.velkpage");
    choice.pageFileType = kExtension;
    choice.directlySelectFileName = QStringLiteral("Shop");
    choice.applyBaseTemplate = true;
    for (int i = 0; i < 3; ++i)
        window.launchUsingBaseTemplate(choice);

    const QDir received(
        QDir(DataCentre::profile().workingFolderPath).filePath(QStringLiteral("0000Received_Pages")));
    // The plain name is used while it is free; after that a number counted from 0 is appended, so
    // three launches give Shop, Shop0 and Shop1.
    EXPECT_EQ(opened, QStringList({received.filePath(QStringLiteral("Shop.velkpage")),
                                   received.filePath(QStringLiteral("Shop0.velkpage")),
                                   received.filePath(QStringLiteral("Shop1.velkpage"))}));
    SKTDocument& last = *documents.back();
    // An empty location marks the document as untitled, although its content came from a file in
    // the received pages folder.
    EXPECT_TRUE(last.fileLocation().isEmpty());
    EXPECT_EQ(last.useBaseTemplateFlag(), 1);
    EXPECT_FALSE(last.openingFromWebsiteFlag());
}

TEST_F(NewPagesTest, RenamingATemporaryPageMovesItsFilesAndFolder)
{
    const QString dir = pathInHome(QStringLiteral("temp"));
    QDir().mkpath(dir + QStringLiteral("/old"));
    for (const char* name : {"old.html", "old.png", "old@2x.png", "old/full.css", "old/image1o.png"}) {
        QFile file(QDir(dir).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name);
    }
    SKTWindowController& window = openWindow();
    const QString source = QDir(dir).filePath(QStringLiteral("old.html"));
    // The base name is already old, so the source path comes back and nothing moves.
    EXPECT_EQ(window.prepAndRenameDoc(source, QStringLiteral("old.kyv")), source);
    EXPECT_TRUE(QFileInfo::exists(source));

    // Only the base name of the second argument counts: new.kyv gives new.html, with the extension
    // taken from the source.
    EXPECT_EQ(window.prepAndRenameDoc(source, QStringLiteral("new.kyv")),
              QDir(dir).filePath(QStringLiteral("new.html")));
    EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"new", "new.html", "new.png", "new@2x.png"}));
    // The folder's picture moves along under its own name, while full.css is not carried over.
    EXPECT_EQ(QDir(dir + QStringLiteral("/new")).entryList(QDir::Files), QStringList({"image1o.png"}));
    // A source that is gone renames nothing.
    EXPECT_EQ(window.prepAndRenameDoc(source, QStringLiteral("third.kyv")), QString());
}

TEST_F(NewPagesTest, ThePageLoopReopensThePagesThatFollowANewerBaseTemplate)
{
    const QString base = page(QStringLiteral("basetemplate"), QStringLiteral("Base"));
    const QString follows = page(QStringLiteral("follows"), QStringLiteral("Follows"), {kUseBaseTemplate});
    const QString own = page(QStringLiteral("own"), QStringLiteral("Own"));
    const QString newer = page(QStringLiteral("newer"), QStringLiteral("Newer"), {kUseBaseTemplate});
    SKTWindowController& window = openWebsite();
    ASSERT_EQ(tileNames(window).first(), QStringLiteral("basetemplate.velkpage"));
    // Leaving the base template saves it; the times are set once it is left.
    window.launchSelected(window.grabVelkButtonWithPageName(QStringLiteral("own.velkpage")));
    const QDateTime moment = QDateTime::currentDateTime().addSecs(-600);
    // Base and follows share one time, and newer is 60 seconds later. A page must therefore be
    // later than the base template to count as up to date; an equal time is not enough.
    for (const auto& [path, time] : {std::pair{base, moment}, std::pair{follows, moment},
                                     std::pair{own, moment}, std::pair{newer, moment.addSecs(60)}}) {
        // ReadWrite opens the file without emptying it, so only its time changes.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    }

    EXPECT_TRUE(window.needToForceRefresh());
    QStringList reopened;
    QObject observer;
    // The notification arrives while a reopened page is the window's document, so reading the
    // location here lists the pages in the order they were opened.
    NotificationCenter::defaultCenter().addObserver(
        &observer, QStringLiteral("updateCurrentButtonColor"), [&](const Notification&) {
            reopened.append(QFileInfo(window.document()->fileLocation()).fileName());
        });
    // With false, newer is skipped for its later time. The page own lacks the marker and appears
    // only because the loop returns to it.
    window.loopThroughPages(false);
    // The loop ends where it began, on the page being edited.
    EXPECT_EQ(reopened, QStringList({"follows.velkpage", "own.velkpage"}));
    EXPECT_FALSE(window.loopThroughFlag());
    // The open page is edited on: its saves write its pictures again.
    EXPECT_FALSE(window.document()->settings().loopThroughFlag());

    reopened.clear();
    window.loopThroughPages(true);
    // Every page in page order, the page being edited the last of them.
    EXPECT_EQ(reopened,
              QStringList({"basetemplate.velkpage", "follows.velkpage", "newer.velkpage", "own.velkpage"}));
    // The callback refers to locals of this test, so it must be gone before they are.
    NotificationCenter::defaultCenter().removeObserver(&observer);
    // Every page was saved again, with the style sheets of the product.
    window.refreshWebsite();
    EXPECT_FALSE(window.needToForceRefresh());
}

} // namespace
