/*
 * Turns typed mail settings into a server, bare addresses and ASCII-only header and body text, and
 * holds the PHP functions that send a form's mail over SMTP. The C++ functions share only
 * constants and small helpers, so they can be called in any order. In the PHP, formMailSmtp opens
 * the socket and formMailSession goes through greeting, log-in, addresses and message, with
 * formMailCommand checking the code of each reply. A refusal ends the session with false, except
 * for a copy address or the closing QUIT, where it is only logged.
 */
#include "document/writing/FormMailSending.h"

#include "codegen/PhpText.h"

#include <QRegularExpression>

namespace {

// Many web hosts have neither the PEAR mail add-on nor a local mail program; PHP's own sockets reach any
// SMTP server. A refusal goes to the server's error log, where the site's owner finds the server's reason.
const char* const kPhpFunctions = R"PHP(function formMailText($name)
{
$value = isset($_REQUEST[$name]) ? $_REQUEST[$name] : '';
if (is_array($value))
$value = implode(', ', array_filter($value, 'is_string'));
return is_string($value) ? $value : '';
}
function formMailValue($name)
{
return htmlspecialchars(formMailText($name), ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8');
}
function formMailReply($socket)
{
$reply = '';
while (($line = fgets($socket, 1024)) !== false) {
$reply .= $line;
if (strlen($line) < 4 || $line[3] != '-')
break;
}
return $reply;
}
function formMailCommand($socket, $command, $expected, $shown = null)
{
if ($command !== null && @fwrite($socket, $command."\r\n") === false)
return false;
$reply = formMailReply($socket);
if (in_array(substr($reply, 0, 3), $expected, true))
return $reply;
error_log('Form mail not sent: '.($shown ?? $command ?? 'the greeting').' answered: '.trim($reply));
return false;
}
function formMailSession($socket, $tls, $user, $password, $from, $to, $cc, $message)
{
$name = gethostname() ?: 'localhost';
if (formMailCommand($socket, null, array('220')) === false
|| ($ehlo = formMailCommand($socket, "EHLO $name", array('250'))) === false)
return false;
if ($user !== '' && !$tls && preg_match('/^250[ -]STARTTLS/mi', $ehlo)) {
$methods = STREAM_CRYPTO_METHOD_TLS_CLIENT | STREAM_CRYPTO_METHOD_TLSv1_2_CLIENT
| (defined('STREAM_CRYPTO_METHOD_TLSv1_3_CLIENT') ? STREAM_CRYPTO_METHOD_TLSv1_3_CLIENT : 0);
if (formMailCommand($socket, 'STARTTLS', array('220')) === false)
return false;
if (!@stream_socket_enable_crypto($socket, true, $methods)) {
error_log('Form mail not sent: no secure connection: '.(error_get_last()['message'] ?? ''));
return false;
}
if (($ehlo = formMailCommand($socket, "EHLO $name", array('250'))) === false)
return false;
}
if ($user !== '') {
$plain = preg_match('/^250[ -]AUTH[ =].*\bPLAIN\b/mi', $ehlo);
if ($plain ? formMailCommand($socket, 'AUTH PLAIN '.base64_encode("\0$user\0$password"), array('235'),
'AUTH PLAIN') === false
: (formMailCommand($socket, 'AUTH LOGIN', array('334')) === false
|| formMailCommand($socket, base64_encode($user), array('334'), 'the user name') === false
|| formMailCommand($socket, base64_encode($password), array('235'), 'the password') === false))
return false;
}
if (formMailCommand($socket, "MAIL FROM:<$from>", array('250')) === false)
return false;
foreach ($to as $address) {
if (formMailCommand($socket, "RCPT TO:<$address>", array('250', '251')) === false)
return false;
}
foreach ($cc as $address)
formMailCommand($socket, "RCPT TO:<$address>", array('250', '251'));
if (formMailCommand($socket, 'DATA', array('354')) === false
|| formMailCommand($socket, preg_replace('/^\./m', '..', $message)."\r\n.", array('250'), 'the message') === false)
return false;
formMailCommand($socket, 'QUIT', array('221'));
return true;
}
function formMailSmtp($host, $port, $tls, $user, $password, $from, $to, $cc, $message)
{
$socket = @stream_socket_client(($tls ? 'ssl://' : 'tcp://').$host.':'.$port, $errno, $error, 20);
if (!$socket) {
error_log("Form mail not sent: no connection to $host:$port: $error");
return false;
}
stream_set_timeout($socket, 60);
$sent = formMailSession($socket, $tls, $user, $password, $from, $to, $cc, $message);
fclose($socket);
return $sent;
}
)PHP";

constexpr int kSmtpPort = 25;
constexpr int kImplicitTlsPort = 465;
// 45 bytes make 60 characters of base64, which with "=?UTF-8?B?" and "?=" stay within 75.
constexpr int kEncodedWordBytes = 45;

// An address as mail servers take it: a dot-separated local part of the characters an address may hold
// unquoted, and a domain of host names with a top-level name of letters.
const QRegularExpression kAddress(QRegularExpression::anchoredPattern(
    QStringLiteral(R"([A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*)"
                   R"(@([A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?\.)+[A-Za-z]{2,63})")));

// The entry of an address list without its name: what stands between "<" and ">", else the whole entry.
QString bareEntry(const QString& entry)
{
    const qsizetype open = entry.lastIndexOf(QLatin1Char('<'));
    const qsizetype close = entry.lastIndexOf(QLatin1Char('>'));
    return open >= 0 && close > open ? entry.mid(open + 1, close - open - 1) : entry;
}

// Blanks around the number are allowed, so " 587 " gives 587, while "", "0", "70000" and "25a"
// give none.
std::optional<int> portNumber(const QString& text)
{
    bool ok = false;
    const int port = text.trimmed().toInt(&ok);
    return ok && port > 0 && port <= 65535 ? std::optional(port) : std::nullopt;
}

QString withoutBlanks(const QString& text)
{
    QString kept = PhpText::withoutLineEnds(text);
    kept.remove(QLatin1Char(' '));
    kept.remove(QLatin1Char('\t'));
    return kept;
}

// The code points of `text`, a surrogate pair as one.
QList<char32_t> codePoints(const QString& text)
{
    const QList<uint> points = text.toUcs4();
    return QList<char32_t>(points.cbegin(), points.cend());
}

} // namespace

