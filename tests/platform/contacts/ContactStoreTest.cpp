/*
 * Feeds small vCard files to ContactStore and checks which people come out, in which order, with
 * which problems and under which ids. Most of the work goes through card() or cardOf() for the
 * text, a write into a contacts folder below the test home, and reload(), after which people() and
 * problems() are read. The two tests of ids read changed sets of cards with a new store each time,
 * so an id can stay the same only if it follows from the cards. The last test reads the same kind
 * of folder through ContactReadJob and its signals.
 */
#include "platform/contacts/ContactStore.h"
#include "platform/contacts/ContactReadJob.h"
#include "support/VelkTest.h"
#include "support/WaitUntil.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QThread>

// The people of the desktop's vCard folder and of files added for the run.

namespace {

// The N property puts the last name first, so the arguments are swapped: card("Al", "A") gives
// "N:A;Al;;;". There is no FN line and no UID.
QString card(const QString& first, const QString& last)
{
    return QStringLiteral("BEGIN:VCARD\nVERSION:3.0\nN:%1;%2;;;\nEND:VCARD\n").arg(last, first);
}

// ASSERT_TRUE returns from the function it stands in, so this one has to return void; the calling
// test continues after a failure. The file is closed on return, so a reload right after sees the
// full content.
void writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// The extra text goes directly before END:VCARD, so it must be empty or end with a line break.
QString cardOf(const QString& name, const QString& extra)
{
    return QStringLiteral("BEGIN:VCARD\nVERSION:3.0\nFN:%1\n%2END:VCARD\n").arg(name, extra);
}

// The people of the files, written anew into the folder and read together.
QList<Person> peopleOf(const QString& folder, const QStringList& files)
{
    // Clears the files of the previous call; otherwise a reading with fewer files would still find
    // the old f1.vcf or f2.vcf.
    QDir(folder).removeRecursively();
    for (int i = 0; i < files.size(); ++i)
        writeFile(QDir(folder).filePath(QStringLiteral("f%1.vcf").arg(i)), files[i].toUtf8());
    ContactStore store(folder);
    store.reload();
    return store.people();
}

// Keeps the order of the store, so a comparison with it checks the reading order as well.
QStringList lastNames(const ContactStore& store)
{
    QStringList names;
    for (const Person& person : store.people())
        names.append(person.lastName);
    return names;
}

} // namespace

class ContactStoreTest : public VelkTest {};

