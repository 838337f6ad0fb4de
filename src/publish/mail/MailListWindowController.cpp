/*
 * Lists the contacts' e-mail addresses and adds the ticked ones to the stored To, Cc or Bcc set.
 * The constructor leaves the list empty; populateContacts() fills it. The three grab methods
 * differ only in the key and message they hand to grabContacts(), which merges the addresses into
 * the settings and announces the change by notification. Contacts come from the shared store when
 * one is set, otherwise from the window's own.
 */
#include "publish/mail/MailListWindowController.h"

#include "platform/Alert.h"
#include "platform/DialogKeys.h"
#include "platform/FilePanel.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "platform/contacts/ContactStore.h"
#include "platform/contacts/PeoplePickerView.h"
#include "publish/mail/MailingLists.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kNoneSelected = QStringLiteral("No email selected");
const QString kNoneSelectedText =
    QStringLiteral("Please select email addresses you wish to save into the mailing list");
const QString kAdded = QStringLiteral("Selected contacts have been added");
const QString kFilesNotRead = QStringLiteral("Some contact files were not read");
const QString kAddressesFound = QStringLiteral("%1 e-mail addresses in the contact files of %2");

// Returns a reference to the pointer itself, so the setter can assign through it. One pointer
// serves all windows, and it is null until a store is set.
ContactStore*& sharedAddressBook()
{
    static ContactStore* store = nullptr;
    return store;
}

QPushButton* fieldButton(const QString& title, const char* objectName, QWidget* parent)
{
    auto* button = new QPushButton(title, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    return button;
}

} // namespace

// The Window flag makes this a window of its own even with a parent, which still deletes it.
MailListWindowController::MailListWindowController(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_ownAddressBook(std::make_unique<ContactStore>())
    , m_peoplePickerView(new PeoplePickerView(PersonProperty::Email, this))
    , m_toButton(fieldButton(tr("Add to TO:"), "grabTOContactsButton", this))
    , m_ccButton(fieldButton(tr("Add to CC:"), "grabCCContactsButton", this))
    , m_bccButton(fieldButton(tr("Add to BCC:"), "grabBCCContactsButton", this))
    , m_addContactFilesButton(fieldButton(tr("Add vCard Files..."), "addContactFilesButton", this))
    , m_notesLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("MailListWindowController"));
    setWindowTitle(tr("Contacts"));
    m_peoplePickerView->setObjectName(QStringLiteral("peoplePickerView"));
    m_notesLabel->setObjectName(QStringLiteral("notesLabel"));
    // The label shows a folder path, which must not be read as rich text.
    m_notesLabel->setTextFormat(Qt::PlainText);
    m_notesLabel->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_addContactFilesButton);
    buttons->addStretch(1);
    for (QPushButton* button : {m_toButton, m_ccButton, m_bccButton})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_peoplePickerView, 1);
    layout->addWidget(m_notesLabel);
    layout->addLayout(buttons);
    resize(520, 480);
    // Its buttons act on the people chosen; none is the answer, and Escape closes the window.
    DialogKeys{}.install(*this);
    connect(m_toButton, &QPushButton::clicked, this, &MailListWindowController::grabTOContacts);
    connect(m_ccButton, &QPushButton::clicked, this, &MailListWindowController::grabCCContacts);
    connect(m_bccButton, &QPushButton::clicked, this, &MailListWindowController::grabBCCContacts);
    connect(m_addContactFilesButton, &QPushButton::clicked, this, &MailListWindowController::addContactFiles);
}

// Defined here because unique_ptr needs the complete ContactStore to delete it, and the header
// only declares that class.
MailListWindowController::~MailListWindowController() = default;

// The store is not owned. Its owner has to pass null before destroying it, since addressBook()
// follows this pointer.
void MailListWindowController::setSharedAddressBook(ContactStore* store)
{
    sharedAddressBook() = store;
}

ContactStore& MailListWindowController::addressBook() const
{
    // Looked up on each call, so a store set or removed while the window is open counts from the
    // next use.
    ContactStore* shared = sharedAddressBook();
    return shared ? *shared : *m_ownAddressBook;
}

void MailListWindowController::populateContacts()
{
    ContactStore& store = addressBook();
    store.reload();
    m_peoplePickerView->setPeople(store.people());
    // Counts addresses, not people: one person with two and another with one make three.
    qsizetype addresses = 0;
    for (const Person& person : store.people())
        addresses += person.emails.size();
    // The folder goes in last, so a percent sign in its path is not taken for a placeholder.
    m_notesLabel->setText(kAddressesFound.arg(addresses).arg(QDir::toNativeSeparators(store.folder())));
    if (!store.problems().isEmpty())
        Alert(kFilesNotRead, store.problems().join(u'\n'), {QStringLiteral("OK")}).runModal(this);
}

void MailListWindowController::addContactFiles()
{
    FilePanelRequest request;
    request.title = tr("Add vCard Files");
    request.allowedFileTypes = {QStringLiteral("vcf"), QStringLiteral("vcard")};
    request.allowsMultipleSelection = true;
    const QStringList chosen = FilePanel::runOpen(request, this);
    for (const QString& path : chosen)
        addressBook().addFile(path);
    // When nothing was chosen the list is not rebuilt, so the ticks already set stay.
    if (!chosen.isEmpty())
        populateContacts();
}

void MailListWindowController::grabTOContacts()
{
    grabContacts(MailingLists::kToKey, QStringLiteral("TO: mailing list saved"));
}

void MailListWindowController::grabCCContacts()
{
    grabContacts(MailingLists::kCcKey, QStringLiteral("CC: mailing list saved"));
}

void MailListWindowController::grabBCCContacts()
{
    grabContacts(MailingLists::kBccKey, QStringLiteral("BCC: mailing list saved"));
}

void MailListWindowController::grabContacts(const QString& key, const QString& savedText)
{
    const QStringList picked = m_peoplePickerView->selectedValues();
    // Returns before the notification and the settings, so an empty selection changes nothing.
    if (picked.isEmpty()) {
        Alert(kNoneSelected, kNoneSelectedText, {QStringLiteral("OK")}).runModal(this);
        return;
    }
    // What the open sheets show but have not stored yet is kept.
    NotificationCenter::defaultCenter().post(MailingLists::kGrabCurrentList, this);
    UserDefaults& defaults = UserDefaults::standard();
    // The stored set is read only after the open sheets have been notified; read earlier, it could
    // miss addresses they had not stored yet. The picked addresses are joined to that set instead
    // of replacing it.
    defaults.setObject(MailingLists::joinedAddresses(defaults.stringForKey(key), picked), key);
    // Sent after storing, so a sheet that reloads finds the new set, and before the alert, which
    // would hold the update back until it is closed.
    contactsUpdated();
    Alert(kAdded, savedText, {QStringLiteral("OK")}).runModal(this);
}

void MailListWindowController::contactsUpdated()
{
    NotificationCenter::defaultCenter().post(MailingLists::kContactUpdated, this);
}
