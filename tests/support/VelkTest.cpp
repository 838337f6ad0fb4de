#include "support/VelkTest.h"

#include "platform/UserDefaults.h"

#include <QDir>
#include <QFileInfo>


VelkTest::~VelkTest()
{
    UserDefaults::standard().synchronize();
}

void VelkTest::SetUp()
{
    ASSERT_TRUE(m_home.isValid());
    UserDefaults::standard().setStorageFile(m_home.filePath(QStringLiteral("defaults.ini")));
    QDir(m_home.path()).mkpath(QStringLiteral("tmp"));
    m_previousTmpDir = qgetenv("TMPDIR");
    qputenv("TMPDIR", m_home.filePath(QStringLiteral("tmp")).toUtf8());
}

void VelkTest::TearDown()
{
    if (m_previousTmpDir.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", m_previousTmpDir);
}

QString VelkTest::pathInHome(const QString& relative) const
{
    const QString path = m_home.filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}
