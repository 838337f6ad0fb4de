#include "MainRoadSupport.h"

#include "PageFileTestSupport.h"

#include "document/core/GraphicClasses.h"
#include "model/SKTGraphic.h"
#include "platform/FilePanel.h"
#include "platform/MailComposer.h"
#include "print/PrintPanel.h"
#include "window/pages/PageListDrop.h"
#include "window/views/FlippedNSView.h"

#include <QContextMenuEvent>
#include <QDialog>
#include <QPushButton>
#include <QSet>

#include <memory>

// The viewers read the pages of a folder that a designing product wrote, and write nothing into it: every
// command a viewer shows (its menus, its toolbar, the page list's menu and its button, the welcome window),
// chosen as its user chooses it, with its open panels choosing the folder's own files and its windows saved
// as they opened, leaves every file of the folder as it was; nor does dragging on the page list change it.

namespace {

struct ViewerProduct {
    const char* viewer;
    // The product that writes the pages the viewer reads.
    const char* maker;
};

const ViewerProduct kViewers[] = {
    {"All My Wendrils Viewer", "All My Wendrils Vet Edition"},
    {"Velkpage Web Design Document Viewer", "HTML Velk Pro"},
};

// Commands the walk leaves out: quitting and closing end it, and close the window at its end.
const QSet<QString> kEndingCommands = {QStringLiteral("terminate"), QStringLiteral("performClose")};

class ViewerRoadTest : public MainRoadTest, public ::testing::WithParamInterface<ViewerProduct> {
protected:
    void SetUp() override
    {
        MainRoadTest::SetUp();
        // Every print panel is cancelled, as every save panel is; a mail goes to no mail program.
        PrintPanel::setResponder([](QPrinter&) { return false; });
        MailComposer::setResponder([](const MailDraft&) { return true; });
    }
    void TearDown() override
    {
        PrintPanel::setResponder({});
        MailComposer::setResponder({});
        FilePanel::setResponder({});
        MainRoadTest::TearDown();
    }

    QString site() const { return pathInHome(QStringLiteral("Sites/Made")); }
    // A folder of the user's beside it.
    QString elsewhere() const
    {
        const QString folder = pathInHome(QStringLiteral("Elsewhere"));
        QDir().mkpath(folder);
        return folder;
    }

    // The maker writes a folder of pages, with a profile where its pages hold one.
    void makeFolder()
    {
        launchAs(QString::fromUtf8(GetParam().maker));
        SKTWindowController* window = startNewWebsiteFromBlank(site());
        ASSERT_NE(window, nullptr);
        if (!DataCentre::profile().profileFieldKeys.isEmpty()) {
            chooseMenuItem(*window, QStringLiteral("showAddNewPatientWindow"));
            QWidget* sheet = window->findChild<QWidget*>(QStringLiteral("AddNewPatientViewController"));
            ASSERT_NE(sheet, nullptr);
            QLineEdit* name = control<QLineEdit>(sheet, QStringLiteral("petNameTextField"));
            typeInto(name, QStringLiteral("Rex"));
            click(control<QPushButton>(sheet, QStringLiteral("saveButton")));
        } else {
            window->directlyAddBlankPage();
        }
        chooseFileMenuItemInFront(*window, QStringLiteral("performClose"));
        ASSERT_TRUE(waitUntil([this] { return delegate->documentController().documents().isEmpty(); }));
        delegate.reset();
        DataCentre::resetProfile();
        ASSERT_GE(pages().size(), 2) << "a folder of pages to read";
    }

    QStringList pages() const
    {
        QStringList paths;
        for (const QString& name : QDir(site()).entryList(QDir::Files, QDir::Name)) {
            if (name.endsWith(u'.' + DataCentre::profile().documentExtension) ||
                name.endsWith(u".velkpage") || name.endsWith(u".dovrinprofile"))
                paths << QDir(site()).filePath(name);
        }
        return paths;
    }

    // Open panels choose a page of the folder, or the folder itself, or a picture beside it; save panels are
    // cancelled: what the user saves elsewhere is the user's own choice.
    void answerPanels()
    {
        const QString picture = pathInHome(QStringLiteral("picture.png"));
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(picture));
        const QString page = pages().value(0);
        FilePanel::setResponder([this, page, picture](const FilePanelRequest& request) -> QStringList {
            panelRequests << (request.title + u'|' + request.allowedFileTypes.join(u','));
            if (request.kind == FilePanelRequest::Save)
                return {};
            if (request.canChooseDirectories && !request.canChooseFiles)
                return {elsewhere()};
            const QString extension = QFileInfo(page).suffix();
            if (request.allowedFileTypes.isEmpty() || request.allowedFileTypes.contains(extension))
                return {page};
            if (request.allowedFileTypes.contains(QStringLiteral("png")))
                return {picture};
            return {};
        });
    }

