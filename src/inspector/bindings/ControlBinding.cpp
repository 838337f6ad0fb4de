/*
 * Keeps one inspector control and one key of the selection in step, in both directions. Changes of
 * the selection arrive as proxy signals and end in refresh(), which reads the value and lets
 * show() display it in the way of the widget's type. Edits by the user arrive through the signals
 * set up in connectEdits() and end in write(), which stores the value and refreshes the control
 * from what was stored. m_refreshing is set while show() runs, so signals raised by displaying a
 * value are not taken for edits. For its lifetime the binding also governs whether the control is
 * enabled, and for option set S whether it is visible; the destructor undoes both.
 */
#include "inspector/bindings/ControlBinding.h"

#include "inspector/bindings/SelectionProxy.h"
#include "inspector/controls/ValueSlider.h"
#include "platform/SegmentedControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QSpinBox>

#include <cmath>

namespace {

// Fraction digits shown by text fields: none with an integer formatter, two with a decimal one, and at
// most three for a plain number.
int fractionDigits(const QLineEdit& field)
{
    if (qobject_cast<const QIntValidator*>(field.validator()))
        return 0;
    if (qobject_cast<const QDoubleValidator*>(field.validator()))
        return 2;
    return 3;
}

// With two digits, 1.5 goes from "1.50" to "1.5" and 12 from "12.00" to "12". The case of no
// digits has to return first, because without a decimal point the trimming would turn "100" into
// "1". A value such as -0.001 rounds to "-0.00", is trimmed to "-0" and is shown as "0".
QString numberText(double value, int digits)
{
    if (digits == 0)
        return QString::number(std::llround(value));
    QString text = QString::number(value, 'f', digits);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text == u"-0" ? QStringLiteral("0") : text;
}

bool isTextType(const QMetaType& type)
{
    return type == QMetaType::fromType<QString>();
}

} // namespace

// The control's own enabled state is recorded before the first refresh(), since show() overwrites
// it and both show() and the destructor rely on the original.
ControlBinding::ControlBinding(QWidget& control, const InspectorBindingRow& row, SelectionProxy& proxy,
                               QObject* parent)
    : QObject(parent)
    , m_control(&control)
    , m_row(row)
    , m_proxy(&proxy)
    , m_ownEnabled(control.isEnabled())
{
    connectEdits();
    connect(&proxy, &SelectionProxy::valueChanged, this, [this](const QString& key) {
        if (key == m_row.key)
            refresh();
    });
    connect(&proxy, &SelectionProxy::selectionChanged, this, &ControlBinding::refresh);
    refresh();
}

// Shows the control again only if this binding hid it; one hidden by its tab stays hidden.
ControlBinding::~ControlBinding()
{
    if (!m_control)
        return;
    m_control->setEnabled(m_ownEnabled);
    if (m_hiddenByBinding)
        m_control->show();
}

// The pairs accepted here match the widget branches of connectEdits() and show(); a new widget
// type has to be added in all three places.
bool ControlBinding::canBind(const QWidget& control, BindingName binding)
{
    switch (binding) {
    case BindingName::Value:
        return qobject_cast<const QLineEdit*>(&control) || qobject_cast<const QSpinBox*>(&control) ||
               qobject_cast<const ValueSlider*>(&control) || qobject_cast<const QCheckBox*>(&control);
    case BindingName::SelectedIndex:
    case BindingName::SelectedLabel:
        return qobject_cast<const SegmentedControl*>(&control);
    case BindingName::SelectedValue:
        return qobject_cast<const QComboBox*>(&control);
    }
    return false;
}

ControlBinding::Placeholders ControlBinding::placeholders(BindingOptions options)
{
    switch (options) {
    case BindingOptions::P:
        return {QStringLiteral(""), QStringLiteral(""), QString()};
    case BindingOptions::L:
        return {QStringLiteral("http://"), QStringLiteral("http://"), QStringLiteral("http://")};
    case BindingOptions::A:
        return {QStringLiteral("Image Tooltip Text"), QStringLiteral("Image Tooltip Text"),
                QStringLiteral("Image Tooltip Text")};
    // These two share the general texts below; what sets S apart is the hiding done in show().
    case BindingOptions::None:
    case BindingOptions::S:
        break;
    }
    return {QObject::tr("Multiple Values"), QObject::tr("No Selection"), QString()};
}

void ControlBinding::connectEdits()
{
    QWidget* control = m_control;
    if (auto* field = qobject_cast<QLineEdit*>(control)) {
        connect(field, &QLineEdit::editingFinished, this, [this, field] {
            // editingFinished also comes when the focus merely leaves the field. Without this
            // test, passing through a field that shows a mixed selection would write its empty
            // text to every graphic.
            if (!field->isModified())
                return;
            // Cleared before writing, so that pressing Return and then leaving the field stores
            // the text once.
            field->setModified(false);
            writeText(field->text());
        });
    } else if (auto* stepper = qobject_cast<QSpinBox*>(control)) {
        connect(stepper, &QSpinBox::valueChanged, this, [this](int value) { write(value); });
    } else if (auto* slider = qobject_cast<ValueSlider*>(control)) {
        connect(slider, &ValueSlider::valueSettled, this, [this](double value) { write(value); });
    } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
        // Uses clicked, which setChecked() does not emit, so the correction below cannot call this
        // again. The click settles a mixed state, hence the third state is switched off. The value
        // is written as 1 or 0, and show() reads it back as a number.
        connect(box, &QCheckBox::clicked, this, [this, box](bool checked) {
            box->setTristate(false);
            box->setChecked(checked);
            write(checked ? 1 : 0);
        });
    } else if (auto* segments = qobject_cast<SegmentedControl*>(control)) {
        connect(segments, &SegmentedControl::activated, this, [this, segments](int segment) {
            // The same control may be bound by label or by index; show() makes the same choice in
            // reverse.
            if (m_row.binding == BindingName::SelectedLabel)
                write(segments->segmentLabel(segment));
            else
                write(segment);
        });
    } else if (auto* popup = qobject_cast<QComboBox*>(control)) {
        connect(popup, &QComboBox::activated, this,
                [this, popup](int index) { write(popup->itemText(index)); });
    }
}

