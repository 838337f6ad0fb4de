#pragma once

#include "print/ProfileSheetFields.h"

// The animal profile sheet, shown in the document window's general popover: the proposed file name follows
// the pet's name.
class AddNewPatientViewController : public ProfileSheetFields {
    Q_OBJECT

public:
    explicit AddNewPatientViewController(QWidget* parent = nullptr);
};
