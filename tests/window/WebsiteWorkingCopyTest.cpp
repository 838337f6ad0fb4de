#include "WebsiteTestSupport.h"

#include <sys/stat.h>
#include <unistd.h>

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

    // A second name for the file, out of the working folder: while the file stands it has both names, a
    // file removed and made anew only its own.
    void holdSecondName(const QString& path)
    {
        const QString second = pathInHome(QStringLiteral("held-") + QString::number(++m_held));
        ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()), 0)
            << path.toStdString();
    }
    static nlink_t namesOf(const QString& path)
    {
        struct stat status {};
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_nlink : 0;
    }
    int m_held = 0;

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

TEST_F(WebsiteWorkingCopyTest, ARescanKeepingTheOpenPageLeavesItsWorkingCopyAsItIs)
{
    // A rescan that keeps the open page (after the page was opened or saved) made the whole working folder
    // anew, while the page's pictures were still to be decoded from it: a decoding in that gap found no file
    // and the picture stayed blank. The other pages' working copies go, to be unpacked afresh when asked for;
    // the open page's files stay.
    page(QStringLiteral("Home"), QStringLiteral("Home page"));
    const QString about = page(QStringLiteral("About"), QStringLiteral("About page"));
    SKTWindowController& window = openWebsite();
    ASSERT_EQ(window.document()->fileLocation(), about);
    const QDir working(window.openWebsiteFolderTempPath());
    const QString keptPage = window.websitePageFileName(QStringLiteral("About.velkpage"));
    ASSERT_FALSE(keptPage.isEmpty());
    const QString keptStem = QFileInfo(keptPage).completeBaseName();
    const QStringList keptFiles = {keptPage, keptStem + QStringLiteral("/image1o.png"),
                                   keptStem + QStringLiteral(".png"), keptStem + QStringLiteral("@2x.png")};
    for (const QString& file : keptFiles)
        holdSecondName(working.filePath(file));
    ASSERT_FALSE(window.pageList()
                     .unpackPage(*window.grabVelkButtonWithPageName(QStringLiteral("Home.velkpage")))
                     .isEmpty());
    const QString otherPicture = working.filePath(QStringLiteral("Home/image1o.png"));
    holdSecondName(otherPicture);
    const QString stray = working.filePath(QStringLiteral("stray.txt"));
    ASSERT_TRUE(QFile(stray).open(QIODevice::WriteOnly));

    for (int rescan = 0; rescan < 3; ++rescan) {
        window.refreshWebsiteKeepingOpenPage();
        for (const QString& file : keptFiles)
            EXPECT_EQ(namesOf(working.filePath(file)), nlink_t(2)) << file.toStdString();
        EXPECT_EQ(window.websitePageFileName(QStringLiteral("About.velkpage")), keptPage);
    }
    EXPECT_EQ(window.document()->fileLocation(), about);
    EXPECT_EQ(tileNames(window), (QStringList{"About.velkpage", "Home.velkpage"}));
    EXPECT_EQ(window.grabVelkButtonWithPageName(QStringLiteral("About.velkpage"))->imagePath(),
              working.filePath(keptStem + QStringLiteral("@2x.png")));
    EXPECT_FALSE(QFileInfo::exists(otherPicture));
    EXPECT_FALSE(QFileInfo::exists(stray));
    // No second working copy of the kept page was unpacked beside it.
    EXPECT_EQ(working.entryList({QStringLiteral("About*")}, QDir::AllEntries).size(), 4);
}

} // namespace
