#pragma once

#include <QString>
#include <QStringList>

// jQuery and Bootstrap for pages that load them from beside themselves. They are the system's packaged
// copies (Debian's libjs-jquery and libjs-bootstrap), found under one folder that VELK_JAVASCRIPT_DIR or
// setFolder can point elsewhere; a copy in the application's resources comes first.
namespace PageLibraries {

// "/usr/share/javascript" unless overridden.
QString folder();
// An empty folder goes back to the default.
void setFolder(const QString& folder);

// The names pages use for the files, in the order they are copied.
QStringList localNames();
// The file that provides the local name; null when neither the resources nor the folder hold it.
QString sourceOf(const QString& localName);

// The script files an exported page is given beside it, in the order they are copied.
QStringList exportScriptNames();
// The file that provides the export script; null when it is not on this machine. jQuery Mobile is Debian's
// (libjs-jquery-mobile), jQuery 1.7.2 the npm registry's, installed by scripts/install-deps below
// "/usr/local/share/javascript" (VELK_NPM_JAVASCRIPT_DIR or setNpmFolder point elsewhere), and the image
// pop-up script is the application's own resource.
QString exportScriptSource(const QString& name);
QString npmFolder();
// An empty folder goes back to the default.
void setNpmFolder(const QString& folder);

} // namespace PageLibraries
