#include "TemplateTestSupport.h"

#include "document/core/DocumentUndoManager.h"
#include "document/facade/SKTDocument.h"
#include "print/PrintPanel.h"
#include "support/OpenedWindows.h"
#include "support/TestMailProgram.h"
#include "support/WaitUntil.h"
#include "window/SKTWindowController.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDirIterator>
#include <QMenu>
#include <QPrinter>
#include <QSignalSpy>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <set>

// Every menu item and toolbar button a product shows and enables, chosen once on a page of the product's own
// template, does something the user can see: a window, alert, panel, file, edit, view change, address handed
// to the desktop, clipboard or print job. The desktop's programs, the panels and the print dialog are
// stand-ins that record what they are given (the mail program writes a file in the test's home); alerts take
// their first button.

namespace {

// Items whose effect the sweep cannot see on purpose, with the reason.
struct Exemption {
    const char* action;
    const char* reason;
};
const Exemption kExemptions[] = {
    {"terminate", "quits the application the test runs in"},
    {"performClose", "closes the window the sweep works in; the close tests cover it"},
    {"makeKeyAndOrderFront", "brings forward the window that is in front already"},
    {"arrangeInFront", "brings forward the windows that are in front already"},
    {"performMiniaturize", "window managers of the offscreen platform draw no minimized window"},
    {"performZoom", "window managers of the offscreen platform draw no zoomed window"},
    {"toggleFullScreen", "window managers of the offscreen platform draw no full screen"},
};

QString exemptionOf(const QString& action)
{
    for (const Exemption& exemption : kExemptions) {
        if (action == QLatin1String(exemption.action))
            return QString::fromLatin1(exemption.reason);
    }
    return {};
}

// One item as the user meets it: its place ("File > Export > PDF"), the action it sends and the menus on the
// way to it; or a control of the toolbar (a pop-up, a segmented control), chosen as the user chooses it.
struct Item {
    QString place;
    QPointer<QAction> action;
    QList<QPointer<QMenu>> menusOnTheWay;
    QPointer<QWidget> control = {};
};

// Chooses another entry of a pop-up or another segment of a segmented control, as a click would; false when
// the control offers no other.
bool chooseAnother(QWidget* control)
{
    if (auto* popup = qobject_cast<QComboBox*>(control)) {
        if (popup->count() < 2)
            return false;
        const int other = (popup->currentIndex() + 1) % popup->count();
        popup->setCurrentIndex(other);
        Q_EMIT popup->activated(other);
        return true;
    }
    for (QAbstractButton* segment : control->findChildren<QAbstractButton*>()) {
        if (segment->isEnabled() && segment->isVisible() && !segment->isChecked()) {
            QTest::mouseClick(segment, Qt::LeftButton);
            return true;
        }
    }
    return false;
}

// What the user can see of the application at one moment.
struct Scene {
    int alerts = 0;
    int panels = 0;
    int urls = 0;
    int printJobs = 0;
    int clipboardChanges = 0;
    int undoIndex = 0;
    int undoCount = 0;
    bool edited = false;
    std::set<QWidget*> windows;
    QMap<QString, QPair<qint64, QDateTime>> files;
    QImage look;
};

class EveryItemLeavesATraceTest : public TemplateAppTest, public ::testing::WithParamInterface<QString> {
protected:
    void SetUp() override
    {
        TemplateAppTest::SetUp();
        PrintPanel::setResponder([this](QPrinter& printer) {
            ++printJobs;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pathInHome(QStringLiteral("printed/job.pdf")));
            return false;
        });
        mail = std::make_unique<TestMailProgram>(pathInHome(QStringLiteral("desktop/x")).chopped(2),
                                                 TestMailProgram::Desktop::WithMailProgram);
        QObject::connect(QApplication::clipboard(), &QClipboard::dataChanged, &context,
                         [this] { ++clipboardChanges; });
    }
    void TearDown() override
    {
        PrintPanel::setResponder({});
        TemplateAppTest::TearDown();
        mail.reset();
    }

    // Every item of the menus reachable from the menu bar, each menu validated as it opens, and every item of
    // the window's toolbars, the items of a button's menu among them.
    QList<Item> shownItems(SKTWindowController& window)
    {
        QList<Item> items;
        const std::function<void(QMenu*, const QString&, QList<QPointer<QMenu>>)> walk =
            [&](QMenu* menu, const QString& place, QList<QPointer<QMenu>> way) {
                way << menu;
                Q_EMIT menu->aboutToShow();
                for (QAction* action : menu->actions()) {
                    if (action->isSeparator() || !action->isVisible())
                        continue;
                    const QString here = place + QStringLiteral(" > ") + action->text().remove(u'&');
                    if (action->menu())
                        walk(action->menu(), here, way);
                    else
                        items << Item{here, action, way};
                }
            };
        for (QAction* top : delegate->mainMenu().overAllTopMenu()->actions()) {
            if (top->menu() && top->isVisible())
                walk(top->menu(), top->text().remove(u'&'), {});
        }
        for (QToolBar* toolbar : window.findChildren<QToolBar*>()) {
            if (!toolbar->isVisible())
                continue;
            for (QAction* action : toolbar->actions()) {
                QWidget* button = toolbar->widgetForAction(action);
                if (action->isSeparator() || !button || !button->isVisible())
                    continue;
                const QString here =
                    QStringLiteral("toolbar > ") +
                    (action->text().isEmpty() ? action->objectName() : action->text().remove(u'&'));
                auto* toolButton = qobject_cast<QToolButton*>(button);
                QMenu* buttonMenu = action->menu() ? action->menu()
                                    : toolButton   ? toolButton->menu()
                                                   : nullptr;
                if (buttonMenu)
                    walk(buttonMenu, here, {});
                else if (toolButton)
                    items << Item{here, action, {}};
                else
                    items << Item{here, action, {}, button};
            }
        }
        return items;
    }

