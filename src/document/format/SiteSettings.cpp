/*
 * Keeps a website's title and description in one small text file, each between a pair of markers,
 * and its favicon in two picture files. On writing, the values are turned into ASCII before the
 * markers go round them; on reading, each value is cut out by its markers first and its references
 * are decoded afterwards. Files are replaced through FileReplacement, and a failed reading gives
 * empty settings or a null image instead of an error.
 */
#include "document/format/SiteSettings.h"

#include "platform/FileReplacement.h"
#include "profile/services/ImageDrawing.h"
#include "profile/services/ImageEncoding.h"

#include <QDir>
#include <QFile>

namespace {

// These markers are the file format: change one and files already stored read back with that value
// empty.
const QString kTitleStart = QStringLiteral("##WEBSITE_TITLE_START##");
const QString kTitleEnd = QStringLiteral("##WEBSITE_TITLE_END##");
const QString kDescriptionStart = QStringLiteral("##WEBSITE_DESCRIPTION_START##");
const QString kDescriptionEnd = QStringLiteral("##WEBSITE_DESCRIPTION_END##");
// A hand-edited or damaged file is never worth more than this.
constexpr qint64 kLargestFileBytes = 1024 * 1024;

// ASCII text: characters beyond it, and an "&" that would open a reference, become numeric references,
// so the reader gives back exactly what was stored.
QString toAscii(const QString& text)
{
    QString out;
    // Whole code points, so U+1F600 becomes the one reference "&#128512;". Its two UTF-16 halves
    // would become surrogate references, which fromAscii refuses.
    const QList<uint> codes = text.toUcs4();
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const uint code = codes[i];
        // "A&B" stays as it is, but "&#65;" is stored as "&#38;#65;" and so reads back as typed,
        // not as "A".
        const bool opensReference = code == '&' && i + 1 < codes.size() && codes[i + 1] == '#';
        if (code < 128 && !opensReference)
            out.append(QChar(char16_t(code)));
        else
            out.append(QStringLiteral("&#%1;").arg(code));
    }
    return out;
}

// The numeric references (&#233;) turned back into their characters; anything else stays as it is.
QString fromAscii(const QString& text)
{
    QString out;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.at(i) == u'&' && i + 2 < text.size() && text.at(i + 1) == u'#') {
            const qsizetype end = text.indexOf(u';', i + 2);
            bool ok = false;
            // Needs at least one character before the ";" and allows eight at most, enough for the
            // largest code point, 1114111. For "&#233;" at 0, end is 5 and the three characters
            // from 2 are read.
            const uint code = end > i + 2 && end - i <= 10 ? text.mid(i + 2, end - i - 2).toUInt(&ok) : 0;
            if (ok && code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF)) {
                const char32_t character = code;
                out.append(QString::fromUcs4(&character, 1));
                // Goes on behind the ";" without looking at the new character again, so a decoded
                // "&" cannot open another reference.
                i = end + 1;
                continue;
            }
        }
        // Only this one character is taken as it stands, so a reference right after a broken one
        // is still found: "&#&#233;" gives "&#é".
        out.append(text.at(i));
        ++i;
    }
    return out;
}

// The text between the first start marker and the first end marker after it; "" without either.
QString between(const QString& text, const QString& start, const QString& end)
{
    const qsizetype from = text.indexOf(start);
    if (from < 0)
        return {};
    const qsizetype begin = from + start.size();
    const qsizetype until = text.indexOf(end, begin);
    return until < 0 ? QString() : fromAscii(text.mid(begin, until - begin));
}

} // namespace

QByteArray SiteSettings::encoded() const
{
    const QString text = kTitleStart + toAscii(websiteTitle) + kTitleEnd + u'\n' + kDescriptionStart +
                         toAscii(websiteDescription) + kDescriptionEnd;
    // Loses nothing, since toAscii has left only characters below 128 and the markers are ASCII.
    return text.toLatin1();
}

SiteSettings SiteSettings::decoded(const QByteArray& bytes)
{
    const QString text = QString::fromLatin1(bytes);
    return {between(text, kTitleStart, kTitleEnd), between(text, kDescriptionStart, kDescriptionEnd)};
}

SiteSettings SiteSettings::read(const QString& folder)
{
    QFile file(QDir(folder).filePath(kFileName));
    // The size is checked before reading, so an oversized file is never loaded; one of exactly the
    // limit still is.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestFileBytes)
        return {};
    return decoded(file.readAll());
}

bool SiteSettings::write(const QString& folder) const
{
    return FileReplacement::write(QDir(folder).filePath(kFileName), encoded());
}

QImage SiteSettings::readFavicon(const QString& folder)
{
    // No format is named, so Qt recognises the PNG data by its contents despite the ".ico" ending.
    return QImage(QDir(folder).filePath(kOriginalFaviconName));
}

bool SiteSettings::writeFavicon(const QString& folder, const QImage& picture)
{
    const QByteArray original = DataCentre::PNGRepresentationOfImage(picture);
    const QByteArray small = DataCentre::PNGRepresentationOfImage(
        DataCentre::imageWithImage(picture, QSizeF(kFaviconSide, kFaviconSide), 1));
    // Both pictures are encoded before either file is touched, so a failed encoding changes
    // nothing in the folder.
    if (original.isEmpty() || small.isEmpty())
        return false;
    // The small file is tried only once the original is stored; if it then fails, the new original
    // stays beside the old small one.
    return FileReplacement::write(QDir(folder).filePath(kOriginalFaviconName), original) &&
           FileReplacement::write(QDir(folder).filePath(kFaviconName), small);
}
