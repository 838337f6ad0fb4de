#pragma once

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <csignal>
#include <string>
#include <sys/types.h>

// The hidden files beside a file the program writes: those it writes the file through before the file takes
// its name.
inline QFileInfoList hiddenBeside(const QString& target)
{
    const QFileInfo file(target);
    return file.dir().entryInfoList({u'.' + file.fileName() + u'*'},
                                    QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Their bytes, added up, with those of the files in the hidden folders beside (the pages of a PDF file kept
// apart until they are joined into it).
inline qint64 bytesBeside(const QString& target)
{
    qint64 bytes = 0;
    for (const QFileInfo& hidden : hiddenBeside(target))
        bytes += hidden.size();
    const QFileInfo file(target);
    for (const QFileInfo& folder : file.dir().entryInfoList(
             {u'.' + file.fileName() + u'*'}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        for (const QFileInfo& kept : QDir(folder.filePath()).entryInfoList(QDir::Files | QDir::Hidden))
            bytes += kept.size();
    }
    return bytes;
}

// A running copy of the program, driven through its command channel.
class VelkProcess {
public:
    VelkProcess(const QString& product, const QString& errorLog)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("VELK_TEST_COMMANDS"), QStringLiteral("1"));
        environment.remove(QStringLiteral("VELK_PRODUCT"));
        m_process.setProcessEnvironment(environment);
        // Read by nobody while the program runs, its log must not fill a pipe.
        m_process.setStandardErrorFile(errorLog);
        m_process.start(QStringLiteral(VELK_EXECUTABLE), {QStringLiteral("--product"), product});
    }
    ~VelkProcess()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(20000))
            m_process.kill();
        m_process.waitForFinished();
    }

    // The next report; empty when the program ended or said nothing for a minute.
    QString nextLine()
    {
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(60000))
                return {};
        }
        const QString line = QString::fromUtf8(m_process.readLine()).chopped(1);
        if (line.startsWith(QStringLiteral("alert\t")))
            alerts << line.mid(6);
        if (line.startsWith(QStringLiteral("stays\t")))
            stayed << line.mid(6);
        return line;
    }
    // Reads reports up to the first one beginning with the prefix, and answers it; empty when none came.
    QString waitFor(const QString& prefix)
    {
        for (QString line = nextLine(); !line.isEmpty(); line = nextLine()) {
            if (line.startsWith(prefix))
                return line;
        }
        return {};
    }
    // Sends the command without waiting for its end.
    void send(const QStringList& fields) { m_process.write((fields.join(u'\t') + u'\n').toUtf8()); }
    // The report that ends the command: "done <command>" or "error <reason>".
    std::string command(const QStringList& fields)
    {
        send(fields);
        for (QString line = nextLine(); !line.isEmpty(); line = nextLine()) {
            if (line.startsWith(QStringLiteral("done\t")) || line.startsWith(QStringLiteral("error\t")))
                return line.toStdString();
        }
        return {};
    }
    // Reports already received, without waiting.
    void readAvailable()
    {
        while (m_process.canReadLine())
            nextLine();
    }
    QString workingFolder()
    {
        m_process.write("where\n");
        const QString line = waitFor(QStringLiteral("working\t"));
        waitFor(QStringLiteral("done\t"));
        return line.mid(8);
    }
    // Quits as the Quit menu item does; whether the program ended within a minute.
    bool quitByMenu()
    {
        m_process.write("action\tterminate\n");
        return m_process.waitForFinished(60000);
    }
    void killHard()
    {
        ::kill(pid_t(m_process.processId()), SIGKILL);
        m_process.waitForFinished();
    }
    bool running() const { return m_process.state() == QProcess::Running; }

    QStringList alerts;
    QStringList stayed; // the messages of the boxes Escape left up

private:
    QProcess m_process;
};
