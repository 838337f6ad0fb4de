#include "MenuOpening.h"
#include "TemplateTestSupport.h"

#include "app/menus/MenuMnemonics.h"
#include "canvas/view/SKTGraphicView.h"
#include "document/core/GraphicClasses.h"
#include "document/facade/SKTDocument.h"
#include "model/SKTGraphic.h"
#include "support/TestMailProgram.h"
#include "support/WaitUntil.h"

#include <QMap>
#include <QMenuBar>
#include <QUrlQuery>

#include <poppler-qt6.h>

// The Help menu's items, chosen in every product that offers them: Contact Support's mail reaches the mail
// program or the user hears there is none, the guide the desktop is handed is the product's own, reads as one
// and names only menu items the product offers, the getting-started page opens in a window as a new page.

namespace {

class HelpItemsEveryProductTest : public TemplateAppTest, public testing::WithParamInterface<QString> {
protected:
    // The Help menu's item sending the action, when the user sees it and can choose it; else null.
    QAction* offeredHelpItem(const QString& action) const
    {
        const MainMenu& menu = delegate->mainMenu();
        QMenu* help = menu.menu(QStringLiteral("helpMenu"));
        delegate->validateAllMenuItems();
        Q_EMIT help->aboutToShow();
        for (QAction* item : help->actions()) {
            if (MainMenu::actionName(item) == action)
                return menu.isReachable(item) && item->isEnabled() ? item : nullptr;
        }
        return nullptr;
    }

    // The text of the guide at the path, with every run of white space one blank.
    static QString guideText(const QString& path)
    {
        const std::unique_ptr<Poppler::Document> guide = Poppler::Document::load(path);
        EXPECT_TRUE(guide && !guide->isLocked()) << path.toStdString();
        if (!guide || guide->isLocked())
            return {};
        EXPECT_GE(guide->numPages(), 1);
        QString text;
        // Each page ends with its number, which is no part of what the page says.
        static const QRegularExpression pageNumber(QStringLiteral("\\s\\d+\\s*$"));
        for (int page = 0; page < guide->numPages(); ++page)
            text += guide->page(page)->text(QRectF()).remove(pageNumber) + u' ';
        // Letters the PDF sets joined ("ﬁ") are read as the letters they are.
        return text.normalized(QString::NormalizationForm_KC)
            .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "))
            .trimmed();
    }

    // A menu item the guide names, and the objects it names it with ("with a text box selected") where
    // the item shows only while they are selected.
    struct NamedItem {
        QString path;
        QString selection;
    };

    // The entries of a list at its top level: "a; b (c, d); e" split at the separator outside parentheses.
    static QStringList topLevelEntries(const QString& list, QChar separator)
    {
        QStringList entries;
        int depth = 0;
        qsizetype start = 0;
        for (qsizetype at = 0; at < list.size(); ++at) {
            depth += list.at(at) == u'(' ? 1 : list.at(at) == u')' ? -1 : 0;
            if (depth == 0 && list.at(at) == separator) {
                entries << list.mid(start, at - start).trimmed();
                start = at + 1;
            }
        }
        entries << list.mid(start).trimmed();
        entries.removeAll(QString());
        return entries;
    }

    // The items of one entry of a menu list under the path of its menu: the entry's item, with its note of
    // a selection, or a submenu and the items its parentheses list. An item whose own title ends in
    // parentheses ("Quick Refresh This Page (No Images)") is one item.
    static void collectEntry(const QMainWindow& window, const QString& menuPath, const QString& entry,
                             QList<NamedItem>& named)
    {
        static const QRegularExpression withSelection(
            QStringLiteral("^([^()]*) \\(with ([^()]+) selected\\)$"));
        const QRegularExpressionMatch noted = withSelection.match(entry);
        if (noted.hasMatch()) {
            named.append({menuPath + QStringLiteral(" > ") + noted.captured(1), noted.captured(2)});
            return;
        }
        const qsizetype open = entry.indexOf(QStringLiteral(" ("));
        const QString whole = menuPath + QStringLiteral(" > ") + entry;
        if (open < 0 || !entry.endsWith(u')') || offersMenuItem(window, whole, false)) {
            named.append({whole, {}});
            return;
        }
        const QString submenu = menuPath + QStringLiteral(" > ") + entry.left(open);
        named.append({submenu, {}});
        for (const QString& inside : topLevelEntries(entry.mid(open + 2).chopped(1), u','))
            collectEntry(window, submenu, inside, named);
    }

