#include "document/BundledTemplates.h"
#include "AppTestSupport.h"

#include "document/facade/SKTDocument.h"
#include "document/writing/PageAssembly.h"
#include "platform/transfer/ZipArchive.h"
#include "profile/ProductSelection.h"
#include "profile/configurations/Configurations.h"
#include "window/SKTWindowController.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Every template the bundle ships opens cleanly, survives a save and shows a real preview, in the product
// whose template folder holds it; each product's templates are checked in a test of their own.

namespace {

struct Unpacked {
    QImage preview;
};

Unpacked unpack(const QString& document)
{
    QTemporaryDir folder;
    ZipArchive zip;
    if (!zip.openZip(document) || zip.unzip(folder.path()) < 0)
        return {};
    Unpacked result;
    for (const QFileInfo& entry : QDir(folder.path()).entryInfoList(QDir::Files)) {
        if (entry.fileName().endsWith(QLatin1String("@2x.png")))
            result.preview = QImage(entry.filePath());
    }
    return result;
}

bool hasSeveralColours(const QImage& image)
{
    if (image.isNull())
        return false;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

class BundledTemplatesTest : public AppTest {
protected:
    void launchAs(const QString& product)
    {
        setUpProductInHome(product);
        DataCentre::mutableProfile().zoomFactors = {QStringLiteral("50%"), QStringLiteral("100%"),
                                                    QStringLiteral("200%")};
    }
    void TearDown() override
    {
        SKTDocument::setWindowControllerFactory({});
        AppTest::TearDown();
    }
};

// Every product, in its order, with the templates it is the first to hold, a few at a time.
std::vector<ProductPages> templateShares()
{
    return pagesByProduct(Configurations::productChain() + QStringList{QStringLiteral("Some Other Product")},
                          {}, 5);
}

// The shares hold the blank pages of every product, the designed templates and the two websites of three
// pages.
TEST_F(BundledTemplatesTest, TheProductSharesHoldEveryTemplate)
{
    qsizetype count = 0;
    for (const ProductPages& share : templateShares())
        count += share.pages.size();
    EXPECT_GT(count, 60);
}

// Each test takes the templates of one product, or of one part of them, in the product launched once.
class ProductTemplatesTest : public BundledTemplatesTest,
                             public ::testing::WithParamInterface<ProductPages> {};

TEST_P(ProductTemplatesTest, EveryTemplateOpensSavesAndPreviews)
{
    SKTWindowController::installAsWindowMaker();
    const QString& product = GetParam().product;
    launchAs(product);
    const ProductProfile& profile = DataCentre::profile();
    int checked = 0;
    for (const QString& path : GetParam().pages) {
        SCOPED_TRACE((product + u' ' + path).toStdString());
        const Unpacked shipped = unpack(path);
        EXPECT_TRUE(hasSeveralColours(shipped.preview));
        const QString copy =
            pathInHome(QStringLiteral("copies/%1/%2").arg(++checked).arg(QFileInfo(path).fileName()));
        ASSERT_TRUE(QFile::copy(path, copy));

        SKTDocument opened;
        opened.setFileLocation(copy);
        ASSERT_TRUE(opened.refreshDocument().ok());
        EXPECT_FALSE(opened.graphics().isEmpty());
        // Saved as the application saves: from the page's window.
        opened.makeWindowControllers();
        // A responsive product publishes and mails only what lies in its sections: its templates keep every
        // object in one.
        if (profile.responsiveDesign) {
            opened.generateSourceCode(opened.pageName(), 1);
            EXPECT_EQ(opened.generatedLists().leftOutOfResponsivePage.size(), 0)
                << "objects outside every section";
        }
        // The viewer never saves; a base template's objects belong to the pages of its website; form
        // pages read back are not saved over while their form code cannot be edited.
        if (profile.neverEdited || QFileInfo(path).fileName() == profile.baseTemplateFile ||
            QFileInfo(path).suffix() == u"quarnel")
            continue;
        // Saved again, the page keeps its objects and their texts.
        const QString saved =
            pathInHome(QStringLiteral("saved/%1/%2").arg(checked).arg(QFileInfo(path).fileName()));
        const DocumentResult save = opened.saveThisPage(saved, 0);
        ASSERT_TRUE(save.ok()) << int(save.outcome) << " " << save.error.toStdString() << " "
                               << opened.lastSaveError().toStdString();
        SKTDocument reopened;
        reopened.setFileLocation(saved);
        ASSERT_TRUE(reopened.refreshDocument().ok());
        ASSERT_EQ(reopened.graphics().size(), opened.graphics().size());
        for (qsizetype i = 0; i < opened.graphics().size(); ++i)
            EXPECT_EQ(reopened.graphics().at(i)->textString(), opened.graphics().at(i)->textString());
    }
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Products, ProductTemplatesTest, ::testing::ValuesIn(templateShares()), shareName);

} // namespace
