#include "publish/mail/MailListWindowController.h"

#include "platform/Alert.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "platform/contacts/ContactStore.h"
#include "platform/contacts/PeoplePickerView.h"
#include "publish/mail/MailingLists.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kNoneSelected = QStringLiteral("No email selected");
const QString kNoneSelectedText =
    QStringLiteral("Please select email addresses you wish to save into the mailing list");
const QString kAdded = QStringLiteral("Selected contacts have been added");

QPushButton* fieldButton(const QString& title, const char* objectName, QWidget* parent)
{
    auto* button = new QPushButton(title, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    return button;
}

} // namespace

MailListWindowController::MailListWindowController(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_addressBook(std::make_unique<ContactStore>())
    , m_peoplePickerView(new PeoplePickerView(PersonProperty::Email, this))
    , m_toButton(fieldButton(tr("Add to TO:"), "grabTOContactsButton", this))
    , m_ccButton(fieldButton(tr("Add to CC:"), "grabCCContactsButton", this))
    , m_bccButton(fieldButton(tr("Add to BCC:"), "grabBCCContactsButton", this))
{
    setObjectName(QStringLiteral("MailListWindowController"));
    setWindowTitle(tr("Contacts"));
    m_peoplePickerView->setObjectName(QStringLiteral("peoplePickerView"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* button : {m_toButton, m_ccButton, m_bccButton})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_peoplePickerView, 1);
    layout->addLayout(buttons);
    resize(520, 480);
    connect(m_toButton, &QPushButton::clicked, this, &MailListWindowController::grabTOContacts);
    connect(m_ccButton, &QPushButton::clicked, this, &MailListWindowController::grabCCContacts);
    connect(m_bccButton, &QPushButton::clicked, this, &MailListWindowController::grabBCCContacts);
    populateContacts();
}

MailListWindowController::~MailListWindowController() = default;

void MailListWindowController::populateContacts()
{
    m_addressBook->reload();
    m_peoplePickerView->setPeople(m_addressBook->people());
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
    if (picked.isEmpty()) {
        Alert(kNoneSelected, kNoneSelectedText, {QStringLiteral("OK")}).runModal(this);
        return;
    }
    // What the open sheets show but have not stored yet is kept.
    NotificationCenter::defaultCenter().post(MailingLists::kGrabCurrentList, this);
    UserDefaults& defaults = UserDefaults::standard();
    defaults.setObject(MailingLists::joinedAddresses(defaults.stringForKey(key), picked), key);
    contactsUpdated();
    Alert(kAdded, savedText, {QStringLiteral("OK")}).runModal(this);
}

void MailListWindowController::contactsUpdated()
{
    NotificationCenter::defaultCenter().post(MailingLists::kContactUpdated, this);
}
