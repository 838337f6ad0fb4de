/*
 * Runs the application from launch to open document windows and checks what its website and
 * project commands leave on disk, in the windows and in the alerts. A fixture launches the program
 * under one product name, which sets the templates and menus its tests meet. The tests then queue
 * the folder for the next file panel and the answer for the next alert, send a menu action or
 * click a button, and look at the outcome. The queue has to be filled first, because the action
 * asks its questions while it runs. Alert records add up over a test, so later counts include
 * earlier alerts.
 */
#include "TemplateTestSupport.h"
#include "document/PageFixpoint.h"

#include "app/menus/MainMenu.h"
#include "app/websites/WebsiteLauncher.h"
#include "document/facade/SKTDocument.h"
#include "model/SKTImage.h"
#include "platform/Popover.h"
#include "platform/UserDefaults.h"
#include "print/ProfileRecords.h"
#include "window/SKTWindowController.h"
#include "window/pages/ListingIconView.h"
#include "window/pages/ProjectFolder.h"
#include "window/pages/VelkNSButton.h"
#include "window/sheets/WebsiteSettingsWindowController.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QTest>

// New websites, the ready-made websites of the bundle and opening website folders.

namespace {

class WebsitesTest : public TemplateAppTest {
protected:
    // The base fixture is set up before the launch, since launchAs and the helpers the tests use
    // belong to it.
    void SetUp() override
    {
        TemplateAppTest::SetUp();
        launchAs(QStringLiteral("HTML Velk Pro"));
    }

    // Joins the path only and doesn't check that the file exists. Callers copy from it inside
    // ASSERT_TRUE, so a wrong name stops the test at the copy.
    QString shippedTemplate(const QString& relative) const
    {
        return QDir(QDir(Bundle::defaultResourcesPath()).filePath(QStringLiteral("templates")))
            .filePath(relative);
    }

    // Returns the window of the first document in the controller's list, or null when none is
    // open. A test that has had more than one document open must pick its window in another way,
    // as the page list columns test does with the last document.
    SKTWindowController* openedWindow() const
    {
        const QList<SKTDocument*> documents = delegate->documentController().documents();
        return documents.isEmpty() ? nullptr
                                   : delegate->documentController().windowForDocument(documents.first());
    }
};

TEST_F(WebsitesTest, ANewWebsiteStartsWithTheStarterPagesAndOpens)
{
    const QString site = pathInHome(QStringLiteral("sites/My Site"));
    // The folder must not exist yet: saving a new website over an existing folder raises a
    // question first, and this test expects no alert at all.
    QDir(site).removeRecursively();
    panels.choose({site});
    delegate->sendActionNamed(QStringLiteral("saveNewWebsite"));
    EXPECT_EQ(panels.lastNameFieldValue(), QStringLiteral("New Website"));

    // The profile gives the starters as paths. Only the file name of each is looked for, because
    // the copies lie directly in the website folder.
    for (const QString& starter : DataCentre::profile().starterPages)
        EXPECT_TRUE(QFileInfo::exists(QDir(site).filePath(QFileInfo(starter).fileName())))
            << starter.toStdString();
    SKTWindowController* window = openedWindow();
    ASSERT_NE(window, nullptr);
    // The window keeps two folders apart: the website folder the user chose, and a working folder
    // that must already exist once the website is open.
    EXPECT_EQ(window->openWebsiteFolderPath(), site);
    EXPECT_TRUE(QFileInfo(window->openWebsiteFolderTempPath()).isDir());
    EXPECT_EQ(window->siteIconArray().size(), DataCentre::profile().starterPages.size());
    EXPECT_FALSE(delegate->welcomeWindow()->isVisible());
    EXPECT_TRUE(alerts.records().isEmpty());
    // Save As stays enabled but is hidden while the window lists the website's pages, shown when
    // another window is in front.
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // A bare action carrying just the action name is enough here, because validation is asked for
    // by that name. The call returns whether the item is enabled and sets its visibility on the
    // action passed in, so both must be read from the same object.
    QAction saveAs;
    MainMenu::setActionName(&saveAs, QStringLiteral("saveDocumentAs"));
    EXPECT_TRUE(delegate->documentController().validateMenuItem(&saveAs));
    EXPECT_FALSE(saveAs.isVisible());
    // A plain widget lists no pages, so making it the active window is the smallest way to get the
    // other state of the item.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // Called again only for its effect on visibility, which follows the window that is active at
    // the time of the call. Without it the action would keep the hidden state set above.
    delegate->documentController().validateMenuItem(&saveAs);
    EXPECT_TRUE(saveAs.isVisible());
}

// The click on the thumbnail only selects the template. The select button then asks for the
// folder, so the folder is queued between the two clicks.
TEST_F(WebsitesTest, AChosenTemplateBecomesTheWebsitesPage)
{
    openChooser();
    QTest::mouseClick(thumbnailNamed(QStringLiteral("Studio.velkpage")), Qt::LeftButton);
    const QString site = pathInHome(QStringLiteral("sites/studio"));
    QDir(site).removeRecursively();
    panels.choose({site});
    QTest::mouseClick(chooserWindow().selectButton(), Qt::LeftButton);
    // The page takes a fixed name and the template's own name is dropped: Studio.velkpage becomes
    // page.velkpage. Comparing the whole list also shows that no other visible file was put beside
    // it.
    EXPECT_EQ(QDir(site).entryList(QDir::Files), QStringList{QStringLiteral("page.velkpage")});
    // The selection is cleared after use, so the chooser doesn't come back with the old template
    // still picked.
    EXPECT_EQ(chooser().selectedTemplateButton(), nullptr);
    EXPECT_FALSE(chooserWindow().isVisible());
    ASSERT_NE(openedWindow(), nullptr);
}

// The responsive designer's page documents hold their page under the page's own name.
class ResponsiveWebsitesTest : public TemplateAppTest {
protected:
    void SetUp() override
    {
        TemplateAppTest::SetUp();
        launchAs(QStringLiteral("Brevold Responsive Website Designer"));
    }
};

TEST_F(ResponsiveWebsitesTest, AChosenTemplateOpensAsTheWebsitesPage)
{
    openChooser();
    QTest::mouseClick(thumbnailNamed(QStringLiteral("Blank.kyv")), Qt::LeftButton);
    const QString site = pathInHome(QStringLiteral("sites/responsive"));
    panels.choose({site});
    QTest::mouseClick(chooserWindow().selectButton(), Qt::LeftButton);
    EXPECT_EQ(QDir(site).entryList(QDir::Files), QStringList{QStringLiteral("page.kyv")});
    const QList<SKTDocument*> documents = delegate->documentController().documents();
    ASSERT_EQ(documents.size(), 1);
    // The page inside follows the document's name and not the template's: page.kyv holds
    // page.html, although it was made from Blank.kyv.
    EXPECT_EQ(QFileInfo(documents.first()->pagePath()).fileName(), QStringLiteral("page.html"));
    EXPECT_TRUE(QFileInfo(documents.first()->pagePath()).isFile());
    EXPECT_FALSE(documents.first()->graphics().isEmpty()) << "the template's title is on the page";
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'\n').toStdString();
}

