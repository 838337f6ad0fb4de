/*
 * Pins down how page text is turned into file bytes and back, by comparing the raw bytes on disk
 * as well as the text read from them. ASCII stays plain unless the page declares UTF-16, a
 * declared charset is used when it can hold the text, and other text falls back to little-endian
 * UTF-16 with a mark. A null string means unreadable or missing, while an empty one means an empty
 * page. The last tests cover splitting text into lines, which the old-block detection depends on.
 */
#include "PageFileTestSupport.h"

#include "document/format/PageText.h"

#include <QStringEncoder>

namespace {

class PageTextTest : public VelkTest {};

TEST_F(PageTextTest, AsciiTextIsStoredAsPlainBytes)
{
    const QString path = pathInHome("page.html");
    const QString text = QStringLiteral("<html>\n<!--PAGETITLESTART==Home==PAGETITLEEND-->\n");
    ASSERT_TRUE(PageText::write(path, text));
    EXPECT_EQ(readBytes(path), text.toLatin1());
    EXPECT_EQ(PageText::read(path), text);
}

TEST_F(PageTextTest, NonAsciiTextRoundTripsAsUtf16WithByteOrderMark)
{
    // These declare no charset. The emoji takes two UTF-16 code units, and the \r\n must come back
    // unchanged.
    const QString cases[] = {
        QStringLiteral("Caf\u00e9 \u20ac5"),
        QStringLiteral("\u65e5\u672c\u8a9e\n<!--PAGETITLESTART==\u00dcber==PAGETITLEEND-->"),
        QString::fromUtf8("emoji \xF0\x9F\x98\x80 line\r\nnext"),
    };
    const QString path = pathInHome("page.html");
    for (const QString& text : cases) {
        SCOPED_TRACE(text.toStdString());
        ASSERT_TRUE(PageText::write(path, text));
        const QByteArray bytes = readBytes(path);
        // The round trip alone would also pass with another encoding, so the bytes are compared
        // too.
        EXPECT_EQ(bytes, utf16LeWithMark(text));
        EXPECT_EQ(PageText::read(path), text);
    }
}

TEST_F(PageTextTest, DecodesBothByteOrdersAndRefusesWhatIsNeither)
{
    const QString text = QStringLiteral("Zo\u00eb");
    EXPECT_EQ(PageText::decoded(utf16LeWithMark(text)), text);
    EXPECT_EQ(PageText::decoded(utf16BeWithMark(text)), text);
    // Text marked as UTF-16 that is plain ASCII still reads.
    EXPECT_EQ(PageText::decoded(utf16BeWithMark(QStringLiteral("abc"))), QStringLiteral("abc"));

    // The lone E9 byte starts a UTF-8 sequence that never continues. The odd case has 2 mark
    // bytes, 6 for three letters and 1 extra, so 9 bytes cannot form whole UTF-16 units.
    const struct {
        const char* name;
        QByteArray bytes;
    } unreadable[] = {
        {"no UTF-8 and no mark", QByteArray("Caf\xE9")},
        {"odd length", utf16LeWithMark(text) + QByteArray("x")},
        {"mark only half there", QByteArray("\xFF")},
    };
    for (const auto& c : unreadable) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(PageText::decoded(c.bytes).isNull());
    }
}

TEST_F(PageTextTest, APageIsStoredInTheCharsetItsHeadDeclaresAndReadsBack)
{
    // Both placeholders are filled in one arg() call, so a percent sequence inside the body would
    // not be replaced.
    const auto page = [](const char* charset, const QString& body) {
        return QStringLiteral(
                   "<html><head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=%1\"/> \n"
                   "</head><body>%2</body></html>\n")
            .arg(QString::fromLatin1(charset), body);
    };
    const QString german = QStringLiteral("G\u00e4stebuch \u20ac");
    const QString russian = QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442");
    const QString japanese = QStringLiteral("\u65e5\u672c");
    QStringEncoder cp1251("windows-1251");
    // Windows-1251 has no Japanese letters, so that page is stored as marked UTF-16 despite its
    // meta tag, and reading must let the mark win over the declared charset.
    const struct {
        const char* name;
        QString text;
        QByteArray bytes;
    } cases[] = {
        {"UTF-8 without a mark", page("UTF-8", german), page("UTF-8", german).toUtf8()},
        {"the short meta", QStringLiteral("<meta charset=\"utf-8\">") + german,
         (QStringLiteral("<meta charset=\"utf-8\">") + german).toUtf8()},
        {"code page 1251", page("windows-1251", russian), cp1251.encode(page("windows-1251", russian))},
        {"code page 1251 as older pages name it", page("Win-1251", russian),
         QStringEncoder("windows-1251").encode(page("Win-1251", russian))},
        {"UTF-16 even when ASCII", page("UTF-16", QStringLiteral("abc")),
         utf16LeWithMark(page("UTF-16", QStringLiteral("abc")))},
        {"what code page 1251 lacks", page("windows-1251", japanese),
         utf16LeWithMark(page("windows-1251", japanese))},
        {"a page that declares none", german, utf16LeWithMark(german)},
    };
    const QString path = pathInHome("page.html");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(PageText::write(path, c.text));
        EXPECT_EQ(readBytes(path), c.bytes);
        EXPECT_EQ(PageText::read(path), c.text);
    }
}

TEST_F(PageTextTest, EmptyFileReadsAsEmptyTextAndMissingFileAsNone)
{
    const QString path = pathInHome("empty.html");
    writeBytes(path, QByteArray());
    const QString empty = PageText::read(path);
    // Qt compares null and empty strings as equal, so only isNull() separates an empty file from a
    // missing one.
    EXPECT_FALSE(empty.isNull());
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_TRUE(PageText::read(pathInHome("missing.html")).isNull());
}

TEST_F(PageTextTest, FailedWriteLeavesNoFile)
{
    const QString path = homePath() + QStringLiteral("/no/such/folder/page.html");
    EXPECT_FALSE(PageText::write(path, QStringLiteral("text")));
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(PageTextTest, EveryLineBreakEndsOneLine)
{
    // \r\n counts as one break but \n\r as two, so "a\n\rb" has an empty line in the middle. Text
    // with n breaks gives n + 1 lines, hence one empty line even for a null string.
    const struct {
        QString text;
        QStringList lines;
    } cases[] = {
        {QStringLiteral("a\nb"), {"a", "b"}},
        {QStringLiteral("a\r\nb\r\nc"), {"a", "b", "c"}},
        {QStringLiteral("a\rb"), {"a", "b"}},
        {QStringLiteral("a\n\nb"), {"a", "", "b"}},
        {QStringLiteral("a\r\n\r\nb"), {"a", "", "b"}},
        {QStringLiteral("a\n\rb"), {"a", "", "b"}},
        {QStringLiteral("a\u2028b\u2029c\u0085d"), {"a", "b", "c", "d"}},
        {QStringLiteral("a\n"), {"a", ""}},
        {QString(), {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(PageText::lines(c.text), c.lines);
    }
}

TEST_F(PageTextTest, ScannedLinesSkipLeadingBlanksAndEmptyLines)
{
    // Only leading blanks are cut: "a b " keeps its trailing one.
    EXPECT_EQ(PageText::scannedLines(QStringLiteral("  a b \n\n \t\r\n\tc\r\n")), QStringList({"a b ", "c"}));
    EXPECT_EQ(PageText::firstScannedLine(QStringLiteral(" \n\t <!--\r\nrest")), QStringLiteral("<!--"));
    EXPECT_EQ(PageText::firstScannedLine(QStringLiteral(" \n ")), QString());
}

} // namespace
