# The licence and the changelog of each package where Debian keeps them, and the two Debian
# packages (`cpack` in a build folder, as scripts/package does): `vorwiderstand`, the window
# with its desktop files, and `vorwiderstand-cli`, the command line alone, with no Qt.
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/packaging-windows.cmake)
  return()
endif()
if(NOT UNIX OR APPLE)
  return()
endif()

# Whoever builds the packages may put their own name here (-DVW_MAINTAINER=...).
set(VW_MAINTAINER "The Vorwiderstand authors <vorwiderstand@users.noreply.github.com>"
    CACHE STRING "Maintainer of the Debian packages: name <address>")

# The changelog's date in the form Debian's changelog needs, with the weekday.
execute_process(COMMAND date -u -R -d "${VW_RELEASE_DATE} 12:00:00 UTC"
                OUTPUT_VARIABLE VW_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot write ${VW_RELEASE_DATE} as a changelog date")
endif()
set(changelog ${CMAKE_BINARY_DIR}/packaging/changelog)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${changelog} @ONLY)
execute_process(COMMAND gzip -9 -n -c ${changelog} OUTPUT_FILE ${changelog}.gz
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip of ${changelog} failed")
endif()

set(components)
if(VW_BUILD_UI)
  list(APPEND components window)
endif()
if(VW_BUILD_CLI)
  list(APPEND components cli)
endif()
foreach(component IN LISTS components)
  if(component STREQUAL "window")
    set(package vorwiderstand)
  else()
    set(package vorwiderstand-cli)
  endif()
  # The package is the project's own (its version has no Debian revision), so its changelog
  # is changelog.gz, not changelog.Debian.gz.
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${changelog}.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorwiderstand)
set(CPACK_PACKAGE_VENDOR "The Vorwiderstand authors")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/strip_for_debian.cmake)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_COMPONENTS_ALL ${components})
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VW_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SOURCE vorwiderstand)
# The libraries the programs link decide the dependencies (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_WINDOW_PACKAGE_NAME vorwiderstand)
# What no linked library names: Qt's own German texts for its dialogs, and the font whose
# metrics the window's fixed layout is made for. (The X11 platform plugin comes with libqt6gui6.)
set(CPACK_DEBIAN_WINDOW_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-liberation2")
set(CPACK_COMPONENT_WINDOW_DESCRIPTION
    "exact calculator for the series resistor of LEDs
Vorwiderstand calculates the resistor that goes in series with LEDs and the
power it dissipates, from the supply voltage, the forward voltage and current
of one LED, the number of LED strings in parallel and the number of LEDs in
each string. Every step is rounded the same way in software, so the digits
shown are the same on every computer. The interface is German.
.
This package holds the window, its menu entry, its icon and its manual page.")

set(CPACK_DEBIAN_CLI_PACKAGE_NAME vorwiderstand-cli)
set(CPACK_DEBIAN_CLI_PACKAGE_SECTION electronics)
set(CPACK_COMPONENT_CLI_DESCRIPTION
    "exact calculator for the series resistor of LEDs (command line)
Vorwiderstand calculates the resistor that goes in series with LEDs and the
power it dissipates, from the supply voltage, the forward voltage and current
of one LED, the number of LED strings in parallel and the number of LEDs in
each string. Every step is rounded the same way in software, so the digits
shown are the same on every computer.
.
This package holds vorwiderstand-cli, which needs no desktop: it takes the
values as options and prints a report or one JSON object.")

include(CPack)
