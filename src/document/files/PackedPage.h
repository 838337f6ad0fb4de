#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// What a list of pages needs of a page document, read from its package without unpacking it: the page
// file's text and the screenshots beside it. A project of a thousand pages is listed without a thousand
// working copies.
struct PackedPage {
    // The page file at the package's root ("index.html"); empty when it holds none.
    QString pageFileEntry;
    // Its text (PageText's rule); null when it cannot be read.
    QString text;
    // Whether a page file of the other kind stands beside it under the same name ("index.php" beside
    // "index.html").
    bool hasHtmlPage = false;
    // The screenshot for the page's tile: the "@2x.png" one, else the ".png" one; empty when there is none.
    QString screenshotEntry;

    // The page document's page, chosen as unpacking chooses it: the page file named after the document
    // with the first of the extensions that has one, else the first root page file by name with one of
    // them. None when the package cannot be read.
    static std::optional<PackedPage> read(const QString& documentPath, const QStringList& pageFileExtensions);
    // The first bytes of the package's entry, up to mostBytes; none when it cannot be read.
    static std::optional<QByteArray> readEntry(const QString& documentPath, const QString& entryName,
                                               qint64 mostBytes);
};
