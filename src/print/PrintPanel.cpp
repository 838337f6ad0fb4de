/*
 * Printing code gets its printer and its print panel here, and either can be replaced by an
 * installed function. The replacements are static, so one stays in force for all later calls until
 * it is set again.
 */
#include "print/PrintPanel.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {

// The function-local static is built on first use, so a responder can be installed even during
// static initialization.
PrintPanel::Responder& responder()
{
    static PrintPanel::Responder installed;
    return installed;
}

PrintPanel::PrinterMaker& printerMaker()
{
    static PrintPanel::PrinterMaker installed;
    return installed;
}

} // namespace

bool PrintPanel::run(QPrinter& printer, QWidget* parent)
{
    if (responder())
        return responder()(printer);
    QPrintDialog dialog(&printer, parent);
    // Paper size and orientation are chosen in the panel itself.
    dialog.setOption(QAbstractPrintDialog::PrintShowPageSize, true);
    return dialog.exec() == QDialog::Accepted;
}

void PrintPanel::setResponder(Responder responder_)
{
    responder() = std::move(responder_);
}

std::unique_ptr<QPrinter> PrintPanel::newPrinter()
{
    if (printerMaker())
        return printerMaker()();
    return std::make_unique<QPrinter>(QPrinter::HighResolution);
}

void PrintPanel::setPrinterMaker(PrinterMaker maker)
{
    printerMaker() = std::move(maker);
}
