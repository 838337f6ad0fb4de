/*
 * Paints one picture centred in a fixed square, with the frame on top. The first paint takes the
 * picture given to the constructor or asks TilePictures for one; both ways end in show(), which
 * fits it and requests a repaint. Until a picture arrives only the frame is drawn.
 */
#include "window/sheets/WebsiteSettingsPicture.h"

#include <QPainter>
#include <QPen>

#include <cmath>

namespace {

constexpr int kFrameWidth = 2;

} // namespace

WebsiteSettingsPicture::WebsiteSettingsPicture(const QImage& held, const TilePictures::PictureSource& source,
                                               int side, QWidget* parent)
    : QWidget(parent)
    , m_held(held)
    , m_source(source)
{
    setObjectName(QStringLiteral("pageIconView"));
    setFixedSize(side, side);
}

void WebsiteSettingsPicture::show(const QImage& picture)
{
    // The limit is in device pixels: a side of 100 at ratio 2 allows 200, so 400x300 becomes
    // 200x150 and is drawn 100x75. Smaller pictures are not enlarged.
    const QSize atMost = size() * devicePixelRatioF();
    m_shown = picture.size().width() > atMost.width() || picture.size().height() > atMost.height()
                  ? picture.scaled(atMost, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                  : picture;
    m_shown.setDevicePixelRatio(devicePixelRatioF());
    update();
}

void WebsiteSettingsPicture::paintEvent(QPaintEvent*)
{
    // Painted means in sight: the table does not paint the rows out of sight.
    if (!m_asked) {
        // Set before the read, so later paints do not ask again.
        m_asked = true;
        if (!m_held.isNull())
            show(std::exchange(m_held, QImage()));
        else
            TilePictures::readFor(*this, m_source, size() * devicePixelRatioF(),
                                  [this](const QImage& picture) { show(picture); });
    }
    QPainter painter(this);
    if (!m_shown.isNull()) {
        const QSizeF logical = m_shown.deviceIndependentSize();
        painter.drawImage(QPointF((width() - logical.width()) / 2, (height() - logical.height()) / 2),
                          m_shown);
    }
    // The pen straddles its path; insetting by half its width keeps the whole line inside the
    // widget.
    painter.setPen(QPen(Qt::black, kFrameWidth));
    painter.drawRect(QRectF(rect()).adjusted(kFrameWidth / 2.0, kFrameWidth / 2.0, -kFrameWidth / 2.0,
                                             -kFrameWidth / 2.0));
}
