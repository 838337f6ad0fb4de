#include "canvas/commands/CanvasPrintSettings.h"

#include "canvas/dialogs/PrintSettingsWindowController.h"
#include "canvas/view/CanvasContext.h"
#include "profile/DataCentre.h"

#include <QLineEdit>
#include <QPushButton>

CanvasPrintSettings::CanvasPrintSettings(CanvasContext& canvas)
    : m_canvas(canvas)
{}

PrintSettingsWindowController* CanvasPrintSettings::printSettingsWindowController() const
{
    return m_printSettingsWindowController;
}

void CanvasPrintSettings::launchPrintSettings()
{
    if (!m_printSettingsWindowController) {
        m_printSettingsWindowController = new PrintSettingsWindowController(&m_canvas.canvasWidget());
        QObject::connect(m_printSettingsWindowController->saveButton(), &QPushButton::clicked,
                         m_printSettingsWindowController, [this] { savePrintSettings(); });
    }
    PrintSettingsWindowController& sheet = *m_printSettingsWindowController;
    const ProductProfile& profile = DataCentre::profile();
    sheet.startingRowSpotTextField()->setText(QString::number(profile.printStartingRowSpot));
    sheet.startingColumnSpotTextField()->setText(QString::number(profile.printStartingColumnSpot));
    sheet.open();
}

void CanvasPrintSettings::savePrintSettings()
{
    if (!m_printSettingsWindowController)
        return;
    PrintSettingsWindowController& sheet = *m_printSettingsWindowController;
    sheet.accept();
    // A field left empty counts as 0, which prints from the first label.
    ProductProfile& profile = DataCentre::mutableProfile();
    profile.printStartingRowSpot = sheet.startingRowSpotTextField()->text().toInt();
    profile.printStartingColumnSpot = sheet.startingColumnSpotTextField()->text().toInt();
}
