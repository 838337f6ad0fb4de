/*
 * Drives the mailing-list windows through real button clicks and then checks the stored lists, the
 * current recipient texts, the fields on screen and the alerts raised. A test typically prepares
 * lists, contact cards or a stored recipient text first, then opens a document's recipient sheet,
 * and from there the save popover, the saved-lists window or the contact picker. The order
 * matters, since the windows are expected to show what was stored before they opened. Results are
 * mostly read twice, from storage and from the widgets, so that a change reaching only one of them
 * is noticed.
 */
#include "PublishTestSupport.h"

#include "platform/Popover.h"
#include "platform/contacts/PeoplePickerView.h"
#include "publish/mail/DocumentMailSending.h"
#include "publish/mail/MailListWindowController.h"
#include "publish/mail/MailRecipientWindowController.h"
#include "publish/mail/MailingLists.h"
#include "publish/mail/PopOverViewController.h"
#include "publish/mail/SavedMailingListWindowController.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidgetItem>

// The named mailing lists kept beside the recipients sheets, and the contacts of the vCard files added to
// the current set of every open document.
namespace {

using MailingLists::SavedList;
using MailingLists::Texts;

// Checks the shape of a generated name and not its value, so tests that save at the present moment
// don't depend on the clock. "Dec 30 2024 03:04 PM" matches; a one-digit day or hour, or a 24-hour
// time without AM or PM, does not.
const QRegularExpression kStampedName(QStringLiteral("^[A-Z][a-z]{2} \\d\\d \\d{4} \\d\\d:\\d\\d [AP]M$"));

// Points XDG_DATA_HOME into the test's home folder for the length of each test, and offers helpers
// that reach the windows the way a user does. The helpers hand out references to windows they do
// not own.
class MailingListsTest : public PublishTest {
protected:
    void SetUp() override
    {
        // The base class goes first because the data home set below is built from homePath().
        // TearDown runs the opposite way, putting the variable back before the base class cleans
        // up.
        PublishTest::SetUp();
        m_previousDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", homePath().toUtf8());
    }
    void TearDown() override
    {
        qputenv("XDG_DATA_HOME", m_previousDataHome);
        PublishTest::TearDown();
    }

    static MailRecipientWindowController& openSheet(SKTDocument& document)
    {
        // The method is invoked by its name in a string, so renaming it would still compile and
        // only fail when the test runs. For an object living in the calling thread the call is
        // direct, which is why the controller can be fetched on the next line.
        QMetaObject::invokeMethod(&publishing(document).sending(), "showSendMailWindow");
        return *publishing(document).sending().recipientController();
    }

    // Replaces the whole content of the three fields, so a member left as {} clears its field.
    // This only edits the sheet; storing takes a further click.
    static void type(MailRecipientWindowController& sheet, const Texts& texts)
    {
        sheet.toFieldTextView()->setPlainText(texts.to);
        sheet.ccFieldTextView()->setPlainText(texts.cc);
        sheet.bccFieldTextView()->setPlainText(texts.bcc);
    }

    // Uses EXPECT for each field, so one run reports every field that differs and not just the
    // first.
    static void expectTexts(MailRecipientWindowController& sheet, const Texts& texts)
    {
        EXPECT_EQ(sheet.toFieldTextView()->toPlainText(), texts.to);
        EXPECT_EQ(sheet.ccFieldTextView()->toPlainText(), texts.cc);
        EXPECT_EQ(sheet.bccFieldTextView()->toPlainText(), texts.bcc);
    }

    // Saves what the sheet shows through its popover, the popover's name field set to `name` when given.
    static void saveList(MailRecipientWindowController& sheet, const QString* name = nullptr)
    {
        // A null `name` keeps whatever name the popover offers, while a pointer to an empty string
        // clears the field. The two cases are distinct and the first test uses both.
        QTest::mouseClick(sheet.saveMailingListButton(), Qt::LeftButton);
        // A failed ASSERT returns from this helper only, and the calling test carries on. It also
        // requires the helper to return void.
        ASSERT_NE(sheet.popOverViewController(), nullptr);
        EXPECT_TRUE(sheet.myPopover()->isVisible());
        if (name)
            sheet.popOverViewController()->mailingListTitleTextField()->setText(*name);
        QTest::mouseClick(sheet.popOverViewController()->saveMailingListButton(), Qt::LeftButton);
    }

