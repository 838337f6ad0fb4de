#include "platform/contacts/ContactStore.h"
#include "support/VelkTest.h"

#include <QDir>
#include <QFile>

// The people of the desktop's vCard folder and of files added for the run.

namespace {

QString card(const QString& first, const QString& last)
{
    return QStringLiteral("BEGIN:VCARD\nVERSION:3.0\nN:%1;%2;;;\nEND:VCARD\n").arg(last, first);
}

void writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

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
    writeFile(QDir(folder).filePath(QStringLiteral("a.VCF")), (card("Al", "A") + card("Ann", "A2")).toUtf8());
    writeFile(QDir(folder).filePath(QStringLiteral("book/c.vcard")), card("Cy", "C").toUtf8());
    writeFile(QDir(folder).filePath(QStringLiteral("notes.txt")), card("No", "N").toUtf8());
    const QString added = pathInHome(QStringLiteral("elsewhere/d.vcf"));
    writeFile(added, card("Di", "D").toUtf8());

    ContactStore store(folder);
    store.addFile(added);
    store.addFile(added);
    store.addFile(QDir(folder).filePath(QStringLiteral("b.vcf")));
    store.reload();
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
        ASSERT_TRUE(file.resize(50LL * 1024 * 1024));
    }
    const QString empty = QDir(folder).filePath(QStringLiteral("empty.vcf"));
    writeFile(empty, "not a card");
    ContactStore store(folder);
    store.addFile(pathInHome(QStringLiteral("missing.vcf")));
    store.addFile(QDir(folder).filePath(QStringLiteral("z.vcf")));
    writeFile(QDir(folder).filePath(QStringLiteral("z.vcf")), card("Zed", "Z").toUtf8());
    store.reload();
    EXPECT_EQ(lastNames(store), QStringList({"A", "Z"}));
    const QStringList problems = store.problems();
    ASSERT_EQ(problems.size(), 3) << qPrintable(problems.join(u'\n'));
    EXPECT_TRUE(problems.filter(huge).value(0).contains(QStringLiteral("larger than 20 MB")));
    EXPECT_EQ(problems.filter(empty).size(), 1);
    EXPECT_EQ(problems.filter(QStringLiteral("missing.vcf")).size(), 1);
}
