#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

// A call given to Qt's thread pool (QtConcurrent::run, blockingMap, blockingMapped, QThreadPool::start). The
// pool hands a task to the thread that runs it, and tells the waiter that it ended, under locks of Qt's own,
// which the thread sanitizer does not see, as Qt is not built with it: it would take everything the starting
// thread wrote before the start, the task's own copy of the call first, for a race with the run, and what a
// map's calls wrote into its items for a race with the waiter that reads them. Under the sanitizer each copy
// of the call says where it was made and the thread that reads a copy first takes that hand-over; each run of
// the call hands what it wrote to the call it was copied from, which takes it as it goes (at the end of the
// statement that gave a map a call made in it, once the map ended). So what the pool orders the sanitizer
// orders too, and what a thread writes outside those hand-overs is still watched. Elsewhere it is the call
// alone.
template <typename Call> class HandedCall {
public:
    explicit HandedCall(Call call)
        : m_call(std::move(call))
        , m_origin(this)
    {
        release(this);
    }
    HandedCall(const HandedCall& other)
        : m_call((acquire(&other), other.m_call))
        , m_origin(other.m_origin)
    {
        release(this);
    }
    HandedCall(HandedCall&& other) noexcept(std::is_nothrow_move_constructible_v<Call>)
        : m_call((acquire(&other), std::move(other.m_call)))
        , m_origin(other.m_origin)
    {
        release(this);
    }
    HandedCall& operator=(const HandedCall&) = delete;
    HandedCall& operator=(HandedCall&&) = delete;
    ~HandedCall() { acquire(this); }

    // Callable with exactly what the call takes, as Qt's maps ask before they choose how to run it.
    template <typename... Args> auto operator()(Args&&... args) -> std::invoke_result_t<Call&, Args...>
    {
        acquire(this);
        const HandedBack back{m_origin};
        return std::invoke(m_call, std::forward<Args>(args)...);
    }

private:
    struct HandedBack {
        const void* origin;
        ~HandedBack() { release(origin); }
    };

    static void release([[maybe_unused]] const void* address)
    {
#if defined(__SANITIZE_THREAD__)
        __tsan_release(const_cast<void*>(address));
#endif
    }
    static void acquire([[maybe_unused]] const void* address)
    {
#if defined(__SANITIZE_THREAD__)
        __tsan_acquire(const_cast<void*>(address));
#endif
    }

    Call m_call;
    // The call made by the code that gave it to the pool.
    const void* const m_origin;
};
