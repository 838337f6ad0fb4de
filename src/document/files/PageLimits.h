#pragma once

#include <QtGlobal>

class QString;

// How much one opened page may ask of the machine. A page document comes from anyone: these bound the
// time, memory and disk a crafted one can take, each well above what a real page needs. A page past one of
// them is refused with its reason.
namespace PageLimits {

// Object rules of all kinds on one page.
constexpr int kObjectsPerPage = 20000;
// Pixels of one picture file: a square of this side.
constexpr int kPictureSide = 8192;
constexpr qint64 kPixelsPerPicture = qint64(kPictureSide) * kPictureSide;
// Pixels of all the picture files one page decodes, each file counted once.
constexpr qint64 kDecodedPixelsPerPage = 400000000;
// Bytes of the picture files opening has to copy whole for images renamed because another image of the
// page has their name (copies whose bytes the disk shares are free).
constexpr qint64 kCopiedPictureBytesPerPage = 512LL * 1024 * 1024;

// A count with thousands grouped, as the refusals show it ("20,000").
QString grouped(qint64 count);

} // namespace PageLimits
