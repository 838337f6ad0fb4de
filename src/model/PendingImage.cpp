/*
 * Delivers a picture either from a decoding already handed over as a future, with one more try
 * when that gives null, or from a whole decoding made on demand beside a smaller one for the
 * screen. The on-demand state sits behind a once flag and is shared by copies of a PendingImage,
 * so they all get the same result.
 */
#include "model/PendingImage.h"

#include "platform/HandedCall.h"
#include "platform/SpareWork.h"

#include <QThreadPool>

#include <atomic>
#include <mutex>

struct PendingImage::Whole {
    std::once_flag once;
    std::atomic<bool> started = false;
    std::function<QImage()> decode;
    QImage picture;
    QSize size;

    const QImage& decoded()
    {
        // Set before decoding, so startDecodingWhole() queues no job once a caller is already
        // here.
        started = true;
        std::call_once(once, [this] {
            picture = decode();
            // Releases whatever the decoder captured, as it is not needed again.
            decode = nullptr;
        });
        return picture;
    }
};

PendingImage::PendingImage(std::function<QImage()> wholeDecoding, QFuture<QImage> screenDecoding,
                           QSize wholeSize, std::shared_ptr<const void> wanted)
    : m_whole(std::make_shared<Whole>())
    , m_screen(std::move(screenDecoding))
    , m_wanted(std::move(wanted))
{
    m_whole->decode = std::move(wholeDecoding);
    m_whole->size = wholeSize;
}

PendingImage::PendingImage(QFuture<QImage> decoding, std::function<QImage()> again,
                           std::shared_ptr<const void> wanted)
    : m_decoding(std::move(decoding))
    , m_again(std::make_shared<Whole>())
    , m_wanted(std::move(wanted))
{
    m_again->decode = std::move(again);
}

QImage PendingImage::image() const
{
    if (m_whole)
        return m_whole->decoded();
    if (!m_decoding.isValid())
        return {};
    const QImage picture = m_decoding.result();
    // However many images share the picture, it is tried once more at most.
    return picture.isNull() && m_again ? m_again->decoded() : picture;
}

void PendingImage::startDecodingWhole() const
{
    // exchange returns the former value, so only the first of several callers queues a job.
    if (!m_whole || m_whole->started.exchange(true))
        return;
    // Whoever asks first decodes; the other waits for it. The pool holds the picture only once its turn came.
    QThreadPool::globalInstance()->start(HandedCall([whole = std::weak_ptr<Whole>(m_whole)] {
        // A skipped job leaves the once flag unused, so image() can still decode although started
        // stays true.
        if (SpareWork::isSkipped())
            return;
        if (const std::shared_ptr<Whole> wanted = whole.lock())
            wanted->decoded();
    }));
}

QImage PendingImage::screenImage(const QSizeF& pixels) const
{
    if (!m_screen.isValid())
        return {};
    const QImage screen = m_screen.result();
    // Half a pixel short is no loss to see.
    constexpr double kTolerance = 0.5;
    // With a screen picture 100 wide, a request for 100.4 passes, as 100.5 is not less, while 101
    // is refused.
    if (screen.isNull() || screen.width() + kTolerance < pixels.width() ||
        screen.height() + kTolerance < pixels.height())
        return {};
    return screen;
}

QSize PendingImage::wholeSize() const
{
    return m_whole ? m_whole->size : QSize();
}
