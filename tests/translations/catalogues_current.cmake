# cmake -DSOURCE_DIR=<repository> -DWORK_DIR=<scratch> -DLUPDATE=<lupdate> -P catalogues_current.cmake
#
# Collects the marked captions into a fresh catalogue with the project's own
# script, then holds each catalogue of translations/ against it.

# The captions of a catalogue as "context|source" lines, sorted; the
# messages without a finished translation in `unfinished`.
function(read_catalogue file out unfinished)
  file(READ ${file} text)
  set(captions)
  set(open)
  # One element a line keeps the regular expressions simple.
  string(REPLACE ";" "\\;" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(context "")
  set(source "")
  foreach(line IN LISTS lines)
    if(line MATCHES "<name>(.*)</name>")
      set(context "${CMAKE_MATCH_1}")
    elseif(line MATCHES "<source>(.*)</source>")
      set(source "${CMAKE_MATCH_1}")
      list(APPEND captions "${context}|${source}")
    elseif(line MATCHES "<translation[^>]*type=\"unfinished\"|<translation></translation>|<translation/>")
      list(APPEND open "${context}|${source}")
    endif()
  endforeach()
  list(SORT captions)
  set(${out} "${captions}" PARENT_SCOPE)
  set(${unfinished} "${open}" PARENT_SCOPE)
endfunction()

set(fresh ${WORK_DIR}/orvanta_fresh.ts)
file(REMOVE ${fresh})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LUPDATE=${LUPDATE} ${SOURCE_DIR}/tools/update-translations ${fresh}
  OUTPUT_QUIET
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "tools/update-translations failed (${status})")
endif()
read_catalogue(${fresh} marked unused)
list(LENGTH marked count)
if(count EQUAL 0)
  message(FATAL_ERROR "the sources mark no caption at all")
endif()

file(GLOB catalogues ${SOURCE_DIR}/translations/orvanta_*.ts)
if(NOT catalogues)
  message(FATAL_ERROR "translations/ holds no catalogue")
endif()
set(faults "")
foreach(catalogue IN LISTS catalogues)
  get_filename_component(name ${catalogue} NAME)
  read_catalogue(${catalogue} held open)
  set(missing ${marked})
  if(held)
    list(REMOVE_ITEM missing ${held})
  endif()
  set(stale ${held})
  list(REMOVE_ITEM stale ${marked})
  foreach(kind missing stale open)
    if(${kind})
      list(JOIN ${kind} "\n    " listed)
      string(APPEND faults "${name}: ${kind}:\n    ${listed}\n")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "catalogues out of step with the sources "
    "(run tools/update-translations and translate):\n${faults}")
endif()
list(LENGTH catalogues languages)
message(STATUS "${count} captions, each translated in ${languages} catalogues")
