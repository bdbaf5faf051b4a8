# cmake -DTOOL=... -DSOURCE_DIR=... -DOUT_DIR=... -P ReproduceTriviaAssets.cmake
file(REMOVE_RECURSE "${OUT_DIR}")
file(MAKE_DIRECTORY "${OUT_DIR}")
set(data "${SOURCE_DIR}/assets/trivia/source")
execute_process(COMMAND "${TOOL}" questions --data-folder "${data}" --sheet questions
                        --out "${OUT_DIR}/questions.json" --sheet-out "${OUT_DIR}/trivia.csv"
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "trivia-import questions failed (${rc})")
endif()
execute_process(COMMAND "${TOOL}" quotes --data-folder "${data}" --sheet quotes
                        --out "${OUT_DIR}/quotes.json"
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "trivia-import quotes failed (${rc})")
endif()
set(differing "")
foreach(pair "questions.json;assets/trivia/questions.json" "trivia.csv;assets/trivia/trivia.csv"
             "quotes.json;assets/quotes.json")
  list(GET pair 0 written)
  list(GET pair 1 committed)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT_DIR}/${written}"
                          "${SOURCE_DIR}/${committed}"
                  RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    message(SEND_ERROR "${committed} differs from what scripts/trivia/import writes "
                       "(${OUT_DIR}/${written}): edit the sheet, run the import and commit both")
    list(APPEND differing "${committed}")
  endif()
endforeach()
if(differing)
  message(FATAL_ERROR "not reproduced: ${differing}")
endif()
