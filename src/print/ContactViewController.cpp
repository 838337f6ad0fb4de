/*
 * Lets the user tick people and addresses read from contact files, and turns the ticks into the
 * shared list of merge records. showSheet() opens the sheet and starts a reading through
 * reloadContacts(); the job's signals then lead to showReadingProgress() and at the end to
 * listContacts(), which fills the picker and enables it again. Adding files starts the same round
 * anew. Saving fills the records first, closes the sheet, and only then asks over the parent
 * window whether to generate the designs.
 */
#include "print/ContactViewController.h"

#include "platform/Alert.h"
#include "platform/DialogKeys.h"
#include "platform/FilePanel.h"
#include "platform/FillingKeys.h"
#include "platform/Questions.h"
#include "platform/contacts/ContactReadJob.h"
#include "platform/contacts/PeoplePickerView.h"
#include "print/MergeRecords.h"
#include "window/SKTWindowController.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kNoContact = QStringLiteral("No contact selected");
const QString kNoContactText = QStringLiteral("Please select contacts you wish to save");
const QString kReadyText = QStringLiteral("Now ready to generate personalized designs.");
const QString kFilesNotRead = QStringLiteral("Some contact files were not read");
const QString kPeopleFound = QStringLiteral("%1 people in the contact files of %2");
const QString kReading = QStringLiteral("Reading the contact files of %1...");
const QString kReadingCount = QStringLiteral("Reading the contact files of %1: %2 of %3");

} // namespace

