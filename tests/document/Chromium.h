#pragma once

#include "support/HeadlessChromium.h"
#include "support/ProcessStart.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// Headless Chromium (Debian's), for generated pages whose behaviour in a browser matters.
namespace Chromium {

inline const QString kPath = HeadlessChromium::kPath;

// The public libraries generated pages load, with the names of their copies on this machine: the browser
// has no network here.
struct PublicLibrary {
    const char* cdn;
    const char* local;
};
inline constexpr PublicLibrary kPublicLibraries[] = {
    {"https://code.jquery.com/jquery-2.2.2.min.js", "jquery-2.2.2.min.js"},
    {"https://maxcdn.bootstrapcdn.com/bootstrap/3.3.4/css/bootstrap.min.css", "bootstrap.min.css"},
    {"https://maxcdn.bootstrapcdn.com/bootstrap/3.3.4/js/bootstrap.min.js", "bootstrap.min.js"},
};

// Runs a Chromium of its own on a file of this machine only: no network, and a fresh profile in
// `profileFolder`. For what the run's shared browser cannot give: a page's whole DOM or a screenshot.
// Answers what it printed; nothing when it did not finish within 90 seconds.
inline QByteArray run(const QString& profileFolder, const QStringList& arguments)
{
    QProcess chromium;
    chromium.setProcessChannelMode(QProcess::SeparateChannels);
    startOffThisThread(chromium, kPath, HeadlessChromium::switches(profileFolder) + arguments);
    if (!chromium.waitForFinished(90000)) {
        chromium.kill();
        chromium.waitForFinished();
        return {};
    }
    return chromium.readAllStandardOutput();
}

} // namespace Chromium
