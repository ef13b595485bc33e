# cmake -DSOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=... -DCXX_COMPILER=... -P subproject_test.cmake
#
# The project taken in by a host with add_subdirectory: the host's build
# registers none of our tests, passes none of our warning flags to the
# host's own sources, and links Orvanta::Engine by its package name, which
# puts only the engine's public include folder on the host's path.
cmake_minimum_required(VERSION 3.25)

set(host ${WORK_DIR}/host)
file(REMOVE_RECURSE ${host})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/package/subproject_host -B ${host}
          -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_BUILD_TYPE=Release
          -DORVANTA_SOURCE_DIR=${SOURCE_DIR} -DORVANTA_BUILD_QT=OFF
          -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
  COMMAND_ERROR_IS_FATAL ANY)

execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${host} -N
                OUTPUT_VARIABLE listed COMMAND_ERROR_IS_FATAL ANY)
if(NOT listed MATCHES "Total Tests: 0")
  message(FATAL_ERROR "the host's build registers tests of ours:\n${listed}")
endif()

file(READ ${host}/compile_commands.json commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON command GET "${commands}" ${i} command)
  if(command MATCHES "-Werror")
    message(FATAL_ERROR "-Werror reached the host's build:\n${command}")
  endif()
  string(JSON file GET "${commands}" ${i} file)
  if(file MATCHES "subproject_host/main.cpp$" AND command MATCHES " -W(all|extra|pedantic)")
    message(FATAL_ERROR "our warning flags reached the host's own source:\n${command}")
  endif()
  # The host's include path gains the engine's public folder alone.
  if(file MATCHES "subproject_host/main.cpp$")
    string(REGEX MATCHALL "-I[^ ]+" includes "${command}")
    if(NOT includes STREQUAL "-I${SOURCE_DIR}/engine/include")
      message(FATAL_ERROR "the host's include path is ${includes}")
    endif()
  endif()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} --build ${host} --target host COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${host}/host OUTPUT_VARIABLE printed COMMAND_ERROR_IS_FATAL ANY)
if(NOT printed STREQUAL "2000-01-02\n")
  message(FATAL_ERROR "the host printed '${printed}'")
endif()
