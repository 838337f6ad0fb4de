#pragma once

class QWidget;

// Once a window has refused a value and said why, the focus goes back to the field that holds it, its text
// chosen, so that what the user types next replaces it.
namespace RefusedField {

void focus(QWidget& field);

} // namespace RefusedField
