#include "MainRoadSupport.h"

#include "platform/NotificationCenter.h"
#include "support/FileBytes.h"

#include <QThreadPool>

#include <algorithm>

// A page the user opens and never edits is never written, whatever else the user does around it: the
// windows it loses the focus to, the welcome window and the template chooser opened from there, the page
// list read again, the work the open leaves for later, a quit and the next launch. So in every product, for
// the pages a new project starts with, a page document copied under another name in the file manager, and a
// page another product stored: each is left through the page list, other windows and rescans, and stays as
// it was, its tile showing its own page.

namespace {

class UneditedPageRoadTest : public MainRoadTest {
protected:
    // The welcome window in front, as Windows > Welcome Window brings it.
    QWidget* welcomeInFront()
    {
        delegate->sendActionNamed(QStringLiteral("showWelcomeWindow"));
        QWidget* welcome = delegate->welcomeWindow();
        EXPECT_NE(welcome, nullptr);
        if (!welcome)
            return nullptr;
        welcome->raise();
        welcome->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(welcome));
        return welcome;
    }

    // Runs what is left to run: queued calls and timers due now, and the work handed to other threads.
    static void settle()
    {
        QCoreApplication::processEvents();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
};

// The pages of a project folder as the file manager shows them: each page document's bytes, by name.
QMap<QString, QByteArray> pageDocumentsIn(const QString& folder)
{
    QMap<QString, QByteArray> documents;
    const QStringList extensions = {DataCentre::profile().documentExtension, QStringLiteral("quarnel")};
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
        if (extensions.contains(file.suffix()))
            documents.insert(file.fileName(), fileBytes(file.filePath()));
    }
    return documents;
}

// What a tile shows of its page.
struct TileShows {
    QString title;
    QString time;
    bool operator==(const TileShows&) const = default;
};

QMap<QString, TileShows> tilesOf(const SKTWindowController& window)
{
    QMap<QString, TileShows> tiles;
    for (const VelkNSButton* tile : window.siteIconArray())
        tiles.insert(tile->pageName(), {tile->pageTitle(), tile->fileTime()});
    return tiles;
}

class UneditedPagesOfEveryProductTest : public UneditedPageRoadTest,
                                        public ::testing::WithParamInterface<QString> {
protected:
    // Welcome > New: the "Blank" category's blank page where the chooser has one, else its first template,
    // into a new project folder.
    SKTWindowController* newProject(const QString& site)
    {
        return startNewWebsiteWith(site, QStringLiteral("Blank"), [](QList<TemplateIconButton*> shown) {
            const auto order = [](const TemplateIconButton* icon) {
                return std::pair(!icon->fileName().startsWith(u"Blank."), icon->property("tag").toInt());
            };
            std::sort(shown.begin(), shown.end(), [&](const TemplateIconButton* a, const TemplateIconButton* b) {
                return order(a) < order(b);
            });
            return shown.isEmpty() ? nullptr : shown.first();
        });
    }

    // Chooses the item of the page list's menu that does `action`, as a right click on the list offers it.
    static void chooseListingItem(SKTWindowController& window, const QString& action)
    {
        auto* menu = window.findChild<QMenu*>(QStringLiteral("pageListingMenu"));
        ASSERT_NE(menu, nullptr);
        for (QAction* item : menu->actions()) {
            if (item->objectName() == action) {
                ASSERT_TRUE(item->isEnabled()) << action.toStdString();
                item->trigger();
                return;
            }
        }
        ADD_FAILURE() << "the page list offers no " << action.toStdString();
    }

    // Clicks the tile of the page document.
    static void clickTile(SKTWindowController& window, const QString& name)
    {
        for (VelkNSButton* tile : window.siteIconArray()) {
            if (tile->pageName() == name) {
                click(tile);
                return;
            }
        }
        ADD_FAILURE() << "the page list shows no " << name.toStdString();
    }
};

// The product whose page the product opens: the responsive website designer's, or for that one the website
// designer's.
QString anotherProduct(const QString& product)
{
    const QString responsive = QStringLiteral("Brevold Responsive Website Designer");
    return product == responsive ? QStringLiteral("HTML Velk Pro") : responsive;
}

} // namespace

