/*
 * Tests a page name for emptiness, then characters, then length, and returns the first refusal
 * that applies. The name itself is never altered, only accepted or refused with its alert texts.
 */
#include "document/writing/FileNameRules.h"

#include "document/reading/StringServices.h"
#include "platform/FileNameLimits.h"

namespace FileNameRules {

bool isSafeStem(const QString& stem)
{
    if (stem.isEmpty() || stem.startsWith(u'.'))
        return false;
    for (const QChar c : stem) {
        if (c == u'/' || c == u'\\' || c.unicode() == 0 || c == u',')
            return false;
    }
    return true;
}

Refusal emptyNameRefusal()
{
    return {QStringLiteral("File Name Is Empty"), QStringLiteral("Sorry the new file name can not be empty")};
}

Refusal charactersRefusal()
{
    return {QStringLiteral("File Name Characters"),
            QStringLiteral("Sorry the new file name can not contain spacing, special characters or symbols")};
}

Refusal lengthRefusal()
{
    return {QStringLiteral("File Name Too Long"),
            QStringLiteral("Sorry the new file name is too long, please choose a shorter file name.")};
}

std::optional<Refusal> formRefusal(const QString& name)
{
    // The cleaning serves as a test: "a:b" passes isSafeStem but is cleaned to "ab", so the
    // comparison refuses it.
    if (!isSafeStem(name) || FileNameLimits::holdsControlCharacters(name) ||
        name != DataCentre::generateNewFileName(name))
        return charactersRefusal();
    if (FileNameLimits::isTooLong(name))
        return lengthRefusal();
    return std::nullopt;
}

std::optional<Refusal> nameRefusal(const QString& name)
{
    // Must come first, since isSafeStem also fails an empty name and formRefusal would then give
    // the characters alert.
    if (name.isEmpty())
        return emptyNameRefusal();
    return formRefusal(name);
}

} // namespace FileNameRules
