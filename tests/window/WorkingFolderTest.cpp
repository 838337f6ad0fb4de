#include "WebsiteTestSupport.h"

#include "window/pagelist/PageList.h"
#include "window/pagelist/TilePictures.h"
#include "window/sheets/WebsiteSettingsWindowController.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>

// A website's working folder holds the pages the user opened and those a command read, not every page of
// the project: the page list reads its tiles from the page documents themselves.

namespace {

constexpr int kPages = 50;

class WorkingFolderTest : public WebsiteTest {
protected:
    static QString nameOf(int i) { return QStringLiteral("copy%1").arg(i, 2, 10, QChar(u'0')); }
    static QString titleOf(int i) { return QStringLiteral("Person %1").arg(i); }
    static QRgb colourOf(int i) { return QColor::fromHsv(i * 7, 255, 200).rgb(); }

    void makeProject()
    {
        for (int i = 0; i < kPages; ++i)
            makePageDocument(site, nameOf(i), titleOf(i), {}, kExtension, QColor(colourOf(i)));
    }

    static int numberOf(const VelkNSButton& tile)
    {
        return QFileInfo(tile.documentName()).completeBaseName().mid(4).toInt();
    }

    // The pages unpacked in the window's working folder: their page files, then their page folders.
    static QStringList unpacked(const SKTWindowController& window)
    {
        const QDir folder(window.openWebsiteFolderTempPath());
        return folder.entryList({QStringLiteral("*.html"), QStringLiteral("*.php")}, QDir::Files,
                                QDir::Name) +
               folder.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    static QStringList unpackedAs(QStringList stems)
    {
        stems.sort();
        QStringList files;
        for (const QString& stem : std::as_const(stems))
            files << stem + QStringLiteral(".html");
        return files + stems;
    }
    static QString openStem(const SKTWindowController& window)
    {
        return QFileInfo(window.document()->fileLocation()).completeBaseName();
    }
};

TEST_F(WorkingFolderTest, OnlyTheOpenedPagesAreUnpackedAndEveryTileShowsItsOwnPage)
{
    makeProject();
    SKTWindowController& window = openWebsite();
    const QList<VelkNSButton*> tiles = window.siteIconArray();
    ASSERT_EQ(tiles.size(), kPages);
    const QString first = openStem(window);
    EXPECT_EQ(unpacked(window), unpackedAs({first}));

    for (VelkNSButton* tile : tiles) {
        const int i = numberOf(*tile);
        EXPECT_EQ(tile->pageTitle(), titleOf(i));
        EXPECT_EQ(tile->pageLocalFileName(), nameOf(i) + QStringLiteral(".html"));
        EXPECT_EQ(TilePictures::pictureOf(*tile).pixel(5, 5), colourOf(i)) << i;
    }
    // A tile in sight reads its picture on a worker, from its page document as well.
    VelkNSButton* shown = window.siteIconArrayLocal().first();
    shown->setImage(QImage());
    TilePictures::readAgainWhenShown(*shown);
    shown->update();
    ASSERT_TRUE(QTest::qWaitFor([shown] { return !shown->image().isNull(); }));
    EXPECT_EQ(shown->image().pixel(5, 5), colourOf(numberOf(*shown)));
    EXPECT_EQ(unpacked(window), unpackedAs({first}));

    // Another page opened from its tile is unpacked beside it, and it alone.
    const QString other = first == nameOf(30) ? nameOf(31) : nameOf(30);
    // The user scrolls the list until the tile is in sight, and clicks it.
    VelkNSButton* otherTile = window.grabVelkButtonWithPageName(other + QStringLiteral(".velkpage"));
    QScrollBar* scrolling = window.pageListingView()->verticalScrollBar();
    while (!TilePictures::inSight(*otherTile) && scrolling->value() < scrolling->maximum())
        scrolling->setValue(scrolling->value() + scrolling->pageStep() / 2);
    ASSERT_TRUE(TilePictures::inSight(*otherTile));
    QTest::mouseClick(otherTile, Qt::LeftButton);
    ASSERT_EQ(openStem(window), other);
    EXPECT_EQ(window.document()->pageOfficialName(), titleOf(other.mid(4).toInt()));
    EXPECT_EQ(unpacked(window), unpackedAs({first, other}));

    // A rebuild of the list unpacks nothing: the page shown is all its working folder holds.
    window.refreshWebsite();
    EXPECT_EQ(window.siteIconArray().size(), kPages);
    EXPECT_EQ(unpacked(window), unpackedAs({other}));
    window.pageList().refreshWebsite(PageList::OpenPage::Keep);
    EXPECT_EQ(unpacked(window), unpackedAs({other}));
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
}

TEST_F(WorkingFolderTest, ACommandReadsAPageNeverOpenedFromItsDocument)
{
    DataCentre::mutableProfile().fullWebsiteSettings = true;
    makeProject();
    SKTWindowController& window = openWebsite();
    const QList<VelkNSButton*> tiles = window.siteIconArray();
    const qsizetype row = tiles.first()->documentName() == window.document()->fileLocation().section(u'/', -1)
                              ? tiles.size() - 1
                              : 0;
    const QString renamed = QDir(site).filePath(tiles.at(row)->documentName());

    window.showWebsitePreferences();
    WebsiteSettingsWindowController* sheet = window.websiteSettingsWindowController();
    ASSERT_NE(sheet, nullptr);
    const int column = int(sheet->columnIdentifiers().indexOf(QStringLiteral("Page")));
    QWidget* cell = sheet->tableView()->cellWidget(int(row), column);
    ASSERT_NE(cell, nullptr);
    auto* title = cell->objectName() == QLatin1String("pageTitleTextField")
                      ? qobject_cast<QLineEdit*>(cell)
                      : cell->findChild<QLineEdit*>(QStringLiteral("pageTitleTextField"));
    ASSERT_NE(title, nullptr);
    title->setText(QStringLiteral("Renamed person"));
    sheet->saveButton()->click();

    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
    EXPECT_TRUE(pageFileOf(renamed).contains(QStringLiteral("PAGETITLESTART==Renamed person==")));
    EXPECT_EQ(window.grabVelkButtonWithPageName(QFileInfo(renamed).fileName())->pageTitle(),
              QStringLiteral("Renamed person"));
}

} // namespace
