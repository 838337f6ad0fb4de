#include "NamedPageAppTest.h"
#include "support/FileBytes.h"
#include "support/PageDocumentText.h"
#include "support/WaitUntil.h"

#include "model/SKTText.h"
#include "window/SKTWindowController.h"
#include "window/pages/VelkNSButton.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

// Another copy of the program stores, or renames, the page while this window has it open: a save, and the
// write of the page when its window is left, ask before they write over that or bring the page back under its
// old name, and do what the user chose. The window's own writes never make it ask.

namespace {

const QString kChangedMessage = QStringLiteral("This page was changed by another program");
const QString kReopen = QStringLiteral("Reopen Stored Version");
const QString kReplace = QStringLiteral("Replace Stored Version");
const QString kSaveAs = QStringLiteral("Save As...");
const QStringList kChangedButtons = {kSaveAs, kReopen, kReplace};
const QString kGoneMessage = QStringLiteral("This page was renamed or removed by another program");
const QString kKeepUnsaved = QStringLiteral("Keep Unsaved");
const QString kSaveUnderOldName = QStringLiteral("Save Under Old Name");
const QStringList kGoneButtons = {kSaveAs, kKeepUnsaved, kSaveUnderOldName};

class StoredPageChangedTest : public NamedPageAppTest, public ::testing::WithParamInterface<QString> {
protected:
    // The window stops being the active one, as when another program's window is clicked.
    void leave()
    {
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QApplication::setActiveWindow(nullptr);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window->isActiveWindow(); }));
    }
    // The other copy writes its version of the page document, later than this window's last writing.
    static void storeFromAnotherCopy(const QString& path, const QByteArray& bytes)
    {
        ASSERT_TRUE(storeAsAnotherProgram(path, bytes));
    }
    // The one alert since the last look was the question about the changed (or gone) page; it is forgotten.
    void expectAskedOnce(const QString& message = kChangedMessage,
                         const QStringList& buttons = kChangedButtons)
    {
        ASSERT_EQ(alerts.messages(), QStringList{message});
        const ScriptedAlerts::Record& asked = alerts.records().first();
        EXPECT_TRUE(asked.informative.startsWith(u'"' + QFileInfo(document).fileName() + u'"'))
            << asked.informative.toStdString();
        EXPECT_EQ(asked.buttons, buttons);
        alerts.clear();
    }
    void expectNotAsked()
    {
        EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
        alerts.clear();
    }

    QString document;
};

// One product that writes the page when its window is left.
class OwnAlertIsNotLeavingTest : public StoredPageChangedTest {};

// A website product whose Publish menu offers the whole website beside the page.
class StoredPageMenusTest : public StoredPageChangedTest {
protected:
    // Every menu's items the window in front shows, by object name, validated as they are before they open.
    QMap<QString, QStringList> shownMenus()
    {
        QApplication::setActiveWindow(window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        delegate->validateAllMenuItems();
        QMap<QString, QStringList> shown;
        for (const QMenu* menu : delegate->mainMenu().menus()) {
            QStringList& items = shown[menu->objectName()];
            for (const QAction* item : menu->actions()) {
                if (!item->isSeparator() && item->isVisible())
                    items << item->objectName();
            }
        }
        return shown;
    }
};

// A road that ends with the question about the stored page, and the answer given.
struct StoredPageRoad {
    bool renamed; // renamed away by another program, else stored again by it
    const char* answer;
};
const StoredPageRoad kStoredPageRoads[] = {
    {false, "Reopen Stored Version"}, {false, "Replace Stored Version"}, {false, "Save As..."},
    {true, "Save As..."},             {true, "Keep Unsaved"},            {true, "Save Under Old Name"},
};

// Counts the times the window stops being the active one.
class Deactivations : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ActivationChange && !static_cast<QWidget*>(watched)->isActiveWindow())
            ++count;
        return false;
    }
};

} // namespace