// A label project made from a template holds a whole page document under the project page's name from the
// start: Revert to Saved reads it back. A revert that finds no page to read keeps the page in hand, and a
// save then writes that page, never a blank one.
class LabelProjectTest : public TemplateAppTest {
protected:
    void SetUp() override
    {
        TemplateAppTest::SetUp();
        launchAs(QStringLiteral("Fennick Label Designer Pro"));
    }

    // Adds one entry for each graphic, in the document's order. Two equal lists therefore mean the
    // same number of objects with the same texts in the same order.
    static QStringList texts(const SKTDocument& document)
    {
        QStringList found;
        for (const std::shared_ptr<SKTGraphic>& graphic : document.graphics())
            found << graphic->textString();
        return found;
    }

    // The pictures of the page, by their pixels' sizes; a picture whose file went missing is empty.
    static QList<QSize> pictures(const SKTDocument& document)
    {
        // Graphics that aren't images fail the cast and are skipped, so the list can be shorter
        // than the one from texts().
        QList<QSize> found;
        for (const std::shared_ptr<SKTGraphic>& graphic : document.graphics()) {
            if (const auto image = std::dynamic_pointer_cast<SKTImage>(graphic))
                found << image->_contents().size();
        }
        return found;
    }

    // Gives only the names of the archive's entries; their contents are read by the helper and
    // dropped here.
    static QStringList entries(const QString& archive) { return PageFixpoint::entriesOf(archive).keys(); }

    // A page document that holds a screenshot and no page file.
    void writeDocumentWithoutPage(const QString& path)
    {
        // Chopping the two characters "/x" leaves the path of the folder "parts" itself. No folder
        // is made in this method, so the save below stops it if that folder is absent.
        const QString parts = pathInHome(QStringLiteral("parts/x")).chopped(2);
        QImage picture(4, 4, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        // A failed ASSERT leaves only this helper and not the test that called it. The test would
        // go on with an incomplete document, though it is still reported as failed.
        ASSERT_TRUE(picture.save(QDir(parts).filePath(QStringLiteral("label.png"))));
        ZipArchive zip;
        ASSERT_TRUE(zip.newZip(path));
        zip.setAppendFromDir(parts);
        ASSERT_TRUE(zip.appendFiles(parts + QStringLiteral("/*"), true));
        ASSERT_TRUE(zip.writeZipAndClose());
    }
};

// What the document window shows each time one of its widgets is painted: the page tiles made so far and the
// page list's summary.
class PaintsOfDocumentWindows : public QObject {
public:
    // A copy of the values at the moment of one paint. The label and the tile list go on changing
    // while the list fills, so reading them afterwards would show only the final state.
    struct Paint {
        qsizetype tiles;
        QString summary;
        bool summaryShown;
    };

