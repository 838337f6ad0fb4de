/*
 * Builds absolute names from folder macros the build defines as string literals; nothing here
 * checks that a path exists.
 */
#include "support/TestPaths.h"

namespace TestPaths {

QString fixture(const QString& name)
{
    return QStringLiteral(VELK_TEST_FIXTURES "/") + name;
}

QString server(const QString& name)
{
    return QStringLiteral(VELK_TEST_SERVERS "/") + name;
}

QString sharedBrowser()
{
    return QStringLiteral(VELK_TEST_BROWSER);
}

} // namespace TestPaths
