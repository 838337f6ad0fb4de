/*
 * Turns user text into forms that fit one particular place in generated HTML, CSS or URLs. Some
 * functions keep the text and escape it, others drop characters or fall back to a given value, so
 * they are not interchangeable. Each works on its own copy and keeps no state between calls.
 */
#include "codegen/CodeText.h"

#include "codegen/CodeVocabulary.h"
#include "platform/Format.h"
#include "profile/services/HexColor.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <iterator>

namespace CodeText {

// Every character a reader of a stored page ends a line at.
bool isLineEnd(QChar c)
{
    // The pattern in bodyMarkup lists these same characters except the line feed, so a change here
    // needs the same change there.
    switch (c.unicode()) {
    case 0x000A:
    case 0x000B:
    case 0x000C:
    case 0x000D:
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

QString escapedText(const QString& text)
{
    QString escaped = text;
    // Were "&" replaced last, the "&lt;" made from "<" would turn into "&amp;lt;".
    escaped.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    escaped.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    escaped.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return escaped;
}

QString escapedLine(const QString& text)
{
    QString escaped = escapedText(text);
    escaped.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    // The pair goes first so that it gives one blank; the loop below would make two of it.
    escaped.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar& c : escaped) {
        if (isLineEnd(c))
            c = QLatin1Char(' ');
    }
    return escaped;
}

QString bodyMarkup(QString text, int indentFlag, bool escape)
{
    using namespace CodeVocabulary;
    static const QRegularExpression otherLineEnds(
        QStringLiteral("[\\r\\x{0B}\\x{0C}\\x{85}\\x{2028}\\x{2029}]"));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // The page loader gives indented paragraphs four leading blanks; the rule's text-indent shows the indent.
    const QLatin1String indent("    ");
    // Exactly four blanks go, so a paragraph beginning with six keeps two. This has to happen
    // while line feeds still mark where paragraphs begin.
    if ((indentFlag == 1 || indentFlag == 2) && text.startsWith(indent))
        text.remove(0, indent.size());
    if (indentFlag == 2)
        text.replace(QLatin1Char('\n') + indent, QLatin1String("\n"));
    if (escape)
        text = escapedText(text);
    // Line feeds depend on the flag; the line ends replaced after them become plain breaks even
    // with flag 2.
    text.replace(QLatin1Char('\n'), QString(indentFlag == 2 ? Markup::tabParagraph : Markup::lineBreak));
    text.replace(otherLineEnds, QString(Markup::lineBreak));
    return text;
}

QString safeLinkTarget(const QString& link)
{
    static const QString unsafe = QStringLiteral(" \t\r\n\"'<>");
    QString safe;
    safe.reserve(link.size());
    for (const QChar c : link) {
        // Every listed character is ASCII, so its code is its single byte: a blank gives "%20", a
        // double quote "%22".
        if (unsafe.contains(c))
            safe += Format::printf("%%%02X", unsigned(c.unicode()));
        else
            safe += c;
    }
    return safe;
}

namespace {

bool isAsciiLetterOrDigit(QChar c)
{
    // isLetterOrNumber accepts letters of every script; the limit of 128 keeps out those such as
    // "é".
    return c.unicode() < 128 && c.isLetterOrNumber();
}

bool isIdentifierCharacter(QChar c)
{
    return isAsciiLetterOrDigit(c) || c == QLatin1Char('-') || c == QLatin1Char('_');
}

} // namespace

QString safeWindowTarget(const QString& target)
{
    static const QStringList keywords = {QStringLiteral("_blank"), QStringLiteral("_self"),
                                         QStringLiteral("_parent"), QStringLiteral("_top")};
    if (keywords.contains(target))
        return target;
    // The empty test is needed because all_of holds for an empty text.
    const bool plainName = !target.isEmpty() && !target.startsWith(QLatin1Char('_')) &&
                           std::all_of(target.cbegin(), target.cend(), isIdentifierCharacter);
    return plainName ? target : QStringLiteral("_self");
}

QString safeIdentifier(const QString& id)
{
    QString safe;
    std::copy_if(id.cbegin(), id.cend(), std::back_inserter(safe), isIdentifierCharacter);
    return safe;
}

QString safeColor(const QString& color, const QString& fallback)
{
    static const QRegularExpression hexColor(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    // The fallback is returned unchecked, so the caller must pass one that suits the place.
    return color == DataCentre::kClearColorString || hexColor.match(color).hasMatch() ? color : fallback;
}

QString cssColor(const QString& color, const QString& fallback)
{
    const QString safe = safeColor(color, fallback);
    // Compared after the fallback is chosen, so a clear fallback gives "transparent" too; "FF8800"
    // gives "#FF8800".
    return safe == DataCentre::kClearColorString ? QStringLiteral("transparent") : u'#' + safe;
}

QString safeUrlPath(const QString& path)
{
    // "%" is encoded as well, so a path may pass through only once: "a b" gives "a%20b", and a
    // second pass would give "a%2520b".
    return QString::fromLatin1(QUrl::toPercentEncoding(path, "/@"));
}

QString safeRuleText(const QString& text)
{
    static const QString breaking = QStringLiteral(";:{}=\"<>\\");
    QString safe;
    safe.reserve(text.size());
    for (const QChar c : text) {
        if (!breaking.contains(c) && !isLineEnd(c))
            safe += c;
    }
    return safe;
}

QString singleQuotedAttribute(const QString& style)
{
    QString value = style;
    // "&" goes first, or the "&" of each "&#39;" would itself be escaped.
    value.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    value.replace(QLatin1Char('\''), QStringLiteral("&#39;"));
    return value;
}

} // namespace CodeText
