#include "BundledTemplates.h"
#include "DocumentTestSupport.h"
#include "PageFixpoint.h"
#include "PageInBrowser.h"

#include "model/SKTGraphic.h"
#include "profile/ProductSelection.h"
#include "profile/configurations/Configurations.h"
#include "profile/print/PrintSheetCatalogue.h"

#include <QFile>
#include <QThread>

#include <future>

// Every bundled page document reaches a fixpoint at once: opened, saved (A), opened, saved (B) and opened
// again, A and B are the same bytes, and the objects read from A are the objects read from the template.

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

    void expectFixpoint(const QString& path, int number)
    {
        const QString copy =
            pathInHome(QStringLiteral("fix/%1/template/").arg(number) + QFileInfo(path).fileName());
        ASSERT_TRUE(QFile::copy(path, copy));
        PageFixpoint::expectFixpoint(copy, pathInHome(QStringLiteral("fix/%1/x").arg(number)).chopped(2));
    }

    static inline const QString kDisplayNameKey = QStringLiteral("CFBundleDisplayName");
    BundledTemplates templates;
    PlainDocumentWindow* window = nullptr;

private:
    QString m_displayName;
};

TEST_F(TemplateFixpointTest, EveryBundledPageComesBackTheSameAfterItsFirstSave)
{
    QStringList products = Configurations::productChain();
    products << QStringLiteral("Some Other Product");
    int checked = 0;
    for (const QString& product : products) {
        launchAs(product);
        const ProductProfile& profile = DataCentre::profile();
        if (profile.neverEdited)
            continue;
        for (const QString& path : templates.of(profile)) {
            SCOPED_TRACE((product + u' ' + path).toStdString());
            expectFixpoint(path, ++checked);
        }
    }
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'\n').toStdString();
    EXPECT_GT(checked, 60);
}

// Every bundled page, saved as the user would save it, shows in a browser as on the canvas: each object
// of a fixed layout where the canvas placed it, every picture shown, every web font loaded. The products
// that keep their pictures inside the page (printed and mailed designs) write no picture files, so their
// picture elements stay empty in a browser. The browsers
// run side by side, as each page takes a few seconds.
TEST_F(TemplateFixpointTest, EveryBundledPageShowsInABrowserAsOnTheCanvas)
{
    if (!QFileInfo::exists(Chromium::kPath))
        GTEST_SKIP() << "Chromium is not installed";
    struct Saved {
        QString label;
        std::unique_ptr<SKTDocument> document;
        bool fixedLayout;
        bool picturesWritten;
        QString pageFile;
        QString scratch;
    };
    std::vector<Saved> pages;
    QStringList products = Configurations::productChain();
    for (const QString& product : products) {
        launchAs(product);
        const ProductProfile& profile = DataCentre::profile();
        if (profile.neverEdited)
            continue;
        for (const QString& path : templates.of(profile)) {
            const int number = int(pages.size());
            const QString copy =
                pathInHome(QStringLiteral("browser/%1/template/").arg(number) + QFileInfo(path).fileName());
            QDir().mkpath(QFileInfo(copy).path());
            ASSERT_TRUE(QFile::copy(path, copy));
            std::unique_ptr<SKTDocument> document = PageFixpoint::open(copy);
            PageFixpoint::save(*document, pathInHome(QStringLiteral("browser/%1/saved/").arg(number) +
                                                     QFileInfo(path).fileName()));
            const QString pageFile = document->pagePath();
            pages.push_back({product + u' ' + path, std::move(document), !profile.responsiveDesign,
                             !profile.keepUnnamedPage, pageFile,
                             pathInHome(QStringLiteral("browser/%1/chromium").arg(number))});
        }
    }
    // A browser per core at a time, each run once; a page whose browser was starved by the others (or by
    // the rest of a busy machine) is measured again afterwards with the machine to itself.
    const size_t batch = size_t(std::max(2, QThread::idealThreadCount()));
    for (size_t first = 0; first < pages.size(); first += batch) {
        std::vector<std::future<PageInBrowser::Layout>> running;
        for (size_t i = first; i < std::min(first + batch, pages.size()); ++i)
            running.push_back(std::async(std::launch::async, PageInBrowser::measure, pages[i].pageFile,
                                         pages[i].scratch, 1));
        std::vector<PageInBrowser::Layout> layouts;
        for (auto& layout : running)
            layouts.push_back(layout.get());
        for (size_t i = first; i < std::min(first + batch, pages.size()); ++i) {
            SCOPED_TRACE(pages[i].label.toStdString());
            PageInBrowser::Layout& layout = layouts[i - first];
            if (!layout.measured)
                layout = PageInBrowser::measure(pages[i].pageFile, pages[i].scratch, 2);
            PageInBrowser::expectAsOnCanvas(*pages[i].document, layout, pages[i].fixedLayout,
                                            pages[i].picturesWritten);
        }
    }
    EXPECT_GT(pages.size(), 60u);
}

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
