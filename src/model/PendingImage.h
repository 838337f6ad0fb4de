#pragma once

#include <QFuture>
#include <QImage>
#include <QMetaType>

#include <functional>
#include <memory>

// A picture that may still be decoding on a pool thread. Opening a page starts decoding its pictures and
// reads the rest of the page meanwhile; whoever first needs the pixels waits for them, and a decoding that
// has not started yet runs right then on the asking thread.
//
// A large picture shown small is decoded twice over: at the size the page shows it, on the pool right
// away, for the screen; and whole, only when first asked for (a save, an export, a print, a closer zoom),
// so that what leaves the page is made from the whole picture.
class PendingImage {
public:
    PendingImage() = default;
    explicit PendingImage(QFuture<QImage> decoding)
        : m_decoding(std::move(decoding))
    {}
    // A decoding that found no picture is made once more by `again` when the picture is asked for: its file
    // may have been away for a moment while the decoding ran.
    // `wanted` is the interest of a decoding that skips when nobody holds it (SpareWork): the pending picture
    // holds it, so a decoding not yet begun when the last holder of the picture went (its page closed) is
    // not made; a decoding that found nothing for that reason is made by `again` all the same.
    PendingImage(QFuture<QImage> decoding, std::function<QImage()> again,
                 std::shared_ptr<const void> wanted = {});
    // `wholeSize` is the whole picture's size as its file's header tells it.
    PendingImage(std::function<QImage()> wholeDecoding, QFuture<QImage> screenDecoding, QSize wholeSize,
                 std::shared_ptr<const void> wanted = {});

    // False for a default-made one, which stands for no pending picture at all.
    bool isPending() const { return m_decoding.isValid() || m_whole; }
    // The decoded picture, whole; null when it could not be decoded. Waits for the decoding.
    QImage image() const;
    // Starts decoding the whole picture on the pool, when that waits to be asked for. The pool skips it when
    // every holder of the picture went before its turn came, or the program quits: whoever asks for the
    // picture after all decodes it then.
    void startDecodingWhole() const;
    // The decoding for the screen when it has at least `pixels` in both directions, waiting for it; null
    // when there is none or it is smaller.
    QImage screenImage(const QSizeF& pixels) const;
    // The whole picture's size; invalid when it is not known before decoding.
    QSize wholeSize() const;

private:
    struct Whole;
    QFuture<QImage> m_decoding;
    std::shared_ptr<Whole> m_again;
    std::shared_ptr<Whole> m_whole;
    QFuture<QImage> m_screen;
    std::shared_ptr<const void> m_wanted;
};

Q_DECLARE_METATYPE(PendingImage)

// A picture held either decoded or still decoding; the first read of a pending one keeps its pixels.
// Reads are for one thread at a time, like the rest of the object that holds it.
class DeferredImage {
public:
    const QImage& image() const
    {
        if (m_pending.isPending()) {
            m_image = m_pending.image();
            m_pending = {};
        }
        return m_image;
    }
    void setImage(const QImage& image)
    {
        m_image = image;
        m_pending = {};
    }
    void setPending(const PendingImage& pending)
    {
        m_image = QImage();
        m_pending = pending;
    }
    const PendingImage& pending() const { return m_pending; }
    bool isPending() const { return m_pending.isPending(); }

private:
    mutable QImage m_image;
    mutable PendingImage m_pending;
};
