# Runs automation scripts against the game binary on a data folder emptied first, so that a
# test never sees the saves of an earlier run. Each further script starts the game again on
# the same folder, the way a player comes back to a saved game.
# SAVES, when given, is a folder whose files the emptied data folder starts with; SAVE_SET
# names the files SAVE_TOOL writes into it.
# SAME lists pairs of files the scripts wrote ("a.json=b.json|...") that must be equal at the
# end; SAME_SAVES asks that the save files left by the first script come through the others
# unchanged.
#   cmake -DGAME=... -DASSETS=... -DDATA=... -DCLOCK=... [-DSAVES=...]
#         [-DSAVE_SET=... -DSAVE_TOOL=...] [-DSAME=...] [-DSAME_SAVES=ON]
#         -DSCRIPTS=a.script|b.script -P RunScripts.cmake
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
set(save_files global.dat heroes.dat items.dat)
set(first_saves "${DATA}-after-first")
string(REPLACE "|" ";" scripts "${SCRIPTS}")
set(first ON)
foreach(script IN LISTS scripts)
  execute_process(
    COMMAND "${GAME}" --headless --seed 1 --clock "${CLOCK}" --assets "${ASSETS}"
            --data-dir "${DATA}" --script "${script}"
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${script} failed (exit ${result})")
  endif()
  if(first AND SAME_SAVES)
    file(REMOVE_RECURSE "${first_saves}")
    file(MAKE_DIRECTORY "${first_saves}")
    foreach(f IN LISTS save_files)
      file(COPY "${DATA}/${f}" DESTINATION "${first_saves}")
    endforeach()
  endif()
  set(first OFF)
endforeach()

function(expect_same a b)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${a}" "${b}" RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "${a} and ${b} differ")
  endif()
endfunction()
if(SAME_SAVES)
  foreach(f IN LISTS save_files)
    expect_same("${first_saves}/${f}" "${DATA}/${f}")
  endforeach()
endif()
string(REPLACE "|" ";" pairs "${SAME}")
foreach(pair IN LISTS pairs)
  string(REPLACE "=" ";" files "${pair}")
  list(GET files 0 a)
  list(GET files 1 b)
  expect_same("${a}" "${b}")
endforeach()
