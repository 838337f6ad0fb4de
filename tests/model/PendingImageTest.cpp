#include "model/PendingImage.h"

#include "platform/HandedCall.h"
#include "platform/SpareWork.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDeadlineTimer>
#include <QList>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <vector>

// Whole pictures asked for early are decoded on the shared pool from the decodings their pages gave them.
// Under the thread sanitizer (scripts/test --thread-sanitize) this test tells whether a pool thread reads the
// call it was handed, and what the call holds, as its starter wrote them, while the pool's threads are busy
// and take each task from the queue as they are done with the one before; anywhere else it checks that the
// pool decodes the picture each page gave.

namespace {

constexpr int kPictures = 40;
constexpr int kWaitMs = 30000;

QColor colourOf(int picture)
{
    return QColor::fromRgb(picture * 5 % 256, 255 - picture * 3 % 256, 90);
}

TEST(PendingImageTest, WholePicturesStartedEarlyAreDecodedOnThePoolFromWhatTheirPagesGave)
{
    const SpareWork::Interest interest = SpareWork::newInterest();
    const Qt::HANDLE starter = QThread::currentThreadId();
    std::vector<std::atomic<bool>> decoded(kPictures);
    std::vector<std::atomic<bool>> onThePool(kPictures);
    QList<PendingImage> pictures;
    QList<QFuture<void>> busy;
    for (int picture = 0; picture < kPictures; ++picture) {
        // Keeps the pool's threads going from one task to the next.
        busy.append(QtConcurrent::run(HandedCall([] { QThread::msleep(1); })));
        pictures.append(PendingImage(
            [colour = colourOf(picture), starter, done = &decoded[picture], pooled = &onThePool[picture]] {
                QImage whole(16, 12, QImage::Format_RGB32);
                whole.fill(colour);
                *pooled = QThread::currentThreadId() != starter;
                *done = true;
                return whole;
            },
            QtFuture::makeReadyFuture(QImage()), QSize(16, 12), interest));
        pictures.last().startDecodingWhole();
    }
    const QDeadlineTimer deadline(kWaitMs);
    for (int picture = 0; picture < kPictures; ++picture) {
        SCOPED_TRACE(picture);
        while (!decoded[picture] && !deadline.hasExpired())
            QThread::msleep(1);
        ASSERT_TRUE(decoded[picture]);
        EXPECT_TRUE(onThePool[picture]);
        const QImage whole = pictures[picture].image();
        ASSERT_EQ(whole.size(), QSize(16, 12));
        EXPECT_EQ(whole.pixel(15, 11), colourOf(picture).rgb());
    }
    for (QFuture<void>& task : busy)
        task.waitForFinished();
}

} // namespace
