# Build switches, set by the presets in CMakePresets.json.
option(BRAWNEX_BUILD_TESTS "Build the unit tests" ON)
option(BRAWNEX_BUILD_BENCHMARKS "Build the Google Benchmark targets" ON)
option(BRAWNEX_WERROR "Treat compiler warnings as errors (CI turns this on)" OFF)
option(BRAWNEX_SANITIZE "Build with address and undefined-behaviour sanitizers" OFF)
option(BRAWNEX_DEBUG_LOG "Compile the debug logger D in (off in release builds)" ON)
