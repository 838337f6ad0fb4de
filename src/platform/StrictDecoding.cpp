/*
 * Runs the bytes through iconv into UTF-8 one buffer at a time, and builds the QString only once
 * all of them have converted.
 */
#include "platform/StrictDecoding.h"

#include <iconv.h>

#include <cerrno>

namespace StrictDecoding {

std::optional<QString> decode(const QByteArray& bytes, const char* encoding)
{
    const iconv_t converter = iconv_open("UTF-8", encoding);
    if (converter == iconv_t(-1))
        return std::nullopt;
    QByteArray text;
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = size_t(bytes.size());
    char buffer[16384];
    bool valid = true;
    // A full buffer (E2BIG) is no failure: iconv has moved in and inLeft on, so the next pass
    // continues there with the buffer empty again.
    while (inLeft > 0 && valid) {
        char* out = buffer;
        size_t outLeft = sizeof(buffer);
        // Invalid input (EILSEQ) and input ending inside a character (EINVAL) both refuse the text.
        if (iconv(converter, &in, &inLeft, &out, &outLeft) == size_t(-1) && errno != E2BIG)
            valid = false;
        text.append(buffer, qsizetype(sizeof(buffer) - outLeft));
    }
    iconv_close(converter);
    if (!valid)
        return std::nullopt;
    return QString::fromUtf8(text);
}

} // namespace StrictDecoding
