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

PendingImage::PendingImage(QFuture<QImage> decoding, std::function<QImage()> again)
    : m_decoding(std::move(decoding))
    , m_again(std::make_shared<Whole>())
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
