# Warnings live on an interface target that every target links privately,
# so third-party headers and consumers are not affected.
add_library(brawnex_warnings INTERFACE)
target_compile_options(brawnex_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow
                                                  -Wnon-virtual-dtor -Wold-style-cast
                                                  -Woverloaded-virtual -Wimplicit-fallthrough)
if(BRAWNEX_WERROR)
  target_compile_options(brawnex_warnings INTERFACE -Werror)
endif()