    // The items of the guide's lists of the menus ("Edit: Undo; Redo; ..."), each list found by the title of
    // a menu of the window's bar and running to the next one.
    static QList<NamedItem> listedMenuItems(const QMainWindow& window, const QString& text)
    {
        const qsizetype section = text.indexOf(QStringLiteral("Some items show only where they apply"));
        EXPECT_GE(section, 0) << "the guide lists the menus";
        QMap<qsizetype, QString> lists;
        for (const QAction* title : window.menuBar()->actions()) {
            const QString plain = MenuMnemonics::plainTitle(title->text());
            const qsizetype at = text.indexOf(plain + QStringLiteral(": "), section);
            if (title->isVisible() && title->menu() && at >= 0)
                lists.insert(at, plain);
        }
        QList<NamedItem> named;
        for (auto list = lists.cbegin(); list != lists.cend(); ++list) {
            const qsizetype start = list.key() + list.value().size() + 2;
            const qsizetype end = std::next(list) == lists.cend() ? text.size() : std::next(list).key();
            for (const QString& entry : topLevelEntries(text.mid(start, end - start), u';'))
                collectEntry(window, list.value(), entry, named);
        }
        return named;
    }

    // Selects, one after another, each object of the page (or pair of objects) that is what the guide names,
    // until the item is offered; answers whether it was. A page without such an object gets one as the user
    // adds it, where the product's menus add it.
    bool offeredWithSelection(SKTWindowController& window, const NamedItem& item) const
    {
        using Test = bool (*)(const SKTGraphic&);
        static const QString snippet = QStringLiteral("HTMLSnippet");
        const struct {
            const char* phrase;
            int count;
            Test test;
            const char* addedBy = "";
        } kinds[] = {
            {"a text box", 1,
             [](const SKTGraphic& g) {
                 return GraphicClasses::isKindOfClass(g, GraphicClasses::text) && g.formType().isEmpty() &&
                        g.textType() != snippet;
             }},
            {"two text boxes", 2,
             [](const SKTGraphic& g) {
                 return GraphicClasses::isKindOfClass(g, GraphicClasses::text) && g.formType().isEmpty() &&
                        g.textType() != snippet;
             }},
            {"an HTML snippet", 1,
             [](const SKTGraphic& g) {
                 return GraphicClasses::isKindOfClass(g, GraphicClasses::text) && g.textType() == snippet;
             },
             "addNewHTMLSnippet"},
            {"an image", 1,
             [](const SKTGraphic& g) { return GraphicClasses::isKindOfClass(g, GraphicClasses::image); }},
            {"an object", 1, [](const SKTGraphic&) { return true; }},
        };
        for (const auto& kind : kinds) {
            if (item.selection != QLatin1String(kind.phrase))
                continue;
            const auto matching = [&window, &kind] {
                const GraphicList graphics = window.document()->graphics();
                QList<int> found;
                for (qsizetype index = 0; index < graphics.size(); ++index) {
                    if (kind.test(*graphics.at(index)))
                        found << int(index);
                }
                return found;
            };
            if (matching().size() < kind.count && *kind.addedBy)
                delegate->sendActionNamed(QString::fromLatin1(kind.addedBy));
            const QList<int> selectable = matching();
            for (qsizetype first = 0; first + kind.count <= selectable.size(); ++first) {
                const QList<int> chosen = selectable.mid(first, kind.count);
                window.graphicView()->changeSelectionIndexes(IndexSet(chosen.cbegin(), chosen.cend()));
                if (offersMenuItem(window, item.path))
                    return true;
            }
            return false;
        }
        ADD_FAILURE() << "no way to select " << item.selection.toStdString();
        return false;
    }

