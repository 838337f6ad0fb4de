/*
 * Runs a website window's page operations (delete, duplicate, reorder, copy a link, export the
 * sources) on page documents in a test folder, and compares tiles, order file, files on disk and
 * alerts afterwards. Pages and order file are written before the window opens, so that tile
 * positions are known. A context click followed by determinePageClicked() selects the page that
 * deletePage(), duplicatePage() and grabPageLink() then work on. Answers to alerts are queued
 * before the call that raises them, because the operation runs through its alerts before it
 * returns. The export goes on after its call, so its tests wait for it in a fixture of their own.
 */
#include "WebsiteTestSupport.h"

#include "platform/UserDefaults.h"
#include "platform/Workspace.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QUrl>

namespace {

using PageFilesTest = WebsiteTest;

// Looked for in the stored page file, not in the open document, so a match proves that the mark
// was saved.
const QString kDuplicated = QStringLiteral("<!--BASE TEMPLATE DUPLICATED-->");
const QString kNeedsOneFileText = QStringLiteral(
    "You have deleted all the files in this folder.\n\nAn active project needs to have at least "
    "one file, a default starter document has been added.");

// Only builds the path; whether the file exists is left to the caller. QDir puts in the separator,
// so the folder needs none at its end.
QString fileIn(const QString& folder, const QString& name)
{
    return QDir(folder).filePath(name);
}

TEST_F(PageFilesTest, DeletingTheOnlyPageAddsAStarterPageFirst)
{
    page(QStringLiteral("index"), QStringLiteral("Home"));
    SKTWindowController& window = openWebsite();
    contextClickTile(window, 0);
    // Resolves the click to a tile and makes its page the selected one. It is asserted because
    // deletePage() takes no argument and relies on that selection.
    ASSERT_TRUE(window.determinePageClicked());

    // One answer is enough for the two alerts that follow: the second only tells of the starter
    // page.
    alerts.answer(QStringLiteral("Delete"));
    window.deletePage();

    EXPECT_FALSE(QFileInfo::exists(fileIn(site, QStringLiteral("index.velkpage"))));
    // The starter is numbered one above the pages present: with index.velkpage still in the folder
    // that gives 1 + 1 = 2. The starter therefore comes before the deletion, and the window has a
    // page to show at each moment.
    EXPECT_EQ(tileNames(window), QStringList({"page2.velkpage"}));
    EXPECT_EQ(orderFile(site), QStringLiteral("page2.velkpage,0\n"));
    EXPECT_EQ(window.document()->fileLocation(), fileIn(site, QStringLiteral("page2.velkpage")));
    // Asserted, not expected, since the checks below index the first and second record.
    ASSERT_EQ(alerts.messages(),
              QStringList({"Confirm File Deletion", "Active project needs at least one file"}));
    // The text ends with an empty line even when nothing follows the path. For the base template,
    // the warning checked in the next test stands after that line.
    EXPECT_EQ(alerts.records()[0].informative, QStringLiteral("Are you sure you want to delete selected?\n") +
                                                   fileIn(site, QStringLiteral("index.velkpage")) +
                                                   QStringLiteral("\n\n"));
    EXPECT_EQ(alerts.records()[0].buttons, QStringList({"Delete", "Cancel"}));
    EXPECT_EQ(alerts.records()[1].informative, kNeedsOneFileText);
}

TEST_F(PageFilesTest, DeletingTheBaseTemplateWarnsAndCancelKeepsEverything)
{
    page(QStringLiteral("index"), QStringLiteral("Home"));
    page(QStringLiteral("basetemplate"), QStringLiteral("Base"));
    SKTWindowController& window = openWebsite();
    // The base template's tile comes first although index was created before it; the click on
    // position 0 depends on this.
    ASSERT_EQ(tileNames(window).first(), QStringLiteral("basetemplate.velkpage"));
    contextClickTile(window, 0);
    ASSERT_TRUE(window.determinePageClicked());

    alerts.answer(QStringLiteral("Cancel"));
    window.deletePage();
    ASSERT_EQ(alerts.records().size(), 1);
    // Only the end is compared: the question and path before it are covered by the test above.
    EXPECT_TRUE(alerts.records()[0].informative.endsWith(QStringLiteral(
        "\n\nThis is the base template, deleting this file will also impact any documents that "
        "are inheriting content from the base template.")));
    EXPECT_EQ(tileNames(window).size(), 2);

    // No new click is made: the selection outlives a cancelled deletion, so the same page is asked
    // about again.
    alerts.answer(QStringLiteral("Delete"));
    window.deletePage();
    EXPECT_EQ(tileNames(window), QStringList({"index.velkpage"}));
    EXPECT_EQ(orderFile(site), QStringLiteral("index.velkpage,0\n"));
    // One confirmation from each attempt. No starter notice is among them, because index.velkpage
    // remains in the project.
    EXPECT_EQ(alerts.messages().size(), 2);
}

TEST_F(PageFilesTest, DeletingEveryPageAtOnceKeepsAStarterPage)
{
    page(QStringLiteral("a"), QStringLiteral("A"));
    page(QStringLiteral("b"), QStringLiteral("B"));
    SKTWindowController& window = openWebsite();
    // This call takes the tiles themselves and asks for no confirmation, so the starter notice is
    // the only alert. With a and b both still present, the starter is number 2 + 1 = 3.
    window.deletePageArray(window.siteIconArray());
    EXPECT_EQ(tileNames(window), QStringList({"page3.velkpage"}));
    EXPECT_EQ(alerts.messages(), QStringList({"Active project needs at least one file"}));

    // Without a starter page to add, nothing is deleted.
    QDir(QDir(bundle).filePath(QStringLiteral("templates"))).removeRecursively();
    // Drops the notice of the first deletion, so that the list below holds only what the second
    // one raises. With the templates folder gone no starter can be made, and the deletion must
    // stop before it removes the last page.
    alerts.clear();
    window.deletePageArray(window.siteIconArray());
    EXPECT_EQ(tileNames(window), QStringList({"page3.velkpage"}));
    EXPECT_EQ(alerts.messages(), QStringList({"Could Not Add Page"}));
}

TEST_F(PageFilesTest, DuplicatingOpensTheCopyUnderAGeneratedName)
{
    page(QStringLiteral("index"), QStringLiteral("Home"));
    makePageDocument(site, QStringLiteral("contact"), QStringLiteral("Contact"), {},
                     QStringLiteral("quarnel"));
    // Fixes index as tile 0 and the form as tile 1. Names are listed with their extension, since
    // the two documents have different ones.
    ProjectFolder::writeOrderIndex(site, {"index.velkpage", "contact.quarnel"});
    SKTWindowController& window = openWebsite();

    contextClickTile(window, 0);
    ASSERT_TRUE(window.determinePageClicked());
    alerts.answer(QStringLiteral("Cancel"));
    window.duplicatePage();
    EXPECT_EQ(tileNames(window).size(), 2);
    // A cancelled duplication must have asked exactly once; the record read below exists only
    // then.
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records()[0].message, QStringLiteral("Confirm File Duplication"));
    EXPECT_EQ(alerts.records()[0].informative,
              QStringLiteral(
                  "Are you sure you wish to duplicate \"index.velkpage\"?\n\nThis file is located at\n") +
                  fileIn(site, QStringLiteral("index.velkpage")));

