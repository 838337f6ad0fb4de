#include "platform/BandJpeg.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace {

// Qt's PDF writer packs the pictures of a page at this quality.
constexpr int kQuality = 94;

// A library error jumps back to where the packing started, rather than ending the process.
struct Errors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void jumpBack(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<Errors*>(info->err)->jump, 1);
}

void quiet(j_common_ptr) {}

// The packed bytes, grown as the library fills them.
struct Destination {
    jpeg_destination_mgr manager;
    QByteArray bytes;
};

constexpr qsizetype kFirstBytes = 256 * 1024;

void startBytes(j_compress_ptr info)
{
    auto* destination = reinterpret_cast<Destination*>(info->dest);
    destination->bytes.resize(kFirstBytes);
    destination->manager.next_output_byte = reinterpret_cast<JOCTET*>(destination->bytes.data());
    destination->manager.free_in_buffer = size_t(destination->bytes.size());
}

boolean moreBytes(j_compress_ptr info)
{
    auto* destination = reinterpret_cast<Destination*>(info->dest);
    // The library asks once the whole buffer is full.
    const qsizetype used = destination->bytes.size();
    destination->bytes.resize(used * 2);
    destination->manager.next_output_byte = reinterpret_cast<JOCTET*>(destination->bytes.data()) + used;
    destination->manager.free_in_buffer = size_t(destination->bytes.size() - used);
    return TRUE;
}

void endBytes(j_compress_ptr info)
{
    auto* destination = reinterpret_cast<Destination*>(info->dest);
    destination->bytes.resize(destination->bytes.size() - qsizetype(destination->manager.free_in_buffer));
}

// What the packing needs between the library's calls, made before them: a library error jumps over no frame
// that holds an object to destroy.
struct Packing {
    jpeg_compress_struct info;
    Errors errors;
    Destination destination;
    QImage band;
    std::vector<JSAMPROW> rows;
    const BandJpeg::DrawBand* draw = nullptr;
    bool made = false;
};

// Draws the next band and hands its rows to the library; false when the band could not be drawn. Its own
// objects are gone before the library is called again.
bool drawBand(Packing& packing, int top)
{
    const int count = std::min(packing.band.height(), int(packing.info.image_height) - top);
    if (!(*packing.draw)(packing.band, top, count))
        return false;
    for (int row = 0; row < count; ++row)
        packing.rows[size_t(row)] = packing.band.scanLine(row);
    return true;
}

// Only the library's calls and drawBand, which returns before the library is called again.
bool compress(Packing& packing, const QSize& pixels)
{
    if (setjmp(packing.errors.jump))
        return false;
    jpeg_create_compress(&packing.info);
    packing.made = true;
    packing.destination.manager.init_destination = startBytes;
    packing.destination.manager.empty_output_buffer = moreBytes;
    packing.destination.manager.term_destination = endBytes;
    packing.info.dest = &packing.destination.manager;
    packing.info.image_width = JDIMENSION(pixels.width());
    packing.info.image_height = JDIMENSION(pixels.height());
    // The band's pixels as they lie in memory, each four bytes blue, green, red and an unused one: no copy
    // of a row is made to pack it.
    packing.info.input_components = 4;
    packing.info.in_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    jpeg_set_defaults(&packing.info);
    jpeg_set_quality(&packing.info, kQuality, TRUE);
    jpeg_start_compress(&packing.info, TRUE);
    const int height = int(packing.info.image_height);
    for (int top = 0; top < height;) {
        if (!drawBand(packing, top))
            return false;
        const int count = std::min(packing.band.height(), height - top);
        int written = 0;
        while (written < count)
            written += int(jpeg_write_scanlines(&packing.info, packing.rows.data() + written,
                                                JDIMENSION(count - written)));
        top += count;
    }
    jpeg_finish_compress(&packing.info);
    return true;
}

} // namespace

namespace BandJpeg {

QByteArray packed(const QSize& pixels, qsizetype bandBytes, const DrawBand& draw)
{
    if (pixels.isEmpty())
        return {};
    Packing packing;
    const qsizetype lineBytes = qsizetype(pixels.width()) * 4;
    const int bandRows = int(std::clamp<qsizetype>(bandBytes / lineBytes, 1, pixels.height()));
    packing.band = QImage(pixels.width(), bandRows, QImage::Format_ARGB32_Premultiplied);
    if (packing.band.isNull())
        return {};
    packing.rows.resize(size_t(bandRows));
    packing.draw = &draw;
    packing.info.err = jpeg_std_error(&packing.errors.manager);
    packing.errors.manager.error_exit = jumpBack;
    packing.errors.manager.output_message = quiet;
    const bool done = compress(packing, pixels);
    if (packing.made)
        jpeg_destroy_compress(&packing.info);
    return done ? packing.destination.bytes : QByteArray();
}

} // namespace BandJpeg
