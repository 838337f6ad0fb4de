/*
 * Moves the process's environment and user defaults into a temporary folder for one test. SetUp
 * records each variable's old value before overwriting it, and TearDown puts the recorded values
 * back. The defaults still point into the folder after TearDown; the destructor flushes them
 * there, while the member m_home still exists.
 */
#include "support/VelkTest.h"

#include "platform/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

VelkTest::~VelkTest()
{
    UserDefaults::standard().synchronize();
}

namespace {

// The variables each test points into its home, with the folder each names.
const struct {
    const char* variable;
    const char* folder;
} kHomeFolders[] = {
    {"TMPDIR", "tmp"},
    {"XDG_RUNTIME_DIR", "runtime"},
    {"XDG_CONFIG_HOME", "config"},
};

} // namespace

void VelkTest::SetUp()
{
    ASSERT_TRUE(m_home.isValid());
    for (const auto& home : kHomeFolders) {
        const QString folder = m_home.filePath(QString::fromLatin1(home.folder));
        QDir().mkpath(folder);
        // The runtime folder is private, as the desktop makes it.
        QFile::setPermissions(folder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_previousEnvironment.append({home.variable, qgetenv(home.variable)});
        qputenv(home.variable, folder.toUtf8());
    }
    UserDefaults::standard().setStorageFile(m_home.filePath(QStringLiteral("defaults.ini")));
}

void VelkTest::TearDown()
{
    for (const auto& [variable, value] : m_previousEnvironment) {
        // qgetenv answers with an empty value for an unset variable too, so one that was set but
        // empty comes back unset.
        if (value.isEmpty())
            qunsetenv(variable);
        else
            qputenv(variable, value);
    }
    m_previousEnvironment.clear();
}

QString VelkTest::pathInHome(const QString& relative) const
{
    const QString path = m_home.filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}
