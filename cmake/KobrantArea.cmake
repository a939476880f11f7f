# One static library per source area, or a few where an area keeps its logic apart from its windows. Sources are
# picked up from the area's folder by a glob, so adding a file needs no edit here; CONFIGURE_DEPENDS makes a new file
# show up at the next build.
#
#   kobrant_area(core DEPENDS platform QT Core Xml)
#       -> target kobrant_core from every source under src/core
#   kobrant_area(core_windows FOLDER core ONLY "^windows/" DEPENDS core platform_widgets QT Widgets)
#       -> target kobrant_core_windows from the files of src/core whose path (relative to the folder) matches
#   kobrant_area(core ... EXCEPT "^windows/")  leaves those files to the other library of the folder
#   kobrant_test(core DEPENDS core_windows)    -> test program test_core from tests/core
#   kobrant_bench(NAME db SOURCES ... DEPENDS core)
#
# The build enforces the layering. A library sees only the headers of its own folder and of the libraries it names
# in DEPENDS (and theirs, in turn): each folder is offered through a directory of its own in the build tree
# (build/layers/<folder>/<folder> -> src/<folder>), never the whole of src; a library that leaves part of its folder
# to one above it (EXCEPT) is offered only its own headers (build/layers/kobrant_<name>/<folder>/...). It compiles only against the Qt modules
# it names in QT (and those of its DEPENDS). So an include that runs upward, or a widget header in a library that
# has no widgets, fails to compile; tests/layering checks that it does.

set(KOBRANT_PCH_CORE ${CMAKE_SOURCE_DIR}/src/pch_core.h)
set(KOBRANT_PCH_WIDGETS ${CMAKE_SOURCE_DIR}/src/pch.h)
set(KOBRANT_PCH_TESTS ${CMAKE_SOURCE_DIR}/tests/support/pch.h)
set(KOBRANT_WARNINGS -Wall -Wextra -Wno-unused-parameter)
# In a batch the compiler takes each included source for a header, and a test fixture in a source's anonymous
# namespace for a type "used in another file".
if(KOBRANT_UNITY_BUILD)
  list(APPEND KOBRANT_WARNINGS -Wno-subobject-linkage)
endif()
# The test programs' own code (the test cases and their support) is compiled without optimisation: most of a test
# file's compile time goes to optimising and generating the expanded assertion macros, which buys nothing when the
# tests run (the suite's run time is the same; -O0 compiles the test units a fifth to a third faster than -O1). The
# libraries under test keep the build type's optimisation.
set(KOBRANT_TEST_OPTIMIZATION -O0)

# How the test programs' own code and their support are compiled: without optimisation (above), and with nothing
# that names the build folder, so that the everyday build and the sanitizer build compile it with the same command
# and the compiler cache serves the second from the first. Qt Test would put the build folder into every compile
# (QT_TESTCASE_BUILDDIR, read only by QFINDTESTDATA, which no test uses).
function(kobrant_test_compile target)
  target_compile_options(${target} PRIVATE ${KOBRANT_WARNINGS} ${KOBRANT_TEST_OPTIMIZATION})
  set_target_properties(${target} PROPERTIES QT_TESTCASE_BUILDDIR ${CMAKE_SOURCE_DIR}/tests)
endfunction()

# Three precompiled headers: the standard library and Qt Core for the libraries without widgets, the same plus the
# Qt widget headers for the libraries with windows, and that plus GoogleTest/GoogleMock for the test programs. Each
# is built once, by the first target of its kind, and reused by the others: their flags differ only in include paths
# and macros the headers never read. -Winvalid-pch says so if that ever stops being true.
function(kobrant_use_pch target kind)
  get_property(owner GLOBAL PROPERTY KOBRANT_PCH_OWNER_${kind})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${KOBRANT_PCH_${kind}})
    set_property(GLOBAL PROPERTY KOBRANT_PCH_OWNER_${kind} ${target})
  endif()
  target_compile_options(${target} PRIVATE -Winvalid-pch)
endfunction()

# The include directory that offers one folder of src whole (a link to it).
function(kobrant_folder_include folder out)
  set(dir ${CMAKE_BINARY_DIR}/layers/${folder})
  if(NOT EXISTS ${dir}/${folder})
    file(MAKE_DIRECTORY ${dir})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${dir}/${folder} SYMBOLIC)
  endif()
  set(${out} ${dir} PARENT_SCOPE)
endfunction()

# The include directory that offers only the given headers of a folder (a link to each), for a library that leaves
# the rest of its folder (its windows) to a library above it. Remade at every configure.
function(kobrant_headers_include target folder headers out)
  set(dir ${CMAKE_BINARY_DIR}/layers/${target})
  file(REMOVE_RECURSE ${dir})
  foreach(header IN LISTS headers)
    get_filename_component(sub ${dir}/${folder}/${header} DIRECTORY)
    file(MAKE_DIRECTORY ${sub})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder}/${header} ${dir}/${folder}/${header} SYMBOLIC)
  endforeach()
  set(${out} ${dir} PARENT_SCOPE)
