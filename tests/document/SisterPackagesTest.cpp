#include "PageAssemblyTestSupport.h"

#include "document/files/PagePackaging.h"

#include <QDir>
#include <QFileInfo>

// The website designer keeps a page's pictures at the root of its document, the responsive designer in a
// folder named after the page. A page stored by either opens with its pictures in the other, alone or as a
// page of a website, and keeps them when it is stored again.

namespace {

using namespace PageObjects;

const QString kVelkPro = QStringLiteral("HTML Velk Pro");
const QString kResponsive = QStringLiteral("Brevold Responsive Website Designer");

class SisterPackagesTest : public ResponsiveDesignerTest {
protected:
    // A page of the product with one picture, blue above red, stored under the name in the test's home as a
    // web design document, which both products open.
    QString storedPage(const QString& product, const QString& name)
    {
        launchFreshAs(product);
        SKTDocument page;
        page.canvasState() = PageCanvasState::ofLaunchProfile();
        page.setTempSavePathLocal(pathInHome(QStringLiteral("work/") + name));
        page.setPageFileExtension(QStringLiteral("html"));
        page.setMainTemplateName(QStringLiteral("home"));
        page.insertGraphics({image(QStringLiteral("image1"), QRectF(60, 60, 120, 80))}, {0});
        const QString saved =
            pathInHome(QStringLiteral("documents/") + name + QStringLiteral("/home.velkpage"));
        QDir().mkpath(QFileInfo(saved).path());
        EXPECT_TRUE(page.saveThisPage(saved, 0));
        return saved;
    }

    // The picture of the page opened from the document by the product: the loaded image, null when none.
    QImage openedPicture(const QString& product, const QString& document, const QString& savedAgain = {})
    {
        launchFreshAs(product);
        SKTDocument opened;
        opened.setFileLocation(document);
        EXPECT_TRUE(opened.refreshDocument());
        const auto picture = opened.graphics().isEmpty()
                                 ? nullptr
                                 : std::dynamic_pointer_cast<SKTImage>(opened.graphics().first());
        if (!picture)
            return {};
        if (!savedAgain.isEmpty()) {
            QDir().mkpath(QFileInfo(savedAgain).path());
            // A heading edited: the page is written again in this product's layout.
            opened.setDocumentChangedCounter(1);
            EXPECT_TRUE(opened.saveThisPage(savedAgain, 0));
        }
        return picture->_contents();
    }

    static void expectDrawn(const QImage& picture, const std::string& what)
    {
        ASSERT_FALSE(picture.isNull()) << what;
        EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 4), QColor(Qt::blue)) << what;
        EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() * 3 / 4), QColor(Qt::red)) << what;
    }
};

TEST_F(SisterPackagesTest, APageStoredByEitherDesignerOpensWithItsPicturesInTheOther)
{
    for (const auto& [writer, reader] :
         {std::pair{kVelkPro, kResponsive}, std::pair{kResponsive, kVelkPro}}) {
        const std::string what = (writer + QStringLiteral(" to ") + reader).toStdString();
        const QString stored = storedPage(writer, QStringLiteral("by-") + QString::number(qHash(writer)));
        // Opened in the sister product and stored there again, in that product's own layout.
        const QString storedAgain =
            QFileInfo(stored).dir().filePath(QStringLiteral("again/home.") + QFileInfo(stored).suffix());
        expectDrawn(openedPicture(reader, stored, storedAgain), what);
        // And back in the product that made the page.
        expectDrawn(openedPicture(writer, storedAgain), what + " and back");
        expectDrawn(openedPicture(reader, storedAgain), what + ", stored there again");
    }
}

TEST_F(SisterPackagesTest, APageOfAWebsiteKeepsItsPicturesInItsOwnFolder)
{
    for (const auto& [writer, reader] :
         {std::pair{kVelkPro, kResponsive}, std::pair{kResponsive, kVelkPro}}) {
        const std::string what = (writer + QStringLiteral(" to ") + reader).toStdString();
        const QString stored = storedPage(writer, QStringLiteral("site-") + QString::number(qHash(writer)));
        launchFreshAs(reader);
        const QString website = pathInHome(QStringLiteral("website-") + QString::number(qHash(reader)));
        QDir(website).removeRecursively();
        // Another page of the website lies there already, with a picture of the same name.
        QDir().mkpath(QDir(website).filePath(QStringLiteral("other")));
        QImage other(4, 4, QImage::Format_RGB32);
        other.fill(Qt::green);
        ASSERT_TRUE(other.save(QDir(website).filePath(QStringLiteral("other/image1.png"))));
        ASSERT_FALSE(
            DataCentre::migrateWebsitePage(stored, QDir(website).filePath(QStringLiteral("unpacking")))
                .isEmpty())
            << what;

        const QDir folder(website);
        EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("home.html"))).isFile()) << what;
        const QStringList pictures = {QStringLiteral("image1*")};
        EXPECT_FALSE(QDir(folder.filePath(QStringLiteral("home"))).entryList(pictures, QDir::Files).isEmpty())
            << what;
        // Nothing of the page lies loose in the website's folder, and the other page keeps its picture.
        EXPECT_TRUE(folder.entryList(pictures, QDir::Files).isEmpty()) << what;
        EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("home/home")))) << what;
        EXPECT_EQ(QImage(folder.filePath(QStringLiteral("other/image1.png"))).pixelColor(1, 1),
                  QColor(Qt::green))
            << what;
    }
}

} // namespace
