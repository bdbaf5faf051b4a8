# libFuzzer targets under fuzz/, built only with clang and BRAWNEX_BUILD_FUZZERS
# (run by hand, never in CI):
#   CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DBRAWNEX_BUILD_FUZZERS=ON
#   cmake --build build/fuzz --target save_load_fuzz && build/fuzz/fuzz/save_load_fuzz -max_total_time=300
option(BRAWNEX_BUILD_FUZZERS "Build the libFuzzer targets (clang only)" OFF)
function(brawnex_add_fuzzer target)
  add_executable(${target} ${ARGN})
  target_compile_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
endfunction()