    Scene scene(SKTWindowController* window) const
    {
        Scene now;
        now.alerts = int(alerts.records().size());
        now.panels = panels.requestCount();
        now.urls = int(openedURLs.size());
        now.printJobs = printJobs;
        now.clipboardChanges = clipboardChanges;
        for (QWidget* shown : visibleWindows())
            now.windows.insert(shown);
        if (window && window->document()) {
            const QUndoStack* stack = window->document()->undoManager().stack();
            now.undoIndex = stack->index();
            now.undoCount = stack->count();
            now.edited = window->document()->isDocumentEdited();
        }
        QDirIterator files(homePath(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QFileInfo file(files.next());
            now.files.insert(file.filePath(), {file.size(), file.lastModified()});
        }
        if (window && window->isVisible())
            now.look = window->grab().toImage();
        return now;
    }

    // What changed from one scene to the other, in words; empty when nothing did.
    QString traceBetween(const Scene& before, const Scene& after) const
    {
        if (after.alerts > before.alerts)
            return QStringLiteral("alert \"%1\"").arg(alerts.records().last().message);
        if (after.panels > before.panels)
            return QStringLiteral("file panel");
        if (after.urls > before.urls)
            return QStringLiteral("address %1").arg(openedURLs.last().toString());
        if (after.printJobs > before.printJobs)
            return QStringLiteral("print job");
        if (after.clipboardChanges > before.clipboardChanges)
            return QStringLiteral("clipboard");
        if (after.undoIndex != before.undoIndex || after.undoCount != before.undoCount ||
            after.edited != before.edited)
            return QStringLiteral("edit");
        if (after.windows != before.windows)
            return QStringLiteral("window");
        if (after.files != before.files)
            return QStringLiteral("file");
        if (after.look != before.look)
            return QStringLiteral("view");
        return {};
    }

    std::unique_ptr<TestMailProgram> mail;
    int printJobs = 0;
    int clipboardChanges = 0;
    QObject context;
};

// Closes what an item opened so that the next one starts from the page in its window: windows and dialogs
// that were not there before, a menu left open.
void closeWhatCameSince(const Scene& before)
{
    closeWindowsSince(QList<QWidget*>(before.windows.cbegin(), before.windows.cend()));
}

} // namespace

TEST_P(EveryItemLeavesATraceTest, EveryShownAndEnabledItemDoesSomethingTheUserSees)
{
    launchAs(GetParam());
    SKTWindowController* window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    const QPointer<SKTWindowController> kept(window);

    QStringList silent;
    QStringList tried;
    for (const Item& item : shownItems(*window)) {
        if (!kept || !kept->isVisible())
            break;
        if (!item.action)
            continue;
        const QString action = MainMenu::actionName(item.action).isEmpty()
                                   ? item.action->objectName()
                                   : MainMenu::actionName(item.action);
        if (!exemptionOf(action).isEmpty())
            continue;
        // Saving a stored page that has no edit leaves the stored page as it is, as it should.
        if (action == u"saveDocument" && !kept->document()->isDocumentEdited() &&
            QFileInfo::exists(kept->document()->storedPageFilePath()))
            continue;
        // The menus are validated again as the user opens them: an earlier item may have changed what is
        // enabled.
        for (const QPointer<QMenu>& menu : item.menusOnTheWay) {
            if (menu)
                Q_EMIT menu->aboutToShow();
        }
        if (!item.action || !item.action->isEnabled() || !item.action->isVisible() ||
            (item.control && !item.control->isEnabled()))
            continue;
        QApplication::setActiveWindow(kept);
        const Scene before = scene(kept);
        // A dialog run modally by the item is seen, and then closed as its Cancel would.
        bool modalSeen = false;
        QTimer modalWatch;
        QObject::connect(&modalWatch, &QTimer::timeout, &modalWatch, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            QWidget* popup = QApplication::activePopupWidget();
            if ((modal && !before.windows.count(modal)) || popup) {
                modalSeen = true;
                closeWhatCameSince(before);
            }
        });
        modalWatch.start(50);
        if (!item.control)
            item.action->trigger();
        else if (!chooseAnother(item.control))
            continue;
        QString trace;
        waitUntil(
            [&] {
                trace = modalSeen ? QStringLiteral("modal window") : traceBetween(before, scene(kept));
                return !trace.isEmpty();
            },
            3000);
        modalWatch.stop();
        tried << item.place;
        if (trace.isEmpty())
            silent << QStringLiteral("%1 (%2)").arg(item.place, action);
        closeWhatCameSince(before);
        if (kept && kept->document()) {
            // The page goes back to what it was, so that every item meets the template's page.
            QUndoStack* stack = kept->document()->undoManager().stack();
            if (stack->index() > before.undoIndex)
                stack->setIndex(before.undoIndex);
        }
        alerts.clear();
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(tried.isEmpty());
    EXPECT_EQ(silent, QStringList()) << "of " << tried.size() << " items";
}

INSTANTIATE_TEST_SUITE_P(Products, EveryItemLeavesATraceTest, ::testing::ValuesIn(everyProductName()),
                         productTestName);
