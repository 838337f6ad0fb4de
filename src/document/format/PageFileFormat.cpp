#include "document/format/PageFileFormat.h"

#include "document/format/PageMarkers.h"

#include <iterator>
#include <utility>

namespace {

// Each character and its reference; "&" first when escaping and last when unescaping, so that a reference
// typed as text comes back as typed.
const std::pair<QLatin1StringView, QLatin1StringView> kReferences[] = {
    {QLatin1StringView("&"), QLatin1StringView("&amp;")},
    {QLatin1StringView("<"), QLatin1StringView("&lt;")},
    {QLatin1StringView(">"), QLatin1StringView("&gt;")},
};

QString escapedValue(QString value)
{
    for (const auto& [character, reference] : kReferences)
        value.replace(character, reference);
    return value;
}

QString unescapedValue(QString value)
{
    for (auto it = std::crbegin(kReferences); it != std::crend(kReferences); ++it)
        value.replace(it->second, it->first);
    return value;
}

} // namespace

namespace DataCentre {

QString generateStartString(const QString& key)
{
    return PageFile::KeyedBlock::startOpen + key + PageFile::KeyedBlock::startClose;
}

QString generateEndString(const QString& key)
{
    return PageFile::KeyedBlock::endOpen + key + PageFile::KeyedBlock::endClose;
}

QString generateFullString(const QString& value, const QString& key)
{
    const QString written =
        value.isNull() ? QString(PageFile::KeyedBlock::missingValue) : escapedValue(value);
    return generateStartString(key) + written + generateEndString(key);
}

QString grabKeyedValue(const QString& key, const QString& text)
{
    const QString value = grabMiddleString(generateStartString(key), generateEndString(key), text);
    return value.isNull() ? value : unescapedValue(value);
}

} // namespace DataCentre
