#pragma once

#include <QtGlobal>

// How much one page import may take from a server: a page from someone else's address is untrusted input,
// so every size and wait is bounded here, in one place.
namespace PageImportLimits {

inline constexpr qint64 kMaxPageBytes = 16 * 1024 * 1024;
inline constexpr qint64 kMaxPictureBytes = 32 * 1024 * 1024;
inline constexpr qint64 kMaxPicturePixels = 50'000'000;
// Rules past this many in one page are not fetched.
inline constexpr int kMaxImageRules = 500;
// All pictures and the background of one import together.
inline constexpr int kAllPicturesMs = 60'000;
// Each single transfer, the page's and every picture's.
inline constexpr int kTransferMs = 10'000;
// The width and height a rule may give a picture, in pixels.
inline constexpr int kMinRuleSide = 1;
inline constexpr int kMaxRuleSide = 10'000;

} // namespace PageImportLimits
