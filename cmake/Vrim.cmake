# Helpers shared by every library and test folder.
#
# vrim_library(<name> [DEPS <targets>...] [PUBLIC_LIBS <libs>...] [PCH <headers>...]
#              [FOLDERS <folders>...])
#   builds src/<name>/*.cpp (non-recursive: a sub-folder that is a library of its own
#   has its own CMakeLists) into the library vrim_<name> (static; shared in a sanitizer build). FOLDERS names further folders
#   (relative to the CMakeLists.txt's folder) whose *.cpp the library builds and whose files it
#   owns, as its own folder's: the layering records list them.
# vrim_tests(<name> [OWN_MAIN] [DEPS <targets>...])
#   builds tests/<name>/*.cpp into one test program registered with CTest; a program of its own
#   main (one that runs windows) also gets the window tests' bounds (tests/ui/UiTestBounds.cpp).
# vrim_test_support(<target>)
#   adds the support sources every test program links (for programs made without vrim_tests).
# vrim_discover_tests(<target> [gtest_discover_tests arguments...])
#   registers the tests of a GoogleTest program, each run in the program's home of the build.
# vrim_add_test_home_tests()
#   registers home.check (scripts/check_test_homes.py).
# vrim_test_home(<variable> <name>)
#   makes the home folder <build>/test-home/<name> and sets the variable to the environment
#   (offscreen platform, HOME and the XDG folders inside that home) of a test run in it.

# The time-out of one test: its two minutes, doubled and more under the sanitizers, whose builds
# run the slowest tests (a page drawn and compared with an outside renderer) three times slower.
if(VRIM_SANITIZE)
  set(VRIM_TEST_TIMEOUT 360)
else()
  set(VRIM_TEST_TIMEOUT 120)
endif()

set(VRIM_WHOLE_SHARDS 1 CACHE STRING "Processes each test program's whole run is split into")
set(VRIM_COMMON_PCH <string> <vector> <map> <memory> <functional> <algorithm> <cstdint> <cstring> <cstdio>)

# Every program built from the libraries runs in the tests with a home of its own inside the build
# folder (HOME and the XDG configuration, data, cache, state and runtime folders), so that a run
# of the tests writes nothing into the user's own home: a test program's tests share the home of
# that program, as they shared the user's before. home.check proves it.
function(vrim_test_home variable name)
  set(home ${CMAKE_BINARY_DIR}/test-home/${name})
  file(MAKE_DIRECTORY ${home}/.runtime)
  # The runtime folder is the user's alone, as the XDG rules want it.
  file(CHMOD ${home}/.runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set(${variable}
      "QT_QPA_PLATFORM=offscreen;HOME=${home};XDG_CONFIG_HOME=${home}/.config;XDG_DATA_HOME=${home}/.local/share;XDG_CACHE_HOME=${home}/.cache;XDG_STATE_HOME=${home}/.local/state;XDG_RUNTIME_DIR=${home}/.runtime"
      PARENT_SCOPE)
endfunction()

# gtest_discover_tests hands a list of variables to its tests flattened (they get exactly one), and
# leaves every test whose name holds a bracket out of the list of names it sets, so the home is
# given through the program's launcher: env with the home's variables runs the program, both when
# the tests are listed and when each runs.
function(vrim_discover_tests target)
  vrim_test_home(environment ${target})
  set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR /usr/bin/env ${environment})
  gtest_discover_tests(${target} ${ARGN})
endfunction()

# home.check: every test of the build's programs has a home inside the build folder, and a test
# program, two fuzz targets' corpus replays and (in a build with the benchmarks) a benchmark each
# run to their end in a fresh home and leave no folder of their run in it.
function(vrim_add_test_home_tests)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(programs -- $<TARGET_FILE:test_foundation>)
  foreach(target fuzz_project_file fuzz_svg_import)
    if(TARGET ${target})
      list(APPEND programs -- $<TARGET_FILE:${target}> ${PROJECT_SOURCE_DIR}/fuzz/corpus/${target})
    endif()
  endforeach()
  if(TARGET bench_projectfile)
    list(APPEND programs -- $<TARGET_FILE:bench_projectfile> "--benchmark_filter=BM_RecoveryCopyDocument/10000$"
         --benchmark_min_time=0.01)
  endif()
  add_test(NAME home.check COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check_test_homes.py --build
                                   ${CMAKE_BINARY_DIR} ${programs})
  set_tests_properties(home.check PROPERTIES TIMEOUT 1200)
endfunction()

