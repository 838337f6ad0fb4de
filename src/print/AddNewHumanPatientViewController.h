#pragma once

#include <QDialog>

class ProfilePhotoView;
class ProfileSheetFields;

// The person's profile sheet, run window-modal on the document window: the person's details, the photo that
// becomes the page's tile, and the file name that follows first name, last name and ID number.
class AddNewHumanPatientViewController : public QDialog {
    Q_OBJECT

public:
    explicit AddNewHumanPatientViewController(QWidget* parent);

    ProfileSheetFields& fields() const { return *m_fields; }
    ProfilePhotoView* photoImageView() const { return m_photoImageView; }

    void setHumanBirthDatePickerStatus();
    void deletePhotoImage();

private:
    ProfileSheetFields* m_fields;
    ProfilePhotoView* m_photoImageView;
};
