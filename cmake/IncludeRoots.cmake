# Each library sees only what it declares. The sources keep their includes
# from the repository root ("engine/core/X.hpp", "game/data/Y.hpp"), but no
# target gets the repository root: each gets its own include root in the
# build tree, which holds symbolic links to its folders or headers and
# nothing else. A target sees its own root and the roots of what it links
# (PUBLIC and INTERFACE links hand them on), so an include against the
# layering fails with "No such file or directory". docs/architecture.md
# draws the layers.
#
#   brawnex_include_root(<target> <PUBLIC|PRIVATE|INTERFACE>
#                        [FOLDERS <folders...>] [HEADERS <headers...>])
#
# FOLDERS and HEADERS are paths from the repository root. A folder brings
# everything below it, present and future; a header list is for a layer that
# owns only some files of a folder (the records in game/data).

set(BRAWNEX_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include_roots)
# Made afresh at each configure, so a header taken out of a list is gone
# from the build tree too. Removing a link never touches what it points to.
file(REMOVE_RECURSE ${BRAWNEX_INCLUDE_ROOTS})

function(brawnex_include_root target scope)
  cmake_parse_arguments(ARG "" "" "FOLDERS;HEADERS" ${ARGN})
  set(root ${BRAWNEX_INCLUDE_ROOTS}/${target})
  foreach(path IN LISTS ARG_FOLDERS ARG_HEADERS)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${path})
      message(FATAL_ERROR "include root of ${target}: ${path} does not exist")
    endif()
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()
