#include "document/core/ImageFileLedger.h"
#include "document/files/PageScreenshots.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

namespace {

// A window that goes from page to page keeps only what it wrote of the page it saves now: the files inside
// that page's folder and its two screenshots beside it, not those of a page whose name merely starts alike.
TEST(ImageFileLedgerTest, KeepingOnePagesFilesForgetsEveryOtherPagesFiles)
{
    QTemporaryDir working;
    ASSERT_TRUE(working.isValid());
    const QDir folder(working.path());
    const struct {
        const char* file;
        bool kept;
    } cases[] = {
        {"Home/image1@2x.PNG", true}, {"Home.png", true},          {"Home@2x.png", true},
        {"Home2/image1@2x.PNG", false}, {"Home2.png", false},      {"Homepage@2x.png", false},
        {"Other/image1o.JPG", false},   {"Home.html", false},
    };
    ImageFileLedger ledger;
    for (const auto& c : cases) {
        const QString path = folder.filePath(QString::fromLatin1(c.file));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("picture") == 7);
        file.close();
        ledger.record(path, QStringLiteral("recipe"));
        ASSERT_TRUE(ledger.isCurrent(path, QStringLiteral("recipe"))) << c.file;
    }

    ledger.keepOnlyFilesOf(folder.filePath(QStringLiteral("Home")));
    for (const auto& c : cases)
        EXPECT_EQ(ledger.isCurrent(folder.filePath(QString::fromLatin1(c.file)), QStringLiteral("recipe")),
                  c.kept)
            << c.file;

    ledger.keepOnlyFilesOf(QString());
    EXPECT_FALSE(ledger.isCurrent(folder.filePath(QStringLiteral("Home.png")), QStringLiteral("recipe")));
}

// A page's screenshots are written on pool threads and recorded in the page's ledger, which goes with the page
// once the save waited for them. Under the thread sanitizer (scripts/test --thread-sanitize) this tells whether
// the ledger's end is ordered after what the writers recorded, as the pool's own hand-over, which the sanitizer
// cannot see, orders it; anywhere else it checks that both screenshots are written and recorded.
TEST(ImageFileLedgerTest, ALedgerGoesAfterTheScreenshotsItRecordedOnThePool)
{
    QTemporaryDir working;
    ASSERT_TRUE(working.isValid());
    const QString page = QDir(working.path()).filePath(QStringLiteral("Home"));
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    auto ledger = std::make_unique<ImageFileLedger>();
    // Waited for as a packing thread does, never taking the write over as a waiting thread may.
    const QFuture<void> written = PageScreenshots::write(picture, page, 200, *ledger);
    while (!written.isFinished())
        QThread::msleep(1);
    for (const QString& name : PageScreenshots::fileNames(QStringLiteral("Home")))
        EXPECT_TRUE(QFileInfo::exists(QDir(working.path()).filePath(name))) << name.toStdString();
    ledger.reset();
}

} // namespace
