#include "platform/transfer/MailHeaders.h"

#include <QRegularExpression>

namespace MailHeaders {

namespace {

// An encoded word may be 75 characters long: 45 bytes of UTF-8 make 60 characters of base64, which leaves
// room for "=?UTF-8?B?" and "?=".
constexpr qsizetype kBytesPerWord = 45;
const QByteArray kFold = QByteArrayLiteral("\r\n ");

bool isPrintableAscii(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

// Pieces of the text that stay whole characters (a surrogate pair is never split).
QList<QByteArray> utf8Pieces(const QString& text)
{
    QList<QByteArray> pieces;
    QByteArray piece;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray character = text.mid(i, length).toUtf8();
        i += length - 1;
        if (piece.size() + character.size() > kBytesPerWord) {
            pieces.append(piece);
            piece.clear();
        }
        piece += character;
    }
    if (!piece.isEmpty())
        pieces.append(piece);
    return pieces;
}

QByteArray encodedWords(const QString& text)
{
    QList<QByteArray> words;
    for (const QByteArray& piece : utf8Pieces(text))
        words.append("=?UTF-8?B?" + piece.toBase64() + "?=");
    return words.join(kFold);
}

} // namespace

bool hasLineBreak(const QString& text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

bool isOneAddress(const QString& address)
{
    static const QRegularExpression oneAddress(
        QStringLiteral("^[^@\\s<>,;:\"()\\[\\]\\\\]+@[^@\\s<>,;:\"()\\[\\]\\\\]+$"));
    // Addresses travel in the envelope as they stand, so they stay ASCII.
    return isPrintableAscii(address) && oneAddress.match(address).hasMatch();
}

QByteArray encodedText(const QString& text)
{
    return isPrintableAscii(text) ? text.toLatin1() : encodedWords(text);
}

QByteArray mailbox(const QString& displayName, const QString& address)
{
    if (displayName.isEmpty())
        return address.toLatin1();
    QByteArray name;
    if (isPrintableAscii(displayName)) {
        QString quoted = displayName;
        quoted.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
        name = '"' + quoted.toLatin1() + '"';
    } else {
        name = encodedWords(displayName);
    }
    return name + " <" + address.toLatin1() + '>';
}

} // namespace MailHeaders