    static void storeLists(const QList<SavedList>& lists) { MailingLists::storeSavedLists(lists); }

    static SavedMailingListWindowController& openSavedLists(MailRecipientWindowController& sheet)
    {
        QTest::mouseClick(sheet.savedMailingListsButton(), Qt::LeftButton);
        SavedMailingListWindowController* window = sheet.savedMailingListViewController();
        // EXPECT is used because ASSERT cannot appear in a function that returns a value.
        EXPECT_TRUE(window && window->isVisible());
        return *window;
    }

    // Puts the cards into one file in the contacts folder under the test home, replacing earlier
    // content. The tests call it before opening the picker, which then lists these contacts.
    void writeCards(const QByteArray& cards)
    {
        const QString path = QDir(homePath()).filePath(QStringLiteral("contacts/people.vcf"));
        // QFile::open does not create missing folders, so the folder has to exist first.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The text is flushed and the file closed when `file` goes out of scope, so the data is on
        // disk once the helper returns.
        file.write(cards);
    }

    static MailListWindowController& openPicker(MailRecipientWindowController& sheet)
    {
        QTest::mouseClick(sheet.contactsButton(), Qt::LeftButton);
        MailListWindowController* picker = sheet.mailListTableViewController();
        EXPECT_TRUE(picker && picker->isVisible());
        return *picker;
    }

    // Contacts are the top-level rows and their addresses the child rows. The result is flat, in
    // display order: a contact with two addresses followed by one with a single address gives
    // three entries.
    static QStringList listedAddresses(PeoplePickerView& view)
    {
        QStringList addresses;
        for (int i = 0; i < view.topLevelItemCount(); ++i)
            for (int j = 0; j < view.topLevelItem(i)->childCount(); ++j)
                addresses.append(view.topLevelItem(i)->child(j)->text(0));
        return addresses;
    }

private:
    QByteArray m_previousDataHome;
};

} // namespace

// Saves the same texts three times: with the offered name, with a typed one and with the name
// field emptied. The last must fall back to a time stamp, and the list stored beforehand must stay
// in first place.
TEST_F(MailingListsTest, SavingAppendsTheShownTextsUnderTheTypedNameOrATimeStamp)
{
    storeLists({{{QStringLiteral("old@x"), {}, {}}, QStringLiteral("Old")}});
    SKTDocument& document = newDocument();
    MailRecipientWindowController& sheet = openSheet(document);
    const Texts texts{QStringLiteral("a@x"), QStringLiteral("c@x"), QStringLiteral("b@x")};
    type(sheet, texts);
    EXPECT_TRUE(kStampedName.match(sheet.createMailingListName()).hasMatch());

    saveList(sheet);
    const QString typed = QStringLiteral("Customers");
    saveList(sheet, &typed);
    const QString emptied;
    saveList(sheet, &emptied);

    const QList<SavedList> lists = MailingLists::savedLists();
    ASSERT_EQ(lists.size(), 4);
    EXPECT_EQ(lists[0].title, QStringLiteral("Old"));
    for (const SavedList& list : lists.mid(1)) {
        EXPECT_EQ(list.texts.to, texts.to);
        EXPECT_EQ(list.texts.cc, texts.cc);
        EXPECT_EQ(list.texts.bcc, texts.bcc);
    }
    // The stamp is only as fine as a minute, so this title and that of lists[3] will usually be
    // equal. The count of four shows that equal titles do not replace each other.
    EXPECT_TRUE(kStampedName.match(lists[1].title).hasMatch()) << lists[1].title.toStdString();
    EXPECT_EQ(lists[2].title, typed);
    EXPECT_TRUE(kStampedName.match(lists[3].title).hasMatch());
    // The test never presses this button, yet its text has changed and the current set holds the
    // typed texts: saving a named list also makes it the current one.
    EXPECT_EQ(sheet.saveAsDefaultButton()->text(), QStringLiteral("Saved!"));
    EXPECT_EQ(MailingLists::current().bcc, QStringLiteral("b@x"));
}

