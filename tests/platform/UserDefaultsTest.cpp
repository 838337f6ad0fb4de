/*
 * Exercises the settings store against real files: which file a product uses, how values of
 * different types come back, when the file is written and who may read it. The tests share one
 * UserDefaults object, and its current storage file decides what reads and writes touch. Where a
 * test looks at the file after setting values, it calls synchronize() first, as the values need
 * not be on the disk before that.
 */
#include "platform/UserDefaults.h"
#include "support/VelkTest.h"

#include <QFile>
#include <QFileInfo>

namespace {

class UserDefaultsTest : public VelkTest {
protected:
    // A reference to the shared object, not a store of its own, so a test that changes the storage
    // file changes it for everyone using standard().
    UserDefaults& defaults = UserDefaults::standard();
};

// Each product keeps its own file; the first run of a product takes over what the shared file held, once,
// and leaves the shared file as it was.
TEST_F(UserDefaultsTest, EachProductKeepsItsOwnFileStartingFromTheSharedOne)
{
    EXPECT_EQ(UserDefaults::sharedStorageFile(), homePath() + "/config/Velk/defaults.ini");
    EXPECT_EQ(UserDefaults::productStorageFile("com.velk.htmlvelkpro"),
              homePath() + "/config/Velk/com.velk.htmlvelkpro.ini");
    // The shared file is filled first, as useProductStorage() takes its starting values from
    // there.
    defaults.setStorageFile(UserDefaults::sharedStorageFile());
    defaults.setObject(QStringLiteral("ftp.example.com"), "server");
    defaults.setObject(QVariantList{QVariantMap{{"name", "Friends"}}}, "savedMailingListArray");
    // Brings the values to the disk, so the bytes read next are the finished file that the end of
    // the test compares with.
    defaults.synchronize();
    QFile shared(UserDefaults::sharedStorageFile());
    ASSERT_TRUE(shared.open(QIODevice::ReadOnly));
    const QByteArray sharedBytes = shared.readAll();
    shared.close();

    defaults.useProductStorage("com.velk.htmlvelkpro");
    EXPECT_EQ(defaults.storageFile(), UserDefaults::productStorageFile("com.velk.htmlvelkpro"));
    EXPECT_EQ(defaults.stringForKey("server"), "ftp.example.com");
    EXPECT_EQ(defaults.arrayForKey("savedMailingListArray").size(), 1);
    // Goes to the file of this product alone: the next product must still start from
    // "ftp.example.com".
    defaults.setObject(QStringLiteral("ftp.velk.test"), "server");
    defaults.synchronize();

    defaults.useProductStorage("com.velk.quarnelpro");
    EXPECT_EQ(defaults.stringForKey("server"), "ftp.example.com");
    // The shared file still holds "server", so a takeover repeated at each switch would bring the
    // value back and fail the check for null below.
    defaults.removeObject("server");
    defaults.synchronize();

    // Taken over once: a value the product removed stays removed.
    defaults.useProductStorage("com.velk.htmlvelkpro");
    EXPECT_EQ(defaults.stringForKey("server"), "ftp.velk.test");
    defaults.useProductStorage("com.velk.quarnelpro");
    EXPECT_TRUE(defaults.stringForKey("server").isNull());
    // Compared as a whole, so a single bit for the group or for others fails it.
    EXPECT_EQ(QFileInfo(defaults.storageFile()).permissions(),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                  QFileDevice::WriteUser);

    ASSERT_TRUE(shared.open(QIODevice::ReadOnly));
    EXPECT_EQ(shared.readAll(), sharedBytes);
    // Without a shared file a product starts empty.
    ASSERT_TRUE(QFile::remove(UserDefaults::sharedStorageFile()));
    // Needs a product not used before, since the other two already have files of their own.
    defaults.useProductStorage("com.velk.waterSnibbet");
    EXPECT_FALSE(defaults.objectForKey("savedMailingListArray").isValid());
}

TEST_F(UserDefaultsTest, MissingKeysAnswerNothingZeroOrNo)
{
    // Invalid and null mean that nothing is there, which the numbers can not express: a missing
    // integer and a stored 0 both read as 0.
    EXPECT_FALSE(defaults.objectForKey("missing").isValid());
    EXPECT_TRUE(defaults.stringForKey("missing").isNull());
    EXPECT_EQ(defaults.integerForKey("missing"), 0);
    EXPECT_EQ(defaults.doubleForKey("missing"), 0.0);
    EXPECT_FALSE(defaults.boolForKey("missing"));
    EXPECT_TRUE(defaults.arrayForKey("missing").isEmpty());
    EXPECT_TRUE(defaults.dictionaryForKey("missing").isEmpty());
}

TEST_F(UserDefaultsTest, TypedValuesSurviveTheFile)
{
    defaults.setInteger(2000, "SorrelMaxImageSize");
    defaults.setObject(QStringLiteral("PNG"), "SorrelImageType");
    defaults.setBool(true, "SorrelSetRetinaFlag");
    defaults.setDouble(0.75, "ratio");
    // The two lists are edge cases of a text file: one entry must not come back as bare text, and
    // no entries must not come back as a missing key.
    defaults.setObject(QStringList{"only"}, "oneEntry");
    defaults.setObject(QVariantList{}, "empty");
    defaults.setObject(QVariantMap{{"host", "ftp.example.com"}, {"port", 21}}, "account");
    defaults.synchronize();

    // A second store over the same file sees what the first one wrote.
    const QString file = defaults.storageFile();
    defaults.setStorageFile(pathInHome("elsewhere.ini"));
    defaults.setStorageFile(file);

    EXPECT_EQ(defaults.integerForKey("SorrelMaxImageSize"), 2000);
    EXPECT_EQ(defaults.stringForKey("SorrelImageType"), "PNG");
    EXPECT_TRUE(defaults.boolForKey("SorrelSetRetinaFlag"));
    // A stored true also answers as the number 1.
    EXPECT_EQ(defaults.integerForKey("SorrelSetRetinaFlag"), 1);
    EXPECT_DOUBLE_EQ(defaults.doubleForKey("ratio"), 0.75);
    EXPECT_EQ(defaults.stringArrayForKey("oneEntry"), QStringList{"only"});
    EXPECT_TRUE(defaults.objectForKey("empty").isValid());
    EXPECT_TRUE(defaults.arrayForKey("empty").isEmpty());
    // toInt() takes the port as a number or as text, so the test does not fix which of them the
    // file gives back.
    EXPECT_EQ(defaults.dictionaryForKey("account").value("port").toInt(), 21);
}

TEST_F(UserDefaultsTest, TextIsReadByItsLeadingNumber)
{
    defaults.setObject(QStringLiteral("12.5"), "text");
    // The fraction is cut off. QString::toInt() would give 0 for "12.5", as it accepts whole
    // integers only, so the leading number has to be read another way.
    EXPECT_EQ(defaults.integerForKey("text"), 12);
    EXPECT_DOUBLE_EQ(defaults.doubleForKey("text"), 12.5);
    EXPECT_TRUE(defaults.boolForKey("text"));
    defaults.setObject(QStringLiteral("abc"), "text");
    // Text without a leading number counts as zero, and so as false.
    EXPECT_EQ(defaults.integerForKey("text"), 0);
    EXPECT_FALSE(defaults.boolForKey("text"));
    // A list is not turned into text, even when it holds a single string.
    defaults.setObject(QVariantList{"a"}, "list");
    EXPECT_TRUE(defaults.stringForKey("list").isNull());
}

TEST_F(UserDefaultsTest, RegisteredDefaultsAnswerUntilAValueIsStored)
{
    defaults.registerDefaults({{"SorrelImageType", "JPEG"}});
    EXPECT_EQ(defaults.stringForKey("SorrelImageType"), "JPEG");
    // The stored value hides the registered one without replacing it, so removing it brings back
    // "JPEG" and not null.
    defaults.setObject(QStringLiteral("PNG"), "SorrelImageType");
    EXPECT_EQ(defaults.stringForKey("SorrelImageType"), "PNG");
    defaults.removeObject("SorrelImageType");
    EXPECT_EQ(defaults.stringForKey("SorrelImageType"), "JPEG");
}

// A launch stores the same few values every time; rewriting the file for them cost each launch a sync to
// the disk. The file below is laid out as the settings would never write it, so a rewrite shows.
TEST_F(UserDefaultsTest, StoringTheValueTheFileHoldsLeavesTheFileAsItIs)
{
    const QString file = pathInHome("kept.ini");
    // An INI file holds text, so the integer 1 and the bool true set below have to be recognised
    // as the "1" and "true" already there.
    const QByteArray written = "[General]\nSorrelSetRetinaFlag = 1\nSorrelImageType = PNG\nsaved = true\n";
    {
        QFile kept(file);
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
        kept.write(written);
    }
    // Reads the disk directly, because asking defaults would give the same values whether or not
    // the file was rewritten.
    const auto contents = [&file] {
        QFile kept(file);
        return kept.open(QIODevice::ReadOnly) ? kept.readAll() : QByteArray();
    };
    defaults.setStorageFile(file);
    defaults.setInteger(1, "SorrelSetRetinaFlag");
    defaults.setObject(QStringLiteral("PNG"), "SorrelImageType");
    defaults.setBool(true, "saved");
    defaults.synchronize();
    EXPECT_EQ(contents(), written);

    // A value that differs must still be written, and the entries not touched must survive that
    // rewrite.
    defaults.setInteger(0, "SorrelSetRetinaFlag");
    defaults.synchronize();
    EXPECT_NE(contents(), written);
    EXPECT_EQ(defaults.integerForKey("SorrelSetRetinaFlag"), 0);
    EXPECT_EQ(defaults.stringForKey("SorrelImageType"), "PNG");
}

} // namespace

