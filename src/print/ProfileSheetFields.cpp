/*
 * Builds the form of a profile sheet and translates between its controls and the text values a
 * page keeps under each key. profileValue reads a control as text and fill does the reverse, so
 * the two have to handle the same keys in the same form. The file name field is run by a helper
 * that makes a name from source fields while the generation control allows it. The date picker's
 * state follows the "Not available" box.
 */
#include "print/ProfileSheetFields.h"

#include "document/reading/StringServices.h"
#include "platform/AutomaticField.h"
#include "platform/SegmentedControl.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Stored dates look like "Mar 05 2021". Writing, reading and the picker share this format and the
// C locale, so a page saved under one system language reads back under another.
const QString kBirthDateFormat = QStringLiteral("MMM dd yyyy");

// Gives a control its parent and its object name in one step, so it can be used in the
// constructor's initializer list. The name is also what label() searches by.
template <typename Field> Field* made(QWidget* parent, const char* name, Field* field)
{
    field->setParent(parent);
    field->setObjectName(QString::fromLatin1(name));
    return field;
}

QLineEdit* lineField(QWidget* parent, const char* name)
{
    return made(parent, name, new QLineEdit);
}

QPlainTextEdit* textView(QWidget* parent, const char* name)
{
    auto* view = made(parent, name, new QPlainTextEdit);
    view->setFixedHeight(60);
    return view;
}

SegmentedControl* segments(QWidget* parent, const char* name, const QStringList& titles)
{
    auto* control = made(parent, name, new SegmentedControl(titles));
    // Starts on the first segment, so a sheet nobody touched gives the value "0".
    control->setSelectedSegment(0);
    return control;
}

} // namespace

namespace ProfileFormats {

QString birthDateText(const QDate& date)
{
    return QLocale::c().toString(date, kBirthDateFormat);
}

// Text in another form, or none, gives an invalid date, which fill() tests for.
QDate birthDateOf(const QString& text)
{
    return QLocale::c().toDate(text, kBirthDateFormat);
}

} // namespace ProfileFormats

ProfileSheetFields::ProfileSheetFields(QWidget* parent)
    : QWidget(parent)
    , m_firstName(lineField(this, "firstNameTextField"))
    , m_lastName(lineField(this, "lastNameTextField"))
    , m_homePhone(lineField(this, "homePhoneTextField"))
    , m_cellPhone(lineField(this, "cellPhoneTextField"))
    , m_email(lineField(this, "emailTextField"))
    , m_address(textView(this, "addressTextView"))
    , m_petName(lineField(this, "petNameTextField"))
    , m_petBreed(lineField(this, "petBreedTextField"))
    , m_petColor(lineField(this, "petColorTextField"))
    , m_petMicrochipNumber(lineField(this, "petMicrochipNumberTextField"))
    , m_petChartNumber(lineField(this, "petChartNumberTextField"))
    , m_petNotes(textView(this, "petNotesTextView"))
    , m_petSex(segments(this, "petSexSegmentedControl", {QStringLiteral("Male"), QStringLiteral("Female")}))
    , m_petNeuter(
          segments(this, "petNeuterSegmentedControl", {QStringLiteral("Intact"), QStringLiteral("Neutered")}))
    , m_petBirthdate(made(this, "petBirthdateDatePicker", new QDateEdit(QDate::currentDate())))
    , m_birthdateNotAvailable(made(this, "birthdateNotAvailableCheckbox", new QCheckBox(tr("Not available"))))
    , m_pageFileName(lineField(this, "pageFileNameTextField"))
    , m_fileNameGeneration(segments(this, "fileNameGenerationSegmentedControl",
                                    {QStringLiteral("Automatic"), QStringLiteral("Manual")}))
    , m_saveButton(made(this, "saveButton", new QPushButton(QStringLiteral("Save"))))
    , m_cancelButton(made(this, "cancelButton", new QPushButton(QStringLiteral("Cancel"))))
{
    struct Row {
        const char* labelName;
        const char* text;
        QWidget* field;
    };
    // The order here is the order of the rows on the sheet. A row without text still gets a named
    // label, so label() finds one for each row.
    const Row rows[] = {
        {"firstNameLabel", "First Name", m_firstName},
        {"lastNameLabel", "Last Name", m_lastName},
        {"phoneLabel", "Phone", m_homePhone},
        {"mobilePhoneLabel", "Mobile Phone", m_cellPhone},
        {"emailLabel", "Email", m_email},
        {"addressLabel", "Address", m_address},
        {"petNameLabel", "Pet Name", m_petName},
        {"petBreedLabel", "Breed", m_petBreed},
        {"petColorLabel", "Color", m_petColor},
        {"genderLabel", "Sex", m_petSex},
        {"petNeuterLabel", "Neuter Status", m_petNeuter},
        {"microchipLabel", "Microchip Number", m_petMicrochipNumber},
        {"IDNumberLabel", "Chart Number", m_petChartNumber},
        {"dateOfBirthLabel", "Date of Birth", m_petBirthdate},
        {"birthDateStatusLabel", "", m_birthdateNotAvailable},
        {"notesLabel", "Notes", m_petNotes},
        {"fileNameLabel", "File Name", m_pageFileName},
        {"fileNameGenerationLabel", "", m_fileNameGeneration},
    };
    auto* form = new QFormLayout(this);
    for (const Row& row : rows) {
        auto* label = made(this, row.labelName, new QLabel(QString::fromLatin1(row.text)));
        form->addRow(label, row.field);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_saveButton);
    form->addRow(buttons);
    m_petBirthdate->setDisplayFormat(kBirthDateFormat);
    m_petBirthdate->setLocale(QLocale::c());
    m_petBirthdate->setCalendarPopup(true);
    m_saveButton->setDefault(true);
    // Made once the name field and the generation control exist, as it takes both by reference,
    // and before setFileNameGenerationType() below, which calls it.
    m_fileName = new AutomaticField(*m_pageFileName, *m_fileNameGeneration, kTypedFileNameSegment, this);
    connect(m_birthdateNotAvailable, &QCheckBox::toggled, this,
            &ProfileSheetFields::setBirthDatePickerStatus);
    // Signals come only with a change, so the starting state of both controls is applied by hand.
    setFileNameGenerationType();
    setBirthDatePickerStatus();
}

