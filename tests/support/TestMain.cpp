#include "platform/Bundle.h"
#include "platform/FontFolders.h"
#include "platform/FontLookalikes.h"
#include "platform/ReadableFonts.h"
#include "platform/WebEngineEnvironment.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <clocale>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace {

bool poolThreadsAlive()
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    const QStringList ids = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return std::any_of(ids.cbegin(), ids.cend(), [&tasks](const QString& id) {
        QFile name(tasks.filePath(id + QStringLiteral("/comm")));
        return name.open(QIODevice::ReadOnly) && name.readAll().startsWith("Thread (pooled)");
    });
}

// The sanitized run's leak check scans the storage of every thread as the process ends. Left to themselves, the
// pool's threads are ended by the pool's own end at exit, and one still on its way out then (its thread-local
// storage half taken down) makes the scan itself crash. So the pool's work is waited for and its threads are
// ended here, and gone from the process, before the program returns.
void endPoolThreads()
{
    QThreadPool::globalInstance()->waitForDone();
    const QDeadlineTimer deadline(10000);
    while (poolThreadsAlive() && !deadline.hasExpired())
        QThread::msleep(1);
}

#if defined(__SANITIZE_ADDRESS__)
// On an X display Qt makes its shared OpenGL context as the application starts, and Mesa loads its driver for
// it (swrast_dri.so on Xvfb). As the display closes at exit Mesa unloads the driver, whose own globals alone
// held what it had allocated: the leak check, which comes after, finds that memory unreferenced, with a stack
// in a module no longer there that no suppression can name. The drivers are kept loaded to the end, so the
// check sees their memory held as Mesa holds it; the offscreen platform loads none.
void keepGraphicsDriversLoaded()
{
    QList<QByteArray> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            const QByteArray path(info->dlpi_name);
            if (path.contains("/dri/"))
                static_cast<QList<QByteArray>*>(found)->append(path);
            return 0;
        },
        &drivers);
    // Not from inside the walk, which holds the loader's lock.
    for (const QByteArray& driver : drivers)
        dlopen(driver.constData(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
#endif

} // namespace

int main(int argc, char** argv)
{
    // The test platform's screen, where a test names none of its own, is a desk's: large enough for the sizes
    // the tests lay their windows out at, as a window never runs past its screen.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" +
                                       TestPaths::fixture(QStringLiteral("screens/Desk.json")).toLocal8Bit());
    // As the application does: the bundled fonts come from the font configuration's cache.
    FontFolders::addBeforeLaunch(QDir(Bundle::defaultResourcesPath()).filePath(QStringLiteral("fonts")));
    WebEngineEnvironment::prepareBeforeLaunch();
    QApplication application(argc, argv);
#if defined(__SANITIZE_ADDRESS__)
    keepGraphicsDriversLoaded();
#endif
    FontFolders::finishAdding();
    // As the application does before its first document window: a family that comes with another system is
    // drawn in its look-alike, so that what a test measures on the canvas is what a user sees.
    ReadableFonts::substituteMissingFamilies(ReadableFonts::windowFamilies() + FontLookalikes::namedFamilies());
    std::setlocale(LC_NUMERIC, "C");
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    endPoolThreads();
    return result;
}
