#include "window/views/CustomSplitView.h"

#include <QPaintEvent>
#include <QPainter>

void CustomSplitView::paintEvent(QPaintEvent* event)
{
    QSplitter::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    // The frame of the whole view: a part painted again (a label in a pane changing its text) draws no
    // frame of its own.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
