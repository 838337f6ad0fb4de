/*
 * Checks when Qt gets font substitutions for families that the pages name but the machine lacks.
 * SetUp saves a page, picks one such family into `missing` and then makes the delegate. Each test
 * launches by itself, with or without that page, and asks substituted() whether the replacement is
 * in place. Both tests skip when SetUp found no candidate.
 */
#include "AppTestSupport.h"

#include "app/launch/ApplicationLaunch.h"
#include "platform/ReadableFonts.h"
#include "profile/LaunchInitialisation.h"
#include "profile/services/WebFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QTest>

// Families that only pages name, missing on this machine, are drawn in a look-alike or a readable font from the first
// document window on; the first window shows without waiting for them to be looked up.

namespace {

class LaunchFontsTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        runAs(QStringLiteral("HTML Velk Pro"));
        DataCentre::initializeData();
        pagePath = savedPage(QStringLiteral("home"), QStringLiteral("Hello from the page"));
        QStringList named = DataCentre::profile().textCategoryFonts;
        for (const std::shared_ptr<CustomFont>& font : DataCentre::webFontList())
            named << font->fontName();
        // Takes the first family that is not empty, not a window family, not installed and not yet
        // substituted. QFont substitutions last for the whole process, so a family already
        // replaced by an earlier test could not show when the lookup happens.
        for (const QString& family : named) {
            if (!family.isEmpty() && !ReadableFonts::windowFamilies().contains(family) &&
                !QFontDatabase::hasFamily(family) && !QFont::substitutes(family).contains(ReadableFonts::shownFamily(family), Qt::CaseInsensitive)) {
                missing = family;
                break;
            }
        }
        delegate = std::make_unique<SKTAppDelegate>();
    }
    void TearDown() override
    {
        delegate.reset();
        AppTest::TearDown();
    }

    bool substituted() const
    {
        return QFont::substitutes(missing).contains(ReadableFonts::shownFamily(missing), Qt::CaseInsensitive);
    }

    QString pagePath;
    QString missing;
    std::unique_ptr<SKTAppDelegate> delegate;
};

} // namespace

TEST_F(LaunchFontsTest, PageFamiliesAreLookedUpAfterTheFirstWindowIsDrawn)
{
    if (missing.isEmpty())
        GTEST_SKIP() << "this machine has every family the product's pages name";
    launchApplication(*delegate, {});
    ASSERT_NE(delegate->welcomeWindow(), nullptr);
    // Asked as soon as the launch returns: a lookup made during the launch would fail here.
    EXPECT_FALSE(substituted()) << missing.toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(delegate->welcomeWindow()));
    EXPECT_TRUE(QTest::qWaitFor([this] { return substituted(); }, 5000)) << missing.toStdString();
}

TEST_F(LaunchFontsTest, ADocumentOpenedAtLaunchDrawsInThemFromItsFirstWindow)
{
    if (missing.isEmpty())
        GTEST_SKIP() << "this machine has every family the product's pages name";
    launchApplication(*delegate, {pagePath});
    ASSERT_EQ(delegate->documentController().documents().size(), 1);
    // No wait here, as the replacement must be in place when the launch returns.
    EXPECT_TRUE(substituted()) << missing.toStdString();
}
