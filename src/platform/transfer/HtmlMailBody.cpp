/*
 * Turns a local HTML page into one MIME entity that carries its pictures and style sheets along.
 * load reads and decodes the page and passes it to rewrite, which edits the parsed tree: local and
 * base64-embedded images become "cid:" references, linked local style sheets become style
 * elements. The images collect in m_parts and the finished page in m_html, and mimeEntity encodes
 * both. It therefore needs a load that succeeded; after a failed one m_html is empty while m_parts
 * may hold the images found so far.
 */
#include "platform/transfer/HtmlMailBody.h"

#include "platform/StrictDecoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>

#include <libxml/HTMLparser.h>
#include <libxml/HTMLtree.h>
#include <libxml/xpath.h>

#include <memory>

namespace {

const QString kPageUnreadable = QStringLiteral("Not able to read the page %1: %2");
const QString kPageNotText = QStringLiteral("The page %1 is not text in a known encoding.");
const QString kImageUnreadable = QStringLiteral("Not able to read the image %1 named by the page.");
const QString kStyleSheetUnreadable =
    QStringLiteral("Not able to read the style sheet %1 named by the page.");
const QString kPageNotParsed = QStringLiteral("Not able to read the HTML of the page %1.");
// The longest encoded line MIME allows. It is a multiple of 4, so a full line holds whole base64
// groups, 57 bytes of content.
constexpr qsizetype kBase64LineLength = 76;
const QByteArray kCrlf = QByteArrayLiteral("\r\n");

// These deleters let unique_ptr release the libxml2 objects on every way out, early error returns
// included.
struct DocFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
struct XPathContextFree {
    void operator()(xmlXPathContext* context) const { xmlXPathFreeContext(context); }
};
struct XPathObjectFree {
    void operator()(xmlXPathObject* object) const { xmlXPathFreeObject(object); }
};

// An empty file and a failed open both return no bytes; only a filled `error` tells them apart, so
// callers pass in an empty string and test it.
QByteArray readFile(const QString& path, QString* error = nullptr)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return {};
    }
    return file.readAll();
}

// The page's text: UTF-16 or UTF-8 by its byte-order mark, else UTF-8 when it is valid, else Latin-1.
std::optional<QString> pageText(const QByteArray& bytes)
{
    // The mark stays in the bytes here, since the name "UTF-16" does not say which byte order
    // follows.
    if (bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff"))
        return StrictDecoding::decode(bytes, "UTF-16");
    if (bytes.startsWith("\xef\xbb\xbf"))
        return StrictDecoding::decode(bytes.mid(3), "UTF-8");
    if (auto text = StrictDecoding::decode(bytes, "UTF-8"))
        return text;
    // Latin-1 gives every byte a character, so this last step cannot fail. A lone E9 byte before a
    // blank, invalid as UTF-8, becomes "é".
    return QString::fromLatin1(bytes);
}

// The local file a reference names, or an empty string when it names something on the web, inside the
// message, or elsewhere.
QString localFileOf(const QString& reference, const QString& folder)
{
    const QString trimmed = reference.trimmed();
    // "//host/a.png" has no scheme but names a web host, so it must not pass for an absolute local
    // path.
    if (trimmed.isEmpty() || trimmed.startsWith(QStringLiteral("//")))
        return {};
    const QUrl url(trimmed);
    if (url.scheme() == QStringLiteral("file"))
        return url.toLocalFile();
    if (!url.scheme().isEmpty())
        return {};
    // Taking only the path drops a query or fragment, and decoding comes after that. With folder
    // "/site", "img/a%20b.png?v=2" gives "/site/img/a b.png".
    const QString path = QUrl::fromPercentEncoding(url.path(QUrl::FullyEncoded).toUtf8());
    return QDir::isAbsolutePath(path) ? path : QDir(folder).filePath(path);
}

// xmlGetProp returns a copy that the caller has to free. A missing attribute gives a null string.
QString attribute(xmlNode* node, const char* name)
{
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    const QString text = value ? QString::fromUtf8(reinterpret_cast<const char*>(value)) : QString();
    xmlFree(value);
    return text;
}

// The list is a snapshot of pointers into the tree, so callers may replace nodes while they walk
// it. The nodes belong to the document and are valid no longer than it is.
QList<xmlNode*> nodesAt(xmlDoc* doc, const char* path)
{
    std::unique_ptr<xmlXPathContext, XPathContextFree> context(xmlXPathNewContext(doc));
    std::unique_ptr<xmlXPathObject, XPathObjectFree> found(
        xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(path), context.get()));
    QList<xmlNode*> nodes;
    if (found && found->nodesetval) {
        for (int i = 0; i < found->nodesetval->nodeNr; ++i)
            nodes.append(found->nodesetval->nodeTab[i]);
    }
    return nodes;
}

