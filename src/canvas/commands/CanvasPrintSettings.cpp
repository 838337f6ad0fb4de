#include "canvas/commands/CanvasPrintSettings.h"

#include "canvas/dialogs/PrintSettingsWindowController.h"
#include "canvas/view/CanvasContext.h"
#include "document/facade/SKTDocument.h"
#include "platform/NumberField.h"
#include "profile/DataCentre.h"
#include "profile/print/PrintCanvas.h"

#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace {

// The fields as their labels name them.
const QString kStartingRow = QStringLiteral("Starting Row");
const QString kStartingColumn = QStringLiteral("Starting Column");
const QString kEmptyMeans = QStringLiteral("the first one");

} // namespace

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
    // A start beyond the page's sheet would leave nothing to print: it is refused here, where it is typed,
    // not when the user prints. A page on no sheet has no spots to count; printing says so.
    const SKTDocument* page = m_canvas.boundDocument();
    const PrintCanvas sheetOfPage = page ? static_cast<const PrintCanvas&>(page->canvasState())
                                         : DataCentre::printCanvasOf(DataCentre::profile());
    const bool onASheet = sheetOfPage.printRowsPerSheet > 0 && sheetOfPage.printColumnsPerSheet > 0;
    const auto range = [onASheet](const QString& name, int spots) {
        return NumberRange{name, 0, onASheet ? spots : std::numeric_limits<int>::max(), true, kEmptyMeans};
    };
    if (!NumberField::accepted(*sheet.startingRowSpotTextField(),
                               range(kStartingRow, sheetOfPage.printRowsPerSheet)) ||
        !NumberField::accepted(*sheet.startingColumnSpotTextField(),
                               range(kStartingColumn, sheetOfPage.printColumnsPerSheet)))
        return;
    sheet.accept();
    // A field left empty counts as 0, which prints from the first label.
    ProductProfile& profile = DataCentre::mutableProfile();
    profile.printStartingRowSpot = sheet.startingRowSpotTextField()->text().trimmed().toInt();
    profile.printStartingColumnSpot = sheet.startingColumnSpotTextField()->text().trimmed().toInt();
}
