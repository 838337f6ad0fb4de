/*
 * Checks the rules for the values of an FTP account: how typed text is cleaned up, how the
 * connection type maps to a segment index and back, and when a mode counts as passive. The later
 * tests go through stored state, where saveAccount adds to or updates the list that savedAccounts
 * reads and chooseAccount copies one account into UserDefaults. Those tests count from an empty
 * list, so stored accounts must not carry over from one test to the next.
 */
#include "publish/ftp/FTPAccount.h"

#include "platform/UserDefaults.h"
#include "support/VelkTest.h"

namespace {

using namespace FTPAccount;

struct TextCase {
    const char* in;
    const char* out;
};

// The separators go before the spaces do. In "/www/ " the last character is a space, so only the
// leading slash is dropped and the result is "www/", not "www".
TEST(FTPAccountRules, PathChecksDropOneSeparatorAtEachEndThenEverySpace)
{
    const TextCase cases[] = {
        {"//www//", "/www/"},
        {"/www/ ", "www/"},
        {"/my host/", "myhost"},
        {"\\public_html\\", "public_html"},
        {"", ""},
        {"/", ""},
        {"ftp.example.com", "ftp.example.com"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(pathChecks(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

// Spaces inside a folder name survive here, unlike in pathChecks: "/my host/" gives "my host"
// instead of "myhost". The order is the same, so a slash hidden behind a trailing space stays.
TEST(FTPAccountRules, FolderChecksDropOneSeparatorAtEachEndAndTheOuterSpaces)
{
    const TextCase cases[] = {
        {"//www//", "/www/"},         {"/www/ ", "www/"}, {"/my host/", "my host"},
        {" café site ", "café site"}, {"", ""},           {"/", ""},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(folderChecks(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

// "httpbin.org" shows that beginning with the letters http is not enough to count as having a
// scheme. The schemes are recognised in mixed case and left as typed, and "abcd" comes back
// unchanged although it has none.
TEST(FTPAccountRules, URLCheckGivesASchemeOnlyToAddressesWithoutOne)
{
    const TextCase cases[] = {
        {"x.com", "http://x.com"},
        {"httpbin.org", "http://httpbin.org"},
        {"abcd", "abcd"},
        {"HTTP://x", "HTTP://x"},
        {"https://a", "https://a"},
        {"http://a.b", "http://a.b"},
        {"Https://a.b", "Https://a.b"},
        {"", ""},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(URLCheck(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

// The filter does not judge the text: "2a1 b" becomes "21". Refusing such a port is up to the
// caller.
TEST(FTPAccountRules, PortFilterKeepsTheDigitsInOrder)
{
    const TextCase cases[] = {{"2a1 b", "21"}, {"abc", ""}, {" 2 2 ", "22"}, {"990", "990"}, {"", ""}};
    for (const TextCase& c : cases)
        EXPECT_EQ(portFilter(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(FTPAccountRules, SegmentsAndModes)
{
    EXPECT_EQ(connectionTypeForSegment(0), "FTP");
    EXPECT_EQ(connectionTypeForSegment(1), "SFTP");
    EXPECT_EQ(connectionTypeForSegment(2), "FTPS");
    // An index outside the three segments falls back to FTP.
    EXPECT_EQ(connectionTypeForSegment(-1), "FTP");
    EXPECT_EQ(segmentForConnectionType("FTPS"), 2);
    EXPECT_EQ(segmentForConnectionType("SFTP"), 1);
    // The type is matched by exact case, so "ftps" is unknown and gives segment 0, as a null
    // string does.
    EXPECT_EQ(segmentForConnectionType("ftps"), 0);
    EXPECT_EQ(segmentForConnectionType(QString()), 0);
    EXPECT_TRUE(isPassive(QString()));
    // Of these values just the exact text "Active" turns passive mode off; a missing or
    // differently written mode stays passive.
    EXPECT_TRUE(isPassive("active"));
    EXPECT_FALSE(isPassive("Active"));
}

class SavedAccountsTest : public VelkTest {
protected:
    static QVariantMap account(const QString& port = QStringLiteral("21"),
                               const QString& password = QStringLiteral("one"))
    {
        return {{kServer, "ftp.example.com"},     {kRemotePath, "www"},    {kUsername, "me"},
                {kBaseURL, "http://example.com"}, {kPortNumber, port},     {kPassword, password},
                {kConnectionMode, kPassive},      {kConnectionType, "FTP"}};
    }
};

TEST_F(SavedAccountsTest, OneAccountIsKeptOnceAndAnotherPortMakesASecond)
{
    EXPECT_TRUE(saveAccount(account()));
    // The result tells whether the list changed, so saving an identical account gives false.
    EXPECT_FALSE(saveAccount(account()));
    EXPECT_EQ(savedAccounts().size(), 1);
    EXPECT_TRUE(saveAccount(account(QStringLiteral("2121"))));
    ASSERT_EQ(savedAccounts().size(), 2);
    EXPECT_EQ(savedAccounts().at(1).toMap().value(kPortNumber).toString(), "2121");
}

// An account saved again with a new password (or base URL) keeps one record, holding the new values: the
// old ones would log in with a stale password when the account is chosen later.
TEST_F(SavedAccountsTest, ANewPasswordOrBaseURLUpdatesTheRecord)
{
    saveAccount(account(QStringLiteral("2121")));
    saveAccount(account());
    // Same server, user and port as the second record, so this save must replace that one and
    // leave the 2121 record at index 0 alone.
    QVariantMap changed = account(QStringLiteral("21"), QStringLiteral("two"));
    changed.insert(kBaseURL, "https://example.org");
    EXPECT_TRUE(saveAccount(changed));
    const QVariantList saved = savedAccounts();
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved.at(0).toMap().value(kPortNumber).toString(), "2121");
    EXPECT_EQ(saved.at(1).toMap().value(kPassword).toString(), "two");
    EXPECT_EQ(saved.at(1).toMap().value(kBaseURL).toString(), "https://example.org");
}

TEST_F(SavedAccountsTest, ChoosingWritesTheEightKeys)
{
    QVariantMap chosen = account();
    // FTPS and Active differ from what a missing type or mode falls back to, so the stored values
    // must come from the chosen account.
    chosen.insert(kConnectionType, "FTPS");
    chosen.insert(kConnectionMode, kActive);
    chooseAccount(chosen);
    for (const QString& key : keys())
        EXPECT_EQ(UserDefaults::standard().stringForKey(key), chosen.value(key).toString())
            << key.toStdString();
}

} // namespace
