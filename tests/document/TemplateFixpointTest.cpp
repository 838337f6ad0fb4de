#include "BundledTemplates.h"
#include "DocumentTestSupport.h"
#include "PageFixpoint.h"
#include "PageInBrowser.h"

#include "model/SKTGraphic.h"
#include "profile/ProductSelection.h"
#include "profile/configurations/Configurations.h"
#include "profile/print/PrintSheetCatalogue.h"

#include <QFile>

// Every bundled page document reaches a fixpoint at once: opened, saved (A), opened, saved (B) and opened
// again, A and B are the same bytes, and the objects read from A are the objects read from the template.
// Each product's pages are checked in a test of their own, which shows them in a browser as well.

namespace {

using namespace PageFixpoint;

class TemplateFixpointTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        m_displayName = Bundle::main().infoValue(kDisplayNameKey);
        usePlainWindows(window);
    }
    void TearDown() override
    {
        Bundle::main().setInfoValue(kDisplayNameKey, m_displayName);
        DataCentre::loadPrintLabels();
        DocumentTest::TearDown();
    }

    void launchAs(const QString& product)
    {
        Bundle::main().setInfoValue(kDisplayNameKey, product);
        // As at a launch, nothing of the product tried before is left in the profile.
        DataCentre::mutableProfile() = ProductProfile();
        DataCentre::runAppSpecificSetups();
        ProductProfile& profile = DataCentre::mutableProfile();
        profile.workingFolderPath = pathInHome(QStringLiteral("work/x")).chopped(2);
        profile.receivedPagesFolderName = QStringLiteral("0000Received_Pages");
        profile.tempSaveFolder = pathInHome(QStringLiteral("work/tempSave000000"));
        QDir().mkpath(QDir(profile.workingFolderPath).filePath(profile.receivedPagesFolderName));
    }

    void expectFixpoint(const QString& path, int number,
                        const std::function<void(const SKTDocument&)>& firstSaved = {})
    {
        const QString copy =
            pathInHome(QStringLiteral("fix/%1/template/").arg(number) + QFileInfo(path).fileName());
        ASSERT_TRUE(QFile::copy(path, copy));
        PageFixpoint::expectFixpoint(copy, pathInHome(QStringLiteral("fix/%1/x").arg(number)).chopped(2),
                                     firstSaved);
    }

    static inline const QString kDisplayNameKey = QStringLiteral("CFBundleDisplayName");
    PlainDocumentWindow* window = nullptr;

private:
    QString m_displayName;
};

// The products whose pages are checked, with the pages each is the first to hold: every product but the
// viewer, which never saves. A product's pages come in parts small enough to run side by side with the others.
std::vector<ProductPages> pageShares()
{
    return pagesByProduct(Configurations::productChain() + QStringList{QStringLiteral("Some Other Product")},
                          [](const ProductProfile& profile) { return profile.neverEdited; }, 4);
}

// The shares hold every bundled page: the blank pages of every product, the designed templates and the
// ready-made websites.
TEST_F(TemplateFixpointTest, TheProductSharesHoldEveryBundledPage)
{
    qsizetype count = 0;
    for (const ProductPages& share : pageShares())
        count += share.pages.size();
    EXPECT_GT(count, 60);
}

// Each test takes the pages of one product, or of one part of them, in the product launched once for them.
// Every page reaches its fixpoint; and, saved as the user would save it, it shows in a browser as on the
// canvas: each object of a fixed layout where the canvas placed it, every picture shown, every web font
// loaded. The pages go one after the other to the run's shared browser.
class BundledPagesTest : public TemplateFixpointTest, public ::testing::WithParamInterface<ProductPages> {};

TEST_P(BundledPagesTest, EveryBundledPageComesBackTheSameAfterItsFirstSaveAndShowsInABrowserAsOnTheCanvas)
{
    launchAs(GetParam().product);
    const ProductProfile& profile = DataCentre::profile();
    const bool browser = QFileInfo::exists(Chromium::kPath);
    int checked = 0;
    for (const QString& path : GetParam().pages) {
        SCOPED_TRACE((GetParam().product + u' ' + path).toStdString());
        const int number = ++checked;
        expectFixpoint(path, number, [&](const SKTDocument& saved) {
            if (!browser)
                return;
            const PageInBrowser::Layout layout = PageInBrowser::measure(
                saved.pagePath(), pathInHome(QStringLiteral("browser/%1/x").arg(number)).chopped(2));
            PageInBrowser::expectAsOnCanvas(saved, layout, !profile.responsiveDesign);
        });
    }
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'\n').toStdString();
    if (!browser && !HasFailure())
        GTEST_SKIP() << "Chromium is not installed: the pages were not shown in a browser";
}

INSTANTIATE_TEST_SUITE_P(Products, BundledPagesTest, ::testing::ValuesIn(pageShares()), shareName);

// A new page starts as a copy of a template opened from the received pages, with no file of its own (as the
// template chooser makes it); its first save under the user's name is already the fixpoint.
TEST_F(TemplateFixpointTest, ANewPageFromATemplateIsAtItsFixpointFromItsFirstSave)
{
    launchAs(QStringLiteral("HTML Velk Pro"));
    const QString received = pathInHome(QStringLiteral("work/0000Received_Pages/Blank.velkpage"));
    ASSERT_TRUE(QFile::copy(
        QDir(Bundle::defaultResourcesPath()).filePath(QStringLiteral("templates/blank/Blank.velkpage")),
        received));
    std::unique_ptr<SKTDocument> made = PageFixpoint::open(received);
    made->setOpeningFromWebsiteFlag(false);
    made->setFileLocation({});
    const QString first = pathInHome(QStringLiteral("site/index.velkpage"));
    PageFixpoint::save(*made, first);
    PageFixpoint::expectFixpoint(first, pathInHome(QStringLiteral("fix/x")).chopped(2));
    const PageFixpoint::Entries saved = PageFixpoint::entriesOf(first);
    const PageFixpoint::Entries again =
        PageFixpoint::entriesOf(pathInHome(QStringLiteral("fix/A/index.velkpage")));
    EXPECT_EQ(saved.keys(), again.keys());
    EXPECT_EQ(saved.value(QStringLiteral("index.html")), again.value(QStringLiteral("index.html")))
        << PageFixpoint::firstDifferingLine(saved.value(QStringLiteral("index.html")),
                                            again.value(QStringLiteral("index.html")))
               .toStdString();
}

} // namespace
