// Writes the user guide of every product that names one, as the PDF file its profile names: the guide's own
// text (what the product is for and its main road, from TEXTS/<guide name>.md), then the product's windows
// and menus as the product itself shows them, so the guide cannot tell of an item the product lacks. A guide
// that several products open tells of what each of them offers, and of nothing only one of them does.
#include "app/launch/CommandLine.h"
#include "app/menus/MainMenu.h"
#include "app/menus/MenuMnemonics.h"
#include "app/menus/MenuSetup.h"
#include "canvas/menu/CanvasMenuValidation.h"
#include "platform/Bundle.h"
#include "profile/DataCentre.h"
#include "profile/ProductSelection.h"
#include "profile/configurations/Configurations.h"
#include "window/menu/WindowMenuValidation.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMenu>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace {

[[noreturn]] void fail(const QString& message)
{
    std::fprintf(stderr, "velk-guides: %s\n", qPrintable(message));
    std::exit(1);
}

QString itemTitle(const QAction* item)
{
    return MenuMnemonics::plainTitle(item->text());
}

// The objects a page of the product can hold that the guide may name an item with, in the order it tries
// them.
struct Selection {
    const char* phrase;
    QList<CanvasMenuGraphic> graphics;
    // Only where the product's menus add such an object.
    const char* addedBy = "";
};

QList<Selection> selections()
{
    CanvasMenuGraphic text;
    text.kind = CanvasMenuGraphic::Kind::Text;
    CanvasMenuGraphic image;
    image.kind = CanvasMenuGraphic::Kind::Image;
    CanvasMenuGraphic snippet = text;
    snippet.textType = QStringLiteral("HTMLSnippet");
    return {{"a text box", {text}},
            {"two text boxes", {text, text}},
            {"an image", {image}},
            {"an HTML snippet", {snippet}, "addNewHTMLSnippet"}};
}

// One product as its guide tells of it: its menus after its own set-up, its page noun, and what its canvas
// shows of the menus for what is selected.
struct GuideProduct {
    std::unique_ptr<MainMenu> menu;
    QString noun;
    CanvasMenuState canvas;
};

bool reachableAction(const MainMenu& menu, const QString& action)
{
    for (const QMenu* holder : menu.menus()) {
        for (const QAction* item : holder->actions()) {
            if (MainMenu::actionName(item) == action && menu.isReachable(item))
                return true;
        }
    }
    return false;
}

// What the item shows with: an empty text where it shows as a page opens, the objects to select where it
// shows only while they are selected; none where it shows only in some windows, takes its title from the
// window, or never shows for anything the product's page holds. The guide tells of the windows' items in
// words.
std::optional<QString> shownWith(const QAction& item, const GuideProduct& product)
{
    const QString action = MainMenu::actionName(&item);
    if (action.isEmpty())
        return QString();
    // A website's pages are saved into its folder: Save As is for a page on its own.
    if (action == QLatin1String("saveDocumentAs"))
        return std::nullopt;
    const MenuItemValidation inWindow = WindowMenuValidation::validate(action, WindowMenuState());
    if (inWindow.hidden.value_or(false) || inWindow.title)
        return std::nullopt;
    const auto shows = [&](const QList<CanvasMenuGraphic>& selected) {
        CanvasMenuState state = product.canvas;
        state.selection = selected;
        return !CanvasMenuValidation::validate(action, state).hidden.value_or(false);
    };
    if (shows({}))
        return QString();
    for (const Selection& selection : selections()) {
        if ((!*selection.addedBy || reachableAction(*product.menu, QString::fromLatin1(selection.addedBy))) &&
            shows(selection.graphics))
            return QStringLiteral("with %1 selected").arg(QString::fromLatin1(selection.phrase));
    }
    return std::nullopt;
}

// The items the user sees in the menu, a submenu's own items after its title, an item shown only for a
// selection with what to select.
QStringList shownItems(const QMenu& menu, const GuideProduct& product)
{
    QStringList items;
    for (const QAction* item : menu.actions()) {
        if (item->isSeparator() || !item->isVisible())
            continue;
        QString entry = itemTitle(item);
        if (const QMenu* submenu = item->menu()) {
            const QStringList inside = shownItems(*submenu, product);
            if (inside.isEmpty())
                continue;
            entry += QStringLiteral(" (") + inside.join(QStringLiteral(", ")) + u')';
        } else {
            const std::optional<QString> with = shownWith(*item, product);
            if (!with)
                continue;
            if (!with->isEmpty())
                entry += QStringLiteral(" (") + *with + u')';
        }
        items << entry;
    }
    return items;
}

// "Menu > Item" for the item sending the action where the user can reach it; empty where the product hides
// it.
QString menuPath(const MainMenu& menu, const QString& action)
{
    for (const QMenu* holder : menu.menus()) {
        for (const QAction* item : holder->actions()) {
            if (MainMenu::actionName(item) != action || !menu.isReachable(item))
                continue;
            QString path = itemTitle(item);
            for (const QMenu* up = holder; up && up != menu.overAllTopMenu();) {
                path = MenuMnemonics::plainTitle(up->title()) + QStringLiteral(" > ") + path;
                const QAction* opener = up->menuAction();
                up = opener && !opener->associatedObjects().isEmpty()
                         ? qobject_cast<const QMenu*>(opener->associatedObjects().constFirst())
                         : nullptr;
            }
            return path;
        }
    }
    return {};
}

// The entries all the products show, in the first one's order.
QStringList sharedEntries(const std::vector<QStringList>& ofEachProduct)
{
    QStringList shared = ofEachProduct.front();
    for (const QStringList& entries : ofEachProduct)
        shared.removeIf([&entries](const QString& entry) { return !entries.contains(entry); });
    return shared;
}

