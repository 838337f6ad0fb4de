#include "platform/Alert.h"
#include "platform/Bundle.h"
#include "platform/FilePanel.h"
#include "platform/Questions.h"
#include "platform/QuitKey.h"
#include "platform/RunningCopies.h"
#include "support/VelkTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {

class AlertTest : public VelkTest {};

TEST_F(AlertTest, ScriptedAnswersAreGivenInOrderAndTextsRecorded)
{
    alerts.answer("No");
    alerts.answerIndex(2);
    const Alert question(Question::SaveChanges, "Do you want to save the changes?");
    EXPECT_EQ(question.runModal(), Alert::SecondButton);
    EXPECT_EQ(question.runModal(), Alert::ThirdButton);
    EXPECT_EQ(question.runModal(), Alert::FirstButton); // nothing scripted left: the default button

    ASSERT_EQ(alerts.records().size(), 3);
    EXPECT_EQ(alerts.records()[0].message, "This file has changed");
    EXPECT_EQ(alerts.records()[0].informative, "Do you want to save the changes?");
    EXPECT_EQ(alerts.records()[0].buttons, (QStringList{"Yes", "No", "Cancel"}));
    EXPECT_EQ(alerts.records()[1].answer, "Cancel");
    EXPECT_EQ(alerts.records()[1].escape, "Cancel");
}

TEST_F(AlertTest, AnAlertWithoutButtonsHasOneOkButton)
{
    Alert::show("Upload failed", "The server refused the connection.");
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records()[0].buttons, QStringList{"OK"});
    EXPECT_EQ(alerts.records()[0].answer, "OK");
}

// While work holds the quit back, the account it gives (an alert of one answer) is the last thing the user
// reads: whatever the command, it ends saying that the program is quitting, once. Questions, and any alert
// when no quit waits, are shown as written.
TEST_F(AlertTest, AnAccountToldWhileAQuitWaitsSaysTheProgramIsQuitting)
{
    Bundle::main().setInfoValue(QStringLiteral("CFBundleDisplayName"), QStringLiteral("HTML Velk Pro"));
    const QString quitting = QStringLiteral("HTML Velk Pro is quitting now.");
    const struct {
        QString told;
        QString read;
    } accounts[] = {
        {QStringLiteral("42 of 302 recipients were accepted."),
         QStringLiteral("42 of 302 recipients were accepted. ") + quitting},
        {QStringLiteral("Stopped after 3 of 9 files:\n a.html\n b.html"),
         QStringLiteral("Stopped after 3 of 9 files:\n a.html\n b.html\n\n") + quitting},
        {QString(), quitting},
        {QStringLiteral("3 of 9 pages were printed. ") + quitting,
         QStringLiteral("3 of 9 pages were printed. ") + quitting},
    };
    QuitKey::setQuitter([] {});
    QuitKey::holdBack();
    for (const auto& account : accounts)
        Alert::show(QStringLiteral("Stopped"), account.told);
    alerts.answer(QStringLiteral("Cancel"));
    Alert(Question::SaveChanges, QStringLiteral("Do you want to save the changes?")).runModal();
    // The quit asked again ends the hold: what comes after is told as written.
    QuitKey::quit();
    QCoreApplication::sendPostedEvents();
    Alert::show(QStringLiteral("Stopped"), accounts[0].told);
    QuitKey::setQuitter({});

    ASSERT_EQ(alerts.records().size(), int(std::size(accounts)) + 2);
    for (std::size_t i = 0; i < std::size(accounts); ++i)
        EXPECT_EQ(alerts.records().at(int(i)).informative, accounts[i].read) << i;
    EXPECT_EQ(alerts.records().at(int(std::size(accounts))).informative,
              QStringLiteral("Do you want to save the changes?"));
    EXPECT_EQ(alerts.records().last().informative, accounts[0].told);
}

// The quit closing the windows stops the work under one of them, whose account comes as the window closes,
// before any work held the quit back: it says that the program quits too. Before and after, it is told as
// written.
TEST_F(AlertTest, AnAccountToldAsTheQuitClosesTheWindowsSaysTheProgramIsQuitting)
{
    Bundle::main().setInfoValue(QStringLiteral("CFBundleDisplayName"), QStringLiteral("My Photos Drimble"));
    const QString told = QStringLiteral("6 of 20 photo(s) were added to the collection.");
    Alert::show(QStringLiteral("Adding Photos Stopped"), told);
    {
        const QuitKey::Underway quitting;
        Alert::show(QStringLiteral("Adding Photos Stopped"), told);
    }
    Alert::show(QStringLiteral("Adding Photos Stopped"), told);

    ASSERT_EQ(alerts.records().size(), 3);
    EXPECT_EQ(alerts.records().at(0).informative, told);
    EXPECT_EQ(alerts.records().at(1).informative, told + QStringLiteral(" My Photos Drimble is quitting now."));
    EXPECT_EQ(alerts.records().at(2).informative, told);
}

