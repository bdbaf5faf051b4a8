# libFuzzer targets under fuzz/, built only with clang and BRAWNEX_BUILD_FUZZERS
# (run by hand, never in CI); README.md lists the targets and the commands:
#   CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DBRAWNEX_BUILD_FUZZERS=ON \
#     -DBRAWNEX_BUILD_TESTS=OFF -DBRAWNEX_BUILD_BENCHMARKS=OFF
#   cmake --build build/fuzz --target save_load_fuzz
#   build/fuzz/fuzz/save_load_fuzz -max_total_time=300 build/fuzz/corpus/save_load_fuzz \
#     fuzz/corpus/save_load_fuzz
option(BRAWNEX_BUILD_FUZZERS "Build the libFuzzer targets (clang only)" OFF)

if(BRAWNEX_BUILD_FUZZERS)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "BRAWNEX_BUILD_FUZZERS needs clang (CXX=clang++)")
  endif()
  # Every library the targets link gets coverage counters and the sanitizers:
  # the fuzzer can only steer by edges it sees, and a fault in a library is
  # only caught where that library is instrumented. The libFuzzer runtime and
  # its main() go into the fuzz executables alone (brawnex_add_fuzzer).
  # The function-type check is left out: clang 14 cannot emit it next to the
  # coverage tables of inline functions ("Cannot represent a difference
  # across sections").
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                      -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # Without a build type nothing is optimised, and the fuzzer runs a few
  # times slower; -O1 keeps the code close to the source for the reports.
  if(NOT CMAKE_BUILD_TYPE)
    add_compile_options(-O1 -g)
  endif()
endif()

function(brawnex_add_fuzzer target)
  add_executable(${target} ${ARGN})
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${target} PRIVATE brawnex_warnings)
endfunction()