    // A filter on the application object sees events for widgets that don't exist yet. That is
    // needed here, because the window to watch is created during the call under test.
    PaintsOfDocumentWindows() { qApp->installEventFilter(this); }
    ~PaintsOfDocumentWindows() override { qApp->removeEventFilter(this); }
    const QList<Paint>& paints() const { return m_paints; }

protected:
    // Runs before the watched widget handles the event, so a record shows the state that the paint
    // is about to draw. It returns false in each case, which lets the event go on to its widget;
    // returning true would stop the painting.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* widget = event->type() == QEvent::Paint ? qobject_cast<QWidget*>(watched) : nullptr;
        // window() gives the top-level widget, so a paint of a child widget counts for the
        // document window it lies in. Paints in other windows leave the pointer null and are not
        // recorded.
        if (const auto* window =
                widget ? qobject_cast<const SKTWindowController*>(widget->window()) : nullptr) {
            const QLabel& summary = *window->pageList().websiteSummaryLabel();
            // A label can be visible in Qt's sense and still have no area before its layout has
            // run. Both conditions are needed to say that a user could see the summary.
            m_paints.append({window->pageList().siteIconArray().size(), summary.text(),
                             summary.isVisible() && !summary.geometry().isEmpty()});
        }
        return false;
    }

private:
    // In the order of painting, oldest first, so a search from the front finds the earliest paint
    // that matches.
    QList<Paint> m_paints;
};

// A project of many merge copies opened by one of its pages, as from the command line: the window paints
// while its page list is read, counting the pages, and the list then holds every page in the folder's order,
// each placed at the size of its picture, which it reads when it comes into sight.
TEST_F(LabelProjectTest, AProjectOfManyPagesPaintsItsWindowWhileItsListFills)
{
    constexpr int pages = 60;
    const QString site = pathInHome(QStringLiteral("sites/merged"));
    QDir().mkpath(site);
    const QString label =
        QDir(Bundle::defaultResourcesPath()).filePath(QStringLiteral("labels_templates/labels/Jam.vintrosk"));
    // The copies are named Contact0 to Contact59 without leading zeros. Plain text order would put
    // Contact10 before Contact2, so the test takes the expected order from the folder listing
    // further down and doesn't write it out.
    for (int n = 0; n < pages; ++n)
        ASSERT_TRUE(QFile::copy(label, QDir(site).filePath(QStringLiteral("Contact%1.vintrosk").arg(n))));

    // Must exist before the document is opened, since the paints of interest happen inside that
    // call and are over when it returns.
    const PaintsOfDocumentWindows watch;
    SKTDocument* document = delegate->documentController().openNamedDocument(
        QDir(site).filePath(QStringLiteral("Contact7.vintrosk")));
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'\n').toStdString();

    // Looks for the earliest paint with fewer than 60 tiles. If the list were filled in one go
    // before the window painted, each record would hold 60 tiles and the search would reach the
    // end.
    const auto whileFilling = std::find_if(watch.paints().begin(), watch.paints().end(),
                                           [](const auto& paint) { return paint.tiles < pages; });
    ASSERT_NE(whileFilling, watch.paints().end()) << "the window was painted before its list was read";
    // Only the end of the text is compared, because the count in front of " of 60 Documents"
    // depends on how far the reading had come at that paint.
    EXPECT_TRUE(whileFilling->summary.endsWith(QStringLiteral(" of 60 Documents\nmerged")))
        << whileFilling->summary.toStdString();
    EXPECT_TRUE(whileFilling->summaryShown);
    const SKTWindowController* window = delegate->documentController().windowForDocument(document);
    ASSERT_NE(window, nullptr);
    QStringList listed;
    // A tile must know its picture's size as soon as the list is full, because its place in the
    // list depends on it.
    for (const VelkNSButton* tile : window->pageList().siteIconArray()) {
        listed << tile->pageName();
        EXPECT_FALSE(tile->pictureSize().isEmpty()) << tile->pageName().toStdString();
    }
    EXPECT_EQ(listed, ProjectFolder::listPageDocuments(site));
    EXPECT_EQ(window->pageList().pageListingIconViews().size(), pages);
    // Once the list is complete the running count goes away: the text is "60 Documents" and no
    // longer ends in " of 60 Documents".
    EXPECT_EQ(window->pageList().websiteSummaryLabel()->text(), QStringLiteral("60 Documents\nmerged"));
    // The document named in the call stays the one on show; filling the list must not switch the
    // window to another page.
    EXPECT_EQ(QFileInfo(document->fileLocation()).fileName(), QStringLiteral("Contact7.vintrosk"));
}