// Work under a window the user had left for another ends by the quit it held back: its account comes up at
// once over the work's window, the last thing the user reads of the program, rather than wait for the user
// to come back to that window, as an alert about it does any other time.
TEST_F(AlertTest, AnAccountOfWorkThatHeldTheQuitBackDoesNotWaitForTheUserToComeBack)
{
    QMainWindow worked;
    QMainWindow other;
    for (QMainWindow* window : {&worked, &other}) {
        window->resize(300, 200);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QuitKey::setQuitter([] {});
    QuitKey::holdBack();
    bool cameBack = false;
    bool toldBeforeComingBack = false;
    Alert::setResponder([&](const Alert&) {
        toldBeforeComingBack = !cameBack;
        return int(Alert::FirstButton);
    });
    // A user who would come back to the window after a while, so that the test fails rather than waits.
    QTimer::singleShot(1000, &worked, [&] {
        cameBack = true;
        worked.activateWindow();
    });
    Alert(QStringLiteral("Personalized designs stopped"), QStringLiteral("3 of 9 designs are made."))
        .runModalWhenBack(worked);
    Alert::setResponder({});
    QuitKey::quit();
    QCoreApplication::sendPostedEvents();
    QuitKey::setQuitter({});
    EXPECT_TRUE(toldBeforeComingBack);
}

// Ctrl+Q at a box quits as from every window: the quit closes the box, which answers as its close box does.
TEST_F(AlertTest, CtrlQAtABoxQuitsAndTheBoxAnswersAsItsCloseBox)
{
    int quits = 0;
    QuitKey::setQuitter([&quits] {
        ++quits;
        QApplication::closeAllWindows();
    });
    Alert::setResponder([](const Alert&) { return Alert::kShowTheBox; });
    QTimer::singleShot(0, [] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        // A box the key leaves up is closed after a while, so that the test fails rather than waits.
        QTimer::singleShot(10000, box, [box] { box->hide(); });
        // The key acts in the window that has the keyboard, as the user's does.
        ASSERT_TRUE(QTest::qWaitForWindowActive(box));
        QTest::keySequence(box, QKeySequence(QStringLiteral("Ctrl+Q")));
    });
    const int answer = Alert(Question::LaunchCatalogue, QStringLiteral("The catalogue is ready.")).runModal();
    Alert::setResponder({});
    QuitKey::setQuitter({});
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(answer, Questions::of(Question::LaunchCatalogue).keeping);
}

// The program's working folder is no place of the user's: an alert names a file in it by its own name.
TEST_F(AlertTest, AnAlertNamesNoPathInTheProgramsWorkingFolder)
{
    const QString product = pathInHome(QStringLiteral("run/com.velk.test"));
    QDir().mkpath(product);
    const QString copy = RunningCopies::claimCopyFolder(product);
    ASSERT_FALSE(copy.isEmpty());
    const QString page = QDir(copy).filePath(QStringLiteral("tempFiles/Site/Unsere Preise \u00FC"));
    const struct {
        QString shown;
        QString read;
    } cases[] = {
        {QStringLiteral("The page folder could not be copied to ") + page,
         QStringLiteral("The page folder could not be copied to Unsere Preise \u00FC")},
        {page + QStringLiteral(".html: No space left on device\nTry again."),
         QStringLiteral("Unsere Preise \u00FC.html: No space left on device\nTry again.")},
        {QStringLiteral("\"%1\" and \u201C%2\u201D").arg(page, copy),
         QStringLiteral("\"Unsere Preise \u00FC\" and \u201C%1\u201D").arg(QFileInfo(copy).fileName())},
        // Paths beside the working folder are the user's own.
        {QStringLiteral("Saved to ") + product + QStringLiteral("-mine/a.pdf"),
         QStringLiteral("Saved to ") + product + QStringLiteral("-mine/a.pdf")},
        {QStringLiteral("Saved to /home/ann/a.pdf"), QStringLiteral("Saved to /home/ann/a.pdf")},
    };
    for (const auto& c : cases) {
        alerts.clear();
        Alert(c.shown, c.shown).runModal();
        ASSERT_EQ(alerts.records().size(), 1);
        EXPECT_EQ(alerts.records()[0].message.toStdString(), c.read.toStdString());
        EXPECT_EQ(alerts.records()[0].informative.toStdString(), c.read.toStdString());
    }
    RunningCopies::removeCopyFolder();
}

