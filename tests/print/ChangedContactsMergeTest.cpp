#include "WindowPrintingSupport.h"

#include "platform/RunningCopies.h"
#include "platform/contacts/ContactStore.h"
#include "platform/contacts/PeoplePickerView.h"
#include "print/ContactViewController.h"
#include "print/MergeRecords.h"
#include "print/PersonalizedCopies.h"
#include "profile/services/ProgressWindow.h"
#include "publish/upload/DocumentUpload.h"
#include "support/FileBytes.h"
#include "support/PageDocumentText.h"
#include "support/ProcessStart.h"
#include "support/ProgressStops.h"
#include "support/WaitUntil.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/file.h>
#include <unistd.h>

using namespace PrintTestSupport;

// Merges of a label design from a contact file: a list that changes between two merges, answered with
// "Replace", leaves the project holding one copy per chosen address of the list as it is now; and a merge
// asked of a page without tags makes no copies all alike.

namespace {

// The project a merge killed midway runs in: the second run of its test, in a process of its own.
const QString kKilledMergeSite = QStringLiteral("VELK_KILLED_MERGE_SITE");
constexpr int kKilledMergePeople = 40;
// Copies seen in the project before the merge is killed.
constexpr int kCopiesBeforeTheKill = 12;

const QStringList kTags = {QStringLiteral("[FIRST_NAME]"), QStringLiteral("[LAST_NAME]"),
                           QStringLiteral("[STREET]"), QStringLiteral("[CITY]"), QStringLiteral("[ZIPCODE]")};

struct Contact {
    int number;
    QStringList streets;
    QString firstName = QStringLiteral("First");
    // The card's UID; none, as many address books export them, when empty.
    QString uid = {};
};

QByteArray vCards(const QList<Contact>& contacts)
{
    QByteArray cards;
    for (const Contact& contact : contacts) {
        cards += QStringLiteral("BEGIN:VCARD\nVERSION:3.0\nFN:%2%1 Last%1\nN:Last%1;%2%1;;;\n")
                     .arg(QString::number(contact.number), contact.firstName)
                     .toUtf8();
        if (!contact.uid.isEmpty())
            cards += QStringLiteral("UID:%1\n").arg(contact.uid).toUtf8();
        for (const QString& street : contact.streets)
            cards += QStringLiteral("ADR:;;%1;Town%2;;%3;\n")
                         .arg(street)
                         .arg(contact.number)
                         .arg(10000 + contact.number)
                         .toUtf8();
        cards += "END:VCARD\n";
    }
    return cards;
}

// People on Oak St, one address each.
QList<Contact> oakStreetPeople(int count)
{
    QList<Contact> contacts;
    for (int i = 0; i < count; ++i)
        contacts.append({i, {QStringLiteral("%1 Oak St").arg(i)}});
    return contacts;
}

// A hundred people, every tenth with a second address.
QList<Contact> hundredPeople()
{
    QList<Contact> contacts = oakStreetPeople(100);
    for (int i = 0; i < 100; i += 10)
        contacts[i].streets.append(QStringLiteral("%1 Mill Rd").arg(i));
    return contacts;
}

} // namespace

class ChangedContactsMergeTest : public WindowPrintingTest {
protected:
    void SetUp() override
    {
        WindowPrintingTest::SetUp();
        DataCentre::mutableProfile().personalizedTagList = kTags;
        selectedContactRecords().clear();
    }
    void TearDown() override
    {
        selectedContactRecords().clear();
        WindowPrintingTest::TearDown();
    }