    // Closes what a command opened: a sheet or window with a Save button saves as it opened, every other
    // window is closed.
    static void dismissOpenedWindows(const QSet<QWidget*>& before)
    {
        for (int round = 0; round < 4; ++round) {
            bool any = false;
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (!window->isVisible() || before.contains(window))
                    continue;
                any = true;
                if (auto* menu = qobject_cast<QMenu*>(window)) {
                    menu->hide();
                    continue;
                }
                QPushButton* save = acceptingButton(*window);
                if (save && round == 0) {
                    click(save);
                    continue;
                }
                window->close();
            }
            QApplication::processEvents();
            if (!any)
                return;
        }
    }

    // The button that takes what a window shows: its Save, else its default button.
    static QPushButton* acceptingButton(const QWidget& window)
    {
        const auto usable = [](const QPushButton* button) {
            return button && button->isVisible() && button->isEnabled();
        };
        if (auto* save = window.findChild<QPushButton*>(QStringLiteral("saveButton")); usable(save))
            return save;
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            if (usable(button) && button->isDefault())
                return button;
        }
        return nullptr;
    }

    static QSet<QWidget*> shownWindows()
    {
        QSet<QWidget*> shown;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                shown.insert(window);
        }
        return shown;
    }

    // Runs the command and names it when the folder is not as it was.
    void run(const QString& command, const std::function<void()>& choose)
    {
        const QSet<QWidget*> before = shownWindows();
        choose();
        QTest::qWait(20);
        dismissOpenedWindows(before);
        const QMap<QString, QByteArray> now = filesWithBytesBelow(site());
        ++commandsRun;
        if (now == folder)
            return;
        QStringList changed;
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            if (folder.value(it.key()) != it.value())
                changed << (folder.contains(it.key()) ? QStringLiteral("changed ")
                                                      : QStringLiteral("added ")) +
                               QFileInfo(it.key()).fileName();
        }
        for (auto it = folder.cbegin(); it != folder.cend(); ++it) {
            if (!now.contains(it.key()))
                changed << QStringLiteral("deleted ") + QFileInfo(it.key()).fileName();
        }
        ADD_FAILURE() << command.toStdString()
                      << " wrote into the folder: " << changed.join(u", ").toStdString();
        folder = now;
    }

    // The window showing a page of the folder, in front; opened from the welcome window when none is.
    SKTWindowController* viewerWindow()
    {
        SKTWindowController* window = delegate->mainDocumentWindow();
        if (!window) {
            delegate->sendActionNamed(QStringLiteral("openDocument"));
            window = delegate->mainDocumentWindow();
        }
        if (window) {
            window->show();
            window->raise();
            window->activateWindow();
            QApplication::processEvents();
        }
        return window;
    }

    // Every item the user reaches in the menus, by its menu, in the order they stand.
    static QList<std::pair<QMenu*, QPointer<QAction>>> reachableItems(const QMenuBar& bar)
    {
        QList<std::pair<QMenu*, QPointer<QAction>>> items;
        QList<QMenu*> menus;
        for (QAction* top : bar.actions()) {
            if (top->menu() && top->isVisible())
                menus << top->menu();
        }
        for (qsizetype i = 0; i < menus.size(); ++i) {
            Q_EMIT menus.at(i)->aboutToShow();
            for (QAction* item : menus.at(i)->actions()) {
                if (item->isSeparator() || !item->isVisible())
                    continue;
                if (item->menu())
                    menus << item->menu();
                else
                    items.append({menus.at(i), QPointer<QAction>(item)});
            }
        }
        return items;
    }

    void walkMenus()
    {
        SKTWindowController* window = viewerWindow();
        ASSERT_NE(window, nullptr);
        for (const auto& [menu, item] : reachableItems(*window->menuBar())) {
            if (!item)
                continue;
            const QString command = item->objectName().isEmpty() ? item->text() : item->objectName();
            if (kEndingCommands.contains(command))
                continue;
            const QString text = item->text();
            window = viewerWindow();
            ASSERT_NE(window, nullptr);
            // A menu that lists documents makes its items anew as it opens.
            Q_EMIT menu->aboutToShow();
            QAction* shown = item;
            if (!shown) {
                for (QAction* candidate : menu->actions()) {
                    if (candidate->text() == text)
                        shown = candidate;
                }
            }
            if (!shown || !shown->isVisible() || !shown->isEnabled())
                continue;
            run(QStringLiteral("menu item ") + command, [shown = QPointer<QAction>(shown)] {
                if (shown)
                    shown->trigger();
            });
        }
    }

    void walkToolbar()
    {
        SKTWindowController* window = viewerWindow();
        ASSERT_NE(window, nullptr);
        QToolBar* toolbar = window->productToolbar();
        if (!toolbar)
            return;
        for (QAction* item : toolbar->actions()) {
            QWidget* button = toolbar->widgetForAction(item);
            if (item->isSeparator() || !item->isVisible() || !button || !button->isEnabled())
                continue;
            run(QStringLiteral("toolbar item ") + item->objectName(), [button] { click(button); });
        }
    }

    // The page list's menu, opened over each tile in turn, and every item it shows chosen.
    void walkPageListMenu()
    {
        SKTWindowController* window = viewerWindow();
        ASSERT_NE(window, nullptr);
        const int tiles = int(window->siteIconArray().size());
        ASSERT_GE(tiles, 2) << "the viewer lists the folder's pages";
        QStringList names;
        for (QAction* item : window->pageListingMenu()->actions())
            names << item->objectName();
        for (int tile = 0; tile < tiles; ++tile) {
            for (const QString& name : names) {
                if (name.isEmpty())
                    continue;
                window = viewerWindow();
                ASSERT_NE(window, nullptr);
                if (!openPageListMenuOver(*window, tile))
                    continue;
                QMenu* menu = window->pageListingMenu();
                QAction* item = menu->findChild<QAction*>(name);
                const bool offered = item && item->isVisible() && item->isEnabled();
                menu->hide();
                if (offered)
                    run(QStringLiteral("page list item ") + name, [item] { item->trigger(); });
            }
        }
        window = viewerWindow();
        auto* settings = window->findChild<QToolButton*>(QStringLiteral("pageListingMenuButton"));
        if (settings && settings->isVisible())
            run(QStringLiteral("page list button"), [settings] { click(settings); });
    }

    static bool openPageListMenuOver(SKTWindowController& window, int tileIndex)
    {
        const QList<VelkNSButton*> tiles = window.siteIconArray();
        if (tileIndex >= tiles.size())
            return false;
        QWidget* list = window.pageListingClipView();
        const QPoint at = tiles.at(tileIndex)->mapTo(list, tiles.at(tileIndex)->rect().center());
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->mapToGlobal(at));
        QApplication::sendEvent(list, &event);
        return window.pageListingMenu()->isVisible();
    }

    // The canvas's menu, opened over each object of the page with the object selected, and every item it
    // shows chosen.
    void walkCanvasMenu()
    {
        SKTWindowController* window = viewerWindow();
        ASSERT_NE(window, nullptr);
        const GraphicList graphics = window->document()->graphics();
        ASSERT_FALSE(graphics.isEmpty()) << "the page shows objects";
        for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
            const QPointF at = graphic->bounds().center();
            window = viewerWindow();
            ASSERT_NE(window, nullptr);
            QStringList names;
            for (QAction* item : itemsOf(*menuOver(*window, at)))
                names << item->objectName();
            for (const QString& name : names) {
                window = viewerWindow();
                ASSERT_NE(window, nullptr);
                QAction* item = nullptr;
                for (QAction* candidate : itemsOf(*menuOver(*window, at))) {
                    if (candidate->objectName() == name)
                        item = candidate;
                }
                if (item && item->isEnabled())
                    run(QStringLiteral("canvas item ") + name, [item] { item->trigger(); });
            }
        }
    }

    // The canvas's menu as a click at the page point opens it, with what lies there selected.
    static QMenu* menuOver(SKTWindowController& window, const QPointF& at)
    {
        SKTGraphicView& canvas = *window.graphicView();
        clickOnCanvas(canvas, at);
        return canvas.menuForEvent(at);
    }

    // The items a menu shows, those of its submenus included.
    static QList<QAction*> itemsOf(QMenu& menu)
    {
        QList<QAction*> items;
        for (QAction* item : menu.actions()) {
            if (item->isSeparator() || !item->isVisible() || item->objectName().isEmpty())
                continue;
            if (item->menu())
                items += itemsOf(*item->menu());
            else
                items << item;
        }
        return items;
    }

    // A tile dragged onto another place of the list, and a page document dragged in from the folder.
    void dragOnThePageList()
    {
        SKTWindowController* window = viewerWindow();
        ASSERT_NE(window, nullptr);
        const QList<VelkNSButton*> tiles = window->siteIconArray();
        ASSERT_GE(tiles.size(), 2);
        QWidget* list = window->pageListingClipView();
        const QPoint target = tiles.last()->mapTo(list, tiles.last()->rect().bottomLeft() + QPoint(5, 5));
        const QString firstPage = tiles.first()->pageName();
        const auto drop = [list, target](QMimeData* data) {
            const std::unique_ptr<QMimeData> owned(data);
            QDragEnterEvent enter(target, Qt::CopyAction | Qt::MoveAction, owned.get(), Qt::LeftButton, {});
            QApplication::sendEvent(list, &enter);
            QDropEvent dropped(QPointF(target), Qt::CopyAction | Qt::MoveAction, owned.get(), Qt::LeftButton,
                               {});
            QApplication::sendEvent(list, &dropped);
        };
        run(QStringLiteral("dragging a tile"), [&] { drop(PageListDrop::tileDragData(firstPage)); });
        const QString outside =
            QDir(elsewhere()).filePath(QStringLiteral("Brought.") + QFileInfo(pages().value(0)).suffix());
        ASSERT_TRUE(QFile::copy(pages().value(0), outside));
        run(QStringLiteral("dropping a page document"), [&] {
            auto* data = new QMimeData;
            data->setUrls({QUrl::fromLocalFile(outside)});
            drop(data);
        });
    }

    // Each showing of the welcome window makes it anew.
    void walkWelcomeWindow()
    {
        delegate->showWelcomeWindow();
        QWidget* welcome = delegate->welcomeWindow();
        ASSERT_NE(welcome, nullptr);
        QStringList names;
        for (QAbstractButton* button : welcome->findChildren<QAbstractButton*>()) {
            if (button->isVisibleTo(welcome) && !button->objectName().isEmpty())
                names << button->objectName();
        }
        EXPECT_FALSE(names.isEmpty()) << "the welcome window shows its buttons";
        for (const QString& name : names) {
            delegate->showWelcomeWindow();
            welcome = delegate->welcomeWindow();
            auto* button = welcome ? welcome->findChild<QAbstractButton*>(name) : nullptr;
            if (button && button->isVisible() && button->isEnabled())
                run(QStringLiteral("welcome button ") + name, [button] { click(button); });
        }
    }

    QMap<QString, QByteArray> folder;
    QStringList panelRequests;
    int commandsRun = 0;
};

