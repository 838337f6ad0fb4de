#include "profile/services/PngBands.h"
#include "profile/services/ImageEncoding.h"
#include "support/VelkTest.h"

#include <QPainter>

// Pictures packed with one store of bands, as the screenshots of a merge's copies are: each reads back as
// its own pixels, however much it shares with the pictures packed before it.

namespace {

// A page-like picture: a colour gradient down a panel, text-like marks, a white margin; bands of 32 rows, and
// rows of a width the packing does not take in even steps.
QImage pagePicture(QImage::Format format)
{
    QImage picture(301, 130, format);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, 130);
    sky.setColorAt(0, QColor(40, 90, 220));
    sky.setColorAt(1, QColor(250, 200, 120));
    painter.fillRect(QRect(10, 10, 100, 110), sky);
    painter.setPen(Qt::darkGreen);
    painter.drawText(QRect(130, 20, 160, 40), Qt::AlignLeft, QStringLiteral("Anna Becker"));
    painter.end();
    return picture;
}

QImage changedAt(QImage picture, int row)
{
    picture.setPixel(200, row, qRgb(1, 2, 3));
    return picture;
}

QImage readBack(const QByteArray& png)
{
    return QImage::fromData(png, "png").convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST(PngBandsTest, PicturesSharingAStoreReadBackAsTheirOwnPixels)
{
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        const QImage first = pagePicture(format);
        QImage seeThrough = first.convertToFormat(QImage::Format_ARGB32);
        seeThrough.setPixel(5, 100, qRgba(0, 0, 0, 0));
        QImage seeThroughAtTheEnd = first.convertToFormat(QImage::Format_ARGB32);
        seeThroughAtTheEnd.setPixel(300, 129, qRgba(9, 9, 9, 9));
        const struct {
            const char* change;
            QImage picture;
        } cases[] = {
            {"the same picture", first},
            // The last row of a band is the one the next band's first row is stored against.
            {"the last row of the first band", changedAt(first, 31)},
            {"the first row of the second band", changedAt(first, 32)},
            {"the last row", changedAt(first, first.height() - 1)},
            {"one see-through pixel", seeThrough},
            {"a see-through last pixel", seeThroughAtTheEnd},
            {"another size", first.copy(0, 0, 300, 100)},
        };
        PngBands::Store store;
        ASSERT_EQ(readBack(DataCentre::quickPNGRepresentationOfImage(first, store)),
                  first.convertToFormat(QImage::Format_ARGB32));
        for (const auto& c : cases) {
            const QByteArray shared = DataCentre::quickPNGRepresentationOfImage(c.picture, store);
            EXPECT_EQ(readBack(shared), c.picture.convertToFormat(QImage::Format_ARGB32))
                << c.change << " " << format;
            // A band taken from the store is the one the picture alone would pack: the file is the same.
            EXPECT_EQ(shared, DataCentre::quickPNGRepresentationOfImage(c.picture))
                << c.change << " " << format;
        }
    }
}
