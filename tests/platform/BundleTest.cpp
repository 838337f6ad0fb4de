/*
 * Checks how Bundle reads its information dictionary, lets a product name override it, and finds
 * resource files. The fixture writes a small bundle into the test's home folder and loads it into
 * the shared Bundle::main(), so each test starts from known values and TearDown loads the default
 * resources again.
 */
#include "platform/Bundle.h"
#include "support/VelkTest.h"

#include <QFile>

namespace {

class BundleTest : public VelkTest {
protected:
    void SetUp() override
    {
        VelkTest::SetUp();
        QFile info(pathInHome("bundle/Info.json"));
        ASSERT_TRUE(info.open(QIODevice::WriteOnly));
        info.write(R"({"CFBundleDisplayName": "Folder Size Ombrel", "CFBundleVersion": "3.1",
                      "CFBundleIdentifier": "com.example.velk"})");
        info.close();
        // The icon stays an empty file: pathForResource is only asked where it is, not what it
        // holds.
        QFile icon(pathInHome("bundle/templates/icon.png"));
        ASSERT_TRUE(icon.open(QIODevice::WriteOnly));
        bundle.load(homePath() + "/bundle");
    }
    void TearDown() override
    {
        // The environment and Bundle::main() both outlive the test, so the override and the test's
        // dictionary are taken back here.
        qunsetenv("VELK_PRODUCT");
        bundle.load(Bundle::defaultResourcesPath());
        VelkTest::TearDown();
    }
    Bundle& bundle = Bundle::main();
};

TEST_F(BundleTest, ReadsTheInformationDictionary)
{
    EXPECT_EQ(bundle.infoValue("CFBundleDisplayName"), "Folder Size Ombrel");
    EXPECT_EQ(bundle.infoValue("CFBundleVersion"), "3.1");
    EXPECT_EQ(bundle.infoValue("CFBundleIdentifier"), "com.example.velk");
    EXPECT_TRUE(bundle.infoValue("CFBundleName").isNull());
}

TEST_F(BundleTest, TheCommandLineOverridesTheEnvironmentWhichOverridesTheFile)
{
    qputenv("VELK_PRODUCT", "Quarnel Pro");
    bundle.applyOverrides({"velk"});
    EXPECT_EQ(bundle.infoValue("CFBundleDisplayName"), "Quarnel Pro");
    // VELK_PRODUCT is still set here, so this result shows the argument winning over it.
    bundle.applyOverrides({"velk", "--product", "Quarnel Pro 2"});
    EXPECT_EQ(bundle.infoValue("CFBundleDisplayName"), "Quarnel Pro 2");
    bundle.applyOverrides({"velk", "--product=HTML Velk Pro"});
    EXPECT_EQ(bundle.infoValue("CFBundleDisplayName"), "HTML Velk Pro");
}

// Each product is an application of its own, with the identifier its settings and working files go by.
TEST_F(BundleTest, AnotherProductBringsItsOwnIdentifier)
{
    const struct {
        QStringList arguments;
        const char* identifier;
    } cases[] = {
        {{"velk", "--product", "HTML Velk Pro"}, "com.velk.htmlvelkpro"},
        {{"velk", "--product=Brevold Responsive Website Designer"},
         "com.velk.brevoldresponsivewebsitedesigner"},
        {{"velk", "--product", "Quarnel Pro 2"}, "com.velk.quarnelpro2"},
        {{"velk", "--product", "Velk"}, "com.velk.velk"},
        // The product the information file names keeps the file's identifier.
        {{"velk", "--product", "Folder Size Ombrel"}, "com.example.velk"},
    };
    // Nothing is reloaded between cases, so the last one must get the file's identifier back after
    // "com.velk.velk" was in force.
    for (const auto& c : cases) {
        bundle.applyOverrides(c.arguments);
        EXPECT_EQ(bundle.infoValue("CFBundleIdentifier"), QString::fromLatin1(c.identifier))
            << c.arguments.join(u' ').toStdString();
    }
    bundle.load(homePath() + "/bundle");
    bundle.applyOverrides({"velk"});
    EXPECT_EQ(bundle.infoValue("CFBundleIdentifier"), "com.example.velk");
}

TEST_F(BundleTest, FindsResourcesByNameAndType)
{
    EXPECT_EQ(bundle.pathForResource("Info", "json"), homePath() + "/bundle/Info.json");
    EXPECT_EQ(bundle.pathForResource("icon", "png", "templates"), homePath() + "/bundle/templates/icon.png");
    EXPECT_TRUE(bundle.pathForResource("icon", "png").isNull());
    // From inside bundle, this name leads back to the Info.json that exists, so the null answer
    // means the name was refused, not that the file was missing.
    EXPECT_TRUE(bundle.pathForResource("../bundle/Info", "json").isNull());
}

TEST(BundleResources, TheShippedBundleIsTheFolderCatalogue)
{
    Bundle bundleCopy = Bundle::main();
    EXPECT_EQ(bundleCopy.infoValue("CFBundleDisplayName"), "Folder Size Ombrel");
}

} // namespace
