#pragma once

#include "Chromium.h"

#include "document/facade/SKTDocument.h"
#include "document/format/PageText.h"
#include "document/writing/PageLibraries.h"
#include "model/SKTLine.h"
#include "model/SKTSlideshow.h"
#include "model/SKTTable.h"
#include "model/SKTText.h"
#include "model/text/LaidOutText.h"
#include "model/text/SharedTextLayout.h"
#include "model/text/TextStorage.h"
#include "platform/Bundle.h"
#include "support/ProcessStart.h"
#include "support/TextLines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRawFont>
#include <QRectF>
#include <QRegularExpression>
#include <QSize>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>

// A page file as Chromium lays it out: the box of every positioned element and every picture inside the
// page's content, in page pixels, and whether each web font the page links to was loaded. The browser has no network: the
// public libraries come from this machine's copies and the web fonts from the bundled fonts folder, served
// by a style sheet of local font faces in place of the web host's.
namespace PageInBrowser {

struct Box {
    QString className;
    QString tag;
    QRectF rect;
    bool pictureShown = true; // a picture element whose file loaded; true for every other element
    QString source;           // a picture element's address as the page gives it
    bool onTop = true;        // what the browser shows at its centre is the element or inside it
    QRectF content;           // the box less its borders and paddings: where the element lays out its content
    QStringList lineStarts;   // the first word of each line of its text that holds one
    QString fontFamily;       // the font families its style names, as the browser computes them
    bool holdsText = true;    // its content runs past neither its top nor its bottom
};

struct Layout {
    bool measured = false;
    QString problem; // why it was not measured
    QList<Box> boxes;
    QMap<QString, bool> webFonts; // family -> loaded
};

// Reports on window load, once the linked fonts have been asked for: offsets ignore transforms, so a
// rotated object reports the rectangle it was placed at. Each element is scrolled to, to see what the
// browser shows at its centre.
inline const char* const kMeasuringScript = R"(<script>
window.addEventListener('load', function () {
  var families = VELK_FAMILIES;
  function report() {
    // The first word of each line: a line begins where a character stands lower than the one before.
    function lineStarts(el) {
      var starts = [], lastTop = null, walker = document.createTreeWalker(el, NodeFilter.SHOW_TEXT), node;
      while ((node = walker.nextNode())) {
        var s = node.data;
        for (var i = 0; i < s.length; ++i) {
          if (/\s/.test(s[i])) continue;
          var range = document.createRange(); range.setStart(node, i); range.setEnd(node, i + 1);
          var rects = range.getClientRects(); if (!rects.length) continue;
          if (lastTop === null || rects[0].top > lastTop + 2) {
            // A word broken at the line's end gives the line only its first part.
            var word = '', top = rects[0].top;
            for (var j = i; j < s.length && !/\s/.test(s[j]); ++j) {
              var letter = document.createRange(); letter.setStart(node, j); letter.setEnd(node, j + 1);
              var at = letter.getClientRects(); if (at.length && at[0].top > top + 2) break;
              word += s[j];
            }
            starts.push(word);
          }
          lastTop = rects[0].top;
        }
      }
      return starts;
    }
    function offset(el) { var x = 0, y = 0; while (el) { x += el.offsetLeft; y += el.offsetTop; el = el.offsetParent; } return [x, y]; }
    var content = document.getElementById('content') || document.body;
    var origin = offset(content);
    var out = { boxes: [], fonts: {} };
    content.querySelectorAll('*').forEach(function (el) {
      var position = getComputedStyle(el).position;
      if (position !== 'absolute' && position !== 'fixed' && el.tagName !== 'IMG') return;
      var at = offset(el);
      var style = getComputedStyle(el);
      function px(name) { return parseFloat(style.getPropertyValue(name)) || 0; }
      el.scrollIntoView({ block: 'center', inline: 'center' });
      var seen = el.getBoundingClientRect();
      var hit = document.elementFromPoint(seen.left + seen.width / 2, seen.top + seen.height / 2);
      out.boxes.push({ top: !!hit && (hit === el || el.contains(hit)), cls: String(el.className || ''), tag: el.tagName, x: at[0] - origin[0], y: at[1] - origin[1],
                       w: el.offsetWidth, h: el.offsetHeight,
                       shown: el.tagName !== 'IMG' || (el.complete && el.naturalWidth > 0),
                       src: el.tagName === 'IMG' ? el.getAttribute('src') : '',
                       lines: el.tagName === 'DIV' ? lineStarts(el) : [], family: style.fontFamily,
                       holds: el.scrollHeight <= el.clientHeight + 1,
                       content: [at[0] - origin[0] + el.clientLeft + px('padding-left'),
                                 at[1] - origin[1] + el.clientTop + px('padding-top'),
                                 el.clientWidth - px('padding-left') - px('padding-right'),
                                 el.clientHeight - px('padding-top') - px('padding-bottom')] });
    });
    var faces = []; document.fonts.forEach(function (f) { faces.push(f); });
    families.forEach(function (family) {
      out.fonts[family] = faces.some(function (f) { return f.family.replace(/["']/g, '') === family && f.status === 'loaded'; });
    });
    var pre = document.createElement('pre'); pre.id = 'velk-layout'; pre.textContent = JSON.stringify(out);
    document.body.appendChild(pre);
  }
  Promise.all(families.map(function (f) { return document.fonts.load('16px "' + f + '"'); })).then(report, report);
});
</script>
)";

// The families of the page's web-font link ("family=Actor|Open+Sans:400,700&...").
inline QStringList webFontFamilies(const QString& page)
{
    static const QRegularExpression link(QStringLiteral("fonts\\.googleapis\\.com/css\\?family=([^&'\"]*)"));
    QStringList families;
    for (const QString& part : link.match(page).captured(1).split(u'|', Qt::SkipEmptyParts)) {
        const QString family = QUrl::fromPercentEncoding(part.section(u':', 0, 0).toUtf8()).replace(u'+', u' ');
        if (!family.isEmpty() && !families.contains(family))
            families << family;
    }
    return families;
}

// The weight a font file's name gives: a number of the font service's files ("raleway-latin-700-normal"), else
// the style it names ("Lato-Light", "Cabin-SemiBoldItalic", "Roboto-Black"). A face of another weight taken
// for the regular one draws every word wider or narrower than the canvas does; the file's own weight is
// not asked, as the light and black faces of several families claim the regular one.
inline int fontWeightOf(const QString& fileName)
{
    static const QRegularExpression number(QStringLiteral("-([1-9]00)-"));
    if (const QRegularExpressionMatch found = number.match(fileName); found.hasMatch())
        return found.captured(1).toInt();
    static const std::pair<const char*, int> weights[] = {
        {"Thin", 100},     {"Hairline", 100}, {"ExtraLight", 200}, {"Light", 300}, {"Medium", 500},
        {"SemiBold", 600}, {"ExtraBold", 800}, {"Bold", 700},      {"Heavy", 800}, {"Black", 900}};
    const QString style = fileName.section(u'-', 1);
    for (const auto& [name, weight] : weights) {
        if (style.contains(QLatin1String(name), Qt::CaseInsensitive))
            return weight;
    }
    return 400;
}

// A style sheet of font faces for the families, from the bundled font files that hold them (each file's
// family read from the file, whatever its name).
inline QString localFontFaces(const QStringList& families)
{
    const QDir fonts(QDir(Bundle::defaultResourcesPath()).filePath(QStringLiteral("fonts")));
    QString css;
    for (const QFileInfo& file : fonts.entryInfoList({"*.ttf", "*.otf"}, QDir::Files, QDir::Name)) {
        const QRawFont face(file.absoluteFilePath(), 12);
        if (!face.isValid() || !families.contains(face.familyName()))
            continue;
        const QString name = file.completeBaseName();
        css += QStringLiteral("@font-face{font-family:'%1';src:url('%2');font-weight:%3;font-style:%4;}\n")
                   .arg(face.familyName(), QUrl::fromLocalFile(file.absoluteFilePath()).toString(),
                        QString::number(fontWeightOf(name)),
                        name.contains(QStringLiteral("Italic"), Qt::CaseInsensitive) ? QStringLiteral("italic")
                                                                                     : QStringLiteral("normal"));
    }
    return css;
}

// A form page as its web server sends it to the browser: its PHP code run by PHP's own interpreter, which
// leaves only the page. Null when PHP cannot run it.
inline QString servedPhpPage(const QString& pageFile)
{
    const QString source = QFileInfo(pageFile).dir().filePath(QStringLiteral("velk-served.php"));
    QFile out(source);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    out.write(PageText::read(pageFile).toUtf8());
    out.close();
    QProcess php;
    php.setWorkingDirectory(QFileInfo(pageFile).path());
    startOffThisThread(php, QStringLiteral("php"), {source});
    const bool ran =
        php.waitForFinished(60000) && php.exitStatus() == QProcess::NormalExit && php.exitCode() == 0;
    QFile::remove(source);
    return ran ? QString::fromUtf8(php.readAllStandardOutput()) : QString();
}

// A rectangle the measuring script reports as [x, y, width, height].
inline QRectF rectOf(const QJsonValue& value)
{
    const QJsonArray r = value.toArray();
    return QRectF(r.at(0).toDouble(), r.at(1).toDouble(), r.at(2).toDouble(), r.at(3).toDouble());
}

// Lays out the page file (a form page as PHP serves it) with its pictures beside it in the run's shared
// browser, 1600 × 1200 pixels; `scratch` takes the local font faces. The layout is not measured, and says
// why, when the page did not report within two minutes.
inline Layout measure(const QString& pageFile, const QString& scratch)
{
    // Page files may be stored in UTF-16; the copy is UTF-8 with a byte-order mark, which the browser
    // trusts over the page's own charset.
    QString page =
        QFileInfo(pageFile).suffix() == u"php" ? servedPhpPage(pageFile) : PageText::read(pageFile);
    if (page.isEmpty())
        return {};
    for (const Chromium::PublicLibrary& library : Chromium::kPublicLibraries) {
        const QString local = PageLibraries::sourceOf(QString::fromLatin1(library.local));
        if (!local.isNull())
            page.replace(QLatin1String(library.cdn), QUrl::fromLocalFile(local).toString());
    }
    const QStringList families = webFontFamilies(page);
    QDir().mkpath(scratch);
    const QString faces = QDir(scratch).filePath(QStringLiteral("webfonts.css"));
    QFile facesFile(faces);
    if (!facesFile.open(QIODevice::WriteOnly))
        return {};
    facesFile.write(localFontFaces(families).toUtf8());
    facesFile.close();
    static const QRegularExpression webFontHref(QStringLiteral("https://fonts\\.googleapis\\.com/css\\?[^'\"]*"));
    page.replace(webFontHref, QUrl::fromLocalFile(faces).toString());
    QJsonArray familyList;
    for (const QString& family : families)
        familyList.append(family);
    QString script = QString::fromUtf8(kMeasuringScript);
    script.replace(QStringLiteral("VELK_FAMILIES"),
                   QString::fromUtf8(QJsonDocument(familyList).toJson(QJsonDocument::Compact)));
    const qsizetype bodyEnd = page.lastIndexOf(QStringLiteral("</body>"), -1, Qt::CaseInsensitive);
    page.insert(bodyEnd < 0 ? page.size() : bodyEnd, script);

    // Beside the original, so its pictures are found where the page names them.
    const QString copy = QFileInfo(pageFile).dir().filePath(QStringLiteral("velk-measured.html"));
    QFile out(copy);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    out.write("\xEF\xBB\xBF" + page.toUtf8());
    out.close();
    // The page's report, once its script has added it.
    static const QString kReport = QStringLiteral(
        "new Promise(function (resolve) {"
        "  function found() { var pre = document.getElementById('velk-layout');"
        "    if (pre) resolve(pre.textContent); return !!pre; }"
        "  if (!found()) new MutationObserver(function (changes, watch) { if (found()) watch.disconnect(); })"
        "    .observe(document.documentElement, { childList: true, subtree: true });"
        "})");
    const HeadlessChromium::Evaluation report =
        HeadlessChromium::evaluateAfterLoad(QUrl::fromLocalFile(copy), QSize(1600, 1200), kReport, 120);
    QFile::remove(copy);
    if (!report.ok) {
        Layout unmeasured;
        unmeasured.problem = report.problem;
        return unmeasured;
    }
    const QJsonObject root = QJsonDocument::fromJson(report.value.toUtf8()).object();
    Layout layout;
    layout.measured = true;
    for (const QJsonValue& value : root.value(QStringLiteral("boxes")).toArray()) {
        const QJsonObject box = value.toObject();
        layout.boxes.append(
            {box.value(QStringLiteral("cls")).toString(), box.value(QStringLiteral("tag")).toString(),
             QRectF(box.value(QStringLiteral("x")).toDouble(), box.value(QStringLiteral("y")).toDouble(),
                    box.value(QStringLiteral("w")).toDouble(), box.value(QStringLiteral("h")).toDouble()),
             box.value(QStringLiteral("shown")).toBool(), box.value(QStringLiteral("src")).toString(),
             box.value(QStringLiteral("top")).toBool(), rectOf(box.value(QStringLiteral("content"))),
             box.value(QStringLiteral("lines")).toVariant().toStringList(),
             box.value(QStringLiteral("family")).toString(), box.value(QStringLiteral("holds")).toBool()});
    }
    const QJsonObject fonts = root.value(QStringLiteral("fonts")).toObject();
    for (auto it = fonts.begin(); it != fonts.end(); ++it)
        layout.webFonts.insert(it.key(), it.value().toBool());
    return layout;
}

// The boxes of the layout (of the tag, when one is given) that lie within `tolerance` pixels of the
// rectangle on every side.
inline QList<Box> boxesAt(const Layout& layout, const QRectF& rect, const QString& tag = {}, double tolerance = 2)
{
    QList<Box> found;
    for (const Box& box : layout.boxes) {
        if (!tag.isEmpty() && box.tag != tag)
            continue;
        if (std::abs(box.rect.left() - rect.left()) <= tolerance && std::abs(box.rect.top() - rect.top()) <= tolerance &&
            std::abs(box.rect.right() - rect.right()) <= tolerance &&
            std::abs(box.rect.bottom() - rect.bottom()) <= tolerance)
            found << box;
    }
    return found;
}

inline bool hasBoxAt(const Layout& layout, const QRectF& rect, const QString& tag = {}, double tolerance = 2)
{
    return !boxesAt(layout, rect, tag, tolerance).isEmpty();
}

inline QString describe(const Layout& layout)
{
    QString text;
    for (const Box& box : layout.boxes)
        text += QStringLiteral("  %1.%2 (%3, %4, %5, %6)%7%8\n")
                    .arg(box.tag, box.className)
                    .arg(box.rect.x())
                    .arg(box.rect.y())
                    .arg(box.rect.width())
                    .arg(box.rect.height())
                    .arg(box.pictureShown ? QString() : QStringLiteral(" picture missing"))
                    .arg(box.onTop ? QString() : QStringLiteral(" covered"));
    return text;
}

// Where the canvas places what a fixed-layout page writes with body markup: text boxes and shapes, pictures
// (the picture element filling the rectangle too), slideshows, table cells and section columns exactly; the
// first slide fills its slideshow's width and a cell picture lies inside its cell; a line's box covers what it
// draws (the box lets clicks through, so the browser's hit test passes it by). Galleries write styles only.
struct Placement {
    QString what;
    QRectF rect;
    QString tag;
    bool inside = false; // a box within the rectangle, rather than one on it
    int place = 0;       // the object's place in the graphics list: the first is in front
    QSizeF lines = {};   // where the canvas lays out the lines of a text of the page, its line width and
                         // height; empty for what shows no text of its own
    QStringList lineStarts = {}; // the first word of each line the canvas lays the whole text out in
    QString drawnFamily = {};    // the family the canvas draws the text in
};

// Where the canvas lays out the lines of a text box's text, which the page writes as a division: the
// container less the line fragment padding on either side. None for a blank box (a shape), a snippet, which
// lays itself out, and a form field, written as the field's own element.
inline QSizeF linesOf(const SKTText& text)
{
    if (text.textString().trimmed().isEmpty() || text.textType() == u"HTMLSnippet" || !text.formType().isEmpty())
        return {};
    const QSizeF container = text.textContainerSize();
    return {container.width() - 2 * TextStorage::kLineFragmentPadding, container.height()};
}

// A table cell's text is laid out in its text frame, as a text box's is.
inline QSizeF linesOf(const myTextView& cell, const SKTTable& table)
{
    if (!cell.textStorage() || cell.textStorage()->toPlainText().trimmed().isEmpty())
        return {};
    const QSizeF frame = table.cellTextFrame(cell).size();
    return {frame.width() - 2 * TextStorage::kLineFragmentPadding, frame.height()};
}

// The first word of each line the text's layout breaks its whole text into, and the family it draws in; none
// for what linesOf leaves out.
inline std::pair<QStringList, QString> canvasLinesOf(SKTText& text)
{
    if (linesOf(text).isEmpty())
        return {};
    const std::optional<QFont> font = TextStorage::fontOfFirstCharacter(text.contents().document());
    return {firstWordsOf(text.wholeTextLaidOut()->lineTexts()), font ? QFontInfo(*font).family() : QString()};
}

// The same for a table cell's text, laid out at the width of its text frame.
inline std::pair<QStringList, QString> canvasLinesOf(const myTextView& cell, const SKTTable& table)
{
    if (linesOf(cell, table).isEmpty())
        return {};
    const std::optional<QFont> font = TextStorage::fontOfFirstCharacter(*cell.textStorage());
    const LaidOutText whole(*cell.textStorage(),
                            QSizeF(table.cellTextFrame(cell).width(), SharedTextLayout::kUnlimitedExtent));
    return {firstWordsOf(whole.lineTexts()), font ? QFontInfo(*font).family() : QString()};
}

inline QList<Placement> placementsOf(const SKTDocument& document)
{
    QList<Placement> placements;
    for (int place = 0; place < document.graphics().size(); ++place) {
        const std::shared_ptr<SKTGraphic>& graphic = document.graphics().at(place);
        const QString kind = graphic->className();
        const QRectF b = graphic->bounds();
        // Rectangles and circles are written as text boxes.
        if (auto* text = qobject_cast<SKTText*>(graphic.get())) {
            const auto [starts, family] = canvasLinesOf(*text);
            placements.append({kind, b, {}, false, place, linesOf(*text), starts, family});
        } else if (kind == u"SKTRectangle" || kind == u"SKTCircle") {
            placements.append({kind, b, {}, false, place});
        } else if (kind == u"SKTImage") {
            placements.append({kind, b, {}, false, place});
            placements.append({kind + QStringLiteral(" picture"), b, QStringLiteral("IMG"), false, place});
        } else if (const auto* line = qobject_cast<const SKTLine*>(graphic.get())) {
            if (!line->inkBounds().isEmpty())
                placements.append({kind, line->inkBounds(), QStringLiteral("DIV"), false, place});
        } else if (const auto* show = qobject_cast<const SKTSlideshow*>(graphic.get())) {
            placements.append({kind, b, {}, false, place});
            if (!show->imageArray().isEmpty())
                placements.append({kind + QStringLiteral(" first slide"), b, QStringLiteral("IMG"), true, place});
        } else if (const auto* table = qobject_cast<const SKTTable*>(graphic.get())) {
            for (const std::shared_ptr<myTextView>& cell : table->cellHelperArray()) {
                if (!cell)
                    continue;
                const QRectF spot(cell->originX(), cell->originY(), cell->width(), cell->height());
                const auto [starts, family] = canvasLinesOf(*cell, *table);
                placements.append({kind + QStringLiteral(" cell"), spot, {}, false, place,
                                   linesOf(*cell, *table), starts, family});
                for (const std::shared_ptr<TransformView>& picture : table->imageArray()) {
                    if (picture && picture->rowSpot() == cell->rowSpot() && picture->columnSpot() == cell->columnSpot())
                        placements.append(
                            {kind + QStringLiteral(" cell picture"), spot, QStringLiteral("IMG"), true, place});
                }
            }
        }
    }
    return placements;
}

// Whether a box of the tag lies within the rectangle, 2 pixels either way, and is as wide as it or as
// high (a picture fitted into it).
inline bool hasBoxInside(const Layout& layout, const QRectF& rect, const QString& tag)
{
    const QRectF grown = rect.adjusted(-2, -2, 2, 2);
    for (const Box& box : layout.boxes) {
        if (box.tag == tag && !box.rect.isEmpty() && grown.contains(box.rect) &&
            (std::abs(box.rect.width() - rect.width()) <= 2 || std::abs(box.rect.height() - rect.height()) <= 2))
            return true;
    }
    return false;
}

// Whether the canvas shows the placement itself at its centre: no object in front of it there, and no
// picture of its own over it (a cell's picture).
inline bool shownAtCentre(const Placement& placement, const QList<Placement>& placements)
{
    const QPointF centre = placement.rect.center();
    for (const Placement& other : placements) {
        if (other.place < placement.place && other.rect.contains(centre))
            return false;
        if (other.place == placement.place && other.tag == u"IMG" && other.rect == placement.rect)
            return false;
    }
    return true;
}

// A text's box in the browser lays its lines out as wide and as high as the canvas does, whatever the page's
// style sheet does to the boxes of all elements: the lines break where the canvas breaks them.
inline void expectLinesAsOnCanvas(const Placement& placement, const Layout& layout)
{
    if (placement.lines.isEmpty())
        return;
    const QList<Box> boxes = boxesAt(layout, placement.rect, QStringLiteral("DIV"));
    const bool asOnCanvas = std::any_of(boxes.cbegin(), boxes.cend(), [&](const Box& box) {
        return std::abs(box.content.width() - placement.lines.width()) <= 1 &&
               std::abs(box.content.height() - placement.lines.height()) <= 1;
    });
    QString found;
    for (const Box& box : boxes)
        found += QStringLiteral(" %1 x %2").arg(box.content.width()).arg(box.content.height());
    EXPECT_TRUE(asOnCanvas) << placement.what.toStdString() << " at (" << placement.rect.x() << ", "
                            << placement.rect.y() << ") lays its lines out in " << placement.lines.width()
                            << " x " << placement.lines.height() << " on the canvas, in the browser in"
                            << found.toStdString();
    // The same lines, where the browser draws the text in the family the canvas draws it in: a family the
    // page names that the browser lacks is drawn in another.
    const auto drawnAlike = [&](const Box& box) {
        return box.fontFamily.contains(placement.drawnFamily, Qt::CaseInsensitive);
    };
    if (placement.lineStarts.isEmpty() || std::none_of(boxes.cbegin(), boxes.cend(), drawnAlike))
        return;
    QString browserLines;
    for (const Box& box : boxes) {
        if (!drawnAlike(box))
            continue;
        if (box.lineStarts == placement.lineStarts)
            return;
        browserLines += QStringLiteral("\n  ") + box.lineStarts.join(u'|');
    }
    ADD_FAILURE() << placement.what.toStdString() << " at (" << placement.rect.x() << ", " << placement.rect.y()
                  << ") breaks its lines on the canvas before\n  " << placement.lineStarts.join(u'|').toStdString()
                  << "\nand in the browser before" << browserLines.toStdString();
}

// Every placement has its box in the browser, shown at its centre where the canvas shows it there, every
// picture element shows its file and every web font the page links to is loaded.
inline void expectAsOnCanvas(const SKTDocument& document, const Layout& layout, bool fixedLayout)
{
    ASSERT_TRUE(layout.measured) << layout.problem.toStdString();
    if (fixedLayout) {
        const QList<Placement> placements = placementsOf(document);
        for (const Placement& placement : placements) {
            const QRectF& r = placement.rect;
            EXPECT_TRUE(placement.inside ? hasBoxInside(layout, r, placement.tag) : hasBoxAt(layout, r, placement.tag))
                << placement.what.toStdString() << " at (" << r.x() << ", " << r.y() << ", " << r.width()
                << ", " << r.height() << ") has no box there:\n"
                << describe(layout).toStdString();
            expectLinesAsOnCanvas(placement, layout);
            if (placement.inside || !placement.tag.isEmpty() || !shownAtCentre(placement, placements))
                continue;
            const QList<Box> boxes = boxesAt(layout, r);
            EXPECT_TRUE(std::any_of(boxes.cbegin(), boxes.cend(), [](const Box& box) { return box.onTop; }))
                << placement.what.toStdString() << " at (" << r.x() << ", " << r.y() << ", " << r.width()
                << ", " << r.height() << ") is covered in the browser:\n"
                << describe(layout).toStdString();
        }
    }
    for (const Box& box : layout.boxes)
        EXPECT_TRUE(box.pictureShown)
            << box.className.toStdString() << " shows no picture: " << box.source.toStdString();
    for (auto it = layout.webFonts.cbegin(); it != layout.webFonts.cend(); ++it)
        EXPECT_TRUE(it.value()) << "web font " << it.key().toStdString() << " not loaded";
}

} // namespace PageInBrowser