TEST_F(LabelProjectTest, ARevertedTemplateProjectComesBackAndAFailedRevertKeepsThePage)
{
    openChooser();
    QTest::mouseClick(thumbnailNamed(QStringLiteral("Jam.vintrosk")), Qt::LeftButton);
    const QString site = pathInHome(QStringLiteral("sites/jam"));
    panels.choose({site});
    QTest::mouseClick(chooserWindow().selectButton(), Qt::LeftButton);
    const QString page = QDir(site).filePath(QStringLiteral("label.vintrosk"));
    ASSERT_EQ(QDir(site).entryList(QDir::Files), QStringList{QFileInfo(page).fileName()});
    // The template's page was renamed inside the archive along with the file. The old name is
    // checked as well, since an entry left under it would mean the page was added and not moved.
    EXPECT_TRUE(entries(page).contains(QStringLiteral("label.html")))
        << entries(page).join(u' ').toStdString();
    EXPECT_FALSE(entries(page).contains(QStringLiteral("Jam.html")));

    const QList<SKTDocument*> documents = delegate->documentController().documents();
    ASSERT_EQ(documents.size(), 1);
    SKTDocument& document = *documents.first();
    SKTWindowController* window = delegate->documentController().windowForDocument(&document);
    ASSERT_NE(window, nullptr);
    // The actions sent below name no document, so the window is made the active one before they
    // run.
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // Texts and picture sizes are taken before the first revert and serve as the reference for
    // each later step, down to the document read back at the end.
    const QStringList designed = texts(document);
    ASSERT_TRUE(designed.contains(QStringLiteral("Strawberry Jam"))) << designed.join(u'|').toStdString();
    const QList<QSize> shown = pictures(document);
    ASSERT_FALSE(shown.isEmpty()) << "the template's picture is on the page";
    EXPECT_FALSE(shown.contains(QSize())) << "every picture is read";

    alerts.answer(QStringLiteral("Revert"));
    delegate->sendActionNamed(QStringLiteral("revertDocumentToSaved"));
    // The one alert is the question whether to revert. A second record would mean that the revert
    // itself had reported something.
    EXPECT_EQ(alerts.records().size(), 1) << alerts.messages().join(u'\n').toStdString();
    EXPECT_EQ(texts(document), designed);
    EXPECT_EQ(pictures(document), shown);

    // Neither the website's working copy nor the document holds the page any more, as when another copy of
    // the program empties the working folder while the document is being replaced: the revert fails, and
    // the page stays as it was.
    ASSERT_TRUE(QFile::remove(document.pagePath()));
    ASSERT_TRUE(QFile::remove(page));
    // The replacement is a proper archive, so opening it works and the failure comes from the page
    // that isn't in it.
    writeDocumentWithoutPage(page);
    alerts.answer(QStringLiteral("Revert"));
    delegate->sendActionNamed(QStringLiteral("revertDocumentToSaved"));
    // Counts from the start of the test: one question from the first revert, then the question and
    // the failure message of the second, so 1 + 2 = 3.
    ASSERT_EQ(alerts.records().size(), 3) << alerts.messages().join(u'\n').toStdString();
    EXPECT_EQ(alerts.records().last().message, QStringLiteral("Not able to open"));
    EXPECT_EQ(texts(document), designed);
    EXPECT_EQ(pictures(document), shown);
    // The page in hand is still good after the failed revert, so the document must not be marked
    // as one whose page didn't load.
    EXPECT_FALSE(document.pageLoadFailed());

    // The document was replaced behind the window's back: the save asks first, and writes the page over it.
    alerts.answer(QStringLiteral("Replace Stored Version"));
    delegate->sendActionNamed(QStringLiteral("saveDocument"));
    // The three earlier alerts plus the question about the changed document make four.
    ASSERT_EQ(alerts.records().size(), 4) << alerts.messages().join(u'\n').toStdString();
    EXPECT_EQ(alerts.records().last().message, QStringLiteral("This page was changed by another program"));
    // A separate document object reads the file from disk. Looking at the one in the window would
    // only show what was in memory and not what the save wrote. The location is set first, because
    // refreshDocument reads from there.
    SKTDocument reopened;
    reopened.setFileLocation(page);
    ASSERT_TRUE(reopened.refreshDocument().ok());
    EXPECT_EQ(texts(reopened), designed);
    EXPECT_EQ(pictures(reopened), shown) << "the saved page keeps its picture";
}

// The same folder is chosen twice, first with Cancel and then with Yes. The note stands for the
// user's own files: it must outlive the first attempt and be gone after the second.
TEST_F(WebsitesTest, AnExistingFolderIsReplacedOnlyWhenTheUserSaysYes)
{
    const QString site = pathInHome(QStringLiteral("sites/Kept"));
    QDir().mkpath(site);
    QFile note(QDir(site).filePath(QStringLiteral("note.txt")));
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    // Closing the file leaves an empty note on disk; only its presence matters to the test.
    note.close();
    panels.choose({site});
    alerts.answer(QStringLiteral("Cancel"));
    delegate->addNewWebsite();
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records().first().message, QStringLiteral("Confirm replacing folder \"Kept\""));
    EXPECT_EQ(
        alerts.records().first().informative,
        QStringLiteral("A folder with the same name exists already. Choosing to proceed will override its "
                       "current contents.  Are you sure you wish to proceed?"));
    EXPECT_EQ(alerts.records().first().buttons, (QStringList{"Yes", "Cancel"}));
    EXPECT_EQ(QDir(site).entryList(QDir::Files), QStringList{QStringLiteral("note.txt")});
    // Cancel has to stop the whole command and not just the replacing, so no document may be open
    // either.
    EXPECT_TRUE(delegate->documentController().documents().isEmpty());

    panels.choose({site});
    alerts.answer(QStringLiteral("Yes"));
    delegate->addNewWebsite();
    EXPECT_FALSE(QFileInfo::exists(QDir(site).filePath(QStringLiteral("note.txt"))));
    EXPECT_NE(openedWindow(), nullptr);
}

