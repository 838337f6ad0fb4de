#include "WebsiteTestSupport.h"

// The website's working copy (every page unpacked among the received pages) removed while its window is
// open, as a cleaner of the temporary directory or another copy of the program may do: the open page still
// saves, other pages still open from the page list, and quitting still saves.

namespace {

class WebsiteWorkingCopyTest : public WebsiteTest {
protected:
    static void removeWorkingFolder()
    {
        ASSERT_TRUE(QDir(DataCentre::profile().workingFolderPath).removeRecursively());
        ASSERT_FALSE(QFileInfo::exists(DataCentre::profile().workingFolderPath));
    }

    static QString textOf(const SKTDocument& document)
    {
        QStringList texts;
        for (const std::shared_ptr<SKTGraphic>& graphic : document.graphics())
            texts << graphic->textString();
        return texts.join(u'|');
    }
};

TEST_F(WebsiteWorkingCopyTest, SaveSwitchAndQuitWorkAfterTheWorkingCopyWent)
{
    const QString home = page(QStringLiteral("Home"), QStringLiteral("Home page"));
    const QString about = page(QStringLiteral("About"), QStringLiteral("About page"));
    SKTWindowController& window = openWebsite();
    SKTDocument& document = *window.document();
    ASSERT_EQ(document.fileLocation(), about); // the first by name
    ASSERT_EQ(tileNames(window), (QStringList{"About.velkpage", "Home.velkpage"}));

    removeWorkingFolder();
    window.addGraphicViewTextBox(QStringLiteral("About us, edited"), QString(), -99, QRectF(20, 20, 300, 40));
    EXPECT_TRUE(document.saveDocumentWithDelegate());
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
    EXPECT_TRUE(pageFileOf(about).contains(QStringLiteral("About us, edited")));

    removeWorkingFolder();
    window.addGraphicViewTextBox(QStringLiteral("More about us"), QString(), -99, QRectF(20, 80, 300, 40));
    VelkNSButton* homeTile = window.grabVelkButtonWithPageName(QStringLiteral("Home.velkpage"));
    ASSERT_NE(homeTile, nullptr);
    homeTile->click();
    // Leaving the page saved it; the page clicked is shown.
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
    EXPECT_TRUE(pageFileOf(about).contains(QStringLiteral("More about us")));
    EXPECT_EQ(document.fileLocation(), home);
    EXPECT_EQ(document.pageOfficialName(), QStringLiteral("Home page"));

    removeWorkingFolder();
    window.addGraphicViewTextBox(QStringLiteral("Welcome home"), QString(), -99, QRectF(20, 20, 300, 40));
    ASSERT_TRUE(document.isDocumentEdited());
    alerts.answer(QStringLiteral("Yes"));
    EXPECT_TRUE(window.close());
    EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("This file has changed")});
    EXPECT_TRUE(pageFileOf(home).contains(QStringLiteral("Welcome home")));
    EXPECT_TRUE(textOf(document).contains(QStringLiteral("Welcome home")));
}

} // namespace
