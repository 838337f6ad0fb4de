#pragma once

#include "platform/contacts/Person.h"

#include <QStringList>
#include <QTreeWidget>

// A list of people, each with the values of one of their properties (addresses, e-mail addresses or phone
// numbers) beneath. The user ticks people and values; ticking a value ticks its person, ticking a person
// ticks all its values, and unticking a person unticks them. Rows are selected as in any list (Ctrl+A
// selects them all), and Space ticks every selected row, or unticks them when all are ticked. Every text
// is shown as plain text.
class PeoplePickerView : public QTreeWidget {
    Q_OBJECT

public:
    explicit PeoplePickerView(PersonProperty property, QWidget* parent = nullptr);

    PersonProperty displayedProperty() const { return m_property; }
    // Shows the people, none ticked.
    void setPeople(const QList<Person>& people);
    const QList<Person>& people() const { return m_people; }

    // The ticked people in the list's order.
    QList<Person> selectedRecords() const;
    // The texts of the ticked values of every person.
    QStringList selectedValues() const;
    // The identifiers of the person's ticked values, in the order of the person's list.
    QStringList selectedIdentifiersForRecord(const Person& person) const;

    // Ticks or unticks a person, and one of its values, by their places in the list.
    void setPersonSelected(int person, bool selected);
    void setValueSelected(int person, int value, bool selected);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void itemTicked(QTreeWidgetItem* item);
    void tickSelectedRows();
    int rowOf(const Person& person) const;

    PersonProperty m_property;
    QList<Person> m_people;
    bool m_updating = false;
};
