#include "BundledTemplates.h"
#include "DocumentTestSupport.h"
#include "PageFixpoint.h"

#include "model/SKTGraphic.h"
#include "profile/ProductSelection.h"
#include "profile/configurations/Configurations.h"
#include "profile/print/PrintSheetCatalogue.h"

#include <QFile>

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

// Disabled until the faults it finds in the bundled pages are mended (page files and pictures that differ
// between the first and the second save, libxml2 errors in saved pages); run it to list them.
TEST_F(TemplateFixpointTest, DISABLED_EveryBundledPageComesBackTheSameAfterItsFirstSave)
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

// A new page starts as a copy of a template opened from the received pages, with no file of its own (as the
// template chooser makes it); its first save under the user's name is already the fixpoint.
// Disabled until the first save of a new page writes what the save after reopening writes.
TEST_F(TemplateFixpointTest, DISABLED_ANewPageFromATemplateIsAtItsFixpointFromItsFirstSave)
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
