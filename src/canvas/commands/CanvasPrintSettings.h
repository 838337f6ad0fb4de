#pragma once

#include <QPointer>

class CanvasContext;
class PrintSettingsWindowController;

// Print settings of the label products: the sheet is made on first use and kept for the canvas's life; its
// save button stores the start row and column for the run of the program.
class CanvasPrintSettings {
public:
    explicit CanvasPrintSettings(CanvasContext& canvas);

    void launchPrintSettings();
    void savePrintSettings();
    PrintSettingsWindowController* printSettingsWindowController() const;

private:
    CanvasContext& m_canvas;
    QPointer<PrintSettingsWindowController> m_printSettingsWindowController;
};
