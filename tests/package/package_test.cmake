# cmake -DCHECK=tree|other-kind -DSOURCE_DIR=... -DTREE_DIR=...
#       -DTREE_SHARED=ON|OFF -DLIBDIR=... -DVERSION=... -DWORK_DIR=...
#       -DPROBE_DIR=... -DGENERATOR=... -DCXX_COMPILER=... -DBUILD_TYPE=...
#       -DCPACK_COMMAND=... -P package_test.cmake
#
# CHECK=tree installs the tree TREE_DIR into a prefix of its own; then
# configures, builds and runs the examples against that prefix alone, asks
# find_package what a host may ask, and makes and checks the Debian
# packages. CHECK=other-kind builds a tree of the other library kind from
# SOURCE_DIR, installs it into a prefix of its own and runs the examples
# against it.
cmake_minimum_required(VERSION 3.25)

cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)
set(common_options -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
                   -DCMAKE_BUILD_TYPE=${BUILD_TYPE})

# Runs a command; its output goes to the test's log, and a failure ends the
# test.
function(run)
  list(JOIN ARGN " " command)
  message(STATUS "run: ${command}")
  execute_process(COMMAND ${ARGN} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# Runs a command and hands back its standard output; a failure ends the test.
function(run_for_output out)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE output ERROR_VARIABLE errors
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN}\nfailed (${status}):\n${output}${errors}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

function(expect_match text regex what)
  if(NOT text MATCHES "${regex}")
    message(FATAL_ERROR "${what}: expected a match for\n  ${regex}\nin\n${text}")
  endif()
endfunction()

function(expect_no_match text regex what)
  if(text MATCHES "${regex}")
    message(FATAL_ERROR "${what}: unexpected \"${CMAKE_MATCH_0}\" in\n${text}")
  endif()
endfunction()

# The compile command of an example's one source, as a list of arguments.
function(compile_arguments build_dir out)
  file(READ ${build_dir}/compile_commands.json commands)
  string(JSON command GET "${commands}" 0 command)
  separate_arguments(arguments UNIX_COMMAND "${command}")
  set(${out} "${arguments}" PARENT_SCOPE)
endfunction()

# Checks a host's compile command: the language standard it gets, only the
# prefix's include folder of ours and no folder of our trees, and none of
# our warning flags.
function(check_compile_arguments arguments prefix standard what)
  set(includes)
  set(next_is_include FALSE)
  foreach(argument IN LISTS arguments)
    if(next_is_include)
      list(APPEND includes ${argument})
      set(next_is_include FALSE)
    elseif(argument STREQUAL "-isystem" OR argument STREQUAL "-I")
      set(next_is_include TRUE)
    elseif(argument MATCHES "^-I(.+)")
      list(APPEND includes ${CMAKE_MATCH_1})
    elseif(argument MATCHES "^-std=")
      set(std ${argument})
    elseif(argument MATCHES "^-W(error|all|extra|pedantic)")
      message(FATAL_ERROR "${what}: our warning flag ${argument} reached a host")
    endif()
  endforeach()
  if(NOT std MATCHES "^-std=(c|gnu)\\+\\+${standard}$")
    message(FATAL_ERROR "${what}: compiled with '${std}', expected C++${standard}")
  endif()
  if(NOT "${prefix}/include" IN_LIST includes)
    message(FATAL_ERROR "${what}: ${prefix}/include is not among the include folders ${includes}")
  endif()
  foreach(include IN LISTS includes)
    foreach(tree IN ITEMS ${SOURCE_DIR} ${TREE_DIR} ${WORK_DIR})
      string(FIND "${include}/" "${tree}/" at)
      if(at EQUAL 0 AND NOT include STREQUAL "${prefix}/include")
        message(FATAL_ERROR "${what}: includes from our tree: ${include}")
      endif()
    endforeach()
  endforeach()
endfunction()

