#include "profile/services/PngBands.h"

#include <QImage>
#include <QMutexLocker>

#include <xxhash.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace PngBands {

namespace {

// Rows a band holds: bands of a page's picture are a few hundred kilobytes, large enough that starting each
// one afresh costs next to nothing in size, small enough that the rows a text changes take few of them.
constexpr int kBandRows = 32;
// The fastest level that still looks for longer matches: a page's picture comes out a few hundredths larger
// than at zlib's default level; the faster levels make it a third larger.
constexpr int kDeflateLevel = 4;
// The store keeps bands up to this many packed bytes.
constexpr qint64 kKeptBytes = 2 * 1024 * 1024;
// The filter type of a row stored as its difference from the row above.
constexpr uchar kUpFilter = 2;
// A zlib stream's header for deflate with a 32 KB window at a fast level, and its end before the checksum:
// an empty last block of fixed codes. Each band between them ends on a byte, flushed.
constexpr std::array<uchar, 2> kStreamHeader = {0x78, 0x5E};
constexpr std::array<uchar, 2> kLastBlock = {0x03, 0x00};
constexpr std::array<uchar, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

void appendBigEndian(QByteArray& out, quint32 value)
{
    const std::array<char, 4> bytes = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    out.append(bytes.data(), bytes.size());
}

// Closes the chunk whose length field starts at `start`: its length, and the checksum of its type and data.
void closeChunk(QByteArray& out, qsizetype start)
{
    const qsizetype length = out.size() - start - 8;
    for (int i = 0; i < 4; ++i)
        out[start + i] = char(quint32(length) >> (24 - 8 * i));
    const auto* typeAndData = reinterpret_cast<const Bytef*>(out.constData() + start + 4);
    appendBigEndian(out, quint32(crc32_z(crc32(0, nullptr, 0), typeAndData, size_t(length + 4))));
}

qsizetype openChunk(QByteArray& out, const char* type)
{
    const qsizetype start = out.size();
    appendBigEndian(out, 0);
    out.append(type, 4);
    return start;
}

// Sixteen bytes worked on at once, where the compiler leaves a loop over bytes to one at a time.
using Bytes16 = uchar __attribute__((vector_size(16)));

// Each byte of a row less the byte above it, wrapping.
void filterUp(const uchar* row, const uchar* above, uchar* filtered, size_t size)
{
    size_t i = 0;
    for (; i + sizeof(Bytes16) <= size; i += sizeof(Bytes16)) {
        Bytes16 bytes;
        Bytes16 bytesAbove;
        std::memcpy(&bytes, row + i, sizeof bytes);
        std::memcpy(&bytesAbove, above + i, sizeof bytesAbove);
        bytes -= bytesAbove;
        std::memcpy(filtered + i, &bytes, sizeof bytes);
    }
    for (; i < size; ++i)
        filtered[i] = uchar(row[i] - above[i]);
}

// Whether every pixel is opaque: the picture of a page on its own colour is, and is stored without alpha, a
// quarter fewer bytes to pack.
bool isOpaque(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return true;
    if (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_ARGB32)
        return false;
    // The pixels of a row taken together, four at a time, without stopping at the first see-through one: a
    // page's picture is opaque.
    using Pixels4 = QRgb __attribute__((vector_size(16)));
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const uchar* pixels = image.constScanLine(y);
        Pixels4 all = {~QRgb(0), ~QRgb(0), ~QRgb(0), ~QRgb(0)};
        int x = 0;
        for (; x + 4 <= width; x += 4) {
            Pixels4 some;
            std::memcpy(&some, pixels + 4 * x, sizeof some);
            all &= some;
        }
        QRgb rest = all[0] & all[1] & all[2] & all[3];
        for (; x < width; ++x)
            rest &= reinterpret_cast<const QRgb*>(pixels)[x];
        if (qAlpha(rest) != 255)
            return false;
    }
    return true;
}

