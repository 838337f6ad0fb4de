/*
 * Writes, reads and strips the keyed blocks in which a page file keeps profile fields. A value is
 * escaped on its way into a block and unescaped on its way out, both through the one table of
 * references. Writing, reading and stripping all take their markers from the same two generator
 * functions, so a changed marker reaches all three at once, but blocks already stored under the
 * old one are no longer found.
 */
#include "document/format/PageFileFormat.h"

#include "document/format/PageMarkers.h"

#include <iterator>
#include <optional>
#include <utility>

namespace {

// Each character and its reference; "&" first when escaping and last when unescaping, so that a reference
// typed as text comes back as typed.
const std::pair<QLatin1StringView, QLatin1StringView> kReferences[] = {
    {QLatin1StringView("&"), QLatin1StringView("&amp;")},
    {QLatin1StringView("<"), QLatin1StringView("&lt;")},
    {QLatin1StringView(">"), QLatin1StringView("&gt;")},
};

// A typed "&lt;" becomes "&amp;lt;" here. Were "&" replaced last, the references just made for "<"
// and ">" would be escaped a second time.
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
    // Null and empty stay apart in the file: null is written as the missing-value text, while an
    // empty value leaves nothing between the markers.
    const QString written =
        value.isNull() ? QString(PageFile::KeyedBlock::missingValue) : escapedValue(value);
    return generateStartString(key) + written + generateEndString(key);
}

QString grabKeyedValue(const QString& key, const QString& text)
{
    const QString start = generateStartString(key);
    const QString end = generateEndString(key);
    std::optional<QString> first;
    QString filled;
    for (qsizetype at = text.indexOf(start); at >= 0; at = text.indexOf(start, at)) {
        const qsizetype valueAt = at + start.size();
        const qsizetype endAt = text.indexOf(end, valueAt);
        if (endAt < 0)
            break;
        const QString value = text.mid(valueAt, endAt - valueAt);
        if (!first)
            first = value;
        // Later blocks overwrite earlier ones, but empty and missing values are passed over: the
        // values "a", "b" and "" in that order give "b".
        if (!value.isEmpty() && value != PageFile::KeyedBlock::missingValue)
            filled = value;
        at = endAt + end.size();
    }
    if (!filled.isEmpty())
        return unescapedValue(filled);
    // With no filled block the first one decides, so a lone block of a missing value gives back
    // the text "(null)". No block at all gives an empty string, not null.
    return first ? unescapedValue(*first) : QStringLiteral("");
}

QString withoutKeyedBlocks(const QString& text, const QStringList& keys)
{
    static const QString kBlockSeparator = QStringLiteral("\n\n");
    QString kept = text;
    for (const QString& key : keys) {
        const QString start = generateStartString(key);
        const QString end = generateEndString(key);
        for (qsizetype at = kept.indexOf(start); at >= 0; at = kept.indexOf(start, at)) {
            const qsizetype endAt = kept.indexOf(end, at + start.size());
            if (endAt < 0)
                break;
            // The two line breaks that lead each block go with it.
            const qsizetype from = at >= kBlockSeparator.size() &&
                                           QStringView(kept).sliced(at - kBlockSeparator.size(),
                                                                    kBlockSeparator.size()) == kBlockSeparator
                                       ? at - kBlockSeparator.size()
                                       : at;
            kept.remove(from, endAt + end.size() - from);
            // The search resumes where the text closed up, since the old offsets no longer hold. A
            // block at 3 led by two line breaks is cut from 1, and the search goes on at 1.
            at = from;
        }
    }
    return kept;
}

} // namespace DataCentre
