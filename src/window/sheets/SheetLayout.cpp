/*
 * Builds a sheet in two steps: begin gives the dialog its form, and addButtons ends it with the
 * button row, so fields go in between.
 */
#include "window/sheets/SheetLayout.h"

#include "platform/DialogKeys.h"

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace SheetLayout {

QFormLayout* begin(QDialog& sheet)
{
    sheet.setWindowModality(Qt::WindowModal);
    return new QFormLayout(&sheet);
}

void addButtons(QFormLayout& form, QPushButton& cancel, QPushButton& save)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(&cancel);
    row->addWidget(&save);
    form.addRow(row);
    // Null while the form is set on no widget; the keys are then skipped.
    if (QWidget* sheet = form.parentWidget())
        DialogKeys{&save, &cancel, {}}.install(*sheet);
}

} // namespace SheetLayout
