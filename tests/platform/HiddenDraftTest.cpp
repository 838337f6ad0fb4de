#include "platform/HiddenDraft.h"
#include "support/VelkTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// The hidden files a writer makes beside its target go when it is done, and those of a writer that was
// killed go with the next writer of the target or the next sweep of the folder; a running writer's stay.

namespace {

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class HiddenDraftTest : public VelkTest {
protected:
    QStringList hiddenFiles() const
    {
        QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        names.removeIf([](const QString& name) { return !name.startsWith(u'.'); });
        return names;
    }

    // What a writer killed in the middle leaves: its lock file, no longer locked, and its files beside it.
    void leaveAbandoned(const QString& lockName, const QStringList& companions = {})
    {
        writeBytes(QDir(folder).filePath(lockName), {});
        for (const QString& companion : companions)
            writeBytes(QDir(folder).filePath(lockName + u'.' + companion), "partial");
    }

    QString folder = pathInHome(QStringLiteral("site/x")).chopped(2);
};

TEST_F(HiddenDraftTest, AWriterLeavesNothingBehindWhenItIsDone)
{
    {
        HiddenDraft draft(QDir(folder).filePath(QStringLiteral("page.velkpage")));
        ASSERT_TRUE(draft.isValid()) << draft.errorString().toStdString();
        writeBytes(draft.companionPath(QStringLiteral("part")), "archive");
        EXPECT_EQ(hiddenFiles().size(), 2);
    }
    EXPECT_EQ(hiddenFiles(), QStringList());
}

TEST_F(HiddenDraftTest, OnlyAbandonedDraftsOfTheTargetsAskedForGo)
{
    HiddenDraft running(QDir(folder).filePath(QStringLiteral("page.velkpage")));
    ASSERT_TRUE(running.isValid());
    const QString runningPart = running.companionPath(QStringLiteral("part"));
    writeBytes(runningPart, "being written");
    leaveAbandoned(QStringLiteral(".page.velkpage.AbC123"), {QStringLiteral("part"), QStringLiteral("part.x9Y8z7")});
    // The archive library's own copy beside a lock file of an earlier build.
    leaveAbandoned(QStringLiteral(".page.velkpage.Qq11Ww"), {QStringLiteral("Ee22Rr")});
    leaveAbandoned(QStringLiteral(".other.velkpage.Zz99Yy"), {QStringLiteral("part")});
    writeBytes(QDir(folder).filePath(QStringLiteral(".page.velkpage.notes")), "kept");
    writeBytes(QDir(folder).filePath(QStringLiteral("page.velkpage")), "the page");

    HiddenDraft::removeAbandoned(folder, [](const QString& name) { return name == u"page.velkpage"; });

    QStringList expected = {QFileInfo(runningPart).fileName(), QStringLiteral(".other.velkpage.Zz99Yy"),
                            QStringLiteral(".other.velkpage.Zz99Yy.part"), QStringLiteral(".page.velkpage.notes")};
    expected << QFileInfo(runningPart).completeBaseName();
    expected.sort();
    EXPECT_EQ(hiddenFiles(), expected);
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QStringLiteral("page.velkpage"))));
}

} // namespace
