/*
 * Checks the DataCentre functions that read and rewrite marker comments, meta lines and keyed
 * blocks in stored pages. Most tests put a page text or raw bytes on disk, call a reader or writer
 * by path, then compare the value returned, the decoded text or the exact bytes. A few readers
 * take the page text itself instead of a path. Expected texts are spelled out down to single line
 * breaks, so a change in how a writer adds or removes breaks shows up as a failure. The tables of
 * cases also fix what happens with missing, repeated, cut-off and undecodable input.
 */
#include "PageFileTestSupport.h"

#include "document/format/PageMarkers.h"
#include "document/format/PageText.h"

#include <functional>

namespace {

// A stored page as the assembler lays it out, with the head lines, trailer and keyed blocks readers use.
QString samplePage()
{
    // The text is pure ASCII, so toLatin1() loses nothing and the byte comparisons below hold.
    // Other tests depend on details here: "==Home==" occurs once, the header-code count 2 matches
    // the two script lines after it, and the Notes value spans a line feed.
    return QStringLiteral("<!DOCTYPE html><html><head>\n"
                          "<title>Home</title>\n"
                          "<meta name=\"keywords\" content=\"cats, dogs\">\n"
                          "<meta name=\"description\" content=\"A page\">\n"
                          "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=Win-1251\"/> \n"
                          "<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\"/>\n"
                          "<!--Custom Header Code:2-->\n"
                          "<script>a()</script>\n"
                          "<script>b()</script>\n"
                          "<link rel=\"stylesheet\" href=\"bootstrap.min.css\">\n"
                          "<style type=text/css>\n"
                          "#content{position:relative;width:800px;margin-left:auto;margin-right:auto;}\n"
                          "</style></head>\n"
                          "<body bgcolor=#FFFFFF leftmargin=0 topmargin=0>\n"
                          "<div id=content>\n"
                          "</div></body></html>\n"
                          "\n"
                          "<!--USE BASE TEMPLATE-->\n"
                          "<!--INHERIT CUSTOM HEADER-->\n"
                          "<!--INHERIT METADATA-->\n"
                          "<!--PUBLISHEXTSTART==php==PUBLISHEXTEND-->\n"
                          "<!--BACKGROUNDIMAGESTART==1.00==BACKGROUNDIMAGEEND-->\n"
                          "<!--PAGETITLESTART==Home==PAGETITLEEND-->\n"
                          "<!--FIXEDCANVASSTART==0==FIXEDCANVASEND-->\n"
                          "\n"
                          "<!--CANVAS_SIZE_TYPE====CANVAS_SIZE_TYPE_END-->\n"
                          "\n"
                          "<!====Owner First NameSTARTSTRING--Ann--Owner First NameENDSTRING====>\n"
                          "\n"
                          "<!====NotesSTARTSTRING--line one\nline two--NotesENDSTRING====>");
}

// Expects text with bare line feeds; a text that already had "\r\n" would come out with "\r\r\n".
// The copy is needed because replace() changes the string it is called on.
QString withCrLf(const QString& text)
{
    return QString(text).replace(u'\n', QStringLiteral("\r\n"));
}

// Gives the tests a short way to store a page and get its path back.
class PageMarkersTest : public VelkTest {
protected:
    // Goes through PageText::write, so the stored encoding follows from the text: ASCII stays
    // plain bytes, while other characters make it UTF-16. Calls that keep the default name
    // overwrite the same file, so a path from an earlier call then shows the later text. The check
    // is an EXPECT because ASSERT macros cannot be used in a function that returns a value.
    QString page(const QString& text, const QString& name = QStringLiteral("page.html"))
    {
        const QString path = pathInHome(QStringLiteral("work/") + name);
        EXPECT_TRUE(PageText::write(path, text));
        return path;
    }
};

// Runs one set of expectations over the same page in several byte forms, so a reader that handles
// just one encoding or line ending fails with the name of that form.
TEST_F(PageMarkersTest, MetaLinesAreReadInEveryStoredForm)
{
    // The little-endian form has an accented letter added after the last block, where it affects
    // no value being read. The big-endian form combines its byte order with CRLF, so both have to
    // be handled at once.
    const struct {
        const char* name;
        QByteArray bytes;
    } forms[] = {
        {"LF ASCII", samplePage().toLatin1()},
        {"CRLF ASCII", withCrLf(samplePage()).toLatin1()},
        {"UTF-16 little-endian", utf16LeWithMark(samplePage() + QStringLiteral("\u00e9"))},
        {"UTF-16 big-endian, CRLF", utf16BeWithMark(withCrLf(samplePage()))},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        const QString path = pathInHome(QStringLiteral("page.html"));
        // Raw bytes are written here instead of calling page(), because PageText::write would
        // choose the encoding itself and the form under test would be lost.
        writeBytes(path, form.bytes);
        // This is the charset named in the Content-Type line, not the encoding of the file: the
        // UTF-16 forms also answer Win-1251.
        EXPECT_EQ(DataCentre::grabEncodingType(path), QStringLiteral("Win-1251"));
        EXPECT_EQ(DataCentre::grabMetaKeywords(path), QStringLiteral("cats, dogs"));
        EXPECT_EQ(DataCentre::grabMetaDescription(path), QStringLiteral("A page"));
        // The code lines come back joined by a bare line feed, for the CRLF forms too.
        EXPECT_EQ(DataCentre::grabCustomHeaderCode(path),
                  QStringLiteral("<script>a()</script>\n<script>b()</script>"));
        EXPECT_EQ(DataCentre::grabPublishExt(path), QStringLiteral("php"));
        EXPECT_TRUE(DataCentre::isBootStrapBeingUsed(path));
        EXPECT_TRUE(DataCentre::grabBaseTemplateStatusFlag(path));
        EXPECT_TRUE(DataCentre::grabInheritMetadataFlag(path));
        EXPECT_TRUE(DataCentre::grabInheritCustomHeadercodeFlag(path));
        // The sample holds neither of these two markers, so the readers must answer false although
        // similar flag comments are present.
        EXPECT_FALSE(DataCentre::grabRotateCanvas90Flag(path));
        EXPECT_FALSE(DataCentre::grabDuplicateBaseTemplateStatusFlag(path));
    }
}

// Pins down line-based reading of the meta values, including the odd results that come from
// cutting a fixed ending off a line.
TEST_F(PageMarkersTest, MetaReaderCases)
{
    // A value is what follows content=" on its own line, less the two closing characters, which
    // are dropped without a look at what they are. So a line ending in "one" yields "o", while the
    // single "x" is too short to cut and stays whole. A charset too short to cut, such as "ab",
    // gives the default UTF-8 instead of a fragment. When a line is repeated, the later one
    // counts.
    const struct {
        const char* name;
        QString text;
        QString encoding;
        QString keywords;
        QString description;
    } cases[] = {
        {"responsive page without Content-Type", QStringLiteral("<meta charset=\"UTF-8\">\n"), "UTF-8", "",
         ""},
        {"later lines win",
         QStringLiteral(
             "<meta name=\"keywords\" content=\"first\">\n<meta name=\"keywords\" content=\"second\">\n"
             "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"/> \n"
             "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-16\"/> \n"),
         "UTF-16", "second", ""},
        {"value with a line feed is cut at its line",
         QStringLiteral("<meta name=\"keywords\" content=\"one\ntwo\">\n"), "UTF-8", "o", ""},
        {"short values are kept whole",
         QStringLiteral("<meta name=\"keywords\" content=\"x\n<meta name=\"description\" content=\"\n"),
         "UTF-8", "x", ""},
        {"indented lines", QStringLiteral("   \t<meta name=\"description\" content=\"Indented\">\n"), "UTF-8",
         "", "Indented"},
        {"charset too short to cut",
         QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ab\n"), "UTF-8", "",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = page(c.text);
        EXPECT_EQ(DataCentre::grabEncodingType(path), c.encoding);
        EXPECT_EQ(DataCentre::grabMetaKeywords(path), c.keywords);
        EXPECT_EQ(DataCentre::grabMetaDescription(path), c.description);
    }
}

// Covers how the number in the marker decides which lines are the code.
TEST_F(PageMarkersTest, CustomHeaderCodeCases)
{
    // The count says how many lines after the marker to take: with 1, "code" is returned and
    // "after" is not. A count of 5 with two lines left returns those two. The marker must begin
    // its line, though blanks may follow it, and a later marker overrides an earlier one. Carriage
    // returns are stripped, so "c1\r\nc2\r" reads as "c1\nc2".
    const struct {
        const char* name;
        QString text;
        QString code;
    } cases[] = {
        {"marker with trailing blanks",
         QStringLiteral("<html>\nfirst\n<!--Custom Header Code:1-->  \t\ncode\nafter"), "code"},
        {"count past the end of the file", QStringLiteral("<!--Custom Header Code:5-->\none\ntwo"),
         "one\ntwo"},
        {"count 0", QStringLiteral("<html>\n<!--Custom Header Code:0-->\n\nnext"), ""},
        {"no marker", QStringLiteral("<html>\none\ntwo\n"), ""},
        {"only the old form-page marker", QStringLiteral("<html>\n<!--Quarnel Custom Header Code:1-->\ncode"),
         ""},
        {"marker not at the line start", QStringLiteral("<html>\n <!--Custom Header Code:1-->\ncode"), ""},
        {"last marker wins", QStringLiteral("<!--Custom Header Code:1-->\na\n<!--Custom Header Code:1-->\nb"),
         "b"},
        {"carriage returns", QStringLiteral("x\r\n<!--Custom Header Code:2-->\r\nc1\r\nc2\r\nend"), "c1\nc2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DataCentre::grabCustomHeaderCode(page(c.text)), c.code);
    }
}

// Puts each flag's writer and reader through the same sequence of states, pairing them in a table
// so that a writer that sets the wrong marker is noticed.
TEST_F(PageMarkersTest, FlagWritersAddCopiesAndClearEveryCopy)
{
    using Writer = std::function<bool(const QString&, int)>;
    using Reader = std::function<bool(const QString&)>;
    const struct {
        const char* marker;
        Writer write;
        Reader read;
    } flags[] = {
        {"<!--USE BASE TEMPLATE-->", DataCentre::applyBaseTemplate, DataCentre::grabBaseTemplateStatusFlag},
        {"<!--INHERIT METADATA-->", DataCentre::applyInheritMetadata, DataCentre::grabInheritMetadataFlag},
        {"<!--INHERIT CUSTOM HEADER-->", DataCentre::applyInheritCustomHeaderCode,
         DataCentre::grabInheritCustomHeadercodeFlag},
        {"<!--BASE TEMPLATE DUPLICATED-->", DataCentre::applyDuplicateBaseTemplateFlag,
         DataCentre::grabDuplicateBaseTemplateStatusFlag},
    };
    // There is no line feed at the end, so the break that the writer puts before its marker is
    // visible in the comparison.
    const QString original = QStringLiteral("<html></html>\n<!--PAGETITLESTART==T==PAGETITLEEND-->");
    for (const auto& flag : flags) {
        SCOPED_TRACE(flag.marker);
        const QString marker = QString::fromLatin1(flag.marker);
        const QString path = page(original);
        EXPECT_FALSE(flag.read(path));

        ASSERT_TRUE(flag.write(path, 1));
        EXPECT_EQ(PageText::read(path), original + u'\n' + marker);
        EXPECT_TRUE(flag.read(path));

        // Setting a flag that is already set is not idempotent: a second copy is added. Clearing
        // therefore has to remove every copy, or the reader would still find one.
        ASSERT_TRUE(flag.write(path, 1));
        EXPECT_EQ(PageText::read(path).count(marker), 2);

        ASSERT_TRUE(flag.write(path, 0));
        // Clearing takes out the marker text but leaves the line feed written before each copy, so
        // two copies leave two empty line ends behind.
        EXPECT_EQ(PageText::read(path), original + QStringLiteral("\n\n"));
        EXPECT_FALSE(flag.read(path));

        ASSERT_TRUE(flag.write(path, 1));
        // The value is not treated as a yes or no: 2 clears the flag just as 0 does.
        ASSERT_TRUE(flag.write(path, 2));
        EXPECT_FALSE(flag.read(path));
    }
}

TEST_F(PageMarkersTest, PresenceReaders)
{
    const QString rotated = page(QStringLiteral("<html>\n<!--ROTATE CANVAS:90-->\n"));
    EXPECT_TRUE(DataCentre::grabRotateCanvas90Flag(rotated));
    EXPECT_FALSE(DataCentre::isBootStrapBeingUsed(rotated));

    // The centre and manual-width readers take the page text, while the rotate and bootstrap
    // readers above take a path. Both parameters are strings, so mixing them up would still
    // compile.
    EXPECT_TRUE(DataCentre::grabCenterFlag(samplePage()));
    // A fixed width alone is not enough: this rule is positioned absolutely and has no automatic
    // margins, unlike the one in the sample.
    EXPECT_FALSE(DataCentre::grabCenterFlag(QStringLiteral("#content{position:absolute;width:800px;}")));
    EXPECT_TRUE(
        DataCentre::grabManualPageWidthFlag(QStringLiteral("a\n<!---manual view port calculation--->\n")));
    // The marker has three dashes on each side, and the ordinary two-dash comment with the same
    // words must not match.
    EXPECT_FALSE(DataCentre::grabManualPageWidthFlag(QStringLiteral("<!--manual view port calculation-->")));
}

// Each case is applied twice, which shows that a marker once written is found again and replaced.
TEST_F(PageMarkersTest, TitleMarkerIsReplacedAtItsFirstOccurrence)
{
    const QString marker = QStringLiteral("<!--PAGETITLESTART==New==PAGETITLEEND-->");
    // Only the marker is exchanged; indentation, neighbouring text and carriage returns on its
    // line stay. The search for the end name stops at the line's end: without one, the rest of the
    // line is replaced, and an end name on the next line is left as it is. With no marker at all,
    // one is added at the end of the file, with a line feed before it only if the text is not
    // empty and does not already end in one.
    const struct {
        const char* name;
        QString before;
        QString after;
    } cases[] = {
        {"own line", QStringLiteral("<html>\n<!--PAGETITLESTART==Old==PAGETITLEEND-->\n<!--X-->"),
         QStringLiteral("<html>\n") + marker + QStringLiteral("\n<!--X-->")},
        {"indented", QStringLiteral("<html>\n    <!--PAGETITLESTART==Old==PAGETITLEEND-->\nend"),
         QStringLiteral("<html>\n    ") + marker + QStringLiteral("\nend")},
        {"inside a line", QStringLiteral("a<!--PAGETITLESTART====PAGETITLEEND-->b\n"),
         QStringLiteral("a") + marker + QStringLiteral("b\n")},
        {"two markers",
         QStringLiteral("<!--PAGETITLESTART==A==PAGETITLEEND-->\n<!--PAGETITLESTART==B==PAGETITLEEND-->"),
         marker + QStringLiteral("\n<!--PAGETITLESTART==B==PAGETITLEEND-->")},
        {"no end name", QStringLiteral("x\n<!--PAGETITLESTART==Old\ny"),
         QStringLiteral("x\n") + marker + QStringLiteral("\ny")},
        {"end name on a later line", QStringLiteral("<!--PAGETITLESTART==\n==PAGETITLEEND-->"),
         marker + QStringLiteral("\n==PAGETITLEEND-->")},
        {"carriage returns kept", QStringLiteral("a\r\n<!--PAGETITLESTART==Old==PAGETITLEEND-->\r\nb\r\n"),
         QStringLiteral("a\r\n") + marker + QStringLiteral("\r\nb\r\n")},
        {"no marker", QStringLiteral("<html>\n</html>"), QStringLiteral("<html>\n</html>\n") + marker},
        {"no marker, final line feed", QStringLiteral("<html>\n"), QStringLiteral("<html>\n") + marker},
        {"empty file", QStringLiteral(""), marker},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = page(c.before);
        ASSERT_TRUE(DataCentre::applyPageTitle(path, QStringLiteral("New")));
        EXPECT_EQ(PageText::read(path), c.after);
        // Applied again, the title replaces itself instead of adding a marker.
        ASSERT_TRUE(DataCentre::applyPageTitle(path, QStringLiteral("New")));
        EXPECT_EQ(PageText::read(path), c.after);
        EXPECT_EQ(DataCentre::grabMiddleString(QStringLiteral("<!--PAGETITLESTART=="),
                                               QStringLiteral("==PAGETITLEEND-->"), PageText::read(path)),
                  QStringLiteral("New"));
    }
}

// Follows one page from ASCII to UTF-16 and back as its title changes.
TEST_F(PageMarkersTest, NonAsciiTitleTurnsThePageIntoUtf16AndBack)
{
    const QString path = page(samplePage());
    // Both accented letters would fit in Latin-1, yet the file still changes to UTF-16: the
    // dividing line is ASCII, not one byte per character.
    const QString title = QStringLiteral("Caf\u00e9 \u00dcber");
    ASSERT_TRUE(DataCentre::applyPageTitle(path, title));
    EXPECT_TRUE(readBytes(path).startsWith("\xFF\xFE"));
    // Replacing "==Home==" in the expected text touches the title marker alone, so this also shows
    // that the <title> element keeps its old text.
    EXPECT_EQ(PageText::read(path),
              QString(samplePage())
                  .replace(QStringLiteral("==Home=="), QStringLiteral("==") + title + QStringLiteral("==")));
    EXPECT_EQ(DataCentre::grabMetaKeywords(path), QStringLiteral("cats, dogs"));

    ASSERT_TRUE(DataCentre::applyPageTitle(path, QStringLiteral("Home")));
    // Once the last non-ASCII character is gone the file returns to plain bytes with no mark,
    // identical to the first version.
    EXPECT_EQ(readBytes(path), samplePage().toLatin1());
}

// Unlike the title writer, this one replaces the whole line around a marker, does so for each
// marker line, and adds nothing when there is none.
TEST_F(PageMarkersTest, PublishExtensionLinesAreReplacedOneBreakPerLine)
{
    // In the first case the indent, the "x" and the "y" all go with the old marker. The start name
    // alone identifies a line, so one without an end name is replaced too. CRLF text comes back
    // with bare line feeds, one per original break, so the blank line before "c" survives.
    const struct {
        const char* name;
        QString before;
        QString after;
    } cases[] = {
        {"marker line", QStringLiteral("a\n  x<!--PUBLISHEXTSTART==html==PUBLISHEXTEND-->y\nb\n"),
         QStringLiteral("a\n<!--PUBLISHEXTSTART==php==PUBLISHEXTEND-->\nb\n")},
        {"every marker line",
         QStringLiteral("<!--PUBLISHEXTSTART==\n<!--PUBLISHEXTSTART==a==PUBLISHEXTEND-->"),
         QStringLiteral(
             "<!--PUBLISHEXTSTART==php==PUBLISHEXTEND-->\n<!--PUBLISHEXTSTART==php==PUBLISHEXTEND-->")},
        {"CRLF text", QStringLiteral("a\r\n<!--PUBLISHEXTSTART====PUBLISHEXTEND-->\r\nb\r\n\r\nc"),
         QStringLiteral("a\n<!--PUBLISHEXTSTART==php==PUBLISHEXTEND-->\nb\n\nc")},
        {"no marker adds nothing", QStringLiteral("a\nb"), QStringLiteral("a\nb")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = page(c.before);
        ASSERT_TRUE(DataCentre::applyPublishingExt(path, QStringLiteral("php")));
        EXPECT_EQ(PageText::read(path), c.after);
    }
}

TEST_F(PageMarkersTest, PublishExtensionReader)
{
    // Both names are needed, in order. An end name that stands before the start is skipped, so the
    // last text still gives "asp".
    const struct {
        QString text;
        QString extension;
    } cases[] = {
        {QStringLiteral("<!--PUBLISHEXTSTART==shtml==PUBLISHEXTEND-->"), "shtml"},
        {QStringLiteral("<!--PUBLISHEXTSTART====PUBLISHEXTEND-->"), ""},
        {QStringLiteral("==PUBLISHEXTEND-->"), ""},
        {QStringLiteral("<!--PUBLISHEXTSTART==php"), ""},
        {QStringLiteral("==PUBLISHEXTEND-->\n<!--PUBLISHEXTSTART==asp==PUBLISHEXTEND-->"), "asp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(DataCentre::grabPublishExt(page(c.text)), c.extension);
    }
}

// The end is searched for only after the whole start string, and the first start counts. In "abc"
// with start "ab" and end "b", the only "b" belongs to the start, so nothing is found.
TEST_F(PageMarkersTest, MiddleStringCases)
{
    const struct {
        const char* start;
        const char* end;
        const char* text;
        const char* middle;
    } cases[] = {
        {"[", "]", "a[b]c[d]", "b"}, {"[", "]", "a]b", ""},    {"[", "]", "a[b", ""},
        {"[", "]", "]x[y]", "y"},    {"<<", ">>", "<<>>", ""}, {"ab", "b", "abc", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DataCentre::grabMiddleString(QString::fromLatin1(c.start), QString::fromLatin1(c.end),
                                               QString::fromLatin1(c.text)),
                  QString::fromLatin1(c.middle));
    }
}

TEST_F(PageMarkersTest, KeyedBlockMarkers)
{
    EXPECT_EQ(DataCentre::generateStartString(QStringLiteral("Pet Sex")),
              QStringLiteral("<!====Pet SexSTARTSTRING--"));
    EXPECT_EQ(DataCentre::generateEndString(QStringLiteral("Pet Sex")),
              QStringLiteral("--Pet SexENDSTRING====>"));
    EXPECT_EQ(DataCentre::generateFullString(QStringLiteral("1"), QStringLiteral("Pet Sex")),
              QStringLiteral("<!====Pet SexSTARTSTRING--1--Pet SexENDSTRING====>"));
    // A null QString is written out as the word (null), so a caller without a value must pass an
    // empty, non-null string to get an empty block.
    EXPECT_EQ(DataCentre::generateFullString(QString(), QStringLiteral("Notes")),
              QStringLiteral("<!====NotesSTARTSTRING--(null)--NotesENDSTRING====>"));
    EXPECT_EQ(DataCentre::generateFullString(QStringLiteral(""), QStringLiteral("Notes")),
              QStringLiteral("<!====NotesSTARTSTRING----NotesENDSTRING====>"));
}

// Reads a value, rebuilds its block, and swaps that block for a new one without moving anything
// before it.
TEST_F(PageMarkersTest, KeyedBlockIsFoundAndReplacedInPlace)
{
    const auto valueOf = [](const QString& key, const QString& text) {
        return DataCentre::grabMiddleString(DataCentre::generateStartString(key),
                                            DataCentre::generateEndString(key), text);
    };
    const QString notes = QStringLiteral("Notes");
    const QString firstName = QStringLiteral("Owner First Name");
    const QString path = page(samplePage());
    QString text = PageText::read(path);
    EXPECT_EQ(valueOf(firstName, text), QStringLiteral("Ann"));
    EXPECT_EQ(valueOf(notes, text), QStringLiteral("line one\nline two"));
    // Qt compares null and empty strings as equal, so this shows that nothing was found but not
    // which of the two is returned.
    EXPECT_EQ(valueOf(QStringLiteral("Owner Last Name"), text), QString());

    // The block built from the value read is exactly the stored one, so it can be replaced where it stands.
    const QString oldBlock = DataCentre::generateFullString(valueOf(firstName, text), firstName);
    const qsizetype at = text.indexOf(oldBlock);
    // indexOf() gives -1 when the block is not found, and the replacement below needs a real
    // position.
    ASSERT_GE(at, 0);
    text.replace(at, oldBlock.size(), DataCentre::generateFullString(QStringLiteral("Bo\u00eb"), firstName));
    ASSERT_TRUE(PageText::write(path, text));

    const QString reread = PageText::read(path);
    EXPECT_EQ(valueOf(firstName, reread), QStringLiteral("Bo\u00eb"));
    EXPECT_EQ(valueOf(notes, reread), QStringLiteral("line one\nline two"));
    // The new letter makes the stored file UTF-16, but positions are counted in the decoded text,
    // so the block must start at the same index as before.
    EXPECT_EQ(reread.indexOf(DataCentre::generateStartString(firstName)), at);
    EXPECT_EQ(reread.count(DataCentre::generateStartString(firstName)), 1);
    EXPECT_EQ(reread.left(at), samplePage().left(at));
}

// Pages made from a template's empty blocks carry the typed blocks after them: the filled one holds.
TEST_F(PageMarkersTest, OfSeveralBlocksOfOneKeyTheLastFilledOneHolds)
{
    const QString key = QStringLiteral("Owner First Name");
    // A narrow literal holds the accented letter as UTF-8 bytes, which is why it is decoded with
    // fromUtf8.
    const auto block = [&key](const char* value) {
        return DataCentre::generateFullString(QString::fromUtf8(value), key);
    };
    // A filled block beats an empty one in either order, and of two filled ones the later counts,
    // so "Ann" then "Bo" gives "Bo". Entities come back as stored: "&lt;" is not turned into "<".
    const struct {
        QStringList blocks;
        QString value;
    } cases[] = {
        {{block(""), block("Zo\u00eb")}, QStringLiteral("Zo\u00eb")},
        {{block("Zo\u00eb"), block("")}, QStringLiteral("Zo\u00eb")},
        {{block("Ann"), block("Bo")}, QStringLiteral("Bo")},
        {{block(""), block("")}, QStringLiteral("")},
        {{block("a &lt; b")}, QStringLiteral("a &lt; b")},
        {{}, QStringLiteral("")},
    };
    for (const auto& c : cases) {
        const QString text = QStringLiteral("<html></html>\n\n") + c.blocks.join(QStringLiteral("\n\n"));
        EXPECT_EQ(DataCentre::grabKeyedValue(key, text), c.value) << text.toStdString();
    }
}

// The old blocks must go together with the two line feeds before each; otherwise blank lines would
// pile up on every save. What stays is the head followed by exactly the typed text, which brings
// its own separators.
TEST_F(PageMarkersTest, ReplacingKeyedBlocksLeavesOneBlockPerKeyAndTheRestOfThePage)
{
    const QString first = QStringLiteral("Owner First Name");
    const QString notes = QStringLiteral("Notes");
    // The title marker holds just two blanks, which must survive the removal of the blocks and
    // breaks after it.
    const QString head = QStringLiteral("<html></html>\n<!--PAGETITLESTART==  ==PAGETITLEEND-->");
    const QString path =
        page(head + QStringLiteral("\n\n") + DataCentre::generateFullString(QString(), first) +
             QStringLiteral("\n\n") + DataCentre::generateFullString(QString(), notes));
    const QString typed =
        QStringLiteral("\n\n") + DataCentre::generateFullString(QStringLiteral("Zo\u00eb"), first) +
        QStringLiteral("\n\n") + DataCentre::generateFullString(QStringLiteral("x\ny"), notes);
    ASSERT_TRUE(DataCentre::replaceKeyedBlocksInFile(path, {first, notes}, typed));
    EXPECT_EQ(PageText::read(path), head + typed);
}

// The separator is part of the append, so callers pass only the block itself. Adding one non-ASCII
// character re-encodes the whole file, including the text already there.
TEST_F(PageMarkersTest, AppendingAddsTwoLineFeedsAndKeepsTheEncodingRule)
{
    const QString path = page(QStringLiteral("<html>"));
    ASSERT_TRUE(DataCentre::appendStringToFile(path, QStringLiteral("<!--A-->")));
    EXPECT_EQ(readBytes(path), QByteArray("<html>\n\n<!--A-->"));

    ASSERT_TRUE(DataCentre::appendStringToFile(path, QStringLiteral("\u00c5sa")));
    EXPECT_EQ(readBytes(path), utf16LeWithMark(QStringLiteral("<html>\n\n<!--A-->\n\n\u00c5sa")));
    EXPECT_EQ(PageText::read(path), QStringLiteral("<html>\n\n<!--A-->\n\n\u00c5sa"));
}

// A page that cannot be decoded must not be saved again, since its original bytes would be lost.
// Readers fall back to defaults and writers return false.
TEST_F(PageMarkersTest, UnreadableFilesGiveDefaultsAndAreNeverRewritten)
{
    // Neither ASCII, UTF-16 nor UTF-8: a byte of some code page the page does not declare.
    const QByteArray unreadable =
        QByteArray("<meta name=\"keywords\" content=\"caf\xE9\">\n<!--USE BASE TEMPLATE-->\n"
                   "<!--PUBLISHEXTSTART==php==PUBLISHEXTEND-->\n");
    const QString path = pathInHome(QStringLiteral("unreadable.html"));
    writeBytes(path, unreadable);
    EXPECT_EQ(DataCentre::grabMetaKeywords(path), QString());
    // This is the reader's default, the same answer as for a page with no Content-Type line; it
    // says nothing about the bytes in the file.
    EXPECT_EQ(DataCentre::grabEncodingType(path), QStringLiteral("UTF-8"));
    EXPECT_EQ(DataCentre::grabPublishExt(path), QString());
    EXPECT_FALSE(DataCentre::grabBaseTemplateStatusFlag(path));

    using Writer = std::function<bool(const QString&)>;
    // The writers have different parameters, so each is wrapped to take a path alone. They include
    // clearing as well as setting a flag.
    const Writer writers[] = {
        [](const QString& p) { return DataCentre::applyPageTitle(p, QStringLiteral("T")); },
        [](const QString& p) { return DataCentre::applyPublishingExt(p, QStringLiteral("html")); },
        [](const QString& p) { return DataCentre::applyBaseTemplate(p, 0); },
        [](const QString& p) { return DataCentre::applyInheritMetadata(p, 1); },
        [](const QString& p) { return DataCentre::appendStringToFile(p, QStringLiteral("x")); },
    };
    const QString missing = homePath() + QStringLiteral("/missing.html");
    for (const Writer& write : writers) {
        EXPECT_FALSE(write(path));
        EXPECT_EQ(readBytes(path), unreadable);
        // A missing file is an error for the writers, not a reason to create one, even for those
        // that would append to an empty page.
        EXPECT_FALSE(write(missing));
        EXPECT_FALSE(QFileInfo::exists(missing));
    }
}

// Unlike the page readers, this one accepts bytes that are not valid UTF-8 and reads them as
// Latin-1, so the lone E9 becomes an accented letter. A leading mark selects the encoding and is
// not part of the text returned.
TEST_F(PageMarkersTest, SourceCodeIsReadByTheFileOwnEncoding)
{
    // The euro sign does not exist in Latin-1, so the UTF-8 cases cannot pass through the one-byte
    // fallback.
    const QString text = QStringLiteral("<html>caf\u00e9 \u20ac</html>");
    const struct {
        const char* name;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"UTF-8", text.toUtf8(), text},
        {"UTF-8 with mark", QByteArray("\xEF\xBB\xBF") + text.toUtf8(), text},
        {"UTF-16 with mark", utf16BeWithMark(text), text},
        {"Latin-1", QByteArray("caf\xE9"), QStringLiteral("caf\u00e9")},
        {"empty", QByteArray(), QStringLiteral("")},
    };
    const QString path = pathInHome(QStringLiteral("published.html"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(path, c.bytes);
        const QString read = DataCentre::grabSourceCode(path);
        // Checked separately because the comparison below cannot tell null from empty. Null is the
        // answer for a missing file, so an existing but empty one must give a non-null string.
        EXPECT_FALSE(read.isNull());
        EXPECT_EQ(read, c.text);
    }
    EXPECT_TRUE(DataCentre::grabSourceCode(homePath() + QStringLiteral("/missing.html")).isNull());
}

} // namespace
