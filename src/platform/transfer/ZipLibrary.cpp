// The libzip functions Velk calls, forwarded to the library loaded on the first call. libzip brings the
// crypto and bzip2 libraries with it, whose loading cost every launch several milliseconds before the
// first window, for code that only saving and opening page files use.
#include <zip.h>

#include "platform/transfer/LazyLibrary.h"

namespace {

// The one handle that the forwards below share. The function-local static is built on the first
// call, not at program start, and C++ makes that initialization safe when several threads arrive
// at once.
const LazyLibrary& libzip()
{
    // The 4 is the ABI number in the soname. The signatures below come from the zip.h this is
    // compiled with, so header and library have to agree on that ABI; the casts to function
    // pointers cannot check it.
    static const LazyLibrary loaded("libzip.so.4", "The archive library could not be loaded: ");
    return loaded;
}

} // namespace

// Without the library each forward answers as libzip answers a failure; the error texts name the reason.
#define VELK_ZIP_FORWARD(result, name, parameters, arguments, failure)                                        \
    VELK_LAZY_FORWARD(libzip, result, name, parameters, arguments, failure)

// Written out by hand because a failing zip_open reports through two channels, the null result and
// *error, while the macro takes a single failure value. C linkage gives the definition the symbol
// that callers of zip.h link against.
extern "C" zip_t* zip_open(const char* path, int flags, int* error)
{
    // Looked up once and kept for the life of the program. A null result is kept as well, so a
    // failed lookup is not tried again by later calls.
    static const auto real = libzip().resolve<zip_t* (*)(const char*, int, int*)>("zip_open");
    if (real)
        return real(path, flags, error);
    // The caller may pass null when it does not want the code. Otherwise it has to be set here,
    // since nothing else writes it on this path and the caller would read whatever the variable
    // held before.
    if (error)
        *error = ZIP_ER_INTERNAL;
    return nullptr;
}

// The parentheses keep each parameter and argument list, commas included, as one macro argument.
// The last argument is the answer without the library: -1 for counts and status codes, nullptr for
// pointers, void() where there is no result. The two strerror forwards answer libzip().failure()
// instead, without reading the error or file they are given, so a null or unfilled one does no
// harm there.
VELK_ZIP_FORWARD(int, zip_close, (zip_t * archive), (archive), -1)
VELK_ZIP_FORWARD(void, zip_discard, (zip_t * archive), (archive), void())
VELK_ZIP_FORWARD(zip_int64_t, zip_dir_add, (zip_t * archive, const char* name, zip_flags_t flags),
                 (archive, name, flags), -1)
VELK_ZIP_FORWARD(zip_int64_t, zip_file_add,
                 (zip_t * archive, const char* name, zip_source_t* source, zip_flags_t flags),
                 (archive, name, source, flags), -1)
VELK_ZIP_FORWARD(zip_source_t*, zip_source_file,
                 (zip_t * archive, const char* path, zip_uint64_t start, zip_int64_t length),
                 (archive, path, start, length), nullptr)
VELK_ZIP_FORWARD(void, zip_source_free, (zip_source_t * source), (source), void())
VELK_ZIP_FORWARD(int, zip_set_file_compression,
                 (zip_t * archive, zip_uint64_t index, zip_int32_t method, zip_uint32_t level),
                 (archive, index, method, level), -1)
VELK_ZIP_FORWARD(int, zip_register_progress_callback_with_state,
                 (zip_t * archive, double precision, zip_progress_callback callback, void (*ud_free)(void*),
                  void* ud),
                 (archive, precision, callback, ud_free, ud), -1)
VELK_ZIP_FORWARD(zip_int64_t, zip_get_num_entries, (zip_t * archive, zip_flags_t flags), (archive, flags), -1)
VELK_ZIP_FORWARD(const char*, zip_get_name, (zip_t * archive, zip_uint64_t index, zip_flags_t flags),
                 (archive, index, flags), nullptr)
VELK_ZIP_FORWARD(int, zip_file_get_external_attributes,
                 (zip_t * archive, zip_uint64_t index, zip_flags_t flags, zip_uint8_t* system,
                  zip_uint32_t* attributes),
                 (archive, index, flags, system, attributes), -1)
VELK_ZIP_FORWARD(zip_int64_t, zip_name_locate, (zip_t * archive, const char* name, zip_flags_t flags),
                 (archive, name, flags), -1)
VELK_ZIP_FORWARD(void, zip_stat_init, (zip_stat_t * stat), (stat), void())
VELK_ZIP_FORWARD(int, zip_stat_index, (zip_t * archive, zip_uint64_t index, zip_flags_t flags, zip_stat_t* stat),
                 (archive, index, flags, stat), -1)
VELK_ZIP_FORWARD(zip_file_t*, zip_fopen_index, (zip_t * archive, zip_uint64_t index, zip_flags_t flags),
                 (archive, index, flags), nullptr)
VELK_ZIP_FORWARD(zip_int64_t, zip_fread, (zip_file_t * file, void* buffer, zip_uint64_t length),
                 (file, buffer, length), -1)
VELK_ZIP_FORWARD(int, zip_fclose, (zip_file_t * file), (file), -1)
VELK_ZIP_FORWARD(zip_error_t*, zip_get_error, (zip_t * archive), (archive), nullptr)
VELK_ZIP_FORWARD(void, zip_error_init_with_code, (zip_error_t * error, int code), (error, code), void())
VELK_ZIP_FORWARD(void, zip_error_fini, (zip_error_t * error), (error), void())
VELK_ZIP_FORWARD(const char*, zip_error_strerror, (zip_error_t * error), (error), libzip().failure())
VELK_ZIP_FORWARD(const char*, zip_file_strerror, (zip_file_t * file), (file), libzip().failure())

#undef VELK_ZIP_FORWARD
