#include "NamedPageAppTest.h"

#include "model/SKTText.h"
#include "support/PageDocumentText.h"
#include "window/SKTWindowController.h"
#include "window/pages/VelkNSButton.h"

#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QTest>

// Many windows at once, as a user works with several documents: each window says which document it shows,
// the question before closing names the document it asks about, and a further window of a page is a whole
// document window of its own.

namespace {

const QStringList kProjects = {QStringLiteral("North"), QStringLiteral("South"), QStringLiteral("East"),
                               QStringLiteral("West")};

class ManyWindowsTest : public NamedPageAppTest {
protected:
    void activate(QWidget* window)
    {
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // The document windows on screen other than those given.
    static QList<SKTWindowController*> documentWindowsBut(const QList<SKTWindowController*>& known)
    {
        QList<SKTWindowController*> found;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<SKTWindowController*>(widget);
            if (window && window->isVisible() && !known.contains(window))
                found << window;
        }
        return found;
    }

    static bool showsText(const SKTDocument& document, const QString& text)
    {
        for (const std::shared_ptr<SKTGraphic>& graphic : document.graphics()) {
            const auto box = std::dynamic_pointer_cast<SKTText>(graphic);
            if (box && box->textString() == text)
                return true;
        }
        return false;
    }
};

class DocumentTitlesTest : public ManyWindowsTest, public ::testing::WithParamInterface<QString> {};

} // namespace

// Five pages of one name, the first and four copies in projects of their own: five windows that read
// apart, each naming its page, and a question before closing that names the window it is about.
TEST_P(DocumentTitlesTest, WindowsOfPagesOfOneNameReadApartAndTheQuestionNamesEach)
{
    launchAs(GetParam());
    SKTWindowController* window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    saveUnnamedPage(*window->document());
    const QFileInfo page(window->document()->fileLocation());
    DocumentController& documents = delegate->documentController();
    for (const QString& project : kProjects) {
        const QString copy = pathInHome(QStringLiteral("projects/%1/%2").arg(project, page.fileName()));
        QDir().mkpath(QFileInfo(copy).path());
        ASSERT_TRUE(QFile::copy(page.filePath(), copy));
        ASSERT_NE(documents.openNamedDocument(copy), nullptr) << copy.toStdString();
    }
    ASSERT_EQ(documents.documents().size(), kProjects.size() + 1);
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();

    QSet<QString> titles;
    for (SKTDocument* document : documents.documents()) {
        const QString title = documents.windowForDocument(document)->windowTitle();
        const QString pageTitle = document->pageOfficialName().simplified();
        const QString fileName = QFileInfo(document->fileLocation()).fileName();
        EXPECT_TRUE((!pageTitle.isEmpty() && title.contains(pageTitle)) || title.contains(fileName))
            << title.toStdString();
        titles.insert(title);
    }
    EXPECT_EQ(titles.size(), documents.documents().size())
        << QStringList(titles.values()).join(u'|').toStdString();

    // The viewers never change a page: they never ask.
    if (DataCentre::profile().neverEdited)
        return;
    for (SKTDocument* document : documents.documents()) {
        const QString title = documents.windowForDocument(document)->windowTitle();
        document->setDocumentEdited(true);
        alerts.clear();
        alerts.answer(QStringLiteral("Cancel"));
        EXPECT_FALSE(documents.closeDocument(document));
        ASSERT_EQ(alerts.records().size(), 1);
        EXPECT_EQ(alerts.records().first().message, QStringLiteral("This file has changed"));
        EXPECT_EQ(alerts.records().first().informative,
                  QStringLiteral("Do you want to save the changes to \"%1\"?").arg(title));
        document->setDocumentEdited(false);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryProduct, DocumentTitlesTest, ::testing::ValuesIn(everyProductName()),
                         productTestName);

namespace {
class FurtherWindowTest : public ManyWindowsTest, public ::testing::WithParamInterface<QString> {};
} // namespace

// Windows > "New window for 'PAGE'" in the website designers: the further window has the menus and the
// website's pages, saves what is edited in it, and stays on its page when the first window turns to another.
TEST_P(FurtherWindowTest, AFurtherWindowIsAWholeWindowOnItsPage)
{
    launchAs(GetParam());
    SKTWindowController* first = openNewPageFromChooser();
    ASSERT_NE(first, nullptr);
    SKTDocument* document = first->document();
    const QString page = document->fileLocation();
    ASSERT_FALSE(document->pageLoadFailed());
    // A second page of the website: a copy of the first.
    const QFileInfo pageFile(page);
    ASSERT_TRUE(first->copyPageDocument(pageFile.fileName(), QStringLiteral("Second.") + pageFile.suffix()));
    first->refreshWebsiteKeepingOpenPage();
    ASSERT_GE(first->siteIconArray().size(), 2);

    activate(first);
    delegate->sendActionNamed(QStringLiteral("newDocumentWindow"));
    const QList<SKTWindowController*> further = documentWindowsBut({first});
    ASSERT_EQ(further.size(), 1);
    QPointer<SKTWindowController> second = further.first();
    EXPECT_EQ(second->document(), document);
    ASSERT_FALSE(document->pageLoadFailed());
    EXPECT_TRUE(QTest::qWaitForWindowActive(second)) << "the further window comes to the front";
    EXPECT_EQ(second->menuBar()->actions().size(), first->menuBar()->actions().size());
    EXPECT_FALSE(second->menuBar()->actions().isEmpty());
    EXPECT_EQ(second->siteIconArray().size(), first->siteIconArray().size());
    EXPECT_EQ(second->windowTitle(), first->windowTitle());

    // Edited and saved from the further window.
    const QString written = QStringLiteral("Written in the further window");
    activate(second);
    second->addGraphicViewTextBox(written, {}, -99, QRectF(40, 400, 300, 60));
    delegate->sendActionNamed(QStringLiteral("saveDocument"));
    ASSERT_TRUE(alerts.records().isEmpty()) << alerts.records().first().informative.toStdString();
    EXPECT_TRUE(pageFileOf(page).contains(written)) << pageFileOf(page).toStdString();
    EXPECT_FALSE(document->isDocumentEdited());

    // The first window turns to another page; the further window stays on its own.
    activate(first);
    VelkNSButton* other = nullptr;
    for (VelkNSButton* tile : first->siteIconArray()) {
        if (tile->pageName() != QFileInfo(page).fileName())
            other = tile;
    }
    ASSERT_NE(other, nullptr);
    first->launchSelected(other);
    const QString otherPage = first->document()->fileLocation();
    EXPECT_EQ(QFileInfo(otherPage).fileName(), other->pageName());
    ASSERT_TRUE(second);
    ASSERT_NE(second->document(), nullptr);
    EXPECT_NE(second->document(), first->document());
    EXPECT_EQ(second->document()->fileLocation(), page);
    EXPECT_TRUE(showsText(*second->document(), written));
    EXPECT_FALSE(showsText(*first->document(), written));
    EXPECT_EQ(second->siteIconArray().size(), first->siteIconArray().size());

    // It goes on saving its page, and only its page.
    const QString later = QStringLiteral("Written later in the further window");
    activate(second);
    second->addGraphicViewTextBox(later, {}, -99, QRectF(40, 500, 300, 60));
    delegate->sendActionNamed(QStringLiteral("saveDocument"));
    EXPECT_TRUE(pageFileOf(page).contains(later));
    EXPECT_FALSE(pageFileOf(otherPage).contains(later));
    EXPECT_EQ(delegate->documentController().documents().size(), 2);
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();

    // Closing it now asks about its page, and it goes with its document.
    second->document()->setDocumentEdited(true);
    alerts.answer(QStringLiteral("No"));
    EXPECT_TRUE(second->close());
    EXPECT_TRUE(QTest::qWaitFor([this] { return delegate->documentController().documents().size() == 1; }));
    EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("This file has changed")});
}