// The page's own declarations name UTF-8, the encoding it travels in.
void declareUtf8(xmlDoc* doc)
{
    // Changes declarations that exist and adds none; the part's Content-Type header names UTF-8 in
    // any case.
    for (xmlNode* meta : nodesAt(doc, "//meta[@charset]"))
        xmlSetProp(meta, reinterpret_cast<const xmlChar*>("charset"),
                   reinterpret_cast<const xmlChar*>("UTF-8"));
    for (xmlNode* meta : nodesAt(doc, "//meta[@http-equiv and @content]")) {
        // Compared here because XPath 1.0 has no simple way to ignore case, and pages write
        // "content-type" in several ways.
        if (attribute(meta, "http-equiv").compare(QStringLiteral("Content-Type"), Qt::CaseInsensitive) == 0)
            xmlSetProp(meta, reinterpret_cast<const xmlChar*>("content"),
                       reinterpret_cast<const xmlChar*>("text/html; charset=UTF-8"));
    }
}

// Every line ends in CRLF, the last one too, so a boundary can follow directly. 100 bytes encode
// to 136 characters, split into lines of 76 and 60.
QByteArray base64Lines(const QByteArray& content)
{
    const QByteArray encoded = content.toBase64();
    QByteArray lines;
    for (qsizetype at = 0; at < encoded.size(); at += kBase64LineLength)
        lines += encoded.mid(at, kBase64LineLength) + kCrlf;
    return lines;
}

QByteArray randomHex()
{
    return QByteArray::number(QRandomGenerator::global()->generate64(), 16);
}

} // namespace

bool HtmlMailBody::load(const QString& htmlPath)
{
    // Clears the previous page first, so its images cannot end up in the next message.
    m_html.clear();
    m_parts.clear();
    QString error;
    const QByteArray bytes = readFile(htmlPath, &error);
    if (!error.isEmpty()) {
        m_errorText = kPageUnreadable.arg(htmlPath, error);
        return false;
    }
    const std::optional<QString> text = pageText(bytes);
    if (!text) {
        m_errorText = kPageNotText.arg(htmlPath);
        return false;
    }
    // Relative references are resolved against the folder of the page, not the working directory
    // of the process.
    return rewrite(*text, QFileInfo(htmlPath).absolutePath());
}

// Edits the parsed page and sets m_html only at the very end. One local image or style sheet that
// cannot be read fails the whole page.
bool HtmlMailBody::rewrite(const QString& pageText, const QString& folder)
{
    // The parse options accept broken markup, keep the parser from printing messages and forbid it
    // the network.
    const QByteArray utf8 = pageText.toUtf8();
    // The text is UTF-8 now, whatever the page's own charset declaration says.
    std::unique_ptr<xmlDoc, DocFree> doc(htmlReadMemory(utf8.constData(), int(utf8.size()), nullptr, "UTF-8",
                                                        HTML_PARSE_RECOVER | HTML_PARSE_NOERROR |
                                                            HTML_PARSE_NOWARNING | HTML_PARSE_NONET |
                                                            HTML_PARSE_IGNORE_ENC));
    if (!doc) {
        m_errorText = kPageNotParsed.arg(folder);
        return false;
    }
    for (xmlNode* image : nodesAt(doc.get(), "//img[@src]")) {
        const QString source = attribute(image, "src");
        // Embedded pictures are tried first, because localFileOf returns nothing for a "data:"
        // address and the image would be skipped.
        if (const QByteArray carried = contentIdForData(source); !carried.isEmpty()) {
            xmlSetProp(image, reinterpret_cast<const xmlChar*>("src"),
                       reinterpret_cast<const xmlChar*>(("cid:" + carried).constData()));
            continue;
        }
        const QString path = localFileOf(source, folder);
        // An image on the web or already inside the message keeps its address.
        if (path.isEmpty())
            continue;
        const QByteArray contentId = contentIdFor(path);
        if (contentId.isEmpty()) {
            m_errorText = kImageUnreadable.arg(path);
            return false;
        }
        // xmlSetProp copies the value, so the temporary string may end with this statement.
        xmlSetProp(image, reinterpret_cast<const xmlChar*>("src"),
                   reinterpret_cast<const xmlChar*>(("cid:" + contentId).constData()));
    }
    for (xmlNode* link : nodesAt(doc.get(), "//link[@href]")) {
        // The whole value must match, so a link with rel "alternate stylesheet" or "icon" stays as
        // it is.
        if (attribute(link, "rel").trimmed().compare(QStringLiteral("stylesheet"), Qt::CaseInsensitive) != 0)
            continue;
        const QString path = localFileOf(attribute(link, "href"), folder);
        if (path.isEmpty())
            continue;
        QString error;
        const QByteArray sheet = readFile(path, &error);
        if (!error.isEmpty()) {
            m_errorText = kStyleSheetUnreadable.arg(path);
            return false;
        }
        xmlNode* style =
            xmlNewDocNode(doc.get(), nullptr, reinterpret_cast<const xmlChar*>("style"), nullptr);
        // The sheet is added as raw text. Passed as content to xmlNewDocNode, an "&" in it would
        // be read as the start of an entity.
        xmlNodeAddContentLen(style, reinterpret_cast<const xmlChar*>(sheet.constData()), int(sheet.size()));
        xmlReplaceNode(link, style);
        // xmlReplaceNode only unlinks the old node, which then belongs to the caller; the new one
        // now belongs to the tree.
        xmlFreeNode(link);
    }
    declareUtf8(doc.get());
    // A buffer without an encoder keeps the tree's own UTF-8; the document writer would turn every character
    // beyond ASCII into an entity.
    xmlOutputBuffer* out = xmlAllocOutputBuffer(nullptr);
    // Format 0 adds no indentation, so white space that matters in the page stays as written.
    htmlDocContentDumpFormatOutput(out, doc.get(), nullptr, 0);
    xmlOutputBufferFlush(out);
    // The content belongs to the output buffer, so it is copied before the buffer is closed.
    m_html = QByteArray(reinterpret_cast<const char*>(xmlOutputBufferGetContent(out)),
                        qsizetype(xmlOutputBufferGetSize(out)));
    xmlOutputBufferClose(out);
    return true;
}