void ControlBinding::refresh()
{
    if (!m_control)
        return;
    SelectionValue value;
    if (m_proxy)
        value = m_proxy->valueForKey(m_row.key);
    m_refreshing = true;
    show(value);
    m_refreshing = false;
}

void ControlBinding::show(const SelectionValue& value)
{
    QWidget* control = m_control;
    const bool noSelection = value.marker == SelectionValue::Marker::NoSelection;
    // A control of option set S goes out of sight for a marker; it takes no input while so, even where a
    // tab shows it again.
    const bool hiddenForMarker = m_row.options == BindingOptions::S && value.isMarker();
    // Starts from the control's own state, so the binding never enables what was disabled before
    // it. A mixed selection leaves the control usable, so that one value can be given to all,
    // except with option set S.
    control->setEnabled(m_ownEnabled && !noSelection && !hiddenForMarker);
    // isHidden() reports only a control hidden itself; isVisible() would also be false for one
    // whose parent is out of sight, and the binding would then fail to hide it.
    if (m_row.options == BindingOptions::S) {
        // Only a control the binding hid comes back: the others stay where their tab put them.
        if (value.isMarker() && !control->isHidden()) {
            control->hide();
            m_hiddenByBinding = true;
        } else if (!value.isMarker() && m_hiddenByBinding) {
            control->show();
            m_hiddenByBinding = false;
        }
    }

    if (auto* field = qobject_cast<QLineEdit*>(control)) {
        // A null string differs from an empty one here: null brings up the placeholder for it,
        // while an empty string counts as the text itself. The null case is therefore tested
        // before the general string case.
        const Placeholders texts = placeholders(m_row.options);
        QString text;
        QString placeholder;
        if (value.marker == SelectionValue::Marker::MultipleValues)
            placeholder = texts.multipleValues;
        else if (noSelection)
            placeholder = texts.noSelection;
        else if (value.value.userType() == QMetaType::QString && value.value.toString().isNull())
            placeholder = texts.null;
        else if (value.value.userType() == QMetaType::QString)
            text = value.value.toString();
        else
            text = numberText(value.value.toDouble(), fractionDigits(*field));
        field->setText(text);
        field->setPlaceholderText(placeholder);
        field->setModified(false);
    } else if (auto* stepper = qobject_cast<QSpinBox*>(control)) {
        // Showing a value is no edit: the stepper's action hears only the user.
        const QSignalBlocker quiet(stepper);
        // A stepper has no way to show a marker, so it keeps its last number; the slider below
        // does the same.
        if (!value.isMarker())
            stepper->setValue(value.value.toInt());
    } else if (auto* slider = qobject_cast<ValueSlider*>(control)) {
        if (!value.isMarker())
            slider->setDoubleValue(value.value.toDouble());
    } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
        // The third state exists only while the selection is mixed, so a click on a plain box
        // moves between on and off.
        const bool mixed = value.marker == SelectionValue::Marker::MultipleValues;
        box->setTristate(mixed);
        const bool on = !value.isMarker() && value.value.toDouble() != 0;
        box->setCheckState(mixed ? Qt::PartiallyChecked : on ? Qt::Checked : Qt::Unchecked);
    } else if (auto* segments = qobject_cast<SegmentedControl*>(control)) {
        int segment = -1;
        if (!value.isMarker())
            segment = m_row.binding == BindingName::SelectedLabel
                          ? segments->segmentWithLabel(value.value.toString())
                          : value.value.toInt();
        segments->setSelectedSegment(segment);
    } else if (auto* popup = qobject_cast<QComboBox*>(control)) {
        // findText() answers -1 for a text that is not in the list, so an unknown value empties
        // the pop-up just as a marker does.
        popup->setCurrentIndex(value.isMarker() ? -1 : popup->findText(value.value.toString()));
    }
}

void ControlBinding::write(const QVariant& value)
{
    if (m_refreshing || !m_proxy)
        return;
    // Asks the proxy anew, because the control may have been shown again by its tab; a mixed
    // selection keeps its differing values.
    if (m_row.options == BindingOptions::S &&
        m_proxy->valueForKey(m_row.key).marker == SelectionValue::Marker::MultipleValues)
        return;
    m_proxy->setValueForKey(m_row.key, value);
    // What the graphics took (a rule may have corrected the value, or nothing was selected) is shown.
    refresh();
}

void ControlBinding::writeText(const QString& text)
{
    if (!m_proxy)
        return;
    // A key of text type takes the input as typed, without trimming; for other keys the text has
    // to be a number.
    if (isTextType(m_proxy->typeOfKey(m_row.key))) {
        write(text);
        return;
    }
    bool ok = false;
    // The C locale matches the decimal point that numberText() writes, whatever the user's locale
    // is. The parser also accepts "inf" and "nan", which the finite test turns away. Rejected
    // input is replaced by the stored value through refresh().
    const double number = QLocale::c().toDouble(text.trimmed(), &ok);
    if (ok && std::isfinite(number))
        write(number);
    else
        refresh();
}