function(vrim_library name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS;PUBLIC_LIBS;PCH;SOURCES;FOLDERS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp ${ARG_DIR}/*.c)
  list(APPEND srcs ${ARG_SOURCES})
  set(folders)
  foreach(folder IN LISTS ARG_FOLDERS)
    get_filename_component(folder ${folder} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    file(GLOB folder_srcs CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.c)
    list(APPEND srcs ${folder_srcs})
    list(APPEND folders ${folder})
  endforeach()
  if(NOT srcs)
    # A library whose first sources have not landed yet still links.
    set(empty ${CMAKE_CURRENT_BINARY_DIR}/vrim_${name}_empty.cpp)
    file(WRITE ${empty} "// This library has no sources yet.\n")
    list(APPEND srcs ${empty})
  endif()
  add_library(vrim_${name} ${VRIM_LIBRARY_TYPE} ${srcs})
  target_include_directories(vrim_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(vrim_${name} PUBLIC ${ARG_DEPS} ${ARG_PUBLIC_LIBS})
  target_precompile_headers(vrim_${name} PRIVATE ${VRIM_COMMON_PCH} ${ARG_PCH})
  set_target_properties(vrim_${name} PROPERTIES UNITY_BUILD ${VRIM_UNITY} VRIM_FOLDERS "${folders}")
endfunction()

# The sources every test program links: the removal of the run's temporary folder at exit and,
# in a sanitizer build, the leak suppressions for system libraries.
function(vrim_test_support target)
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/atexit/ProgramTempCleanup.cpp)
  if(VRIM_SANITIZE)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/sanitizer/LsanSuppressions.cpp)
  endif()
endfunction()

function(vrim_tests name)
  cmake_parse_arguments(ARG "OWN_MAIN" "WHOLE_SHARDS" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  set(target test_${name})
  add_executable(${target} ${srcs})
  vrim_test_support(${target})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} vrim_foundation GTest::gtest GTest::gmock vrim_testsupport)
  if(NOT ARG_OWN_MAIN)
    target_link_libraries(${target} PRIVATE GTest::gtest_main)
  else()
    # A program of its own main runs windows: the window tests' bounds come with it (a message box
    # nobody answers fails its test, naming the box, and is closed).
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/ui/UiTestBounds.cpp)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/ui)
  endif()
  target_precompile_headers(${target} PRIVATE ${VRIM_COMMON_PCH} <gtest/gtest.h>)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${VRIM_UNITY})
  # Besides each test in a process of its own, the program runs whole, as one process: a test that
  # leaves something behind for the next (a setting, a hook, a window, a thread) fails there. (The
  # oracle and large-size programs, a few long computations each, are not run twice.)
  # It runs beside the program's own tests, so it keeps a home of its own: the same test at once in
  # two processes would share its files in the user's folders.
  # A high cost starts them first: the longest of them would otherwise end the run alone. A
  # program's whole run (or a shard of it, below) gets half an hour, an hour under the sanitizers,
  # which run two to three times slower.
  if(VRIM_SANITIZE)
    set(whole_timeout 3600)
  else()
    set(whole_timeout 1800)
  endif()
  # With VRIM_WHOLE_SHARDS above 1 the whole run is that many processes ("whole.test_app.1of2",
  # ...), each running every n-th test of the program in order (googletest's sharding) with a home
  # of its own, so that on a machine of few cores the longest program does not run alone on one
  # of them while the others wait. A program whose whole run is long (WHOLE_SHARDS) is split so
  # on every machine, into at least that many: run as one process it would be the suite's last
  # test by far, on many cores as on two.
  set(shards ${VRIM_WHOLE_SHARDS})
  if(ARG_WHOLE_SHARDS AND ARG_WHOLE_SHARDS GREATER shards)
    set(shards ${ARG_WHOLE_SHARDS})
  endif()
  math(EXPR last_shard "${shards} - 1")
  foreach(index RANGE ${last_shard})
    if(shards GREATER 1)
      math(EXPR number "${index} + 1")
      set(run ${target}.${number}of${shards})
      set(sharding ";GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
    else()
      set(run ${target})
      set(sharding "")
    endif()
    vrim_test_home(environment whole.${run})
    add_test(NAME whole.${run} COMMAND ${target})
    set_tests_properties(
      whole.${run}
      PROPERTIES LABELS whole TIMEOUT ${whole_timeout} COST 10000
                 ENVIRONMENT "${environment}${sharding}")
  endforeach()
  # Each test in a process of its own carries its program's name as a label (`ctest -L '^test_app$'`).
  vrim_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${VRIM_TEST_TIMEOUT} LABELS ${target})
endfunction()