// An image used several times travels once: the same absolute path returns the id it already has.
// Symbolic links are not resolved, so two links to one file make two parts. An empty result means
// the file could not be read.
QByteArray HtmlMailBody::contentIdFor(const QString& path)
{
    const QString canonical = QFileInfo(path).absoluteFilePath();
    for (const RelatedPart& part : m_parts) {
        if (part.path == canonical)
            return part.contentId;
    }
    QString error;
    const QByteArray content = readFile(canonical, &error);
    if (!error.isEmpty() || QFileInfo(canonical).isDir())
        return {};
    return addPart(canonical,
                   QMimeDatabase().mimeTypeForFileNameAndData(canonical, content).name().toLatin1(), content);
}

// Returns an empty id for anything but a base64 picture, and the caller then leaves the address
// alone. Other parameters before ";base64", such as a charset, do not match either.
QByteArray HtmlMailBody::contentIdForData(const QString& address)
{
    // data:image/png;base64,...
    static const QRegularExpression kPicture(QStringLiteral("^\\s*data:(image/[A-Za-z0-9.+-]+);base64,(.*)$"),
                                             QRegularExpression::CaseInsensitiveOption |
                                                 QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = kPicture.match(address);
    if (!match.hasMatch())
        return {};
    // Strict decoding rejects white space, yet a long address may be wrapped, so blanks and line
    // breaks go first: "AAEC\n AwQ=" becomes "AAECAwQ=" and decodes to five bytes.
    const auto decoded = QByteArray::fromBase64Encoding(
        match.captured(2).remove(QRegularExpression(QStringLiteral("\\s"))).toLatin1(),
        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return {};
    for (const RelatedPart& part : m_parts) {
        // An empty path marks a part that came from embedded data. Such parts have no name to
        // compare, so equal bytes share one id.
        if (part.path.isEmpty() && part.content == decoded.decoded)
            return part.contentId;
    }
    return addPart({}, match.captured(1).toLower().toLatin1(), decoded.decoded);
}

QByteArray HtmlMailBody::addPart(const QString& path, const QByteArray& type, const QByteArray& content)
{
    // The running number keeps ids apart within one page, the random part keeps them apart between
    // messages. The third image gets "image3.", hex digits and "@velk".
    const QByteArray contentId =
        "image" + QByteArray::number(m_parts.size() + 1) + '.' + randomHex() + "@velk";
    m_parts.append({path, contentId, type, content});
    return contentId;
}

QByteArray HtmlMailBody::mimeEntity() const
{
    // The entity starts with its own headers, so it can follow other message headers without a
    // blank line between. Base64 keeps the page in short ASCII lines whatever it contains.
    const QByteArray page =
        "Content-Type: text/html; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n" +
        base64Lines(m_html);
    // Without images there is nothing to relate, and the page alone is the entity.
    if (m_parts.isEmpty())
        return page;
    // Base64 never holds "-", so the boundary cannot occur inside a part.
    const QByteArray boundary = "velk-related-" + randomHex();
    // The page comes first because the first part of multipart/related is its root unless a start
    // parameter names another; `type` repeats the root's type.
    QByteArray entity = "Content-Type: multipart/related; type=\"text/html\"; boundary=\"" + boundary +
                        "\"\r\n\r\n--" + boundary + kCrlf + page;
    // The Content-ID carries angle brackets here, while the "cid:" address in the page names the
    // same id without them.
    for (const RelatedPart& part : m_parts) {
        entity += "--" + boundary + kCrlf + "Content-Type: " + part.contentType + kCrlf +
                  "Content-Transfer-Encoding: base64\r\nContent-ID: <" + part.contentId + ">\r\n" +
                  "Content-Disposition: inline\r\n\r\n" + base64Lines(part.content);
    }
    // The two dashes after the boundary mark the end of the last part.
    return entity + "--" + boundary + "--" + kCrlf;
}
