#include "platform/DialogKeys.h"

#include "platform/QuitKey.h"
#include "platform/ScreenPlacement.h"
#include "platform/WindowFront.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <tuple>

namespace {

const QString kKeysName = QStringLiteral("dialogKeys");

// A group of which one button is chosen (segments, radio buttons) is one stop, at its chosen button; the
// arrow keys choose within it.
bool standsForItsGroup(const QWidget* control)
{
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    const QButtonGroup* group = button ? button->group() : nullptr;
    if (!group || !group->exclusive())
        return true;
    const QAbstractButton* chosen = group->checkedButton();
    return chosen ? chosen == button : group->buttons().value(0) == button;
}

bool takesTab(const QWidget* control, const QWidget& window)
{
    return control != &window && (control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
           control->isEnabled() && control->isVisibleTo(&window) && standsForItsGroup(control);
}

// The widgets directly inside a widget, in the order they are read.
namespace ReadingOrder {

void addLaid(QLayout* layout, QList<QWidget*>& laid)
{
    struct Placed {
        int row;
        int column;
        QLayoutItem* item;
    };
    QList<Placed> items;
    for (int i = 0; i < layout->count(); ++i) {
        Placed placed{i, 0, layout->itemAt(i)};
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            int rowSpan = 0;
            int columnSpan = 0;
            grid->getItemPosition(i, &placed.row, &placed.column, &rowSpan, &columnSpan);
        } else if (auto* form = qobject_cast<QFormLayout*>(layout)) {
            QFormLayout::ItemRole role = QFormLayout::LabelRole;
            form->getItemPosition(i, &placed.row, &role);
            placed.column = role == QFormLayout::SpanningRole ? 0 : int(role);
        }
        items.append(placed);
    }
    std::stable_sort(items.begin(), items.end(), [](const Placed& a, const Placed& b) {
        return std::tie(a.row, a.column) < std::tie(b.row, b.column);
    });
    for (const Placed& placed : items) {
        if (QWidget* widget = placed.item->widget())
            laid.append(widget);
        else if (QLayout* inner = placed.item->layout())
            addLaid(inner, laid);
    }
}

QList<QWidget*> children(QWidget& widget)
{
    QList<QWidget*> ordered;
    if (auto* split = qobject_cast<QSplitter*>(&widget)) {
        for (int i = 0; i < split->count(); ++i)
            ordered.append(split->widget(i));
    } else if (auto* area = qobject_cast<QScrollArea*>(&widget)) {
        if (area->widget())
            ordered.append(area->widget());
    } else if (widget.layout()) {
        addLaid(widget.layout(), ordered);
    }
    QList<QWidget*> byHand;
    for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!ordered.contains(child) && !child->isWindow())
            byHand.append(child);
    }
    std::stable_sort(byHand.begin(), byHand.end(), [](const QWidget* a, const QWidget* b) {
        return std::make_pair(a->y(), a->x()) < std::make_pair(b->y(), b->x());
    });
    // A layout may hold a widget of another parent; it is read where it stands in that parent.
    ordered.removeIf([&widget](const QWidget* child) { return !widget.isAncestorOf(child); });
    return ordered + byHand;
}

} // namespace ReadingOrder

// The stops of the control, read within root: the control itself, or the controls in it as its layout places
// them (rows top to bottom, each left to right), then those placed by hand, by where they stand.
void addStops(QWidget* control, const QWidget& root, QList<QWidget*>& found)
{
    if (control != &root && (control->isWindow() || !control->isVisibleTo(&root) || !control->isEnabled()))
        return;
    if (takesTab(control, root)) {
        if (!found.contains(control))
            found.append(control);
        return;
    }
    for (QWidget* inside : ReadingOrder::children(*control))
        addStops(inside, root, found);
}