    alerts.answer(QStringLiteral("Copy"));
    window.duplicatePage();
    // Two pages are present, so the generated name carries the number 3. The source's name plays
    // no part in it.
    const QString copy = fileIn(site, QStringLiteral("page3.velkpage"));
    ASSERT_TRUE(QFileInfo::exists(copy));
    EXPECT_EQ(window.document()->fileLocation(), copy);
    // Only the file name is new: the copy keeps the title of the page it was made from.
    EXPECT_TRUE(pageFileOf(copy).contains(QStringLiteral("PAGETITLESTART==Home==")));
    // The copy takes the place the rescan gives a page the order file does not list.
    EXPECT_TRUE(tileNames(window).contains(QStringLiteral("page3.velkpage")));
    // The expected text is built from the tiles as they stand, so the check demands that file and
    // list agree without fixing where the copy goes.
    EXPECT_EQ(orderFile(site), ProjectFolder::orderIndexText(tileNames(window)));

    // A form page stays a form page.
    contextClickTile(window, int(tileNames(window).indexOf(QStringLiteral("contact.quarnel"))));
    // Selects the form in place of index. Its tile was looked up by name because the new copy may
    // have shifted the positions.
    ASSERT_TRUE(window.determinePageClicked());
    alerts.answer(QStringLiteral("Copy"));
    window.duplicatePage();
    // Three pages are present by now, hence number 4, and the extension comes from the source
    // document.
    EXPECT_TRUE(QFileInfo::exists(fileIn(site, QStringLiteral("page4.quarnel"))));
}