TEST_P(ViewerRoadTest, NoCommandTheViewerShowsChangesAFileOfTheFolder)
{
    makeFolder();
    if (HasFatalFailure())
        return;
    folder = filesWithBytesBelow(site());
    const QMap<QString, QByteArray> made = folder;

    launchAs(QString::fromUtf8(GetParam().viewer));
    ASSERT_TRUE(DataCentre::profile().neverEdited);
    answerPanels();
    walkWelcomeWindow();
    SKTWindowController* window = viewerWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QFileInfo(window->document()->fileLocation()).path() == site())
        << "the viewer shows a page of the folder";
    walkMenus();
    // The commands of the objects show while the objects are selected.
    window = viewerWindow();
    ASSERT_NE(window, nullptr);
    window->graphicView()->selectAll();
    walkMenus();
    walkToolbar();
    walkCanvasMenu();
    walkPageListMenu();
    dragOnThePageList();

    // The page list offers no settings of the folder: they would be saved into it.
    window = viewerWindow();
    ASSERT_NE(window, nullptr);
    auto* settings = window->findChild<QToolButton*>(QStringLiteral("pageListingMenuButton"));
    EXPECT_TRUE(!settings || !settings->isVisible()) << "the page list's settings button";

    run(QStringLiteral("closing the windows"), [this] {
        for (SKTDocument* document : delegate->documentController().documents())
            delegate->documentController().closeDocument(document);
    });
    EXPECT_GT(commandsRun, 30) << "the walk reached the viewer's commands";
    EXPECT_TRUE(filesWithBytesBelow(site()) == made) << "the folder is as the maker left it";
}

