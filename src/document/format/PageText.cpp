/*
 * Turns stored page bytes into text and back, and cuts page text into lines. Reading a path goes
 * through readBytes and then decoded, which settles the charset from the bytes themselves; writing
 * goes through encoded into a whole-file replacement. A null string stands for failure and an
 * empty, non-null one for an empty page, so the decoders keep the two apart. The line functions
 * rest on one test for line ends and so agree on where a line stops.
 */
#include "document/format/PageText.h"

#include "codegen/CodeText.h"
#include "document/format/PageCharset.h"
#include "platform/BoundedRead.h"
#include "profile/services/FileServices.h"

#include <QDebug>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cstring>

namespace PageText {

bool isNewline(QChar c)
{
    return CodeText::isLineEnd(c);
}

namespace {

// Eight bytes at a time: page files run to megabytes.
bool isAsciiBytes(const QByteArray& bytes)
{
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, data + i, sizeof word);
        // The mask picks the top bit of each of the eight bytes, so the machine's byte order does
        // not matter: a single 0xE9 anywhere makes the result non-zero.
        if (word & 0x8080808080808080ULL)
            return false;
    }
    // The last bytes that fill no whole word: of 19 bytes the words cover 0 to 15 and this loop 16
    // to 18.
    for (; i < size; ++i) {
        if (uchar(data[i]) >= 0x80)
            return false;
    }
    return true;
}

// Most characters lie well clear of every line end; only the others are asked about.
bool endsLine(QChar c)
{
    const char16_t unit = c.unicode();
    // Characters 0x0E to 0x84 never reach isNewline. A line end added to CodeText within that
    // range would be missed here, so the bounds must move with that set.
    return (unit <= 0x0D || unit >= 0x85) && isNewline(c);
}

QString decodedUtf16(const QByteArray& bytes)
{
    if (bytes.size() < 2 || bytes.size() % 2 != 0)
        return {};
    const uchar first = uchar(bytes[0]);
    const uchar second = uchar(bytes[1]);
    QStringConverter::Encoding encoding;
    if (first == 0xFF && second == 0xFE)
        encoding = QStringConverter::Utf16LE;
    else if (first == 0xFE && second == 0xFF)
        encoding = QStringConverter::Utf16BE;
    else
        return {};
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes.sliced(2));
    if (decoder.hasError())
        return {};
    // A file of the two mark bytes alone is an empty page, not a failed reading, so it must not
    // come back null.
    if (text.isNull())
        text = QStringLiteral("");
    return text;
}

} // namespace

bool isAscii(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

QByteArray encoded(const QString& text)
{
    // A page is written in the charset its head names; one its charset cannot hold (code page 1251 lacks
    // most letters) keeps every character as UTF-16 with its mark, which reads back whole.
    if (const std::optional<PageCharset::Charset> declared = PageCharset::declaredIn(QStringView(text))) {
        if (std::optional<QByteArray> bytes = PageCharset::encoded(text, *declared))
            return *bytes;
    } else if (isAscii(text)) {
        return text.toLatin1();
    }
    // The mark is what decoded looks for first. Without it "Ж" would be stored as 0x16 0x04, two
    // bytes below 0x80, and read back as ASCII control characters.
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

QString decoded(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return decodedUtf16(bytes);
    // Tested before any declared charset, as bytes below 0x80 mean the same characters in code
    // page 1251 and UTF-8.
    if (isAsciiBytes(bytes)) {
        const QString text = QString::fromLatin1(bytes);
        return text.isNull() ? QStringLiteral("") : text;
    }
    const bool utf8Mark = bytes.startsWith("\xEF\xBB\xBF");
    const QByteArrayView body = utf8Mark ? QByteArrayView(bytes).sliced(3) : QByteArrayView(bytes);
    // A UTF-8 mark outranks a declaration of code page 1251 in the head.
    if (!utf8Mark && PageCharset::declaredIn(body) == PageCharset::Charset::Windows1251) {
        QStringDecoder decoder("windows-1251");
        return decoder.decode(body);
    }
    // Stateless makes a sequence cut off at the end of the bytes count as an error instead of
    // being held for a next call.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(body);
    if (decoder.hasError())
        return {};
    return text.isNull() ? QStringLiteral("") : text;
}

std::optional<QByteArray> readBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::optional<QByteArray> bytes = BoundedRead::readToEnd(file, kLargestPageFileBytes);
    // No bytes and no file error means the limit was passed; a device error returns none without
    // this warning.
    if (!bytes && file.error() == QFileDevice::NoError)
        qWarning().noquote() << QStringLiteral("%1 is not read: it holds more than the %2 bytes a page file holds")
                                    .arg(path)
                                    .arg(kLargestPageFileBytes);
    return bytes;
}

QString read(const QString& path)
{
    // Callers tell an unreadable file from an empty one with isNull, since isEmpty is true for
    // both.
    const std::optional<QByteArray> bytes = readBytes(path);
    return bytes ? decoded(*bytes) : QString();
}

bool write(const QString& path, const QString& text, QString* reason)
{
    return DataCentre::replaceFile(path, encoded(text), reason);
}

void forEachLine(QStringView text, const std::function<bool(qsizetype start, qsizetype length)>& visit)
{
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!endsLine(text[i]))
            continue;
        // An answer of false also skips the visit after the loop.
        if (!visit(lineStart, i - lineStart))
            return;
        // Steps onto the line feed so that the next line begins after both: "a\r\nb" gives visits
        // (0, 1) and (3, 1).
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        lineStart = i + 1;
    }
    // Runs even when nothing is left, so an empty text has one empty line.
    visit(lineStart, text.size() - lineStart);
}

QStringList lines(const QString& text)
{
    QStringList result;
    forEachLine(text, [&](qsizetype start, qsizetype length) {
        result.append(text.mid(start, length));
        return true;
    });
    return result;
}

QStringList scannedLines(const QString& text)
{
    QStringList result;
    for (const QString& line : lines(text)) {
        qsizetype first = 0;
        while (first < line.size() && line[first].isSpace())
            ++first;
        // Only leading white space goes: "  a \n\n b" gives "a " and "b".
        if (first < line.size())
            result.append(line.mid(first));
    }
    return result;
}

QString firstScannedLine(const QString& text)
{
    qsizetype start = 0;
    // isSpace holds for line feeds and carriage returns too, so this one loop passes over whole
    // blank lines.
    while (start < text.size() && text[start].isSpace())
        ++start;
    qsizetype end = start;
    while (end < text.size() && !endsLine(text[end]))
        ++end;
    return text.mid(start, end - start);
}

QString trimmedOfBlanksAndTabs(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && (text[start] == u' ' || text[start] == u'\t'))
        ++start;
    // The bound at start matters for a text of blanks only, where the first loop has already
    // reached the end.
    while (end > start && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return text.mid(start, end - start);
}

} // namespace PageText
