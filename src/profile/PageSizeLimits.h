#pragma once

// The largest page the products draw: the widest and the tallest canvas of their configurations. A page size
// the user types keeps within them, so the page opens, is drawn and pictured as the products' own pages are.
namespace PageSizeLimits {

inline constexpr int kLargestWidth = 10000;
inline constexpr int kLargestHeight = 60000;

} // namespace PageSizeLimits
