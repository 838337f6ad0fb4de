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
    // Or the pixels themselves, or the call that makes them.
    QImage image;
    std::function<QImage()> make;

    Recording(const QPicture& drawing, const QSize& pixels, bool clearFirst, const QImage& image = {},
              std::function<QImage()> make = {})
        : drawing(drawing)
        , pixels(pixels)
        , clearFirst(clearFirst)
        , image(image)
        , make(std::move(make))
    {}

    bool isDrawing() const { return image.isNull() && !make; }

    // The drawing played by `painter`.
    void play(QPainter& painter) const
    {
        const QMutexLocker locker(&playing);
        QPicture copy = drawing;
        copy.play(&painter);
    }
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

RecordedPicture RecordedPicture::madeBy(const QSize& pixels, std::function<QImage()> make)
{
    RecordedPicture picture;
    if (make)
        picture.m_recording =
            std::make_shared<const Recording>(QPicture(), pixels, false, QImage(), std::move(make));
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
    if (m_recording->make)
        return m_recording->make();
    QImage picture(m_recording->pixels, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return picture;
    if (m_recording->clearFirst)
        picture.fill(Qt::transparent);
    QPainter painter(&picture);
    m_recording->play(painter);
    painter.end();
    return withoutUnusedAlpha(std::move(picture));
}

bool RecordedPicture::isRecording() const
{
    return m_recording && m_recording->isDrawing();
}

bool RecordedPicture::drawBand(QImage& band, int top) const
{
    if (!isRecording() || band.isNull())
        return false;
    if (m_recording->clearFirst)
        band.fill(Qt::transparent);
    QPainter painter(&band);
    painter.translate(0, -top);
    m_recording->play(painter);
    return true;
}