// A table whose cells hold controls is one stop, worked in as a data grid: the focus enters at the control
// of the current cell, Up and Down go to the same column of the row above or below, Left and Right to the
// neighbouring control of the row (a text line first walks its own text), and Tab leaves.
namespace Cells {

QModelIndex at(const QAbstractItemView& view, int row, int column)
{
    return view.model()->index(row, column, view.rootIndex());
}

// The controls of the cell that take the focus, in the order they are read. A cell out of view may be hidden
// by its table; its own controls are read as it shows them.
QList<QWidget*> controlsIn(const QAbstractItemView& view, const QModelIndex& index)
{
    QList<QWidget*> found;
    QWidget* cell = view.indexWidget(index);
    if (!cell || !cell->isEnabled())
        return found;
    if ((cell->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
        return {cell};
    for (QWidget* inside : ReadingOrder::children(*cell))
        addStops(inside, *cell, found);
    return found;
}

// The table whose cells hold the control; none for a control in no cell.
QAbstractItemView* viewOf(const QWidget& control)
{
    for (QWidget* above = control.parentWidget(); above; above = above->parentWidget()) {
        if (auto* view = qobject_cast<QAbstractItemView*>(above))
            return view->model() && view->viewport()->isAncestorOf(&control) ? view : nullptr;
    }
    return nullptr;
}

QModelIndex cellHolding(const QAbstractItemView& view, const QWidget& control)
{
    const QAbstractItemModel& model = *view.model();
    for (int row = 0; row < model.rowCount(view.rootIndex()); ++row) {
        for (int column = 0; column < model.columnCount(view.rootIndex()); ++column) {
            const QWidget* cell = view.indexWidget(at(view, row, column));
            if (cell && (cell == &control || cell->isAncestorOf(&control)))
                return at(view, row, column);
        }
    }
    return {};
}

// Makes the cell the table's current one, in view, and focuses its control; a text line entered so has its
// text chosen, so that typing replaces it.
void enter(QAbstractItemView& view, const QModelIndex& index, QWidget& control, Qt::FocusReason reason)
{
    view.selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    view.scrollTo(index);
    control.setFocus(reason);
    if (auto* line = qobject_cast<QLineEdit*>(&control))
        line->selectAll();
}

// Enters the table at its current cell, else at its first cell holding a control; answers whether one did.
bool enterAtCurrent(QAbstractItemView& view, Qt::FocusReason reason)
{
    if (!view.model())
        return false;
    QList<QModelIndex> cells{view.currentIndex()};
    for (int row = 0; row < view.model()->rowCount(view.rootIndex()); ++row) {
        for (int column = 0; column < view.model()->columnCount(view.rootIndex()); ++column)
            cells.append(at(view, row, column));
    }
    for (const QModelIndex& index : std::as_const(cells)) {
        const QList<QWidget*> controls = index.isValid() ? controlsIn(view, index) : QList<QWidget*>();
        if (!controls.isEmpty()) {
            enter(view, index, *controls.first(), reason);
            return true;
        }
    }
    return false;
}

// Notes the cell holding the control as the table's current one, where the focus comes back to.
void leave(const QWidget& control)
{
    QAbstractItemView* view = viewOf(control);
    const QModelIndex index = view ? cellHolding(*view, control) : QModelIndex();
    if (index.isValid())
        view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

// Moves the focus from a control in a cell as the arrow key does in a data grid; answers whether the key was
// taken from the control.
bool moveByArrow(QWidget& from, int key)
{
    QAbstractItemView* view = viewOf(from);
    const QModelIndex here = view ? cellHolding(*view, from) : QModelIndex();
    if (!here.isValid())
        return false;
    const QList<QWidget*> controlsHere = controlsIn(*view, here);
    const auto holding = std::find_if(controlsHere.cbegin(), controlsHere.cend(), [&from](const QWidget* c) {
        return c == &from || c->isAncestorOf(&from);
    });
    if (holding == controlsHere.cend())
        return false;
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        const bool left = key == Qt::Key_Left;
        // Within its text the line moves its cursor; at the text's start or end the cursor leaves the cell.
        if (const auto* line = qobject_cast<const QLineEdit*>(&from);
            line && (line->hasSelectedText() || line->cursorPosition() != (left ? 0 : line->text().size())))
            return false;
        QList<std::pair<QModelIndex, QWidget*>> row;
        for (int column = 0; column < view->model()->columnCount(view->rootIndex()); ++column) {
            const QModelIndex index = at(*view, here.row(), column);
            for (QWidget* control : controlsIn(*view, index))
                row.append({index, control});
        }
        const qsizetype place = std::find_if(row.cbegin(), row.cend(),
                                             [&](const auto& cell) { return cell.second == *holding; }) -
                                row.cbegin();
        const qsizetype to = place + (left ? -1 : 1);
        if (to >= 0 && to < row.size())
            enter(*view, row.at(to).first, *row.at(to).second, Qt::OtherFocusReason);
        return true;
    }
    // Up and Down go to the same column, passing rows whose cell there holds no control, and to the same
    // place in the cell where it has one.
    const int step = key == Qt::Key_Up ? -1 : 1;
    for (int row = here.row() + step; row >= 0 && row < view->model()->rowCount(view->rootIndex());
         row += step) {
        const QModelIndex index = at(*view, row, here.column());
        const QList<QWidget*> controls = controlsIn(*view, index);
        if (!controls.isEmpty()) {
            enter(*view, index, *controls.value(holding - controlsHere.cbegin(), controls.first()),
                  Qt::OtherFocusReason);
            break;
        }
    }
    return true;
}

} // namespace Cells

bool takesTyping(const QWidget* control)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(control))
        return !line->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(control))
        return !text->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(control))
        return !text->isReadOnly();
    if (const auto* choice = qobject_cast<const QComboBox*>(control))
        return choice->isEditable();
    return qobject_cast<const QAbstractSpinBox*>(control) != nullptr;
}

