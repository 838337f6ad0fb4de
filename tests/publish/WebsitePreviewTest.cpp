#include "window/WebsiteTestSupport.h"

#include "publish/PagePublishing.h"

#include <QDir>
#include <QFileInfo>

// The preview of a website's page is a copy of the website's working folder: the pages its links reach are
// there, though the window unpacks a page only when it is opened or a command reads it.

namespace {

class WebsitePreviewTest : public WebsiteTest {
protected:
    void SetUp() override
    {
        WebsiteTest::SetUp();
        PagePublishing::install();
    }
    void TearDown() override
    {
        SKTDocument::setDocumentPublishingFactory({});
        WebsiteTest::TearDown();
    }
};

TEST_F(WebsitePreviewTest, TheCopyCarriesEveryPageOfTheWebsiteNeverOpenedOnes)
{
    QStringList names;
    for (int i = 0; i < 6; ++i) {
        names << QStringLiteral("page%1").arg(i);
        makePageDocument(site, names.last(), QStringLiteral("Page %1").arg(i));
    }
    SKTWindowController& window = openWebsite();
    window.document()->showWebPreview();
    const auto* publishing = dynamic_cast<PagePublishing*>(window.document()->publishing());
    ASSERT_NE(publishing, nullptr);
    const QString copy = publishing->webPreviewCopyPath();
    ASSERT_FALSE(copy.isEmpty()) << alerts.messages().join(u'|').toStdString();
    for (const QString& name : std::as_const(names))
        EXPECT_TRUE(QFileInfo::exists(QDir(copy).filePath(name + QStringLiteral(".html")))) << qPrintable(name);
}

} // namespace
