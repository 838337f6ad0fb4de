#pragma once

#include "window/pagelist/TilePictures.h"

#include <QImage>
#include <QWidget>

// The picture of a page in its row of the website settings, in a black frame. It is read when the row first
// comes into sight, at the size it is shown there: a sheet over hundreds of pages reads only the pictures the
// user scrolls to, and holds none larger than it shows.
class WebsiteSettingsPicture : public QWidget {
public:
    // `held` is the picture when the page list holds it already; else it is read from `source`.
    WebsiteSettingsPicture(const QImage& held, const TilePictures::PictureSource& source, int side,
                           QWidget* parent = nullptr);

    // The picture shown, null until read.
    QImage shown() const { return m_shown; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void show(const QImage& picture);

    QImage m_held;
    TilePictures::PictureSource m_source;
    QImage m_shown;
    bool m_asked = false;
};
