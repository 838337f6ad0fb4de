#include "document/writing/FileNameRules.h"

#include "document/reading/StringServices.h"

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

std::optional<Refusal> nameRefusal(const QString& name)
{
    if (name.isEmpty())
        return emptyNameRefusal();
    if (!isSafeStem(name) || name != DataCentre::generateNewFileName(name))
        return charactersRefusal();
    return std::nullopt;
}

} // namespace FileNameRules