TEST_F(MailingListsTest, TheListNameHasTheCalendarYear)
{
    // The last Monday of 2024 lies in the first week of 2025.
    EXPECT_EQ(MailingLists::listName(QDateTime(QDate(2024, 12, 30), QTime(15, 4))),
              QStringLiteral("Dec 30 2024 03:04 PM"));
}

// Keeps one window open throughout, so each check also covers how that window refreshes after a
// change.
TEST_F(MailingListsTest, TheSavedListsWindowUpdatesDeletesAndFollowsNewLists)
{
    storeLists({{{QStringLiteral("a@x"), {}, {}}, QStringLiteral("First")},
                {{QStringLiteral("b@x"), QStringLiteral("c@x"), {}}, QStringLiteral("Second")}});
    SKTDocument& document = newDocument();
    MailRecipientWindowController& sheet = openSheet(document);
    SavedMailingListWindowController& window = openSavedLists(sheet);
    ASSERT_EQ(window.tableView()->count(), 2);
    EXPECT_EQ(window.tableView()->item(1)->text(), QStringLiteral("Second"));
    EXPECT_EQ(window.tableView()->item(1)->sizeHint().height(), 50);
    // The fields already show the first list although no row counts as chosen, so filled fields
    // alone must not be enough for an update or a delete.
    EXPECT_EQ(window.listNameTextField()->text(), QStringLiteral("First"));

    // Without a chosen row nothing is stored.
    window.toTextView()->setPlainText(QStringLiteral("lost@x"));
    QTest::mouseClick(window.updateMailingListButton(), Qt::LeftButton);
    QTest::mouseClick(window.deleteRecordButton(), Qt::LeftButton);
    EXPECT_EQ(MailingLists::savedLists().size(), 2);
    EXPECT_EQ(MailingLists::savedLists()[0].texts.to, QStringLiteral("a@x"));

    // Choosing a row loads its list into the fields, so this has to come before the edits, which
    // it would otherwise overwrite.
    window.tableView()->setCurrentRow(1);
    EXPECT_EQ(window.ccTextView()->toPlainText(), QStringLiteral("c@x"));
    window.listNameTextField()->setText(QStringLiteral("Renamed"));
    window.toTextView()->setPlainText(QStringLiteral("b@x,d@x"));
    QTest::mouseClick(window.updateMailingListButton(), Qt::LeftButton);
    ASSERT_EQ(MailingLists::savedLists().size(), 2);
    EXPECT_EQ(MailingLists::savedLists()[1].title, QStringLiteral("Renamed"));
    EXPECT_EQ(MailingLists::savedLists()[1].texts.to, QStringLiteral("b@x,d@x"));
    // The update must leave the row chosen, because the later check that a refresh keeps it builds
    // on this.
    EXPECT_EQ(window.tableView()->currentRow(), 1);
    EXPECT_EQ(window.tableView()->item(1)->text(), QStringLiteral("Renamed"));

    // A list saved from the sheet shows up at once, the chosen row kept.
    type(sheet, {QStringLiteral("e@x"), {}, {}});
    const QString name = QStringLiteral("Third");
    saveList(sheet, &name);
    ASSERT_EQ(window.tableView()->count(), 3);
    EXPECT_EQ(window.tableView()->item(2)->text(), name);
    EXPECT_EQ(window.listNameTextField()->text(), QStringLiteral("Renamed"));

    // Deleting empties the name field even while other lists remain, so row 0 is chosen afresh on
    // each pass. The counts go 2, 1, 0.
    for (int left = 3; left > 0; --left) {
        window.tableView()->setCurrentRow(0);
        QTest::mouseClick(window.deleteRecordButton(), Qt::LeftButton);
        EXPECT_EQ(window.tableView()->count(), left - 1);
        EXPECT_TRUE(window.listNameTextField()->text().isEmpty());
    }
    EXPECT_TRUE(MailingLists::savedLists().isEmpty());
    for (QPlainTextEdit* view : {window.toTextView(), window.ccTextView(), window.bccTextView()})
        EXPECT_TRUE(view->toPlainText().isEmpty());
}

