#pragma once

#include <QString>
#include <QStringList>

class QWidget;
class SKTDocument;

// What the exports tell the user.
namespace ExportAlerts {

// The file exports and the publish start only from a saved document; otherwise "Document Not Saved" offers
// the save.
bool ensureSaved(SKTDocument& document);
// Every file that could not be written, by name; an export that shows this is not complete.
void showFailure(const QStringList& problems, QWidget* parent);
// The document's window, for sheets and alerts; null without one.
QWidget* documentWindow(SKTDocument& document);

} // namespace ExportAlerts
