#pragma once

class QString;
class QWidget;

// A value a window refuses is told in one way everywhere: the alert says why over the window, which stays
// open with everything typed in it; then the keyboard goes back to the field that holds the value, its text
// chosen, so that what the user types next replaces it.
namespace RefusedField {

// The alert (one answer, "OK") over the field's window, then the focus back in the field.
void refuse(QWidget& field, const QString& message, const QString& informative);

// The focus back in the field, its text chosen; for a window that has said why in its own way.
void focus(QWidget& field);

} // namespace RefusedField
