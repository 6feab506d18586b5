# Test binaries: GoogleTest cross-built from Debian's sources, one CTest test per binary (each
# Wine start costs time; per-case discovery would start Wine once per case).
#
#   palvex_add_test(NAME SOURCES a.cpp b.cpp LIBS share [DATA folder...] [WINDOWS]
#                   [PEER script.py [peer args...]])
#
# The test runs through scripts/wine-run with its working directory at testrun/NAME inside the
# build folder (drive D: of the test prefix); DATA folders are copied there at build time.
# WINDOWS marks tests that open windows (they need an Xvfb display of scripts/test to themselves).
# PEER runs the binary against a test peer (a Python script, see scripts/with-peer): the peer
# listens on a free port that the test reads from the environment variable PALVEX_PEER_PORT.
# Every test links the shared test helpers (fwtestsupport, namespace fwtest); a test that uses
# GoogleMock adds gmock to its LIBS.

enable_testing()
if(NOT TARGET gtest)
    set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()

add_custom_target(palvex_tests)
set(PALVEX_SCRIPTS_DIR ${CMAKE_SOURCE_DIR}/scripts)
# Runs a Python script on the test peers' interpreter (PALVEX_PYTHON of scripts/env.sh).
set(PALVEX_PYTHON_RUNNER ${PALVEX_SCRIPTS_DIR}/peer-python)

function(palvex_add_test name)
    cmake_parse_arguments(T "WINDOWS" "" "SOURCES;LIBS;DATA;PEER" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} fwtestsupport gtest_main)
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    add_dependencies(palvex_tests ${name})
    set(_work ${CMAKE_BINARY_DIR}/testrun/${name})
    file(MAKE_DIRECTORY ${_work})
    foreach(_data ${T_DATA})
        get_filename_component(_abs ${_data} ABSOLUTE)
        get_filename_component(_leaf ${_abs} NAME)
        add_custom_command(TARGET ${name} POST_BUILD
            COMMAND ${CMAKE_COMMAND} -E copy_directory ${_abs} ${_work}/${_leaf})
    endforeach()
    if(T_PEER)
        list(POP_FRONT T_PEER _peer_script)
        get_filename_component(_peer_script ${_peer_script} ABSOLUTE)
        add_test(NAME ${name}
            COMMAND ${PALVEX_PYTHON_RUNNER} ${PALVEX_SCRIPTS_DIR}/with-peer ${_peer_script} ${T_PEER}
                    -- ${PALVEX_SCRIPTS_DIR}/wine-run $<TARGET_FILE:${name}> --gtest_color=no
            WORKING_DIRECTORY ${_work})
    else()
        add_test(NAME ${name} COMMAND ${name} --gtest_color=no WORKING_DIRECTORY ${_work})
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT 900 LABELS unit)
    if(T_WINDOWS)
        # A window test has a display to itself: focus and activation must not race between two
        # tests. scripts/test starts two displays and CTest hands each window test a free one
        # (scripts/wine-run reads which); without that allocation they take turns.
        set_tests_properties(${name} PROPERTIES LABELS windows RESOURCE_GROUPS displays:1
                             ENVIRONMENT PALVEX_WINDOW_TEST=1)
    endif()
endfunction()
