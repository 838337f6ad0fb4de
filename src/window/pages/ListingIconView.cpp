#include "window/pages/ListingIconView.h"

#include "profile/DataCentre.h"
#include "window/pages/PageListDrop.h"

#include <QApplication>
#include <QDrag>
#include <QMouseEvent>
#include <QPixmap>

namespace {

// The image hangs this far to the upper left of the pointer.
constexpr int kDragImageOffset = 16;

} // namespace

ListingIconView::ListingIconView(VelkNSButton* tile, QWidget* parent)
    : QWidget(parent)
    , m_velkButton(tile)
{
    setObjectName(QStringLiteral("listingIconView"));
    if (tile)
        tile->installEventFilter(this);
}

bool ListingIconView::eventFilter(QObject* watched, QEvent* event)
{
    // Only presses and moves are looked at: the tile's other events include the last ones it gets while it is
    // destroyed, when it is a tile no longer and the guarded pointer may not be read as one.
    const QEvent::Type type = event->type();
    if ((type != QEvent::MouseButtonPress && type != QEvent::MouseMove) || watched != m_velkButton ||
        !DataCentre::profile().dragInspector)
        return QWidget::eventFilter(watched, event);
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        m_pressPosition = mouse->position().toPoint();
    } else if (type == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton) &&
               (mouse->position().toPoint() - m_pressPosition).manhattanLength() >=
                   QApplication::startDragDistance()) {
        mouseDragged();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ListingIconView::mouseDragged()
{
    VelkNSButton* tile = m_velkButton;
    auto* drag = new QDrag(this);
    drag->setMimeData(PageListDrop::tileDragData(tile->pageName()));
    if (!tile->image().isNull()) {
        drag->setPixmap(QPixmap::fromImage(tile->image().scaled(tile->size(), Qt::KeepAspectRatio)));
        drag->setHotSpot(QPoint(kDragImageOffset, kDragImageOffset));
    }
    // The press that began the drag is no click on the tile.
    tile->setDown(false);
    // The drag goes with the cell, which every layout of the list makes anew.
    drag->exec(Qt::CopyAction);
}