TEST_F(PageFilesTest, OnlyTheCopyOfTheBaseTemplateIsMarkedAsDuplicated)
{
    page(QStringLiteral("basetemplate"), QStringLiteral("Base"));
    page(QStringLiteral("index"), QStringLiteral("Home"));
    SKTWindowController& window = openWebsite();
    const QString base = fileIn(site, QStringLiteral("basetemplate.velkpage"));
    contextClickTile(window, 0);
    ASSERT_TRUE(window.determinePageClicked());

    alerts.answer(QStringLiteral("Cancel"));
    window.duplicatePage();
    // Opens the base template and then leaves it for index. If the cancelled duplication had left
    // the mark in the open document, putting that page away could carry it into the file, which
    // the check below would show.
    window.launchSelected(window.grabVelkButtonWithPageName(QStringLiteral("basetemplate.velkpage")));
    window.launchSelected(window.grabVelkButtonWithPageName(QStringLiteral("index.velkpage")));
    EXPECT_FALSE(pageFileOf(base).contains(kDuplicated));

    // Selects the base template anew, as two other tiles have been launched since the first click.
    contextClickTile(window, 0);
    ASSERT_TRUE(window.determinePageClicked());
    alerts.answer(QStringLiteral("Copy"));
    window.duplicatePage();
    const QString copy = fileIn(site, QStringLiteral("page3.velkpage"));
    ASSERT_TRUE(QFileInfo::exists(copy));
    EXPECT_TRUE(pageFileOf(copy).contains(kDuplicated));
    // Checked again after a completed copy: the mark must be written to the new file without
    // touching its source.
    EXPECT_FALSE(pageFileOf(base).contains(kDuplicated));
    EXPECT_EQ(window.document()->fileLocation(), copy);
}

TEST_F(PageFilesTest, MovingAPageTakesTheTargetsPlace)
{
    const QStringList order = {"a.velkpage", "b.velkpage", "c.velkpage", "d.velkpage"};
    for (const char* name : {"a", "b", "c", "d"})
        page(QString::fromLatin1(name), QString::fromLatin1(name).toUpper());
    // One move and the full order expected after it; the dragged name also labels a failure.
    struct Case {
        const char* dragged;
        const char* target;
        QStringList expected;
    };
    // The dragged page ends at the index the target had. Moving a (0) onto c (2) leaves b, c, d
    // and puts a at 2, thus behind c; moving d (3) onto b (1) puts d at 1, thus before b.
    const Case cases[] = {
        {"a.velkpage", "c.velkpage", {"b.velkpage", "c.velkpage", "a.velkpage", "d.velkpage"}},
        {"d.velkpage", "b.velkpage", {"a.velkpage", "d.velkpage", "b.velkpage", "c.velkpage"}},
    };
    for (const Case& c : cases) {
        // Each case starts from the same order, because the previous move has rewritten the order
        // file.
        ProjectFolder::writeOrderIndex(site, order);
        SKTWindowController& window = openWebsite();
        window.movePage({QString::fromLatin1(c.dragged)}, QString::fromLatin1(c.target));
        EXPECT_EQ(tileNames(window), c.expected) << c.dragged;
        EXPECT_EQ(orderFile(site), ProjectFolder::orderIndexText(c.expected));
    }

    // A drop on the dragged page itself, or where no page lies, changes nothing.
    ProjectFolder::writeOrderIndex(site, order);
    SKTWindowController& window = openWebsite();
    // rearrangePageOrder() gets a point and finds the target tile itself, whereas movePage() is
    // told the target's name.
    const QPointF onA = QRectF(window.pageListingIconViews()[0]->geometry()).center();
    window.rearrangePageOrder(onA, QStringLiteral("a.velkpage"));
    window.rearrangePageOrder(QPointF(5, 9000), QStringLiteral("a.velkpage"));
    EXPECT_EQ(tileNames(window), order);
    const QPointF onC = QRectF(window.pageListingIconViews()[2]->geometry()).center();
    window.rearrangePageOrder(onC, QStringLiteral("a.velkpage"));
    // The same move as the first case, this time by position, must give the same order.
    EXPECT_EQ(tileNames(window), cases[0].expected);
}

