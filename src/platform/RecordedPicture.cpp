#include "platform/RecordedPicture.h"

#include "platform/OpaquePixels.h"

#include <QPainter>
#include <QPicture>

#include <utility>

struct RecordedPicture::Recording {
    QPicture drawing;
    QSize pixels;
    bool clearFirst = false;
    // Or the pixels themselves.
    QImage image;
};

RecordedPicture::RecordedPicture(const QPicture& drawing, const QSize& pixels, bool clearFirst)
    : m_recording(std::make_shared<const Recording>(Recording{drawing, pixels, clearFirst, {}}))
{}

RecordedPicture RecordedPicture::drawnAlready(const QImage& image)
{
    RecordedPicture picture;
    if (!image.isNull())
        picture.m_recording = std::make_shared<const Recording>(Recording{{}, image.size(), false, image});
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
    // Played from a copy: a picture's playing reads it as it goes.
    QPicture drawing = m_recording->drawing;
    drawing.play(&painter);
    painter.end();
    return withoutUnusedAlpha(std::move(picture));
}