void ProfileSheetFields::watchForFileName(const QList<QLineEdit*>& fields)
{
    // A profile being edited keeps its page's name unless the user types another.
    m_fileName->setSources(fields, [this](const QString& base) {
        // The flag is read each time a name is made, not when the sources are set, so a sheet can
        // be switched between new and edit after it is built. An empty result stands for no
        // proposal.
        return editFileNameFlag ? DataCentre::generateNewFileName(base) : QString();
    });
}

void ProfileSheetFields::setFileNameGenerationType()
{
    m_fileName->follow();
}

QWidget& ProfileSheetFields::refusedFileNameField() const
{
    return m_fileName->refusedField();
}

void ProfileSheetFields::controlTextDidChange()
{
    m_fileName->remake();
}

void ProfileSheetFields::setBirthDatePickerStatus()
{
    // Only the picker's state changes. Its date stays, so clearing the box brings it back, and
    // profileValue still gives that date beside a status of "1".
    const bool known = !m_birthdateNotAvailable->isChecked();
    m_petBirthdate->setEnabled(known);
    QPalette colours = m_petBirthdate->palette();
    colours.setColor(QPalette::Text, known ? QColor(Qt::black) : QColor(Qt::lightGray));
    m_petBirthdate->setPalette(colours);
}

// Covers the keys held in single-line fields. Any other key gives null, which tells profileValue
// and fill to go on to their own cases.
QLineEdit* ProfileSheetFields::lineFieldFor(const QString& key) const
{
    const QMap<QString, QLineEdit*> lines = {
        {QStringLiteral("Owner First Name"), m_firstName},
        {QStringLiteral("Owner Last Name"), m_lastName},
        {QStringLiteral("Owner Home Phone Number"), m_homePhone},
        {QStringLiteral("Owner Cell Phone Number"), m_cellPhone},
        {QStringLiteral("Owner Email"), m_email},
        {QStringLiteral("Pet Name"), m_petName},
        {QStringLiteral("Pet Breed"), m_petBreed},
        {QStringLiteral("Pet Color"), m_petColor},
        {QStringLiteral("Pet Chart Number"), m_petChartNumber},
        {QStringLiteral("Pet Microchip Number"), m_petMicrochipNumber},
    };
    return lines.value(key);
}

QString ProfileSheetFields::profileValue(const QString& key) const
{
    if (const QLineEdit* line = lineFieldFor(key))
        return line->text();
    if (key == u"Owner Address")
        return m_address->toPlainText();
    if (key == u"Notes")
        return m_petNotes->toPlainText();
    // Choices are kept as the segment's index: "Male" is "0" and "Female" is "1", as "Intact" is
    // "0" and "Neutered" is "1". Reordering the segments would change what stored pages mean.
    if (key == u"Pet Sex")
        return QString::number(m_petSex->selectedSegment());
    if (key == u"Pet Neuter Status")
        return QString::number(m_petNeuter->selectedSegment());
    if (key == u"Birth Date Status")
        return QString::number(m_birthdateNotAvailable->isChecked() ? 1 : 0);
    if (key == u"Pet Birth Date")
        return ProfileFormats::birthDateText(m_petBirthdate->date());
    // A key the sheet has no control for reads as an empty text.
    return {};
}

void ProfileSheetFields::fill(const QMap<QString, QString>& profile, const QStringList& keys)
{
    for (const QString& key : keys) {
        // A key the profile lacks gives an empty value, which clears a text field, picks the first
        // segment, since toInt() gives 0, and unticks the box. Keys outside the list leave their
        // controls alone.
        const QString value = profile.value(key);
        if (QLineEdit* line = lineFieldFor(key))
            line->setText(value);
        else if (key == u"Owner Address")
            m_address->setPlainText(value);
        else if (key == u"Notes")
            m_petNotes->setPlainText(value);
        else if (key == u"Pet Sex")
            m_petSex->setSelectedSegment(value.toInt());
        else if (key == u"Pet Neuter Status")
            m_petNeuter->setSelectedSegment(value.toInt());
        else if (key == u"Birth Date Status")
            m_birthdateNotAvailable->setChecked(value.toInt() != 0);
        else if (key == u"Pet Birth Date") {
            const QDate date = ProfileFormats::birthDateOf(value);
            // A missing or unreadable date falls back to today, as on a new sheet.
            m_petBirthdate->setDate(date.isValid() ? date : QDate::currentDate());
        }
    }
    // Called even if the box did not change, since toggled is then not sent and the picker would
    // not be brought in line.
    setBirthDatePickerStatus();
}

QLabel* ProfileSheetFields::label(const QString& name) const
{
    // Null when no label has that name; labels deeper inside other widgets are not searched.
    return findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
}

void ProfileSheetFields::hideRow(QWidget* field)
{
    // Hides the field together with its label. The control still exists, so profileValue and fill
    // go on working for its key.
    if (auto* form = qobject_cast<QFormLayout*>(layout()))
        form->setRowVisible(field, false);
}
