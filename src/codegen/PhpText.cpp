/*
 * Escapes typed text for PHP, script and HTML by plain character replacement and keeps no state.
 * The quoting functions map typographic quotes to plain ones before they escape, so the mapped
 * quotes are escaped as well; scriptLiteral leaves out that mapping and writes such quotes as
 * Unicode escapes. headerValue and scriptText deal with line ends first and then hand the text to
 * the quoting functions.
 */
#include "codegen/PhpText.h"

#include "codegen/CodeText.h"

namespace {

// The page turns typographic quotes into plain ones once it is written; they are escaped as such.
QString withPlainQuotes(QString text)
{
    text.replace(QChar(0x2018), QLatin1Char('\''));
    text.replace(QChar(0x2019), QLatin1Char('\''));
    text.replace(QChar(0x201C), QLatin1Char('"'));
    text.replace(QChar(0x201D), QLatin1Char('"'));
    return text;
}

} // namespace

namespace PhpText {

QString withoutLineEnds(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (!CodeText::isLineEnd(c))
            kept += c;
    }
    return kept;
}

QString singleQuoted(const QString& text)
{
    QString escaped = withPlainQuotes(text);
    // The backslash goes first. After the quote step it would double the backslash added there,
    // and the quote would end the literal again.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return escaped;
}

QString doubleQuoted(const QString& text)
{
    QString escaped = withPlainQuotes(text);
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
    escaped.replace(QLatin1Char('$'), QLatin1String("\\$"));
    return escaped;
}

QString headerValue(const QString& text)
{
    return doubleQuoted(withoutLineEnds(text));
}

QString scriptText(const QString& text)
{
    QString line = text;
    // The pair becomes one blank here, before the loop replaces the remaining line ends one by
    // one.
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar& c : line) {
        if (CodeText::isLineEnd(c))
            c = QLatin1Char(' ');
    }
    return singleQuoted(line);
}

QString unescapedScriptText(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Only an escaped backslash or single quote is undone, both characters in one step; any
        // other backslash, one at the very end included, stays.
        if (c == QLatin1Char('\\') && i + 1 < text.size() &&
            (text.at(i + 1) == QLatin1Char('\\') || text.at(i + 1) == QLatin1Char('\''))) {
            plain += text.at(++i);
            continue;
        }
        plain += c;
    }
    return plain;
}

QString scriptLiteral(const QString& text)
{
    QString literal;
    literal.reserve(text.size());
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit == u'\\' || unit == u'\'') {
            literal += QLatin1Char('\\');
            literal += c;
        } else if (unit < 0x20 || unit > 0x7E || unit == u'<' || unit == u'>') {
            literal += QStringLiteral("\\u%1").arg(unit, 4, 16, QLatin1Char('0'));
        } else {
            literal += c;
        }
    }
    return literal;
}

QString labelText(const QString& text)
{
    QString escaped = CodeText::escapedText(withPlainQuotes(text));
    // The quotes follow escapedText, which would otherwise escape the "&" of these entities.
    escaped.replace(QLatin1Char('\''), QLatin1String("&#39;"));
    escaped.replace(QLatin1Char('"'), QLatin1String("&#34;"));
    return escaped;
}

} // namespace PhpText
