#include "model/DrawnTextLines.h"

#include "model/SKTText.h"
#include "model/text/LaidOutText.h"
#include "model/text/TextStorage.h"

#include <QImage>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

namespace DrawnTextLines {

namespace {

qsizetype inkedLines(const DrawnText& text)
{
    return std::count_if(text.lines.cbegin(), text.lines.cend(),
                         [](const QRect& line) { return !line.isEmpty(); });
}

// How far a colour channel must change, of 255, to count as the text's ink: the faintest smoothing at a
// glyph's edge is no line of it.
constexpr int kInkChange = 12;

// A row of the picture with fewer changed pixels than these holds no ink of the text: at most the edge of a
// round letter, or a pixel of a text near it rasterised otherwise when drawn again.
constexpr int kFewestInkPixels = 3;

bool changed(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) > kInkChange || std::abs(qGreen(a) - qGreen(b)) > kInkChange ||
           std::abs(qBlue(a) - qBlue(b)) > kInkChange || std::abs(qAlpha(a) - qAlpha(b)) > kInkChange;
}

// The page drawn with the text's glyphs clear, everything else of it (its fill and border too) as it was;
// the text is given back its own characters and formats after.
QImage withoutGlyphs(SKTText& text, const Drawing& draw)
{
    const std::unique_ptr<QTextDocument> kept(text.contents().document().clone());
    TextStyle clear = text.textStyle();
    clear.color = Qt::transparent;
    text.contents().applyStyle(clear);
    const QImage picture = draw();
    text.contents().setFormattedText(*kept);
    return picture.convertToFormat(QImage::Format_ARGB32);
}

// The line, of those given by their boxes, whose middle lies nearest the page height.
qsizetype nearestLine(const QList<QRectF>& boxes, double y)
{
    qsizetype nearest = 0;
    double distance = std::numeric_limits<double>::max();
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        const double away = std::abs(boxes.at(i).center().y() - y);
        if (away < distance) {
            distance = away;
            nearest = i;
        }
    }
    return nearest;
}

} // namespace

QList<SKTText*> shownTexts(const QList<std::shared_ptr<SKTGraphic>>& graphics)
{
    QList<SKTText*> texts;
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
        auto* text = qobject_cast<SKTText*>(graphic.get());
        if (text && !text->textString().trimmed().isEmpty() &&
            text->formType() != QLatin1String("checkbox") && text->formType() != QLatin1String("radio"))
            texts << text;
    }
    return texts;
}

QList<DrawnText> find(const QList<SKTText*>& texts, const Drawing& draw, double scale)
{
    // The page as drawn again, as every picture of a text is drawn here: the first drawing after a page opens
    // may shade the edges of a few glyphs otherwise.
    draw();
    const QImage shown = draw().convertToFormat(QImage::Format_ARGB32);
    QList<DrawnText> found;
    for (SKTText* text : texts) {
        DrawnText drawn;
        drawn.words = text->textString();
        // Only lines with characters to see leave ink.
        const QStringList lineTexts = text->laidOutText()->lineTexts();
        const QList<QRectF> allBoxes = text->drawnLineBoxes();
        QList<QRectF> boxes;
        for (qsizetype i = 0; i < lineTexts.size() && i < allBoxes.size(); ++i) {
            if (!lineTexts.at(i).trimmed().isEmpty())
                boxes << allBoxes.at(i);
        }
        drawn.laidOutLines = int(boxes.size());
        drawn.lines.resize(boxes.size());
        const QImage without = withoutGlyphs(*text, draw);
        if (without.size() == shown.size() && !boxes.isEmpty()) {
            // Glyphs reach past the lines they stand on by less than a line; what changes farther off is
            // another text drawn again, a pixel or two rasterised otherwise.
            QRectF reach;
            for (const QRectF& box : boxes)
                reach = reach.united(box.adjusted(-box.height(), -box.height(), box.height(), box.height()));
            const QRect area = QRectF(reach.topLeft() * scale, reach.size() * scale)
                                   .toAlignedRect()
                                   .intersected(shown.rect());
            for (int y = area.top(); y <= area.bottom(); ++y) {
                const auto* a = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
                const auto* b = reinterpret_cast<const QRgb*>(without.constScanLine(y));
                int first = -1;
                int last = -1;
                int count = 0;
                for (int x = area.left(); x <= area.right(); ++x) {
                    if (!changed(a[x], b[x]))
                        continue;
                    first = first < 0 ? x : first;
                    last = x;
                    ++count;
                }
                if (count < kFewestInkPixels)
                    continue;
                QRect& line = drawn.lines[nearestLine(boxes, (y + 0.5) / scale)];
                line = line.united(QRect(first, y, last - first + 1, 1));
            }
        }
        found << drawn;
    }
    return found;
}

QStringList faults(const QList<DrawnText>& texts)
{
    QStringList found;
    for (const DrawnText& text : texts) {
        const qsizetype inked = inkedLines(text);
        if (inked != text.laidOutLines)
            found << QStringLiteral("\"%1\" is drawn on %2 of the %3 lines it is laid out on")
                         .arg(text.words)
                         .arg(inked)
                         .arg(text.laidOutLines);
    }
    // Each two texts whose lines meet, named once with the first two lines that do.
    const auto meeting = [](const DrawnText& a,
                            const DrawnText& b) -> std::optional<std::pair<QRect, QRect>> {
        for (const QRect& one : a.lines) {
            for (const QRect& other : b.lines) {
                if (!one.isEmpty() && !other.isEmpty() && one.intersects(other))
                    return std::make_pair(one, other);
            }
        }
        return std::nullopt;
    };
    const auto described = [](const QRect& line) {
        return QStringLiteral("%1 x %2 at %3,%4")
            .arg(line.width())
            .arg(line.height())
            .arg(line.x())
            .arg(line.y());
    };
    for (qsizetype i = 0; i < texts.size(); ++i) {
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            if (const auto lines = meeting(texts.at(i), texts.at(j)))
                found << QStringLiteral("a line of \"%1\" (%2) meets a line of \"%3\" (%4)")
                             .arg(texts.at(i).words, described(lines->first), texts.at(j).words,
                                  described(lines->second));
        }
    }
    return found;
}

QStringList lineCounts(const QList<DrawnText>& texts)
{
    QStringList counts;
    for (const DrawnText& text : texts) {
        counts << QStringLiteral("%1: %2").arg(text.words).arg(inkedLines(text));
    }
    return counts;
}

} // namespace DrawnTextLines
