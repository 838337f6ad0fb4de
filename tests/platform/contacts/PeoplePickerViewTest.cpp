/*
 * Fills a PeoplePickerView with two made-up people and checks its tree and its ticks. Each person
 * is a top-level item, and the values of the property given to the constructor are its children.
 * Ticks are set by position, by person and value index or with the keyboard, and read back as
 * records, identifiers or display texts. Setting people comes first, since the indexes refer to
 * that list.
 */
#include "platform/contacts/PeoplePickerView.h"
#include "support/VelkTest.h"

#include <QTest>

// The people picker: people with one property's values beneath, ticked by the user.

namespace {

// Identifiers are the positions "0", "1" and so on, so they repeat from one person to the next and
// identify a value only together with its person.
Person person(const QString& name, int addresses, int emails)
{
    Person p;
    p.formattedName = name;
    p.sourceFile = QStringLiteral("/c.vcf");
    for (int i = 0; i < addresses; ++i)
        p.addresses.append({QString::number(i),
                            QStringLiteral("home"),
                            QStringLiteral("Street %1").arg(i),
                            QStringLiteral("City"),
                            {},
                            {},
                            {}});
    for (int i = 0; i < emails; ++i)
        p.emails.append({QString::number(i), {}, QStringLiteral("m%1@example.com").arg(i)});
    return p;
}

QList<Person> people()
{
    QList<Person> list = {person(QStringLiteral("<b>Ann</b> & \"Q\""), 2, 1),
                          person(QStringLiteral("Bob"), 1, 2)};
    // Both people name the same source file, so the card index is what sets their places in it
    // apart.
    list[1].cardIndex = 1;
    return list;
}

} // namespace

class PeoplePickerViewTest : public VelkTest {};

TEST_F(PeoplePickerViewTest, ShowsEachPersonWithTheChosenPropertyAsPlainText)
{
    PeoplePickerView addresses(PersonProperty::Address);
    addresses.setPeople(people());
    ASSERT_EQ(addresses.topLevelItemCount(), 2);
    // The name contains markup and must come back character for character.
    EXPECT_EQ(addresses.topLevelItem(0)->text(0), QStringLiteral("<b>Ann</b> & \"Q\""));
    ASSERT_EQ(addresses.topLevelItem(0)->childCount(), 2);
    // The empty address fields leave no stray commas: only street and city appear.
    EXPECT_EQ(addresses.topLevelItem(0)->child(1)->text(0), QStringLiteral("Street 1, City"));

    PeoplePickerView mail(PersonProperty::Email);
    mail.setPeople(people());
    ASSERT_EQ(mail.topLevelItem(1)->childCount(), 2);
    EXPECT_EQ(mail.topLevelItem(1)->child(1)->text(0), QStringLiteral("m1@example.com"));
}

TEST_F(PeoplePickerViewTest, TickingAValueTicksItsPersonAndTickingAPersonTicksOrClearsItsValues)
{
    PeoplePickerView picker(PersonProperty::Address);
    picker.setPeople(people());
    EXPECT_TRUE(picker.selectedRecords().isEmpty());
    picker.setValueSelected(0, 1, true);
    // Ticking one value must not tick its neighbour, Street 0.
    EXPECT_EQ(picker.selectedValues(), QStringList({"Street 1, City"}));
    picker.setValueSelected(0, 0, true);
    picker.setPersonSelected(1, true);
    const QList<Person> chosen = picker.selectedRecords();
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(picker.selectedIdentifiersForRecord(chosen[0]), QStringList({"0", "1"}));
    EXPECT_EQ(picker.selectedIdentifiersForRecord(chosen[1]), QStringList({"0"}));
    // Values follow the order of the list, not that of the ticks: Street 1 was ticked before
    // Street 0. Bob's equal text is kept as a third entry and not merged with Ann's.
    EXPECT_EQ(picker.selectedValues(), QStringList({"Street 0, City", "Street 1, City", "Street 0, City"}));
    // A value unticked again leaves its person ticked.
    picker.setValueSelected(1, 0, false);
    EXPECT_EQ(picker.selectedRecords().size(), 2);
    // chosen was taken before the untick, yet the answer reflects the current ticks, so the record
    // serves only to find the person.
    EXPECT_TRUE(picker.selectedIdentifiersForRecord(chosen[1]).isEmpty());

    picker.setPersonSelected(0, false);
    EXPECT_EQ(picker.selectedRecords().size(), 1);
    // Ann's two values go with her tick, and Bob's only value was cleared above, so one ticked
    // person remains without any value.
    EXPECT_TRUE(picker.selectedValues().isEmpty());
}

TEST_F(PeoplePickerViewTest, TheSpaceKeyTicksTheCurrentValue)
{
    PeoplePickerView picker(PersonProperty::Address);
    picker.resize(400, 300);
    picker.setPeople(people());
    picker.show();
    // The window has to be on screen before it is given the focus and the key press.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    picker.setFocus();
    // Making an item current does not tick it; the key press has to do that.
    picker.setCurrentItem(picker.topLevelItem(1)->child(0));
    QTest::keyClick(&picker, Qt::Key_Space);
    // Only the value was ticked, and its person has to follow.
    ASSERT_EQ(picker.selectedRecords().size(), 1);
    EXPECT_EQ(picker.selectedRecords()[0].formattedName, QStringLiteral("Bob"));
    EXPECT_EQ(picker.selectedIdentifiersForRecord(picker.selectedRecords()[0]), QStringList({"0"}));
}
