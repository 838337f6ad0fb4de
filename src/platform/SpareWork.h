#pragma once

#include "platform/HandedCall.h"

#include <QtConcurrent/QtConcurrentRun>

#include <memory>
#include <type_traits>

// Work for the shared pool that is worth doing only while someone still wants its result: a picture read
// for a page-list tile, a picture decoded for an open page. The program waits for the shared pool before it
// ends, so such work still queued when its window closed would keep a quitting program alive for what
// nobody will see. It is skipped instead, as it comes up, and answers an empty result. Work a stored page
// depends on (a save, its screenshots) never goes this way; a picture a save needs that the pool skipped is
// decoded by the save itself.
namespace SpareWork {

// Held by whoever wants the work done; once every holder let go, the work is skipped.
using Interest = std::shared_ptr<const void>;
Interest newInterest();

// The program has left its event loop: no window will show anything any more, so spare work that comes up
// from now on is skipped whoever holds it.
void programQuits();
bool isSkipped();

// Runs the work on the shared pool unless, when its turn comes, nobody holds the interest or the program
// quits; then it answers an empty result.
template <typename Work> auto run(const Interest& interest, Work work)
{
    using Result = std::invoke_result_t<Work&>;
    return QtConcurrent::run(
        HandedCall([wanted = std::weak_ptr<const void>(interest), work = std::move(work)]() mutable {
            if (wanted.expired() || isSkipped())
                return Result();
            return work();
        }));
}

} // namespace SpareWork