// The picture's rows in the stored form: red, green, blue and, with alpha, alpha.
class StoredRows {
public:
    StoredRows(const QImage& image, bool alpha)
        : m_image(image)
        , m_width(image.width())
        , m_alpha(alpha)
        // The pixels of an opaque picture in the 32-bit forms pages are drawn in are, byte for byte, blue,
        // green, red and a fourth byte: they are turned around here, without a picture's conversion.
        , m_bgrx(Q_BYTE_ORDER == Q_LITTLE_ENDIAN && !alpha &&
                 (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32 ||
                  image.format() == QImage::Format_ARGB32_Premultiplied))
    {}

    int channels() const { return m_alpha ? 4 : 3; }
    qsizetype bytes() const { return qsizetype(m_width) * channels(); }

    void read(int y, uchar* into) const
    {
        if (m_bgrx) {
            const uchar* pixel = m_image.constScanLine(y);
            for (int x = 0; x < m_width; ++x, pixel += 4, into += 3) {
                into[0] = pixel[2];
                into[1] = pixel[1];
                into[2] = pixel[0];
            }
            return;
        }
        const QImage row =
            QImage(m_image.constScanLine(y), m_width, 1, m_image.bytesPerLine(), m_image.format())
                .convertToFormat(m_alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
        std::copy_n(row.constScanLine(0), bytes(), into);
    }

private:
    const QImage& m_image;
    const int m_width;
    const bool m_alpha;
    const bool m_bgrx;
};

// What a band's packed bytes follow from: the picture's form and width, and its rows with the one above
// them, which the first row is stored against.
Store::Key keyOf(const QImage& image, bool alpha, int first, int end)
{
    const std::unique_ptr<XXH3_state_t, decltype(&XXH3_freeState)> state(XXH3_createState(), &XXH3_freeState);
    XXH3_128bits_reset(state.get());
    const std::array<qint64, 5> form = {image.width(), qint64(image.format()), alpha ? 1 : 0,
                                        first > 0 ? 1 : 0, end - first};
    XXH3_128bits_update(state.get(), form.data(), sizeof form);
    const size_t rowBytes = (size_t(image.width()) * size_t(image.depth()) + 7) / 8;
    for (int y = std::max(0, first - 1); y < end; ++y)
        XXH3_128bits_update(state.get(), image.constScanLine(y), rowBytes);
    const XXH128_hash_t hash = XXH3_128bits_digest(state.get());
    return {hash.low64, hash.high64};
}

// Deflates bands, each from a fresh start and flushed to a whole byte, so any band's bytes may follow any
// other's in a stream.
class BandPacker {
public:
    explicit BandPacker(const StoredRows& rows)
        : m_rows(rows)
        , m_above(size_t(1 + rows.bytes()))
        , m_row(m_above.size())
        , m_filtered(m_above.size())
        , m_out(64 * 1024)
    {
        m_ready =
            deflateInit2(&m_stream, kDeflateLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK;
    }
    ~BandPacker()
    {
        if (m_ready)
            deflateEnd(&m_stream);
    }
    BandPacker(const BandPacker&) = delete;
    BandPacker& operator=(const BandPacker&) = delete;

    std::optional<Store::Band> pack(int first, int end)
    {
        if (!m_ready || deflateReset(&m_stream) != Z_OK)
            return std::nullopt;
        Store::Band band;
        band.adler = quint32(adler32(0, nullptr, 0));
        std::fill(m_above.begin(), m_above.end(), 0);
        if (first > 0)
            m_rows.read(first - 1, m_above.data() + 1);
        m_filtered[0] = kUpFilter;
        for (int y = first; y < end; ++y) {
            m_rows.read(y, m_row.data() + 1);
            filterUp(m_row.data() + 1, m_above.data() + 1, m_filtered.data() + 1, m_row.size() - 1);
            std::swap(m_row, m_above);
            band.adler = quint32(adler32_z(band.adler, m_filtered.data(), m_filtered.size()));
            band.length += qint64(m_filtered.size());
            if (!deflateRow(band.deflated, y + 1 == end ? Z_SYNC_FLUSH : Z_NO_FLUSH))
                return std::nullopt;
        }
        return band;
    }

private:
    bool deflateRow(QByteArray& into, int flush)
    {
        m_stream.next_in = m_filtered.data();
        m_stream.avail_in = uInt(m_filtered.size());
        do {
            m_stream.next_out = m_out.data();
            m_stream.avail_out = uInt(m_out.size());
            if (deflate(&m_stream, flush) == Z_STREAM_ERROR)
                return false;
            into.append(reinterpret_cast<const char*>(m_out.data()),
                        qsizetype(m_out.size() - m_stream.avail_out));
        } while (m_stream.avail_out == 0);
        return m_stream.avail_in == 0;
    }

    const StoredRows& m_rows;
    z_stream m_stream{};
    bool m_ready = false;
    std::vector<uchar> m_above;
    std::vector<uchar> m_row;
    std::vector<uchar> m_filtered;
    std::vector<uchar> m_out;
};

} // namespace

std::optional<Store::Band> Store::find(const Key& key) const
{
    const QMutexLocker lock(&m_mutex);
    const auto found = m_bands.constFind(key);
    return found == m_bands.constEnd() ? std::nullopt : std::optional<Band>(*found);
}

void Store::keep(const Key& key, const Band& band)
{
    const QMutexLocker lock(&m_mutex);
    if (m_bytes + band.deflated.size() > kKeptBytes || m_bands.contains(key))
        return;
    m_bands.insert(key, band);
    m_bytes += band.deflated.size();
}

QByteArray encode(const QImage& picture, int dotsPerMeterX, int dotsPerMeterY, Store& store)
{
    if (picture.isNull())
        return {};
    const bool alpha = !isOpaque(picture);
    const StoredRows rows(picture, alpha);
    BandPacker packer(rows);

    QByteArray out(reinterpret_cast<const char*>(kSignature.data()), kSignature.size());
    qsizetype chunk = openChunk(out, "IHDR");
    appendBigEndian(out, quint32(picture.width()));
    appendBigEndian(out, quint32(picture.height()));
    // 8 bits a sample, RGB or RGBA, deflate, the standard row filters, no interlace.
    const std::array<char, 5> form = {8, char(alpha ? 6 : 2), 0, 0, 0};
    out.append(form.data(), form.size());
    closeChunk(out, chunk);
    chunk = openChunk(out, "pHYs");
    appendBigEndian(out, quint32(dotsPerMeterX));
    appendBigEndian(out, quint32(dotsPerMeterY));
    out.append(char(1)); // per metre
    closeChunk(out, chunk);

    chunk = openChunk(out, "IDAT");
    out.append(reinterpret_cast<const char*>(kStreamHeader.data()), kStreamHeader.size());
    quint32 adler = quint32(adler32(0, nullptr, 0));
    for (int first = 0; first < picture.height(); first += kBandRows) {
        const int end = std::min(picture.height(), first + kBandRows);
        const Store::Key key = keyOf(picture, alpha, first, end);
        std::optional<Store::Band> band = store.find(key);
        if (!band) {
            band = packer.pack(first, end);
            if (!band) {
                qWarning("PNG encoding failed: a band could not be deflated");
                return {};
            }
            store.keep(key, *band);
        }
        out.append(band->deflated);
        adler = quint32(adler32_combine(adler, band->adler, z_off_t(band->length)));
    }
    out.append(reinterpret_cast<const char*>(kLastBlock.data()), kLastBlock.size());
    appendBigEndian(out, adler);
    closeChunk(out, chunk);
    closeChunk(out, openChunk(out, "IEND"));
    return out;
}

} // namespace PngBands
