#pragma once

#include "EveryKindPage.h"
#include "PageFixpoint.h"

#include "app/menus/MainMenu.h"
#include "app/menus/ResponderChain.h"
#include "canvas/view/SKTGraphicView.h"
#include "document/facade/GraphicSelection.h"
#include "inspector/bindings/SelectionProxy.h"
#include "window/SKTWindowController.h"
#include "window/pages/VelkNSButton.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>

#include <algorithm>
#include <memory>

// The harness of the undo test over every action: a document window on a page holding every object kind,
// the application's menus, and the run of one action between saves of the page.
namespace EveryActionUndo {

enum class Menu { Canvas, Edit, Format, AddNew, Inspector, Window };

class Fixture;

// One action as the table lists it: where it is chosen, the objects selected (names of the prepared page,
// comma separated; empty for none), the name of its undo step, or, for an action that is not undoable by
// design, null and the reason. `at` is the canvas point of the context menu's click when the action works
// on what lies under it; `prepare` readies the page or the panels before the action; `value` is what an
// inspector write writes, and `unsaved` why the page does not save the value written (the write is still
// one named step that undo and redo take back and forth). A change made in a window is listed with the
// window's menu item as its action and `drive`, which opens the window as the user does and makes the
// change in it.
struct Row {
    Menu menu;
    const char* action;
    const char* select;
    const char* undoName;
    const char* reason = nullptr;
    QPointF at = {};
    void (*prepare)(Fixture&) = nullptr;
    QVariant value = {};
    const char* unsaved = nullptr;
    void (*drive)(Fixture&) = nullptr;
};

// An action found enabled on the prepared page, with the selection it was found under.
struct EnabledAction {
    Menu menu;
    QString action;
    QString selection;

    QString describe() const
    {
        static const char* const names[] = {"canvas", "Edit", "Format", "Add New", "inspector", "window of"};
        return QStringLiteral("%1 %2 (selected: %3)").arg(QLatin1String(names[int(menu)]), action, selection);
    }
};

class Fixture : public ReopenedPageTest {
public:
    // ---- What rows prepare

    std::shared_ptr<SKTGraphic> named(const QString& name) const { return m_named.value(name); }
    // The next open panel chooses the test's picture file.
    void choosePictureInPanel() { panels.choose({m_pictureFile}); }

protected:
    void SetUp() override
    {
        ReopenedPageTest::SetUp();
        DataCentre::mutableProfile().tableImages = true;
        m_pictureFile = pathInHome(QStringLiteral("pictures/chosen.png"));
        QImage chosen(60, 40, QImage::Format_RGB32);
        chosen.fill(Qt::magenta);
        ASSERT_TRUE(chosen.save(m_pictureFile));
        m_window = std::make_unique<SKTWindowController>(document);
        m_window->show();
        m_view = m_window->graphicView();
        m_selection = m_window->graphicsController();
        m_proxy = std::make_unique<SelectionProxy>(m_selection, &document);
        // A website of two titled pages, for the site maps and the table of contents.
        QList<VelkNSButton*> tiles;
        for (const char* title : {"Home", "About"}) {
            auto* tile = new VelkNSButton;
            tile->setPageTitle(QString::fromLatin1(title));
            tile->setPagePublishFileName(QString::fromLatin1(title).toLower() + QStringLiteral(".html"));
            m_tiles << tile;
            tiles << tile;
        }
        m_window->setSiteIconArray(tiles);
    }
    void TearDown() override
    {
        m_proxy.reset();
        // The window's page list takes the tiles it shows; those it left go here.
        m_window.reset();
        for (const QPointer<VelkNSButton>& tile : std::as_const(m_tiles))
            delete tile.data();
        ReopenedPageTest::TearDown();
    }

    // Every action of the menus that is enabled on the prepared page under one of a set of selections, for
    // the context menu at the centre of the first selected object and at the points rows click at.
    QList<EnabledAction> enabledActions();

    // Runs the row's action between saves of the page and expects nothing to go wrong.
    void check(const Row& row);

public:
    void selectNamed(const QString& names);
    // Opens a window from the context menu at the centre of the first selected object.
    void openFromCanvasMenu(const QString& action);
    SKTGraphicView& view() { return *m_view; }
    SKTWindowController& window() { return *m_window; }

private:
    void preparePage();
    QString savedPage();
    QList<QObject*> chain() { return {m_view, m_window.get(), &document}; }
    QAction* appItem(Menu menu, const QString& action);
    QAction* canvasItem(const QString& action, const QPointF& at);
    QPointF clickPoint(const Row& row) const;
    // Runs the action; an empty answer when it ran, else why not.
    QString run(const Row& row);
    QStringList problems(const Row& row);

    QList<QPointer<VelkNSButton>> m_tiles;
    std::unique_ptr<SKTWindowController> m_window;
    SKTGraphicView* m_view = nullptr;
    GraphicSelection* m_selection = nullptr;
    std::unique_ptr<SelectionProxy> m_proxy;
    MainMenu m_menu{QStringLiteral("HTML Velk Pro")};
    QHash<QString, std::shared_ptr<SKTGraphic>> m_named;
    QString m_pictureFile;
};

// ---- Preparations rows name

void choosePicture(Fixture& f);
void snippetFormatting(Fixture& f);
void snippetFormatted(Fixture& f);
void sizedSnippet(Fixture& f);
void overlapping(Fixture& f);
void tableOfContents(Fixture& f);
void galleryOfTwoRows(Fixture& f);
void branching(Fixture& f);
void bubbleOverPicture(Fixture& f);
void grouped(Fixture& f);
void groupedWithPicture(Fixture& f);
void locked(Fixture& f);
void scrollLocked(Fixture& f);
void matchingScreen(Fixture& f);
void stretched(Fixture& f);
void copied(Fixture& f);
void enlarging(Fixture& f);
void tableBackground(Fixture& f);
void mandatory(Fixture& f);
void noArrows(Fixture& f);
void layerIndexed(Fixture& f);
void styleCopiedFromText(Fixture& f);
void styleCopiedFromTable(Fixture& f);

// ---- Changes rows make in windows
void typeColumnWidth(Fixture& f);
void saveSectionGrid(Fixture& f);
void linkSlideInEditor(Fixture& f);
void replaceSlideInEditor(Fixture& f);

} // namespace EveryActionUndo
