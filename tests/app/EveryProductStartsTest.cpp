#include "MenuOpening.h"
#include "TemplateTestSupport.h"

#include "app/launch/CommandLine.h"
#include "app/templates/TemplateLibrary.h"
#include "app/welcome/WelcomeWindowController.h"
#include "document/facade/SKTDocument.h"
#include "platform/ReadableFonts.h"
#include "profile/configurations/Configurations.h"
#include "window/SKTWindowController.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

// A new user's first minutes in each of the 36 products: the welcome window, New, the product's own
// templates in the chooser, and a document window from the first of them.

namespace {

QStringList everyProduct()
{
    return Configurations::productChain() + QStringList{CommandLine::defaultProductName};
}

class EveryProductStartsTest : public TemplateAppTest, public ::testing::WithParamInterface<QString> {};

} // namespace

TEST_P(EveryProductStartsTest, NewListsTheProductsTemplatesAndTheFirstOpensInADocumentWindow)
{
    launchAs(GetParam());
    ASSERT_NE(delegate->welcomeWindow(), nullptr);
    EXPECT_TRUE(delegate->welcomeWindow()->isVisible());

    // The welcome title is drawn in a font that writes letters, whatever the machine lacks.
    auto* title = delegate->welcomeWindow()->findChild<QLabel*>(QStringLiteral("appTitleTextField"));
    ASSERT_NE(title, nullptr);
    const QString used = QFontInfo(title->font()).family();
    EXPECT_TRUE(ReadableFonts::isTextFamily(used)) << used.toStdString();
    const QFontMetricsF metrics(title->font());
    for (const QChar letter : title->text())
        EXPECT_TRUE(letter.isSpace() || metrics.inFont(letter)) << used.toStdString();

    openChooser();
    const QList<TemplateIconButton*> all = chooser().thumbnails();
    const QList<TemplateIconButton*> shown = shownThumbnails();
    // The default configuration names no template folder: its blank page is the bundle's own.
    ASSERT_FALSE(shown.isEmpty()) << chooserWindow().windowTitle().toStdString();
    for (const TemplateIconButton* thumbnail : all) {
        // Every template is one of the product's own: from its template folder, of its document type.
        EXPECT_TRUE(TemplateLibrary::isTemplateDocumentName(thumbnail->fileName()))
            << thumbnail->fileName().toStdString();
        EXPECT_TRUE(QFileInfo::exists(
            TemplateLibrary::bundleTemplatePath(thumbnail->categoryFolder(), thumbnail->fileName())))
            << thumbnail->categoryFolder().toStdString() << "/" << thumbnail->fileName().toStdString();
    }

    // The chooser opens with the first template shown chosen, so Choose always makes something of one.
    EXPECT_EQ(chooser().selectedTemplateButton(), shown.first());
    EXPECT_TRUE(shown.first()->borderFlag());

    QTest::mouseClick(shown.first(), Qt::LeftButton);
    ASSERT_EQ(chooser().selectedTemplateButton(), shown.first());
    const QString fileName = shown.first()->fileName();
    if (DataCentre::profile().singleDocumentMode)
        chooserWindow().selectButton()->click();
    else
        delegate->launchTemplate();
    ASSERT_EQ(delegate->documentController().documents().size(), 1) << fileName.toStdString();
    SKTDocument* opened = delegate->documentController().documents().first();
    SKTWindowController* window = delegate->documentController().windowForDocument(opened);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(opened->graphics().isEmpty()) << fileName.toStdString();
    EXPECT_TRUE(alerts.records().isEmpty());

    // A page whose name has letters beyond ASCII is named in its window as the user wrote it.
    const QString chosenTemplate =
        TemplateLibrary::bundleTemplatePath(shown.first()->categoryFolder(), fileName);
    const QString named = pathInHome(QStringLiteral("documents/Karte Zoë.") + QFileInfo(fileName).suffix());
    ASSERT_TRUE(QFile::copy(chosenTemplate, named)) << chosenTemplate.toStdString();
    SKTDocument* other = delegate->documentController().openDocumentWithContentsOfURL(named);
    ASSERT_NE(other, nullptr);
    SKTWindowController* otherWindow = delegate->documentController().windowForDocument(other);
    ASSERT_NE(otherWindow, nullptr);
    EXPECT_FALSE(otherWindow->windowTitle().contains(u'%')) << otherWindow->windowTitle().toStdString();
    if (!DataCentre::profile().useOfficialPageName) {
        EXPECT_TRUE(otherWindow->windowTitle().contains(QFileInfo(named).fileName()))
            << otherWindow->windowTitle().toStdString();
    }
}

