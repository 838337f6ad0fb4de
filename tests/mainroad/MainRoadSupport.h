#pragma once

#include "AppTestSupport.h"

#include "app/launch/ApplicationLaunch.h"
#include "app/templates/TemplateChooser.h"
#include "app/templates/TemplateIconButton.h"
#include "app/templates/TemplateWindowController.h"
#include "canvas/drop/DragCodePasteboard.h"
#include "canvas/view/SKTGraphicView.h"
#include "document/facade/SKTDocument.h"
#include "inspector/library/DragIconView.h"
#include "model/SKTGraphic.h"
#include "platform/SegmentedControl.h"
#include "profile/DataCentre.h"
#include "support/RectText.h"
#include "support/WaitUntil.h"
#include "window/SKTWindowController.h"
#include "window/pages/VelkNSButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <functional>
#include <string>

// The whole application launched as a product in the test's home, driven as its user drives it: buttons
// clicked, text typed and the canvas dragged with QTest, every control found by its object name. Panels
// and alerts are answered by the scripted responders.
class MainRoadTest : public AppTest {
protected:
    void TearDown() override
    {
        delegate.reset();
        AppTest::TearDown();
    }

    void launchAs(const QString& product)
    {
        runAs(product);
        delegate = std::make_unique<SKTAppDelegate>();
        launchApplication(*delegate, {});
    }

    // The product launched anew as from the command line with the document to open, after the last launch
    // quit.
    SKTWindowController* launchWith(const QString& product, const QString& document)
    {
        delegate.reset();
        DataCentre::resetProfile();
        runAs(product);
        delegate = std::make_unique<SKTAppDelegate>();
        launchApplication(*delegate, {document});
        SKTWindowController* window = delegate->mainDocumentWindow();
        EXPECT_NE(window, nullptr) << "the document opens";
        if (window && QTest::qWaitForWindowExposed(window))
            bringToFront(*window);
        return window;
    }

    static bool waitUntil(const std::function<bool()>& done, int milliseconds = 30000)
    {
        return ::waitUntil(done, milliseconds);
    }

