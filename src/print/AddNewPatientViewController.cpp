/*
 * Only picks the field that the shared profile fields watch for the file name.
 */
#include "print/AddNewPatientViewController.h"

AddNewPatientViewController::AddNewPatientViewController(QWidget* parent)
    : ProfileSheetFields(parent)
{
    setObjectName(QStringLiteral("AddNewPatientViewController"));
    watchForFileName({petNameTextField()});
}
