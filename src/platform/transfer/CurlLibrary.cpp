// The libcurl functions Velk calls, forwarded to the library loaded on the first call. libcurl brings two
// dozen libraries with it (TLS, SSH, Kerberos, LDAP, IDN, ...); loading them at launch made every start of
// the application wait for code that only publishing and mail use.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include "platform/transfer/LazyLibrary.h"

#include <cstdarg>

namespace {

const LazyLibrary& curl()
{
    static const LazyLibrary loaded("libcurl.so.4", "The transfer library could not be loaded: ");
    return loaded;
}

// A data connection's version check reads this when the library is missing: version 0 enables nothing.
const curl_version_info_data kNoLibraryVersion{};

} // namespace

// Without the library each forward answers as libcurl answers a failure.
#define VELK_CURL_FORWARD(result, name, parameters, arguments, failure)                                       \
    VELK_LAZY_FORWARD(curl, result, name, parameters, arguments, failure)

VELK_CURL_FORWARD(CURLcode, curl_global_init, (long flags), (flags), CURLE_FAILED_INIT)
VELK_CURL_FORWARD(CURL*, curl_easy_init, (), (), nullptr)
VELK_CURL_FORWARD(CURLcode, curl_easy_perform, (CURL * handle), (handle), CURLE_FAILED_INIT)
VELK_CURL_FORWARD(curl_slist*, curl_slist_append, (curl_slist * list, const char* text), (list, text), nullptr)
VELK_CURL_FORWARD(CURLM*, curl_multi_init, (), (), nullptr)
VELK_CURL_FORWARD(CURLMcode, curl_multi_add_handle, (CURLM * multi, CURL* handle), (multi, handle),
                  CURLM_INTERNAL_ERROR)
VELK_CURL_FORWARD(CURLMcode, curl_multi_remove_handle, (CURLM * multi, CURL* handle), (multi, handle),
                  CURLM_INTERNAL_ERROR)
VELK_CURL_FORWARD(CURLMcode, curl_multi_perform, (CURLM * multi, int* running), (multi, running),
                  CURLM_INTERNAL_ERROR)
VELK_CURL_FORWARD(CURLMcode, curl_multi_timeout, (CURLM * multi, long* milliseconds), (multi, milliseconds),
                  CURLM_INTERNAL_ERROR)
VELK_CURL_FORWARD(CURLMcode, curl_multi_fdset,
                  (CURLM * multi, fd_set* readable, fd_set* writable, fd_set* failed, int* highest),
                  (multi, readable, writable, failed, highest), CURLM_INTERNAL_ERROR)
VELK_CURL_FORWARD(CURLMcode, curl_multi_poll,
                  (CURLM * multi, curl_waitfd* extra, unsigned int count, int milliseconds, int* ready),
                  (multi, extra, count, milliseconds, ready), CURLM_INTERNAL_ERROR)
VELK_CURL_FORWARD(CURLMsg*, curl_multi_info_read, (CURLM * multi, int* queued), (multi, queued), nullptr)
VELK_CURL_FORWARD(curl_version_info_data*, curl_version_info, (CURLversion version), (version),
                  const_cast<curl_version_info_data*>(&kNoLibraryVersion))
VELK_CURL_FORWARD(CURLMcode, curl_multi_cleanup, (CURLM * multi), (multi), CURLM_INTERNAL_ERROR)
VELK_CURL_FORWARD(const char*, curl_easy_strerror, (CURLcode code), (code), curl().failure())
// Nothing to release when nothing was made.
VELK_CURL_FORWARD(void, curl_easy_cleanup, (CURL * handle), (handle), void())
VELK_CURL_FORWARD(void, curl_slist_free_all, (curl_slist * list), (list), void())

#undef VELK_CURL_FORWARD


// The option's number says the type of its one value: long, pointer, function or file offset.
extern "C" CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...)
{
    static const auto real = curl().resolve<CURLcode (*)(CURL*, CURLoption, ...)>("curl_easy_setopt");
    if (!real)
        return CURLE_FAILED_INIT;
    va_list values;
    va_start(values, option);
    CURLcode code;
    if (option < CURLOPTTYPE_OBJECTPOINT)
        code = real(handle, option, va_arg(values, long));
    else if (option < CURLOPTTYPE_FUNCTIONPOINT)
        code = real(handle, option, va_arg(values, void*));
    else if (option < CURLOPTTYPE_OFF_T)
        code = real(handle, option, va_arg(values, void (*)()));
    else if (option < CURLOPTTYPE_BLOB)
        code = real(handle, option, va_arg(values, curl_off_t));
    else
        code = real(handle, option, va_arg(values, void*));
    va_end(values);
    return code;
}

// Every piece of information is answered through a pointer.
extern "C" CURLcode curl_easy_getinfo(CURL* handle, CURLINFO info, ...)
{
    static const auto real = curl().resolve<CURLcode (*)(CURL*, CURLINFO, ...)>("curl_easy_getinfo");
    if (!real)
        return CURLE_FAILED_INIT;
    va_list values;
    va_start(values, info);
    const CURLcode code = real(handle, info, va_arg(values, void*));
    va_end(values);
    return code;
}
