/*
 * Fills printf-like templates in one pass from left to right, copying plain characters and handing
 * the next value to the writer of each placeholder met. The placeholder, not the type of the
 * value, decides the written form, so the writers convert between text and number where the two
 * differ. Written values are not scanned again: a "%@" inside a value stays as it is.
 */
#include "codegen/CodeTemplate.h"

#include "platform/Format.h"

#include <QList>

#include <cmath>

namespace CodeTemplate {

namespace {

struct Placeholder {
    const char* spelling;
    QString (*write)(const Value&);
};

QString asText(const Value& value)
{
    if (!value.isText())
        return Format::shortest(value.number());
    return value.text();
}

QString asInteger(const Value& value)
{
    // A number loses its fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
    return value.isText() ? QString::number(Format::intValue(value.text()))
                          : Format::integer((long long)std::trunc(value.number()));
}

QString asDecimal(const Value& value)
{
    return Format::decimal(value.isText() ? Format::doubleValue(value.text()) : value.number());
}

QString asTwoDecimals(const Value& value)
{
    return Format::twoDecimals(value.isText() ? Format::doubleValue(value.text()) : value.number());
}

// Longer spellings first, so "%0.2f" is not read as something shorter.
constexpr Placeholder kPlaceholders[] = {
    {"%0.2f", asTwoDecimals}, {"%@", asText}, {"%d", asInteger}, {"%f", asDecimal}};

} // namespace

QString format(const char* tmpl, std::initializer_list<Value> values)
{
    const QString source = QString::fromUtf8(tmpl);
    const Value* next = values.begin();
    QString result;
    result.reserve(source.size() * 2);
    for (qsizetype i = 0; i < source.size();) {
        if (source[i] != QLatin1Char('%')) {
            result += source[i++];
            continue;
        }
        // Tested before the placeholders, so "%%d" gives "%d" and uses up no value.
        if (source.mid(i, 2) == QLatin1String("%%")) {
            result += QLatin1Char('%');
            i += 2;
            continue;
        }
        bool matched = false;
        for (const Placeholder& placeholder : kPlaceholders) {
            const QLatin1String spelling(placeholder.spelling);
            if (next != values.end() && source.mid(i, spelling.size()) == spelling) {
                result += placeholder.write(*next++);
                i += spelling.size();
                matched = true;
                break;
            }
        }
        // An unknown spelling or a spent value list copies just the "%"; the characters after it
        // follow as plain text.
        if (!matched)
            result += source[i++];
    }
    return result;
}

} // namespace CodeTemplate
