#pragma once

#include "document/HtmlParsing.h"

#include "document/files/PagePackaging.h"
#include "document/format/PageText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

// The files a page names for itself (pictures, style sheets, scripts, backgrounds) as a browser meets them
// when the page document is unpacked as a page of a website: page file, screenshots and page folder side by
// side.
namespace PageNamedFiles {

// A reference to a file beside the page, not to another server, an anchor or data in place.
inline bool isLocal(const QString& reference)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    return !reference.isEmpty() && !reference.startsWith(u'#') &&
           !reference.startsWith(QLatin1String("//")) && !scheme.match(reference).hasMatch();
}

// The files named by the CSS text's url(...) values.
inline QStringList urlsIn(const QString& css)
{
    static const QRegularExpression url(QStringLiteral("url\\(\\s*[\"']?([^\"')]+)[\"']?\\s*\\)"));
    QStringList found;
    for (QRegularExpressionMatchIterator it = url.globalMatch(css); it.hasNext();)
        found << it.next().captured(1).trimmed();
    return found;
}

// The local files the page file at the path names, and those its local style sheets name in turn, each as
// a path relative to the folder the page file lies in.
inline QStringList namedBy(const QString& pageFile)
{
    QFile file(pageFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString page = PageText::decoded(file.readAll());
    const QByteArray html = page.toUtf8();
    const QStringList sheets = htmlTexts(html, "//link/@href");
    QStringList named = htmlTexts(html, "//@src") + sheets + urlsIn(page);
    const QDir folder = QFileInfo(pageFile).dir();
    for (const QString& sheet : sheets) {
        QFile css(folder.filePath(QUrl::fromPercentEncoding(sheet.toUtf8())));
        if (!isLocal(sheet) || !css.open(QIODevice::ReadOnly))
            continue;
        const QString sheetFolder = QFileInfo(sheet).path();
        for (const QString& url : urlsIn(QString::fromUtf8(css.readAll())))
            named << (isLocal(url) ? QDir::cleanPath(sheetFolder + u'/' + url) : url);
    }
    QStringList local;
    for (QString reference : named) {
        reference = reference.section(u'?', 0, 0).section(u'#', 0, 0);
        if (isLocal(reference))
            local << QUrl::fromPercentEncoding(reference.toUtf8());
    }
    local.removeDuplicates();
    return local;
}

// The files the page of the document names that the document does not hold, unpacked in the folder given.
inline QStringList missingFrom(const QString& document, const QString& folder)
{
    const QString base = QFileInfo(document).completeBaseName();
    const QString site = QDir(folder).filePath(QStringLiteral("site"));
    QDir().mkpath(QDir(site).filePath(base));
    if (DataCentre::migrateWebsitePage(document, QDir(site).filePath(base)).isEmpty())
        return {QStringLiteral("the document could not be unpacked")};
    const QString pageFile =
        DataCentre::pageFileIn(site, base, {QStringLiteral("html"), QStringLiteral("php")});
    if (pageFile.isEmpty())
        return {QStringLiteral("the document holds no page file")};
    QStringList missing;
    for (const QString& named : namedBy(QDir(site).filePath(pageFile))) {
        if (!QFileInfo(QDir(site).filePath(named)).isFile())
            missing << named;
    }
    return missing;
}

} // namespace PageNamedFiles