endfunction()

function(kobrant_area name)
  cmake_parse_arguments(A "" "FOLDER" "ONLY;EXCEPT;DEPENDS;QT;LIBS" ${ARGN})
  if(NOT A_FOLDER)
    set(A_FOLDER ${name})
  endif()
  set(root ${CMAKE_SOURCE_DIR}/src/${A_FOLDER})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${root} ${root}/*.cpp ${root}/*.h)
  set(sources "")
  set(headers "")
  foreach(file IN LISTS found)
    set(take ON)
    if(A_ONLY)
      set(take OFF)
      foreach(pattern IN LISTS A_ONLY)
        if(file MATCHES "${pattern}")
          set(take ON)
        endif()
      endforeach()
    endif()
    foreach(pattern IN LISTS A_EXCEPT)
      if(file MATCHES "${pattern}")
        set(take OFF)
      endif()
    endforeach()
    if(take)
      list(APPEND sources ${root}/${file})
      if(file MATCHES "\\.h$")
        list(APPEND headers ${file})
      endif()
    endif()
  endforeach()

  set(target kobrant_${name})
  add_library(${target} STATIC ${sources})
  if(A_EXCEPT AND NOT A_ONLY)
    kobrant_headers_include(${target} ${A_FOLDER} "${headers}" include_dir)
  else()
    kobrant_folder_include(${A_FOLDER} include_dir)
  endif()
  target_include_directories(${target} PUBLIC ${include_dir})
  foreach(dep IN LISTS A_DEPENDS)
    target_link_libraries(${target} PUBLIC kobrant_${dep})
  endforeach()
  set(widgets OFF)
  foreach(module IN LISTS A_QT)
    target_link_libraries(${target} PUBLIC Qt6::${module})
  endforeach()
  target_link_libraries(${target} PUBLIC ${A_LIBS})
  # A library has widgets when it, or anything it builds on, compiles against Qt Widgets.
  get_target_property(all_links ${target} LINK_LIBRARIES)
  foreach(link IN LISTS all_links)
    if(link STREQUAL "Qt6::Widgets")
      set(widgets ON)
    elseif(link MATCHES "^kobrant_")
      get_target_property(below_widgets ${link} KOBRANT_WIDGETS)
      if(below_widgets)
        set(widgets ON)
      endif()
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES KOBRANT_WIDGETS ${widgets})
  if(widgets)
    kobrant_use_pch(${target} WIDGETS)
  else()
    kobrant_use_pch(${target} CORE)
  endif()
  target_compile_options(${target} PRIVATE ${KOBRANT_WARNINGS} ${KOBRANT_SANITIZE_OPTIONS})
endfunction()

function(kobrant_test name)
  cmake_parse_arguments(A "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${name}/*.cpp ${CMAKE_SOURCE_DIR}/tests/${name}/*.h)
  if(NOT sources)
    return()
  endif()
  set(target test_${name})
  add_executable(${target} ${sources})
  foreach(dep IN LISTS A_DEPENDS)
    target_link_libraries(${target} PRIVATE kobrant_${dep})
  endforeach()
  target_link_libraries(${target} PRIVATE kobrant_testsupport)
  kobrant_use_pch(${target} TESTS)
  kobrant_test_compile(${target})
  # Each program runs in a few shards (GoogleTest's own sharding), one process each, rather than a process per test:
  # every process start maps the engine and starts Qt anew, which was three quarters of the suite's processor time
  # (and under the sanitizers maps their shadow memory too). Every test still begins with a fresh home, settings and
  # databases from the test main; the shards keep the cores of a small machine busy. KOBRANT_TEST_SHARDS=0 gives
  # every test a process of its own again, listed by name.
  if(KOBRANT_TEST_SHARDS EQUAL 0)
    gtest_discover_tests(${target}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 120
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
  else()
    # A shard under the sanitizers runs several times slower.
    if(KOBRANT_SANITIZE)
      set(timeout 2400)
    else()
      set(timeout 900)
    endif()
    math(EXPR last "${KOBRANT_TEST_SHARDS} - 1")
    foreach(index RANGE ${last})
      add_test(NAME ${target}.shard${index} COMMAND ${target})
      set_tests_properties(${target}.shard${index} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${KOBRANT_TEST_SHARDS};GTEST_SHARD_INDEX=${index}"
        TIMEOUT ${timeout})
    endforeach()
  endif()
endfunction()

function(kobrant_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPENDS" ${ARGN})
  set(target bench_${name})
  add_executable(${target} ${A_SOURCES})
  foreach(dep IN LISTS A_DEPENDS)
    target_link_libraries(${target} PRIVATE kobrant_${dep})
  endforeach()
  target_link_libraries(${target} PRIVATE benchmark::benchmark)
endfunction()