TEST_F(AlertTest, FilePanelsAreAnsweredByTheScript)
{
    panels.choose({"/tmp/a.velkpage", "/tmp/b.velkpage"});
    FilePanelRequest request;
    request.allowedFileTypes = {"velkpage"};
    EXPECT_EQ(FilePanel::runOpen(request), QStringList{"/tmp/a.velkpage"}); // single choice keeps the first
    EXPECT_EQ(panels.lastAllowedTypes(), QStringList{"velkpage"});

    panels.cancel();
    EXPECT_TRUE(FilePanel::runSave(request).isNull());
    EXPECT_TRUE(FilePanel::runOpen(request).isEmpty()); // nothing scripted: cancelled
    EXPECT_EQ(panels.requestCount(), 3);
}

// The box the user meets: a short message over a long informative text reads in a few wide lines, not a
// narrow column, and the button pressed is the answer.
TEST_F(AlertTest, TheBoxShownKeepsAReadingWidthAndAnswersTheButtonPressed)
{
    Alert::setResponder({});
    QRect shown;
    int informativeLines = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->geometry();
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text().startsWith(QLatin1String("Sorry")))
                informativeLines = label->height() / label->fontMetrics().lineSpacing();
        }
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == QLatin1String("Cancel"))
                button->click();
        }
    });
    const Alert conflict(Question::ReplaceExport,
                         QStringLiteral("Sorry a file named \"pageCopy\" already exists at this location."));
    EXPECT_EQ(conflict.runModal(), Alert::SecondButton);
    EXPECT_GE(shown.width(), 420);
    EXPECT_GE(informativeLines, 1);
    EXPECT_LE(informativeLines, 2);
}

// An informative text taller than the screen scrolls inside the box: the box stays within the screen's
// available area, its message and buttons in sight, and every line of the text can be scrolled to.
TEST_F(AlertTest, AnAlertWithMoreLinesThanTheScreenHoldsFitsAndScrollsItsText)
{
    Alert::setResponder({});
    QStringList names;
    for (int i = 0; i < 300; ++i)
        names.append(QStringLiteral("FirstLast%1_0.velkpage").arg(i));
    QRect available;
    QRect shown;
    QList<QRect> buttons;
    QString scrolled;
    int scrollRange = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        available = box->screen()->availableGeometry();
        shown = box->frameGeometry();
        for (QAbstractButton* button : box->buttons()) {
            if (button->isVisible())
                buttons.append(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
        }
        if (const auto* area = box->findChild<QScrollArea*>()) {
            scrollRange = area->verticalScrollBar()->maximum();
            if (const auto* label = qobject_cast<const QLabel*>(area->widget()))
                scrolled = label->text();
        }
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == QLatin1String("Keep Both"))
                button->click();
        }
    });
    const QString text = QStringLiteral("300 designs:\n\n") + names.join(u'\n');
    const Alert tall(Question::ReplaceEarlierDesigns, text);
    EXPECT_EQ(tall.runModal(), Alert::SecondButton);
    EXPECT_TRUE(available.contains(shown)) << shown.height() << " in " << available.height();
    ASSERT_EQ(buttons.size(), 3);
    for (const QRect& button : buttons)
        EXPECT_TRUE(available.contains(button));
    EXPECT_TRUE(scrolled == text) << qPrintable(scrolled.left(80));
    EXPECT_GT(scrollRange, 0);
}

TEST_F(AlertTest, APanelWithoutAFolderStartsAtHomeThenWhereTheUserLastChose)
{
    FilePanelRequest request;
    panels.choose({QDir(pathInHome(QStringLiteral("site/x"))).absolutePath()});
    FilePanel::runOpen(request);
    // The first panel of the run: never the folder the process was started in.
    EXPECT_FALSE(panels.lastRequest().directory.isEmpty());
    EXPECT_NE(panels.lastRequest().directory, QDir::currentPath());
    panels.cancel();
    FilePanel::runSave(request);
    EXPECT_EQ(panels.lastRequest().directory, QFileInfo(pathInHome(QStringLiteral("site/x"))).absolutePath());
    request.directory = QStringLiteral("/tmp");
    FilePanel::runOpen(request);
    EXPECT_EQ(panels.lastRequest().directory, QStringLiteral("/tmp"));
}

} // namespace
