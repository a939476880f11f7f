# One static library per source area. Sources are picked up from the area's folder, so adding a file needs no
# edit here; CONFIGURE_DEPENDS makes a new file show up at the next build.
#
#   kobrant_area(core DEPENDS platform)        -> target kobrant_core, linking kobrant_platform
#   kobrant_test(core DEPENDS core)            -> test program test_core from tests/core
#   kobrant_bench(NAME db SOURCES ... DEPENDS core)

set(KOBRANT_PCH ${CMAKE_SOURCE_DIR}/src/pch.h)

# The precompiled header is built once, for the bottom area, and every other library and test program reuses it:
# their flags differ only in include paths and macros the header never reads. -Winvalid-pch says so if that ever
# stops being true.
function(kobrant_use_pch target)
  if(target STREQUAL "kobrant_platform")
    target_precompile_headers(${target} PRIVATE ${KOBRANT_PCH})
  else()
    target_precompile_headers(${target} REUSE_FROM kobrant_platform)
  endif()
  target_compile_options(${target} PRIVATE -Winvalid-pch)
endfunction()

function(kobrant_area name)
  cmake_parse_arguments(A "" "" "DEPENDS;LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp ${CMAKE_SOURCE_DIR}/src/${name}/*.h)
  set(target kobrant_${name})
  add_library(${target} STATIC ${sources} ${CMAKE_SOURCE_DIR}/src/pch.h)
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  foreach(dep IN LISTS A_DEPENDS)
    target_link_libraries(${target} PUBLIC kobrant_${dep})
  endforeach()
  target_link_libraries(${target} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport Qt6::Xml ${A_LIBS})
  kobrant_use_pch(${target})
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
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
  kobrant_use_pch(${target})
  target_compile_definitions(${target} PRIVATE KOBRANT_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures")
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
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
