/*
 * Builds the window-modal sheet for entering a person, reusing a general set of profile fields
 * that also covers pets. The constructor does nearly all the work: it hides the rows a person has
 * no use for, translates the remaining texts, and sets the photo beside the fields. The two
 * methods after it only pass a request on to the fields or the photo view.
 */
#include "print/AddNewHumanPatientViewController.h"

#include "platform/DialogKeys.h"
#include "platform/SegmentedControl.h"
#include "platform/StringsTable.h"
#include "print/ProfilePhotoView.h"
#include "print/ProfileSheetFields.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kStringsTable = QStringLiteral("Localizable");

// The labels the sheet shows under a person's words, each text being its own key in the strings table.
struct LabelText {
    const char* name;
    const char* text;
};
// The first text has to match the name the field set knows its label by; the second is both the
// English wording and the lookup key.
const LabelText kLabels[] = {
    {"firstNameLabel", "First Name"}, {"lastNameLabel", "Last Name"},
    {"phoneLabel", "Phone"},          {"mobilePhoneLabel", "Mobile Phone"},
    {"emailLabel", "Email"},          {"addressLabel", "Address"},
    {"genderLabel", "Gender"},        {"fileNameLabel", "File Name"},
    {"IDNumberLabel", "ID Number"},   {"dateOfBirthLabel", "Date of Birth"},
    {"notesLabel", "Notes"},
};

QString localized(const QString& text)
{
    return StringsTable::localizedString(text, QString(), kStringsTable);
}

} // namespace

AddNewHumanPatientViewController::AddNewHumanPatientViewController(QWidget* parent)
    : QDialog(parent)
    , m_fields(new ProfileSheetFields(this))
    , m_photoImageView(new ProfilePhotoView(this))
{
    setObjectName(QStringLiteral("AddNewHumanPatientViewController"));
    setWindowModality(Qt::WindowModal);
    // Pet name, breed, colour and neuter status are no person's; a person's record keeps no microchip
    // number, and a field the record does not keep is not offered.
    const QList<QWidget*> unused = {m_fields->petNameTextField(), m_fields->petBreedTextField(),
                                    m_fields->petColorTextField(), m_fields->petNeuterSegmentedControl(),
                                    m_fields->petMicrochipNumberTextField()};
    // Hidden fields still exist, so code shared with other sheets can go on reaching them.
    for (QWidget* field : unused)
        m_fields->hideRow(field);
    for (const LabelText& entry : kLabels) {
        // A name without a label is passed over, leaving the rest of the sheet translated.
        if (QLabel* label = m_fields->label(QString::fromLatin1(entry.name)))
            label->setText(localized(QString::fromLatin1(entry.text)));
    }
    // The button's present text serves as the key, so this works only while it is still
    // untranslated; a second pass would look up the translation.
    m_fields->cancelButton()->setText(localized(m_fields->cancelButton()->text()));
    m_fields->saveButton()->setText(localized(m_fields->saveButton()->text()));
    // The chart number field is not among the hidden ones and takes part here together with both
    // names.
    m_fields->watchForFileName(
        {m_fields->firstNameTextField(), m_fields->lastNameTextField(), m_fields->petChartNumberTextField()});

    auto* deletePhoto = new QPushButton(localized(QStringLiteral("Delete Photo")), this);
    deletePhoto->setObjectName(QStringLiteral("deletePhotoButton"));
    connect(deletePhoto, &QPushButton::clicked, this, &AddNewHumanPatientViewController::deletePhotoImage);
    auto* photoColumn = new QVBoxLayout;
    photoColumn->addWidget(m_photoImageView);
    photoColumn->addWidget(deletePhoto);
    // Takes up the spare height, keeping photo and button at the top.
    photoColumn->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(photoColumn);
    // The stretch of 1 gives extra width to the fields instead of the photo column.
    layout->addWidget(m_fields, 1);
    DialogKeys{m_fields->saveButton(), m_fields->cancelButton(), {}}.install(*this);
    // Comes last, so that the size reflects the hidden rows and translated texts.
    adjustSize();
}

void AddNewHumanPatientViewController::setHumanBirthDatePickerStatus()
{
    m_fields->setBirthDatePickerStatus();
}

void AddNewHumanPatientViewController::deletePhotoImage()
{
    // An empty image clears the view; nothing else is changed here.
    m_photoImageView->setImage({});
}
