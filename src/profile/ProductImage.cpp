/*
 * Keeps a picture behind a shared drawing that holds either a ready image or a resource name,
 * which is turned into an image by the first call that needs it.
 */
#include "profile/ProductImage.h"

#include "profile/configurations/ConfigurationTable.h"

ProductImage::ProductImage(const QImage& image)
    : m_drawing(std::make_shared<Drawing>())
{
    m_drawing->image = image;
}

ProductImage ProductImage::named(const QString& resourceName)
{
    ProductImage named;
    named.m_drawing = std::make_shared<Drawing>();
    named.m_drawing->resourceName = resourceName;
    return named;
}

const QImage& ProductImage::image() const
{
    static const QImage none;
    if (!m_drawing)
        return none;
    // Threads asking at the same time wait here until one of them has drawn. Without a resource
    // name the image given at construction stays.
    std::call_once(m_drawing->drawn, [drawing = m_drawing.get()] {
        if (!drawing->resourceName.isEmpty())
            drawing->image = Configurations::productImageNamed(drawing->resourceName);
    });
    return m_drawing->image;
}

QImage ProductImage::imageWithin(int side) const
{
    // A named picture is drawn anew on each call and the result is not kept.
    const QImage drawn = m_drawing && !m_drawing->resourceName.isEmpty()
                             ? Configurations::productImageNamed(m_drawing->resourceName, side)
                             : image();
    if (drawn.width() <= side && drawn.height() <= side)
        return drawn;
    // The longer side decides: 400 by 200 within 100 becomes 100 by 50.
    return drawn.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
