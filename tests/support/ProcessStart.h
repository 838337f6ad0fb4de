#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>

#include <memory>

// Starts a program for a test from a thread of its own, which ends once the program started; the process then
// belongs to the calling thread again. Qt starts a program through a child that shares the memory of the
// thread that starts it until the program runs (a clone with CLONE_VM and CLONE_VFORK), and with it the
// thread sanitizer's record of that thread: after a server or a second copy of the program was started from
// the test's own thread, the sanitizer no longer saw what that thread handed to its workers as handed, and
// took it for races. Started from a thread that ends with the start, the child shares nothing the test goes
// on with.
inline void startOffThisThread(QProcess& process, const QString& program, const QStringList& arguments)
{
    QThread* const owner = QThread::currentThread();
    const std::unique_ptr<QThread> starter(QThread::create([&process, &program, &arguments, owner] {
        process.start(program, arguments);
        process.waitForStarted();
        process.moveToThread(owner);
    }));
    process.moveToThread(starter.get());
    starter->start();
    starter->wait();
}
