#include "NamedPageAppTest.h"

#include "app/catalogues/AddPhotoSettingsWindowController.h"
#include "app/catalogues/CatalogueRoad.h"
#include "app/catalogues/PhotoPages.h"
#include "app/import/ImportPageWindowController.h"
#include "app/import/PageImport.h"
#include "platform/SegmentedControl.h"
#include "support/LocalWebServer.h"
#include "window/pages/ListingIconView.h"
#include "window/pages/VelkNSButton.h"
#include "window/sheets/AddNewPageViewController.h"
#include "window/views/FlippedNSView.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>

// Two websites open in one launch, the second opened after the first and brought forward last before the
// first: every command that makes a page, run from the first website's window, puts the page into that
// website alone, shows it there where the command opens its page, and leaves that window in front with the
// keyboard, whatever window the command passed through.

namespace {

// How a command is run to its end once its item is offered.
enum class Drive {
    // The add sheet: a title and a typed name, then the template chooser.
    TemplateSheet,
    // Straight to the template chooser, the page under the default name.
    Chooser,
    // The add sheet as the window fills it, accepted with its add button.
    AddSheet,
    // The item makes the page at once, under the default name.
    AtOnce,
    // The page list's item, on the first page's tile, asking first where it names the question.
    PageListItem,
    // File > Import Page From URL..., an address of the local web server, Return.
    Import,
    // A page document of another folder dropped on the page list and copied in.
    Drop,
    // Photos > Select Photos Folder..., a folder of one photo, then Add in the photo settings: a day page and
    // the summary.
    Photos,
};

struct Asked {
    const char* message;
    const char* answer;
};

struct PageCommand {
    const char* name;
    // The item's action, in the main menu or, for the page list's commands, in the page list's menu.
    const char* action;
    Drive drive;
    // The questions the command asks, in order, and the answers given.
    QList<Asked> questions = {};
    // How many pages the command adds.
    int pages = 1;
    // The one product whose item makes pages, where others offer it for other work.
    const char* onlyIn = nullptr;
};

const PageCommand kPageCommands[] = {
    {"New Page From Template", "showAddNewFromTemplateWindow", Drive::TemplateSheet},
    {"New Page", "addNewDirectlyFromTemplate", Drive::Chooser},
    {"New Blank Page", "showAddNewPageWindow", Drive::AddSheet},
    {"Add Blank Page", "directlyAddBlankPage", Drive::AtOnce},
    {"New Blank Form", "showAddNewFormWindow", Drive::AddSheet},
    {"Insert Blank Page", "insertBlankPage", Drive::PageListItem},
    {"Duplicate", "duplicatePage", Drive::PageListItem, {{"Confirm File Duplication", "Copy"}}},
    {"Import Page From URL", "showPageImport", Drive::Import},
    {"Dropped page", nullptr, Drive::Drop, {{"Copying New Page", "Proceed"}}},
    {"Photo pages",
     "selectInputPhotoFolder",
     Drive::Photos,
     {{"Summary", "Next"}, {"Photos Added To Collection", "Not right now"}},
     2,
     "My Photos Drimble"},
    {"Base Template", "showAddBaseTemplateWindow", Drive::AddSheet},
};

class NewPageOfItsWindowTest : public NamedPageAppTest, public ::testing::WithParamInterface<QString> {
protected:
    void TearDown() override
    {
        server.reset();
        NamedPageAppTest::TearDown();
    }

    static QStringList filesOf(const SKTWindowController& window)
    {
        return QDir(window.openWebsiteFolderPath()).entryList(QDir::Files, QDir::Name);
    }
    static QStringList pagesOf(const SKTWindowController& window)
    {
        return QDir(window.openWebsiteFolderPath())
            .entryList(
                {QStringLiteral("*.") + DataCentre::profile().documentExtension, QStringLiteral("*.quarnel")},
                QDir::Files, QDir::Name);
    }

    void bringForward(SKTWindowController& window)
    {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Right-clicks the first page's tile, which the page list's commands then act on, and answers the item
    // of the page list's menu when it is offered there.
    QAction* pageListItem(SKTWindowController& window, const char* action)
    {
        const QList<ListingIconView*> cells = window.pageListingIconViews();
        if (cells.isEmpty())
            return nullptr;
        const QPoint at = cells.first()->geometry().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, window.pageListingClipView()->mapToGlobal(at));
        QApplication::sendEvent(window.pageListingClipView(), &event);
        window.pageListingMenu()->hide();
        QAction* item = window.pageListingMenu()->findChild<QAction*>(QString::fromLatin1(action));
        return item && item->isVisible() && item->isEnabled() ? item : nullptr;
    }

