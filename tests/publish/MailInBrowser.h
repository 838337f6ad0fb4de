#pragma once

#include "document/PageInBrowser.h"
#include "support/HeadlessChromium.h"
#include "support/SmtpTestServer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

// A received HTML mail as a mail reader shows it: without the style sheets and scripts it links to, its
// pictures from the mail's own parts and the web fonts it names from the bundled fonts, laid out by the
// run's shared browser.
namespace MailInBrowser {

// Vertical extents in page pixels.
struct Span {
    double top = 0;
    double bottom = 0;
};

struct Section {
    Span span;                  // its table
    QList<QList<Span>> columns; // the boxes each column cell holds, top to bottom
};

struct Layout {
    bool measured = false;
    QString problem;                 // why it was not measured
    QList<Section> sections;         // top to bottom
    QStringList outsideTheirColumns; // the boxes that stand out of their column, described
};

// Every section table (the table of a mail's column cells) with the boxes of each of its columns, and every
// element inside a column whose sides lie more than a pixel outside the column's. A linked box is the box
// its link holds.
inline const char* const kMeasuring = R"(document.fonts.ready.then(function () {
  function span(el) { var r = el.getBoundingClientRect(); return [r.top + scrollY, r.bottom + scrollY]; }
  var tables = [];
  var sections = [];
  var outside = [];
  document.querySelectorAll('td.columnContainer').forEach(function (column) {
    var table = column.closest('table');
    if (tables.indexOf(table) < 0) { tables.push(table); sections.push({ span: span(table), columns: [] }); }
    var boxes = [];
    Array.prototype.forEach.call(column.children, function (child) {
      boxes.push(span(child.tagName === 'A' && child.firstElementChild ? child.firstElementChild : child));
    });
    sections[tables.indexOf(table)].columns.push(boxes);
    var c = column.getBoundingClientRect();
    column.querySelectorAll('*').forEach(function (el) {
      var b = el.getBoundingClientRect();
      if (b.left < c.left - 1 || b.right > c.right + 1)
        outside.push(el.tagName + '.' + el.className + ' from ' + b.left + ' to ' + b.right +
                     ' in a column from ' + c.left + ' to ' + c.right);
    });
  });
  return JSON.stringify({ sections: sections, outside: outside });
}))";

// Lays out the HTML part of the message the server received in a window of `viewport` size (high enough
// for the whole mail, so no scroll bar narrows it); `scratch` takes the page, its pictures and the font
// faces.
inline Layout layOut(const SmtpTestServer& server, const QJsonObject& message, const QString& scratch,
                     const QSize& viewport)
{
    Layout layout;
    QDir().mkpath(scratch);
    const QDir folder(scratch);
    QString page;
    for (const QJsonValue& value : message[u"parts"].toArray()) {
        const QJsonObject part = value.toObject();
        const QByteArray content = server.partContent(part[u"file"].toString());
        if (part[u"type"].toString() == u"text/html") {
            page = QString::fromUtf8(content);
            continue;
        }
        // A picture part stands for the "cid:" address its content id gives.
        const QString cid = part[u"cid"].toString().remove(u'<').remove(u'>');
        if (cid.isEmpty())
            continue;
        QFile picture(folder.filePath(part[u"file"].toString()));
        if (!picture.open(QIODevice::WriteOnly) || picture.write(content) != content.size()) {
            layout.problem = QStringLiteral("the picture part could not be written");
            return layout;
        }
        picture.close();
        page.replace(QStringLiteral("cid:") + cid, QUrl::fromLocalFile(picture.fileName()).toString());
    }
    if (page.isEmpty()) {
        layout.problem = QStringLiteral("the message has no HTML part");
        return layout;
    }
    const QString faces = folder.filePath(QStringLiteral("webfonts.css"));
    QFile facesFile(faces);
    if (!facesFile.open(QIODevice::WriteOnly)) {
        layout.problem = QStringLiteral("the font faces could not be written");
        return layout;
    }
    // The mail writes the bars between the families percent-encoded.
    const QString families = QString(page).replace(QStringLiteral("%7C"), QStringLiteral("|"));
    facesFile.write(PageInBrowser::localFontFaces(PageInBrowser::webFontFamilies(families)).toUtf8());
    facesFile.close();
    static const QRegularExpression webFonts(
        QStringLiteral("https://fonts\\.googleapis\\.com/css\\?[^'\"]*"));
    page.replace(webFonts, QUrl::fromLocalFile(faces).toString());
    static const QRegularExpression linkedStyle(QStringLiteral("<link rel=\"stylesheet\"[^>]*>"));
    static const QRegularExpression linkedScript(QStringLiteral("<script src=[^>]*></script>"));
    page.remove(linkedStyle);
    page.remove(linkedScript);

    QFile file(folder.filePath(QStringLiteral("mail.html")));
    if (!file.open(QIODevice::WriteOnly)) {
        layout.problem = QStringLiteral("the page could not be written");
        return layout;
    }
    file.write(page.toUtf8());
    file.close();
    const HeadlessChromium::Evaluation report = HeadlessChromium::evaluateAfterLoad(
        QUrl::fromLocalFile(file.fileName()), viewport, QString::fromUtf8(kMeasuring), 120);
    if (!report.ok) {
        layout.problem = report.problem;
        return layout;
    }
    const QJsonObject root = QJsonDocument::fromJson(report.value.toUtf8()).object();
    const auto spanOf = [](const QJsonValue& value) {
        return Span{value.toArray()[0].toDouble(), value.toArray()[1].toDouble()};
    };
    for (const QJsonValue& value : root[u"sections"].toArray()) {
        Section section{spanOf(value[u"span"]), {}};
        for (const QJsonValue& column : value[u"columns"].toArray()) {
            QList<Span> boxes;
            for (const QJsonValue& box : column.toArray())
                boxes << spanOf(box);
            section.columns << boxes;
        }
        layout.sections << section;
    }
    for (const QJsonValue& box : root[u"outside"].toArray())
        layout.outsideTheirColumns << box.toString();
    layout.measured = true;
    return layout;
}

} // namespace MailInBrowser