TEST_F(PageFilesTest, TheLinkOfAPageGoesToTheClipboard)
{
    page(QStringLiteral("index"), QStringLiteral("Home"));
    makePageDocument(site, QStringLiteral("contact"), QStringLiteral("Contact"), {},
                     QStringLiteral("quarnel"));
    ProjectFolder::writeOrderIndex(site, {"index.velkpage", "contact.quarnel"});
    SKTWindowController& window = openWebsite();

    // The form is tile 1 by the order file written above.
    contextClickTile(window, 1);
    ASSERT_TRUE(window.determinePageClicked());
    window.grabPageLink();
    // Before a base address is set the link starts at the site root. The form gets the extension
    // php, while the ordinary page below gets html.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("/contact.php"));

    // The percent sign must reach the clipboard unchanged; an encoded link would show "100%25"
    // instead. The address has no slash at its end, so the link has to add one before the file
    // name.
    UserDefaults::standard().setObject(QStringLiteral("http://example.com/100%"), QStringLiteral("baseurl"));
    contextClickTile(window, 0);
    ASSERT_TRUE(window.determinePageClicked());
    window.grabPageLink();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("http://example.com/100%/index.html"));
    // Each copy is announced once; the second record, read next, belongs to the link with the base
    // address.
    ASSERT_EQ(alerts.messages(), QStringList({"Copied to Clipboard", "Copied to Clipboard"}));
    EXPECT_EQ(alerts.records()[1].informative, QStringLiteral("http://example.com/100%/index.html"));
}

// Adds one helper to the website fixture, because an export ends some time after the call that
// starts it.
class SourceExportTest : public WebsiteTest {
protected:
    // Runs the export into the folder and waits for its closing alert.
    void exportTo(SKTWindowController& window, const QString& folder)
    {
        // The folder is queued before the export asks for it.
        panels.choose({folder});
        window.exportAllFileTo();
        // Waits up to 20 seconds, also for an export that the user cancelled. A failed assertion
        // returns from this helper only, not from the test that called it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isExporting(); }, 20000));
        // Lets events still in the queue run, so that the closing alert is recorded before the
        // caller looks at it.
        QCoreApplication::processEvents();
    }
};

