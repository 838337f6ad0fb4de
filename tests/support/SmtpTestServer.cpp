/*
 * Launches a Python mail server with the options turned into command-line arguments, and reads
 * back what it did from files in a temporary folder. Messages come as numbered JSON files that
 * name their part files; log-ins and stalled messages come as logs with a line for each.
 * messages() waits for its files, while the other readers look once, so call those after the event
 * they report.
 */
#include "support/SmtpTestServer.h"
#include "support/FileBytes.h"

#include "support/TestCertificates.h"
#include "support/TestPaths.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>

namespace {

constexpr int kWaitMs = 5000;
// Indexed by the Security enum, so the order has to match it: StartTls is 1 and gives "starttls".
const char* const kSecurityNames[] = {"plain", "starttls", "implicit"};

} // namespace

SmtpTestServer::SmtpTestServer()
    : SmtpTestServer(Options{})
{}

SmtpTestServer::SmtpTestServer(const Options& options)
    : m_port(LocalServers::freePort())
{
    QStringList arguments{TestPaths::server(QStringLiteral("smtp_server.py")),
                          QStringLiteral("--port"),
                          QString::number(m_port),
                          QStringLiteral("--out"),
                          m_out.path(),
                          QStringLiteral("--user"),
                          kUser,
                          QStringLiteral("--password"),
                          kPassword,
                          QStringLiteral("--security"),
                          QString::fromLatin1(kSecurityNames[int(options.security)]),
                          QStringLiteral("--certfile"),
                          TestCertificates::files().server};
    // The first is inverted: its flag is passed when the option is off.
    const std::pair<const char*, bool> flags[] = {{"--no-starttls", !options.offerStartTls},
                                                  {"--stall-data", options.stallData},
                                                  {"--drop-quit", options.dropQuit}};
    for (const auto& [flag, on] : flags) {
        if (on)
            arguments << QString::fromLatin1(flag);
    }
    if (!options.refuse.isEmpty())
        arguments << QStringLiteral("--refuse") << options.refuse;
    if (!options.dataReply.isEmpty())
        arguments << QStringLiteral("--data-reply") << options.dataReply;
    // The script is given seconds: 1500 ms is passed as 1.5.
    if (options.recipientDelayMs > 0)
        arguments << QStringLiteral("--rcpt-delay") << QString::number(options.recipientDelayMs / 1000.0);
    m_server = std::make_unique<LocalServers::Server>(LocalServers::kPython, arguments, m_port);
}

QList<QJsonObject> SmtpTestServer::messages(int count) const
{
    QList<QJsonObject> found;
    QDeadlineTimer deadline(kWaitMs);
    // Reads 1.json, 2.json and so on up to the first gap, afresh in each pass. The list is shorter
    // than count when the time runs out and may be longer when more has arrived; a count of 0
    // looks once without waiting.
    do {
        found.clear();
        for (int n = 1; QFile::exists(m_out.filePath(QStringLiteral("%1.json").arg(n))); ++n)
            found.append(
                QJsonDocument::fromJson(fileBytes(m_out.filePath(QStringLiteral("%1.json").arg(n))))
                    .object());
        if (found.size() >= count)
            break;
        QThread::msleep(50);
    } while (!deadline.hasExpired());
    return found;
}

QByteArray SmtpTestServer::partContent(const QString& file) const
{
    return fileBytes(m_out.filePath(file));
}

QStringList SmtpTestServer::logins() const
{
    return QString::fromUtf8(fileBytes(m_out.filePath(QStringLiteral("auth.log"))))
        .split(u'\n', Qt::SkipEmptyParts);
}

qsizetype SmtpTestServer::stalledMessages() const
{
    // The empty piece after a final newline is dropped and does not count as a message.
    return QString::fromUtf8(fileBytes(m_out.filePath(QStringLiteral("stalled.log"))))
        .split(u'\n', Qt::SkipEmptyParts)
        .size();
}
