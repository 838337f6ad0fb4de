/*
 * Drives the contacts sheet as a user would, by ticking rows, clicking buttons and pressing keys,
 * then checks the merge records, the alerts and the state of the sheet. Each test starts from a
 * folder whose one contact file holds two people, the first with two addresses and the second with
 * one. Data runs from that file through the store into the picker, and from the ticked addresses
 * into the list behind selectedContactRecords(), which outlives the sheet. Reading ends after the
 * sheet is shown, so tests wait for isReading() to turn false before they tick or save.
 */
#include "print/ContactViewController.h"
#include "platform/contacts/ContactStore.h"
#include "platform/contacts/PeoplePickerView.h"
#include "print/MergeRecords.h"
#include "support/VelkTest.h"
#include "support/WaitUntil.h"
#include "window/SKTWindowController.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// The contacts sheet: people and addresses ticked in the picker become merge records.

namespace {

// The preferred e-mail comes second, and the honorific sits in the fourth part of N, apart from
// TITLE, so a test can tell which value a record takes.
const QByteArray kAnn =
    "BEGIN:VCARD\nVERSION:3.0\nUID:42\nN:Last;First;;Dr.;\nTITLE:Boss\nORG:Acme\n"
    "EMAIL:stored-first@example.com\nEMAIL;TYPE=pref:preferred@example.com\nTEL:555\n"
    "ADR;TYPE=home:;;1 Main St;Springfield;IL;62701;USA\nADR;TYPE=work:;;2 High St;Shelbyville;;;\n"
    "END:VCARD\n";
// Neither card has an FN line, so the name in the picker has to come from N: family name Bob and
// given name Bobby are listed as "Bobby Bob".
const QByteArray kBob =
    "BEGIN:VCARD\nVERSION:4.0\nUID:7\nN:Bob;Bobby;;;\nADR:;;3 Low St;Ogdenville;;;\nEND:VCARD\n";

// Makes the folders of the path first, since QFile::open creates a file but no folder. A failed
// ASSERT_TRUE leaves this helper alone; the calling test goes on.
void write(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

} // namespace

// GoogleTest builds a new fixture for each test, so the sheet, the window and the list of sent
// actions start afresh. The merge records and the action sender are shared beyond the fixture and
// are reset by hand at both ends.
class ContactViewControllerTest : public VelkTest {
protected:
    void SetUp() override
    {
        VelkTest::SetUp();
        folder = pathInHome(QStringLiteral("contacts"));
        write(QDir(folder).filePath(QStringLiteral("people.vcf")), kAnn + kBob);
        selectedContactRecords().clear();
        SKTWindowController::setActionSender([this](const QString& action) { sent.append(action); });
        window.resize(800, 600);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override
    {
        // The sender holds a pointer to this fixture, so it has to go before the fixture does, or
        // a later action would write to a list that no longer exists.
        SKTWindowController::setActionSender({});
        selectedContactRecords().clear();
        VelkTest::TearDown();
    }

    // The sheet opened, its people listed.
    ContactViewController& openSheet()
    {
        ContactViewController& contacts = openSheetWhileReading();
        // EXPECT and not ASSERT, because a failed ASSERT returns without a value and this function
        // must return a reference. A timeout is recorded as a failure and the sheet is still
        // handed back.
        EXPECT_TRUE(waitUntil([&] { return !contacts.isReading(); }));
        return contacts;
    }
    ContactViewController& openSheetWhileReading()
    {
        // Built on first use and kept, so a second opening in the same test meets the same
        // controller and what it remembers, such as files added earlier.
        if (!sheet)
            sheet = std::make_unique<ContactViewController>(store, &window);
        sheet->showSheet();
        return *sheet;
    }

    // Call it after openSheet(): sheet is null before the first opening, and the button is
    // disabled during reading, when a click would do nothing.
    void save() { QTest::mouseClick(sheet->saveContactsButton(), Qt::LeftButton); }

    // A contact file in the folder larger than any is read: answers its path.
    QString hugeContactFile() const
    {
        const QString huge = QDir(folder).filePath(QStringLiteral("huge.vcf"));
        write(huge, kBob);
        QFile file(huge);
        // The file grows to 52,428,800 bytes with Bob's card still at its start. Were it read, one
        // more person would be listed, so the row count shows that it was skipped.
        EXPECT_TRUE(file.resize(50LL * 1024 * 1024));
        return huge;
    }

    QString folder;
    ContactStore store{pathInHome(QStringLiteral("contacts"))};
    QWidget window;
    // Declared after store and window, so it is destroyed before the two objects it was built
    // with.
    std::unique_ptr<ContactViewController> sheet;
    QStringList sent;
};

TEST_F(ContactViewControllerTest, TheSheetIsAWindowModalSheetWithoutTitleShowingThePeopleAndTheirAddresses)
{
    ContactViewController& contacts = openSheet();
    EXPECT_TRUE(contacts.isVisible());
    EXPECT_EQ(contacts.windowModality(), Qt::WindowModal);
    EXPECT_EQ(contacts.windowTitle(), QString());
    PeoplePickerView* picker = contacts.findChild<PeoplePickerView*>(QStringLiteral("peoplePickerView"));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->displayedProperty(), PersonProperty::Address);
    ASSERT_EQ(picker->topLevelItemCount(), 2);
    EXPECT_EQ(picker->topLevelItem(0)->childCount(), 2);
    EXPECT_NE(contacts.findChild<QLabel*>(QStringLiteral("notesLabel")), nullptr);
    EXPECT_TRUE(alerts.messages().isEmpty());
}

TEST_F(ContactViewControllerTest, TwoChosenAddressesGiveTwoNumberedRecordsOfThePersonsFirstValues)
{
    ContactViewController& contacts = openSheet();
    // The first number is the person's row, the second the address within that person, both
    // counted from 0.
    contacts.peoplePickerView()->setValueSelected(0, 0, true);
    contacts.peoplePickerView()->setValueSelected(0, 1, true);
    // The answer is set before the click, because the alert comes up while the save is running.
    alerts.answer(QStringLiteral("Dismiss"));
    save();

    const QList<MergeRecord>& records = selectedContactRecords();
    ASSERT_EQ(records.size(), 2);
    const MergeRecord expected = {
        {"[UNIQUE_CONTACT_ID]", "42"},
        {"[FIRST_NAME]", "First"},
        {"[LAST_NAME]", "Last"},
        {"[COMPANY_NAME]", "Acme"},
        {"[TITLE]", "Dr."},
        {"[JOB_TITLE]", "Boss"},
        {"[EMAIL]", "stored-first@example.com"},
        {"[PHONE]", "555"},
        {"[STREET]", "1 Main St"},
        {"[CITY]", "Springfield"},
        {"[STATE]", "IL"},
        {"[ZIPCODE]", "62701"},
        {"[COUNTRY]", "USA"},
        {"Address_Number", "0"},
    };
    // Comparing whole records catches a key too many as well as a wrong value.
    EXPECT_EQ(records[0], expected);
    // An address part the card leaves out leaves its key out.
    EXPECT_EQ(records[1].value("Address_Number"), "1");
    // Split at its semicolons, this ADR gives two empty parts, "2 High St", "Shelbyville", and
    // three empty parts for state, postcode and country.
    EXPECT_EQ(records[1].value("[CITY]"), "Shelbyville");
    EXPECT_FALSE(records[1].contains("[STATE]"));
    EXPECT_FALSE(records[1].contains("[COUNTRY]"));
    EXPECT_EQ(records[1].value("[EMAIL]"), "stored-first@example.com");

    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records()[0].message, QStringLiteral("2 records selected"));
    EXPECT_EQ(alerts.records()[0].informative, QStringLiteral("Now ready to generate personalized designs."));
    EXPECT_EQ(alerts.records()[0].buttons, QStringList({"Generate", "Dismiss"}));
    EXPECT_FALSE(contacts.isVisible());
    EXPECT_TRUE(sent.isEmpty());
}

