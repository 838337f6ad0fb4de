#include "print/TextToBox.h"

#include "model/SKTText.h"
#include "model/text/TextStorage.h"

namespace TextToBox {

namespace {

constexpr int kSmallestFontSize = 1;

} // namespace

bool fit(SKTText& text)
{
    const int size = text.textStyle().font.pixelSize();
    if (size <= kSmallestFontSize || text.showsWholeText(text.textStyle()))
        return false;
    // The largest size below the text's own at which it fits: the line height follows the size, so a
    // smaller size never needs more room. The sizes are tried on the side: the box keeps its size, which
    // a text set in a size too large for it would make it grow to.
    int fits = kSmallestFontSize;
    int tooLarge = size;
    while (tooLarge - fits > 1) {
        const int tried = (fits + tooLarge) / 2;
        (text.showsWholeText(text.textStyleAtSize(tried)) ? fits : tooLarge) = tried;
    }
    text.setFontSize(fits);
    text.refreshStyle();
    return true;
}

} // namespace TextToBox
