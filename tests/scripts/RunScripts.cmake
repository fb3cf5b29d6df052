# Runs automation scripts against the game binary on a data folder emptied first, so that a
# test never sees the saves of an earlier run. Each further script starts the game again on
# the same folder, the way a player comes back to a saved game.
# SAVES, when given, is a folder whose files the emptied data folder starts with; SAVE_SET
# names the files SAVE_TOOL writes into it.
#   cmake -DGAME=... -DASSETS=... -DDATA=... -DCLOCK=... [-DSAVES=...]
#         [-DSAVE_SET=... -DSAVE_TOOL=...] -DSCRIPTS=a.script|b.script -P RunScripts.cmake
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
if(SAVES)
  file(GLOB saves "${SAVES}/*")
  file(COPY ${saves} DESTINATION "${DATA}")
endif()
if(SAVE_SET)
  execute_process(COMMAND "${SAVE_TOOL}" "${SAVE_SET}" "${DATA}" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the save set ${SAVE_SET} could not be written (exit ${result})")
  endif()
endif()
string(REPLACE "|" ";" scripts "${SCRIPTS}")
foreach(script IN LISTS scripts)
  execute_process(
    COMMAND "${GAME}" --headless --seed 1 --clock "${CLOCK}" --assets "${ASSETS}"
            --data-dir "${DATA}" --script "${script}"
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${script} failed (exit ${result})")
  endif()
endforeach()