namespace FormMailSending {

std::optional<SmtpServer> smtpServer(const QString& server, const QString& port)
{
    QString rest = withoutBlanks(server);
    SmtpServer found;
    const struct {
        const char* scheme;
        bool tls;
    } kSchemes[] = {
        {"smtps://", true}, {"ssl://", true}, {"tls://", true}, {"smtp://", false}, {"tcp://", false}};
    for (const auto& s : kSchemes) {
        if (rest.startsWith(QLatin1String(s.scheme), Qt::CaseInsensitive)) {
            rest = rest.mid(qsizetype(qstrlen(s.scheme)));
            found.implicitTls = s.tls;
            break;
        }
    }
    // Has to go before the port is read, as "587/" is no number to portNumber.
    if (rest.endsWith(QLatin1Char('/')))
        rest.chop(1);
    std::optional<int> given;
    if (rest.startsWith(QLatin1Char('['))) {
        const qsizetype close = rest.indexOf(QLatin1Char(']'));
        if (close < 0)
            return std::nullopt;
        // The brackets stay part of the host, because the PHP joins host, colon and port into one
        // socket address, where bare IPv6 colons could not be told from the one before the port.
        found.host = rest.left(close + 1);
        if (rest.mid(close + 1).startsWith(QLatin1Char(':')))
            given = portNumber(rest.mid(close + 2));
    } else if (rest.count(QLatin1Char(':')) == 1) {
        const qsizetype colon = rest.indexOf(QLatin1Char(':'));
        found.host = rest.left(colon);
        given = portNumber(rest.mid(colon + 1));
    } else if (rest.contains(QLatin1Char(':'))) {
        // A bare IPv6 address names no port.
        found.host = u'[' + rest + u']';
    } else {
        found.host = rest;
    }
    if (found.host.isEmpty() || found.host == u"[]")
        return std::nullopt;
    if (const std::optional<int> field = portNumber(port))
        given = field;
    found.port = given.value_or(found.implicitTls ? kImplicitTlsPort : kSmtpPort);
    if (found.port == kImplicitTlsPort)
        found.implicitTls = true;
    return found;
}

QStringList addresses(const QString& list)
{
    QStringList found;
    for (const QString& entry : list.split(QLatin1Char(','))) {
        const QString address = withoutBlanks(bareEntry(entry));
        if (!address.isEmpty())
            found << address;
    }
    return found;
}

bool isAddressList(const QString& list)
{
    bool any = false;
    for (const QString& entry : list.split(QLatin1Char(','))) {
        const QString address = bareEntry(entry).trimmed();
        if (address.isEmpty())
            continue;
        if (!kAddress.match(address).hasMatch())
            return false;
        any = true;
    }
    return any;
}

// Fills each word with whole code points until the next would pass 45 bytes. Of 23 two-byte
// letters, 22 (44 bytes) go into the first word and the last one starts a second.
QString encodedHeaderText(const QString& text)
{
    QList<QByteArray> words;
    QByteArray word;
    for (const char32_t c : codePoints(text)) {
        const QByteArray bytes = QString::fromUcs4(&c, 1).toUtf8();
        // A mail reader decodes each word by itself, so a character's bytes split over two words
        // would come out broken. One code point takes at most 4 bytes, so the word closed here is
        // never empty.
        if (word.size() + bytes.size() > kEncodedWordBytes) {
            words << word;
            word.clear();
        }
        word += bytes;
    }
    if (!word.isEmpty() || words.isEmpty())
        words << word;
    QStringList encoded;
    for (const QByteArray& w : words)
        encoded << QStringLiteral("=?UTF-8?B?") + QString::fromLatin1(w.toBase64()) + QStringLiteral("?=");
    // The blank after the line end marks a continued header line; readers drop it between encoded
    // words, so the text joins up without a gap.
    return encoded.join(QLatin1String("\r\n "));
}

// Leaves ASCII untouched, "<" and "&" included, so tags survive and plain text must be escaped
// beforehand. "é" becomes "&#233;", and U+1F600, a surrogate pair, becomes the single "&#128512;".
QString asciiMarkup(const QString& markup)
{
    QString ascii;
    ascii.reserve(markup.size());
    for (const char32_t c : codePoints(markup)) {
        if (c < 0x80)
            ascii += QChar(char16_t(c));
        else
            ascii += QStringLiteral("&#%1;").arg(uint(c));
    }
    return ascii;
}

// The text has no opening PHP tag, so it must be placed inside a PHP block. The pointer refers to
// static storage and stays valid for the whole run.
const char* phpFunctions()
{
    return kPhpFunctions;
}

} // namespace FormMailSending