TEST_P(StoredPageChangedTest, SavesAndLeavingWritesAskBeforeWritingOverAPageAnotherCopyStored)
{
    launchAs(GetParam());
    const bool writesOnLeaving = !DataCentre::profile().singleDocumentMode;
    window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    saveUnnamedPage(*window->document());
    document = window->document()->fileLocation();
    ASSERT_TRUE(QFileInfo(document).isFile());

    // Two versions of the page as saved here; the window's own saves, and leaving, never ask.
    type(QStringLiteral("Stored there"));
    save();
    const QByteArray theirs = fileBytes(document);
    type(QStringLiteral("Written here"));
    save();
    const QByteArray mine = fileBytes(document);
    ASSERT_NE(theirs, mine);
    type(QStringLiteral("Left"));
    writesOnLeaving ? leave() : save();
    expectNotAsked();

    // The page opened again, as the next session opens it by its file.
    DocumentController& documents = delegate->documentController();
    ASSERT_TRUE(documents.closeDocument(window->document()));
    ASSERT_TRUE(QTest::qWaitFor([&documents] { return documents.documents().isEmpty(); }));
    ASSERT_NE(documents.openNamedDocument(document), nullptr);
    window = documentWindowInFront();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(shows(QStringLiteral("Written here")));
    expectNotAsked();

    // Save, kept from the other copy: the stored version is shown, and nothing is written.
    storeFromAnotherCopy(document, theirs);
    const QByteArray stored = fileBytes(document);
    type(QStringLiteral("Dropped"));
    alerts.answer(kReopen);
    save();
    expectAskedOnce();
    EXPECT_EQ(fileBytes(document), stored);
    EXPECT_TRUE(shows(QStringLiteral("Stored there")));
    EXPECT_FALSE(shows(QStringLiteral("Written here")));
    EXPECT_FALSE(shows(QStringLiteral("Dropped")));
    EXPECT_FALSE(window->document()->isDocumentEdited());

    // Leaving the window (Save where leaving writes nothing), over the other copy's: this version is stored.
    storeFromAnotherCopy(document, mine);
    type(QStringLiteral("Replacing"));
    alerts.answer(kReplace);
    writesOnLeaving ? leave() : save();
    expectAskedOnce();
    EXPECT_TRUE(pageFileOf(document).contains(QStringLiteral("Replacing")));
    EXPECT_FALSE(pageFileOf(document).contains(QStringLiteral("Written here")));

    // Save As: this version goes elsewhere, the other copy's stays.
    storeFromAnotherCopy(document, mine);
    const QByteArray othersVersion = fileBytes(document);
    const QString elsewhere =
        pathInHome(QStringLiteral("elsewhere/Kept.") + window->document()->settings().documentExtension());
    QDir().mkpath(QFileInfo(elsewhere).path());
    type(QStringLiteral("Elsewhere"));
    alerts.answer(kSaveAs);
    panels.choose({elsewhere});
    save();
    expectAskedOnce();
    EXPECT_EQ(fileBytes(document), othersVersion);
    EXPECT_TRUE(pageFileOf(elsewhere).contains(QStringLiteral("Elsewhere")));
    EXPECT_FALSE(window->document()->isDocumentEdited());
    // The panel opened beside the page's document, offering a name no file there has.
    const QFileInfo kept(document);
    EXPECT_EQ(panels.lastRequest().directory, kept.absolutePath());
    EXPECT_EQ(panels.lastRequest().nameFieldValue,
              kept.completeBaseName() + QStringLiteral(" 2.") + kept.suffix());

    // Its own writes after the question ask nothing.
    type(QStringLiteral("Plain"));
    save();
    type(QStringLiteral("Plain again"));
    leave();
    expectNotAsked();

    // Renamed by the other copy: a save asks before the page is stored under its old name again. Kept
    // unsaved, nothing is written; stored under its old name, it is there again with its edits. (A website's
    // window shows a page of its website again after the Save As.)
    document = window->document()->fileLocation();
    ASSERT_TRUE(QFile::rename(document, QFileInfo(document).dir().filePath(QStringLiteral("Renamed.") +
                                                                           QFileInfo(document).suffix())));
    type(QStringLiteral("Kept here"));
    alerts.answer(kKeepUnsaved);
    save();
    expectAskedOnce(kGoneMessage, kGoneButtons);
    EXPECT_FALSE(QFileInfo::exists(document));
    EXPECT_TRUE(window->document()->isDocumentEdited());
    alerts.answer(kSaveUnderOldName);
    save();
    expectAskedOnce(kGoneMessage, kGoneButtons);
    EXPECT_TRUE(pageFileOf(document).contains(QStringLiteral("Kept here")));
    EXPECT_FALSE(window->document()->isDocumentEdited());
    type(QStringLiteral("Plain at last"));
    save();
    expectNotAsked();
}

// The program's own alert takes the window's activation, which a busy machine may report only once the alert
// has been answered and has closed: that is no leaving either, so the question about a page another copy
// stored is asked once, and nothing is written.
TEST_F(OwnAlertIsNotLeavingTest, AnAlertAnsweredBeforeItsActivationIsReportedWritesNothing)
{
    launchAs(QStringLiteral("HTML Velk Pro"));
    ASSERT_FALSE(DataCentre::profile().singleDocumentMode);
    window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    saveUnnamedPage(*window->document());
    document = window->document()->fileLocation();
    type(QStringLiteral("Stored there"));
    save();
    const QByteArray theirs = fileBytes(document);
    type(QStringLiteral("Written here"));
    save();
    ASSERT_NE(fileBytes(document), theirs);
    storeFromAnotherCopy(document, theirs);
    type(QStringLiteral("Unsaved here"));
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    expectNotAsked();

    Deactivations deactivations;
    window->installEventFilter(&deactivations);
    {
        // As the real alert's box: modal over the window, answered at once.
        QMessageBox box(QMessageBox::Warning, kChangedMessage, QString(), QMessageBox::NoButton, window);
        box.setWindowModality(Qt::ApplicationModal);
        box.addButton(kSaveAs, QMessageBox::ActionRole);
        box.show();
        box.hide();
        ASSERT_TRUE(QTest::qWaitFor([&deactivations] { return deactivations.count > 0; }));
    }
    window->removeEventFilter(&deactivations);
    expectNotAsked();
    EXPECT_EQ(fileBytes(document), theirs);
    EXPECT_TRUE(shows(QStringLiteral("Unsaved here")));
    EXPECT_TRUE(window->document()->isDocumentEdited());
}

