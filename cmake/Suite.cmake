# One library per folder: every .cpp of the folder, and of the subfolders
# named by SUBDIRS, but main.cpp.
# suite_library(<target> [SUBDIRS <folders>...] [DEPS <targets>...])
function(suite_library target)
  cmake_parse_arguments(ARG "" "" "SUBDIRS;DEPS" ${ARGN})
  set(patterns ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(sub ${ARG_SUBDIRS})
    list(APPEND patterns ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*.cpp)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# One program of the suite: the folder's main.cpp linked with its library and
# the Qt host.
function(suite_program name library)
  add_executable(${name} ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  target_link_libraries(${name} PRIVATE ${library} platform_host)
endfunction()

# Every test ends within this many seconds, hung or not, so that a hang
# fails with the test's name instead of at the CI limit.  A test that needs
# longer says so with TIMEOUT.
set(SUITE_TEST_TIMEOUT 60)

# What every test file is compiled with: the tests' own code unoptimised.
# The code under test keeps the build's optimisation; the tests' long bodies
# of checks compile in half the time, and step through plainly.
set(SUITE_TEST_PCH_SOURCE ${CMAKE_CURRENT_LIST_DIR}/TestPch.cpp)
function(suite_test_compile target)
  target_compile_options(${target} PRIVATE -O0)
endfunction()

# One test executable per test folder: every *_test.cpp of the folder and of
# the subfolders named by SUBDIRS.
# suite_tests(<target> [TIMEOUT <seconds>] [LABEL <label>] [SUBDIRS <folders>...]
#             DEPS <targets>...)
# LABEL qt marks the tests of real Qt windows, which CI repeats.
function(suite_tests target)
  cmake_parse_arguments(ARG "" "TIMEOUT;LABEL" "SUBDIRS;DEPS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT ${SUITE_TEST_TIMEOUT})
  endif()
  set(patterns ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  foreach(sub ${ARG_SUBDIRS})
    list(APPEND patterns ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*_test.cpp)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${patterns})
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  # The tests of real Qt windows click as the window system does (Qt's
  # test library marks an event as the window system's).
  if(TARGET Qt6::Test AND "${ARG_DEPS}" MATCHES "platform_qt")
    target_link_libraries(${target} PRIVATE Qt6::Test)
  endif()
  suite_test_compile(${target})
  # Every test file starts with the test framework's header: it is read once,
  # precompiled, by a target of the same compile flags.
  if(TARGET Qt6::Widgets AND "${ARG_DEPS}" MATCHES "platform_qt")
    set(donor suite_test_pch_qt)
    set(donor_deps Qt6::Widgets)
  else()
    set(donor suite_test_pch)
    set(donor_deps "")
  endif()
  if(NOT TARGET ${donor})
    add_library(${donor} OBJECT ${SUITE_TEST_PCH_SOURCE})
    target_link_libraries(${donor} PRIVATE GTest::gtest ${donor_deps})
    suite_test_compile(${donor})
    target_precompile_headers(${donor} PRIVATE <gtest/gtest.h>)
  endif()
  target_precompile_headers(${target} REUSE_FROM ${donor})
  target_compile_definitions(${target} PRIVATE
    TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    TEST_BINARY_DIR="${CMAKE_BINARY_DIR}")
  include(GoogleTest)
  # A test that skips (GTEST_SKIP) shows as skipped, not as passed.
  set(properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${ARG_TIMEOUT}
      SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
  if(ARG_LABEL)
    list(APPEND properties LABELS ${ARG_LABEL})
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
  # Every window once more on a screen smaller than the programs' largest
  # windows.
  # Qt reads the platform's arguments from the environment as Latin-1 text,
  # so the screen's file is named relative to the test's own folder, whatever
  # the checkout's folder is called.
  if("${sources}" MATCHES "/EveryWindow_test.cpp")
    set(small ${target}.EveryWindowOnASmallScreen)
    configure_file(${PROJECT_SOURCE_DIR}/tests/platform/qt/small_screen.json
                   ${CMAKE_CURRENT_BINARY_DIR}/small_screen.json COPYONLY)
    add_test(NAME ${small} COMMAND ${target} --gtest_filter=EveryWindowQtTest.EveryCaptionAndControlIsWhole
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${small} PROPERTIES TIMEOUT ${ARG_TIMEOUT} LABELS "${ARG_LABEL}" ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen:configfile=small_screen.json")
  endif()
endfunction()

# A test that runs a command (a program under a UI script, say).
# suite_command_test(<name> [TIMEOUT <seconds>] COMMAND <command> <args>...)
function(suite_command_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "COMMAND" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT ${SUITE_TEST_TIMEOUT})
  endif()
  add_test(NAME ${name} COMMAND ${ARG_COMMAND})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
