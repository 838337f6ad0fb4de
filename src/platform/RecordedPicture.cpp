#include "platform/RecordedPicture.h"

#include "platform/OpaquePixels.h"

#include <QMutex>
#include <QPainter>
#include <QPicture>

#include <utility>

struct RecordedPicture::Recording {
    // Playing reads the drawing as a stream it moves through: one thread plays it at a time.
    mutable QMutex playing;
    QPicture drawing;
    QSize pixels;
    bool clearFirst = false;
    // Or the pixels themselves.
    QImage image;

    Recording(const QPicture& drawing, const QSize& pixels, bool clearFirst, const QImage& image = {})
        : drawing(drawing)
        , pixels(pixels)
        , clearFirst(clearFirst)
        , image(image)
    {}
};

RecordedPicture::RecordedPicture(const QPicture& drawing, const QSize& pixels, bool clearFirst)
    : m_recording(std::make_shared<const Recording>(drawing, pixels, clearFirst))
{}

RecordedPicture RecordedPicture::drawnAlready(const QImage& image)
{
    RecordedPicture picture;
    if (!image.isNull())
        picture.m_recording = std::make_shared<const Recording>(QPicture(), image.size(), false, image);
    return picture;
}

QSize RecordedPicture::size() const
{
    return m_recording ? m_recording->pixels : QSize();
}

QImage RecordedPicture::drawn() const
{
    if (!m_recording)
        return {};
    if (!m_recording->image.isNull())
        return m_recording->image;
    QImage picture(m_recording->pixels, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return picture;
    if (m_recording->clearFirst)
        picture.fill(Qt::transparent);
    QPainter painter(&picture);
    {
        const QMutexLocker locker(&m_recording->playing);
        QPicture drawing = m_recording->drawing;
        drawing.play(&painter);
    }
    painter.end();
    return withoutUnusedAlpha(std::move(picture));
}
