#pragma once

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

// The print panel over a printer set up by the caller. Like alerts, tests install a responder that answers
// in place of the dialog (and may point the printer at a PDF file).
class PrintPanel {
public:
    // True when the user chose to print; the printer then holds the user's choices.
    static bool run(QPrinter& printer, QWidget* parent = nullptr);

    using Responder = std::function<bool(QPrinter&)>;
    // Replaces the dialog by the responder; an empty responder restores the dialog.
    static void setResponder(Responder responder);

    // A printer of the print system at its highest resolution, for the panel to set up.
    static std::unique_ptr<QPrinter> newPrinter();
    // Tests on a machine without a print system make the printer themselves; an empty maker restores it.
    using PrinterMaker = std::function<std::unique_ptr<QPrinter>()>;
    static void setPrinterMaker(PrinterMaker maker);
};
