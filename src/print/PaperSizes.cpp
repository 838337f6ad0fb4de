#include "print/PaperSizes.h"

#include <QHash>
#include <QSizeF>

QPageSize pageSizeForPaperName(const QString& paperName)
{
    static const QHash<QString, QPageSize::PageSizeId> known = {
        {QStringLiteral("na-letter"), QPageSize::Letter},
        {QStringLiteral("na-legal"), QPageSize::Legal},
        {QStringLiteral("A3"), QPageSize::A3},
        {QStringLiteral("A4"), QPageSize::A4},
        {QStringLiteral("A5"), QPageSize::A5},
        {QStringLiteral("B5"), QPageSize::B5},
        {QStringLiteral("Tabloid"), QPageSize::Tabloid},
        {QStringLiteral("na-number-10-envelope"), QPageSize::Envelope10},
        {QStringLiteral("na-number-9-envelope"), QPageSize::Envelope9},
        {QStringLiteral("iso-designated-long-envelope"), QPageSize::EnvelopeDL},
        {QStringLiteral("monarch-envelope"), QPageSize::EnvelopeMonarch},
    };
    // Papers the printer knows by no standard name, in inches: both spellings the sheets use for 12 x 18
    // inch paper, and the post cards the flyer designer names by their size.
    static const QHash<QString, QSizeF> inches = {
        {QStringLiteral("Tabloid Oversize"), {12, 18}},
        {QStringLiteral("Tabloid-Oversize"), {12, 18}},
        {QStringLiteral("4 x 6"), {4, 6}},
        {QStringLiteral("5 x 7"), {5, 7}},
        {QStringLiteral("6 x 9"), {6, 9}},
        {QStringLiteral("6 x 11"), {6, 11}},
    };
    if (const auto size = inches.constFind(paperName); size != inches.constEnd())
        return QPageSize(*size, QPageSize::Inch, paperName);
    return QPageSize(known.value(paperName, QPageSize::Letter));
}
