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
# "layout" or "layout=script" when one script writes several layouts.
foreach(entry play_screen muscle_screen loading=launch consent_gdpr=launch consent_ccpa=launch
              loading_fetch=launch store)
  string(REPLACE "=" ";" parts "${entry}")
  list(GET parts 0 layout)
  list(GET parts -1 writer)
  set(script "${SOURCE_DIR}/scripts/ui/${writer}_layout.py")
  execute_process(COMMAND "${PYTHON}" "${script}" "${OUT_DIR}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "scripts/ui/${writer}_layout.py failed (${rc})")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files
                          "${OUT_DIR}/${layout}.json" "${SOURCE_DIR}/assets/ui/${layout}.json"
                  RESULT_VARIABLE same)
  if(same EQUAL 0)
    message(STATUS "assets/ui/${layout}.json is what its script writes")
  else()
    message(SEND_ERROR "assets/ui/${layout}.json differs from what scripts/ui/${writer}_layout.py "
                       "writes (${OUT_DIR}/${layout}.json): edit the script, run it and commit both")
    list(APPEND differing "assets/ui/${layout}.json")
  endif()
endforeach()
if(differing)
  string(REPLACE ";" ", " differing "${differing}")
  message(FATAL_ERROR "layouts out of step with their scripts: ${differing}")
endif()
