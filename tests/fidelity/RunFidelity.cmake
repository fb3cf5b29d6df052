# Fights the battles a fidelity fixture names and compares what the tool prints with the
# fixture, line by line. The fixture's first line is "# COMMAND ARGS…" (a grimhollow-tools
# command line, paths relative to the source tree); the rest is what it printed when recorded.
# FIRST=N fights only the first N battles (battle i has seed S + i, so they are the fixture's
# first N lines) and adds the extra arguments in EXTRA (e.g. --every-frame). UPDATE=ON writes
# the fixture anew from the command line instead of comparing: a battle that changes is a
# fault of the change, so only new fixtures are recorded that way.
#   cmake -DTOOL=... -DFIXTURE=... -DSOURCE=... [-DJOBS=N] [-DFIRST=N] [-DEXTRA=...]
#         [-DUPDATE=ON] -P RunFidelity.cmake
file(STRINGS "${FIXTURE}" header LIMIT_COUNT 1)
if(NOT header MATCHES "^# (.+)$")
  message(FATAL_ERROR "${FIXTURE}: the first line must be \"# COMMAND ARGS...\"")
endif()
set(command_line "${CMAKE_MATCH_1}")
separate_arguments(args UNIX_COMMAND "${command_line}")
if(JOBS AND command_line MATCHES "^sim ")
  list(APPEND args --jobs ${JOBS})
endif()
if(FIRST)
  list(APPEND args --battles ${FIRST})
endif()
if(EXTRA)
  separate_arguments(extra UNIX_COMMAND "${EXTRA}")
  list(APPEND args ${extra})
endif()
execute_process(COMMAND "${TOOL}" ${args} WORKING_DIRECTORY "${SOURCE}"
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "grimhollow-tools ${args} failed (exit ${result}):\n${errors}")
endif()
if(UPDATE)
  file(WRITE "${FIXTURE}" "# ${command_line}\n${output}")
  message(STATUS "recorded ${FIXTURE}")
  return()
endif()
# Compared as text: log lines hold brackets and semicolons, which CMake lists would split.
file(READ "${FIXTURE}" expected)
string(FIND "${expected}" "\n" end)
math(EXPR end "${end} + 1")
string(SUBSTRING "${expected}" ${end} -1 expected)
if(FIRST)
  # The first FIRST lines only.
  set(cut 0)
  foreach(i RANGE 1 ${FIRST})
    string(SUBSTRING "${expected}" ${cut} -1 rest)
    string(FIND "${rest}" "\n" at)
    if(at EQUAL -1)
      break()
    endif()
    math(EXPR cut "${cut} + ${at} + 1")
  endforeach()
  string(SUBSTRING "${expected}" 0 ${cut} expected)
endif()
if(output STREQUAL expected)
  message(STATUS "${FIXTURE}: as recorded")
  return()
endif()
get_filename_component(name "${FIXTURE}" NAME)
set(now "${CMAKE_CURRENT_BINARY_DIR}/fidelity-${name}.now")
set(then "${CMAKE_CURRENT_BINARY_DIR}/fidelity-${name}.recorded")
file(WRITE "${now}" "${output}")
file(WRITE "${then}" "${expected}")
execute_process(COMMAND diff "${then}" "${now}" OUTPUT_VARIABLE difference)
string(SUBSTRING "${difference}" 0 3000 difference)
message(FATAL_ERROR "${FIXTURE}: differs from the recording (${then} against ${now}):\n"
                    "${difference}")
