#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

// The ninety words a user pasted into a text box: in a 450-pixel box of 30-pixel Lato, the browser breaks
// them into nineteen lines, the second ending "every morning so that" with the next word a pixel too long.
inline const QString kLongParagraph = QStringLiteral(
    "Our small bakery opens early every morning so that neighbours can collect warm bread, flaky croissants "
    "and strong coffee before work. We bake with flour from a mill two valleys away, butter from the dairy "
    "down the road and patience learned over three generations. On weekends the counter fills with seasonal "
    "tarts, rye loaves studded with caraway, and cinnamon knots that disappear before noon. Ask about our "
    "catering for weddings, birthdays and office breakfasts; we deliver within the city and gladly adapt any "
    "recipe for allergies or special diets today");

// The first word of each line of the paragraph as the browser lays it out in that box.
inline const QStringList kLongParagraphLineStarts = {
    QStringLiteral("Our"),      QStringLiteral("every"),    QStringLiteral("neighbours"),
    QStringLiteral("bread,"),   QStringLiteral("coffee"),   QStringLiteral("with"),
    QStringLiteral("away,"),    QStringLiteral("the"),      QStringLiteral("over"),
    QStringLiteral("weekends"), QStringLiteral("seasonal"), QStringLiteral("studded"),
    QStringLiteral("cinnamon"), QStringLiteral("before"),   QStringLiteral("catering"),
    QStringLiteral("and"),      QStringLiteral("within"),   QStringLiteral("any"),
    QStringLiteral("diets")};

// The first word of each line that holds one.
inline QStringList firstWordsOf(const QStringList& lines)
{
    QStringList words;
    for (const QString& line : lines) {
        const QString word = line.trimmed().section(u' ', 0, 0);
        if (!word.isEmpty())
            words << word;
    }
    return words;
}

// The first words of the lines, one string, for comparing and showing.
inline std::string lineStarts(const QStringList& lines)
{
    return firstWordsOf(lines).join(u'|').toStdString();
}

// The ink a picture shows: which rows hold any, and the first inked pixel that lies outside the area where
// the text may be drawn (none: (-1, -1)).
struct InkLines {
    QList<bool> inkedRows;
    QPoint outside{-1, -1};

    // How many of the `count` line slots from `top` down, `pitch` apart, hold ink: the lines drawn, where
    // lines of fixed height touch one another.
    int inkedSlots(double top, double pitch, int count) const
    {
        int inked = 0;
        for (int slot = 0; slot < count; ++slot) {
            const int from = std::max(0, int(std::ceil(top + slot * pitch)));
            const int to = std::min(int(inkedRows.size()), int(std::floor(top + (slot + 1) * pitch)));
            inked += std::any_of(inkedRows.begin() + std::min(from, to), inkedRows.begin() + to,
                                 [](bool row) { return row; });
        }
        return inked;
    }
};

inline InkLines inkLinesOf(const QImage& picture, const std::function<bool(QRgb)>& isInk,
                           const QRectF& allowed)
{
    InkLines lines;
    for (int y = 0; y < picture.height(); ++y) {
        bool rowInked = false;
        for (int x = 0; x < picture.width(); ++x) {
            if (!isInk(picture.pixel(x, y)))
                continue;
            rowInked = true;
            if (lines.outside.x() < 0 && !allowed.contains(QPointF(x + 0.5, y + 0.5)))
                lines.outside = QPoint(x, y);
        }
        lines.inkedRows << rowInked;
    }
    return lines;
}
