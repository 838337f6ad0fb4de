#pragma once

#include "document/Chromium.h"
#include "document/PageInBrowser.h"

#include "document/facade/SKTDocument.h"
#include "document/writing/PageLibraries.h"
#include "support/RectText.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonValue>
#include <QRectF>
#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>

// The page with the web fonts it loads from the web font service taken from the bundled fonts folder
// instead, for the run's browser, which has no network: a style sheet of local font faces is written to
// `fontFaces` and the page links it in their place.
inline QString withLocalWebFonts(QString page, const QString& fontFaces)
{
    QFile faces(fontFaces);
    EXPECT_TRUE(faces.open(QIODevice::WriteOnly));
    faces.write(PageInBrowser::localFontFaces(PageInBrowser::webFontFamilies(QString(page).replace(
                                                  QStringLiteral("%7C"), QStringLiteral("|"))))
                    .toUtf8());
    faces.close();
    static const QRegularExpression webFonts(
        QStringLiteral("https://fonts\\.googleapis\\.com/css\\?[^'\"]*"));
    page.replace(webFonts, QUrl::fromLocalFile(fontFaces).toString());
    return page;
}

// The page as published, written beside the page's files for the run's browser, which has no network: the
// public libraries come from this machine's copies, the web fonts from the bundled fonts folder (a style
// sheet of local font faces written to `fontFaces`), and a form page is what its server sends. Answers the
// page file's path.
inline QString publishedPageFile(SKTDocument& document, const QString& fontFaces)
{
    const QString path = QDir(document.tempSavePathLocal()).filePath(QStringLiteral("published.html"));
    EXPECT_TRUE(document.exportPublishVersion(path)) << document.lastSaveError().toStdString();
    // A form page is what its server sends of it: its PHP code run, which leaves the page.
    QString page = PageText::read(path);
    if (page.contains(QLatin1String("<?php")))
        page = PageInBrowser::servedPhpPage(path);
    EXPECT_FALSE(page.isEmpty()) << "the page could not be read or served";
    for (const Chromium::PublicLibrary& library : Chromium::kPublicLibraries) {
        const QString local = PageLibraries::sourceOf(QString::fromLatin1(library.local));
        if (!local.isNull())
            page.replace(QLatin1String(library.cdn), QUrl::fromLocalFile(local).toString());
    }
    page = withLocalWebFonts(page, fontFaces);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(page.toUtf8());
    file.close();
    return path;
}

// A rectangle a measuring script gave as [x, y, width, height].
inline QRectF measuredRect(const QJsonValue& value)
{
    const QJsonArray a = value.toArray();
    return QRectF(a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), a[3].toDouble());
}