TEST_F(WebsitesTest, OpeningListsPagesNewestFirstAndOpensTheFirstOfTheFolder)
{
    const QString site = pathInHome(QStringLiteral("sites/Two Pages"));
    QDir().mkpath(site);
    const QString older = QDir(site).filePath(QStringLiteral("Bakery.velkpage"));
    const QString newer = QDir(site).filePath(QStringLiteral("Consulting.velkpage"));
    ASSERT_TRUE(QFile::copy(shippedTemplate(QStringLiteral("classic/Bakery.velkpage")), older));
    ASSERT_TRUE(QFile::copy(shippedTemplate(QStringLiteral("business/Consulting.velkpage")), newer));
    const QDateTime march(QDate(2017, 3, 5), QTime(16, 7));
    // The two copies are made moments apart, so their own times could not be relied on for the
    // order. Fixed times make Bakery 5 March and Consulting 6 March 2017. setFileTime works only
    // on an open file, hence the open before it.
    for (const auto& [path, time] : {std::pair{older, march}, std::pair{newer, march.addDays(1)}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    }
    panels.choose({site});
    delegate->sendActionNamed(QStringLiteral("openWebsite"));
    EXPECT_EQ(panels.lastMessage(), QStringLiteral("Please select directory folder containing saved files"));

    const PageListing& listing = delegate->pageListing();
    // The three arrays run in parallel: index 0 is the newer Consulting and index 1 the older
    // Bakery in each of them.
    EXPECT_EQ(listing.pageNameArray, (QStringList{"Consulting.velkpage", "Bakery.velkpage"}));
    EXPECT_EQ(listing.pageTitleArray, (QStringList{"Consulting", "Bakery"}));
    // The time set above was 16:07, which the listing writes on the twelve-hour clock as 4:07 PM.
    // value(1) gives an empty string when the entry is absent, so a short list fails the check and
    // doesn't crash.
    EXPECT_EQ(listing.fileTimeArray.value(1), QStringLiteral("Mar 05 2017 4:07 PM"));
    EXPECT_EQ(listing.siteIconArray.size(), 2);
    // "TwoPages" is the folder's name without its space; nothing may appear under that name among
    // the received pages.
    EXPECT_FALSE(QFileInfo::exists(QDir(receivedPagesFolder()).filePath(QStringLiteral("TwoPages"))));
    const QList<SKTDocument*> documents = delegate->documentController().documents();
    ASSERT_EQ(documents.size(), 1);
    // Bakery stands second in the listing and is still the document that opens, so the newest page
    // isn't the one shown here.
    EXPECT_EQ(QFileInfo(documents.first()->fileLocation()).fileName(), QStringLiteral("Bakery.velkpage"));
    EXPECT_TRUE(alerts.records().isEmpty());
}

// View > Page List Columns opens the column choices of the page list; a window listing no page hides it.
TEST_F(WebsitesTest, ThePageListColumnsItemOffersTheColumnCountsWhileTheWindowListsPages)
{
    QAction* columns = delegate->mainMenu().item(QStringLiteral("displayColumnOptionMenuItem"));
    ASSERT_NE(columns, nullptr);
    ASSERT_NE(columns->menu(), nullptr);
    EXPECT_EQ(MainMenu::actionName(columns), QStringLiteral("showViewOptions"));

    // A page opened on its own lists no page.
    const QString page = pathInHome(QStringLiteral("pages/Bakery.velkpage"));
    QDir().mkpath(QFileInfo(page).path());
    ASSERT_TRUE(QFile::copy(shippedTemplate(QStringLiteral("classic/Bakery.velkpage")), page));
    delegate->documentController().openDocumentWithContentsOfURL(page);
    SKTWindowController* single = openedWindow();
    ASSERT_NE(single, nullptr);
    QApplication::setActiveWindow(single);
    ASSERT_TRUE(QTest::qWaitForWindowActive(single));
    // The item's state is worked out only when the menu is validated, so this has to follow each
    // change of the active window.
    delegate->validateAllMenuItems();
    EXPECT_FALSE(columns->isVisible());
    EXPECT_FALSE(columns->isEnabled());
    ASSERT_TRUE(delegate->documentController().closeDocument(single->document()));

    const QString site = pathInHome(QStringLiteral("sites/Four Pages"));
    QDir().mkpath(site);
    // Four copies of one template are enough, since only the number of tiles matters: they stand
    // in two columns or in one, and the two cases can be told apart.
    for (const char* name : {"a", "b", "c", "d"})
        ASSERT_TRUE(QFile::copy(shippedTemplate(QStringLiteral("classic/Bakery.velkpage")),
                                QDir(site).filePath(QLatin1String(name) + QStringLiteral(".velkpage"))));
    panels.choose({site});
    delegate->sendActionNamed(QStringLiteral("openWebsite"));
    // Takes the last document, so the single page opened earlier can't be mistaken for the new
    // website. The check of the folder path below confirms that the right window was found.
    SKTWindowController* window =
        delegate->documentController().windowForDocument(delegate->documentController().documents().last());
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->openWebsiteFolderPath(), site);
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    delegate->validateAllMenuItems();
    EXPECT_TRUE(columns->isVisible());
    EXPECT_TRUE(columns->isEnabled());

    const QList<QAction*> counts = columns->menu()->actions();
    ASSERT_EQ(counts.size(), 3);
    EXPECT_EQ(counts.at(1)->text(), QStringLiteral("Two Columns"));
    // The submenu is never popped up in the test, so the signal is sent by hand to run whatever
    // prepares the choices before they are read.
    Q_EMIT columns->menu()->aboutToShow();
    // Stops here if the choice is disabled, because trigger() on an action that was explicitly
    // disabled does nothing and the checks below would then fail for an unclear reason.
    ASSERT_TRUE(counts.at(1)->isEnabled());
    counts.at(1)->trigger();
    EXPECT_EQ(UserDefaults::standard().integerForKey(QStringLiteral("numOfColumnListings")), 2);
    // The tiles stand in as many columns as were chosen.
    const auto columnsShown = [window] {
        // Tiles of one column share their left edge, so the number of different x values is the
        // number of columns. Four tiles in two columns give two values, and in one column a single
        // value.
        QSet<int> lefts;
        for (const ListingIconView* cell : window->pageListingIconViews())
            lefts.insert(cell->x());
        return lefts.size();
    };
    EXPECT_EQ(window->pageListingIconViews().size(), 4);
    EXPECT_EQ(columnsShown(), 2);
    // Going back to one column shows that the tiles already on screen are laid out again, and not
    // only those of a window opened later.
    counts.at(0)->trigger();
    EXPECT_EQ(columnsShown(), 1);
    EXPECT_EQ(UserDefaults::standard().integerForKey(QStringLiteral("numOfColumnListings")), 1);
    EXPECT_TRUE(alerts.records().isEmpty());
}

