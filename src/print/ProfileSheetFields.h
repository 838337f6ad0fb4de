#pragma once

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

class AutomaticField;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class SegmentedControl;

// The fields both profile sheets share: the owner's (or person's) details, the animal's, the birth date with
// its "not available" checkbox, and the page's file name, generated from the names or typed by hand. The
// fields read and write profile values in the page's formats.
class ProfileSheetFields : public QWidget {
    Q_OBJECT

public:
    static constexpr int kTypedFileNameSegment = 1;

    explicit ProfileSheetFields(QWidget* parent = nullptr);

    QLineEdit* firstNameTextField() const { return m_firstName; }
    QLineEdit* lastNameTextField() const { return m_lastName; }
    QLineEdit* homePhoneTextField() const { return m_homePhone; }
    QLineEdit* cellPhoneTextField() const { return m_cellPhone; }
    QLineEdit* emailTextField() const { return m_email; }
    QPlainTextEdit* addressTextView() const { return m_address; }
    QLineEdit* petNameTextField() const { return m_petName; }
    QLineEdit* petBreedTextField() const { return m_petBreed; }
    QLineEdit* petColorTextField() const { return m_petColor; }
    QLineEdit* petMicrochipNumberTextField() const { return m_petMicrochipNumber; }
    QLineEdit* petChartNumberTextField() const { return m_petChartNumber; }
    QPlainTextEdit* petNotesTextView() const { return m_petNotes; }
    SegmentedControl* petSexSegmentedControl() const { return m_petSex; }
    SegmentedControl* petNeuterSegmentedControl() const { return m_petNeuter; }
    QDateEdit* petBirthdateDatePicker() const { return m_petBirthdate; }
    QCheckBox* birthdateNotAvailableCheckbox() const { return m_birthdateNotAvailable; }
    QLineEdit* pageFileNameTextField() const { return m_pageFileName; }
    SegmentedControl* fileNameGenerationSegmentedControl() const { return m_fileNameGeneration; }
    QPushButton* saveButton() const { return m_saveButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

    QString selectedTemplateCategoryFolder;
    QString selectedTemplateName;
    bool editFileNameFlag = false;

    // The name fields whose change proposes a file name, in the order their texts make the base text.
    void watchForFileName(const QList<QLineEdit*>& fields);
    // The file-name field is typed by hand only while segment 1 is selected; the generated name is made at
    // once when segment 0 is chosen again.
    void setFileNameGenerationType();
    // The proposed file name follows the watched fields while names are generated and the flag is on.
    void controlTextDidChange();
    // The date picker is usable only while a birth date is known.
    void setBirthDatePickerStatus();
    // Where the user mends a refused file name: the file-name field, or, while the name is made from the
    // name fields, the first of them.
    QWidget& refusedFileNameField() const;

    // The value of a profile key as the page stores it.
    QString profileValue(const QString& key) const;
    // Fills the fields the keys name; a missing key leaves its field empty, an unreadable birth date shows
    // today's date.
    void fill(const QMap<QString, QString>& profile, const QStringList& keys);

    // The label of a field, found by the label's object name.
    QLabel* label(const QString& name) const;
    // Hides a field with its label.
    void hideRow(QWidget* field);

private:
    QLineEdit* lineFieldFor(const QString& key) const;

    QLineEdit* m_firstName;
    QLineEdit* m_lastName;
    QLineEdit* m_homePhone;
    QLineEdit* m_cellPhone;
    QLineEdit* m_email;
    QPlainTextEdit* m_address;
    QLineEdit* m_petName;
    QLineEdit* m_petBreed;
    QLineEdit* m_petColor;
    QLineEdit* m_petMicrochipNumber;
    QLineEdit* m_petChartNumber;
    QPlainTextEdit* m_petNotes;
    SegmentedControl* m_petSex;
    SegmentedControl* m_petNeuter;
    QDateEdit* m_petBirthdate;
    QCheckBox* m_birthdateNotAvailable;
    QLineEdit* m_pageFileName;
    SegmentedControl* m_fileNameGeneration;
    QPushButton* m_saveButton;
    QPushButton* m_cancelButton;
    AutomaticField* m_fileName = nullptr;
};

namespace ProfileFormats {
// Birth dates in the pages, read and written in the C locale so that pages read alike in every locale.
QString birthDateText(const QDate& date);
QDate birthDateOf(const QString& text);
} // namespace ProfileFormats
