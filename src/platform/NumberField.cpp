/*
 * Turns typed text into a number within a range, or refuses it with an alert. Both forms of
 * accepted rest on value, which decides alone what counts as a number; the form for a field adds
 * the return of the focus.
 */
#include "platform/NumberField.h"

#include "platform/Alert.h"
#include "platform/RefusedField.h"

#include <QLineEdit>

namespace {

const QString kInvalidMessage = QStringLiteral("Invalid %1");
const QString kRangeText = QStringLiteral("%1 must be a whole number from %2 to %3.");
const QString kOrEmptyText = QStringLiteral("%1 must be a whole number from %2 to %3, or empty for %4.");
constexpr int kLowestPort = 1;
constexpr int kHighestPort = 65535;

} // namespace

namespace NumberField {

NumberRange portRange(const QString& name)
{
    return {name, kLowestPort, kHighestPort, true};
}

std::optional<int> value(const QString& text, const NumberRange& range)
{
    const QString trimmed = text.trimmed();
    // Digits alone: "2a1" or "-21" is refused, never read as 2 or 21.
    for (const QChar c : trimmed) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    bool ok = false;
    // An empty text passes the loop above and fails here, as does a number too large for an int.
    // Leading zeros are harmless: "0080" gives 80.
    const int number = trimmed.toInt(&ok);
    if (!ok || number < range.lowest || number > range.highest)
        return std::nullopt;
    return number;
}

bool accepted(const QString& text, const NumberRange& range, QWidget* parent)
{
    // value answers none for an empty text too, so the blank case is asked separately, trimmed the
    // same way.
    if (value(text, range) || (range.mayBeEmpty && text.trimmed().isEmpty()))
        return true;
    const QString words =
        range.mayBeEmpty
            ? kOrEmptyText.arg(range.name).arg(range.lowest).arg(range.highest).arg(range.emptyMeans)
            : kRangeText.arg(range.name).arg(range.lowest).arg(range.highest);
    Alert(kInvalidMessage.arg(range.name), words).runModal(parent);
    return false;
}

bool accepted(QLineEdit& field, const NumberRange& range)
{
    if (accepted(field.text(), range, field.window()))
        return true;
    // Only after the modal alert has closed, so that the focus goes to the field once the user has
    // read why.
    RefusedField::focus(field);
    return false;
}

} // namespace NumberField
