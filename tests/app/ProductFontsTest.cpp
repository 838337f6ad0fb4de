#include "AppTestSupport.h"
#include "document/BundledTemplates.h"

#include "document/core/DocumentAlerts.h"
#include "profile/configurations/Configurations.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

// A page made only with a product's own text styles, and every template the product ships, opens without a
// font alert: the families they name are installed or shown in a look-alike. One test per product.

namespace {

class ProductFontsTest : public AppTest, public ::testing::WithParamInterface<QString> {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        setUpProductInHome(GetParam());
    }

    // Opens the page document as the application does and shows what opening tells the user.
    void open(const QString& path)
    {
        SCOPED_TRACE(path.toStdString());
        SKTDocument document;
        document.setFileLocation(path);
        const DocumentResult result = document.refreshDocument();
        EXPECT_TRUE(result.ok()) << result.error.toStdString();
        DocumentAlerts::showOpenResult(result);
    }
};

TEST_P(ProductFontsTest, APageOfTheProductsOwnStylesAndItsTemplatesOpenWithoutAFontAlert)
{
    const ProductProfile& profile = DataCentre::profile();
    if (profile.neverEdited)
        GTEST_SKIP() << "the product never saves a page";
    SKTDocument page;
    page.setTempSavePathLocal(pathInHome(QStringLiteral("pages/styles")));
    QDir().mkpath(page.tempSavePathLocal());
    page.setPageFileExtension(QStringLiteral("html"));
    int top = 10;
    for (const QString& family : profile.textCategoryFonts) {
        GraphicPropertyDictionary properties = {
            {QStringLiteral("bounds"), Format::rect(QRectF(10, top += 40, 300, 30))},
            {QStringLiteral("slideShowNumber"), QStringLiteral("-99")},
            {QStringLiteral("opacity"), QStringLiteral("1.0")},
            {QStringLiteral("textString"), family},
            {QStringLiteral("textType"), QStringLiteral("Text")},
            {QStringLiteral("fontFamily"), family},
            {QStringLiteral("fontSize"), QStringLiteral("18")},
        };
        auto box = std::make_shared<SKTText>();
        box->initWithProperties(properties);
        page.insertGraphics({box}, {0});
    }
    const QString styles = pathInHome(QStringLiteral("documents/styles.") + profile.documentExtension);
    ASSERT_TRUE(page.saveThisPage(styles, 0).ok());
    open(styles);

    BundledTemplates templates;
    int number = 0;
    for (const QString& path : templates.of(profile)) {
        const QString copy =
            pathInHome(QStringLiteral("copies/%1/").arg(++number) + QFileInfo(path).fileName());
        ASSERT_TRUE(QFile::copy(path, copy));
        open(copy);
    }
    QStringList told;
    for (const ScriptedAlerts::Record& alert : alerts.records())
        told << alert.informative;
    EXPECT_EQ(told, QStringList());
}

INSTANTIATE_TEST_SUITE_P(EveryProduct, ProductFontsTest, ::testing::ValuesIn(everyProductName()),
                         productTestName);

} // namespace
