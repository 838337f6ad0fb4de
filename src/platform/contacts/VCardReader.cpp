/*
 * Turns the bytes of a vCard file into Person records in stages. logicalLines() rejoins folded
 * lines, parseProperty() splits each into name, parameters and raw value, and take() decodes the
 * value and stores it in the card being read. The stages up to the value work on bytes, since the
 * character set is known only once the parameters are parsed, and a fold may fall inside a
 * multi-byte character. read() drives this and tracks the nesting of BEGIN and END, so a card is
 * added only when its outermost END arrives.
 */
#include "platform/contacts/VCardReader.h"

#include <QStringDecoder>

#include <optional>

namespace {

struct Property {
    QByteArray name;                                     // upper case, without its group
    QList<std::pair<QByteArray, QByteArray>> parameters; // key upper case ("TYPE" for bare 2.1 types)
    QByteArray value;

    // Answers the first match, or an empty array when the parameter is absent. The key must be
    // given in upper case, as the names are stored that way.
    QByteArray parameter(const QByteArray& key) const
    {
        for (const auto& [k, v] : parameters) {
            if (k == key)
                return v;
        }
        return {};
    }
    // Collects from repeated parameters and from comma lists alike: "TYPE=HOME,pref" gives "home"
    // and "pref". Quotes left over from a partly quoted list are removed.
    QStringList types() const
    {
        QStringList found;
        for (const auto& [k, v] : parameters) {
            if (k != "TYPE")
                continue;
            for (const QByteArray& type : v.split(','))
                found.append(QString::fromLatin1(type).trimmed().toLower().remove(u'"'));
        }
        return found;
    }
};

// Looks through the raw header text, as lines are joined before their parameters are parsed.
bool isQuotedPrintable(const QByteArray& header)
{
    return header.toUpper().contains("QUOTED-PRINTABLE");
}

// The header of a logical line: everything before the first colon outside double quotes.
qsizetype headerEnd(const QByteArray& line)
{
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted)
            return i;
    }
    return -1;
}

