#include "TemplateTestSupport.h"

#include "document/facade/SKTDocument.h"
#include "platform/transfer/UploadFTPS.h"

#include <QBuffer>
#include <QDirIterator>
#include <QImageWriter>

// The pictures a save stores take no more room than Qt's own PNG writer makes of the same pixels, give or
// take a few tenths: a label project of a thousand copies stores a thousand of them.

namespace {

struct DesignedPage {
    const char* product;
    const char* thumbnail;
};

const DesignedPage kDesignedPages[] = {
    // The label of an address with its picture, as a merge copies it.
    {"Fennick Label Designer Pro", "Address.vintrosk"},
    // A web page of photos.
    {"HTML Velk Pro", "Consulting.velkpage"},
};

constexpr double kLargestRatio = 1.3;

qint64 qtPngSize(const QImage& picture)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(picture);
    return data.size();
}

class StoredPicturesSizeTest : public TemplateAppTest, public ::testing::WithParamInterface<DesignedPage> {};

} // namespace

TEST_P(StoredPicturesSizeTest, EveryPngASaveStoresIsNearTheSizeQtsWriterMakes)
{
    launchAs(QString::fromLatin1(GetParam().product));
    SKTWindowController* window = designFromTemplateNamed(QString::fromLatin1(GetParam().thumbnail));
    ASSERT_NE(window, nullptr);
    window->addGraphicViewTextBox(QStringLiteral("Jane Harper"), QString(), -99, QRectF(20, 20, 300, 40));
    delegate->sendActionNamed(QStringLiteral("saveDocument"));
    ASSERT_FALSE(window->document()->isDocumentEdited()) << alerts.messages().join(u'|').toStdString();

    const QString unpacked = pathInHome(QStringLiteral("unpacked"));
    ASSERT_TRUE(UploadFTPS().unzipDocument(window->document()->fileLocation(), unpacked));
    int pictures = 0;
    for (QDirIterator files(unpacked, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QFileInfo file = files.nextFileInfo();
        if (file.suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) != 0)
            continue;
        const QImage picture(file.filePath());
        ASSERT_FALSE(picture.isNull()) << file.fileName().toStdString();
        ++pictures;
        EXPECT_LE(double(file.size()), kLargestRatio * double(qtPngSize(picture)))
            << file.fileName().toStdString() << " " << picture.width() << " x " << picture.height();
    }
    // The two screenshots at least.
    EXPECT_GE(pictures, 2);
}

INSTANTIATE_TEST_SUITE_P(Products, StoredPicturesSizeTest, ::testing::ValuesIn(kDesignedPages),
                         [](const ::testing::TestParamInfo<DesignedPage>& info) {
                             QString name = QString::fromLatin1(info.param.product) +
                                            QString::fromLatin1(info.param.thumbnail).section(u'.', 0, 0);
                             name.remove(u' ');
                             return name.toStdString();
                         });
