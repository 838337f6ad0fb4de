/*
 * Passes steps to one observer held in an atomic pointer.
 */
#include "platform/WriteProgress.h"

#include <atomic>

namespace {

std::atomic<WriteProgress::Observer> g_observer{nullptr};

} // namespace

namespace WriteProgress {

void setObserver(Observer observer)
{
    g_observer.store(observer);
}

bool observed()
{
    return g_observer.load() != nullptr;
}

void reached(const char* step)
{
    // Loaded once, so the pointer tested is the pointer called.
    if (const Observer observer = g_observer.load())
        observer(step);
}

} // namespace WriteProgress