// An address keeps its number, its place on the card, whichever other addresses of the person are chosen:
// its copy keeps its name from one merge to the next.
TEST_F(ContactViewControllerTest, AnAddressIsNumberedByItsPlaceOnTheCard)
{
    ContactViewController& contacts = openSheet();
    contacts.peoplePickerView()->setValueSelected(0, 1, true);
    alerts.answer(QStringLiteral("Dismiss"));
    save();
    ASSERT_EQ(selectedContactRecords().size(), 1);
    EXPECT_EQ(selectedContactRecords()[0].value("[CITY]"), "Shelbyville");
    EXPECT_EQ(selectedContactRecords()[0].value("Address_Number"), "1");
}

TEST_F(ContactViewControllerTest, GenerateSendsTheGenerationAlongTheResponderChain)
{
    ContactViewController& contacts = openSheet();
    contacts.peoplePickerView()->setValueSelected(1, 0, true);
    alerts.answer(QStringLiteral("Generate"));
    save();
    // The records stay in the shared list after the action is sent, ready for whatever handles it.
    EXPECT_EQ(sent, QStringList({"populatePersonalizedDocuments"}));
    ASSERT_EQ(selectedContactRecords().size(), 1);
    EXPECT_EQ(selectedContactRecords()[0].value("[LAST_NAME]"), "Bob");
}