// Physical lines end in LF, CR LF or a lone CR; a line starting with a blank continues the one before, and
// a quoted-printable line ending in "=" runs on into the next.
QList<QByteArray> logicalLines(const QByteArray& data)
{
    QList<QByteArray> physical;
    qsizetype start = 0;
    for (qsizetype i = 0; i < data.size(); ++i) {
        if (data[i] != '\n' && data[i] != '\r')
            continue;
        physical.append(data.mid(start, i - start));
        // CR LF is one line end; without this step the LF would add an empty line, which would
        // come between a line and its continuation.
        if (data[i] == '\r' && i + 1 < data.size() && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // The last line may lack a line end.
    if (start < data.size())
        physical.append(data.mid(start));

    QList<QByteArray> lines;
    for (const QByteArray& line : physical) {
        if (!lines.isEmpty() && (line.startsWith(' ') || line.startsWith('\t'))) {
            // Just the one folding blank is dropped; further blanks belong to the value.
            lines.last().append(line.mid(1));
            continue;
        }
        if (!lines.isEmpty()) {
            QByteArray& previous = lines.last();
            const qsizetype colon = headerEnd(previous);
            if (colon >= 0 && previous.endsWith('=') && isQuotedPrintable(previous.left(colon))) {
                // The "=" marks a soft break and is not part of the value: "Gr=C3=" followed by
                // "=BCn" becomes "Gr=C3=BCn", which decodes to "Grün" in UTF-8.
                previous.chop(1);
                previous.append(line);
                continue;
            }
        }
        lines.append(line);
    }
    return lines;
}

// Splits at the separator where it stands outside double quotes.
QList<QByteArray> splitOutsideQuotes(const QByteArray& text, char separator)
{
    QList<QByteArray> parts;
    QByteArray current;
    bool quoted = false;
    for (char c : text) {
        if (c == '"')
            quoted = !quoted;
        if (c == separator && !quoted) {
            parts.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    parts.append(current);
    return parts;
}

// Splits a line such as "item1.TEL;HOME;TYPE=cell:123" into the name TEL, the types HOME and cell,
// and the value 123. A line without a colon, or with nothing before it, is no property; blank
// lines end here too.
std::optional<Property> parseProperty(const QByteArray& line)
{
    const qsizetype colon = headerEnd(line);
    if (colon <= 0)
        return std::nullopt;
    const QList<QByteArray> header = splitOutsideQuotes(line.left(colon), ';');
    Property property;
    property.name = header.first().trimmed().toUpper();
    if (const qsizetype dot = property.name.lastIndexOf('.'); dot >= 0)
        property.name = property.name.mid(dot + 1);
    for (qsizetype i = 1; i < header.size(); ++i) {
        const QByteArray parameter = header[i].trimmed();
        const qsizetype equals = parameter.indexOf('=');
        if (equals < 0) {
            // Version 2.1 writes encodings and types bare.
            const QByteArray bare = parameter.toUpper();
            const bool encoding =
                bare == "QUOTED-PRINTABLE" || bare == "BASE64" || bare == "B" || bare == "8BIT";
            // The text keeps its case here; types() and valueText() settle the case when they read
            // it.
            property.parameters.append({encoding ? QByteArray("ENCODING") : QByteArray("TYPE"), parameter});
        } else {
            QByteArray value = parameter.mid(equals + 1);
            if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
                value = value.mid(1, value.size() - 2);
            property.parameters.append({parameter.left(equals).trimmed().toUpper(), value});
        }
    }
    property.value = line.mid(colon + 1);
    return property;
}

// An "=" not followed by two hexadecimal digits is kept as it stands, so damaged text loses
// nothing more. The result is still bytes: one character may take several "=XX" groups.
QByteArray decodeQuotedPrintable(const QByteArray& encoded)
{
    QByteArray decoded;
    decoded.reserve(encoded.size());
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        if (encoded[i] == '=' && i + 2 < encoded.size()) {
            bool ok = false;
            const int byte = encoded.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                decoded.append(char(byte));
                // Skips the two digits; the loop itself steps over the "=".
                i += 2;
                continue;
            }
        }
        decoded.append(encoded[i]);
    }
    return decoded;
}

// The value as text: quoted-printable undone, then read in the property's character set (UTF-8 when it names
// none or one unknown here). Answers nothing for binary values (pictures, keys).
std::optional<QString> valueText(const Property& property)
{
    const QByteArray encoding = property.parameter("ENCODING").toUpper();
    if (encoding == "BASE64" || encoding == "B" || property.parameter("VALUE").toLower() == "binary")
        return std::nullopt;
    const QByteArray bytes =
        encoding == "QUOTED-PRINTABLE" ? decodeQuotedPrintable(property.value) : property.value;
    const QByteArray charset = property.parameter("CHARSET");
    // The temporary array with the default name lives until the constructor has returned, so the
    // pointer into it is valid for the call.
    QStringDecoder decoder(charset.isEmpty() ? QByteArray("UTF-8").constData() : charset.constData());
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    return decoder.decode(bytes);
}

// Splits at semicolons that are not escaped, then undoes the escapes of each part.
QStringList components(const QString& value)
{
    QStringList parts;
    QString current;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'\\' && i + 1 < value.size()) {
            const QChar next = value[++i];
            current.append(next == u'n' || next == u'N' ? QChar(u'\n') : next);
        } else if (c == u';') {
            parts.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    parts.append(current);
    return parts;
}

// A value of one part: its escapes undone, its semicolons kept.
QString unescaped(const QString& value)
{
    return components(value).join(u';');
}

// Line breaks become LF (or a space in a one-line field); every other control character goes.
QString cleaned(const QString& text, bool multiline)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            result.append(multiline ? QChar(u'\n') : QChar(u' '));
        } else if (c == u'\t') {
            // A tab is a control character too, so it is handled before the test that would drop
            // it.
            result.append(u' ');
        } else if (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format) {
            result.append(c);
        }
    }
    return multiline ? result : result.trimmed();
}