    // The menu items a text names as the user finds them: the titles from the menu bar down, each word of a
    // title capitalised, joined by " > " ("File > Export > PNG Image").
    static QStringList namedMenuItems(const QString& text)
    {
        static const QRegularExpression path(
            QStringLiteral("[A-Z][\\w'-]*(?:\\.\\.\\.)?(?: [A-Z][\\w'-]*(?:\\.\\.\\.)?)*"
                           "(?: > [A-Z][\\w'-]*(?:\\.\\.\\.)?(?: [A-Z][\\w'-]*(?:\\.\\.\\.)?)*)+"));
        QStringList named;
        for (auto found = path.globalMatch(text); found.hasNext();)
            named << found.next().captured();
        named.removeDuplicates();
        return named;
    }

    // Whether the window's menus offer the item at the path: each menu on the way opens (and checks its
    // items) and shows the next title; the last is a submenu, or an item the user can choose (or, unless
    // `chosen`, one the user sees).
    static bool offersMenuItem(const QMainWindow& window, const QString& path, bool chosen = true)
    {
        const QStringList titles = path.split(QStringLiteral(" > "));
        QList<QAction*> items = window.menuBar()->actions();
        for (qsizetype level = 0; level < titles.size(); ++level) {
            QAction* found = nullptr;
            for (QAction* item : std::as_const(items)) {
                if (item->isVisible() && !item->isSeparator() &&
                    MenuMnemonics::plainTitle(item->text()) == titles.at(level))
                    found = item;
            }
            if (!found)
                return false;
            if (level + 1 == titles.size())
                return found->menu() || found->isEnabled() || !chosen;
            if (!found->menu())
                return false;
            Q_EMIT found->menu()->aboutToShow();
            items = found->menu()->actions();
        }
        return false;
    }
};

} // namespace

TEST_P(HelpItemsEveryProductTest, UserGuideHandsTheDesktopTheProductsOwnGuide)
{
    launchAs(GetParam());
    const QString product = DataCentre::profile().productDisplayName;
    QAction* item = offeredHelpItem(QStringLiteral("launchUserGuide"));
    // Every product that names a guide has it, and offers it; one that names none does not offer the item.
    ASSERT_EQ(item != nullptr, !DataCentre::profile().userGuideFile.isEmpty());
    if (!item)
        return;
    item->trigger();
    ASSERT_EQ(openedURLs.size(), 1);
    ASSERT_TRUE(openedURLs.first().isLocalFile()) << openedURLs.first().toString().toStdString();
    const QString path = openedURLs.first().toLocalFile();
    EXPECT_EQ(QFileInfo(path).fileName(), DataCentre::profile().userGuideFile);
    const QString text = guideText(path);
    EXPECT_TRUE(text.contains(product)) << text.left(200).toStdString();
    // It tells of the product's menus as the product shows them.
    const QString fileMenu =
        MenuMnemonics::plainTitle(delegate->mainMenu().menu(QStringLiteral("fileMenu"))->title());
    EXPECT_TRUE(text.contains(fileMenu)) << text.left(400).toStdString();
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
}

