/*
 * Decides by exclusion, so an action name unknown here counts as usable.
 */
#include "document/core/ToolbarValidation.h"

#include "document/core/PageContent.h"

bool validateToolbarItem(const PageContent& document, const QString& action)
{
    return action != QLatin1String("showWebPreview") || !document.settings().isFormPage();
}
