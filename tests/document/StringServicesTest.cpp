/*
 * Checks the string helpers of DataCentre that cut a text at an index and that turn a typed page
 * name into a file name. Both tests run through tables of inputs and expected results. The file
 * name rules depend on a flag in the shared product profile.
 */
#include "support/VelkTest.h"

#include "document/reading/StringServices.h"
#include "profile/DataCentre.h"

namespace {

class StringServicesTest : public VelkTest {
protected:
    // The profile outlives a test, so a flag switched here would otherwise reach the next one.
    void TearDown() override
    {
        DataCentre::resetProfile();
        VelkTest::TearDown();
    }
};

TEST_F(StringServicesTest, BoundedSubstrings)
{
    // An index outside the text is clamped: 9 acts as 3 for "abc", and -1 as 0. In each row the
    // two parts joined give the text again.
    const struct {
        const char* text;
        int index;
        const char* to;
        const char* from;
    } cases[] = {
        {"abc", 3, "abc", ""}, {"abc", 2, "ab", "c"}, {"abc", 0, "", "abc"},
        {"abc", 9, "abc", ""}, {"", 0, "", ""},       {"abc", -1, "", "abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " " << c.index);
        EXPECT_EQ(DataCentre::velkSubstringToIndex(QString::fromLatin1(c.text), c.index),
                  QString::fromLatin1(c.to));
        EXPECT_EQ(DataCentre::velkSubstringFromIndex(QString::fromLatin1(c.text), c.index),
                  QString::fromLatin1(c.from));
    }
}

TEST_F(StringServicesTest, FileNamesNeverLeaveTheirFolder)
{
    // The plain form keeps ASCII letters, digits, "-" and "_". The official form also keeps other
    // letters, "#" and dots that don't lead, so "../../secret.html" becomes "secret.html". A name
    // with nothing left gives an empty string.
    const struct {
        const char* name;
        const char* plain;
        const char* official;
    } cases[] = {
        {"Café Menu #1", "CafMenu1", "CaféMenu#1"},
        {"my page-1_a.html", "mypage-1_ahtml", "mypage-1_a.html"},
        {"My Page/2.html", "MyPage2html", "MyPage2.html"},
        {"..\\..\\etc:passwd", "etcpasswd", "etcpasswd"},
        {"../../secret.html", "secrethtml", "secret.html"},
        {".", "", ""},
        {"..", "", ""},
        {" . . ", "", ""},
        {".hidden.html", "hiddenhtml", "hidden.html"},
        {"Price 5€ + tax ©", "Price5tax", "Price5tax"},
        {"Budget, 2026", "Budget2026", "Budget2026"},
        {"Tab\tand\nline\u2028end", "Tabandlineend", "Tabandlineend"},
        {"Стр\u0430ница 日本", "", "Страница日本"},
        {"nul\x01"
         "char",
         "nulchar", "nulchar"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        DataCentre::mutableProfile().useOfficialPageName = false;
        EXPECT_EQ(DataCentre::generateNewFileName(name), QString::fromUtf8(c.plain));
        DataCentre::mutableProfile().useOfficialPageName = true;
        EXPECT_EQ(DataCentre::generateNewFileName(name), QString::fromUtf8(c.official));
    }
}

} // namespace
