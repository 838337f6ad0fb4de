#include "document/core/ImageFileLedger.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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

} // namespace
