#include "document/format/PageCharset.h"

#include "document/format/PageFileFormat.h"

#include <QStringEncoder>

namespace PageCharset {

namespace {

const QLatin1StringView kShortCharsetMeta("<meta charset=\"");

std::optional<Charset> charsetNamed(const QString& name)
{
    const QString key = name.trimmed().toLower();
    if (key == u"utf-8" || key == u"utf8")
        return Charset::Utf8;
    if (key == u"utf-16" || key == u"utf16" || key == u"utf-16le" || key == u"utf-16be")
        return Charset::Utf16;
    if (key == u"win-1251" || key == u"windows-1251" || key == u"cp1251")
        return Charset::Windows1251;
    return std::nullopt;
}

// The value after the first of the two metas, up to its closing quote; the head writes the one it uses
// before any header code a user adds.
template <typename View> std::optional<Charset> declaredInView(View text)
{
    const qsizetype long_ = text.indexOf(PageFile::Head::contentTypeMeta);
    // Only a short meta before the long one counts; pages of megabytes are not searched twice.
    const qsizetype short_ = (long_ >= 0 ? text.first(long_) : text).indexOf(kShortCharsetMeta);
    qsizetype start = -1;
    if (short_ >= 0)
        start = short_ + kShortCharsetMeta.size();
    else if (long_ >= 0)
        start = long_ + PageFile::Head::contentTypeMeta.size();
    if (start < 0)
        return std::nullopt;
    const qsizetype end = text.indexOf(QLatin1Char('"'), start);
    // A charset name is short: a quote far off is no end of one.
    if (end < 0 || end - start > 32)
        return std::nullopt;
    return charsetNamed(text.sliced(start, end - start).toString());
}

} // namespace

Charset ofEncodingType(const QString& encodingType, bool formPage)
{
    const std::optional<Charset> named = charsetNamed(encodingType);
    if (!named || (*named == Charset::Utf16 && formPage))
        return Charset::Utf8;
    return *named;
}

QString declaredName(Charset charset)
{
    switch (charset) {
    case Charset::Utf16:
        return QStringLiteral("UTF-16");
    case Charset::Windows1251:
        return QStringLiteral("windows-1251");
    case Charset::Utf8:
        break;
    }
    return QStringLiteral("UTF-8");
}

QString encodingTypeOfDeclared(const QString& name)
{
    const std::optional<Charset> named = charsetNamed(name);
    if (!named)
        return name;
    return *named == Charset::Windows1251 ? QStringLiteral("Win-1251") : declaredName(*named);
}

std::optional<Charset> declaredIn(QStringView text)
{
    return declaredInView(text);
}

std::optional<Charset> declaredIn(QByteArrayView bytes)
{
    return declaredInView(QLatin1StringView(bytes.data(), bytes.size()));
}

std::optional<QByteArray> encoded(const QString& text, Charset charset)
{
    switch (charset) {
    case Charset::Utf16: {
        QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        return QByteArray(encoder.encode(text));
    }
    case Charset::Windows1251: {
        QStringEncoder encoder("windows-1251");
        const QByteArray bytes = encoder.encode(text);
        if (!encoder.isValid() || encoder.hasError())
            return std::nullopt;
        return bytes;
    }
    case Charset::Utf8:
        break;
    }
    return text.toUtf8();
}

} // namespace PageCharset
