/*
 * Keeps a field filled from its sources while the control leaves the making to the program. Edits
 * of a source and changes of the control both end in remake(), whose setText() comes back through
 * textChanged and becomes the new m_given. The constructor and setSources() leave the field as it
 * is, so follow() must be called to bring it in line at the start.
 */
#include "platform/AutomaticField.h"

#include "platform/SegmentedControl.h"

#include <QLineEdit>

AutomaticField::AutomaticField(QLineEdit& field, SegmentedControl& choice, int typedSegment, QObject* parent)
    : QObject(parent)
    , m_field(field)
    , m_choice(choice)
    , m_typedSegment(typedSegment)
    , m_given(field.text())
{
    // Whatever reaches the field while the user does not type it is the program's.
    connect(&m_field, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!isTyped())
            m_given = text;
    });
    connect(&m_choice, &SegmentedControl::activated, this, &AutomaticField::follow);
}

void AutomaticField::setSources(const QList<QLineEdit*>& sources, Maker make)
{
    m_sources = sources;
    m_make = std::move(make);
    // textEdited comes only from the user's typing; after setting a source's text in code, call
    // remake().
    for (QLineEdit* source : sources)
        connect(source, &QLineEdit::textEdited, this, &AutomaticField::remake);
}

bool AutomaticField::isTyped() const
{
    return m_choice.selectedSegment() == m_typedSegment;
}

void AutomaticField::follow()
{
    m_field.setEnabled(isTyped());
    remake();
}

void AutomaticField::remake()
{
    if (isTyped())
        return;
    QString joined;
    for (const QLineEdit* source : std::as_const(m_sources))
        joined += source->text();
    const QString made = m_make && !joined.isEmpty() ? m_make(joined) : QString();
    // With the sources emptied again, the field keeps the value last made.
    m_field.setText(made.isEmpty() ? m_given : made);
}

QWidget& AutomaticField::refusedField() const
{
    if (isTyped() || m_sources.isEmpty())
        return m_field;
    return *m_sources.first();
}
