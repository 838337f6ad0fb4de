/*
 * Builds one CSS rule as a string that grows with each call: the constructor opens it, the
 * property methods add to it in call order and return the writer for chaining, and closed() hands
 * it out with its brace. Values of every kind are turned into text first and pass through
 * written(), which decides whether an absent one is dropped; declarations() alone goes round it.
 */
#include "codegen/RuleWriter.h"

#include "codegen/CodeText.h"
#include "platform/Format.h"

RuleWriter::RuleWriter(const QString& selector, Absent absent)
    : m_text(selector + QLatin1Char('{'))
    , m_absent(absent)
{}

bool RuleWriter::isAbsent(const QString& value)
{
    return value.isEmpty() || value == QLatin1String("#(null)") || value == QLatin1String("(null)") ||
           value == QLatin1String("#");
}

// The check looks at the finished value, so a number is never absent: 0 is written as "0".
RuleWriter& RuleWriter::written(CodeVocabulary::Text name, const QString& value, bool important)
{
    if (m_absent == Absent::LeftOut && isAbsent(value))
        return *this;
    // Appended piece by piece: a page writes tens of thousands of these.
    m_text += name;
    m_text += u':';
    m_text += value;
    m_text += important ? QLatin1String(" !important;") : QLatin1String(";");
    return *this;
}

RuleWriter& RuleWriter::text(CodeVocabulary::Text name, const QString& value)
{
    return written(name, value, false);
}

RuleWriter& RuleWriter::important(CodeVocabulary::Text name, const QString& value)
{
    return written(name, value, true);
}

RuleWriter& RuleWriter::freeText(CodeVocabulary::Text name, const QString& value)
{
    return text(name, CodeText::safeRuleText(value));
}

RuleWriter& RuleWriter::quoted(CodeVocabulary::Text name, const QString& value)
{
    return text(name, QLatin1Char('"') + CodeText::safeRuleText(value) + QLatin1Char('"'));
}

RuleWriter& RuleWriter::fontFamily(CodeVocabulary::Text name, const QString& family,
                                   FontFamilyStack::First first)
{
    // Checked on the bare name, because the fallback families added below would make an absent one
    // look present.
    if (m_absent == Absent::LeftOut && isAbsent(family))
        return *this;
    return text(name, FontFamilyStack::value(family, first));
}

RuleWriter& RuleWriter::integer(CodeVocabulary::Text name, long long value)
{
    return text(name, Format::integer(value));
}

RuleWriter& RuleWriter::pixels(CodeVocabulary::Text name, long long value)
{
    return text(name, Format::integer(value) + QLatin1String("px"));
}

RuleWriter& RuleWriter::real(CodeVocabulary::Text name, double value)
{
    return text(name, Format::decimal(value));
}

RuleWriter& RuleWriter::twoDecimals(CodeVocabulary::Text name, double value)
{
    return text(name, Format::twoDecimals(value));
}

RuleWriter& RuleWriter::color(CodeVocabulary::Text name, const QString& colorString)
{
    return text(name, CodeText::cssColor(colorString, QStringLiteral("000000")));
}

RuleWriter& RuleWriter::colorIfAny(CodeVocabulary::Text name, const QString& colorString)
{
    // The empty fallback is dropped under LeftOut; under Written the name stays with nothing after
    // the colon.
    return text(name, CodeText::cssColor(colorString, QString()));
}

RuleWriter& RuleWriter::declarations(const QString& pieces)
{
    // The pieces must bring their own semicolons, as none is added.
    m_text += pieces;
    return *this;
}

QString RuleWriter::closed() const
{
    // The brace goes on a copy, so the writer can still be added to afterwards.
    return m_text + QLatin1Char('}');
}