// Whatever the user answers about the stored page, and however the window's page is read again, the window's
// menus stay the ones its product offers: the website's items too.
TEST_F(StoredPageMenusTest, TheMenusStayTheProductsAfterEveryAnswerAboutTheStoredPage)
{
    launchAs(QStringLiteral("HTML Velk Pro"));
    window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    // A second page, copied in by the file manager.
    const QFileInfo first(window->document()->fileLocation());
    ASSERT_TRUE(QFile::copy(first.filePath(), first.dir().filePath(QStringLiteral("Second.") + first.suffix())));
    ASSERT_TRUE(waitUntil([this] { return window->siteIconArray().size() == 2; }, 10000));
    const QMap<QString, QStringList> before = shownMenus();
    for (const char* websiteItem : {"publishWebsiteWithImages", "publishWebsiteNoImages"})
        ASSERT_TRUE(before.value(QStringLiteral("publishMenu")).contains(QString::fromLatin1(websiteItem)))
            << before.value(QStringLiteral("publishMenu")).join(u' ').toStdString();

    int round = 0;
    for (const StoredPageRoad& road : kStoredPageRoads) {
        SCOPED_TRACE(std::string(road.renamed ? "renamed, " : "stored again, ") + road.answer);
        ++round;
        document = window->document()->fileLocation();
        const QFileInfo stored(document);
        // The user had searched the list: the keyboard is in Search as the list follows the folder.
        const auto searching = [this] {
            window->searchField()->setFocus();
            return QPointer<VelkNSButton>(window->siteIconArray().first());
        };
        const QPointer<VelkNSButton> listedBefore = searching();
        // Renamed once: after Keep Unsaved the page is still away from its name. A page stored again keeps
        // its tile.
        const bool listChanges = road.renamed && stored.exists();
        if (road.renamed) {
            if (listChanges) {
                ASSERT_TRUE(QFile::rename(
                    document,
                    stored.dir().filePath(QStringLiteral("Renamed%1.").arg(round) + stored.suffix())));
            }
        } else {
            type(QStringLiteral("Theirs %1").arg(round));
            save();
            const QByteArray theirs = fileBytes(document);
            type(QStringLiteral("Mine %1").arg(round));
            save();
            storeFromAnotherCopy(document, theirs);
        }
        if (listChanges) {
            ASSERT_TRUE(waitUntil([&] { return listedBefore.isNull(); }, 10000));
        }
        alerts.clear();
        type(QStringLiteral("Asked %1").arg(round));
        const QString elsewhere = pathInHome(QStringLiteral("elsewhere%1/Kept.").arg(round) + stored.suffix());
        QDir().mkpath(QFileInfo(elsewhere).path());
        panels.choose({elsewhere});
        alerts.answer(QString::fromLatin1(road.answer));
        save();
        expectAskedOnce(road.renamed ? kGoneMessage : kChangedMessage,
                        road.renamed ? kGoneButtons : kChangedButtons);
        EXPECT_EQ(shownMenus(), before);
    }

    // Read again by File > Revert, and by the page list, which opens another page and this one again.
    type(QStringLiteral("Reverted"));
    alerts.answer(QStringLiteral("Revert"));
    delegate->sendActionNamed(QStringLiteral("revertDocumentToSaved"));
    EXPECT_EQ(shownMenus(), before);
    const QString shown = QFileInfo(window->document()->fileLocation()).fileName();
    for (VelkNSButton* tile : window->siteIconArray()) {
        if (tile->documentName() != shown) {
            window->launchSelected(tile);
            break;
        }
    }
    EXPECT_EQ(shownMenus(), before);
    window->launchSelected(window->grabVelkButtonWithPageName(shown));
    EXPECT_EQ(shownMenus(), before);
}

INSTANTIATE_TEST_SUITE_P(EveryProductThatSavesPages, StoredPageChangedTest,
                         ::testing::ValuesIn(productsThatEditTheirPages()), productTestName);
