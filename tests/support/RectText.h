#pragma once

#include <QRectF>
#include <QString>

#include <string>

// A rectangle as failure messages show it.
inline std::string rectText(const QRectF& r)
{
    return QStringLiteral("(%1, %2, %3 x %4)")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
}
