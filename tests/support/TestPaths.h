#pragma once

#include <QString>

// Where the checkout keeps the tests' own files. The folders are compiled into one source file only, so the
// other test objects stay the same in every checkout and a compiler cache can share them.
namespace TestPaths {

// A file under tests/fixtures.
QString fixture(const QString& name);
// A program under tests/support/servers.
QString server(const QString& name);
// The folder of the headless browser a CTest run's tests share, started before them (see HeadlessChromium).
QString sharedBrowser();

} // namespace TestPaths
