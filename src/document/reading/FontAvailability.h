#pragma once

#include <QString>

// Whether this machine can show a font family: the installed families, the application's own fonts and the
// families that have an installed look-alike.
namespace FontAvailability {

bool isInstalled(const QString& family);

} // namespace FontAvailability