// A viewer keeps no change, so it offers none it would drop: no page title or settings sheet, no export the
// product does not offer in its File menu. Objects dragged or nudged in the web page viewer stay where the
// page has them; the record viewer lets its user arrange the notes while the profile is open, as its welcome
// note tells, and writes nothing of it.
TEST_P(ViewerRoadTest, TheViewerOffersNoChangeItWouldDrop)
{
    makeFolder();
    if (HasFatalFailure())
        return;
    folder = filesWithBytesBelow(site());
    launchAs(QString::fromUtf8(GetParam().viewer));
    answerPanels();
    SKTWindowController* window = viewerWindow();
    ASSERT_NE(window, nullptr);

    const QStringList dropped = {"showAdjustPageNumberSheet", "showPagePreferences", "showFormPreferences",
                                 "showWebsitePreferences",    "exportAllFileTo",     "exportFileTo"};
    for (const auto& [menu, item] : reachableItems(*window->menuBar())) {
        if (item && item->isEnabled()) {
            EXPECT_FALSE(dropped.contains(item->objectName())) << item->objectName().toStdString();
        }
    }
    ASSERT_TRUE(openPageListMenuOver(*window, 0));
    for (QAction* item : window->pageListingMenu()->actions()) {
        if (item->isVisible() && item->isEnabled()) {
            EXPECT_FALSE(dropped.contains(item->objectName())) << item->objectName().toStdString();
        }
    }
    window->pageListingMenu()->hide();

    // The object the user drags and then nudges with an arrow key.
    SKTGraphicView& canvas = *window->graphicView();
    std::shared_ptr<SKTGraphic> object;
    for (const std::shared_ptr<SKTGraphic>& graphic : window->document()->graphics()) {
        if (graphic->selectable() && graphic->bounds().width() > 20 && graphic->bounds().height() > 20)
            object = graphic;
    }
    ASSERT_NE(object, nullptr);
    const QRectF before = object->bounds();
    const QPointF from = before.center();
    run(QStringLiteral("dragging an object"), [&] { dragOnCanvas(canvas, from, from + QPointF(60, 40)); });
    run(QStringLiteral("nudging an object"), [&] {
        canvas.setFocus();
        QTest::keyClick(&canvas, Qt::Key_Right);
    });
    if (!DataCentre::profile().profileFieldKeys.isEmpty()) {
        EXPECT_NE(object->bounds(), before) << "the record viewer arranges its notes";
        return;
    }
    EXPECT_EQ(object->bounds(), before) << "the page viewer keeps the page as it stands";

    // Nor does the page viewer offer any other change of the page: with objects selected and copied, it
    // offers no new object, no cutting, pasting or deleting, no style inspector, and its keys change nothing.
    canvas.selectAll();
    canvas.copy();
    const QStringList changes = {"showTextViewPopOver", "addNewImage",    "cut", "paste",
                                 "deleteSelection",     "toggleInspector"};
    for (const auto& [menu, item] : reachableItems(*window->menuBar())) {
        if (item && item->isEnabled()) {
            EXPECT_FALSE(changes.contains(item->objectName())) << item->objectName().toStdString();
        }
    }
    for (QAction* item : window->findChildren<QAction*>()) {
        if (item->data().isValid() && changes.contains(item->data().toString())) {
            EXPECT_FALSE(item->isEnabled()) << "toolbar item " << item->objectName().toStdString();
        }
    }
    const qsizetype count = window->document()->graphics().size();
    for (const QKeyCombination key :
         {QKeyCombination(Qt::ControlModifier, Qt::Key_V), QKeyCombination(Qt::Key_Delete)}) {
        run(QStringLiteral("pressing a key on the canvas"), [&] {
            canvas.setFocus();
            QTest::keyClick(&canvas, key.key(), key.keyboardModifiers());
        });
        EXPECT_EQ(window->document()->graphics().size(), count) << QKeySequence(key).toString().toStdString();
    }
    EXPECT_TRUE(window->inspectorView()->isHidden()) << "the style inspector";

    // A text box double-clicked opens no editor to type into.
    std::shared_ptr<SKTGraphic> text;
    for (const std::shared_ptr<SKTGraphic>& graphic : window->document()->graphics()) {
        if (graphic->selectable() && GraphicClasses::isKindOfClass(*graphic, GraphicClasses::text))
            text = graphic;
    }
    ASSERT_NE(text, nullptr);
    run(QStringLiteral("double-clicking a text box"),
        [&] { QTest::mouseDClick(&canvas, Qt::LeftButton, {}, pixel(canvas, text->bounds().center())); });
    EXPECT_EQ(canvas.editingView(), nullptr) << "no editor opens on the text box";
}

INSTANTIATE_TEST_SUITE_P(Viewers, ViewerRoadTest, ::testing::ValuesIn(kViewers),
                         [](const ::testing::TestParamInfo<ViewerProduct>& info) {
                             QString name = QString::fromUtf8(info.param.viewer);
                             name.remove(u' ');
                             return name.toStdString();
                         });

} // namespace
