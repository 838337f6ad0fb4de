#include "model/PendingImage.h"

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
        started = true;
        std::call_once(once, [this] {
            picture = decode();
            decode = nullptr;
        });
        return picture;
    }
};

PendingImage::PendingImage(std::function<QImage()> wholeDecoding, QFuture<QImage> screenDecoding,
                           QSize wholeSize)
    : m_whole(std::make_shared<Whole>())
    , m_screen(std::move(screenDecoding))
{
    m_whole->decode = std::move(wholeDecoding);
    m_whole->size = wholeSize;
}

QImage PendingImage::image() const
{
    if (m_whole)
        return m_whole->decoded();
    return m_decoding.isValid() ? m_decoding.result() : QImage();
}

void PendingImage::startDecodingWhole() const
{
    if (!m_whole || m_whole->started.exchange(true))
        return;
    // Whoever asks first decodes; the other waits for it.
    QThreadPool::globalInstance()->start([whole = m_whole] { whole->decoded(); });
}

QImage PendingImage::screenImage(const QSizeF& pixels) const
{
    if (!m_screen.isValid())
        return {};
    const QImage screen = m_screen.result();
    // Half a pixel short is no loss to see.
    constexpr double kTolerance = 0.5;
    if (screen.isNull() || screen.width() + kTolerance < pixels.width() ||
        screen.height() + kTolerance < pixels.height())
        return {};
    return screen;
}

QSize PendingImage::wholeSize() const
{
    return m_whole ? m_whole->size : QSize();
}
