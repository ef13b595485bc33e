# `cpack -G DEB`: each install component of Package.cmake as a Debian
# package below /usr, named as Debian names a library's packages:
#
#   liborvanta-calendar<major>       Runtime: the shared libraries
#   liborvanta-calendar-dev          Development: headers, CMake files, link names, archives
#   orvanta-calendar-tools           Tools: the orvanta tool
#   orvanta-calendar-designer-plugin Designer: the Qt Designer plugin
#
# The tool and the Designer plugin have packages of their own: a user of
# the tool needs no development files, and a library package may hold only
# what the next major version's runtime package can hold beside it; the
# paths of /usr/bin/orvanta and of the plugin carry no version, so two
# major versions would clash over them.

set(ORVANTA_PACKAGE_CONTACT "Orvanta Calendar maintainers <maintainers@orvanta-calendar.invalid>"
  CACHE STRING "Maintainer of the Debian packages, as \"Name <address>\"")

set(ORVANTA_DEBIAN_RUNTIME liborvanta-calendar${PROJECT_VERSION_MAJOR})
set(ORVANTA_DEBIAN_DEVELOPMENT liborvanta-calendar-dev)
set(ORVANTA_DEBIAN_TOOLS orvanta-calendar-tools)
set(ORVANTA_DEBIAN_DESIGNER orvanta-calendar-designer-plugin)

# Every package's usr/share/doc/<package> holds the machine-readable
# copyright file and the changelog; only the packages get them, not a
# prefix.
set(ORVANTA_DEBIAN_DIR ${CMAKE_CURRENT_LIST_DIR}/debian)
configure_file(${ORVANTA_DEBIAN_DIR}/copyright.in ${PROJECT_BINARY_DIR}/debian/copyright @ONLY)
orvanta_gzip(${ORVANTA_DEBIAN_DIR}/changelog ${PROJECT_BINARY_DIR}/debian/changelog.gz)
set(components Runtime Development Tools)
set(packages ${ORVANTA_DEBIAN_RUNTIME} ${ORVANTA_DEBIAN_DEVELOPMENT} ${ORVANTA_DEBIAN_TOOLS})
if(TARGET orvanta_designer_plugin)
  list(APPEND components Designer)
  list(APPEND packages ${ORVANTA_DEBIAN_DESIGNER})
endif()
foreach(component package IN ZIP_LISTS components packages)
  install(FILES ${PROJECT_BINARY_DIR}/debian/copyright ${PROJECT_BINARY_DIR}/debian/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package}
    COMPONENT ${component} EXCLUDE_FROM_ALL)
endforeach()

set(CPACK_PACKAGE_NAME orvanta-calendar)
set(CPACK_PACKAGE_VENDOR "Orvanta Calendar")
set(CPACK_PACKAGE_CONTACT "${ORVANTA_PACKAGE_CONTACT}")
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${components})
# Debian ships binaries stripped; their debug symbols would go to -dbgsym packages.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SOURCE orvanta-calendar)
set(CPACK_SOURCE_IGNORE_FILES "/build/;/\\\\.git/")

# The first line of each description is its synopsis.
set(about_orvanta "Orvanta Calendar is a month calendar control for forms. It shows a Regular
calendar or a Fiscal calendar of whole weeks (4-4-5, 4-5-4, 5-4-4 or
thirteen periods of 4 weeks) and computes the week, month, quarter and
year figures of the selected date, weekend days, holidays and work days.")

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${ORVANTA_DEBIAN_RUNTIME})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION "calendar control with Regular and Fiscal calendars - libraries
${about_orvanta}

This package holds the shared libraries: the calendar engine, which needs
no Qt, and the widget orvanta::CalendarWidget for Qt 6 Widgets.")
# dpkg-shlibdeps finds the system libraries they need; the shlibs file tells
# other packages' builds which package has ours.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
if(TARGET orvanta_widgets)
  # Qt's own catalogues word the property sheet's standard buttons in the
  # control's language; without them the buttons stay in English.
  set(CPACK_DEBIAN_RUNTIME_PACKAGE_RECOMMENDS qt6-translations-l10n)
endif()
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
get_target_property(engine_type orvanta_engine TYPE)
if(engine_type STREQUAL "SHARED_LIBRARY")
  # The dynamic linker's cache learns of the libraries through dpkg's
  # trigger.
  set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${ORVANTA_DEBIAN_DIR}/triggers)
  install(FILES ${ORVANTA_DEBIAN_DIR}/runtime.lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
    RENAME ${ORVANTA_DEBIAN_RUNTIME}
    COMPONENT Runtime EXCLUDE_FROM_ALL)
endif()

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME ${ORVANTA_DEBIAN_DEVELOPMENT})
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "calendar control with Regular and Fiscal calendars - development files
${about_orvanta}

This package holds the headers and the CMake package OrvantaCalendar:
find_package(OrvantaCalendar) gives the imported target Orvanta::Engine,
and with COMPONENTS Widgets also Orvanta::Widgets.")
# The CMake files link the libraries of the runtime package of this very
# version, and find_package(OrvantaCalendar COMPONENTS Widgets) looks for
# Qt's CMake files.
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "${ORVANTA_DEBIAN_RUNTIME} (= ${PROJECT_VERSION})")
if(TARGET orvanta_widgets)
  string(APPEND CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS ", qt6-base-dev (>= ${ORVANTA_QT_VERSION})")
endif()

set(CPACK_DEBIAN_TOOLS_PACKAGE_NAME ${ORVANTA_DEBIAN_TOOLS})
set(CPACK_DEBIAN_TOOLS_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_TOOLS_DESCRIPTION "calendar control with Regular and Fiscal calendars - command-line tool
${about_orvanta}

This package holds the orvanta tool: the figures of dates as JSON lines
or a CSV table, holiday and work-day questions, and a console that drives
the control by its automation interface.")
set(CPACK_DEBIAN_TOOLS_PACKAGE_SHLIBDEPS ON)
if(engine_type STREQUAL "SHARED_LIBRARY")
  # dpkg-shlibdeps reads the engine in this tree; which package holds it,
  # it cannot know before that package is installed.
  get_target_property(engine_dir orvanta_engine BINARY_DIR)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${engine_dir})
  set(CPACK_DEBIAN_TOOLS_PACKAGE_DEPENDS "${ORVANTA_DEBIAN_RUNTIME} (= ${PROJECT_VERSION})")
endif()

set(CPACK_DEBIAN_DESIGNER_PACKAGE_NAME ${ORVANTA_DEBIAN_DESIGNER})
set(CPACK_DEBIAN_DESIGNER_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_DESIGNER_DESCRIPTION "calendar control with Regular and Fiscal calendars - Qt Designer plugin
${about_orvanta}

This package holds the Qt Designer plugin of orvanta::CalendarWidget, in
Qt's plugin folder: the widget in Designer's widget box, and forms that
use it loaded at run time by QUiLoader.")
# The plugin links the widget library of this very version; the runtime
# package of 1.0.0 held the plugin's file itself, which this package takes
# over, so that the runtime packages of both major versions stay installable.
set(CPACK_DEBIAN_DESIGNER_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_DESIGNER_PACKAGE_DEPENDS "${ORVANTA_DEBIAN_RUNTIME} (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_DESIGNER_PACKAGE_REPLACES liborvanta-calendar1)
if(widgets_type STREQUAL "SHARED_LIBRARY")
  get_target_property(widgets_dir orvanta_widgets BINARY_DIR)
  list(APPEND CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${widgets_dir})
endif()

include(CPack)