TEST_F(ContactStoreTest, TheFolderIsTheUsersDataFolderUnderContacts)
{
    // qgetenv gives a null array for an unset variable and an empty one for a variable set to
    // nothing. The isNull test below relies on this to restore either state for the tests that
    // follow.
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", homePath().toUtf8());
    EXPECT_EQ(ContactStore::desktopContactsFolder(), QDir(homePath()).filePath(QStringLiteral("contacts")));
    if (previous.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", previous);
}

TEST_F(ContactStoreTest, ReadsTheFolderBelowByNameThenTheAddedFilesOnce)
{
    const QString folder = pathInHome(QStringLiteral("contacts"));
    writeFile(QDir(folder).filePath(QStringLiteral("b.vcf")), card("Bea", "B").toUtf8());
    // The upper-case ending must count as a card file, and the two cards in it must keep their
    // order.
    writeFile(QDir(folder).filePath(QStringLiteral("a.VCF")), (card("Al", "A") + card("Ann", "A2")).toUtf8());
    writeFile(QDir(folder).filePath(QStringLiteral("book/c.vcard")), card("Cy", "C").toUtf8());
    // Holds a valid card, so the missing "N" below shows that the file name ending decides what is
    // read.
    writeFile(QDir(folder).filePath(QStringLiteral("notes.txt")), card("No", "N").toUtf8());
    const QString added = pathInHome(QStringLiteral("elsewhere/d.vcf"));
    writeFile(added, card("Di", "D").toUtf8());

    ContactStore store(folder);
    store.addFile(added);
    store.addFile(added);
    // This file lies in the folder already. It still counts as an added file, hence the 2 further
    // down, but its person must appear only once.
    store.addFile(QDir(folder).filePath(QStringLiteral("b.vcf")));
    store.reload();
    // Files of the folder come first, sorted by path with the subfolder included, then the added
    // file with D.
    EXPECT_EQ(lastNames(store), QStringList({"A", "A2", "B", "C", "D"}));
    EXPECT_TRUE(store.problems().isEmpty()) << qPrintable(store.problems().join(u'\n'));
    EXPECT_EQ(store.addedFiles().size(), 2);

    // A reload reads the files as they are now.
    QFile::remove(QDir(folder).filePath(QStringLiteral("b.vcf")));
    store.reload();
    EXPECT_EQ(lastNames(store), QStringList({"A", "A2", "C", "D"}));
}

TEST_F(ContactStoreTest, AHugeFileIsRefusedByNameAndTheOthersAreStillRead)
{
    const QString folder = pathInHome(QStringLiteral("contacts"));
    writeFile(QDir(folder).filePath(QStringLiteral("a.vcf")), card("Al", "A").toUtf8());
    const QString huge = QDir(folder).filePath(QStringLiteral("huge.vcf"));
    writeFile(huge, card("Hu", "H").toUtf8());
    {
        QFile file(huge);
        // The file starts with a valid card and is then extended to 50 MB, so a missing "H" means
        // that the whole file was refused and not just its tail.
        ASSERT_TRUE(file.resize(50LL * 1024 * 1024));
    }
    const QString empty = QDir(folder).filePath(QStringLiteral("empty.vcf"));
    // The file has text but no card, and that counts as a problem too.
    writeFile(empty, "not a card");
    ContactStore store(folder);
    store.addFile(pathInHome(QStringLiteral("missing.vcf")));
    // Added before the file exists: addFile takes the path, and the file only has to be there when
    // reload runs.
    store.addFile(QDir(folder).filePath(QStringLiteral("z.vcf")));
    writeFile(QDir(folder).filePath(QStringLiteral("z.vcf")), card("Zed", "Z").toUtf8());
    store.reload();
    EXPECT_EQ(lastNames(store), QStringList({"A", "Z"}));
    const QStringList problems = store.problems();
    // One problem each for the huge file, the file without a card and the missing one; a.vcf and
    // z.vcf must add none.
    ASSERT_EQ(problems.size(), 3) << qPrintable(problems.join(u'\n'));
    EXPECT_TRUE(problems.filter(huge).value(0).contains(QStringLiteral("larger than 20 MB")));
    EXPECT_EQ(problems.filter(empty).size(), 1);
    EXPECT_EQ(problems.filter(QStringLiteral("missing.vcf")).size(), 1);
}

// A card without a UID is known by the name on it, and by its e-mail or phone only beside a card of the same
// name: a person keeps the id from one reading to the next whatever the list around the card does.
TEST_F(ContactStoreTest, ACardWithoutUidKeepsItsIdWhateverTheListAroundItDoes)
{
    const QString folder = pathInHome(QStringLiteral("contacts"));
    const QString ann = cardOf("Ann Lee", "ADR;TYPE=home:;;1 Oak St;Ayr;;1000;\n");
    const QString annMoved = cardOf("Ann Lee", "ADR;TYPE=home:;;9 Elm Rd;Troon;;2000;\n");
    const QString bo = cardOf("Bo Ray", "TEL:555 01\n");
    const QString twinMail = cardOf("Cy Tan", "EMAIL:cy@one.example\n");
    const QString twinPhone = cardOf("Cy Tan", "TEL:+44 555 02\n");
    const QString withUid = cardOf("Di Fox", "UID:card-7\n");
    // Reads the files and maps each person to an id, checking on the way that neither a key nor an
    // id occurs twice.
    const auto idsOf = [&](const QStringList& files) {
        QMap<QString, QString> ids; // by name and first e-mail or phone
        for (const Person& person : peopleOf(folder, files)) {
            const QString key =
                person.displayName() + u'|' + person.emails.value(0).value + person.phones.value(0).value;
            EXPECT_FALSE(ids.contains(key)) << qPrintable(key);
            EXPECT_FALSE(ids.values().contains(person.uniqueId)) << qPrintable(key);
            ids.insert(key, person.uniqueId);
        }
        return ids;
    };

    const QMap<QString, QString> first = idsOf({bo + ann + twinMail + twinPhone + withUid});
    ASSERT_EQ(first.size(), 5);
    // A UID on the card is used unchanged as the id.
    EXPECT_EQ(first.value("Di Fox|"), QStringLiteral("card-7"));
    // Each case is compared with the first reading, not with the case before it. The third also
    // swaps the two Cy Tan cards, so their ids cannot rest on which of them comes first.
    const struct {
        const char* change;
        QStringList files;
    } changes[] = {
        {"the same file read again", {bo + ann + twinMail + twinPhone + withUid}},
        {"a card before them deleted", {ann + twinMail + twinPhone + withUid}},
        {"a card added before them", {cardOf("Al New", {}) + bo + ann + twinPhone + twinMail + withUid}},
        {"the street changed", {bo + annMoved + twinMail + twinPhone + withUid}},
        {"the cards spread over files", {withUid + twinPhone, twinMail + ann, bo}},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        const QMap<QString, QString> again = idsOf(c.files);
        for (auto it = again.cbegin(); it != again.cend(); ++it) {
            // Only people known from the first reading are compared; the new Al has no earlier id
            // to keep.
            if (first.contains(it.key())) {
                EXPECT_EQ(it.value().toStdString(), first.value(it.key()).toStdString())
                    << qPrintable(it.key());
            }
        }
    }
}

// A namesake without a UID that comes or goes, before the card or after it, leaves the card's id as it was,
// and with it the names of the person's merge copies: cards with e-mail or phone are told apart by it, and a
// namesake without either that is added after the card by its addresses.
TEST_F(ContactStoreTest, ANamesakeAddedOrDeletedLeavesTheIdOfTheCardThatStays)
{
    const QString folder = pathInHome(QStringLiteral("contacts"));
    const QString elodie = cardOf("\u00c9lodie Kowalski", "ADR:;;1 Rue Haute;Lyon;;69001;\n");
    const QString elodieToo = cardOf("\u00c9lodie Kowalski", "ADR:;;8 Quai Bas;Lyon;;69002;\n");
    const QString elodieThird = cardOf("\u00c9lodie Kowalski", "ADR:;;3 Place Neuve;Lyon;;69003;\n");
    const QString cyMail = cardOf("Cy Tan", "EMAIL:cy@one.example\n");
    const QString cyPhone = cardOf("Cy Tan", "TEL:+44 555 02\n");
    // The id of every card, by the card's text.
    const auto idsOf = [&](const QStringList& cards) {
        QMap<QString, QString> ids;
        // All cards go into one file, so the person at position i comes from card i, and the card
        // text can serve as the key.
        const QList<Person> people = peopleOf(folder, {cards.join(QString())});
        for (int i = 0; i < people.size(); ++i) {
            EXPECT_FALSE(ids.values().contains(people[i].uniqueId)) << i;
            ids.insert(cards.value(i), people[i].uniqueId);
        }
        return ids;
    };
    // In the third case the last card moves from third to second place among its namesakes and
    // must still keep its id, so a mere count of namesakes would not do.
    const struct {
        const char* change;
        QStringList before;
        QStringList after;
    } changes[] = {
        {"a namesake without e-mail added after the card", {elodie}, {elodie, elodieToo}},
        {"the namesake deleted again", {elodie, elodieToo}, {elodie}},
        {"a namesake between two deleted", {elodie, elodieToo, elodieThird}, {elodie, elodieThird}},
        {"a namesake with a phone added before the card", {cyMail}, {cyPhone, cyMail}},
        {"the namesake with a phone deleted", {cyPhone, cyMail}, {cyMail}},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        const QMap<QString, QString> before = idsOf(c.before);
        const QMap<QString, QString> after = idsOf(c.after);
        for (const QString& card : c.after) {
            // A card that is only in the second list has nothing to be compared with.
            if (before.contains(card)) {
                EXPECT_EQ(after.value(card).toStdString(), before.value(card).toStdString());
            }
        }
    }
}

// The reading of a sheet runs on a worker: it counts the files as it goes, and the people reach the GUI
// thread through the job's signals.
TEST_F(ContactStoreTest, AReadJobCountsTheFilesAndHandsThePeopleToTheGuiThread)
{
    const QString folder = pathInHome(QStringLiteral("contacts"));
    for (const char* name : {"a", "b", "c"})
        writeFile(QDir(folder).filePath(QStringLiteral("%1.vcf").arg(QLatin1String(name))),
                  card(QStringLiteral("First"), QString::fromLatin1(name).toUpper()).toUtf8());
    const QString added = pathInHome(QStringLiteral("elsewhere/d.vcf"));
    writeFile(added, card("Dee", "D").toUtf8());

    // The job gets no start call, so constructing it is enough to set the reading going. The
    // handlers are connected before the wait, and the first count, {0, 4}, is expected to reach
    // them.
    ContactReadJob job(folder, {added});
    QList<std::pair<int, int>> counts;
    QList<Person> people;
    bool onGuiThread = false;
    QObject::connect(&job, &ContactReadJob::progress, [&](int read, int total) {
        counts.append({read, total});
    });
    // A lambda connected without a context object runs in the thread that emits the signal, so the
    // thread seen here is the one where the job emits finished.
    QObject::connect(&job, &ContactReadJob::finished, [&](const ContactStore::Contents& contents) {
        people = contents.people;
        onGuiThread = QThread::currentThread() == qApp->thread();
    });
    // The handlers write to local variables without a lock, which holds up because the signals
    // arrive on this same thread while it waits.
    ASSERT_TRUE(waitUntil([&] { return !people.isEmpty(); }));
    EXPECT_TRUE(onGuiThread);
    // The total of 4 is three files of the folder plus the added one. A count of 0 comes before
    // the first file, then one after each.
    EXPECT_EQ(counts, (QList<std::pair<int, int>>{{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}}));
    ContactStore store(folder);
    // Puts the people into a store without a reload; the second member, left empty here, is passed
    // along with them.
    store.setContents({people, {}});
    EXPECT_EQ(lastNames(store), QStringList({"A", "B", "C", "D"}));
}
