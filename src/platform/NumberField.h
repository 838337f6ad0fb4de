#pragma once

#include <QString>

#include <optional>

class QLineEdit;
class QWidget;

// A whole number typed into a settings field, and the range the program can use it in: the field is named
// as its label names it, so the message that refuses a value tells the user which field and what it takes.
struct NumberRange {
    QString name;
    int lowest;
    int highest;
    // An empty field stands for the usual value (a port left empty).
    bool mayBeEmpty = false;
    // What an empty field stands for, as the message that refuses a value names it.
    QString emptyMeans = QStringLiteral("the usual one");
};

namespace NumberField {

// A port field named by its label: 1 to 65535, or empty for the protocol's usual port.
NumberRange portRange(const QString& name);

// The number of the text when it is one whole number within the range (blanks around it allowed); none
// otherwise, and none for an empty text.
std::optional<int> value(const QString& text, const NumberRange& range);
// Whether the text is a number the field takes (or empty where that stands for the usual value); when it is
// not, an alert over `parent` says so, naming the field and its range.
bool accepted(const QString& text, const NumberRange& range, QWidget* parent = nullptr);
// The same for the text of the field, the alert over its window; a refused value has the focus back in
// the field, its text chosen.
bool accepted(QLineEdit& field, const NumberRange& range);

} // namespace NumberField
