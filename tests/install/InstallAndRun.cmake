# Installs the build into a fresh prefix outside the build folder and runs the installed game
# from there: it must find its content without --assets and draw the home screen, and the
# installed tools must find every record and picture.
#   cmake -DBUILD=<build folder> -DAPP_ID=<id> -DICON_SIZES=16,32,... -P InstallAndRun.cmake
string(REPLACE "," ";" ICON_SIZES "${ICON_SIZES}")
execute_process(COMMAND mktemp -d OUTPUT_VARIABLE work OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "no temporary folder")
endif()
set(prefix "${work}/prefix")

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    file(REMOVE_RECURSE "${work}")
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}\n${err}")
  endif()
endfunction()

run("cmake --install" ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${prefix}")
set(expected bin/grimhollow bin/grimhollow-tools share/grimhollow/Spells
    share/grimhollow/UI/Home/Dungeons.png share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/doc/grimhollow/LICENSE)
foreach(size IN LISTS ICON_SIZES)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(path IN LISTS expected)
  if(NOT EXISTS "${prefix}/${path}")
    file(REMOVE_RECURSE "${work}")
    message(FATAL_ERROR "the install lacks ${path}")
  endif()
endforeach()

set(ENV{SDL_VIDEODRIVER} dummy)
set(ENV{SDL_AUDIODRIVER} dummy)
file(MAKE_DIRECTORY "${work}/data")
run("the installed game" "${prefix}/bin/grimhollow" --data-dir "${work}/data"
    --screenshot HomeScene "${work}/home.png")
file(SIZE "${work}/home.png" bytes)
if(bytes LESS 10000)
  file(REMOVE_RECURSE "${work}")
  message(FATAL_ERROR "the installed game drew a home screen of ${bytes} bytes")
endif()
run("the installed content check" "${prefix}/bin/grimhollow-tools" content check)
file(REMOVE_RECURSE "${work}")
message(STATUS "installed, found its content and drew the home screen (${bytes} bytes)")