    // Writes the contact file, ticks every address in the contacts sheet, saves, and generates from the
    // page (the design unless named), answering the questions on the way.
    void merge(SKTWindowController& window, const QList<Contact>& contacts, const QStringList& answers = {},
               const QString& page = QStringLiteral("card.velkpage"))
    {
        const QString folder = pathInHome(QStringLiteral("contacts"));
        QDir().mkpath(folder);
        QFile file(QDir(folder).filePath(QStringLiteral("people.vcf")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(vCards(contacts));
        file.close();
        ContactStore store(folder);
        ContactViewController sheet(store, &window);
        sheet.reloadContacts();
        ASSERT_TRUE(waitUntil([&sheet] { return !sheet.isReading(); }));
        PeoplePickerView& picker = *sheet.peoplePickerView();
        for (int person = 0; person < picker.topLevelItemCount(); ++person) {
            for (int address = 0; address < picker.topLevelItem(person)->childCount(); ++address)
                picker.setValueSelected(person, address, true);
        }
        alerts.answer(QStringLiteral("Dismiss"));
        sheet.saveSelectedContacts();
        ASSERT_EQ(alerts.messages(),
                  QStringList{QStringLiteral("%1 records selected").arg(selectedContactRecords().size())});
        alerts.clear();
        window.launchSelected(window.grabVelkButtonWithPageName(page));
        ASSERT_EQ(QFileInfo(window.document()->fileLocation()).fileName(), page);
        for (const QString& answer : answers)
            alerts.answer(answer);
        PersonalizedCopies::of(window).populatePersonalizedDocuments();
    }

    QSet<QString> copiesInFolder() const
    {
        QStringList names = QDir(site).entryList({QStringLiteral("*.") + kExtension}, QDir::Files);
        names.removeOne(QStringLiteral("card.velkpage"));
        names.removeOne(QStringLiteral("plain.velkpage"));
        return QSet<QString>(names.cbegin(), names.cend());
    }

    // The label design with the address tags, saved, in a project whose other page holds text only.
    SKTWindowController& designWithTags()
    {
        SKTWindowController& window = openDesigns(
            {{QStringLiteral("card"), Qt::white}, {QStringLiteral("plain"), Qt::white}}, kThirtyLabels);
        const struct {
            const char* page;
            const char* text;
        } pages[] = {{"card.velkpage", "[FIRST_NAME] [LAST_NAME]\n[STREET]\n[ZIPCODE] [CITY]"},
                     {"plain.velkpage", "Ann Lee\n1 Elm St"}};
        for (const auto& page : pages) {
            window.launchSelected(window.grabVelkButtonWithPageName(QString::fromLatin1(page.page)));
            window.addGraphicViewTextBox(QString::fromLatin1(page.text), QString(), -99,
                                         QRectF(10, 10, 400, 120));
            EXPECT_TRUE(window.document()->askPageToSaveItself().ok());
        }
        return window;
    }

    // The copy of every record of the last save, each with the record's street.
    QSet<QString> copiesOfRecords() const
    {
        QSet<QString> names;
        for (int i = 0; i < selectedContactRecords().size(); ++i) {
            const MergeRecord& record = selectedContactRecords()[i];
            const QString name = PersonalizedCopies::copyFileName(record, i, QStringLiteral("card.velkpage"));
            names.insert(name);
            EXPECT_TRUE(pageFileOf(QDir(site).filePath(name)).contains(record.value("[STREET]")))
                << qPrintable(name);
        }
        return names;
    }
};

TEST_F(ChangedContactsMergeTest, ReplacingAfterTheListChangedLeavesExactlyTheCopiesOfTheListAsItIsNow)
{
    SKTWindowController& window = openDesigns({{QStringLiteral("card"), Qt::white}}, kThirtyLabels);
    window.launchSelected(window.grabVelkButtonWithPageName(QStringLiteral("card.velkpage")));
    window.addGraphicViewTextBox(QStringLiteral("[FIRST_NAME] [LAST_NAME]\n[STREET]\n[ZIPCODE] [CITY]"),
                                 QString(), -99, QRectF(10, 10, 400, 120));
    ASSERT_TRUE(window.document()->askPageToSaveItself().ok());

    QList<Contact> contacts = hundredPeople();
    merge(window, contacts);
    ASSERT_TRUE(alerts.messages().isEmpty()) << qPrintable(alerts.messages().join(u'|'));
    ASSERT_EQ(copiesInFolder().size(), 110);

    // A day later: one person gone, one moved, one new.
    contacts.removeAt(7);
    contacts[19].streets[0] = QStringLiteral("20 New Way");
    contacts.append({100, {QStringLiteral("100 Oak St")}});
    merge(window, contacts, {QStringLiteral("Replace")});
    ASSERT_EQ(selectedContactRecords().size(), 110);
    ASSERT_EQ(alerts.messages(), QStringList{QStringLiteral("Replace Earlier Designs?")});
    const QString question = alerts.records().first().informative;
    EXPECT_TRUE(question.startsWith(QStringLiteral(
        "Designs already in the project for the chosen contacts: 109\nDesigns of earlier merges "
        "that this merge does not make (contacts no longer chosen): 1\n\n")))
        << qPrintable(question);
    EXPECT_TRUE(question.contains(QStringLiteral("First7Last7"))) << qPrintable(question);

    const QSet<QString> copies = copiesInFolder();
    EXPECT_EQ(copies.size(), 110);
    EXPECT_TRUE(copies == copiesOfRecords())
        << qPrintable(QStringList(copies.cbegin(), copies.cend()).join(u' '));
    EXPECT_EQ(window.siteIconArray().size(), 111);
    for (const QString& copy : copies)
        EXPECT_FALSE(pageFileOf(QDir(site).filePath(copy)).contains(QStringLiteral("20 Oak St")));

    // "Print Different Labels" without the design: one label per copy, on sheets of thirty.
    alerts.clear();
    alerts.answer(QStringLiteral("Leave Out"));
    WindowPrinting& printing = WindowPrinting::of(window);
    compose(printing, &WindowPrinting::printSheetWithDifferentLabels);
    ASSERT_EQ(alerts.messages(), QStringList{QStringLiteral("Leave out the designs with unfilled tags?")});
    // The sheets printed, the last of them the window's last composed one.
    const auto printed = readPdf(printedPath());
    ASSERT_TRUE(printed);
    EXPECT_EQ((printed->numPages() - 1) * 30 + printing.printView().imageViewCount(), 110);
}

// The same contacts (the same UIDs), every one chosen again, their first names changed: the copies are
// named anew, and the question says the earlier ones are made anew because their contacts changed, not that
// their contacts are no longer chosen.
TEST_F(ChangedContactsMergeTest, EarlierCopiesOfContactsWhoseNamesChangedAreToldAsMadeAnew)
{
    SKTWindowController& window = designWithTags();
    QList<Contact> contacts = oakStreetPeople(12);
    for (Contact& contact : contacts)
        contact.uid = QStringLiteral("uid-%1").arg(contact.number);
    merge(window, contacts);
    ASSERT_TRUE(alerts.messages().isEmpty()) << qPrintable(alerts.messages().join(u'|'));
    ASSERT_EQ(copiesInFolder().size(), 12);

    for (Contact& contact : contacts)
        contact.firstName = QStringLiteral("Given");
    contacts.removeLast();
    merge(window, contacts, {QStringLiteral("Replace")});
    ASSERT_EQ(alerts.messages(), QStringList{QStringLiteral("Replace Earlier Designs?")});
    const QString question = alerts.records().first().informative;
    EXPECT_TRUE(question.startsWith(QStringLiteral(
        "Designs of earlier merges made anew under new names because their contacts changed: 11\n"
        "Designs of earlier merges that this merge does not make (contacts no longer chosen): "
        "1\n\n")))
        << qPrintable(question);
    EXPECT_TRUE(question.contains(QStringLiteral("Made anew, their contacts changed:\nFirst0Last0uid-0_0")))
        << qPrintable(question);
    const QSet<QString> copies = copiesInFolder();
    EXPECT_EQ(copies, copiesOfRecords());
    EXPECT_EQ(copies.size(), 11);
}

// Another running copy prints the project's pages: a merge started meanwhile waits for it, saying so, and
// makes the copies once the print is done; a user who stops waiting, in each way a long command is stopped,
// is told that no design was made, and none is.
TEST_F(ChangedContactsMergeTest, AMergeWaitsForAnotherCopysPrintOfTheProject)
{
    // This copy's own folder, as a launch claims it.
    if (RunningCopies::claimedProductFolder().isEmpty()) {
        ASSERT_TRUE(QDir().mkpath(pathInHome(QStringLiteral("product"))));
        ASSERT_FALSE(RunningCopies::claimCopyFolder(pathInHome(QStringLiteral("product"))).isEmpty());
    }
    // The other copy's folder, held as a running copy holds it.
    const QString other =
        QDir(RunningCopies::claimedProductFolder()).filePath(QStringLiteral("copy-printing"));
    ASSERT_TRUE(QDir().mkpath(other));
    const int held = ::open(QFile::encodeName(other).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    struct Way {
        const char* how;
        // Null: the other copy's print ends while the merge waits.
        const ProgressStop* stop;
    };
    std::vector<Way> ways{{"print ends", nullptr}};
    for (const ProgressStop& way : kProgressStops)
        ways.push_back({way.how, &way});
    for (const Way& way : ways) {
        SCOPED_TRACE(way.how);
        site = pathInHome(QStringLiteral("Site waiting, ") + QString::fromLatin1(way.how));
        QDir().mkpath(site);
        alerts.clear();
        SKTWindowController& window = designWithTags();
        std::optional<RunningCopies::WorkMark> printing;
        printing.emplace(site, RunningCopies::Work::Output, 0, other);
        bool waited = false;
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
            ProgressIndicatorWindowController* progress = DataCentre::sharedProgressWindow();
            if (waited || !progress || !progress->isVisible() ||
                progress->progressStatusTextfield()->text() !=
                    QStringLiteral("Waiting for another running copy"))
                return;
            waited = true;
            EXPECT_EQ(progress->progressFileTextField()->text(),
                      QStringLiteral("It prints or exports this project's pages"));
            EXPECT_TRUE(progress->cancelButton()->isVisible());
            if (way.stop)
                way.stop->stop(*progress);
            else
                printing.reset();
        });
        watch.start();
        merge(window, oakStreetPeople(4));
        watch.stop();
        EXPECT_TRUE(waited);
        if (way.stop) {
            EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("Personalized designs not made")});
            EXPECT_TRUE(copiesInFolder().isEmpty());
        } else {
            EXPECT_TRUE(alerts.messages().isEmpty()) << qPrintable(alerts.messages().join(u'|'));
            EXPECT_EQ(copiesInFolder().size(), 4);
        }
    }
    ::close(held);
    QDir(other).removeRecursively();
}