QString windowsSection(const std::vector<GuideProduct>& products)
{
    const QString& noun = products.front().noun;
    QStringList lines = {
        QStringLiteral("## Windows"),
        QStringLiteral("- The welcome window comes at launch, and again whenever no other window is open: it "
                       "starts a new project from the product's templates or opens one you made before."),
        QStringLiteral("- The template chooser shows the product's templates by category: click one, then "
                       "Choose."),
        QStringLiteral("- The document window holds one %1 on its canvas, in the middle: click an object to "
                       "select it, drag it to move it, drag its handles to size it.")
            .arg(noun),
    };
    // A pane is told of where every product's menus show the item for it, with that item where it shows or
    // hides the pane; the page list is told of where the menus arrange it in columns.
    const struct {
        const char* action;
        const char* says;
    } panes[] = {
        {"showViewOptions", "- The list of the project's {noun}s is on the left: click a {noun} to open it."},
        {"toggleInspector",
         "- The inspector is on the right ({path} shows or hides it): the selected objects' "
         "colours, borders, fonts, shadow and layers."},
        {"showShareWindowController",
         "- The share window ({path}) passes the finished {noun} on: one button "
         "for each way the product offers (a picture file, the clipboard, mail)."},
    };
    for (const auto& pane : panes) {
        std::vector<QStringList> paths;
        for (const GuideProduct& product : products)
            paths.push_back({menuPath(*product.menu, QString::fromLatin1(pane.action))});
        const QStringList path = sharedEntries(paths);
        if (!path.isEmpty() && !path.front().isEmpty())
            lines << QString::fromLatin1(pane.says)
                         .replace(QLatin1String("{noun}"), noun)
                         .replace(QLatin1String("{path}"), path.front());
    }
    return lines.join(u'\n');
}

QString menusSection(const std::vector<GuideProduct>& products)
{
    QStringList lines = {
        QStringLiteral("## Menus"),
        QStringLiteral(
            "Some items show only where they apply: the commands for a project's pages in the window "
            "of a project, a form's settings on a form page, Save As for a page on its own, a new window "
            "for the page in front, the commands for objects while the objects named with them are "
            "selected."),
    };
    for (const QAction* top : products.front().menu->overAllTopMenu()->actions()) {
        if (!top->isVisible() || !top->menu())
            continue;
        std::vector<QStringList> items;
        for (const GuideProduct& product : products) {
            QStringList shown;
            for (const QAction* other : product.menu->overAllTopMenu()->actions()) {
                if (other->isVisible() && other->menu() && itemTitle(other) == itemTitle(top))
                    shown = shownItems(*other->menu(), product);
            }
            items.push_back(shown);
        }
        const QStringList shared = sharedEntries(items);
        if (!shared.isEmpty())
            lines << QStringLiteral("- **%1**: %2").arg(itemTitle(top), shared.join(QStringLiteral("; ")));
    }
    return lines.join(u'\n');
}

void writeGuide(const QString& markdown, const QString& path)
{
    QTextDocument guide;
    guide.setMarkdown(markdown);
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(300);
    writer.setTitle(guide.toPlainText().section(u'\n', 0, 0));
    guide.print(&writer);
    if (!QFileInfo(path).size())
        fail(QStringLiteral("cannot write %1").arg(path));
}

void launchAs(const QString& product)
{
    Bundle::main().setInfoValue(QStringLiteral("CFBundleDisplayName"), product);
    DataCentre::resetProfile();
    DataCentre::runAppSpecificSetups();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 3)
        fail(QStringLiteral("usage: velk-guides <guide texts> <guide folder>"));
    const QDir texts(QString::fromLocal8Bit(argv[1]));
    const QDir guides(QString::fromLocal8Bit(argv[2]));
    if (!guides.mkpath(QStringLiteral(".")))
        fail(QStringLiteral("cannot make %1").arg(guides.path()));

    // The products naming each guide.
    const QStringList products =
        Configurations::productChain() + QStringList{CommandLine::defaultProductName};
    QMap<QString, QStringList> productsOfGuide;
    for (const QString& product : products) {
        launchAs(product);
        if (!DataCentre::profile().userGuideFile.isEmpty())
            productsOfGuide[DataCentre::profile().userGuideFile] << product;
    }
    for (auto guide = productsOfGuide.cbegin(); guide != productsOfGuide.cend(); ++guide) {
        const QString name = QFileInfo(guide.key()).completeBaseName();
        QFile text(texts.filePath(name + QStringLiteral(".md")));
        if (!text.open(QIODevice::ReadOnly | QIODevice::Text))
            fail(QStringLiteral("%1 names the guide %2, but %3 is missing")
                     .arg(guide.value().join(QStringLiteral(", ")), guide.key(), text.fileName()));
        std::vector<GuideProduct> shown;
        for (const QString& product : guide.value()) {
            launchAs(product);
            ProductProfile& profile = DataCentre::mutableProfile();
            auto menu = std::make_unique<MainMenu>(product);
            MenuSetup::runAppSpecificMenuSetups(*menu, profile);
            const QString noun = profile.pageNoun.isEmpty() || profile.pageNoun.front().isDigit()
                                     ? QStringLiteral("page")
                                     : profile.pageNoun;
            shown.push_back({std::move(menu), noun, CanvasMenuValidation::productState(profile)});
        }
        const QStringList sections = {QString::fromUtf8(text.readAll()), windowsSection(shown),
                                      menusSection(shown)};
        writeGuide(sections.join(QStringLiteral("\n\n")), guides.filePath(guide.key()));
    }
    return 0;
}
