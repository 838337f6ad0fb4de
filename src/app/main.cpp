#include "app/launch/ApplicationLaunch.h"
#include "app/launch/CommandChannel.h"
#include "app/launch/CommandLine.h"
#include "app/launch/SKTAppDelegate.h"
#include "platform/Bundle.h"
#include "platform/FreedMemory.h"
#include "platform/RunningCopies.h"
#include "platform/SpareWork.h"
#include "platform/UserDefaults.h"
#include "platform/WebEngineEnvironment.h"
#include "profile/services/WebFonts.h"

#include <QApplication>
#include <QFileInfo>
#include <QThreadPool>

#include <clocale>
#include <cstdio>
#include <memory>

namespace {

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char* argv[])
{
    FreedMemory::shareOneHeap();
    const QString program = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName();
    Bundle& bundle = Bundle::main();
    {
        // Help and version answer without a display.
        const CommandLine line = CommandLine::parse(argumentsOf(argc, argv));
        if (line.help) {
            print(stdout, CommandLine::helpText(program));
            return 0;
        }
        if (!line.product.isNull() || qEnvironmentVariableIsSet("VELK_PRODUCT")) {
            // A product chosen by name must be one: a typo would run another configuration under its name.
            bundle.applyOverrides(argumentsOf(argc, argv));
            const QString refusal =
                CommandLine::unknownProductError(bundle.infoValue(QStringLiteral("CFBundleDisplayName")));
            if (!refusal.isNull()) {
                print(stderr, QStringLiteral("%1: %2\n").arg(program, refusal));
                return 2;
            }
        }
        if (line.version) {
            bundle.applyOverrides(argumentsOf(argc, argv));
            print(stdout, CommandLine::versionText(bundle.infoValue(QStringLiteral("CFBundleDisplayName")),
                                                   bundle.infoValue(QStringLiteral("CFBundleVersion"))));
            return 0;
        }
    }

    DataCentre::loadCustomFontBeforeLaunch();
    WebEngineEnvironment::prepareBeforeLaunch();
    QApplication application(argc, argv);
    // Qt adopts the user's locale for the C library; numbers in files must not follow it.
    std::setlocale(LC_NUMERIC, "C");
    // The platform's own options are gone from the arguments by now.
    const CommandLine line = CommandLine::parse(QApplication::arguments().mid(1));
    if (!line.error.isEmpty()) {
        print(stderr, QStringLiteral("%1: %2\nTry '%1 --help' for the options and products.\n")
                          .arg(program, line.error));
        return 2;
    }
    bundle.applyOverrides(QApplication::arguments());
    // Before anything reads a setting: each product keeps its own.
    UserDefaults::standard().useProductStorage(bundle.infoValue(QStringLiteral("CFBundleIdentifier")));

    QApplication::setApplicationName(QStringLiteral("Velk"));
    QApplication::setApplicationDisplayName(bundle.infoValue(QStringLiteral("CFBundleDisplayName")));
    QApplication::setApplicationVersion(bundle.infoValue(QStringLiteral("CFBundleVersion")));

    int result = 0;
    {
        SKTAppDelegate delegate;
        launchApplication(delegate, line.documents);
        const std::unique_ptr<CommandChannel> commands =
            CommandChannel::requested() ? std::make_unique<CommandChannel>(delegate) : nullptr;
        result = application.exec();
        // From here on nothing is shown: pictures still waiting to be read for windows are not read.
        SpareWork::programQuits();
    }
    // The windows and documents are gone, and so is what their workers were writing: a copy that quits
    // leaves no working files behind.
    QThreadPool::globalInstance()->waitForDone();
    RunningCopies::removeCopyFolder();
    return result;
}
