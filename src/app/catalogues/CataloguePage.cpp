/*
 * Turns names and paths into text that can stand in HTML, and joins the shared head lines of a
 * catalogue page. The title is escaped here, but the extra head content goes in as given, so its
 * caller must escape what it puts there.
 */
#include "app/catalogues/CataloguePage.h"

#include <QStringList>
#include <QUrl>

namespace CataloguePage {

namespace {

// Both over https: a script fetched over http can be rewritten by anyone on the way.
const QString kBootstrapHost = QStringLiteral("https://maxcdn.bootstrapcdn.com");
const QString kLibraryHost = QStringLiteral("https://ajax.googleapis.com");

} // namespace

QString head(const QString& title, const QString& extraHead)
{
    // jQuery stands before Bootstrap's script, which needs it when it loads. An empty extra head
    // leaves a blank line.
    const QStringList lines = {
        QStringLiteral("<!DOCTYPE html>"),
        QStringLiteral("<html lang=\"en\">"),
        QStringLiteral("<head>"),
        QStringLiteral("<meta charset=\"utf-8\">"),
        QStringLiteral("<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\">"),
        QStringLiteral("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">"),
        QStringLiteral("<meta name=\"description\" content=\"\">"),
        QStringLiteral("<meta name=\"author\" content=\"\">"),
        QStringLiteral("<title>%1</title>").arg(escaped(title)),
        QStringLiteral("<link rel=\"stylesheet\" href=\"%1/bootstrap/3.3.4/css/bootstrap.min.css\">").arg(kBootstrapHost),
        QStringLiteral("<script src=\"%1/ajax/libs/jquery/1.11.1/jquery.min.js\"></script>").arg(kLibraryHost),
        QStringLiteral("<script src=\"%1/bootstrap/3.3.4/js/bootstrap.min.js\"></script>").arg(kBootstrapHost),
        extraHead,
        QStringLiteral("</head>"),
    };
    return lines.join(u'\n');
}

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

QString linked(const QString& path)
{
    // The result is plain ASCII, so fromLatin1 loses nothing: "a b/c#1.jpg" becomes
    // "a%20b/c%231.jpg".
    return QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
}

} // namespace CataloguePage
