#pragma once

class SKTText;

// A text whose words need more room than its box, set in type just small enough to fit the box; the box
// keeps its place and size, so nothing it holds reaches over what lies below it.
namespace TextToBox {

// Answers whether the type was made smaller; a text that fits is left as it is.
bool fit(SKTText& text);

} // namespace TextToBox