TEST_P(UneditedPagesOfEveryProductTest, NoPageWithoutAnEditIsWrittenAsItIsLeft)
{
    const QString product = GetParam();
    // A page of one text box, stored by another product.
    setUpProductInHome(anotherProduct(product));
    const QString stored = savedPage(QStringLiteral("Services"), QStringLiteral("Opening hours"));
    DataCentre::resetProfile();

    launchAs(product);
    const ProductProfile& profile = DataCentre::profile();
    const QString extension = profile.documentExtension;
    const QString site = pathInHome(QStringLiteral("Sites/Project"));
    if (profile.singleDocumentMode || profile.simplifiedWindow) {
        // A single document or a catalogue's page: the other product's page opens on its own, and the window
        // is left for another.
        const QString page = pathInHome(QStringLiteral("Services.") + extension);
        ASSERT_TRUE(QFile::copy(stored, page));
        const QByteArray bytes = fileBytes(page);
        SKTWindowController* window = launchWith(product, page);
        ASSERT_NE(window, nullptr);
        welcomeInFront();
        bringToFront(*window);
        welcomeInFront();
        EXPECT_TRUE(fileBytes(page) == bytes) << "the other product's page was written";
        return;
    }

    // The pages a new project starts with; a page document copied in the file manager and named anew; the
    // other product's page.
    SKTWindowController* window = newProject(site);
    ASSERT_NE(window, nullptr);
    const QString first = QFileInfo(window->document()->fileLocation()).fileName();
    ASSERT_FALSE(first.isEmpty()) << "the new project's page is stored";
    ASSERT_TRUE(
        QFile::copy(QDir(site).filePath(first), QDir(site).filePath(QStringLiteral("Copy of ") + first)));
    ASSERT_TRUE(QFile::copy(stored, QDir(site).filePath(QStringLiteral("Services.") + extension)));
    window->refreshWebsite();
    const QMap<QString, QByteArray> documents = pageDocumentsIn(site);
    const QMap<QString, TileShows> tiles = tilesOf(*window);
    ASSERT_GE(documents.size(), 3);
    EXPECT_EQ(tiles.keys(), documents.keys());

    // Every page opened from its tile and left: through the page list, the welcome window, a rescan.
    for (const QString& name : documents.keys() + documents.keys().first(1)) {
        SCOPED_TRACE(name.toStdString());
        clickTile(*window, name);
        EXPECT_EQ(QFileInfo(window->document()->fileLocation()).fileName(), name)
            << alerts.messages().join(u'|').toStdString();
        welcomeInFront();
        bringToFront(*window);
        window->refreshWebsite();
        settle();
        for (const auto& [page, bytes] : documents.asKeyValueRange())
            EXPECT_TRUE(fileBytes(QDir(site).filePath(page)) == bytes)
                << page.toStdString() << " was written";
        for (const auto& [page, shows] : tilesOf(*window).asKeyValueRange())
            EXPECT_TRUE(shows == tiles.value(page))
                << "the tile of " << page.toStdString() << " shows " << shows.title.toStdString() << ", "
                << shows.time.toStdString();
    }
    EXPECT_TRUE(alerts.messages().isEmpty()) << alerts.messages().join(u'|').toStdString();

    // An edit is written as its page is left.
    window->addGraphicViewTextBox(QStringLiteral("Interns"), QString(), -99, QRectF(20, 20, 200, 40));
    const QString edited = QFileInfo(window->document()->fileLocation()).fileName();
    clickTile(*window, documents.lastKey() == edited ? documents.firstKey() : documents.lastKey());
    EXPECT_TRUE(fileBytes(QDir(site).filePath(edited)) != documents.value(edited))
        << "the edited page is written";
    for (const auto& [page, shows] : tilesOf(*window).asKeyValueRange()) {
        if (page != edited) {
            EXPECT_TRUE(shows == tiles.value(page))
                << "the tile of " << page.toStdString() << " shows another page";
        }
    }

    // The page list's commands store the open page first only when it holds an edit: the other product's
    // page, open and unedited, stays as it was stored.
    const QString services = QDir(site).filePath(QStringLiteral("Services.") + extension);
    const QByteArray servicesStored = fileBytes(services);
    for (const QString& action : {QStringLiteral("duplicatePage"), QStringLiteral("directlyAddBlankPage")}) {
        SCOPED_TRACE(action.toStdString());
        clickTile(*window, QFileInfo(services).fileName());
        chooseListingItem(*window, action);
        settle();
        EXPECT_TRUE(fileBytes(services) == servicesStored)
            << "the unedited page was written";
    }
}

