/*
 * Shows people as top-level rows of a two-column tree, their values as child rows, and keeps the
 * ticks of both levels in step. setPeople() builds the rows in the order of m_people, so a
 * top-level index is also an index into that list. A changed tick, whether from the mouse, a key
 * or a setter, arrives through itemChanged at itemTicked(), which carries it to the person or to
 * the values. m_updating mutes that path while the view changes rows itself. The selected people
 * and values are read back from the check states; no second record of them is kept.
 */
#include "platform/contacts/PeoplePickerView.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>

namespace {

constexpr int kIdentifierRole = Qt::UserRole;

QString headerTitle(PersonProperty property)
{
    switch (property) {
    case PersonProperty::Email:
        return QObject::tr("Name and e-mail addresses");
    case PersonProperty::Phone:
        return QObject::tr("Name and phone numbers");
    case PersonProperty::Address:
        break;
    }
    return QObject::tr("Name and addresses");
}

} // namespace

PeoplePickerView::PeoplePickerView(PersonProperty property, QWidget* parent)
    : QTreeWidget(parent)
    , m_property(property)
{
    setColumnCount(2);
    setHeaderLabels({headerTitle(property), tr("Details")});
    header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The first column takes the spare width, so the last one must not stretch as well.
    header()->setStretchLastSection(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setUniformRowHeights(true);
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (column == 0 && !m_updating)
            itemTicked(item);
    });
}

void PeoplePickerView::setPeople(const QList<Person>& people)
{
    // Filling the rows emits itemChanged too; the flag keeps those signals from being taken for
    // ticks.
    m_updating = true;
    clear();
    m_people = people;
    for (const Person& person : people) {
        auto* row = new QTreeWidgetItem(this, {person.displayName(), person.organization});
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // A row shows a check box only once a check state is set, even an unticked one.
        row->setCheckState(0, Qt::Unchecked);
        for (const LabeledValue& value : valuesOf(person, m_property)) {
            auto* child = new QTreeWidgetItem(row, {value.value, value.label});
            child->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            child->setCheckState(0, Qt::Unchecked);
            // Two values may read the same, so the identifier travels with the row instead of
            // being looked up by text.
            child->setData(0, kIdentifierRole, value.identifier);
        }
    }
    expandAll();
    m_updating = false;
}

QList<Person> PeoplePickerView::selectedRecords() const
{
    QList<Person> selected;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (topLevelItem(i)->checkState(0) == Qt::Checked)
            selected.append(m_people[i]);
    }
    return selected;
}

QStringList PeoplePickerView::selectedValues() const
{
    QStringList values;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = topLevelItem(i);
        for (int j = 0; j < row->childCount(); ++j) {
            if (row->child(j)->checkState(0) == Qt::Checked)
                values.append(row->child(j)->text(0));
        }
    }
    return values;
}

// A person not in the list gives an empty answer, as does one without ticked values.
QStringList PeoplePickerView::selectedIdentifiersForRecord(const Person& person) const
{
    QStringList identifiers;
    const int row = rowOf(person);
    if (row < 0)
        return identifiers;
    const QTreeWidgetItem* item = topLevelItem(row);
    for (int j = 0; j < item->childCount(); ++j) {
        if (item->child(j)->checkState(0) == Qt::Checked)
            identifiers.append(item->child(j)->data(0, kIdentifierRole).toString());
    }
    return identifiers;
}

// A place outside the list has no item and is ignored. The change runs through itemTicked(), so
// the person's values follow.
void PeoplePickerView::setPersonSelected(int person, bool selected)
{
    if (QTreeWidgetItem* item = topLevelItem(person))
        item->setCheckState(0, selected ? Qt::Checked : Qt::Unchecked);
}

void PeoplePickerView::setValueSelected(int person, int value, bool selected)
{
    QTreeWidgetItem* item = topLevelItem(person);
    if (item && value >= 0 && value < item->childCount())
        item->child(value)->setCheckState(0, selected ? Qt::Checked : Qt::Unchecked);
}

// The flag stops a tick from echoing. With values A and B unticked, ticking A ticks the person;
// unmuted, that second change would come back here as a tick of the person and tick B as well.
// Unticking A leaves the person ticked.
void PeoplePickerView::itemTicked(QTreeWidgetItem* item)
{
    m_updating = true;
    if (QTreeWidgetItem* person = item->parent()) {
        if (item->checkState(0) == Qt::Checked)
            person->setCheckState(0, Qt::Checked);
    } else {
        for (int j = 0; j < item->childCount(); ++j)
            item->child(j)->setCheckState(0, item->checkState(0));
    }
    m_updating = false;
}

void PeoplePickerView::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Select) &&
        event->modifiers() == Qt::NoModifier) {
        tickSelectedRows();
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void PeoplePickerView::tickSelectedRows()
{
    QList<QTreeWidgetItem*> rows = selectedItems();
    if (rows.isEmpty() && currentItem())
        rows.append(currentItem());
    // A mixed selection is ticked first: with two of three rows ticked, Space ticks the third, and
    // the next Space unticks all three. With no rows at all this is true and the loop below does
    // nothing.
    const bool allTicked = std::all_of(rows.cbegin(), rows.cend(), [](const QTreeWidgetItem* row) {
        return row->checkState(0) == Qt::Checked;
    });
    // People first: a person ticked after one of its values would find itself ticked already and leave its
    // other values as they were.
    std::stable_partition(rows.begin(), rows.end(),
                          [](const QTreeWidgetItem* row) { return !row->parent(); });
    for (QTreeWidgetItem* row : rows)
        row->setCheckState(0, allTicked ? Qt::Unchecked : Qt::Checked);
}

// Compares the file and the place in it, so a copy of a person finds its row, and people of the
// same name stay apart.
int PeoplePickerView::rowOf(const Person& person) const
{
    for (int i = 0; i < m_people.size(); ++i) {
        if (m_people[i].sourceFile == person.sourceFile && m_people[i].cardIndex == person.cardIndex)
            return i;
    }
    return -1;
}