// The guide tells of the product's own menus only: every item it names is there on the page a new user makes
// as the guide tells, from the chooser's first template.
TEST_P(HelpItemsEveryProductTest, EveryMenuItemTheUserGuideNamesIsOffered)
{
    launchAs(GetParam());
    QAction* item = offeredHelpItem(QStringLiteral("launchUserGuide"));
    if (!item)
        return;
    item->trigger();
    ASSERT_EQ(openedURLs.size(), 1);
    const QString text = guideText(openedURLs.first().toLocalFile());
    const QStringList named = namedMenuItems(text);
    EXPECT_FALSE(named.isEmpty()) << "the guide tells where its commands are";

    // The user looks through the menus of the getting-started page first, where the product offers it.
    if (QAction* gettingStarted = offeredHelpItem(QStringLiteral("launchGettingStartedGuide"))) {
        gettingStarted->trigger();
        ASSERT_EQ(delegate->documentController().documents().size(), 1);
        SKTDocument* starter = delegate->documentController().documents().first();
        for (const QString& path : named)
            offersMenuItem(*delegate->documentController().windowForDocument(starter), path);
        ASSERT_TRUE(delegate->documentController().closeDocument(starter));
    }
    SKTWindowController* window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    QStringList missing;
    for (const QString& path : named) {
        if (!offersMenuItem(*window, path))
            missing << path;
    }
    // An item for a selected text box shows once the user selects one.
    const GraphicList graphics = window->document()->graphics();
    for (qsizetype index = 0; index < graphics.size() && !missing.isEmpty(); ++index) {
        if (GraphicClasses::isKindOfClass(*graphics.at(index), GraphicClasses::text)) {
            window->graphicView()->changeSelectionIndexes({int(index)});
            missing.removeIf([window](const QString& path) { return offersMenuItem(*window, path); });
            break;
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << "the guide names what the product does not offer: "
                                   << missing.join(QStringLiteral(" | ")).toStdString();

    // Its lists of the menus: each item is there as the page opens, or with the objects it is named with.
    window->graphicView()->changeSelectionIndexes({});
    QStringList unlisted;
    for (const NamedItem& listed : listedMenuItems(*window, text)) {
        const bool offered = listed.selection.isEmpty() ? offersMenuItem(*window, listed.path, false)
                                                        : offeredWithSelection(*window, listed);
        window->graphicView()->changeSelectionIndexes({});
        if (!offered)
            unlisted << listed.path + (listed.selection.isEmpty()
                                           ? QString()
                                           : QStringLiteral(" with ") + listed.selection);
    }
    EXPECT_TRUE(unlisted.isEmpty()) << "the guide's menus list what the product does not show: "
                                    << unlisted.join(QStringLiteral(" | ")).toStdString();
}

TEST_P(HelpItemsEveryProductTest, GettingStartedOpensTheStarterPageUntitled)
{
    launchAs(GetParam());
    QAction* item = offeredHelpItem(QStringLiteral("launchGettingStartedGuide"));
    if (!item)
        return;
    item->trigger();
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
    ASSERT_EQ(delegate->documentController().documents().size(), 1);
    SKTDocument* opened = delegate->documentController().documents().first();
    EXPECT_TRUE(opened->fileLocation().isEmpty());
    SKTWindowController* window = delegate->documentController().windowForDocument(opened);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // A new page, titled as a page never saved nor named is.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Untitled"));
    EXPECT_FALSE(opened->isDocumentEdited());

    // Chosen again, it starts afresh.
    item->trigger();
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
    EXPECT_EQ(delegate->documentController().documents().size(), 2);
}

TEST_P(HelpItemsEveryProductTest, ContactSupportMailsOrSaysThereIsNoMailProgram)
{
    launchAs(GetParam());
    QAction* item = offeredHelpItem(QStringLiteral("showHelpAlert"));
    ASSERT_NE(item, nullptr);
    const ProductProfile& profile = DataCentre::profile();
    {
        TestMailProgram desktop(pathInHome(QStringLiteral("no-mail/x")).chopped(2),
                                TestMailProgram::Desktop::WithoutMailProgram);
        alerts.answer(QStringLiteral("Email"));
        item->trigger();
        ASSERT_TRUE(waitUntil([this] { return alerts.records().size() > 1; }, 20000))
            << alerts.messages().join(u'|').toStdString();
        EXPECT_EQ(alerts.messages(), (QStringList{QStringLiteral("Need help with this App?"),
                                                  QStringLiteral("No mail program")}));
    }
    alerts.clear();
    TestMailProgram desktop(pathInHome(QStringLiteral("mail/x")).chopped(2),
                            TestMailProgram::Desktop::WithMailProgram);
    alerts.answer(QStringLiteral("Email"));
    item->trigger();
    const QUrl address(desktop.receivedAddress(20000));
    EXPECT_EQ(address.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(address.path(), profile.supportEmail);
    EXPECT_EQ(QUrlQuery(address).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Help with %1 %2").arg(profile.productDisplayName, profile.appVersion));
    EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("Need help with this App?")});
}

INSTANTIATE_TEST_SUITE_P(Products, HelpItemsEveryProductTest, testing::ValuesIn(everyProductName()),
                         productTestName);