TEST_F(SourceExportTest, TheSourcesGoToAFolderNamedWithoutBlanksUnderTheirPublishNames)
{
    page(QStringLiteral("index"), QStringLiteral("Home"));
    page(QStringLiteral("mail"), QStringLiteral("Mail"),
         {QStringLiteral("<!--PUBLISHEXTSTART==php==PUBLISHEXTEND-->")});
    SKTWindowController& window = openWebsite();
    const QString chosen = pathInHome(QStringLiteral("exports"));
    QDir().mkpath(chosen);
    QList<QUrl> opened;
    // Catches the request to open a folder instead of passing it on; true reports it as handled.
    // The lambda refers to a local list, so it must be taken out again before the test ends.
    Workspace::setResponder([&](const QUrl& url) {
        opened.append(url);
        return true;
    });

    exportTo(window, chosen);
    // "My Site" loses its blank and becomes "MySite" in the folder name.
    const QString destination = fileIn(chosen, QStringLiteral("MySite_SourceFiles"));
    EXPECT_TRUE(QFileInfo::exists(fileIn(destination, QStringLiteral("index.html"))));
    EXPECT_TRUE(QFileInfo(fileIn(destination, QStringLiteral("index"))).isDir());
    EXPECT_TRUE(QFileInfo::exists(fileIn(destination, QStringLiteral("mail.php"))));
    // The marker in the page replaces the extension: mail is published as php alone, with no html
    // file left beside it.
    EXPECT_FALSE(QFileInfo::exists(fileIn(destination, QStringLiteral("mail.html"))));
    ASSERT_EQ(alerts.messages(), QStringList({"Export Complete"}));
    EXPECT_EQ(alerts.records()[0].buttons, QStringList({"Show Exported Folder", "OK"}));
    // No answer was queued for the closing alert, yet the folder was opened, so the alert was
    // taken as answered by its first button.
    EXPECT_EQ(opened, QList<QUrl>({QUrl::fromLocalFile(destination)}));

    // A second export asks before replacing; "Cancel" leaves the first one.
    QFile::remove(fileIn(destination, QStringLiteral("index.html")));
    alerts.clear();
    alerts.answer(QStringLiteral("Cancel"));
    exportTo(window, chosen);
    ASSERT_EQ(alerts.messages(), QStringList({"File Name Conflict"}));
    EXPECT_EQ(
        alerts.records()[0].informative,
        QStringLiteral("File or folder with the same name exists already, would you like to replace?\n\n"
                       "Export will output a folder named \"MySite_SourceFiles\" containing all files"));
    // The file removed by hand serves as the probe: it stays missing after "Cancel" and is back
    // after "Replace".
    EXPECT_FALSE(QFileInfo::exists(fileIn(destination, QStringLiteral("index.html"))));

    alerts.clear();
    // Answers are used up in the order they are queued: this one for the conflict, the next for
    // the closing alert.
    alerts.answer(QStringLiteral("Replace"));
    alerts.answer(QStringLiteral("OK"));
    exportTo(window, chosen);
    EXPECT_EQ(alerts.messages(), QStringList({"File Name Conflict", "Export Complete"}));
    EXPECT_TRUE(QFileInfo::exists(fileIn(destination, QStringLiteral("index.html"))));
    // Removes the responder while the list it writes to still exists.
    Workspace::setResponder({});
}

TEST_F(SourceExportTest, ANameConflictIsReportedInsteadOfCompletion)
{
    // Published as "shot.php", where the form of the same name lies.
    formPage(QStringLiteral("shot"), QStringLiteral("Shot form"), QStringLiteral("owner@example.com"));
    page(QStringLiteral("shot"), QStringLiteral("Shot"),
         {QStringLiteral("<!--PUBLISHEXTSTART==php==PUBLISHEXTEND-->")});
    // Both documents are called shot and differ only in their extension, so each needs its full
    // name here.
    ProjectFolder::writeOrderIndex(site, {"shot.quarnel", "shot.velkpage"});
    SKTWindowController& window = openWebsite();
    const QString chosen = pathInHome(QStringLiteral("exports"));
    QDir().mkpath(chosen);
    exportTo(window, chosen);
    ASSERT_EQ(alerts.messages(), QStringList({"Export Incomplete"}));
    // The text before the leading blank is left open, and the whole message is printed if the
    // check fails.
    EXPECT_TRUE(alerts.records()[0].informative.contains(
        QStringLiteral(" could not be renamed to shot.php: a file of that name exists")))
        << alerts.records()[0].informative.toStdString();
}

