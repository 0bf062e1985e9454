# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers shared by every folder's CMakeLists.txt.

# gridwell_subfolders(a b c): adds the named subfolders of the current folder,
# in that order. Each must hold a CMakeLists.txt: a missing folder is an error,
# never skipped.
macro(gridwell_subfolders)
    foreach(gridwell_subfolder ${ARGN})
        add_subdirectory(${gridwell_subfolder})
    endforeach()
endmacro()

# A shared library that the program loads at run time by file name from its
# own folder (for example "Deckpix.dll"). -fno-gnu-unique keeps unique symbols
# from pinning it, so that releasing the last reference really unloads it.
function(gridwell_runtime_library target file_name)
    set_target_properties(${target} PROPERTIES
        PREFIX ""
        SUFFIX ""
        OUTPUT_NAME ${file_name}
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    target_compile_options(${target} PRIVATE -fno-gnu-unique)
endfunction()

# gridwell_test_environment(out platform): in `out`, what every test runs
# with: the Qt platform `platform` (offscreen, or xcb under xvfb-run), the
# program folder, and the sanitizers' options.
function(gridwell_test_environment out platform)
    set(${out} "QT_QPA_PLATFORM=${platform}"
               "GRIDWELL_BIN_DIR=${GRIDWELL_BIN_DIR}"
               "ASAN_OPTIONS=detect_leaks=1:suppressions=${CMAKE_SOURCE_DIR}/tests/asan.supp"
               "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
               "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
        PARENT_SCOPE)
endfunction()

# gridwell_test(name SOURCES a.cpp b.cpp LIBS lib1 lib2)
# A GoogleTest executable whose tests ctest runs one by one. Every test runs on
# the offscreen platform, so window tests need no display. Its helpers are
# included from the source root ("tests/support/temp_folder.h"), whatever
# libraries it links.
function(gridwell_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
    # A test file's own code is small beside the headers it reads (GoogleTest,
    # Qt and the windows take seconds a file): a few files compiled as one
    # read them once.
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    gridwell_test_environment(env offscreen)
    # gtest_discover_tests keeps only the first entry of a list-valued ENVIRONMENT
    # property, so the variables are handed over by running each test (and its
    # discovery) through `cmake -E env` instead.
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${CMAKE_COMMAND};-E;env;${env}")
    # NO_PRETTY_VALUES: a parameter's printed value (raw bytes for a struct)
    # would otherwise become part of the test's name.
    gtest_discover_tests(${name}
        NO_PRETTY_VALUES
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT 600)
endfunction()

# gridwell_bench(name SOURCES a.cpp LIBS lib1): a Google Benchmark program that
# `make bench` runs.
function(gridwell_bench name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/benchmarks)
endfunction()