TEST_F(ContactViewControllerTest, APersonWithoutAChosenAddressGivesNoRecord)
{
    ContactViewController& contacts = openSheet();
    contacts.peoplePickerView()->setPersonSelected(0, true);
    // Ticking a person ticks its addresses too, so both are unticked again here.
    contacts.peoplePickerView()->setValueSelected(0, 0, false);
    contacts.peoplePickerView()->setValueSelected(0, 1, false);
    alerts.answer(QStringLiteral("Dismiss"));
    save();
    EXPECT_TRUE(selectedContactRecords().isEmpty());
    // This is not the refusal "No contact selected": the ticked person still counts as a choice,
    // though it yields no record.
    EXPECT_EQ(alerts.messages(), QStringList({"0 records selected"}));
}

TEST_F(ContactViewControllerTest, ChoosingNobodyIsRefusedAndEmptiesTheRecordsOfAnEarlierSave)
{
    // Stands for a previous save, so that an empty list afterwards proves it was cleared and not
    // merely left unfilled.
    selectedContactRecords() = {MergeRecord{{"[FIRST_NAME]", "Earlier"}}};
    ContactViewController& contacts = openSheet();
    save();
    EXPECT_TRUE(selectedContactRecords().isEmpty());
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records()[0].message, QStringLiteral("No contact selected"));
    EXPECT_EQ(alerts.records()[0].informative, QStringLiteral("Please select contacts you wish to save"));
    EXPECT_EQ(alerts.records()[0].buttons, QStringList({"OK"}));
    // A refused save leaves the sheet open, so the user can still choose somebody.
    EXPECT_TRUE(contacts.isVisible());
}

TEST_F(ContactViewControllerTest, ASheetCancelledWhileReadingNamesNoFileAfterItHasGone)
{
    const QString huge = hugeContactFile();
    ContactViewController& contacts = openSheetWhileReading();
    QTest::keyClick(&contacts, Qt::Key_Escape);
    EXPECT_FALSE(contacts.isVisible());
    // Hiding the sheet does not end the reading at once. The notice about skipped files could come
    // when reading ends, so looking for alerts before then would prove nothing.
    ASSERT_TRUE(waitUntil([&] { return !contacts.isReading(); }));
    EXPECT_TRUE(alerts.records().isEmpty()) << qPrintable(alerts.messages().join(u'|'));

    // The same controller reads again, and a single alert shows that the notice belongs to this
    // opening and not to the cancelled one.
    openSheet();
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records()[0].message, QStringLiteral("Some contact files were not read"));
}

TEST_F(ContactViewControllerTest, FilesAddedInTheSheetAreReadAndAHugeOneIsNamed)
{
    const QString huge = hugeContactFile();
    ContactViewController& contacts = openSheet();
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records()[0].message, QStringLiteral("Some contact files were not read"));
    EXPECT_TRUE(alerts.records()[0].informative.contains(huge));
    EXPECT_EQ(contacts.peoplePickerView()->topLevelItemCount(), 2);

    // Lies outside the contacts folder and has the longer extension, so it can be listed only by
    // being added through the panel.
    const QString added = pathInHome(QStringLiteral("elsewhere/more.vcard"));
    write(added, "BEGIN:VCARD\nVERSION:3.0\nFN:Cy\nN:Cy;;;;\nEND:VCARD\n");
    panels.choose({added});
    QTest::mouseClick(contacts.findChild<QPushButton*>(QStringLiteral("addContactFilesButton")),
                      Qt::LeftButton);
    EXPECT_EQ(panels.lastAllowedTypes(), QStringList({"vcf", "vcard"}));
    ASSERT_TRUE(waitUntil([&] { return !contacts.isReading(); }));
    ASSERT_EQ(contacts.peoplePickerView()->topLevelItemCount(), 3);
    EXPECT_EQ(contacts.peoplePickerView()->topLevelItem(2)->text(0), QStringLiteral("Cy"));
    // The added file stays for the next opening of the sheet.
    contacts.cancelModalSheet();
    EXPECT_FALSE(contacts.isVisible());
    openSheet();
    EXPECT_EQ(contacts.peoplePickerView()->topLevelItemCount(), 3);
}