TEST_F(MailingListsTest, UseAsCurrentReachesTheSheetsOfEveryOpenDocument)
{
    storeLists({{{QStringLiteral("a@x"), QStringLiteral("c@x"), QStringLiteral("b@x")}, QStringLiteral("Team")}});
    SKTDocument& first = newDocument(QStringLiteral("first"));
    SKTDocument& second = newDocument(QStringLiteral("second"));
    MailRecipientWindowController& otherSheet = openSheet(second);
    // The sheet is closed before the list is applied, so the test shows that a closed sheet
    // receives the texts too. The controller must outlive close(), since `otherSheet` is read
    // again below.
    otherSheet.close();
    MailRecipientWindowController& sheet = openSheet(first);
    SavedMailingListWindowController& window = openSavedLists(sheet);
    window.tableView()->setCurrentRow(0);
    QTest::mouseClick(window.selectMailingListButton(), Qt::LeftButton);

    const Texts expected{QStringLiteral("a@x"), QStringLiteral("c@x"), QStringLiteral("b@x")};
    expectTexts(sheet, expected);
    expectTexts(otherSheet, expected);
    EXPECT_EQ(MailingLists::current().cc, QStringLiteral("c@x"));
}

// Three starting texts cover the separator: "a@x" gains a comma before the new address, "a@x,"
// gets no second one, and an empty text gets no leading one. The result ends in a comma in all
// three cases, ready for the next address.
TEST_F(MailingListsTest, PickedAddressesJoinTheStoredTextWithOneComma)
{
    writeCards("BEGIN:VCARD\nVERSION:3.0\nFN:Bea\nEMAIL:b@x\nEND:VCARD\n");
    for (const char* stored : {"a@x", "a@x,", ""}) {
        SCOPED_TRACE(stored);
        // Alerts add up over the passes, so they are cleared for the count of one below to hold
        // each time.
        alerts.clear();
        UserDefaults::standard().setObject(QString::fromLatin1(stored), MailingLists::kToKey);
        SKTDocument& document = newDocument(QString::fromLatin1(stored));
        MailRecipientWindowController& sheet = openSheet(document);
        MailListWindowController& picker = openPicker(sheet);
        // The arguments are the contact's position and the position of the address within that
        // contact, both counted from zero.
        picker.peoplePickerView()->setValueSelected(0, 0, true);
        QTest::mouseClick(picker.toButton(), Qt::LeftButton);
        const QString expected = *stored ? QStringLiteral("a@x,b@x,") : QStringLiteral("b@x,");
        EXPECT_EQ(UserDefaults::standard().stringForKey(MailingLists::kToKey), expected);
        EXPECT_EQ(sheet.toFieldTextView()->toPlainText(), expected);
        ASSERT_EQ(alerts.records().size(), 1);
        EXPECT_EQ(alerts.records()[0].informative, QStringLiteral("TO: mailing list saved"));
        sheet.close();
    }
}

TEST_F(MailingListsTest, AddressesTypedButNotStoredAreKeptWhenContactsAreAdded)
{
    writeCards("BEGIN:VCARD\nVERSION:3.0\nFN:Bea\nEMAIL:b@x\nEND:VCARD\n");
    SKTDocument& document = newDocument();
    MailRecipientWindowController& sheet = openSheet(document);
    type(sheet, {QStringLiteral("typed@x"), QStringLiteral("cc@x"), {}});
    MailListWindowController& picker = openPicker(sheet);
    picker.peoplePickerView()->setValueSelected(0, 0, true);
    QTest::mouseClick(picker.bccButton(), Qt::LeftButton);
    // Only the Bcc field may change. Refilling all three fields from storage after the pick would
    // lose the To and Cc texts, which were typed but never stored.
    expectTexts(sheet, {QStringLiteral("typed@x"), QStringLiteral("cc@x"), QStringLiteral("b@x,")});
    EXPECT_EQ(alerts.records()[0].informative, QStringLiteral("BCC: mailing list saved"));
}

