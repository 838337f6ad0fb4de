#include "print/PrintCopies.h"

#include <QPrinter>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace {

const QString kCopyOfPage = QStringLiteral("copy %1 of %2: %3");

} // namespace

namespace PrintCopies {

int sentCopies(const QPrinter& printer)
{
    return printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
}

PageRun::Pages of(PageRun::Pages pages, const QPrinter& printer)
{
    const int copies = sentCopies(printer);
    if (copies == 1)
        return pages;
    const int count = pages.count;
    const bool collated = printer.collateCopies();
    // Copy and page of the run's index.
    const auto at = [count, copies, collated](int index) {
        return collated ? std::pair(index / count, index % count) : std::pair(index % copies, index / copies);
    };
    // Copies that are not collated take the same page one after another: it is made once for all of them.
    struct Made {
        int page = -1;
        std::optional<PageRun::Rest> made;
    };
    auto last = std::make_shared<Made>();
    return {count * copies,
            [name = pages.name, at, copies](int index) {
                const auto [copy, page] = at(index);
                return kCopyOfPage.arg(copy + 1).arg(copies).arg(name(page));
            },
            [make = pages.make, at, last](int index) {
                const int page = at(index).second;
                if (last->page != page)
                    *last = {page, make(page)};
                return last->made;
            },
            pages.mostOnTheirWay};
}

} // namespace PrintCopies
