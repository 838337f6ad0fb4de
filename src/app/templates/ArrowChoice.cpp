/*
 * Watches the key presses of a column of buttons and turns Up and Down into a choice followed by a
 * move of focus. The filter is a child of the first button and holds the column by guarded
 * pointers, so a deleted button leaves a null entry.
 */
#include "app/templates/ArrowChoice.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QScrollArea>

void ArrowChoice::install(const QList<QAbstractButton*>& column, Choose choose)
{
    if (!column.isEmpty())
        new ArrowChoice(column, std::move(choose));
}

ArrowChoice::ArrowChoice(const QList<QAbstractButton*>& column, Choose choose)
    : QObject(column.first())
    , m_choose(std::move(choose))
{
    for (QAbstractButton* button : column) {
        m_column.append(button);
        button->installEventFilter(this);
    }
}

bool ArrowChoice::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // On macOS arrow keys carry the keypad modifier, so it must not count as a held key.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    int step = 0;
    switch (key->key()) {
    case Qt::Key_Up:
        step = -1;
        break;
    case Qt::Key_Down:
        step = 1;
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    default:
        return false;
    }
    const qsizetype at = m_column.indexOf(qobject_cast<QAbstractButton*>(watched));
    if (at < 0)
        return false;
    // Going down from 1 with 2 disabled lands on 3. There is no wrapping: at either end nothing
    // changes, yet the key is consumed.
    for (qsizetype to = at + step; to >= 0 && to < m_column.size(); to += step) {
        QAbstractButton* next = m_column.at(to);
        if (!next || !next->isEnabled() || next->isHidden())
            continue;
        m_choose(*next);
        next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        // Scroll areas may be nested, so the walk goes on to the top.
        for (QWidget* above = next->parentWidget(); above; above = above->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(above))
                area->ensureWidgetVisible(next);
        }
        break;
    }
    return true;
}