// Cards may leave off trailing parts, so a missing one reads as empty.
QString part(const QStringList& parts, int index, bool multiline = false)
{
    return index < parts.size() ? cleaned(parts[index], multiline).trimmed() : QString();
}

// The first type that says something to the user: "INTERNET,HOME" gives "home", while "VOICE"
// alone gives no label. The list is in lower case because types() answers so.
QString labelOf(const Property& property)
{
    static const QStringList kNoLabel = {QStringLiteral("pref"), QStringLiteral("internet"),
                                         QStringLiteral("x400"), QStringLiteral("voice")};
    for (const QString& type : property.types()) {
        if (!type.isEmpty() && !kNoLabel.contains(type))
            return cleaned(type, false);
    }
    return {};
}

// Stores one property in the card. A repeated UID, FN, N, TITLE or ORG replaces the earlier one,
// while e-mail addresses, phone numbers and postal addresses add up. Names not listed here are
// ignored.
void take(Person& person, const Property& property)
{
    const std::optional<QString> text = valueText(property);
    if (!text)
        return;
    const QByteArray& name = property.name;
    if (name == "UID") {
        person.uniqueId = cleaned(unescaped(*text), false);
    } else if (name == "FN") {
        person.formattedName = cleaned(unescaped(*text), false);
    } else if (name == "N") {
        // Split before cleaning, as the parts have fixed places: "Doe;Jane;;Dr." gives last name
        // Doe, first name Jane and title Dr. The middle names at place 2 are not kept.
        const QStringList parts = components(*text);
        person.lastName = part(parts, 0);
        person.firstName = part(parts, 1);
        person.title = part(parts, 3);
    } else if (name == "TITLE") {
        person.jobTitle = cleaned(unescaped(*text), false);
    } else if (name == "ORG") {
        person.organization = part(components(*text), 0);
    } else if (name == "EMAIL" || name == "TEL") {
        QList<LabeledValue>& list = name == "EMAIL" ? person.emails : person.phones;
        const QString value = cleaned(unescaped(*text), false);
        // The identifier is the place in the list, "0" for the first. Empty values are left out
        // before counting, so the numbers run without gaps.
        if (!value.isEmpty())
            list.append({QString::number(list.size()), labelOf(property), value});
    } else if (name == "ADR") {
        const QStringList parts = components(*text);
        PostalAddress address;
        address.identifier = QString::number(person.addresses.size());
        address.label = labelOf(property);
        // The post office box and the extended address at places 0 and 1 are not kept. The street
        // alone may have several lines.
        address.street = part(parts, 2, true);
        address.city = part(parts, 3);
        address.state = part(parts, 4);
        address.zip = part(parts, 5);
        address.country = part(parts, 6);
        person.addresses.append(address);
    }
}

} // namespace

namespace VCardReader {

QList<Person> read(const QByteArray& data, const QString& sourceFile)
{
    QList<Person> people;
    Person current;
    // The number of cards open at this line: 0 between cards, 1 in a card of the file, more in an
    // embedded one.
    int depth = 0;
    for (const QByteArray& line : logicalLines(data)) {
        const std::optional<Property> property = parseProperty(line);
        if (!property)
            continue;
        const QByteArray value = property->value.trimmed().toUpper();
        if (property->name == "BEGIN" && value == "VCARD") {
            // Only an outermost BEGIN starts afresh; an embedded one must not wipe the card around
            // it.
            if (depth++ == 0)
                current = Person();
            continue;
        }
        if (property->name == "END" && value == "VCARD" && depth > 0) {
            if (--depth == 0) {
                current.sourceFile = sourceFile;
                // Taken before the append, so the first finished card gets 0.
                current.cardIndex = int(people.size());
                people.append(current);
            }
            continue;
        }
        // Cards embedded in a card (a 2.1 agent) are not people of the file.
        if (depth == 1)
            take(current, *property);
    }
    return people;
}

} // namespace VCardReader
