# brawnex_add_test(<target> SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable per source folder; each test case becomes a CTest test.
include(GoogleTest)
# The tests' own headers (fixtures, test components), included either from
# tests/ ("game/GameFixture.hpp") or from the root ("tests/game/GameFixture.hpp").
# A test sees the source only through the libraries it links.
if(BRAWNEX_BUILD_TESTS)
  add_library(brawnex_test_support INTERFACE)
  target_include_directories(brawnex_test_support INTERFACE ${PROJECT_SOURCE_DIR}/tests)
  brawnex_include_root(brawnex_test_support INTERFACE FOLDERS tests)
endif()
function(brawnex_add_test target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main
                                          brawnex_warnings)
  target_link_libraries(${target} PRIVATE brawnex_test_support)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
endfunction()