namespace {

QFileDevice::Permissions ownerOnly()
{
    return QFileDevice::ReadOwner | QFileDevice::WriteOwner;
}

// Gives a value that equals ownerOnly() just when the owner may read and write but not execute,
// and the group and others may do nothing.
QFileDevice::Permissions permissionsOf(const QString& path)
{
    // The user bits repeat the owner bits when the process owns the file; only the four classes matter.
    return QFileInfo(path).permissions() &
           (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
            QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
}

// Adds nothing to the fixture; it gives the permission tests a suite name of their own.
class UserDefaultsFileTest : public UserDefaultsTest {};

// The file holds "password", "mailPassword" and the saved accounts: only its owner may read it, from its
// first write on and after every rewrite.
TEST_F(UserDefaultsFileTest, TheFileIsReadableByItsOwnerOnlyAfterEveryWrite)
{
    const QString file = pathInHome("private/defaults.ini");
    defaults.setStorageFile(file);
    defaults.setObject(QStringLiteral("first secret"), "password");
    defaults.synchronize();
    EXPECT_EQ(permissionsOf(file), ownerOnly());
    defaults.setObject(QStringLiteral("second secret"), "mailPassword");
    // The second write is checked on its own, since a rewrite that puts a new file in place would
    // bring new permissions with it.
    defaults.synchronize();
    EXPECT_EQ(permissionsOf(file), ownerOnly());
    EXPECT_EQ(defaults.stringForKey("password"), "first secret");
}

TEST_F(UserDefaultsFileTest, AnExistingOpenFileIsClosedToOthers)
{
    const QString file = pathInHome("old.ini");
    {
        // The block closes the file at its end, so the text is on the disk before defaults takes
        // the file up.
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("[General]\npassword=kept\n");
    }
    // Set outright, so the file starts out readable by the group and others whatever the umask.
    QFile::setPermissions(file, ownerOnly() | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    defaults.setStorageFile(file);
    // Checked before anything is written: taking the file up has to be enough to close it to
    // others.
    EXPECT_EQ(permissionsOf(file), ownerOnly());
    EXPECT_EQ(defaults.stringForKey("password"), "kept");
    defaults.setObject(QStringLiteral("new"), "password");
    defaults.synchronize();
    EXPECT_EQ(permissionsOf(file), ownerOnly());
}

} // namespace