// A copy's tags were filled for its contact: copies of it would all read that contact's name and street.
TEST_F(ChangedContactsMergeTest, APageWithoutTagsMakesNoCopiesAndAMergeCopyOffersItsDesign)
{
    SKTWindowController& window = designWithTags();
    QList<Contact> contacts = oakStreetPeople(6);
    merge(window, contacts);
    ASSERT_TRUE(alerts.messages().isEmpty()) << qPrintable(alerts.messages().join(u'|'));
    ASSERT_EQ(copiesInFolder().size(), 6);
    const QString copy = PersonalizedCopies::copyFileName(selectedContactRecords()[2], 2, "card.velkpage");
    ASSERT_TRUE(copiesInFolder().contains(copy)) << qPrintable(copy);
    const QString noTags =
        QStringLiteral("This page has no tags such as [FIRST_NAME] to fill: every copy would be the same");
    const QString useDesign =
        noTags + QStringLiteral("\n\nIt is the copy made for one contact from the design "
                                "\"card.velkpage\". Make the copies from that design?");

    contacts.append({6, {QStringLiteral("6 Oak St")}});
    const struct {
        QString page;
        QStringList answers;
        QString informative;
        QStringList buttons;
        int copies; // made anew from the design, one per contact; 0: none made
    } cases[] = {
        {QStringLiteral("plain.velkpage"), {}, noTags, {"OK"}, 0},
        {copy, {"Cancel"}, useDesign, {"Use Design", "Cancel"}, 0},
        {copy, {"Use Design", "Replace"}, useDesign, {"Use Design", "Cancel"}, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.page + u' ' + c.answers.join(u',')));
        alerts.clear();
        QMap<QString, QByteArray> before;
        for (const QString& name : QDir(site).entryList({QStringLiteral("*.") + kExtension}, QDir::Files))
            before.insert(name, fileBytes(QDir(site).filePath(name)));
        merge(window, contacts, c.answers, c.page);
        ASSERT_FALSE(alerts.records().isEmpty());
        EXPECT_EQ(alerts.records().first().message, QStringLiteral("Nothing to personalize"));
        EXPECT_EQ(alerts.records().first().informative, c.informative);
        EXPECT_EQ(alerts.records().first().buttons, c.buttons);
        if (c.copies == 0) {
            EXPECT_EQ(alerts.records().size(), 1);
            QMap<QString, QByteArray> after;
            for (const QString& name : QDir(site).entryList({QStringLiteral("*.") + kExtension}, QDir::Files))
                after.insert(name, fileBytes(QDir(site).filePath(name)));
            EXPECT_TRUE(after == before);
            continue;
        }
        // The design's merge goes on as any does: it asks before replacing the earlier copies.
        EXPECT_EQ(alerts.messages(), QStringList({QStringLiteral("Nothing to personalize"),
                                                  QStringLiteral("Replace Earlier Designs?")}));
        const QSet<QString> copies = copiesInFolder();
        EXPECT_EQ(copies.size(), c.copies);
        EXPECT_TRUE(copies == copiesOfRecords())
            << qPrintable(QStringList(copies.cbegin(), copies.cend()).join(u' '));
        EXPECT_EQ(fileBytes(QDir(site).filePath(QStringLiteral("card.velkpage"))),
                  before.value("card.velkpage"));
    }
}

