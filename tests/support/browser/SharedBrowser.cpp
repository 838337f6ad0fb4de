// Starts and stops the headless browser a test run's tests share: "start FOLDER" leaves a browser running
// with its profile in FOLDER/profile and its process id in FOLDER/pid; "stop FOLDER" ends it and removes
// the folder. Without Chromium, start does nothing and the tests that need it skip.

#include "support/HeadlessChromium.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <csignal>
#include <cstdio>

namespace {

// The process id of the browser recorded in the folder, when that process is still the browser of the folder.
pid_t runningBrowser(const QString& folder)
{
    QFile recorded(QDir(folder).filePath(QStringLiteral("pid")));
    if (!recorded.open(QIODevice::ReadOnly))
        return 0;
    const pid_t pid = pid_t(recorded.readAll().trimmed().toInt());
    QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (pid <= 0 || !command.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray profile = "--user-data-dir=" + QDir(folder).filePath(QStringLiteral("profile")).toLocal8Bit();
    return command.readAll().split('\0').contains(profile) ? pid : 0;
}

bool gone(pid_t pid)
{
    QFile status(QStringLiteral("/proc/%1/stat").arg(pid));
    return !status.open(QIODevice::ReadOnly) || status.readAll().split(' ').value(2) == "Z";
}

void stop(const QString& folder)
{
    if (const pid_t pid = runningBrowser(folder)) {
        // The browser leads a session of its own: its helper processes go with it and write no more.
        ::kill(-pid, SIGTERM);
        const QDeadlineTimer deadline(30000);
        while (!gone(pid) && !deadline.hasExpired())
            QThread::msleep(20);
        if (!gone(pid))
            ::kill(-pid, SIGKILL);
    }
    QDir(folder).removeRecursively();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || (qstrcmp(argv[1], "start") != 0 && qstrcmp(argv[1], "stop") != 0)) {
        std::fprintf(stderr, "usage: %s start|stop FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    // What an interrupted run left goes first.
    stop(folder);
    if (qstrcmp(argv[1], "stop") == 0)
        return 0;
    if (!QFileInfo::exists(HeadlessChromium::kPath)) {
        std::printf("Chromium is not installed; the tests that need it skip\n");
        return 0;
    }
    QString problem;
    const pid_t pid = HeadlessChromium::start(QDir(folder).filePath(QStringLiteral("profile")), true, &problem);
    if (pid <= 0) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 1;
    }
    QFile recorded(QDir(folder).filePath(QStringLiteral("pid")));
    if (!recorded.open(QIODevice::WriteOnly) || recorded.write(QByteArray::number(pid)) <= 0) {
        ::kill(pid, SIGTERM);
        std::fprintf(stderr, "the browser's process id could not be recorded in %s\n", qPrintable(folder));
        return 1;
    }
    std::printf("the tests' browser runs as process %d\n", int(pid));
    return 0;
}