TEST_F(SourceExportTest, TheExportLeavesWhatOthersKeepInTheTemporaryFilesAlone)
{
    page(QStringLiteral("index"), QStringLiteral("Home"));
    SKTWindowController& window = openWebsite();
    // An open preview's copy and a running job's file.
    const QString tempFiles = DataCentre::profile().workingFolderPath + QStringLiteral("/tempFiles");
    // The export works in this same folder; clearing it as a whole would take the subfolder along.
    QDir().mkpath(tempFiles + QStringLiteral("/preview-copy"));
    QFile other(tempFiles + QStringLiteral("/preview-copy/index.html"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    // An empty file will do, as only its existence is checked later.
    other.close();
    const QString chosen = pathInHome(QStringLiteral("exports"));
    QDir().mkpath(chosen);

    exportTo(window, chosen);
    EXPECT_EQ(alerts.messages(), QStringList({"Export Complete"}));
    EXPECT_TRUE(QFileInfo::exists(fileIn(fileIn(chosen, QStringLiteral("MySite_SourceFiles")),
                                         QStringLiteral("index.html"))));
    EXPECT_TRUE(QFileInfo::exists(other.fileName()));
    // The export's own publish versions are gone again.
    EXPECT_EQ(QDir(tempFiles).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"preview-copy"}));
}

TEST_F(PageFilesTest, TheContextMenuOffersThePageOperationsOnATileOnly)
{
    page(QStringLiteral("index"), QStringLiteral("Home"));
    page(QStringLiteral("about"), QStringLiteral("About"));
    ProjectFolder::writeOrderIndex(site, {"index.velkpage", "about.velkpage"});
    SKTWindowController& window = openWebsite();
    QMenu* menu = window.pageListingMenu();
    // The event is handled before sendEvent() returns, so the items are already enabled or
    // disabled for that point. Hiding the menu keeps it from staying open into the next click.
    const auto rightClick = [&](const QPoint& at) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, window.pageListingClipView()->mapToGlobal(at));
        QApplication::sendEvent(window.pageListingClipView(), &event);
        menu->hide();
    };
    // Items are found by object name, which here equals the name of the operation they start.
    const auto item = [&](const char* name) { return menu->findChild<QAction*>(QString::fromLatin1(name)); };
    // Proves that the items exist before the checks below use the pointers unchecked.
    for (const char* name :
         {"duplicatePage", "deletePage", "grabPageLink", "exportAllFileTo", "showAddNewPageWindow"})
        ASSERT_NE(item(name), nullptr) << name;

    rightClick(QPoint(5, 9000));
    EXPECT_FALSE(item("deletePage")->isEnabled());
    EXPECT_FALSE(item("duplicatePage")->isEnabled());
    // Exporting concerns the whole website, so it stays available where no tile was hit.
    EXPECT_TRUE(item("exportAllFileTo")->isEnabled());

    rightClick(window.pageListingIconViews()[1]->geometry().center());
    EXPECT_TRUE(item("deletePage")->isEnabled());
    // The right click alone has selected the page; determinePageClicked() is not called by this
    // test.
    EXPECT_EQ(window.selectedPageName(), QStringLiteral("about.velkpage"));
    alerts.answer(QStringLiteral("Delete"));
    item("deletePage")->trigger();
    EXPECT_EQ(tileNames(window), QStringList({"index.velkpage"}));

    item("showAddNewPageWindow")->trigger();
    ASSERT_NE(window.addNewPageViewController(), nullptr);
    EXPECT_TRUE(window.addNewPageViewController()->isVisible());
    // Closes the sheet again so that it does not stay open when the test ends.
    window.cancelAddNewPageWindowControllerSheet();
}

TEST_F(PageFilesTest, ForwardersActOnTheWindowsDocument)
{
    page(QStringLiteral("index"), QStringLiteral("Home"));
    SKTWindowController& window = openWebsite();
    EXPECT_EQ(window.getDocumentPageName(), QStringLiteral("index"));
    EXPECT_EQ(window.grabCurrentDocPath(), window.document()->grabCurrentDocPath());
    // Set through the window and read back from its document, which shows that the window forwards
    // the value.
    window.definePageName(QStringLiteral("renamed"));
    window.defineMainTemplateName(QStringLiteral("basetemplate"));
    EXPECT_EQ(window.document()->pageName(), QStringLiteral("renamed"));
    EXPECT_EQ(window.document()->mainTemplateName(), QStringLiteral("basetemplate"));
}

} // namespace
