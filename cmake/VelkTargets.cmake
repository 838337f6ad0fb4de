# One static library per source folder, named velk_<folder>; its sources are every file of the folder but
# those named after EXCLUDE (a program's main file).
function(velk_library name)
    cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    foreach(excluded IN LISTS ARG_EXCLUDE)
        list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
    endforeach()
    add_library(velk_${name} STATIC ${sources})
    target_include_directories(velk_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(velk_${name} PUBLIC ${ARG_DEPS})
    # The files of a library are compiled eight to a unit, as the tests' are (velk_test_code says why GCC's
    # subobject-linkage warning is off), so the headers are read once per unit rather than per file: names
    # private to a file (in an unnamed namespace, static, its macros and `using namespace`) must differ from
    # those of the other files of its unit, which are the files next to it in the sorted list of the folder's
    # files. Sixteen to a unit was no faster beyond the shared machine's noise, and eight keeps fewer names to
    # tell apart (the figures are in README.md).
    set_target_properties(velk_${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    target_compile_options(velk_${name} PRIVATE -Wno-subobject-linkage)
    # ccache keeps the precompiled header with the units that read it, and another checkout reuses both: the
    # header comes back from the cache byte for byte, and scripts/build sets the sloppiness it needs.
    target_precompile_headers(velk_${name} PRIVATE
        <QString> <QStringList> <QList> <QVariant> <QVariantMap> <QColor> <QRectF> <memory>)
endfunction()

# Test code is built for debugging: unoptimised, with full debug information; the code under test keeps the
# build type's optimisation, and the tests' own code is thin, so they run as fast. The files of a test program
# are compiled eight to a unit, so the Qt and GoogleTest headers are read once per unit rather than per file:
# names private to a test file must differ from those of the other test files of its folder. GCC takes a file
# included into a unit for a header and would warn of every fixture that holds a name private to its file.
function(velk_test_code target)
    target_compile_options(${target} PRIVATE -O0 -g -Wno-subobject-linkage)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
endfunction()

# One test executable per tested folder, discovered by CTest; its tests share the run's headless browser.
# WEB_ENGINE_TESTS is the Google Test filter of the tests that end web pages of QtWebEngine: in a sanitized build
# AddressSanitizer does not check their deletions' sizes, because Chromium inside QtWebEngine deletes some of
# its own objects, as it ends a page, by a base of another size. The check can be turned off only for a whole
# process (its suppressions cover reports of intercepted calls and of global definitions, not this one), so
# it stays on for every other test. EXCLUDE names sources of the folder that belong to other programs
# (helpers the tests start).
function(velk_tests name)
    cmake_parse_arguments(ARG "" "WEB_ENGINE_TESTS" "DEPS;EXCLUDE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    foreach(excluded IN LISTS ARG_EXCLUDE)
        list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
    endforeach()
    add_executable(test_${name} ${sources})
    target_link_libraries(test_${name} PRIVATE velk_${name} velk_test_support ${ARG_DEPS})
    velk_test_code(test_${name})
    if(VELK_SANITIZE AND ARG_WEB_ENGINE_TESTS)
        gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
            TEST_FILTER "-${ARG_WEB_ENGINE_TESTS}" PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" FIXTURES_REQUIRED VelkBrowser)
        gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
            TEST_FILTER "${ARG_WEB_ENGINE_TESTS}" PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" FIXTURES_REQUIRED VelkBrowser
            ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::new_delete_type_mismatch=0")
    else()
        gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
            PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" FIXTURES_REQUIRED VelkBrowser)
    endif()
endfunction()
