#include "PrintTestSupport.h"

#include "platform/PDFDocument.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>

using namespace PrintTestSupport;

// The pages of a PDF file of many pages are each made as a PDF of their own on several threads at once and
// joined in their order: the file holds every page at its own size with its own picture, and the file that
// was under the name stays whole until the joined one is finished; a writer let go unfinished leaves nothing.

namespace {

struct JoinedPage {
    QSizeF size;
    QColor colour;
};

const JoinedPage kJoinedPages[] = {
    {{612, 792}, Qt::red},        {{300.5, 200.25}, Qt::blue},   {{612, 792}, Qt::darkGreen},
    {{792, 612}, Qt::magenta},    {{144, 144}, Qt::darkCyan},    {{612, 792}, Qt::yellow},
    {{420.75, 595.5}, Qt::black}, {{612, 1008}, Qt::darkYellow},
};

PDFPage joinedPageOf(const JoinedPage& made)
{
    QImage picture((made.size * 2).toSize(), QImage::Format_RGB32);
    picture.fill(made.colour);
    return {made.size, {{picture, QRectF(QPointF(), made.size)}}};
}

// The file the user had under the name before.
bool userFileWritten(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray joinedFileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(JoinedPagesTest, PagesMadeAtOnceOnSeveralThreadsGoIntoTheFileInTheirOrder)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("pages.pdf"));
    const QByteArray before("the file the user had");
    ASSERT_TRUE(userFileWritten(path, before));

    QList<QFuture<QByteArray>> made;
    for (const JoinedPage& page : kJoinedPages)
        made.append(QtConcurrent::run([page] { return PdfFileWriter::pageData(joinedPageOf(page), false); }));
    PdfFileWriter writer(path, false);
    for (QFuture<QByteArray>& page : made)
        ASSERT_TRUE(writer.addPageData(page.result()));
    EXPECT_EQ(joinedFileContent(path), before) << "the earlier file stays whole while the pages are joined";
    ASSERT_TRUE(writer.finish());

    const auto written = readPdf(path);
    ASSERT_TRUE(written);
    ASSERT_EQ(written->numPages(), int(std::size(kJoinedPages)));
    for (int index = 0; index < written->numPages(); ++index) {
        SCOPED_TRACE(index);
        const std::unique_ptr<Poppler::Page> page = written->page(index);
        const QSizeF size = page->pageSizeF();
        EXPECT_NEAR(size.width(), kJoinedPages[index].size.width(), 0.01);
        EXPECT_NEAR(size.height(), kJoinedPages[index].size.height(), 0.01);
        const QImage render = page->renderToImage(36, 36);
        // Within the rounding of the packed picture's colours.
        const QColor drawn = render.pixelColor(render.width() / 2, render.height() / 2);
        const QColor colour = kJoinedPages[index].colour;
        EXPECT_LE(std::abs(drawn.red() - colour.red()) + std::abs(drawn.green() - colour.green()) +
                      std::abs(drawn.blue() - colour.blue()),
                  12)
            << drawn.name().toStdString() << " for " << colour.name().toStdString();
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("pages.pdf")})
        << "nothing of the joining is left beside the file";
}

TEST(JoinedPagesTest, AWriterNotFinishedLeavesTheFileAsItWasAndARefusedPageIsTold)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("pages.pdf"));
    const QByteArray before("the file the user had");
    ASSERT_TRUE(userFileWritten(path, before));
    {
        PdfFileWriter writer(path, false);
        ASSERT_TRUE(writer.addPageData(PdfFileWriter::pageData(joinedPageOf(kJoinedPages[0]), false)));
        EXPECT_FALSE(writer.addPageData(QByteArrayLiteral("no PDF at all")));
    }
    EXPECT_EQ(joinedFileContent(path), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("pages.pdf")});
}