    // The named control of the widget, of the kind; fails the test when there is none.
    template <typename T> static T* control(const QObject* parent, const QString& name)
    {
        T* found = parent ? parent->findChild<T*>(name) : nullptr;
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    static void click(QWidget* widget)
    {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    // Clicks the segment of the control that carries the label.
    static void clickSegment(const QWidget* window, const QString& controlName, const QString& label)
    {
        auto* segments = control<SegmentedControl>(window, controlName);
        ASSERT_NE(segments, nullptr);
        for (QToolButton* segment : segments->findChildren<QToolButton*>()) {
            if (segment->text() == label) {
                click(segment);
                return;
            }
        }
        ADD_FAILURE() << "no segment " << label.toStdString() << " in " << controlName.toStdString();
    }

    // Chooses the item of the window's menu bar that sends the action, as the user does: its menu opens
    // (which checks its items) and the item is chosen. Items the product hides are not there for the user.
    static void chooseMenuItem(QMainWindow& window, const QString& action)
    {
        QList<QMenu*> menus;
        for (QAction* top : window.menuBar()->actions()) {
            if (top->menu() && top->isVisible())
                menus << top->menu();
        }
        for (qsizetype i = 0; i < menus.size(); ++i) {
            for (QAction* item : menus.at(i)->actions()) {
                if (!item->isVisible())
                    continue;
                if (item->menu()) {
                    menus << item->menu();
                } else if (item->objectName() == action) {
                    Q_EMIT menus.at(i)->aboutToShow();
                    EXPECT_TRUE(item->isEnabled()) << action.toStdString();
                    item->trigger();
                    return;
                }
            }
        }
        ADD_FAILURE() << "no menu item the user sees sends " << action.toStdString();
    }

    static void clickToolbarItem(const SKTWindowController& window, const QString& name)
    {
        QToolBar* toolbar = window.productToolbar();
        ASSERT_NE(toolbar, nullptr);
        auto* item = control<QAction>(toolbar, name);
        ASSERT_NE(item, nullptr);
        click(toolbar->widgetForAction(item));
    }

    // The alerts of a publish that say it failed.
    static QStringList failuresIn(const QStringList& shown)
    {
        QStringList failures;
        for (const QString& alert : shown) {
            if (alert.startsWith(QStringLiteral("Uhoh!")) ||
                alert.startsWith(QStringLiteral("Not Published")))
                failures << alert;
        }
        return failures;
    }

    // The photo saved as a JPEG file of the name in the user's pictures, then added to the page through the
    // toolbar and the open panel.
    void addPhotoFromToolbar(const SKTWindowController& window, const QImage& photo, const QString& name)
    {
        const QString path = pathInHome(QStringLiteral("Pictures/") + name);
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_TRUE(photo.save(path, "JPG"));
        panels.choose({path});
        clickToolbarItem(window, QStringLiteral("addNewImageToolbarItem"));
    }

    // Types the text into the field as a user does and ends the edit with Return.
    static void typeInto(QLineEdit* field, const QString& text)
    {
        ASSERT_NE(field, nullptr);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    // The window with its document, in front.
    static void bringToFront(SKTWindowController& window)
    {
        window.raise();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Chooses the File menu's item that saves or closes the window, with the window in front as the user has
    // it: a sheet, alert or popover just ended hands the activation back to its window late on a busy
    // machine, and Close acts on the active window.
    static void chooseFileMenuItemInFront(SKTWindowController& window, const QString& action)
    {
        bringToFront(window);
        chooseMenuItem(window, action);
    }

    // The first step of every product: the welcome window's "New" opens the template chooser; the blank
    // template of the "Blank" category is chosen, and the website folder is given in the save panel. Answers
    // the document window that opens on the new page.
    SKTWindowController* startNewWebsiteFromBlank(const QString& site)
    {
        return startNewWebsiteFrom(site, QStringLiteral("Blank"), QStringLiteral("Blank."));
    }

    // As above with the thumbnail whose file name starts with `thumbnail` in the chooser's `category`, for
    // the products that offer no blank page and start from a template or starter page.
    SKTWindowController* startNewWebsiteFrom(const QString& site, const QString& category,
                                             const QString& thumbnail)
    {
        return startNewWebsiteWith(site, category, [&thumbnail](const QList<TemplateIconButton*>& shown) {
            TemplateIconButton* chosen = nullptr;
            for (TemplateIconButton* icon : shown) {
                if (icon->fileName().startsWith(thumbnail))
                    chosen = icon;
            }
            return chosen;
        });
    }

    // As above with the thumbnail `pick` takes of those the chooser shows in `category` (none when it offers
    // none to take).
    using TemplatePick = std::function<TemplateIconButton*(const QList<TemplateIconButton*>&)>;
    SKTWindowController* startNewWebsiteWith(const QString& site, const QString& category,
                                             const TemplatePick& pick)
    {
        QWidget* welcome = delegate->welcomeWindow();
        EXPECT_TRUE(welcome && welcome->isVisible()) << "the welcome window greets a new user";
        if (!welcome)
            return nullptr;
        QSignalSpy displayed(&delegate->templateChooser(), &TemplateChooser::templatesDisplayed);
        click(control<QAbstractButton>(welcome, QStringLiteral("addNewWebsiteButton")));
        EXPECT_TRUE(displayed.count() > 0 || displayed.wait(60000)) << "the template chooser shows";
        TemplateWindowController* chooser = delegate->templateChooser().window();
        if (!chooser || !chooser->isVisible())
            return nullptr;
        QStringList categories;
        for (QAbstractButton* button :
             chooser->findChildren<QAbstractButton*>(QStringLiteral("categoryButton"))) {
            categories << button->text().trimmed();
            if (button->text().trimmed() == category)
                click(button);
        }
        QList<TemplateIconButton*> shown;
        QStringList offered;
        for (TemplateIconButton* icon :
             chooser->findChildren<TemplateIconButton*>(QStringLiteral("templateIconButton"))) {
            if (!icon->isVisibleTo(chooser))
                continue;
            shown << icon;
            offered << icon->fileName();
        }
        TemplateIconButton* chosen = pick(shown);
        EXPECT_NE(chosen, nullptr) << "the template is offered; " << category.toStdString() << " offers "
                                   << offered.join(u'|').toStdString() << "; categories "
                                   << categories.join(u'|').toStdString();
        if (!chosen)
            return nullptr;
        click(chosen);
        // A product of single documents asks for no folder: the page is named when it is first saved.
        if (!DataCentre::profile().singleDocumentMode)
            panels.choose({site});
        click(control<QAbstractButton>(chooser, QStringLiteral("selectButton")));
        EXPECT_FALSE(chooser->isVisible()) << "alerts: " << alerts.messages().join(u'|').toStdString();
        SKTWindowController* window = delegate->mainDocumentWindow();
        EXPECT_NE(window, nullptr) << "the document window opens on the new page";
        if (window) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
            bringToFront(*window);
        }
        return window;
    }

    // Saves and closes the window with the File menu, comes back to the welcome window (as
    // activating the application does with no window open), opens the website folder again and opens the
    // page from its tile in the page list. Answers the window showing the page again.
    // In a product of single documents the page is saved as the file `site` with the product's extension
    // and opened again with File > Open.
    SKTWindowController* saveCloseAndReopen(SKTWindowController* window, const QString& site)
    {
        SKTDocument* document = window->document();
        const bool single = DataCentre::profile().singleDocumentMode;
        const QString file = site + u'.' + DataCentre::profile().documentExtension;
        if (single)
            panels.choose({file});
        chooseFileMenuItemInFront(*window, QStringLiteral("saveDocument"));
        EXPECT_FALSE(document->isDocumentEdited()) << "the page is saved";
        const QString pageFile = QFileInfo(document->fileLocation()).fileName();
        chooseFileMenuItemInFront(*window, QStringLiteral("performClose"));
        EXPECT_TRUE(waitUntil([this] { return delegate->documentController().documents().isEmpty(); }))
            << "the window closes without asking, as everything is saved";

        if (single) {
            panels.choose({file});
            delegate->sendActionNamed(QStringLiteral("openDocument"));
            SKTWindowController* reopened = delegate->mainDocumentWindow();
            EXPECT_NE(reopened, nullptr) << "File > Open opens " << file.toStdString();
            if (reopened) {
                EXPECT_TRUE(QTest::qWaitForWindowExposed(reopened));
            }
            return reopened;
        }
        delegate->applicationDidBecomeActive();
        QWidget* welcome = delegate->welcomeWindow();
        EXPECT_TRUE(welcome && welcome->isVisible());
        panels.choose({site});
        click(control<QAbstractButton>(welcome, QStringLiteral("openNewWebsiteButton")));
        SKTWindowController* reopened = delegate->mainDocumentWindow();
        EXPECT_NE(reopened, nullptr);
        if (!reopened)
            return nullptr;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(reopened));
        bringToFront(*reopened);
        VelkNSButton* tile = nullptr;
        for (VelkNSButton* candidate : control<QWidget>(reopened, QStringLiteral("pageListingClipView"))
                                           ->findChildren<VelkNSButton*>(QStringLiteral("velkButton"))) {
            if (candidate->pageName() == pageFile)
                tile = candidate;
        }
        EXPECT_NE(tile, nullptr) << "the page list shows " << pageFile.toStdString();
        if (tile)
            click(tile);
        return delegate->mainDocumentWindow();
    }

    // ---- The canvas, at canvas points
    static QPoint pixel(const SKTGraphicView& canvas, const QPointF& point)
    {
        return canvas.canvasTransform().map(point).toPoint();
    }
    static void dragOnCanvas(SKTGraphicView& canvas, const QPointF& from, const QPointF& to)
    {
        QTest::mousePress(&canvas, Qt::LeftButton, {}, pixel(canvas, from));
        // In steps, as a hand moves.
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(&canvas, pixel(canvas, from + (to - from) * step / 4));
        QTest::mouseRelease(&canvas, Qt::LeftButton, {}, pixel(canvas, to));
    }
    static void clickOnCanvas(SKTGraphicView& canvas, const QPointF& point)
    {
        QTest::mouseClick(&canvas, Qt::LeftButton, {}, pixel(canvas, point));
    }

    // The library's items are dragged onto the canvas. The offscreen platform has no drag session of its own,
    // so the canvas gets the events the platform's drag delivers, carrying what the pressed item puts on the
    // drag pasteboard.
    static void dropFromLibrary(DragIconView& item, SKTGraphicView& canvas, const QPoint& at)
    {
        QTest::mousePress(&item, Qt::LeftButton, {}, item.rect().center());
        EXPECT_TRUE(item.highlightFlag()) << "the pressed item is highlighted";
        const std::unique_ptr<QMimeData> data(newDragCodeMimeData(item.dragAndDropCodeName()));
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(&canvas, &enter);
        ASSERT_TRUE(enter.isAccepted()) << item.dragAndDropCodeName().toStdString();
        QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(&canvas, &move);
        QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(&canvas, &drop);
        EXPECT_TRUE(drop.isAccepted()) << item.dragAndDropCodeName().toStdString();
        QTest::mouseRelease(&item, Qt::LeftButton, {}, item.rect().center());
    }

    // A library item dragged by hand onto the canvas: the item is pressed and the mouse moves off it, which
    // starts the item's drag; then the window gets what the platform's drag session delivers as the pointer
    // goes on to the canvas point `at` by way of `via`: the entering where the pointer first is, a move at
    // every step, and the drop where the mouse is let go, which the session makes only when the last move
    // was taken. Answers whether the drop was made and taken.
    static bool dragFromLibraryByHand(DragIconView& item, SKTGraphicView& canvas, const QPointF& via,
                                      const QPointF& at)
    {
        QWidget* window = item.window();
        QWindow* session = window->windowHandle();
        const QPoint start = item.rect().center();
        QTest::mousePress(&item, Qt::LeftButton, {}, start);
        QTest::mouseMove(&item, start + QPoint(20, 5));
        const QList<QDrag*> drags = item.findChildren<QDrag*>();
        EXPECT_FALSE(drags.isEmpty()) << "moving off the pressed item starts its drag";
        if (drags.isEmpty() || !session)
            return false;
        const QMimeData* data = drags.last()->mimeData();
        const auto inWindow = [&](const QPointF& point) {
            return canvas.mapTo(window, pixel(canvas, point));
        };
        QList<QPoint> path;
        const QPoint corners[] = {item.mapTo(window, start), inWindow(via), inWindow(at)};
        path << corners[0];
        for (int leg = 0; leg < 2; ++leg) {
            for (int step = 1; step <= 8; ++step)
                path << corners[leg] + (corners[leg + 1] - corners[leg]) * step / 8;
        }
        Qt::DropAction taken = Qt::IgnoreAction;
        QDragEnterEvent enter(path.first(), Qt::CopyAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(session, &enter);
        if (enter.isAccepted())
            taken = enter.dropAction();
        for (const QPoint& point : path) {
            QDragMoveEvent move(point, Qt::CopyAction, data, Qt::LeftButton, {});
            if (taken != Qt::IgnoreAction) {
                move.setDropAction(taken);
                move.accept();
            }
            QApplication::sendEvent(session, &move);
            taken = move.isAccepted() ? move.dropAction() : Qt::IgnoreAction;
        }
        bool dropped = false;
        if (taken != Qt::IgnoreAction) {
            QDropEvent drop(QPointF(path.last()), Qt::CopyAction, data, Qt::LeftButton, {});
            QApplication::sendEvent(session, &drop);
            dropped = drop.isAccepted();
        } else {
            QDragLeaveEvent leave;
            QApplication::sendEvent(session, &leave);
        }
        QTest::mouseRelease(&item, Qt::LeftButton, {}, start + QPoint(20, 5));
        return dropped;
    }

    static DragIconView* libraryItem(const SKTWindowController& window, const QString& code)
    {
        for (DragIconView* item : window.findChildren<DragIconView*>()) {
            if (item->dragAndDropCodeName() == code)
                return item;
        }
        ADD_FAILURE() << "the object library offers no " << code.toStdString();
        return nullptr;
    }

    std::unique_ptr<SKTAppDelegate> delegate;
};
