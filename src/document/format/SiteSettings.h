#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The website folder's own settings: its title and description in "site.velks", and its favicon kept twice
// as PNG data, "favicon_original.ico" at the picture's own size and "favicon.ico" at 32 by 32. The file
// stays 7-bit ASCII for every reader: characters outside ASCII are stored as numeric references (&#233;)
// and read back as the characters they stand for.
struct SiteSettings {
    static inline const QString kFileName = QStringLiteral("site.velks");
    static inline const QString kOriginalFaviconName = QStringLiteral("favicon_original.ico");
    static inline const QString kFaviconName = QStringLiteral("favicon.ico");
    static constexpr int kFaviconSide = 32;

    QString websiteTitle;
    QString websiteDescription;

    bool operator==(const SiteSettings&) const = default;

    // The file's bytes: title between its markers, one line feed, description between its markers.
    QByteArray encoded() const;
    // The title and description of a file's bytes; a value whose start marker or end marker is missing is
    // empty.
    static SiteSettings decoded(const QByteArray& bytes);

    // The settings of the website folder; empty ones when it holds no readable "site.velks".
    static SiteSettings read(const QString& folder);
    // Replaces the folder's "site.velks" through a temporary file, so a failed write leaves the old one.
    bool write(const QString& folder) const;

    // The favicon the user placed last; a null image when there is none or it cannot be read.
    static QImage readFavicon(const QString& folder);
    // Writes both favicon files through temporary files; false, with the folder as it was for the file
    // that failed, when the picture cannot be encoded or a file cannot be written.
    static bool writeFavicon(const QString& folder, const QImage& picture);
};
