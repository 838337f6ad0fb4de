#pragma once

#include <QImage>
#include <QString>

#include <memory>
#include <mutex>

// A product's picture, drawn the first time it is asked for rather than while the application launches: the
// first window shows the logo far smaller than the size the picture is kept at. Copies share the drawing.
// Any thread.
class ProductImage {
public:
    ProductImage() = default;
    // A picture at hand, kept as it is.
    ProductImage(const QImage& image);
    // The product drawing, or else image, of the bundle by that name (Configurations::productImageNamed).
    static ProductImage named(const QString& resourceName);

    // The picture at its own size: a drawing at logo size.
    const QImage& image() const;
    // The picture within a square of the side given: a drawing drawn afresh at that size, an image scaled
    // down to it.
    QImage imageWithin(int side) const;
    bool isNull() const { return image().isNull(); }
    bool operator==(const ProductImage& other) const { return image() == other.image(); }

private:
    struct Drawing {
        QString resourceName;
        std::once_flag drawn;
        QImage image;
    };
    std::shared_ptr<Drawing> m_drawing;
};
