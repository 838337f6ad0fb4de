/*
 * Chooses the outgoing extension, testing for a form page before any publish extension is
 * considered.
 */
#include "document/core/OutgoingExtension.h"

#include "document/core/PageSettings.h"

QString outgoingExtension(const PageSettings& settings)
{
    if (settings.isFormPage())
        return QStringLiteral("php");
    return settings.publishExt().isEmpty() ? settings.pageFileExtension() : settings.publishExt();
}
