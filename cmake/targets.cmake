# parvaz_library(NAME [USES lib...] [PRIVATE lib...])
# The library parvaz_NAME, made of every source in and below the current folder. USES names what its
# headers need, PRIVATE what only its sources need.
function(parvaz_library name)
  cmake_parse_arguments(arg "" "" "USES;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(parvaz_${name} STATIC ${sources})
  target_include_directories(parvaz_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(parvaz_${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
endfunction()

# parvaz_tests(NAME lib...)
# The program build/NAME_tests, made of every source in and below the current folder.
function(parvaz_tests name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  add_executable(${name}_tests ${sources})
  target_include_directories(${name}_tests PRIVATE "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name}_tests PRIVATE ${ARGN} GTest::gtest_main)
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES TIMEOUT 600)
endfunction()
