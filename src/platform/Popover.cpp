#include "platform/Popover.h"

#include <QDialog>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

Qt::WindowFlags flagsFor(Popover::Closing closing)
{
    return closing == Popover::Closing::OnClickOutside ? Qt::WindowFlags(Qt::Popup)
                                                       : Qt::Dialog | Qt::FramelessWindowHint;
}

} // namespace

Popover::Popover(QWidget* parent, Closing closing)
    : QWidget(parent, flagsFor(closing))
{
    // A form that stays is the window's sheet: the window waits for it, as for the other sheets.
    if (closing == Closing::ByItsButtons)
        setWindowModality(Qt::WindowModal);
    new QVBoxLayout(this);
}

void Popover::keyPressEvent(QKeyEvent* event)
{
    // Escape cancels, as it does in a sheet and in a transient popover.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Popover::showContent(QWidget* content, QWidget& anchor, const QRect& anchorRect)
{
    if (m_content != content)
        delete m_content;
    m_content = content;
    // A dialog held here is done with the popover: Escape or its own buttons close them together.
    if (auto* dialog = qobject_cast<QDialog*>(content))
        connect(dialog, &QDialog::finished, this, &QWidget::close);
    keepGivenSize(*content);
    layout()->addWidget(content);
    adjustSize();
    const QPoint left = anchor.mapToGlobal(QPoint(anchorRect.left(), anchorRect.center().y()));
    QPoint origin(left.x() - width(), left.y() - height() / 2);
    if (const QScreen* screen = anchor.screen()) {
        const QRect area = screen->availableGeometry();
        origin.setX(std::max(origin.x(), area.left()));
        origin.setY(std::clamp(origin.y(), area.top(), std::max(area.top(), area.bottom() - height())));
    }
    move(origin);
    show();
}

void Popover::keepGivenSize(QWidget& content)
{
    if (content.testAttribute(Qt::WA_Resized))
        content.setFixedSize(content.size());
}
