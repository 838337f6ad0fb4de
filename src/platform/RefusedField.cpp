#include "platform/RefusedField.h"

#include "platform/Alert.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace RefusedField {

void refuse(QWidget& field, const QString& message, const QString& informative)
{
    Alert(message, informative).runModal(field.window());
    focus(field);
}

void focus(QWidget& field)
{
    // Also while the alert's going has not yet given the window back the keyboard: the window's focus is
    // where the keyboard lands when it does. A window another one stood in front of meanwhile (a chooser the
    // sheet went on to) is brought back to the front, so that the keyboard comes back at all.
    field.setFocus(Qt::OtherFocusReason);
    if (QWidget* window = field.window(); window->isVisible() && !window->isActiveWindow())
        window->activateWindow();
    if (auto* line = qobject_cast<QLineEdit*>(&field))
        line->selectAll();
    else if (auto* box = qobject_cast<QAbstractSpinBox*>(&field))
        box->selectAll();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(&field))
        plain->selectAll();
    else if (auto* rich = qobject_cast<QTextEdit*>(&field))
        rich->selectAll();
}

} // namespace RefusedField
