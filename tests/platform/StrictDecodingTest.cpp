/*
 * Hands raw bytes and the name of an encoding to StrictDecoding::decode and expects either the
 * whole text or nullopt, without replacement characters or a partial result.
 */
#include "platform/StrictDecoding.h"

#include <gtest/gtest.h>

namespace {

TEST(StrictDecodingTest, TextDecodesOnlyWhenEveryByteIsValidInTheEncoding)
{
    // Lengths are given where the bytes hold NULs, which would end a C string early. The failures
    // include a sequence cut short ("\xC3"), half a UTF-16 unit (5 bytes), a high surrogate
    // followed by "A" and an unknown encoding.
    const struct {
        const char* encoding;
        QByteArray bytes;
        std::optional<QString> text;
    } cases[] = {
        {"UTF-8", "caf\xC3\xA9", QStringLiteral("caf\u00E9")},
        {"UTF-8", "caf\xE9", std::nullopt},
        {"UTF-8", "\xC3", std::nullopt},
        {"UTF-16",
         QByteArray("\xFF\xFE"
                    "a\0b\0",
                    6),
         QStringLiteral("ab")},
        {"UTF-16", QByteArray("\xFE\xFF\0a\0b", 6), QStringLiteral("ab")},
        {"UTF-16",
         QByteArray("\xFF\xFE"
                    "a\0b",
                    5),
         std::nullopt},
        {"UTF-16", QByteArray("\xFF\xFE\x00\xD8\x41\x00", 6), std::nullopt},
        {"WINDOWS-1251", "\xCF\xF0\xE8", QStringLiteral("\u041F\u0440\u0438")},
        {"WINDOWS-1251", "a\x98", std::nullopt},
        {"GB18030", "\xC4\xE3\xBA\xC3", QStringLiteral("\u4F60\u597D")},
        {"GB18030", "\x81\x20", std::nullopt},
        {"ASCII", "plain", QStringLiteral("plain")},
        {"ASCII", "caf\xC3\xA9", std::nullopt},
        {"NO-SUCH-ENCODING", "plain", std::nullopt},
    };
    for (const auto& c : cases) {
        // In hex, as the bytes need not be valid text.
        SCOPED_TRACE(std::string(c.encoding) + " " + c.bytes.toHex().toStdString());
        EXPECT_EQ(StrictDecoding::decode(c.bytes, c.encoding), c.text);
    }
}

} // namespace
