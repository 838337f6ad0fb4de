/*
 * Checks which folder names are chosen for received pages: a stamp name made from a moment, a page
 * folder inside a given stamp folder, and a stamp folder for pages nested under their own name.
 * The first two tests compare names alone. The other two build folders and files under a temporary
 * directory, because the answer depends on what is already on disk there. The last also changes
 * the shared product profile and puts it back.
 */
#include "PageFileTestSupport.h"

#include "document/files/ReceivedPages.h"
#include "document/format/PageText.h"
#include "profile/DataCentre.h"

#include <QLocale>
#include <QTemporaryDir>

namespace {

// The name is month, day, four-digit year, twelve-hour time and AM or PM without separators:
// 13:45:30 on 10 December 2026 gives 12102026, then 014530, then PM.
struct StampCase {
    QDate date;
    QTime time;
    const char* name;
};

// Around midnight and noon, and on days where the week-based year is not the calendar year.
const StampCase kStampCases[] = {
    {QDate(2026, 12, 10), QTime(13, 45, 30), "12102026014530PM"},
    {QDate(2026, 12, 10), QTime(1, 45, 30), "12102026014530AM"},
    {QDate(2022, 6, 30), QTime(0, 59, 1), "06302022125901AM"},
    {QDate(2022, 6, 30), QTime(12, 0, 0), "06302022120000PM"},
    {QDate(2022, 6, 30), QTime(11, 59, 59), "06302022115959AM"},
    // 1 and 2 January 2021 belong to the last week of 2020.
    {QDate(2021, 1, 1), QTime(0, 0, 0), "01012021120000AM"},
    {QDate(2021, 1, 2), QTime(15, 4, 9), "01022021030409PM"},
    {QDate(2020, 12, 31), QTime(23, 59, 59), "12312020115959PM"},
    // 30 December 2024 belongs to the first week of 2025.
    {QDate(2024, 12, 30), QTime(12, 0, 1), "12302024120001PM"},
    {QDate(2027, 1, 1), QTime(0, 0, 0), "01012027120000AM"},
};

TEST(ReceivedPagesTest, StampsNameMonthDayCalendarYearAndTheHalfOfTheDay)
{
    for (const StampCase& c : kStampCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReceivedPages::stampFolderName(QDateTime(c.date, c.time)), QLatin1String(c.name));
    }
}

TEST(ReceivedPagesTest, StampsKeepTheirFormUnderAnyLocale)
{
    const QLocale previous;
    const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
    // Without a locale that writes its own digits the test would prove nothing. It stops here
    // before the default locale is changed, so nothing needs restoring.
    ASSERT_NE(arabic.toString(5), QStringLiteral("5"));
    QLocale::setDefault(arabic);
    const QString name = ReceivedPages::stampFolderName(QDateTime(QDate(2026, 12, 10), QTime(13, 45, 30)));
    // Restored before the check, so a failure leaves no Arabic default to later tests.
    QLocale::setDefault(previous);
    EXPECT_EQ(name, QStringLiteral("12102026014530PM"));
}

TEST(ReceivedPagesTest, AFolderHoldingThePageAlreadyTakesTheNextFreeCounterFromFour)
{
    QTemporaryDir stamp;
    const auto addPage = [&](const QString& folder) {
        QDir().mkpath(stamp.filePath(folder));
        PageText::write(stamp.filePath(folder + QStringLiteral("/home.html")), QStringLiteral("x"));
    };
    EXPECT_EQ(ReceivedPages::uniquePageFolderName(stamp.path(), "home", "html"), QStringLiteral("home"));
    addPage(QStringLiteral("home"));
    EXPECT_EQ(ReceivedPages::uniquePageFolderName(stamp.path(), "home", "html"), QStringLiteral("home4"));
    addPage(QStringLiteral("home4"));
    EXPECT_EQ(ReceivedPages::uniquePageFolderName(stamp.path(), "home", "html"), QStringLiteral("home5"));
    // The file name with its extension decides: "home" holds home.html but no home.php, so the
    // plain name is still free.
    EXPECT_EQ(ReceivedPages::uniquePageFolderName(stamp.path(), "home", "php"), QStringLiteral("home"));
}

// Two pages of one name opened in the same second, in the layout where a page's folder keeps its name: the
// second unpacks into a stamp folder of its own, never among the first one's files.
TEST(ReceivedPagesTest, ANestedPageOfANameTheMomentsFolderHoldsTakesTheNextStampFolder)
{
    QTemporaryDir root;
    ProductProfile& profile = DataCentre::mutableProfile();
    // A copy of the whole profile, written back at the end because the profile is shared within
    // the process.
    const ProductProfile before = profile;
    profile.workingFolderPath = root.path();
    profile.receivedPagesFolderName = QStringLiteral("0000Received_Pages");
    const QDateTime moment(QDate(2026, 12, 10), QTime(13, 45, 30));
    const QString first = ReceivedPages::stampFolderPath(moment);
    EXPECT_EQ(ReceivedPages::nestedStampFolderPath(moment, "Blank"), first);
    QDir().mkpath(first + QStringLiteral("/Blank"));
    EXPECT_EQ(ReceivedPages::nestedStampFolderPath(moment, "Blank"), first + QStringLiteral("-2"));
    EXPECT_EQ(ReceivedPages::nestedStampFolderPath(moment, "index"), first);
    QDir().mkpath(first + QStringLiteral("-2"));
    // This time the name is taken by a file, not a folder, and it still pushes the page on to
    // "-3".
    PageText::write(first + QStringLiteral("-2/Blank.php"), QStringLiteral("x"));
    EXPECT_EQ(ReceivedPages::nestedStampFolderPath(moment, "Blank"), first + QStringLiteral("-3"));
    profile = before;
}

} // namespace