TEST_F(MailingListsTest, TheVCardPickerListsOneRowPerAddressAndAddsThePickedOnes)
{
    writeCards("BEGIN:VCARD\nVERSION:3.0\nFN:Ann\nEMAIL;TYPE=work:ann@x.test\nEMAIL;TYPE=home:ann.home@x.t\n"
               " est\nEND:VCARD\n"
               "BEGIN:VCARD\nVERSION:3.0\nFN:Bob\nEMAIL:bob@x.test\nEND:VCARD\n"
               "BEGIN:VCARD\nVERSION:3.0\nFN:Cid\nEMAIL:cid@x.test\nEND:VCARD\n");
    SKTDocument& document = newDocument();
    MailRecipientWindowController& sheet = openSheet(document);
    MailListWindowController& picker = openPicker(sheet);
    PeoplePickerView& view = *picker.peoplePickerView();
    EXPECT_EQ(listedAddresses(view), (QStringList{QStringLiteral("ann@x.test"), QStringLiteral("ann.home@x.test"),
                                                  QStringLiteral("bob@x.test"), QStringLiteral("cid@x.test")}));

    QTest::mouseClick(picker.ccButton(), Qt::LeftButton);
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records()[0].message, QStringLiteral("No email selected"));
    EXPECT_EQ(alerts.records()[0].informative,
              QStringLiteral("Please select email addresses you wish to save into the mailing list"));
    // An invalid value means the key was never written, which is stricter than finding an empty
    // text.
    EXPECT_FALSE(UserDefaults::standard().objectForKey(MailingLists::kCcKey).isValid());

    // Picks Ann's second address and Cid's only one, passing over Bob, so the selection is neither
    // a whole contact nor a run of neighbouring rows. The addresses are then stored in list order.
    view.setValueSelected(0, 1, true);
    view.setValueSelected(2, 0, true);
    QTest::mouseClick(picker.ccButton(), Qt::LeftButton);
    ASSERT_EQ(alerts.records().size(), 2);
    EXPECT_EQ(alerts.records()[1].message, QStringLiteral("Selected contacts have been added"));
    EXPECT_EQ(alerts.records()[1].informative, QStringLiteral("CC: mailing list saved"));
    EXPECT_EQ(sheet.ccFieldTextView()->toPlainText(), QStringLiteral("ann.home@x.test,cid@x.test,"));
}

// Starts without any contact file, so the row count and the number in the notes can be seen going
// from 0 to 1.
TEST_F(MailingListsTest, ChosenVCardFilesJoinTheListedContacts)
{
    SKTDocument& document = newDocument();
    MailRecipientWindowController& sheet = openSheet(document);
    MailListWindowController& picker = openPicker(sheet);
    EXPECT_EQ(picker.peoplePickerView()->topLevelItemCount(), 0);
    EXPECT_TRUE(picker.notesLabel()->text().startsWith(QStringLiteral("0 e-mail addresses in the contact files of")));

    const QString elsewhere = pathInHome(QStringLiteral("Downloads/club.vcf"));
    QDir().mkpath(QFileInfo(elsewhere).path());
    QFile file(elsewhere);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("BEGIN:VCARD\nVERSION:3.0\nFN:Dee\nEMAIL:dee@x.test\nEND:VCARD\n");
    // Closed by hand because `file` stays in scope until the test ends, and the picker has to read
    // the complete text before that.
    file.close();
    // The answer of the file panel is set before the click that asks for it. The second path is
    // never created, so one choice mixes a readable file with an unreadable one: the first must
    // still be added and the second named in a single alert.
    panels.choose({elsewhere, pathInHome(QStringLiteral("Downloads/missing.vcf"))});
    QTest::mouseClick(picker.addContactFilesButton(), Qt::LeftButton);

    EXPECT_EQ(listedAddresses(*picker.peoplePickerView()), QStringList{QStringLiteral("dee@x.test")});
    EXPECT_TRUE(picker.notesLabel()->text().startsWith(QStringLiteral("1 e-mail addresses")));
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records()[0].message, QStringLiteral("Some contact files were not read"));
    EXPECT_TRUE(alerts.records()[0].informative.contains(QStringLiteral("missing.vcf")));
}