TEST_F(WebsitesTest, AFolderWithoutPagesOffersAnotherFolder)
{
    const QString empty = pathInHome(QStringLiteral("sites/Empty"));
    QDir().mkpath(empty);
    // Only one folder is queued although the panel will be asked for twice.
    panels.choose({empty});
    alerts.answer(QStringLiteral("Open Another Folder"));
    delegate->openWebsite();
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records().first().message, QStringLiteral("No compatible files found"));
    // The message ends with the full path of the folder, so the user can tell which one was meant.
    EXPECT_EQ(alerts.records().first().informative,
              QStringLiteral("Sorry this folder does not contain any compatible files:\n\n") + empty);
    // The second folder panel was cancelled.
    EXPECT_EQ(panels.requestCount(), 2);
    EXPECT_TRUE(delegate->documentController().documents().isEmpty());
}

// A page of the folder that cannot be read is told by name when its tile is clicked, and the page shown
// before stays with its objects.
TEST_F(WebsitesTest, APageThatCannotBeOpenedIsToldAndThePageShownStays)
{
    const QString site = pathInHome(QStringLiteral("sites/Damaged"));
    QDir().mkpath(site);
    ASSERT_TRUE(QFile::copy(shippedTemplate(QStringLiteral("business/Consulting.velkpage")),
                            QDir(site).filePath(QStringLiteral("good.velkpage"))));
    {
        // The block closes the file before the folder is opened, so what was written is on disk by
        // then.
        QFile damaged(QDir(site).filePath(QStringLiteral("damaged.velkpage")));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        // Begins with the signature of a ZIP entry and has no archive behind it. The file looks
        // right by its name and its first bytes, and fails only when it is really read.
        damaged.write("PK\x03\x04 not a whole archive");
        // Older than the good page, so the folder opens on the good one.
        ASSERT_TRUE(
            damaged.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
    }
    panels.choose({site});
    delegate->openWebsite();
    SKTWindowController* window = openedWindow();
    ASSERT_NE(window, nullptr);
    // The rest of the test makes sense only if the good page is on show, so a different page stops
    // it here.
    ASSERT_EQ(QFileInfo(window->document()->fileLocation()).fileName(), QStringLiteral("good.velkpage"));
    const qsizetype graphics = window->document()->graphics().size();
    ASSERT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();

    // Hands the tile to the page list directly, which stands in for a click on it.
    window->pageList().launchSelected(
        window->pageList().grabVelkButtonWithPageName(QStringLiteral("damaged.velkpage")));
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records().first().message, QStringLiteral("Not able to open"));
    EXPECT_TRUE(alerts.records().first().informative.contains(QStringLiteral("damaged.velkpage")))
        << alerts.records().first().informative.toStdString();
    // The document must still point to the good file as well as keep its objects; otherwise a
    // later save would write the good page's objects into the damaged file.
    EXPECT_EQ(QFileInfo(window->document()->fileLocation()).fileName(), QStringLiteral("good.velkpage"));
    EXPECT_EQ(window->document()->graphics().size(), graphics);
}

