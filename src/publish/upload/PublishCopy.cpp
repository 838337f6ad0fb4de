#include "publish/upload/PublishCopy.h"

#include "document/format/PageMarkers.h"
#include "platform/FileReplacement.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>

namespace PublishCopy {

namespace {

const QString kCodePage1251 = QStringLiteral("Win-1251");
const QString kUtf16 = QStringLiteral("UTF-16");

// The page text. A code page 1251 file has no byte-order mark to tell it by; a file with one (a stored
// page) is read by it whatever its charset.
QString readText(const QString& source, const QString& charset)
{
    QFile file(source);
    if (charset != kCodePage1251 || !file.open(QIODevice::ReadOnly))
        return DataCentre::grabSourceCode(source);
    const QByteArray bytes = file.readAll();
    if (QStringConverter::encodingForData(bytes))
        return DataCentre::grabSourceCode(source);
    QStringDecoder decoder("windows-1251");
    return decoder.decode(bytes);
}

std::optional<QByteArray> encoded(const QString& text, const QString& charset)
{
    if (charset == kUtf16) {
        QStringEncoder encoder(QStringConverter::Utf16, QStringConverter::Flag::WriteBom);
        return QByteArray(encoder.encode(text));
    }
    if (charset != kCodePage1251)
        return text.toUtf8();
    QStringEncoder encoder("windows-1251");
    const QByteArray bytes = encoder.encode(text);
    if (!encoder.isValid() || encoder.hasError())
        return std::nullopt;
    return bytes;
}

} // namespace

QString write(const QString& source, const QString& destination)
{
    return write(source, destination, DataCentre::grabEncodingType(source));
}

QString write(const QString& source, const QString& destination, const QString& charset)
{
    const QString text = readText(source, charset);
    if (text.isNull())
        return QStringLiteral("%1 could not be read.").arg(source);
    const std::optional<QByteArray> bytes = encoded(text, charset);
    if (!bytes)
        return QStringLiteral("The page holds characters that %1 cannot write.").arg(charset);
    QString reason;
    if (!FileReplacement::write(destination, *bytes, &reason))
        return QStringLiteral("%1 could not be written: %2").arg(destination, reason);
    return {};
}

} // namespace PublishCopy
