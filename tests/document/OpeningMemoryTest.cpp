#include "PageOpeningTestSupport.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

#include <sys/resource.h>
#include <unistd.h>

// Reading a page file takes the memory the file holds, not a buffer the size of the largest page file: a
// page opens in a process whose address space leaves room for the opening itself and little more.

namespace {

// Room left beside what the process has mapped once it has opened the page already: far more than a page
// of two boxes needs, far less than a buffer the size of the largest page file.
constexpr long long kHeadroomBytes = 40LL * 1024 * 1024;

// The process's mapped address space, from the kernel's count of its pages.
long long mappedBytes()
{
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return -1;
    long long pages = -1;
    if (std::fscanf(statm, "%lld", &pages) != 1)
        pages = -1;
    std::fclose(statm);
    return pages < 0 ? -1 : pages * ::sysconf(_SC_PAGESIZE);
}

bool limitAddressSpace(long long headroom)
{
    const long long mapped = mappedBytes();
    if (mapped < 0)
        return false;
    const rlimit limit{rlim_t(mapped + headroom), rlim_t(mapped + headroom)};
    return ::setrlimit(RLIMIT_AS, &limit) == 0;
}

class OpeningMemoryTest : public PageOpeningTest {};

TEST_F(OpeningMemoryTest, APageOpensInTheMemoryItsFileNeeds)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QString path = package(twoBoxes(), QStringLiteral("home"));
    EXPECT_EXIT(
        {
            // Opened once first, so that what every opening loads once is loaded before the limit.
            SKTDocument first;
            first.setFileLocation(path);
            if (!first.refreshDocument().ok())
                std::_Exit(2);
            if (!limitAddressSpace(kHeadroomBytes))
                std::_Exit(3);
            SKTDocument document;
            document.setFileLocation(path);
            const bool opened = document.refreshDocument().ok() &&
                                texts(document) == QStringList({"first box", "second"});
            std::_Exit(opened ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
