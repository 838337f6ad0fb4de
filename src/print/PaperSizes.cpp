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
        {QStringLiteral("Tabloid"), QPageSize::Tabloid},
        {QStringLiteral("na-number-10-envelope"), QPageSize::Envelope10},
        {QStringLiteral("na-number-9-envelope"), QPageSize::Envelope9},
        {QStringLiteral("iso-designated-long-envelope"), QPageSize::EnvelopeDL},
    };
    // Both spellings the sheets use for 12 x 18 inch paper.
    if (paperName == QLatin1String("Tabloid Oversize") || paperName == QLatin1String("Tabloid-Oversize"))
        return QPageSize(QSizeF(12, 18), QPageSize::Inch, QStringLiteral("Tabloid Oversize"));
    return QPageSize(known.value(paperName, QPageSize::Letter));
}
