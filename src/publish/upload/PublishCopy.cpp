#include "publish/upload/PublishCopy.h"

#include "document/format/PageCharset.h"
#include "document/format/PageMarkers.h"
#include "document/format/PageText.h"
#include "platform/FileReplacement.h"

#include <QFile>
#include <QStringDecoder>

#include <optional>

namespace PublishCopy {

namespace {

const QString kCodePage1251 = QStringLiteral("Win-1251");

// The page text: in the charset the page declares, or else, since a code page 1251 file has no byte-order
// mark to tell it by, in the charset the caller names.
QString readText(const QString& source, const QString& charset)
{
    const QString declared = PageText::read(source);
    if (!declared.isNull())
        return declared;
    QFile file(source);
    if (charset != kCodePage1251 || !file.open(QIODevice::ReadOnly))
        return DataCentre::grabSourceCode(source);
    const QByteArray bytes = file.readAll();
    if (QStringConverter::encodingForData(bytes))
        return DataCentre::grabSourceCode(source);
    QStringDecoder decoder("windows-1251");
    return decoder.decode(bytes);
}

// The bytes in the charset the page declares; a page that declares none in the charset named.
std::optional<QByteArray> encoded(const QString& text, const QString& charset)
{
    return PageCharset::encoded(
        text,
        PageCharset::declaredIn(QStringView(text)).value_or(PageCharset::ofEncodingType(charset, false)));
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
