/*
 * Checks how a website's title and description are encoded into one small marker file and decoded
 * from it, and how its favicon is stored as two PNG images. Where files are written, they go into
 * the home folder of the test fixture and are looked at both as raw content and through the
 * matching read call, so a mistake made alike in writing and reading still shows. The table of
 * marker texts needs no file and goes straight to the decoder.
 */
#include "PageFileTestSupport.h"

#include "document/format/SiteSettings.h"

#include <QDir>
#include <QFile>
#include <QImageReader>

// The website folder's "site.velks" and its two favicon files.

namespace {

class SiteSettingsTest : public VelkTest {
protected:
    // A file that can't be opened gives an empty array, so a missing file fails the comparison
    // that follows.
    QByteArray fileBytes(const QString& name) const
    {
        QFile file(pathInHome(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(SiteSettingsTest, TheFileIsTitleAndDescriptionBetweenTheirMarkers)
{
    ASSERT_TRUE((SiteSettings{QStringLiteral("Welcome"), QStringLiteral("Home")}).write(homePath()));
    const QByteArray bytes = fileBytes(QStringLiteral("site.velks"));
    // The first line takes 23 + 7 + 21 bytes and a line feed, the second 29 + 4 + 27: 52 + 60 =
    // 112. No line feed follows the last marker.
    EXPECT_EQ(bytes.size(), 112);
    EXPECT_EQ(bytes, QByteArray("##WEBSITE_TITLE_START##Welcome##WEBSITE_TITLE_END##\n"
                                "##WEBSITE_DESCRIPTION_START##Home##WEBSITE_DESCRIPTION_END##"));
    EXPECT_EQ(SiteSettings::read(homePath()),
              (SiteSettings{QStringLiteral("Welcome"), QStringLiteral("Home")}));
    // Nothing else is left in the folder: the temporary file was renamed into place.
    EXPECT_EQ(QDir(homePath()).entryList({QStringLiteral("site.velks*")}, QDir::Files | QDir::Hidden),
              QStringList{"site.velks"});
}

TEST_F(SiteSettingsTest, ValuesAreCutOutBetweenTheirMarkers)
{
    const struct {
        const char* text;
        const char* title;
        const char* description;
    } cases[] = {
        {"##WEBSITE_TITLE_START## My Site ##WEBSITE_TITLE_END##\n##WEBSITE_DESCRIPTION_START##A, "
         "b##WEBSITE_DESCRIPTION_END##",
         " My Site ", "A, b"},
        // Only the title part: that title and no description.
        {"##WEBSITE_TITLE_START##Welcome##WEBSITE_TITLE_END##", "Welcome", ""},
        // Without the title's start marker the title is empty; the description is read on its own.
        {"WEBSITE_TITLE_END##x##WEBSITE_DESCRIPTION_START##Only this##WEBSITE_DESCRIPTION_END##", "",
         "Only this"},
        // A start marker without its end gives nothing rather than the rest of the file.
        {"##WEBSITE_TITLE_START##Open end\n##WEBSITE_DESCRIPTION_START##D##WEBSITE_DESCRIPTION_END##", "",
         "D"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        const SiteSettings read = SiteSettings::decoded(QByteArray(c.text));
        EXPECT_EQ(read.websiteTitle, QString::fromLatin1(c.title)) << c.text;
        EXPECT_EQ(read.websiteDescription, QString::fromLatin1(c.description)) << c.text;
    }
    // A folder that doesn't exist reads as default settings.
    EXPECT_EQ(SiteSettings::read(pathInHome(QStringLiteral("no such folder"))), SiteSettings{});
}

TEST_F(SiteSettingsTest, TextBeyondAsciiIsStoredAsReferencesAndReadBack)
{
    const QString cases[] = {
        QStringLiteral("Caf\u00e9"),
        QString::fromUtf8("\xF0\x9F\x98\x80 \u65e5\u672c"),
        // What looks like a reference already is kept as typed.
        QStringLiteral("Tom & Jerry &#233; &#38;"),
    };
    for (const QString& title : cases) {
        const SiteSettings settings{title, QStringLiteral("d\u00fcrfen")};
        ASSERT_TRUE(settings.write(homePath()));
        const QByteArray bytes = fileBytes(QStringLiteral("site.velks"));
        // Without the cast a signed char would make bytes above 127 negative, and they would pass
        // the comparison.
        EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 128; }));
        EXPECT_EQ(SiteSettings::read(homePath()), settings) << title.toStdString();
    }
    // ü is U+00FC, decimal 252. The file is the one left by the last pass of the loop.
    EXPECT_TRUE(fileBytes(QStringLiteral("site.velks")).contains("d&#252;rfen"));
}

TEST_F(SiteSettingsTest, TheFaviconIsKeptAtItsOwnSizeAndAt32)
{
    // The picture is not square, so the 32 x 32 file shows that both sides are fixed whatever the
    // proportions.
    QImage picture(300, 200, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(SiteSettings::writeFavicon(homePath(), picture));
    const struct {
        const char* name;
        QSize size;
    } files[] = {{"favicon_original.ico", QSize(300, 200)}, {"favicon.ico", QSize(32, 32)}};
    for (const auto& f : files) {
        QImageReader reader(pathInHome(QString::fromLatin1(f.name)));
        // The names end in "ico" but the content is PNG, so the reader has to go by the bytes.
        reader.setDecideFormatFromContent(true);
        EXPECT_EQ(reader.format(), QByteArray("png")) << f.name;
        EXPECT_EQ(reader.read().size(), f.size) << f.name;
    }
    EXPECT_EQ(SiteSettings::readFavicon(homePath()).size(), QSize(300, 200));
    // A null image is refused, and the favicon stored before it stays readable.
    EXPECT_FALSE(SiteSettings::writeFavicon(homePath(), QImage()));
    EXPECT_EQ(SiteSettings::readFavicon(homePath()).size(), QSize(300, 200));
}

} // namespace
