# The package OrvantaCalendar as `cmake --install` and `cpack` ship it: the
# imported targets Orvanta::Engine (no Qt) and Orvanta::Widgets (Qt 6
# Widgets), their headers under <prefix>/include/orvanta/, the CMake config
# files, the Designer plugin and the orvanta tool.
#
# Each file belongs to one install component, which cpack makes into one
# Debian package (DebianPackages.cmake): Runtime (the shared libraries),
# Development (headers, CMake files, the libraries' link names and
# archives), Tools (the orvanta tool) and Designer (the Designer plugin).
include(CMakePackageConfigHelpers)

set(ORVANTA_CONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/OrvantaCalendar)
# Archives that only a static Orvanta::Widgets needs at a host's link time.
set(ORVANTA_INTERNAL_LIBDIR ${CMAKE_INSTALL_LIBDIR}/orvanta)

# Writes `source` gzipped to `output` as Debian wants documentation: the
# best compression, and no file name or time stamp, so that every build
# writes the same bytes. Configuring again follows a change of `source`.
function(orvanta_gzip source output)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  get_filename_component(folder ${output} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  execute_process(COMMAND gzip -9 --no-name --stdout ${source}
    OUTPUT_FILE ${output}
    COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# Gives `target`, installed into `destination`, a run path relative to its
# own folder that reaches the installed libraries, so that it runs from any
# prefix without LD_LIBRARY_PATH.
function(orvanta_install_rpath target destination)
  file(RELATIVE_PATH to_libdir /${destination} /${CMAKE_INSTALL_LIBDIR})
  if(to_libdir)
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "\$ORIGIN/${to_libdir}")
  else()
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "\$ORIGIN")
  endif()
endfunction()

# The libraries of this project that `target` links, directly or through
# one another, except the engine: it has an export set of its own.
function(orvanta_internal_libraries target out)
  set(found)
  set(pending ${target})
  while(pending)
    list(POP_FRONT pending current)
    get_target_property(links ${current} LINK_LIBRARIES)
    if(NOT links)
      continue()
    endif()
    foreach(link IN LISTS links)
      # Skips generator expressions, link flags and the "::@" scope markers.
      if(NOT TARGET "${link}")
        continue()
      endif()
      get_target_property(aliased ${link} ALIASED_TARGET)
      if(aliased)
        set(link ${aliased})
      endif()
      get_target_property(imported ${link} IMPORTED)
      if(NOT imported AND NOT link STREQUAL "orvanta_engine" AND NOT link IN_LIST found)
        list(APPEND found ${link})
        list(APPEND pending ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Orvanta::Engine and <orvanta/engine.h>.
install(TARGETS orvanta_engine EXPORT OrvantaCalendarEngine
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime NAMELINK_COMPONENT Development
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime)
# The engine's public headers as they lie in engine/include; its own
# headers beside its sources are not installed.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/engine/include/orvanta
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT Development
  FILES_MATCHING PATTERN "*.h")
install(EXPORT OrvantaCalendarEngine
  NAMESPACE Orvanta::
  FILE OrvantaCalendarEngineTargets.cmake
  DESTINATION ${ORVANTA_CONFIG_DIR} COMPONENT Development)

# Orvanta::Widgets and <orvanta/calendar_widget.h>.
if(TARGET orvanta_widgets)
  get_target_property(widgets_type orvanta_widgets TYPE)
  set(widgets_internal)
  if(widgets_type STREQUAL "STATIC_LIBRARY")
    # A host links a static Orvanta::Widgets together with the layers it is
    # made of; they go into the export set as archives, without headers.
    orvanta_internal_libraries(orvanta_widgets widgets_internal)
  else()
    # Finds the shared engine beside it.
    set_target_properties(orvanta_widgets PROPERTIES INSTALL_RPATH "\$ORIGIN")
  endif()
  install(TARGETS orvanta_widgets EXPORT OrvantaCalendarWidgets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime NAMELINK_COMPONENT Development
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime)
  if(widgets_internal)
    install(TARGETS ${widgets_internal} EXPORT OrvantaCalendarWidgets
      ARCHIVE DESTINATION ${ORVANTA_INTERNAL_LIBDIR} COMPONENT Development)
  endif()
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/widget/include/orvanta
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT Development
    FILES_MATCHING PATTERN "*.h")
  install(FILES ${PROJECT_BINARY_DIR}/include/orvanta/widgets_export.h
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/orvanta COMPONENT Development
    OPTIONAL)
  install(EXPORT OrvantaCalendarWidgets
    NAMESPACE Orvanta::
    FILE OrvantaCalendarWidgetsTargets.cmake
    DESTINATION ${ORVANTA_CONFIG_DIR} COMPONENT Development)
endif()

# The Qt Designer plugin, in <libdir>/qt6/plugins/designer. On Debian that
# is Qt's own plugin folder below /usr, where Designer looks without any
# setting; below another prefix Designer finds it through
# QT_PLUGIN_PATH=<prefix>/<libdir>/qt6/plugins.
if(TARGET orvanta_designer_plugin)
  set(ORVANTA_DESIGNER_DIR ${CMAKE_INSTALL_LIBDIR}/qt6/plugins/designer)
  install(TARGETS orvanta_designer_plugin
    LIBRARY DESTINATION ${ORVANTA_DESIGNER_DIR} COMPONENT Designer)
  orvanta_install_rpath(orvanta_designer_plugin ${ORVANTA_DESIGNER_DIR})
endif()

# The config file asks for at least the Qt this package was built with.
if(Qt6_FOUND)
  set(ORVANTA_QT_VERSION "${Qt6_VERSION_MAJOR}.${Qt6_VERSION_MINOR}")
else()
  set(ORVANTA_QT_VERSION 6)
endif()
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/OrvantaCalendarConfig.cmake.in
  ${PROJECT_BINARY_DIR}/OrvantaCalendarConfig.cmake
  INSTALL_DESTINATION ${ORVANTA_CONFIG_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/OrvantaCalendarConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/OrvantaCalendarConfig.cmake
  ${PROJECT_BINARY_DIR}/OrvantaCalendarConfigVersion.cmake
  DESTINATION ${ORVANTA_CONFIG_DIR} COMPONENT Development)

# The orvanta tool and its manual page.
install(TARGETS orvanta RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Tools)
orvanta_install_rpath(orvanta ${CMAKE_INSTALL_BINDIR})
orvanta_gzip(${PROJECT_SOURCE_DIR}/docs/orvanta.1 ${PROJECT_BINARY_DIR}/man/orvanta.1.gz)
install(FILES ${PROJECT_BINARY_DIR}/man/orvanta.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT Tools)

include(${CMAKE_CURRENT_LIST_DIR}/DebianPackages.cmake)
