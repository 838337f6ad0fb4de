/*
 * Packs a library item's code and optional title into drag data as UTF-8, and reads them back.
 */
#include "canvas/drop/DragCodePasteboard.h"

#include <QMimeData>

QMimeData* newDragCodeMimeData(const QString& code, const QString& itemTitle)
{
    auto* data = new QMimeData;
    data->setData(QString(kDragCodeMimeType), code.toUtf8());
    if (!itemTitle.isEmpty())
        data->setData(QString(kDragItemTitleMimeType), itemTitle.toUtf8());
    data->setText(code);
    return data;
}

namespace {

QString utf8Payload(const QMimeData& data, QLatin1StringView type)
{
    // A missing type gives a null string; DropDispatch tests the code for null to tell library
    // drags from others.
    if (!data.hasFormat(QString(type)))
        return {};
    return QString::fromUtf8(data.data(QString(type)));
}

} // namespace

QString dragCodeFromMimeData(const QMimeData& data)
{
    return utf8Payload(data, kDragCodeMimeType);
}

QString dragItemTitleFromMimeData(const QMimeData& data)
{
    return utf8Payload(data, kDragItemTitleMimeType);
}
