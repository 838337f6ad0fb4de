/*
 * Sets up a small desktop in a folder and points the process environment at it, so that the
 * look-up for a mailto address finds a shell script, or no program at all. The script writes the
 * address it is given to a file, and receivedAddress() waits for that file. The environment
 * belongs to the whole process and stays changed until the destructor puts the old values back.
 */
#include "support/TestMailProgram.h"

#include "support/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kDesktopEntry = QStringLiteral("velk-test-mail.desktop");

bool writeFile(const QString& path, const QByteArray& contents)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// The desktop's look-up of a program for an address ends at these; the machine's own desktop settings are
// left out.
const char* const kDesktopVariables[] = {
    "XDG_CURRENT_DESKTOP",     "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
    "MATE_DESKTOP_SESSION_ID", "WAYLAND_DISPLAY", "BROWSER"};

} // namespace

TestMailProgram::TestMailProgram(const QString& folder, Desktop desktop)
    : m_record(QDir(folder).filePath(QStringLiteral("mailto.txt")))
{
    const QDir root(folder);
    const QString data = root.filePath(QStringLiteral("data"));
    const QString applications = QDir(data).filePath(QStringLiteral("applications"));
    // Stands in for the system-wide search paths. Leaving those unset would bring back defaults
    // such as /usr/share, and with them the machine's own programs.
    const QString empty = root.filePath(QStringLiteral("empty"));
    QDir().mkpath(applications);
    QDir().mkpath(empty);
    for (const char* variable : kDesktopVariables)
        setVariable(variable, {});
    setVariable("XDG_DATA_HOME", data.toUtf8());
    setVariable("XDG_DATA_DIRS", empty.toUtf8());
    setVariable("XDG_CONFIG_DIRS", empty.toUtf8());
    if (desktop == Desktop::WithoutMailProgram) {
        // Without a screen the composer tries no web browser in place of a mail program.
        setVariable("DISPLAY", {});
        return;
    }
    // The composer asks for a program only where there is a screen; none is opened.
    setVariable("DISPLAY", ":velk-test");
    const QString program = root.filePath(QStringLiteral("mail-program"));
    // The address goes to a .part file that is then renamed, so a reader that sees the record
    // exist cannot catch half an address.
    writeFile(program, QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1.part'\nmv '%1.part' '%1'\n")
                           .arg(m_record)
                           .toUtf8());
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // arg() fills in %1 and leaves %u, which the desktop look-up replaces with the address.
    writeFile(QDir(applications).filePath(kDesktopEntry),
              QStringLiteral("[Desktop Entry]\nType=Application\nName=Test mail\nExec=%1 %u\n"
                             "MimeType=x-scheme-handler/mailto;\n")
                  .arg(program)
                  .toUtf8());
    // Makes the entry the default for mailto addresses.
    writeFile(QDir(applications).filePath(QStringLiteral("mimeapps.list")),
              "[Default Applications]\nx-scheme-handler/mailto=" + kDesktopEntry.toUtf8() + '\n');
}

TestMailProgram::~TestMailProgram()
{
    // A null value marks a variable that was unset before. The constructor sets no name twice, so
    // the order of restoring does not matter.
    for (const auto& [variable, value] : m_previous) {
        if (value.isNull())
            qunsetenv(variable);
        else
            qputenv(variable, value);
    }
}

void TestMailProgram::setVariable(const char* name, const QByteArray& value)
{
    m_previous.append({name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray()});
    // An empty value removes the variable instead of setting it to nothing.
    if (value.isEmpty())
        qunsetenv(name);
    else
        qputenv(name, value);
}

QString TestMailProgram::receivedAddress(int milliseconds) const
{
    if (!waitUntil([this] { return QFile::exists(m_record); }, milliseconds))
        return {};
    QFile file(m_record);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