    // The command's item as the user finds it in the window, none where the product does not offer it.
    QAction* offered(SKTWindowController& window, const PageCommand& command)
    {
        if (command.drive == Drive::Drop ||
            (command.onlyIn && DataCentre::profile().productDisplayName != QLatin1String(command.onlyIn)))
            return nullptr;
        if (command.drive == Drive::PageListItem)
            return pageListItem(window, command.action);
        QAction* item = menuItem(command.action);
        return item && item->isVisible() && item->isEnabled() ? item : nullptr;
    }

    // Opens the chooser and picks its first template.
    void chooseFirstTemplate(const std::function<void()>& opening)
    {
        QSignalSpy displayed(&delegate->templateChooser(), &TemplateChooser::templatesDisplayed);
        opening();
        ASSERT_TRUE(displayed.wait(30000));
        const QList<TemplateIconButton*> shown = shownThumbnails();
        ASSERT_FALSE(shown.isEmpty());
        QTest::mouseClick(shown.first(), Qt::LeftButton);
        QTest::mouseClick(chooserWindow().selectButton(), Qt::LeftButton);
        EXPECT_FALSE(chooserWindow().isVisible());
    }

    // A page the importer accepts, served on 127.0.0.1.
    QString servedPageAddress()
    {
        if (!server) {
            server = std::make_unique<LocalWebServer>(pathInHome(QStringLiteral("served/x")).chopped(2));
            EXPECT_TRUE(server->listening()) << server->output().toStdString();
        }
        server->serve(QStringLiteral("site/imported.html"),
                      "<html><head><title>t</title>\n<meta name='Generator' content='HTML Velk Pro for Mac "
                      "1.0'>\n<style type=text/css>\n</style></head><body></body></html>\n");
        return server->address(QStringLiteral("site/imported.html"));
    }

    // A copy of the website's first page in a folder of no website, as the file manager drags it in.
    QString pageOutside(const SKTWindowController& window)
    {
        const QString extension = DataCentre::profile().documentExtension;
        const QString page = pathInHome(QStringLiteral("outside/dropped.") + extension);
        QDir().mkpath(QFileInfo(page).path());
        EXPECT_TRUE(QFile::copy(
            QDir(window.openWebsiteFolderPath()).filePath(QStringLiteral("first.") + extension), page));
        return page;
    }

    void dropOn(SKTWindowController& window, const QString& path)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QWidget* list = window.pageListingClipView();
        const QPointF point(5, 5);
        QDragEnterEvent enter(point.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(list, &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent dropped(point, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(list, &dropped);
    }

    // Chooses a folder of one photo and adds it with the photo settings' Add.
    void addPhotos(QAction& item)
    {
        chooseFolderOfOnePhoto();
        if (HasFatalFailure())
            return;
        item.trigger();
        const auto settings = [&] {
            return delegate->catalogueRoad().sharedAddPhotoSettingsWindowController();
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return settings() && settings()->isVisible(); }, 30000));
        QTest::mouseClick(settings()->addButton(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return alerts.messages().contains(QStringLiteral("Photos Added To Collection")) &&
                       !delegate->catalogueRoad().photoPages().isRunning();
            },
            60000));
    }

