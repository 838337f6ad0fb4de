/*
 * Settles the engine's set-up through one application attribute and two environment variables,
 * each variable changed only where its condition holds.
 */
#include "platform/WebEngineEnvironment.h"

#include <QCoreApplication>
#include <QStringList>

#include <unistd.h>

namespace {

const char* const kFlagsVariable = "QTWEBENGINE_CHROMIUM_FLAGS";
const char* const kNoSandboxVariable = "QTWEBENGINE_DISABLE_SANDBOX";
const QString kNoGpu = QStringLiteral("--disable-gpu");

bool withoutScreen()
{
    return qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen");
}

} // namespace

namespace WebEngineEnvironment {

void prepareBeforeLaunch()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Any non-empty value already there is kept, even "0".
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty(kNoSandboxVariable))
        qputenv(kNoSandboxVariable, "1");
    if (withoutScreen()) {
        QStringList flags = qEnvironmentVariable(kFlagsVariable).split(u' ', Qt::SkipEmptyParts);
        // Compared word by word, so the flag is added once: "--foo" becomes "--foo --disable-gpu",
        // and a second call changes nothing.
        if (!flags.contains(kNoGpu)) {
            flags.append(kNoGpu);
            qputenv(kFlagsVariable, flags.join(u' ').toLocal8Bit());
        }
    }
}

} // namespace WebEngineEnvironment
