# cmake -DPYTHON=... -DSOURCE_DIR=... -DOUT_DIR=... -P ReproduceLayouts.cmake
# Writes every layout with its script into OUT_DIR and compares each with the
# committed file; all are checked, so one run names every layout that differs.
if(NOT PYTHON)
  message(FATAL_ERROR "python3 was not found when the build was configured: "
                      "install it (scripts/setup) and configure again")
endif()
file(REMOVE_RECURSE "${OUT_DIR}")
file(MAKE_DIRECTORY "${OUT_DIR}")

set(differing "")
foreach(layout play_screen muscle_screen store)
  set(script "${SOURCE_DIR}/scripts/ui/${layout}_layout.py")
  execute_process(COMMAND "${PYTHON}" "${script}" "${OUT_DIR}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "scripts/ui/${layout}_layout.py failed (${rc})")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files
                          "${OUT_DIR}/${layout}.json" "${SOURCE_DIR}/assets/ui/${layout}.json"
                  RESULT_VARIABLE same)
  if(same EQUAL 0)
    message(STATUS "assets/ui/${layout}.json is what its script writes")
  else()
    message(SEND_ERROR "assets/ui/${layout}.json differs from what scripts/ui/${layout}_layout.py "
                       "writes (${OUT_DIR}/${layout}.json): edit the script, run it and commit both")
    list(APPEND differing "assets/ui/${layout}.json")
  endif()
endforeach()
if(differing)
  string(REPLACE ";" ", " differing "${differing}")
  message(FATAL_ERROR "layouts out of step with their scripts: ${differing}")
endif()