    // Runs the command from the window to its end; answers the name its page takes, without extension, and
    // the title typed for it, if any.
    std::pair<QString, QString> run(SKTWindowController& window, const PageCommand& command, QAction* item)
    {
        switch (command.drive) {
        case Drive::TemplateSheet: {
            item->trigger();
            AddNewPageViewController* sheet = window.addNewPageViewController();
            EXPECT_TRUE(sheet && sheet->isVisible());
            if (!sheet)
                return {};
            const QString title = QStringLiteral("Our Prices");
            QTest::keyClicks(sheet->pageTitleTextField(), title);
            sheet->fileNameGenerationSegmentedControl()->setSelectedSegment(
                AddNewPageViewController::kTypedNameSegment);
            sheet->setFileNameGenerationType();
            sheet->pageFileNameTextField()->setText(QStringLiteral("prices"));
            chooseFirstTemplate([&] { QTest::mouseClick(sheet->chooseTemplateButton(), Qt::LeftButton); });
            EXPECT_FALSE(sheet->isVisible());
            return {QStringLiteral("prices"), title};
        }
        case Drive::Chooser: {
            const QString stem = window.pageList().generateDefaultPageName();
            chooseFirstTemplate([&] { item->trigger(); });
            return {stem, {}};
        }
        case Drive::AddSheet: {
            item->trigger();
            AddNewPageViewController* sheet = window.addNewPageViewController();
            EXPECT_TRUE(sheet && sheet->isVisible());
            if (!sheet)
                return {};
            const QString stem = sheet->pageFileNameTextField()->text();
            QTest::mouseClick(sheet->addNewPageButton(), Qt::LeftButton);
            EXPECT_FALSE(sheet->isVisible());
            return {stem, {}};
        }
        case Drive::AtOnce:
        case Drive::PageListItem: {
            const QString stem = window.pageList().generateDefaultPageName();
            item->trigger();
            return {stem, {}};
        }
        case Drive::Import: {
            const QString address = servedPageAddress();
            item->trigger();
            ImportPageWindowController* importWindow = delegate->pageImport().importPageWindowController();
            EXPECT_NE(importWindow, nullptr);
            if (!importWindow)
                return {};
            EXPECT_TRUE(QTest::qWaitForWindowActive(importWindow));
            importWindow->urlTextField()->clear();
            QTest::keyClicks(importWindow->urlTextField(), address);
            QSignalSpy finished(&delegate->pageImport(), &PageImport::importFinished);
            QTest::keyClick(importWindow->urlTextField(), Qt::Key_Return);
            EXPECT_TRUE(finished.wait(30000));
            EXPECT_FALSE(importWindow->isVisible());
            return {QStringLiteral("imported"), {}};
        }
        case Drive::Drop:
            dropOn(window, pageOutside(window));
            return {QStringLiteral("dropped"), {}};
        case Drive::Photos:
            addPhotos(*item);
            return {QStringLiteral("index"), {}};
        }
        return {};
    }

    std::unique_ptr<LocalWebServer> server;
};

} // namespace

TEST_P(NewPageOfItsWindowTest, EveryPageMadeFromAWindowGoesIntoItsWebsiteAndLeavesItWithTheKeyboard)
{
    launchAs(GetParam());
    const ProductProfile& profile = DataCentre::profile();
    if (profile.singleDocumentMode || profile.simplifiedWindow)
        GTEST_SKIP() << "the product keeps no websites";
    SKTWindowController* first = openWebsiteOfShippedPage(QStringLiteral("A"));
    SKTWindowController* second = openWebsiteOfShippedPage(QStringLiteral("B"));
    ASSERT_TRUE(first && second);
    ASSERT_NE(first, second);
    const QString otherPage = second->document()->fileLocation();

    int ran = 0;
    for (const PageCommand& command : kPageCommands) {
        SCOPED_TRACE(command.name);
        bringForward(*first);
        QAction* item = offered(*first, command);
        if (!item && (command.drive != Drive::Drop || profile.neverEdited))
            continue;
        ++ran;
        // The other window was the one in front last before this one.
        bringForward(*second);
        bringForward(*first);
        alerts.clear();
        QStringList asked;
        for (const Asked& question : command.questions) {
            asked << QString::fromLatin1(question.message);
            alerts.answer(QString::fromLatin1(question.answer));
        }
        const QStringList before = pagesOf(*first);
        const QStringList otherBefore = filesOf(*second);

        const auto [stem, title] = run(*first, command, item);
        if (HasFatalFailure())
            return;

        EXPECT_EQ(alerts.messages(), asked);
        const QStringList made =
            QDir(first->openWebsiteFolderPath()).entryList({stem + QStringLiteral(".*")}, QDir::Files);
        ASSERT_EQ(made.size(), 1) << pagesOf(*first).join(u' ').toStdString();
        EXPECT_EQ(pagesOf(*first).size(), before.size() + command.pages)
            << pagesOf(*first).join(u' ').toStdString();
        EXPECT_EQ(filesOf(*second), otherBefore);
        EXPECT_EQ(second->document()->fileLocation(), otherPage);
        const VelkNSButton* tile = first->pageList().grabVelkButtonWithPageName(made.first());
        ASSERT_NE(tile, nullptr);
        // A page dropped in joins the list; every other command opens its page.
        if (command.drive != Drive::Drop) {
            EXPECT_EQ(QFileInfo(first->document()->fileLocation()).fileName(), made.first());
        }
        // Only a product whose pages have titles keeps the one typed.
        if (!title.isEmpty() && profile.pageTitlesEnabled) {
            EXPECT_EQ(tile->pageTitle(), title);
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == first; }, 5000))
            << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString()
                                             : std::string("no window"));
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->window(), first);
    }
    if (ran == 0)
        GTEST_SKIP() << "the product makes no page in a website";
}

INSTANTIATE_TEST_SUITE_P(EveryProduct, NewPageOfItsWindowTest, ::testing::ValuesIn(everyProductName()),
                         productTestName);
