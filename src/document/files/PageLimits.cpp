/*
 * Formats counts with US English digit grouping, whatever the machine's locale.
 */
#include "document/files/PageLimits.h"

#include <QLocale>
#include <QString>

namespace PageLimits {

QString grouped(qint64 count)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(count);
}

} // namespace PageLimits
