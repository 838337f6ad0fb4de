#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The body of an HTML e-mail made from a page file: the page's local images, and the pictures it carries in
// itself as "data:" addresses (which mail readers do not show), travel inside the message as related parts,
// each named by a content identifier that the page refers to as "cid:..."; a local style sheet goes into the
// page; web addresses stay as they are. The page goes out as UTF-8 whatever its file's
// encoding (ASCII, UTF-8, or UTF-16 with a byte-order mark).
class HtmlMailBody {
public:
    // Reads the page and the local files it names. False with errorText() when the page or one of them
    // cannot be read.
    bool load(const QString& htmlPath);
    QString errorText() const { return m_errorText; }

    // The body as a MIME entity (its header lines, a blank line, the content), lines ending in CRLF:
    // "multipart/related" when images travel with the page, else the page alone.
    QByteArray mimeEntity() const;
    // The page as it goes out.
    const QByteArray& html() const { return m_html; }

private:
    struct RelatedPart {
        QString path; // empty for a picture the page carries
        QByteArray contentId;
        QByteArray contentType;
        QByteArray content;
    };
    bool rewrite(const QString& pageText, const QString& folder);
    // The content identifier of the local file, its part added on first use; empty when it cannot be read.
    QByteArray contentIdFor(const QString& path);
    // The same for a picture the page carries as a base64 "data:" address; empty for any other address.
    QByteArray contentIdForData(const QString& address);
    QByteArray addPart(const QString& path, const QByteArray& type, const QByteArray& content);

    QByteArray m_html;
    QList<RelatedPart> m_parts;
    QString m_errorText;
};
