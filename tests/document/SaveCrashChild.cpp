// The process the crash tests kill in the middle of a save. It opens the page document, edits it as
// SaveCrashPage::edit does and saves it as File > Save does, answering alerts as a script would.
//
//   velk_save_crash_child WORK_FOLDER PAGE_DOCUMENT [FILE_SIZE_LIMIT]
//
// With VELK_SAVE_STOP_STEP=k in its environment it stops itself (SIGSTOP) at the k-th step of writing
// files, after printing "stopped k STEP", for the test to kill it there. A file size limit makes every
// write past that size fail (EFBIG) instead of ending the process. At the end it prints each alert as
// "alert MESSAGE<tab>INFORMATIVE" and "steps N", the number of steps the save went through.
#include "SaveCrashPage.h"

#include "platform/WriteProgress.h"
#include "support/ScriptedAlerts.h"

#include <QApplication>

#include <algorithm>
#include <atomic>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <sys/resource.h>
#include <unistd.h>

namespace {

std::atomic<int> g_steps{0};
int g_stopStep = 0;

void countStep(const char* step)
{
    const int number = ++g_steps;
    if (number != g_stopStep)
        return;
    // Any thread may get here: what is printed goes out in one write, and the whole process stops.
    char line[256];
    const int length = std::snprintf(line, sizeof line, "stopped %d %s\n", number, step);
    if (write(STDOUT_FILENO, line, size_t(std::max(0, length))) < 0)
        std::abort();
    raise(SIGSTOP);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s WORK_FOLDER PAGE_DOCUMENT [FILE_SIZE_LIMIT]\n", argv[0]);
        return 2;
    }
    SaveCrashPage::useProfile(QString::fromLocal8Bit(argv[1]));
    ScriptedAlerts alerts;
    SKTDocument document;
    document.setFileLocation(QString::fromLocal8Bit(argv[2]));
    const DocumentResult opened = document.refreshDocument();
    if (!opened) {
        std::fprintf(stderr, "not opened: %s\n", qPrintable(opened.error));
        return 2;
    }
    SaveCrashPage::edit(document);

    g_stopStep = qEnvironmentVariableIntValue("VELK_SAVE_STOP_STEP");
    WriteProgress::setObserver(countStep);
    if (argc > 3) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlim_t limit = rlim_t(std::strtoull(argv[3], nullptr, 10));
        const rlimit size{limit, limit};
        if (setrlimit(RLIMIT_FSIZE, &size) != 0) {
            std::perror("setrlimit");
            return 2;
        }
    }
    const bool saved = document.saveDocumentWithDelegate();

    for (const ScriptedAlerts::Record& alert : alerts.records())
        std::printf("alert %s\t%s\n", qPrintable(alert.message), qPrintable(alert.informative));
    std::printf("steps %d\n", g_steps.load());
    std::fflush(stdout);
    return saved ? 0 : 1;
}
