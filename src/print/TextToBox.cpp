#include "print/TextToBox.h"

#include "model/SKTText.h"
#include "model/text/LaidOutText.h"
#include "model/text/TextStorage.h"

namespace TextToBox {

namespace {

constexpr int kSmallestFontSize = 1;

// Every line within the box's height, and no word broken across lines.
bool showsWholeText(SKTText& text)
{
    return text.heightHoldingText() <= text.bounds().height() && text.laidOutText()->holdsWholeText();
}

void setFontSize(SKTText& text, int size)
{
    text.setFontSize(size);
    text.refreshStyle();
}

} // namespace

bool fit(SKTText& text)
{
    const int size = text.textStyle().font.pixelSize();
    if (size <= kSmallestFontSize || showsWholeText(text))
        return false;
    // The largest size below the text's own at which it fits: the line height follows the size, so a
    // smaller size never needs more room.
    int fits = kSmallestFontSize;
    int tooLarge = size;
    while (tooLarge - fits > 1) {
        const int tried = (fits + tooLarge) / 2;
        setFontSize(text, tried);
        (showsWholeText(text) ? fits : tooLarge) = tried;
    }
    setFontSize(text, fits);
    return true;
}

} // namespace TextToBox
