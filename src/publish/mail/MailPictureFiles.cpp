/*
 * Turns pictures embedded in a saved page into files in a folder and makes the page refer to them.
 * carryAsFiles() reads the whole text, replaces base64 data addresses in a first pass and inline
 * SVG drawings, redrawn as PNG, in a second, then writes the page back. A picture that cannot be
 * decoded, drawn or written stays embedded as it was. Failures to read or write are returned as
 * text, one per line, and an empty result means there were none.
 */
#include "publish/mail/MailPictureFiles.h"

#include "document/format/PageText.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMimeDatabase>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QUrl>

#include <cmath>
#include <functional>

namespace {

// A mail's pictures have two pixels to the point, as the page's other pictures.
constexpr int kPictureScale = 2;

const QString kFileName = QStringLiteral("mailPicture%1.%2");

// Where a picture was written: the address the page gives it, or why it was not.
struct Written {
    // One of the two is filled: the address on success, the problem on failure. Callers test the
    // problem.
    QString address;
    QString problem;
};

// Writes pictures into the page folder under names none of its files has.
class PictureWriter {
public:
    // The folder has to exist already; carryAsFiles() makes it before creating the writer.
    explicit PictureWriter(const QString& pageFolder)
        : m_folder(pageFolder)
    {}

    // For a page folder named "My Page" the first PNG gets the address
    // "My%20Page/mailPicture1.png". Only the folder's name needs encoding, as the file's name is
    // made here.
    Written write(const QByteArray& bytes, const QString& extension)
    {
        QString name;
        // The count runs on over all pictures whatever their extension: mailPicture1.png is
        // followed by mailPicture2.jpg. A name already in the folder is passed over, so files from
        // an earlier run are not overwritten.
        do
            name = kFileName.arg(++m_count).arg(extension);
        while (QFileInfo::exists(m_folder.filePath(name)));
        QFile file(m_folder.filePath(name));
        // Writing fewer bytes than given counts as a failure too, so the page never points to a
        // file reported as cut short.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {{},
                    QStringLiteral("%1 could not be written: %2").arg(file.fileName(), file.errorString())};
        // Relative to the page, which lies beside its folder.
        return {QString::fromLatin1(QUrl::toPercentEncoding(m_folder.dirName())) + u'/' + name, {}};
    }

private:
    QDir m_folder;
    int m_count = 0;
};

QString attribute(const QString& tag, const QString& name)
{
    // The white space required before the name keeps "width" from matching inside "stroke-width".
    // The name goes into the pattern as it is, so it must hold no pattern characters. A missing
    // attribute gives an empty string.
    const QRegularExpression value(QStringLiteral("\\s%1\\s*=\\s*[\"']([^\"']*)[\"']").arg(name),
                                   QRegularExpression::CaseInsensitiveOption);
    return value.match(tag).captured(1);
}

// The drawing's size in points: its width and height where they are numbers, else its view box's.
QSizeF drawingSize(const QString& openingTag)
{
    bool wide = false;
    bool high = false;
    const double width = attribute(openingTag, QStringLiteral("width")).toDouble(&wide);
    const double height = attribute(openingTag, QStringLiteral("height")).toDouble(&high);
    const QStringList box =
        attribute(openingTag, QStringLiteral("viewBox")).split(QRegularExpression(QStringLiteral("[\\s,]+")));
    // Width and height fall back separately: width="100%" height="40" with viewBox="0 0 320 80"
    // gives 320 by 40, as "100%" is not a number. Without a view box the fallback is -1 by -1,
    // which drawn() rejects as empty.
    const QSizeF viewBox = box.size() == 4 ? QSizeF(box.at(2).toDouble(), box.at(3).toDouble()) : QSizeF();
    return {wide ? width : viewBox.width(), high ? height : viewBox.height()};
}