ContactViewController::ContactViewController(ContactStore& addressBook, QWidget* parent)
    : QDialog(parent)
    , m_addressBook(addressBook)
{
    setObjectName(QStringLiteral("ContactViewController"));
    setWindowTitle(QString());
    auto* explanation = new QLabel(
        tr("Tick the people and the addresses to make personalized designs for. Each ticked address makes "
           "one design."),
        this);
    explanation->setWordWrap(true);
    m_peoplePickerView = new PeoplePickerView(PersonProperty::Address, this);
    m_peoplePickerView->setObjectName(QStringLiteral("peoplePickerView"));
    m_notesLabel = new QLabel(this);
    m_notesLabel->setObjectName(QStringLiteral("notesLabel"));
    // The notes carry folder names, which must show as they are; left to detect the format, the
    // label could take a name with markup in it for rich text.
    m_notesLabel->setTextFormat(Qt::PlainText);
    m_notesLabel->setWordWrap(true);

    auto* addButton = new QPushButton(tr("Add vCard Files..."), this);
    addButton->setObjectName(QStringLiteral("addContactFilesButton"));
    auto* cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_saveContactsButton = new QPushButton(tr("Save"), this);
    m_saveContactsButton->setObjectName(QStringLiteral("saveContactsButton"));
    m_saveContactsButton->setDefault(true);
    connect(addButton, &QPushButton::clicked, this, &ContactViewController::addContactFiles);
    connect(cancelButton, &QPushButton::clicked, this, &ContactViewController::cancelModalSheet);
    connect(m_saveContactsButton, &QPushButton::clicked, this, &ContactViewController::saveSelectedContacts);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(addButton);
    buttons->addStretch();
    buttons->addWidget(cancelButton);
    buttons->addWidget(m_saveContactsButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addWidget(m_peoplePickerView, 1);
    layout->addWidget(m_notesLabel);
    layout->addLayout(buttons);
    resize(560, 460);
    DialogKeys{m_saveContactsButton, cancelButton, {}}.install(*this);
}

// Defined here, where ContactReadJob and FillingKeys are complete types: the header only declares
// them, and the unique_ptr members cannot delete an incomplete type.
ContactViewController::~ContactViewController() = default;

void ContactViewController::showSheet()
{
    // open() shows the sheet window-modal and returns at once, so the reading starts with the
    // sheet already shown and its notes can count the files.
    open();
    raise();
    reloadContacts();
}

void ContactViewController::reloadContacts()
{
    // Replacing the job destroys one still running, and its connections go with it, so
    // listContacts() hears only from the latest reading.
    m_reading = std::make_unique<ContactReadJob>(m_addressBook.folder(), m_addressBook.addedFiles());
    connect(m_reading.get(), &ContactReadJob::progress, this, &ContactViewController::showReadingProgress);
    connect(m_reading.get(), &ContactReadJob::finished, this, &ContactViewController::listContacts);
    // The list is emptied and Save disabled until listContacts() runs, so nothing can be saved
    // from the people of an earlier reading.
    m_peoplePickerView->setPeople({});
    m_peoplePickerView->setEnabled(false);
    m_saveContactsButton->setEnabled(false);
    m_notesLabel->setText(kReading.arg(m_addressBook.folder()));
    m_fillingKeys = std::make_unique<FillingKeys>(*this, QList<QPointer<QWidget>>{parentWidget()});
}

// Needs the m_fillingKeys that reloadContacts() makes for each reading; listContacts() empties it
// again, so no progress may be handled after that.
void ContactViewController::showReadingProgress(int filesRead, int filesTotal)
{
    m_notesLabel->setText(kReadingCount.arg(m_addressBook.folder()).arg(filesRead).arg(filesTotal));
    m_fillingKeys->stepped();
}

// Ends a reading. Releasing the job also turns isReading() false, before the picker is filled and
// before contactsListed() is sent.
void ContactViewController::listContacts(const ContactStore::Contents& contents)
{
    // The job goes once its signal has returned.
    m_reading.release()->deleteLater();
    m_addressBook.setContents(contents);
    m_peoplePickerView->setPeople(m_addressBook.people());
    m_peoplePickerView->setEnabled(true);
    m_saveContactsButton->setEnabled(true);
    m_notesLabel->setText(kPeopleFound.arg(m_addressBook.people().size()).arg(m_addressBook.folder()));
    if (isVisible())
        m_peoplePickerView->setFocus();
    // Comes after the list is enabled and focused, so that keys typed during the reading find it
    // ready. The member is emptied before filled() runs: should a key start another reading, the
    // new object can be stored without destroying the one still at work.
    std::exchange(m_fillingKeys, nullptr)->filled();
    // Sent before the alert below, which holds this method up until it is answered.
    Q_EMIT contactsListed();
    // A sheet cancelled while it read says nothing after it has gone: the files are read, and named, again
    // when it is opened again.
    if (isVisible() && !m_addressBook.problems().isEmpty()) {
        Alert alert(kFilesNotRead, m_addressBook.problems().join(u'\n'), {QStringLiteral("OK")});
        alert.runModal(this);
    }
}

void ContactViewController::addContactFiles()
{
    FilePanelRequest request;
    request.title = tr("Add vCard Files");
    request.allowedFileTypes = {QStringLiteral("vcf"), QStringLiteral("vcard")};
    request.allowsMultipleSelection = true;
    const QStringList chosen = FilePanel::runOpen(request, this);
    // No choice means the panel was cancelled: the list and its ticks stay as they are, without
    // another reading.
    if (chosen.isEmpty())
        return;
    // All the files are added before the one reload, as each reload would drop the reading started
    // before it.
    for (const QString& path : chosen)
        m_addressBook.addFile(path);
    reloadContacts();
}

void ContactViewController::cancelModalSheet()
{
    // Cancel and a save that found people both close the sheet here, so the result code, 1
    // (QDialog::Accepted), does not tell them apart.
    done(1);
}

void ContactViewController::saveSelectedContacts()
{
    // A reference to the shared list, not a copy. It is cleared before the ticks are looked at, so
    // a save with nobody ticked leaves it empty and the sheet open.
    QList<MergeRecord>& records = selectedContactRecords();
    records.clear();
    const QList<Person> people = m_peoplePickerView->selectedRecords();
    qInfo("%lu people selected", static_cast<unsigned long>(people.size()));
    qInfo("%lu records selected", static_cast<unsigned long>(m_peoplePickerView->selectedValues().size()));
    if (people.isEmpty()) {
        Alert alert(kNoContact, kNoContactText, {QStringLiteral("OK")});
        alert.style = Alert::Informational;
        alert.runModal(this);
        return;
    }
    for (const Person& person : people)
        records += MergeRecords::recordsFor(person, m_peoplePickerView->selectedIdentifiersForRecord(person));
    // The sheet closes before the question is asked, since the question runs over the parent
    // window. The picker is not read after this.
    cancelModalSheet();

    // The number given is that of records, not of people: two people with 2 and 1 ticked addresses
    // make 3.
    Alert ready(Question::GeneratePersonalizedDesigns, kReadyText, {QString::number(records.size())});
    ready.style = Alert::Informational;
    // Any other answer skips only the generation; the records stay in the shared list.
    if (ready.runModal(parentWidget()) != Alert::FirstButton)
        return;
    // The generation goes to the page of the window the sheet was over, which may not have been given the
    // focus back yet now that the sheet and the alert are gone.
    if (parentWidget())
        QApplication::setActiveWindow(parentWidget()->window());
    SKTWindowController::sendAction(QStringLiteral("populatePersonalizedDocuments"));
}