namespace {

// The menus the user can open from this one that offer nothing to choose: no item shown, or only greyed
// ones. Each menu is validated as it opens, as for the user opening it.
QStringList menusOfferingNothing(const MainMenu& menu, const QMenu* current)
{
    QStringList offeringNothing;
    for (QAction* item : current->actions()) {
        QMenu* submenu = item->menu();
        // The Edit menu offers what the selection and the clipboard allow: on a page with nothing selected
        // and nothing to paste it may rightly offer nothing.
        if (!submenu || !menu.isReachable(item) || !item->isEnabled() || submenu->objectName() == u"editMenu")
            continue;
        Q_EMIT submenu->aboutToShow();
        const QList<QAction*> inside = submenu->actions();
        if (std::none_of(inside.begin(), inside.end(), [](const QAction* each) {
                return !each->isSeparator() && each->isVisible() && each->isEnabled();
            }))
            offeringNothing << submenu->objectName();
        offeringNothing << menusOfferingNothing(menu, submenu);
    }
    return offeringNothing;
}

} // namespace

// New in the chooser makes the product's first page: a new project's folder with its starter pages, the
// picked template in a single-document product, or the catalogue settings of a catalogue product, whose pages
// the catalogue makes (its template is opened instead). With the page in front, every menu offers a command.
TEST_P(EveryProductStartsTest, NewInTheChooserMakesAPageAndEveryMenuShownOffersACommand)
{
    launchAs(GetParam());
    SKTWindowController* window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(menusOfferingNothing(delegate->mainMenu(), delegate->mainMenu().overAllTopMenu()),
              QStringList());
    // File > Export's submenu of source files, where the product shows it, is never greyed: each of its
    // items has an operation.
    const MainMenu& menu = delegate->mainMenu();
    if (menu.isReachable(menu.item(QStringLiteral("exportSourceFilesParentMenuItem")))) {
        EXPECT_NE(offeredItem(menu, {"fileMenu", "exportPDFMenu"},
                              QStringLiteral("exportSourceFilesParentMenuItem")),
                  nullptr);
    }
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Products, EveryProductStartsTest, ::testing::ValuesIn(everyProduct()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             QString name = info.param;
                             name.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")));
                             return name.toStdString();
                         });

TEST_F(TemplateAppTest, TheNewItemOfAProductWhoseTypeTheReadyMadeWebsitesMissOpensItsOwnTemplates)
{
    const struct {
        const char* product;
        const char* action;
    } cases[] = {
        {"Blue Skellow Business Card Designer", "showTemplateWebsite"},
        {"Blue Skellow Envelope Designer", "showTemplateWebsite"},
        {"Plimsy Mails Pro 2", "showTemplateWebsite"},
        {"Quarnel Pro", "showSiteLevelTemplate"},
    };
    for (const auto& expected : cases) {
        launchAs(QString::fromUtf8(expected.product));
        EXPECT_EQ(
            MainMenu::actionName(delegate->mainMenu().item(QStringLiteral("addNewTemplateGroupMenuItem"))),
            QString::fromLatin1(expected.action))
            << expected.product;
        delegate.reset();
        DataCentre::resetProfile();
    }
}