// A Replace merge makes a copy only where its contact or the design changed: the copies of everyone else
// keep their bytes and their time, so a backup or sync of the project moves only what changed.
TEST_F(ChangedContactsMergeTest, AReplaceMergeRewritesOnlyTheCopiesWhoseContactOrDesignChanged)
{
    SKTWindowController& window = designWithTags();
    QList<Contact> contacts = oakStreetPeople(6);
    merge(window, contacts);
    ASSERT_TRUE(alerts.messages().isEmpty()) << qPrintable(alerts.messages().join(u'|'));
    struct Stored {
        QByteArray bytes;
        QDateTime modified;
    };
    const auto storedCopies = [&] {
        QMap<QString, Stored> stored;
        for (const QString& copy : copiesInFolder()) {
            const QString path = QDir(site).filePath(copy);
            stored.insert(copy, {fileBytes(path), QFileInfo(path).lastModified()});
        }
        return stored;
    };

    const struct {
        const char* change;
        std::function<void()> makeChange;
        QSet<int> rewritten; // the contacts whose copies are written anew
    } steps[] = {
        {"one contact moved", [&] { contacts[2].streets[0] = QStringLiteral("2 New Way"); }, {2}},
        {"nothing changed", [] {}, {}},
        {"the design changed",
         [&] {
             window.launchSelected(window.grabVelkButtonWithPageName(QStringLiteral("card.velkpage")));
             window.addGraphicViewTextBox(QStringLiteral("Thank you"), QString(), -99,
                                          QRectF(10, 200, 300, 40));
             ASSERT_TRUE(window.document()->askPageToSaveItself().ok());
         },
         {0, 1, 2, 3, 4, 5}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        const QMap<QString, Stored> before = storedCopies();
        ASSERT_EQ(before.size(), 6);
        step.makeChange();
        alerts.clear();
        merge(window, contacts, {QStringLiteral("Replace")});
        ASSERT_EQ(alerts.messages(), QStringList{QStringLiteral("Replace Earlier Designs?")});
        EXPECT_TRUE(copiesInFolder() == copiesOfRecords());
        const QMap<QString, Stored> after = storedCopies();
        ASSERT_EQ(after.keys(), before.keys());
        for (int i = 0; i < selectedContactRecords().size(); ++i) {
            const QString copy =
                PersonalizedCopies::copyFileName(selectedContactRecords()[i], i, "card.velkpage");
            SCOPED_TRACE(qPrintable(copy));
            if (step.rewritten.contains(i)) {
                EXPECT_NE(after[copy].bytes, before[copy].bytes);
            } else {
                EXPECT_EQ(after[copy].bytes, before[copy].bytes);
                EXPECT_EQ(after[copy].modified, before[copy].modified);
            }
        }
        // The window ends on the last copy, whether it was written anew or not.
        EXPECT_EQ(QFileInfo(window.document()->fileLocation()).fileName(),
                  PersonalizedCopies::copyFileName(selectedContactRecords().last(), 5, "card.velkpage"));
    }
}

// The copies a merge finished count as made, also when it was killed: the Replace merge after it writes the
// copies the killed one never finished, and leaves each finished copy's bytes and time as they are. The
// killed merge runs in a child process, this test program running the disabled child test below, killed
// (SIGKILL) once a dozen copies are in the project.
TEST_F(ChangedContactsMergeTest, AReplaceAfterAMergeKilledMidwayMakesOnlyTheCopiesItDidNotFinish)
{
    SKTWindowController& window = designWithTags();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(kKilledMergeSite, site);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    startOffThisThread(child, QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--gtest_filter=ChangedContactsMergeTest.DISABLED_MergeForTheKill"),
                        QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForStarted());
    const QDeadlineTimer deadline(180000);
    while (copiesInFolder().size() < kCopiesBeforeTheKill && !deadline.hasExpired() &&
           child.state() == QProcess::Running)
        QThread::msleep(5);
    child.kill();
    child.waitForFinished();
    const QSet<QString> finished = copiesInFolder();
    ASSERT_GE(finished.size(), kCopiesBeforeTheKill) << child.readAllStandardOutput().toStdString();
    ASSERT_LT(finished.size(), kKilledMergePeople) << "the merge ended before it was killed";
    struct Stored {
        QByteArray bytes;
        QDateTime modified;
    };
    QMap<QString, Stored> before;
    for (const QString& copy : finished) {
        const QString path = QDir(site).filePath(copy);
        before.insert(copy, {fileBytes(path), QFileInfo(path).lastModified()});
    }

    merge(window, oakStreetPeople(kKilledMergePeople), {QStringLiteral("Replace")});
    EXPECT_EQ(copiesInFolder().size(), kKilledMergePeople);
    EXPECT_TRUE(copiesInFolder() == copiesOfRecords());
    for (auto copy = before.cbegin(); copy != before.cend(); ++copy) {
        SCOPED_TRACE(qPrintable(copy.key()));
        const QString path = QDir(site).filePath(copy.key());
        EXPECT_EQ(fileBytes(path), copy->bytes);
        EXPECT_EQ(QFileInfo(path).lastModified(), copy->modified);
    }
}

// The merge of the test above, in a process of its own, on the project the test made.
TEST_F(ChangedContactsMergeTest, DISABLED_MergeForTheKill)
{
    site = qEnvironmentVariable(qPrintable(kKilledMergeSite));
    SKTWindowController& window = openWebsite();
    window.document()->canvasState().selectedPrintSheet = kThirtyLabels;
    window.adjustPageSize();
    merge(window, oakStreetPeople(kKilledMergePeople), {QStringLiteral("Replace")});
}

// A merge stopped midway, by Escape, by its Cancel or by the progress window's close box, stops after the
// copy in hand, says how many designs it made, and keeps them as made: the Replace merge after it leaves
// them as they are and makes the rest.
TEST_F(ChangedContactsMergeTest, AMergeStoppedMidwaySaysWhatItMadeAndKeepsIt)
{
    constexpr int kPeople = 8;
    constexpr int kStopAt = 3;
    for (const ProgressStop& way : kProgressStops) {
        SCOPED_TRACE(way.how);
        // A project of its own for each way.
        site = pathInHome(QStringLiteral("Site stopped by ") + QString::fromLatin1(way.how));
        QDir().mkpath(site);
        alerts.clear();
        SKTWindowController& window = designWithTags();
        // Stops the merge as its progress window shows the copies of the first kStopAt records made.
        bool stopped = false;
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
            PagePublishing* publishing = PagePublishing::of(*window.document());
            ProgressIndicatorWindowController* progress =
                publishing ? publishing->upload().progressIndicatorWindowController() : nullptr;
            if (stopped || !progress || !progress->isVisible() ||
                progress->progressStatusTextfield()->text() !=
                    QStringLiteral("Please wait: %1/%2 completed").arg(kStopAt).arg(kPeople))
                return;
            stopped = true;
            EXPECT_TRUE(progress->cancelButton()->isVisible());
            way.stop(*progress);
        });
        watch.start();
        merge(window, oakStreetPeople(kPeople));
        watch.stop();
        ASSERT_TRUE(stopped);
        ASSERT_EQ(alerts.messages(), QStringList{QStringLiteral("Personalized designs stopped")});
        EXPECT_EQ(
            alerts.records().first().informative,
            QStringLiteral("3 of 8 designs are made and saved in the project; the other 5 were not made. "
                           "Generate again to make them: the designs already made are kept as they are."));
        QSet<QString> made;
        QMap<QString, std::pair<QByteArray, QDateTime>> before;
        for (int i = 0; i < kStopAt; ++i) {
            const QString copy =
                PersonalizedCopies::copyFileName(selectedContactRecords()[i], i, "card.velkpage");
            made.insert(copy);
            before.insert(copy, {fileBytes(QDir(site).filePath(copy)),
                                 QFileInfo(QDir(site).filePath(copy)).lastModified()});
        }
        EXPECT_TRUE(copiesInFolder() == made);

        alerts.clear();
        merge(window, oakStreetPeople(kPeople), {QStringLiteral("Replace")});
        EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("Replace Earlier Designs?")});
        EXPECT_TRUE(copiesInFolder() == copiesOfRecords());
        EXPECT_EQ(copiesInFolder().size(), kPeople);
        for (auto copy = before.cbegin(); copy != before.cend(); ++copy) {
            EXPECT_EQ(fileBytes(QDir(site).filePath(copy.key())), copy->first) << qPrintable(copy.key());
            EXPECT_EQ(QFileInfo(QDir(site).filePath(copy.key())).lastModified(), copy->second);
        }
        window.close();
    }
}