INSTANTIATE_TEST_SUITE_P(WebsiteDesigners, FurtherWindowTest,
                         ::testing::Values(QStringLiteral("HTML Velk Pro"),
                                           QStringLiteral("Brevold Responsive Website Designer")),
                         productTestName);

namespace {
class ClosingOneWindowTest : public ManyWindowsTest, public ::testing::WithParamInterface<QString> {};
} // namespace

// Two windows on a page, the further one holding an edit not yet saved: closing the first window leaves the
// further one open with the edit, asking nothing; the question about the page comes as its last window
// closes, and names it.
TEST_P(ClosingOneWindowTest, EachWindowClosesAloneAndTheLastOneAsksAboutThePage)
{
    launchAs(GetParam());
    SKTWindowController* first = openNewPageFromChooser();
    ASSERT_NE(first, nullptr);
    saveUnnamedPage(*first->document());
    SKTDocument* document = first->document();
    const QString page = document->fileLocation();
    activate(first);
    delegate->validateAllMenuItems();
    QAction* newWindow = nullptr;
    for (QAction* item : delegate->mainMenu().menu(QStringLiteral("windowsMenu"))->actions()) {
        if (MainMenu::actionName(item) == QLatin1String("newDocumentWindow"))
            newWindow = item;
    }
    ASSERT_NE(newWindow, nullptr);
    EXPECT_TRUE(delegate->mainMenu().isReachable(newWindow));
    EXPECT_EQ(newWindow->text(), QStringLiteral("New window for '%1'").arg(QFileInfo(page).completeBaseName()));
    newWindow->trigger();
    const QList<SKTWindowController*> further = documentWindowsBut({first});
    ASSERT_EQ(further.size(), 1);
    QPointer<SKTWindowController> second = further.first();
    activate(second);
    const QString written = QStringLiteral("Written in the further window");
    second->addGraphicViewTextBox(written, {}, -99, QRectF(40, 400, 300, 60));
    ASSERT_TRUE(document->isDocumentEdited());
    alerts.clear();

    QPointer<SKTWindowController> closed = first;
    EXPECT_TRUE(first->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
    EXPECT_TRUE(closed.isNull());
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->document(), document);
    EXPECT_EQ(delegate->documentController().documents(), QList<SKTDocument*>{document});
    EXPECT_EQ(delegate->documentController().windowForDocument(document), second.data());
    EXPECT_TRUE(showsText(*document, written));
    EXPECT_TRUE(document->isDocumentEdited());

    // File > Close in the last window: one question, naming the page; "Yes" keeps the edit.
    activate(second);
    const QString title = second->windowTitle();
    alerts.answer(QStringLiteral("Yes"));
    delegate->sendActionNamed(QStringLiteral("performClose"));
    ASSERT_EQ(alerts.records().size(), 1) << alerts.messages().join(u'|').toStdString();
    EXPECT_EQ(alerts.records().first().message, QStringLiteral("This file has changed"));
    EXPECT_EQ(alerts.records().first().informative,
              QStringLiteral("Do you want to save the changes to \"%1\"?").arg(title));
    EXPECT_TRUE(pageFileOf(page).contains(written));
    EXPECT_TRUE(QTest::qWaitFor([this] { return delegate->documentController().documents().isEmpty(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.isNull() || !second->isVisible(); }));
}

INSTANTIATE_TEST_SUITE_P(PageDesigners, ClosingOneWindowTest,
                         ::testing::Values(QStringLiteral("Crundle Rice Recipe Manager"),
                                           QStringLiteral("HTML Velk Pro"),
                                           QStringLiteral("Blue Skellow Business Card Designer")),
                         productTestName);

namespace {
class ChooserInFrontTest : public ManyWindowsTest, public ::testing::WithParamInterface<QString> {};
} // namespace

// File > New > New Project from the second document's window: "Choose a Template" comes to the front with
// the keyboard focus, so what the user types next goes into it, not into the document behind.
TEST_P(ChooserInFrontTest, TheTemplateChooserComesToTheFrontWithTheFocus)
{
    launchAs(GetParam());
    ASSERT_NE(openNewPageFromChooser(), nullptr);
    openChooser();
    const QList<TemplateIconButton*> shown = shownThumbnails();
    ASSERT_FALSE(shown.isEmpty());
    QTest::mouseClick(shown.first(), Qt::LeftButton);
    panels.choose({pathInHome(QStringLiteral("projects/Second"))});
    chooserWindow().selectButton()->click();
    ASSERT_EQ(delegate->documentController().documents().size(), 2);
    SKTWindowController* second = documentWindowInFront();
    ASSERT_NE(second, nullptr);
    ASSERT_FALSE(chooserWindow().isVisible());

    QAction* newProject = delegate->mainMenu().item(QStringLiteral("addNewTemplateGroupMenuItem"));
    ASSERT_NE(newProject, nullptr);
    EXPECT_EQ(newProject->text(), QStringLiteral("New Project"));
    QSignalSpy displayed(&chooser(), &TemplateChooser::templatesDisplayed);
    newProject->trigger();
    ASSERT_TRUE(displayed.wait(20000));
    EXPECT_TRUE(QTest::qWaitForWindowActive(&chooserWindow()));
    EXPECT_EQ(QApplication::activeWindow(), &chooserWindow());
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->window(), &chooserWindow());
}

