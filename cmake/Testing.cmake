# brawnex_add_test(<target> SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable per source folder; each test case becomes a CTest test.
include(GoogleTest)
function(brawnex_add_test target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main
                                          brawnex_warnings)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
endfunction()
