#include "WindowTestSupport.h"

#include "window/pagelist/TilePictures.h"
#include "window/pages/VelkNSButton.h"

#include <QFile>
#include <QTest>

#include <QLabel>
#include <QRegularExpression>

// The open page's tile after a save: title, time and page image.

namespace {

class CurrentPageTileTest : public WindowTest {
protected:
    VelkNSButton* tile(SKTWindowController& window, const QString& pageName, const QString& imagePath = {})
    {
        auto* button = new VelkNSButton(&window);
        button->setPageName(pageName);
        button->setPageTitle(QStringLiteral("old"));
        button->setImagePath(imagePath);
        button->resize(60, 40);
        // As the page list gives a tile whose cell it makes.
        button->makeLabels();
        return button;
    }

    QString picture(const QString& name, const QColor& colour) const
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = pathInHome(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }
};

TEST_F(CurrentPageTileTest, TheTileOfTheDocumentOrElseTheFirstIsRefreshed)
{
    SKTWindowController& window = openWindow();
    VelkNSButton* first = tile(window, QStringLiteral("a.velkpage"));
    VelkNSButton* second = tile(window, QStringLiteral("b.velkpage"));
    window.setSiteIconArray({first, second});
    window.document()->setPageOfficialName(QStringLiteral("Bee"));
    const struct {
        const char* location;
        VelkNSButton* refreshed;
        VelkNSButton* untouched;
    } cases[] = {{"/site/b.velkpage", second, first}, {"/site/zzz.velkpage", first, second}};
    for (const auto& c : cases) {
        first->setPageTitle(QStringLiteral("old"));
        second->setPageTitle(QStringLiteral("old"));
        window.document()->setFileLocation(QString::fromLatin1(c.location));
        window.updateCurrentlySelectedVelkButton();
        EXPECT_EQ(c.refreshed->pageTitle(), QStringLiteral("Bee")) << c.location;
        EXPECT_EQ(c.refreshed->pageTitleLabel()->text(), QStringLiteral("Bee"));
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z][a-z]{2} \\d\\d \\d{4} \\d{1,2}:\\d\\d [AP]M$"))
                        .match(c.refreshed->fileTimeLabel()->text())
                        .hasMatch())
            << c.refreshed->fileTimeLabel()->text().toStdString();
        EXPECT_EQ(c.untouched->pageTitle(), QStringLiteral("old")) << c.location;
    }

    // With no tiles nothing happens and nobody is told.
    window.setSiteIconArray({});
    window.updateCurrentlySelectedVelkButton();
    EXPECT_TRUE(alerts.records().isEmpty());
}

TEST_F(CurrentPageTileTest, TheSingleResolutionPageImageIsLoaded)
{
    SKTWindowController& window = openWindow();
    picture(QStringLiteral("p.png"), Qt::red);
    const QString twice = picture(QStringLiteral("p@2x.png"), Qt::blue);
    VelkNSButton* page = tile(window, QStringLiteral("p.velkpage"), twice);
    page->show();
    window.setSiteIconArray({page});
    window.updateCurrentlySelectedVelkButton();
    ASSERT_FALSE(page->image().isNull());
    EXPECT_EQ(page->image().pixelColor(0, 0), QColor(Qt::red));

    // A page image that cannot be read leaves the tile blank.
    QFile::remove(pathInHome(QStringLiteral("p.png")));
    window.updateCurrentlySelectedVelkButton();
    EXPECT_TRUE(page->image().isNull());
}

// A tile that asked for its picture before the page was saved keeps the picture the save gave it: the read
// that ends afterwards brings the screenshot as it was.
TEST_F(CurrentPageTileTest, APictureReadBeforeASaveDoesNotComeBackOverTheSavedOne)
{
    SKTWindowController& window = openWindow();
    const QString twice = picture(QStringLiteral("p@2x.png"), Qt::blue);
    picture(QStringLiteral("p.png"), Qt::blue);
    VelkNSButton* page = tile(window, QStringLiteral("p.velkpage"), twice);
    page->show();
    window.setSiteIconArray({page});
    TilePictures::readWhenShown(*page);
    Q_EMIT page->pictureWanted();
    // The save writes the new screenshot and gives the tile its picture before the read ends.
    picture(QStringLiteral("p.png"), Qt::red);
    window.updateCurrentlySelectedVelkButton();
    ASSERT_EQ(page->image().pixelColor(0, 0), QColor(Qt::red));
    QTest::qWait(300);
    EXPECT_EQ(page->image().pixelColor(0, 0), QColor(Qt::red));
}

// The page saved is one of many out of sight (each page of a website settings save is saved in turn): its tile
// keeps no picture until it is shown, and then shows the new one.
TEST_F(CurrentPageTileTest, ATileOutOfSightReadsTheNewPictureWhenShown)
{
    SKTWindowController& window = openWindow();
    const QString twice = picture(QStringLiteral("p@2x.png"), Qt::blue);
    VelkNSButton* page = tile(window, QStringLiteral("p.velkpage"), twice);
    page->setImage(QImage(twice));
    window.setSiteIconArray({page});
    picture(QStringLiteral("p@2x.png"), Qt::red);
    window.updateCurrentlySelectedVelkButton();
    EXPECT_TRUE(page->image().isNull());
    page->show();
    // The picture is read on a worker: a loaded machine (a sanitized build) reads it slowly.
    ASSERT_TRUE(QTest::qWaitFor([page] { return !page->image().isNull(); }, 60000));
    EXPECT_EQ(page->image().pixelColor(0, 0), QColor(Qt::red));
}

} // namespace