// The drawing as PNG bytes over its whole view box; none when it draws nothing.
QByteArray drawn(const QString& svg, const QSizeF& size)
{
    QSvgRenderer renderer(svg.toUtf8());
    if (!renderer.isValid() || size.isEmpty())
        return {};
    // Rounded up, so a fraction of a pixel is not cut off: 10.3 points give 20.6 and so 21 pixels.
    QImage picture(int(std::ceil(size.width() * kPictureScale)),
                   int(std::ceil(size.height() * kPictureScale)), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before drawing.
    picture.fill(Qt::transparent);
    {
        // The inner block ends the painter before the picture is saved.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), picture.size()));
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

// The text with every match of the pattern replaced by what `replacement` makes of it.
QString replaced(const QString& text, const QRegularExpression& pattern,
                 const std::function<QString(const QRegularExpressionMatch&)>& replacement)
{
    QString result;
    qsizetype from = 0;
    // Matches are positions in the original text, and the result is built apart from it, so
    // inserted text is neither searched again nor shifts later matches.
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        result += QStringView(text).mid(from, match.capturedStart() - from);
        result += replacement(match);
        from = match.capturedEnd();
    }
    // Adds what follows the last match; with no match at all this is the whole text.
    result += QStringView(text).mid(from);
    return result;
}

} // namespace

namespace MailPictureFiles {

QString carryAsFiles(const QString& pagePath, const QString& pageFolder)
{
    // Null text means the page could not be read; a page that is merely empty goes on.
    QString text = PageText::read(pagePath);
    if (text.isNull())
        return QStringLiteral("%1 could not be read").arg(pagePath);
    if (!QDir().mkpath(pageFolder))
        return QStringLiteral("%1 could not be made").arg(pageFolder);
    // One writer serves both passes, so their file names share one numbering.
    PictureWriter writer(pageFolder);
    QStringList problems;

    static const QRegularExpression dataPicture(
        QStringLiteral("data:image/([A-Za-z0-9.+-]+);base64,([A-Za-z0-9+/=\\s]+)"),
        QRegularExpression::CaseInsensitiveOption);
    text = replaced(text, dataPicture, [&](const QRegularExpressionMatch& match) {
        // The pattern allows white space because long data may be wrapped; it is removed here,
        // since the strict decoding would fail on it.
        const auto bytes = QByteArray::fromBase64Encoding(
            match.captured(2).remove(QRegularExpression(QStringLiteral("\\s"))).toLatin1(),
            QByteArray::AbortOnBase64DecodingErrors);
        const QString type = QStringLiteral("image/") + match.captured(1).toLower();
        // The file's extension comes from the MIME type, so "image/png" gives "png". A type
        // without a known suffix leaves the picture embedded.
        const QStringList suffixes = QMimeDatabase().mimeTypeForName(type).suffixes();
        if (!bytes || bytes.decoded.isEmpty() || suffixes.isEmpty())
            return match.captured(0);
        const Written written = writer.write(bytes.decoded, suffixes.first());
        if (!written.problem.isEmpty())
            problems << written.problem;
        return written.problem.isEmpty() ? written.address : match.captured(0);
    });

    // The shortest match is taken; a greedy one would swallow everything from the first drawing to
    // the end of the last. The dot also matches line breaks, as a drawing may span lines.
    static const QRegularExpression inlineDrawing(QStringLiteral("(<svg\\b[^>]*>).*?</svg\\s*>"),
                                                  QRegularExpression::CaseInsensitiveOption |
                                                      QRegularExpression::DotMatchesEverythingOption);
    text = replaced(text, inlineDrawing, [&](const QRegularExpressionMatch& match) {
        const QString opening = match.captured(1);
        const QSizeF size = drawingSize(opening);
        const QByteArray png = drawn(match.captured(0), size);
        if (png.isEmpty())
            return match.captured(0);
        const Written written = writer.write(png, QStringLiteral("png"));
        if (!written.problem.isEmpty()) {
            problems << written.problem;
            return match.captured(0);
        }
        // The attributes are used as written, so width="100%" stays relative in the mail. With
        // viewBox="0 0 320 80" and no height, the PNG is 640 by 160 pixels and the tag gets no
        // height, which leaves the proportions to the picture.
        const QString width = attribute(opening, QStringLiteral("width"));
        const QString height = attribute(opening, QStringLiteral("height"));
        // The values go in with one arg() call; with chained calls the "%20" of an encoded folder
        // name would be taken for a placeholder.
        return QStringLiteral("<img src=\"%1\" alt=\"\" width=\"%2\"%3 style=\"%4border:0;\">")
            .arg(written.address, width.isEmpty() ? QString::number(size.width()) : width,
                 height.isEmpty() ? QString() : QStringLiteral(" height=\"%1\"").arg(height),
                 attribute(opening, QStringLiteral("style")));
    });

    QString reason;
    // The page is written after its pictures, so it does not name a file before that file exists.
    // It is written even when some pictures failed, with those still embedded.
    if (!PageText::write(pagePath, text, &reason))
        problems << QStringLiteral("%1 could not be written: %2").arg(pagePath, reason);
    return problems.join(u'\n');
}

} // namespace MailPictureFiles