INSTANTIATE_TEST_SUITE_P(Products, UneditedPagesOfEveryProductTest,
                         ::testing::ValuesIn(productsThatEditTheirPages()), productTestName);

TEST_F(UneditedPageRoadTest, AChartOpenedFromTheCommandLineIsNeverWrittenWithoutAnEdit)
{
    const QString product = QStringLiteral("Tamble Chart Designer Pro 2");
    runAs(product);
    DataCentre::runAppSpecificSetups();
    const QString shipped =
        QDir(Bundle::defaultResourcesPath())
            .filePath(DataCentre::profile().templateFolder + QStringLiteral("/team/Team.vintrosk"));
    // The chart as saved, and a copy under another name, whose page is read under that name.
    for (const QString& name : {QStringLiteral("Team"), QStringLiteral("Org Chart")}) {
        SCOPED_TRACE(name.toStdString());
        const QString chart = pathInHome(name + QStringLiteral("/") + name + QStringLiteral(".vintrosk"));
        QDir().mkpath(QFileInfo(chart).path());
        ASSERT_TRUE(QFile::copy(shipped, chart));
        ASSERT_TRUE(QFile(chart).setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        const QDateTime written = QFileInfo(chart).lastModified();
        const QByteArray bytes = fileBytes(chart);
        const auto expectUnwritten = [&] {
            EXPECT_EQ(QFileInfo(chart).lastModified(), written) << "the unedited chart was written";
            EXPECT_TRUE(fileBytes(chart) == bytes);
        };

        SKTWindowController* window = launchWith(product, chart);
        ASSERT_NE(window, nullptr);
        const QPointer<SKTDocument> document = window->document();
        const std::pair<const char*, std::function<void()>> paths[] = {
            {"the welcome window in front", [this] { welcomeInFront(); }},
            {"the template chooser opened from the welcome window",
             [this] {
                 QWidget* welcome = welcomeInFront();
                 ASSERT_NE(welcome, nullptr);
                 QSignalSpy displayed(&delegate->templateChooser(), &TemplateChooser::templatesDisplayed);
                 click(control<QAbstractButton>(welcome, QStringLiteral("addNewWebsiteButton")));
                 EXPECT_TRUE(displayed.count() > 0 || displayed.wait(60000)) << "the template chooser shows";
                 settle();
                 click(delegate->templateChooser().window()->cancelButton());
             }},
            {"the page window back in front", [this, window] { bringToFront(*window); }},
            {"the open's later work run", [] { settle(); }},
            {"the page's tile picture refreshed",
             [&document] {
                 NotificationCenter::defaultCenter().post(QStringLiteral("refreshDocIcon"), document.data());
             }},
            {"the page list read again for another window's change",
             [] {
                 QObject elsewhere;
                 NotificationCenter::defaultCenter().post(QStringLiteral("websiteUpdated"), &elsewhere);
                 settle();
             }},
            {"the page list read again", [window] { window->refreshWebsite(); }},
        };
        for (const auto& [path, run] : paths) {
            SCOPED_TRACE(path);
            run();
            // The page window loses the focus after each: that is when a page is saved.
            bringToFront(*window);
            welcomeInFront();
            expectUnwritten();
        }

        // Quit, and launched again with the chart; an edit is then written as the window is left.
        bringToFront(*window);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
        ASSERT_TRUE(waitUntil([this] { return delegate->documentController().documents().isEmpty(); }));
        EXPECT_TRUE(alerts.messages().isEmpty()) << alerts.messages().join(u'|').toStdString();
        window = launchWith(product, chart);
        ASSERT_NE(window, nullptr);
        welcomeInFront();
        expectUnwritten();
        bringToFront(*window);
        window->addGraphicViewTextBox(QStringLiteral("Interns"), QString(), -99, QRectF(20, 20, 200, 40));
        welcomeInFront();
        EXPECT_TRUE(fileBytes(chart) != bytes) << "the edited chart is written";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
        ASSERT_TRUE(waitUntil([this] { return delegate->documentController().documents().isEmpty(); }));
    }
}
