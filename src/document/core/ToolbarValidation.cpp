#include "document/core/ToolbarValidation.h"

#include "document/core/SKTDocument.h"

bool validateToolbarItem(const SKTDocument& document, const QString& action)
{
    return action != QLatin1String("showWebPreview") || !document.isFormPage();
}
