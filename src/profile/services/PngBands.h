#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>

#include <optional>

class QImage;

// PNG data of a picture whose rows are deflated in bands of a few dozen rows, each band on its own, so a
// band is packed once however often it comes back: in the same picture (the empty rows of a page) or in the
// pictures of pages that differ only in a few places (the copies of a mail merge differ where their texts
// are). Every row is stored as its difference from the row above.
namespace PngBands {

// The bands packed so far, by the rows they were packed from; shared by the pictures encoded with it, on
// any thread.
class Store {
public:
    // A band packed: its deflated bytes, and the checksum and length of the bytes it holds.
    struct Band {
        QByteArray deflated;
        quint32 adler = 0;
        qint64 length = 0;
    };
    struct Key {
        quint64 low = 0;
        quint64 high = 0;
        friend bool operator==(const Key&, const Key&) = default;
        friend size_t qHash(const Key& key, size_t seed = 0) noexcept
        {
            return qHashMulti(seed, key.low, key.high);
        }
    };

    std::optional<Band> find(const Key& key) const;
    // Keeps the band while the store holds less than its bound: the bands of the first pictures, which
    // later ones repeat, are kept, and a long run of pictures does not keep a band of each.
    void keep(const Key& key, const Band& band);

private:
    mutable QMutex m_mutex;
    QHash<Key, Band> m_bands;
    qint64 m_bytes = 0;
};

// The picture's PNG data: 8-bit RGB, or RGBA when a pixel is not opaque, at the resolution given. Bands the
// store holds are taken from it, the others are packed and offered to it. Empty when the picture is null or
// zlib fails.
QByteArray encode(const QImage& picture, int dotsPerMeterX, int dotsPerMeterY, Store& store);

} // namespace PngBands