// A thousand people must not keep the sheet from showing: it opens at once and lists them once they are read.
TEST_F(ContactViewControllerTest, TheSheetShowsBeforeTheContactFilesAreReadAndListsThemAfter)
{
    // The files go into a subfolder, which the reading must enter too. Numbers are padded to two
    // digits, "02.vcf" before "10.vcf", so that the order of names is also the order of numbers.
    for (int i = 0; i < 30; ++i)
        write(QDir(folder).filePath(QStringLiteral("more/%1.vcf").arg(i, 2, 10, QLatin1Char('0'))),
              QStringLiteral("BEGIN:VCARD\nVERSION:3.0\nFN:P%1\nADR:;;%1 Elm St;Town;;;\nEND:VCARD\n")
                  .arg(i)
                  .toUtf8());
    ContactViewController& contacts = openSheetWhileReading();
    // These checks come before any wait, while the reading is still under way: the sheet is up,
    // but it has no rows and nothing to save.
    EXPECT_TRUE(contacts.isVisible());
    EXPECT_TRUE(contacts.isReading());
    EXPECT_EQ(contacts.peoplePickerView()->topLevelItemCount(), 0);
    EXPECT_FALSE(contacts.saveContactsButton()->isEnabled());
    EXPECT_EQ(contacts.notesLabel()->text(),
              QStringLiteral("Reading the contact files of %1...").arg(folder));

    ASSERT_TRUE(waitUntil([&] { return !contacts.isReading(); }));
    // 30 people from the new files and the 2 of people.vcf, which follow them in rows 30 and 31.
    EXPECT_EQ(contacts.peoplePickerView()->topLevelItemCount(), 32);
    EXPECT_EQ(contacts.peoplePickerView()->topLevelItem(0)->text(0), QStringLiteral("P0"));
    EXPECT_EQ(contacts.peoplePickerView()->topLevelItem(29)->text(0), QStringLiteral("P29"));
    EXPECT_TRUE(contacts.saveContactsButton()->isEnabled());
    EXPECT_TRUE(contacts.peoplePickerView()->isEnabled());
    EXPECT_EQ(contacts.notesLabel()->text(),
              QStringLiteral("32 people in the contact files of %1").arg(folder));
    EXPECT_TRUE(alerts.messages().isEmpty());
}

// Ctrl+A, Space ticks everybody and every address, as in any list; Space again unticks them; a person ticked
// alone brings its addresses.
TEST_F(ContactViewControllerTest, SpaceTicksEverySelectedRowAndAPersonBringsItsAddresses)
{
    ContactViewController& contacts = openSheet();
    PeoplePickerView* picker = contacts.peoplePickerView();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&contacts));
    picker->setFocus();
    // Gives the text of each ticked row and an empty string for each other one, people and
    // addresses in display order. A partly checked person counts as unticked.
    const auto ticked = [picker] {
        QStringList rows;
        for (int i = 0; i < picker->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* person = picker->topLevelItem(i);
            rows.append(person->checkState(0) == Qt::Checked ? person->text(0) : QString());
            for (int j = 0; j < person->childCount(); ++j)
                rows.append(person->child(j)->checkState(0) == Qt::Checked ? person->child(j)->text(0)
                                                                           : QString());
        }
        return rows.join(u'|');
    };
    const QString everybody = QStringLiteral("First Last|1 Main St, Springfield IL 62701, USA|2 High St, "
                                             "Shelbyville|Bobby Bob|3 Low St, Ogdenville");

    QTest::keyClick(picker, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(picker, Qt::Key_Space);
    EXPECT_EQ(ticked(), everybody) << ticked().toStdString();
    QTest::keyClick(picker, Qt::Key_Space);
    // Five rows, two people and three addresses, joined when all are empty leave just the four
    // separators.
    EXPECT_EQ(ticked(), QStringLiteral("||||")) << ticked().toStdString();

    // The two people alone, chosen with the mouse: their addresses come with them.
    QTest::mouseClick(picker->viewport(), Qt::LeftButton, {},
                      picker->visualItemRect(picker->topLevelItem(0)).center());
    // Control adds the second person to the selection; a plain click would replace the first.
    QTest::mouseClick(picker->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      picker->visualItemRect(picker->topLevelItem(1)).center());
    // No address row is selected, so the addresses ticked below can only have come with their
    // people.
    EXPECT_EQ(picker->selectedItems(),
              (QList<QTreeWidgetItem*>{picker->topLevelItem(0), picker->topLevelItem(1)}));
    // Selecting is not ticking: the clicks alone change no check box.
    EXPECT_EQ(ticked(), QStringLiteral("||||")) << ticked().toStdString();
    QTest::keyClick(picker, Qt::Key_Space);
    EXPECT_EQ(ticked(), everybody) << ticked().toStdString();

    alerts.answer(QStringLiteral("Dismiss"));
    save();
    // Records are counted by address, not by person: two for the first and one for the second make
    // 3.
    EXPECT_EQ(selectedContactRecords().size(), 3);
    EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("3 records selected")});
}
