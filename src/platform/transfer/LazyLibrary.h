#pragma once

// A shared library loaded on the first call of one of its functions rather than at launch. The libraries
// behind transfers and archives bring others with them (TLS, SSH, crypto, compression); loading them at
// launch made every start of the application wait for code that only saving, opening and publishing use.
// Each of its functions is forwarded with VELK_LAZY_FORWARD.
#include <dlfcn.h>

#include <string>

class LazyLibrary {
public:
    // Loads the library; a failed load is described by `failurePrefix` and the loader's reason.
    LazyLibrary(const char* file, const char* failurePrefix)
        : m_handle(dlopen(file, RTLD_NOW | RTLD_LOCAL))
    {
        if (!m_handle) {
            const char* reason = dlerror();
            m_failure = std::string(failurePrefix) + (reason ? reason : file);
        }
    }
    LazyLibrary(const LazyLibrary&) = delete;
    LazyLibrary& operator=(const LazyLibrary&) = delete;

    template <typename Function>
    Function resolve(const char* name) const
    {
        return m_handle ? reinterpret_cast<Function>(dlsym(m_handle, name)) : nullptr;
    }

    // Why the library could not be loaded, for the error text of a call that needed it.
    const char* failure() const { return m_failure.c_str(); }

private:
    void* m_handle;
    std::string m_failure;
};

// Defines the C function `name` as a call of the same function of the library `loaded()` answers, resolved
// once. Without the library it answers `failure`, as the library answers a failed call.
#define VELK_LAZY_FORWARD(loaded, result, name, parameters, arguments, failure)                                \
    extern "C" result name parameters                                                                        \
    {                                                                                                        \
        static const auto real = loaded().resolve<result(*) parameters>(#name);                              \
        return real ? real arguments : failure;                                                              \
    }
