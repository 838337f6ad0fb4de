/*
 * Checks the helpers that turn user text into mail header values: address and line break tests,
 * encoded words for text beyond ASCII, and mailboxes made of a name and an address. The common
 * rule is that a value must not be able to add a recipient or a header line.
 */
#include "platform/transfer/MailHeaders.h"

#include <gtest/gtest.h>

#include <QList>

// Just one bare address passes. Lists, display names, line breaks, a doubled or missing "@", an
// empty side and non-ASCII letters are all turned down.
TEST(MailHeadersTest, OneAddress)
{
    const struct {
        const char* address;
        bool one;
    } cases[] = {
        {"a@x", true},         {"first.last+tag@mail.example.org", true},
        {"", false},           {"ax", false},
        {"a@x, b@x", false},   {"a@x,b@x", false},
        {"Name <a@x>", false}, {"a@x\r\nBcc: c@x", false},
        {"a@x\n", false},      {"a@@x", false},
        {"@x", false},         {"a@", false},
        {"ä@x", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MailHeaders::isOneAddress(QString::fromUtf8(c.address)), c.one) << c.address;
}

TEST(MailHeadersTest, LineBreaks)
{
    EXPECT_FALSE(MailHeaders::hasLineBreak(QStringLiteral("Summer news")));
    EXPECT_TRUE(MailHeaders::hasLineBreak(QStringLiteral("Summer\nnews")));
    EXPECT_TRUE(MailHeaders::hasLineBreak(QStringLiteral("Summer\rnews")));
}

TEST(MailHeadersTest, EncodedWords)
{
    EXPECT_EQ(MailHeaders::encodedText(QStringLiteral("Plain subject")), QByteArray("Plain subject"));
    EXPECT_EQ(MailHeaders::encodedText(QStringLiteral("Grüße")), QByteArray("=?UTF-8?B?R3LDvMOfZQ==?="));
    // A long text becomes several words, none longer than 75 characters, no character split.
    const QString longText = QString(40, QChar(0x00e9)) + QStringLiteral("😀") + QString(40, QChar(0x00e9));
    // The text is 80 + 4 + 80 = 164 bytes in UTF-8. A word of 75 characters has 63 left for
    // Base64, which holds at most 45 bytes, so at least four words are needed.
    const QList<QByteArray> words = MailHeaders::encodedText(longText).split('\n');
    ASSERT_GT(words.size(), 1);
    QString decoded;
    for (QByteArray word : words) {
        // Trimming removes the white space that folding leaves around each word.
        word = word.trimmed();
        EXPECT_LE(word.size(), 75);
        ASSERT_TRUE(word.startsWith("=?UTF-8?B?") && word.endsWith("?="));
        // The prefix "=?UTF-8?B?" is 10 characters and "?=" is 2, so the Base64 part is the size
        // less 12.
        const QByteArray bytes = QByteArray::fromBase64(word.mid(10, word.size() - 12));
        // A character cut in two would decode to a replacement character and not give the same
        // bytes again.
        EXPECT_EQ(QString::fromUtf8(bytes).toUtf8(), bytes);
        decoded += QString::fromUtf8(bytes);
    }
    EXPECT_EQ(decoded, longText);
}

TEST(MailHeadersTest, Mailboxes)
{
    EXPECT_EQ(MailHeaders::mailbox({}, QStringLiteral("a@x")), QByteArray("a@x"));
    // An ASCII name is put in quotes with its inner quotes escaped; the non-ASCII name below
    // becomes an encoded word without quotes.
    EXPECT_EQ(MailHeaders::mailbox(QStringLiteral("Ann \"A\" Lee"), QStringLiteral("a@x")),
              QByteArray("\"Ann \\\"A\\\" Lee\" <a@x>"));
    EXPECT_EQ(MailHeaders::mailbox(QStringLiteral("Zoë"), QStringLiteral("a@x")),
              QByteArray("=?UTF-8?B?Wm/Dqw==?= <a@x>"));
}
