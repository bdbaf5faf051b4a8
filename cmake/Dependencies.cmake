# Every dependency comes from a Debian package that scripts/setup installs.
find_package(nlohmann_json 3 REQUIRED CONFIG)
find_package(CLI11 REQUIRED CONFIG)
find_package(Threads REQUIRED)
find_package(CURL REQUIRED)
# The save tool packs exported saves.
find_package(ZLIB REQUIRED)
if(BRAWNEX_BUILD_TESTS)
  find_package(GTest REQUIRED CONFIG)
  # Debian builds cpp-httplib as a library and ships a pkg-config file, no CMake package.
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(CPPHTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
endif()
if(BRAWNEX_BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED CONFIG)
endif()
# The desktop front end: SDL2 with its font and image satellites.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
