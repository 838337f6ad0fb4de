/*
 * Shows the modal alerts of the exports on the document's window, and decides from the document's
 * file location whether an export may start.
 */
#include "publish/ExportAlerts.h"

#include "document/facade/SKTDocument.h"
#include "platform/Alert.h"
#include "platform/Questions.h"
#include "window/SKTWindowController.h"

namespace {

const QString kNotSavedText =
    QStringLiteral("Please save this document first and then try this action again.");
const QString kSaveAs = QStringLiteral("saveDocumentAs");
const QString kExportFailed = QStringLiteral("Export Failed");
const QString kExportFailedText = QStringLiteral("Not everything could be written:\n\n%1");

} // namespace

namespace ExportAlerts {

QWidget* documentWindow(SKTDocument& document)
{
    // The cast is checked at run time: no controller, or one that is not a widget, gives null.
    return dynamic_cast<QWidget*>(document.windowController());
}

bool ensureSaved(SKTDocument& document)
{
    if (!document.fileLocation().isEmpty())
        return true;
    if (Alert(Question::SaveBeforeExport, kNotSavedText).runModal(documentWindow(document)) ==
        Alert::FirstButton)
        SKTWindowController::sendAction(kSaveAs);
    // False even when the save was just requested: the export does not carry on by itself, and the
    // user starts it again.
    return false;
}

void showFailure(const QStringList& problems, QWidget* parent)
{
    Alert(kExportFailed, kExportFailedText.arg(problems.join(u'\n')), {QStringLiteral("OK")}).runModal(parent);
}

} // namespace ExportAlerts