TEST_F(WebsitesTest, AReadyMadeWebsiteIsCopiedAndOpened)
{
    delegate->sendActionNamed(QStringLiteral("showSiteLevelTemplate"));
    // The array is read after the action, which is what shows the ready-made websites in the
    // chooser.
    const QList<WebsiteObject>& sites = delegate->websiteLauncher().templateSiteArray();
    ASSERT_EQ(sites.size(), 2);
    EXPECT_EQ(chooserWindow().windowTitle(),
              QStringLiteral("Please Choose Template (2 Themes in Collection)"));
    EXPECT_EQ(sites.first().websiteTitle, QStringLiteral("Harbour"));
    EXPECT_EQ(sites.first().pageIconArray.size(), 3);
    const QList<QPushButton*> buttons = chooserWindow().scrollView()->widget()->findChildren<QPushButton*>(
        QStringLiteral("websiteLevelButton"));
    ASSERT_EQ(buttons.size(), 2);
    // The second row starts 350 pixels down, is 300 high and takes the full width of the list, so
    // it covers y 350 to 649.
    EXPECT_EQ(buttons.at(1)->geometry(), QRect(0, 350, chooserWindow().scrollView()->widget()->width(), 300));

    const QString site = pathInHome(QStringLiteral("sites/harbour"));
    QDir(site).removeRecursively();
    panels.choose({site});
    QTest::mouseClick(buttons.first(), Qt::LeftButton);
    // The website's own file is copied along with its pages; the settings checked further down
    // belong to the website as a whole.
    EXPECT_TRUE(QFileInfo::exists(QDir(site).filePath(QStringLiteral("site.velks"))));
    SKTWindowController* window = openedWindow();
    ASSERT_NE(window, nullptr);
    // The same number as the page icons shown for this website in the chooser, so each of its
    // pages came along.
    EXPECT_EQ(window->siteIconArray().size(), 3);
    EXPECT_TRUE(alerts.records().isEmpty());

    // The Website Settings item opens the website's settings over its window.
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QAction* item = delegate->mainMenu().item(QStringLiteral("websitePreferencesMenuItem"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(MainMenu::actionName(item), QStringLiteral("showWebsitePreferences"));
    delegate->validateAllMenuItems();
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    WebsiteSettingsWindowController* sheet = window->websiteSettingsWindowController();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    // The title comes from the copied website and matches the one the chooser showed.
    EXPECT_EQ(sheet->websiteTitleTextField()->text(), QStringLiteral("Harbour"));
    // Takes the sheet down again, so it doesn't stay open over the window when the test ends.
    window->cancelWebsiteSettingsWindowControllerSheet();
}

// The chooser scrolls the ready-made websites up and down only: each title and description shows whole,
// inside the width it shows, and a row that takes the focus from the keyboard leaves the previews where they
// were.
TEST_F(WebsitesTest, TheReadyMadeWebsitesShowWithinTheChoosersWidth)
{
    delegate->sendActionNamed(QStringLiteral("showSiteLevelTemplate"));
    // Positions and heights are settled only when the window is on screen, so nothing is measured
    // before that.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooserWindow()));
    QScrollArea* scroll = chooserWindow().scrollView();
    QWidget* list = scroll->widget();
    ASSERT_EQ(list->objectName(), QStringLiteral("websiteLevelList"));
    // The loop below skips labels without text, so it would pass with nothing checked if the list
    // were empty. Finding a known title first rules that out.
    QStringList texts;
    for (QLabel* label : list->findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            texts << label->text();
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("Harbour"))) << texts.join(u'|').toStdString();

    // Measures three times: before any Tab, after one and after two. The Tab sent in the last
    // round has no check after it.
    for (int press = 0; press <= 2; ++press) {
        SCOPED_TRACE(press);
        // A list scrolled sideways would have its left edge at a negative x in the viewport, so
        // zero means that it didn't move.
        EXPECT_EQ(list->mapTo(scroll->viewport(), QPoint(0, 0)).x(), 0);
        for (QLabel* label : list->findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue;
            // The label's rectangle in the viewport's coordinates, so the scroll position is part
            // of it. right() is the last pixel inside the rectangle: in a viewport 400 wide, a
            // label at 0 with width 400 ends at 399, hence the bound of width - 1.
            const QRect shown(label->mapTo(scroll->viewport(), QPoint(0, 0)), label->size());
            EXPECT_GE(shown.left(), 0) << label->text().toStdString();
            EXPECT_LE(shown.right(), scroll->viewport()->width() - 1) << label->text().toStdString();
            // heightForWidth gives the height the text needs when wrapped at the label's present
            // width. A lower label would cut off its last lines.
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
        }
        // The key goes to the widget that has the focus, as a real one would, and to the chooser
        // window when no widget has it.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &chooserWindow(),
                        Qt::Key_Tab);
    }
}

