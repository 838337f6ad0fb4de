#include "PageAssemblyTestSupport.h"

#include <QFileInfo>

// A page whose working copy is removed while it is open (by hand, by a cleaner of the temporary directory,
// by another copy of the program) is saved all the same: the working copy is written again from the page in
// memory, and what memory lacks comes from the stored page document.

namespace {

using namespace PageObjects;

const QString kReceivedPages = QStringLiteral("0000Received_Pages");

class WorkingFolderRemovalTest : public PageDocumentTest {
protected:
    void SetUp() override
    {
        PageDocumentTest::SetUp();
        SKTDocument::setWindowControllerFactory(
            [](SKTDocument&) { return std::make_unique<PlainDocumentWindow>(); });
        DataCentre::mutableProfile().receivedPagesFolderName = kReceivedPages;
        QDir().mkpath(receivedPages());
        location = pathInHome(QStringLiteral("documents/home.velk"));
        add(textBox(QStringLiteral("Hello"), QRectF(10, 10, 200, 40)));
        add(image(QStringLiteral("image1"), QRectF(250, 10, 60, 40)));
        auto green = image(QStringLiteral("image2"), QRectF(250, 80, 30, 20));
        QImage picture(30, 20, QImage::Format_ARGB32);
        picture.fill(Qt::green);
        green->set_contents(picture);
        add(green);
        const DocumentResult saved = document.saveThisPage(location, 0);
        EXPECT_TRUE(saved.ok()) << saved.error.toStdString();
    }

    static QString receivedPages()
    {
        return QDir(DataCentre::profile().workingFolderPath).filePath(kReceivedPages);
    }

    // The page document opened as the application opens it, into a working copy among the received pages.
    std::unique_ptr<SKTDocument> open(const QString& path)
    {
        auto opened = std::make_unique<SKTDocument>();
        opened->makeWindowControllers();
        opened->setFileLocation(path);
        const DocumentResult result = opened->refreshDocument();
        EXPECT_TRUE(result.ok()) << result.error.toStdString();
        return opened;
    }

    // What the page shows: each graphic's kind, place and text, and each picture's pixels.
    static QStringList shown(const SKTDocument& page)
    {
        QStringList lines;
        for (const std::shared_ptr<SKTGraphic>& graphic : page.graphics()) {
            QString line = QStringLiteral("%1 %2 %3 %4")
                               .arg(graphic->className(), Format::rect(graphic->bounds()),
                                    graphic->textString(), graphic->imageName());
            if (const auto* picture = dynamic_cast<const SKTImage*>(graphic.get())) {
                const QImage pixels = picture->_contents().convertToFormat(QImage::Format_ARGB32);
                line += QStringLiteral(" %1x%2 #%3")
                            .arg(pixels.width())
                            .arg(pixels.height())
                            .arg(qHashBits(pixels.constBits(), size_t(pixels.sizeInBytes())));
            }
            lines << line;
        }
        lines.sort();
        return lines;
    }

    // The page as it is edited after its working copy went: a changed text and a new picture.
    static void edit(SKTDocument& page)
    {
        for (const std::shared_ptr<SKTGraphic>& graphic : page.graphics()) {
            if (auto* text = dynamic_cast<SKTText*>(graphic.get()))
                text->updateTextString(QStringLiteral("Hello again"));
        }
        auto added = image(QStringLiteral("image3"), QRectF(10, 120, 50, 50));
        page.insertGraphics({added}, {int(page.graphics().size())});
    }

    QString location;
};

TEST_F(WorkingFolderRemovalTest, ASinglePageWhoseWorkingFolderWentIsSavedFromMemory)
{
    std::unique_ptr<SKTDocument> opened = open(location);
    ASSERT_TRUE(QDir(opened->tempSavePathLocal()).path().startsWith(receivedPages()));
    // The page as its window shows it: its pictures decoded. Opening decodes them on the pool, and a picture
    // whose file went before its turn came is one memory lacks, the case of the test below.
    shown(*opened);
    // The whole working area goes, the received pages with it.
    ASSERT_TRUE(QDir(DataCentre::profile().workingFolderPath).removeRecursively());
    edit(*opened);
    const QStringList before = shown(*opened);

    const DocumentResult saved = opened->saveThisPage(location, 0);

    ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
    EXPECT_TRUE(alerts.records().isEmpty());
    EXPECT_FALSE(opened->isDocumentEdited());
    QDir().mkpath(receivedPages());
    const std::unique_ptr<SKTDocument> reopened = open(location);
    EXPECT_EQ(shown(*reopened), before);
    EXPECT_TRUE(before.join(u'\n').contains(QStringLiteral("Hello again")));
}

TEST_F(WorkingFolderRemovalTest, APictureMemoryLacksIsTakenFromTheStoredDocument)
{
    std::unique_ptr<SKTDocument> opened = open(location);
    const QStringList stored = shown(*opened);
    ASSERT_TRUE(QDir(DataCentre::profile().workingFolderPath).removeRecursively());
    // As a picture whose file went before it was decoded: the page holds no pixels of it.
    for (const std::shared_ptr<SKTGraphic>& graphic : opened->graphics()) {
        if (graphic->imageName() == QLatin1String("image2"))
            static_cast<SKTImage*>(graphic.get())->set_contents(QImage());
    }
    opened->setDocumentChangedCounter(1);

    const DocumentResult saved = opened->saveThisPage(location, 0);

    ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
    const QStringList entries = zipEntries(location);
    EXPECT_TRUE(entries.contains(QStringLiteral("image2o.PNG"))) << entries.join(u' ').toStdString();
    QDir().mkpath(receivedPages());
    EXPECT_EQ(shown(*open(location)), stored);
}

TEST_F(WorkingFolderRemovalTest, APagePreparedForPublishingGetsItsFolderBack)
{
    std::unique_ptr<SKTDocument> opened = open(location);
    ASSERT_TRUE(QDir(DataCentre::profile().workingFolderPath).removeRecursively());
    opened->setFTPUploadFlag(999);
    opened->setStoreImageNowFlag(true);

    ASSERT_TRUE(opened->savePageFile(1)) << opened->lastSaveError().toStdString();

    EXPECT_TRUE(QFileInfo(opened->publishPageFilePath()).isFile());
    EXPECT_TRUE(QFileInfo(QDir(opened->pageFolderPath()).filePath(QStringLiteral("image1@2x.PNG"))).isFile());
}

} // namespace