# What the prefix holds: headers only below include/orvanta, the config
# files, the libraries of the kind asked for.
function(check_layout prefix shared)
  file(GLOB top RELATIVE ${prefix}/include ${prefix}/include/*)
  if(NOT top STREQUAL "orvanta")
    message(FATAL_ERROR "${prefix}/include holds ${top}; only orvanta/ belongs there")
  endif()
  foreach(file
      include/orvanta/engine.h
      include/orvanta/engine/date.h
      include/orvanta/calendar_widget.h
      ${LIBDIR}/cmake/OrvantaCalendar/OrvantaCalendarConfig.cmake
      ${LIBDIR}/cmake/OrvantaCalendar/OrvantaCalendarConfigVersion.cmake
      bin/orvanta
      ${LIBDIR}/qt6/plugins/designer/liborvanta_designer_plugin.so)
    if(NOT EXISTS ${prefix}/${file})
      message(FATAL_ERROR "${prefix} lacks ${file}")
    endif()
  endforeach()
  # The engine's own types and test hooks stay in the source tree.
  foreach(file work_day_counter.h holiday_key_set.h holiday_year_labels.h civil.h day_context.h)
    if(EXISTS ${prefix}/include/orvanta/engine/${file})
      message(FATAL_ERROR "${prefix} installs the engine's own header ${file}")
    endif()
  endforeach()
  file(STRINGS ${prefix}/include/orvanta/engine/date.h print_hook REGEX "PrintTo")
  if(print_hook)
    message(FATAL_ERROR "the installed date.h carries a test hook: ${print_hook}")
  endif()
  if(shared)
    file(GLOB libraries ${prefix}/${LIBDIR}/*.so)
  else()
    file(GLOB libraries ${prefix}/${LIBDIR}/*.a)
  endif()
  list(LENGTH libraries count)
  if(NOT count EQUAL 2)
    message(FATAL_ERROR "${prefix}/${LIBDIR}: expected the engine and the widgets, found ${libraries}")
  endif()
endfunction()

# Both examples against `prefix` alone, built with their own flags.
function(check_examples prefix work)
  set(fiscal ${work}/fiscal_year)
  set(two ${work}/two_calendars)
  set(form ${work}/designer_form)
  foreach(example fiscal_year two_calendars designer_form)
    file(REMOVE_RECURSE ${work}/${example})
    run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/examples/${example} -B ${work}/${example}
        ${common_options} -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_EXPORT_COMPILE_COMMANDS=ON)
    run(${CMAKE_COMMAND} --build ${work}/${example} --parallel ${jobs})
  endforeach()

  # Orvanta::Engine asks for C++20; Orvanta::Widgets for no more than the
  # C++17 that two_calendars sets.
  compile_arguments(${fiscal} arguments)
  check_compile_arguments("${arguments}" ${prefix} 20 fiscal_year)
  compile_arguments(${two} arguments)
  check_compile_arguments("${arguments}" ${prefix} 17 two_calendars)

  # 2003 has 53 weeks; its last month takes the extra one.
  run_for_output(table ${fiscal}/fiscal_year 2003)
  expect_match("${table}" "2002-12-29 \\.\\. 2004-01-03, 53 weeks, 371 days" "fiscal_year 2003")
  expect_match("${table}"
      "\n +12 +4  2003-11-23  2004-01-03 +6  48\\.\\.53   11-23 11-30 12-07 12-14 12-21 12-28\n"
      "fiscal_year 2003")

  # A date picked in the Fiscal control reaches the Regular one: the status
  # line names it with the week numbers of both and its kind of day.
  foreach(case
      "2024-12-30: Regular week 53, Fiscal week 1, work day"
      "2025-01-01: Regular week 1, Fiscal week 1, weekend day or holiday")
    string(SUBSTRING "${case}" 0 10 date)
    run_for_output(status ${two}/two_calendars --today 2000-01-15 --date ${date} --quit)
    if(NOT status STREQUAL "${case}\n")
      message(FATAL_ERROR "two_calendars --date ${date}: expected\n${case}\ngot\n${status}")
    endif()
  endforeach()
  file(REMOVE ${work}/two_calendars.png)
  run(${two}/two_calendars --today 2000-01-15 --screenshot ${work}/two_calendars.png)
  file(READ ${work}/two_calendars.png signature LIMIT 8 HEX)
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "two_calendars --screenshot wrote no PNG picture")
  endif()

  # The Designer form, as uic built it in and as QUiLoader builds it through
  # the installed plugin, sets the same properties.
  set(form_properties [=[
class orvanta::CalendarWidget
dateSelected 2024-12-25
calendarType Regular
firstDayOfWeek Monday
yearSpan 6
monthRange 3
hiliteHolidays true
holidays 17|1/1,12/25,|
briteBackColor #ffffc0
]=])
  run_for_output(built ${form}/designer_form --quit)
  run_for_output(loaded ${CMAKE_COMMAND} -E env QT_PLUGIN_PATH=${prefix}/${LIBDIR}/qt6/plugins
      ${form}/designer_form --load ${SOURCE_DIR}/examples/designer_form/form.ui --quit)
  foreach(kind built loaded)
    if(NOT ${kind} STREQUAL form_properties)
      message(FATAL_ERROR "designer_form (${kind}): expected\n${form_properties}got\n${${kind}}")
    endif()
  endforeach()
  # The plugin finds the installed libraries by its run path.
  run_for_output(needs ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH
      ldd ${prefix}/${LIBDIR}/qt6/plugins/designer/liborvanta_designer_plugin.so)
  expect_no_match("${needs}" "not found" "the installed Designer plugin")
  if(needs MATCHES "liborvanta_widgets\\.so[^\n]* => ([^ \n]+)")
    get_filename_component(found ${CMAKE_MATCH_1} REALPATH)
    get_filename_component(found ${found} DIRECTORY)
    get_filename_component(libdir ${prefix}/${LIBDIR} REALPATH)
    if(NOT found STREQUAL libdir)
      message(FATAL_ERROR "the installed Designer plugin takes ${CMAKE_MATCH_1}, not ${prefix}/${LIBDIR}'s")
    endif()
  endif()

  # The installed tool finds the installed libraries by its run path.
  run_for_output(answer ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH
      ${prefix}/bin/orvanta next-work-day 2000-01-01)
  expect_match("${answer}" "^2000-01-03\n$" "installed orvanta")
endfunction()

# find_package's contract, on one prefix: the engine alone needs no Qt,
# Widgets brings Qt, anything else and another major version are refused.
function(check_find_package prefix work)
  set(cases
      "2.0||probe found: Orvanta::Engine$"
      "2.0|Engine|probe found: Orvanta::Engine$"
      "2.0|Widgets|probe found: Orvanta::Engine Orvanta::Widgets Qt6::Widgets$"
      "2.0|Calendar|FAIL:OrvantaCalendar has no component \"Calendar\""
      "1.0||FAIL:compatible with requested version \"1.0\""
      "3.0||FAIL:compatible with requested version \"3.0\"")
  foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 version)
    list(GET fields 1 component)
    list(GET fields 2 expected)
    file(REMOVE_RECURSE ${work}/probe)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -S ${PROBE_DIR} -B ${work}/probe ${common_options}
              -DCMAKE_PREFIX_PATH=${prefix} -DPROBE_VERSION=${version}
              -DPROBE_COMPONENT=${component}
      OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
    string(REGEX REPLACE "\n *" " " log "${output}${errors}")
    if(expected MATCHES "^FAIL:(.*)")
      set(regex "${CMAKE_MATCH_1}")
      if(status EQUAL 0)
        message(FATAL_ERROR "find_package(${version} ${component}) was expected to fail:\n${log}")
      endif()
    else()
      set(regex "${expected}")
      if(NOT status EQUAL 0)
        message(FATAL_ERROR "find_package(${version} ${component}) failed:\n${log}")
      endif()
      string(REGEX MATCH "probe found: [^\n]*" log "${output}")
    endif()
    expect_match("${log}" "${regex}" "find_package(${version} ${component})")
  endforeach()
endfunction()

# The files of one Debian package, one path a line, without the leading "./".
function(debian_package_files deb out)
  execute_process(COMMAND dpkg-deb --fsys-tarfile ${deb} COMMAND tar --list
                  OUTPUT_VARIABLE files RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot list ${deb}")
  endif()
  string(REGEX REPLACE "(^|\n)\\./" "\\1" files "${files}")
  set(${out} "${files}" PARENT_SCOPE)
endfunction()

# Checks that each of `paths` (regular expressions) is a line of `files`.
function(expect_files files deb)
  foreach(path IN LISTS ARGN)
    expect_match("${files}" "(^|\n)${path}\n" "${deb}")
  endforeach()
endfunction()

# The Debian packages of the tree: the runtime package with the shared
# libraries, the -dev package, the tool's package, the Designer plugin's
# package; libraries in Debian's multiarch folder, a copyright file and a
# changelog in each, nothing in the runtime package whose path would clash
# with another major version's, and no error from lintian.
function(check_debian_packages work)
  file(REMOVE_RECURSE ${work}/deb)
  run(${CPACK_COMMAND} -G DEB --config ${TREE_DIR}/CPackConfig.cmake -B ${work}/deb)
  run_for_output(arch dpkg-architecture -qDEB_HOST_ARCH)
  run_for_output(multiarch dpkg-architecture -qDEB_HOST_MULTIARCH)
  string(STRIP "${arch}" arch)
  string(STRIP "${multiarch}" multiarch)
  string(REGEX MATCH "^[0-9]+" major "${VERSION}")
  set(runtime liborvanta-calendar${major})
  set(dev liborvanta-calendar-dev)
  set(tools orvanta-calendar-tools)
  set(designer orvanta-calendar-designer-plugin)
  set(libdir usr/lib/${multiarch})

  set(debs)
  foreach(package ${runtime} ${dev} ${tools} ${designer})
    set(deb ${work}/deb/${package}_${VERSION}_${arch}.deb)
    if(NOT EXISTS ${deb})
      file(GLOB made ${work}/deb/*.deb)
      message(FATAL_ERROR "cpack made no ${deb}, but ${made}")
    endif()
    list(APPEND debs ${deb})
    debian_package_files(${deb} files)
    set(files_${package} "${files}")
    # Nothing but folders directly in usr/lib: libraries belong in the
    # multiarch folder.
    expect_no_match("${files}" "(^|\n)usr/lib/[^/\n]+\n" ${deb})
    expect_files("${files}" ${deb}
        usr/share/doc/${package}/copyright usr/share/doc/${package}/changelog\\.gz)
  endforeach()

  # Where Debian's Designer looks: Qt's own plugin folder.
  expect_files("${files_${designer}}" ${designer}
      ${libdir}/qt6/plugins/designer/liborvanta_designer_plugin\\.so)
  expect_files("${files_${dev}}" ${dev}
      usr/include/orvanta/engine\\.h
      usr/include/orvanta/engine/date\\.h
      usr/include/orvanta/calendar_widget\\.h
      ${libdir}/cmake/OrvantaCalendar/OrvantaCalendarConfig\\.cmake)
  expect_files("${files_${tools}}" ${tools} usr/bin/orvanta usr/share/man/man1/orvanta\\.1\\.gz)
  if(TREE_SHARED)
    # The libraries by their sonames for programs, their link names for
    # builds.
    foreach(library engine widgets)
      expect_files("${files_${runtime}}" ${runtime} ${libdir}/liborvanta_${library}\\.so\\.${major})
      expect_files("${files_${dev}}" ${dev} ${libdir}/liborvanta_${library}\\.so)
    endforeach()
  else()
    expect_files("${files_${dev}}" ${dev}
        ${libdir}/liborvanta_engine\\.a ${libdir}/liborvanta_widgets\\.a)
  endif()
  # Only files whose paths name the major version, so that the next major
  # version's runtime package installs beside this one.
  string(REPLACE "\n" ";" runtime_files "${files_${runtime}}")
  foreach(file IN LISTS runtime_files)
    if(file AND NOT file MATCHES "/$" AND NOT file MATCHES
        "^(usr/share/(doc|lintian/overrides)/${runtime}(/.*)?|${libdir}/liborvanta_[a-z]+\\.so\\.${major}(\\.[0-9]+)*)$")
      message(FATAL_ERROR "${runtime} holds ${file}, whose path would clash with another major version's")
    endif()
  endforeach()
  expect_no_match("${files_${tools}}" "(^|\n)(usr/include/|${libdir}/)[^\n]*[^/]\n" ${tools})

  # The -dev package's CMake files need Qt's and the libraries of this very
  # version.
  run_for_output(depends dpkg-deb --field ${work}/deb/${dev}_${VERSION}_${arch}.deb Depends)
  expect_match("${depends}" "(^|, )${runtime} \\(= ${VERSION}\\)(,|\n)" "${dev} Depends")
  expect_match("${depends}" "(^|, )qt6-base-dev( |,|\n)" "${dev} Depends")
  run_for_output(depends dpkg-deb --field ${work}/deb/${designer}_${VERSION}_${arch}.deb Depends)
  expect_match("${depends}" "(^|, )${runtime} \\(= ${VERSION}\\)(,|\n)" "${designer} Depends")

  # A release adds its entry to the changelog.
  execute_process(
    COMMAND dpkg-deb --fsys-tarfile ${work}/deb/${tools}_${VERSION}_${arch}.deb
    COMMAND tar --extract --to-stdout ./usr/share/doc/${tools}/changelog.gz
    COMMAND gzip --decompress
    OUTPUT_VARIABLE changelog)
  expect_match("${changelog}" "^orvanta-calendar \\(${VERSION}\\) "
      "cmake/debian/changelog: its latest entry must be this version's")

  # lintian, Debian's package checker: errors fail the test; its warnings
  # stay in the log.
  execute_process(COMMAND lintian --allow-root ${debs}
                  OUTPUT_VARIABLE findings ERROR_VARIABLE errors RESULT_VARIABLE status)
  message(STATUS "lintian:\n${findings}${errors}")
  expect_no_match("${findings}" "(^|\n)E: [^\n]*" "lintian")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lintian failed (${status}):\n${findings}${errors}")
  endif()
endfunction()

if(CHECK STREQUAL "tree")
  set(tree_work ${WORK_DIR}/tree)
  file(REMOVE_RECURSE ${tree_work}/prefix)
  run(${CMAKE_COMMAND} --install ${TREE_DIR} --prefix ${tree_work}/prefix)
  check_layout(${tree_work}/prefix ${TREE_SHARED})
  check_examples(${tree_work}/prefix ${tree_work})
  check_find_package(${tree_work}/prefix ${tree_work})
  check_debian_packages(${tree_work})
elseif(CHECK STREQUAL "other-kind")
  if(TREE_SHARED)
    set(other_shared OFF)
  else()
    set(other_shared ON)
  endif()
  # Only what the package needs. The build folder stays for the next run.
  set(other_work ${WORK_DIR}/other)
  file(REMOVE_RECURSE ${other_work}/prefix)
  run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${other_work}/build ${common_options}
      -DBUILD_SHARED_LIBS=${other_shared} -DCMAKE_INSTALL_LIBDIR=${LIBDIR} -DORVANTA_BUILD_TESTS=OFF
      -DORVANTA_BUILD_BENCHMARKS=OFF -DORVANTA_BUILD_FUZZERS=OFF -DORVANTA_BUILD_DEMO=OFF)
  run(${CMAKE_COMMAND} --build ${other_work}/build --parallel ${jobs})
  run(${CMAKE_COMMAND} --install ${other_work}/build --prefix ${other_work}/prefix)
  check_layout(${other_work}/prefix ${other_shared})
  check_examples(${other_work}/prefix ${other_work})
else()
  message(FATAL_ERROR "CHECK is \"${CHECK}\"; expected tree or other-kind")
endif()