bool usable(const QPushButton* button, const QWidget& window)
{
    return button && button->isEnabled() && button->isVisibleTo(&window);
}

class KeysOfWindow : public QObject {
public:
    KeysOfWindow(QWidget& window, const DialogKeys& keys)
        : QObject(&window)
        , m_window(window)
        , m_default(keys.defaultButton)
        , m_cancel(keys.cancelButton)
    {
        setObjectName(kKeysName);
        for (QWidget* control : keys.readingOrder)
            m_order.append(control);
        // Only the button Return presses is drawn as the default, also while another has the focus.
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            button->setAutoDefault(false);
            if (m_default)
                button->setDefault(button == m_default);
        }
        window.installEventFilter(this);
    }

    QList<QWidget*> stops() const
    {
        QList<QWidget*> found;
        QList<QWidget*> entries;
        for (const QPointer<QWidget>& control : m_order) {
            if (control)
                entries.append(control);
        }
        if (m_order.isEmpty())
            entries.append(&m_window);
        for (QWidget* entry : entries)
            addStops(entry, m_window, found);
        return found;
    }

    QWidget* firstField() const
    {
        const QList<QWidget*> all = stops();
        const auto field = std::find_if(all.cbegin(), all.cend(), takesTyping);
        return field != all.cend() ? *field : all.value(0);
    }

    // Moves the focus from the control one stop on (or back); answers whether the keys took the Tab.
    bool moveFocus(QWidget& from, int step) const
    {
        const QList<QWidget*> all = stops();
        if (all.isEmpty())
            return false;
        QWidget* to = nullptr;
        Cells::leave(from);
        const qsizetype at = stopHolding(all, &from);
        if (at >= 0) {
            to = all.at((at + step + all.size()) % all.size());
        } else {
            // A control outside the stops: on to the next stop along the window's own order.
            for (QWidget* control = next(&from, step); control && control != &from;
                 control = next(control, step)) {
                const qsizetype held = stopHolding(all, control);
                if (held >= 0) {
                    to = all.at(held);
                    break;
                }
            }
        }
        focus(to ? *to : *all.first(), step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &m_window)
            return false;
        if (event->type() == QEvent::Show) {
            if (QWidget* first = firstField())
                focus(*first, Qt::OtherFocusReason);
            // Opened while the user works in the program, it takes the keyboard; opened as work ends while
            // the user is in another program, it waits there until the user comes back.
            if (QGuiApplication::applicationState() == Qt::ApplicationActive) {
                QTimer::singleShot(0, this, [this] {
                    if (m_window.isVisible())
                        WindowFront::bringToFront(m_window);
                });
            }
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        // Here only keys the focused control left alone: a text area has taken its Return already.
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (!usable(m_default, m_window))
                return false;
            m_default->click();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            if (usable(m_cancel, m_window))
                m_cancel->click();
            else
                m_window.close();
            return true;
        }
        return false;
    }