INSTANTIATE_TEST_SUITE_P(CardAndFlyerDesigners, ChooserInFrontTest,
                         ::testing::Values(QStringLiteral("Tazmir Flyer Maker Pro"),
                                           QStringLiteral("Tazmir Greeting Card Designer")),
                         productTestName);

// File > Save As of a form, named as a page: the form is written as a form and opens again.
TEST_F(ManyWindowsTest, AFormSavedUnderAPageNameOpensAgain)
{
    launchAs(QStringLiteral("Quarnel Pro 2"));
    SKTWindowController* window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    SKTDocument* document = window->document();
    ASSERT_EQ(document->settings().documentExtension(), QStringLiteral("quarnel"));
    const QString typed = pathInHome(QStringLiteral("forms/Form.velkpage"));
    QDir().mkpath(QFileInfo(typed).path());
    panels.choose({typed});
    activate(window);
    delegate->sendActionNamed(QStringLiteral("saveDocumentAs"));
    const QString saved = typed + QStringLiteral(".quarnel");
    EXPECT_EQ(document->fileLocation(), saved);
    EXPECT_TRUE(QFileInfo(saved).isFile());
    EXPECT_FALSE(QFileInfo::exists(typed));

    DocumentController& documents = delegate->documentController();
    ASSERT_TRUE(documents.closeDocument(document));
    ASSERT_TRUE(QTest::qWaitFor([&] { return documents.documents().isEmpty(); }));
    alerts.clear();
    SKTDocument* reopened = documents.openNamedDocument(saved);
    EXPECT_NE(reopened, nullptr);
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
}