// Two website folders of one name, open one after the other and then side by side: each window lists, shows
// and saves the pages of its own folder.
TEST_F(WebsitesTest, TwoWebsiteFoldersOfOneNameKeepTheirOwnPages)
{
    const QString pageName = QStringLiteral("page.velkpage");
    const QString one = pathInHome(QStringLiteral("one/Site"));
    const QString two = pathInHome(QStringLiteral("two/Site"));
    // Both folders are called Site and both hold a page.velkpage, made from different templates.
    // Only the first also has about.velkpage, which shows at once if the two lists get mixed.
    for (const auto& [folder, page, source] :
         {std::tuple{one, pageName, "classic/Bakery.velkpage"},
          std::tuple{one, QStringLiteral("about.velkpage"), "modern/Studio.velkpage"},
          std::tuple{two, pageName, "modern/Studio.velkpage"}}) {
        QDir().mkpath(folder);
        ASSERT_TRUE(QFile::copy(shippedTemplate(QString::fromLatin1(source)), QDir(folder).filePath(page)));
    }
    WebsiteLauncher& launcher = delegate->websiteLauncher();
    // Opens the website at its page.velkpage and returns null when no document came back, so
    // callers have to test the result.
    const auto open = [&](const QString& site) {
        SKTDocument* document = launcher.launchSelectedWebsite(site, false, QDir(site).filePath(pageName));
        return document ? delegate->documentController().windowForDocument(document) : nullptr;
    };
    // The names are sorted, so the comparison depends on which pages are listed and not on their
    // order.
    const auto tiles = [](const SKTWindowController& window) {
        QStringList names;
        for (const VelkNSButton* tile : window.siteIconArray())
            names << tile->documentName();
        names.sort();
        return names;
    };
    // The window must not be used after this call, since it goes away with its document.
    const auto close = [this](SKTWindowController* window) {
        delegate->documentController().closeDocument(window->document());
        // A closed document goes once its window's close has returned.
        QTest::qWait(20);
    };
    // Opens the website, counts the page's objects and closes it again, so a later call reads the
    // page afresh. A website that doesn't open gives -1, which can't be taken for an empty page
    // with 0 objects.
    const auto graphicsOfPage = [&](const QString& site) {
        SKTWindowController* window = open(site);
        const qsizetype count = window ? window->document()->graphics().size() : -1;
        if (window)
            close(window);
        return count;
    };
    const qsizetype graphics = graphicsOfPage(one);
    // The edits below leave one and two objects, so the pages need at least three for both edits
    // to remove something.
    ASSERT_GT(graphics, 2);
    // The two pages start with equal counts, so a count can't tell them apart yet. The different
    // numbers left by the edits make a mix-up visible.
    ASSERT_EQ(graphicsOfPage(two), graphics);

    SKTWindowController* first = open(one);
    // The second website is opened while the first is still open, unlike in the counts above,
    // where one was closed before the other came.
    SKTWindowController* second = open(two);
    ASSERT_TRUE(first && second);
    ASSERT_NE(first, second);
    EXPECT_EQ(tiles(*first), (QStringList{QStringLiteral("about.velkpage"), pageName}));
    EXPECT_EQ(tiles(*second), QStringList{pageName});
    EXPECT_EQ(first->document()->fileLocation(), QDir(one).filePath(pageName));
    EXPECT_EQ(second->document()->fileLocation(), QDir(two).filePath(pageName));
    EXPECT_NE(first->openWebsiteFolderTempPath(), second->openWebsiteFolderTempPath());
    // Nothing is unpacked under the folders' common name, where one website's pages would meet the other's.
    EXPECT_FALSE(QFileInfo::exists(QDir(receivedPagesFolder()).filePath(QStringLiteral("Site"))));

    // An edit in each, saved: one object left in the first, two in the second.
    for (const auto& [window, kept] : {std::pair{first, 1}, std::pair{second, 2}}) {
        SKTDocument& document = *window->document();
        IndexSet extra;
        // Collects the indexes from kept to the last one. With five objects and kept = 1 these are
        // 1 to 4, which leaves the object at index 0.
        for (int index = kept; index < int(document.graphics().size()); ++index)
            extra.insert(index);
        document.removeGraphicsAtIndexes(extra);
        // Both windows are open during both saves, so a working folder in common would let the
        // second save overwrite the first page.
        EXPECT_TRUE(document.saveDocumentWithDelegate());
    }
    EXPECT_EQ(tiles(*first), (QStringList{QStringLiteral("about.velkpage"), pageName}));
    EXPECT_EQ(tiles(*second), QStringList{pageName});
    // Read after the second website was saved with two objects: the first must still have its one.
    EXPECT_EQ(first->document()->graphics().size(), 1);
    close(first);
    close(second);
    // Opened again after closing, so these counts come from the saved files and show that each
    // save reached its own folder.
    EXPECT_EQ(graphicsOfPage(one), 1);
    EXPECT_EQ(graphicsOfPage(two), 2);
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
}

// A profile product's database opened in its window: the Profile menu reaches the window's profile records.
class ProfileDatabaseTest : public TemplateAppTest {
protected:
    void SetUp() override
    {
        TemplateAppTest::SetUp();
        launchAs(QStringLiteral("All My Wendrils Vet Edition"));
    }
};

// Makes a new database, brings its window to the front and uses the menu item as a user would. The
// records are then asked for by that window, which shows that the item acted on it.
TEST_F(ProfileDatabaseTest, TheProfileMenuOpensTheNewProfileSheetOfTheFrontWindow)
{
    const QString site = pathInHome(QStringLiteral("sites/Clinic"));
    panels.choose({site});
    delegate->sendActionNamed(QStringLiteral("saveNewWebsite"));
    const QList<SKTDocument*> documents = delegate->documentController().documents();
    ASSERT_FALSE(documents.isEmpty());
    SKTWindowController* window = delegate->documentController().windowForDocument(documents.first());
    ASSERT_NE(window, nullptr);
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    // Has to come after the window is active, because the item's visibility and enabled state are
    // read straight afterwards.
    delegate->validateAllMenuItems();
    QAction* addNew = delegate->mainMenu().item(QStringLiteral("addNewPatientMenuItem"));
    ASSERT_TRUE(addNew->isVisible());
    ASSERT_TRUE(addNew->isEnabled());
    addNew->trigger();
    // The records are looked up for this one window, so a sheet opened for another window would
    // not be found here.
    const ProfileRecords& records = ProfileRecords::of(*window);
    ASSERT_NE(records.addNewPatientViewController(), nullptr);
    ASSERT_NE(records.velkPopOver(), nullptr);
    EXPECT_TRUE(records.velkPopOver()->isVisible());
}

} // namespace