private:
    static qsizetype stopHolding(const QList<QWidget*>& all, const QWidget* control)
    {
        for (qsizetype i = 0; i < all.size(); ++i) {
            if (all.at(i) == control || all.at(i)->isAncestorOf(control))
                return i;
        }
        return -1;
    }

    static QWidget* next(QWidget* control, int step)
    {
        return step > 0 ? control->nextInFocusChain() : control->previousInFocusChain();
    }

    static void focus(QWidget& stop, Qt::FocusReason reason)
    {
        for (QWidget* above = stop.parentWidget(); above; above = above->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(above))
                area->ensureWidgetVisible(&stop);
        }
        auto* table = qobject_cast<QAbstractItemView*>(&stop);
        if (!table || !Cells::enterAtCurrent(*table, reason))
            stop.setFocus(reason);
    }

    QWidget& m_window;
    QPointer<QPushButton> m_default;
    QPointer<QPushButton> m_cancel;
    QList<QPointer<QWidget>> m_order;
};

KeysOfWindow* keysOf(const QWidget& window)
{
    return window.findChild<KeysOfWindow*>(kKeysName, Qt::FindDirectChildrenOnly);
}

// Whether the object a key goes to is a widget. Qt also hands the application's filters the items of its own
// libraries while they are taken down (a web view's, as the view goes), whose dynamic type the undefined
// behaviour sanitizer cannot check; the flag read here is the object's own and sound to read.
__attribute__((no_sanitize("vptr"))) bool isWidget(const QObject& object)
{
    return object.isWidgetType();
}

// Tab is taken before the focused control sees it: a text area would type it and a table walk its cells.
// So are the arrows in a table's cells, which the table would otherwise take for its own current cell.
class KeyRouter : public QObject {
public:
    static void ensureInstalled()
    {
        static QPointer<KeyRouter> router;
        if (!router && qApp) {
            router = new KeyRouter(qApp);
            qApp->installEventFilter(router);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !isWidget(*watched))
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool arrow = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down ||
                           key->key() == Qt::Key_Left || key->key() == Qt::Key_Right;
        if (!arrow && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
            return false;
        // Ctrl+Tab, Shift+Right and the like stay with the control.
        const Qt::KeyboardModifiers plain =
            arrow ? Qt::KeypadModifier : Qt::ShiftModifier | Qt::KeypadModifier;
        if ((key->modifiers() & ~plain) != Qt::NoModifier)
            return false;
        auto* control = static_cast<QWidget*>(watched);
        const KeysOfWindow* keys = keysOf(*control->window());
        if (!keys)
            return false;
        if (arrow)
            return Cells::moveByArrow(*control, key->key());
        const bool back = key->key() == Qt::Key_Backtab || key->modifiers().testFlag(Qt::ShiftModifier);
        return keys->moveFocus(*control, back ? -1 : 1);
    }

private:
    using QObject::QObject;
};

} // namespace

DialogKeys DialogKeys::ofDrawnDefault(const QWidget& form)
{
    DialogKeys keys;
    for (QPushButton* button : form.findChildren<QPushButton*>()) {
        if (button->isDefault())
            keys.defaultButton = button;
    }
    return keys;
}

void DialogKeys::install(QWidget& window) const
{
    delete keysOf(window);
    new KeysOfWindow(window, *this);
    ScreenPlacement::keepOnScreen(window);
    QuitKey::addTo(window);
    KeyRouter::ensureInstalled();
}

QList<QWidget*> DialogKeys::tabStops(const QWidget& window)
{
    const KeysOfWindow* keys = keysOf(window);
    return keys ? keys->stops() : QList<QWidget*>();
}

QWidget* DialogKeys::firstField(const QWidget& window)
{
    const KeysOfWindow* keys = keysOf(window);
    return keys ? keys->firstField() : nullptr;
}
