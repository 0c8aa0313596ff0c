# The Windows packages (`cpack` in a Windows build folder, as scripts/package does): a zip with
# both programs, the licence and a short read-me, to run from any folder, and an installer
# made with NSIS that installs for one user or for all, with a Start-menu entry, the command
# line on the PATH if wished, and an uninstaller registered with Windows.
set(programs)
if(TARGET vorwiderstand)
  list(APPEND programs vorwiderstand)
endif()
if(TARGET vorwiderstand-cli)
  list(APPEND programs vorwiderstand-cli)
endif()
install(TARGETS ${programs} RUNTIME DESTINATION . COMPONENT programs)
include(${PROJECT_SOURCE_DIR}/cmake/windows-resources.cmake)

# The texts a user opens with Notepad as every Notepad from Windows 7 on reads them: CRLF line
# ends, and the read-me's umlauts as UTF-8 behind a byte-order mark (without one, Notepad
# before Windows 10 1903 takes the bytes for the system's code page).
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/LIESMICH.txt.in
               ${CMAKE_BINARY_DIR}/packaging/LIESMICH-lf.txt @ONLY)
string(ASCII 239 187 191 byte_order_mark)
foreach(file IN ITEMS "LIESMICH-lf.txt;LIESMICH.txt;${byte_order_mark}"
                      "${PROJECT_SOURCE_DIR}/LICENSE;LICENSE.txt;")
  list(GET file 0 from)
  list(GET file 1 to)
  list(LENGTH file parts)
  set(start "")
  if(parts EQUAL 3)
    list(GET file 2 start)
  endif()
  if(NOT IS_ABSOLUTE ${from})
    set(from ${CMAKE_BINARY_DIR}/packaging/${from})
  endif()
  file(READ ${from} text)
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${CMAKE_BINARY_DIR}/packaging/${to} "${start}${text}")
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/packaging/LICENSE.txt ${CMAKE_BINARY_DIR}/packaging/LIESMICH.txt
        DESTINATION . COMPONENT programs)

set(CPACK_GENERATOR "NSIS;ZIP")
set(CPACK_PACKAGE_NAME vorwiderstand)
set(CPACK_PACKAGE_VENDOR "${VW_PUBLISHER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Exact calculator for the series resistor of LEDs")
set(CPACK_PACKAGE_FILE_NAME vorwiderstand-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Vorwiderstand)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Vorwiderstand)
set(CPACK_STRIP_FILES ON)
# The zip unpacks into a folder of its own.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
# The installer (packaging/windows/installer.nsi.in, for one user or for all, see there):
# named apart from the zip (see packaging/windows/cpack-options.cmake).
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/windows/cpack-options.cmake)
set(CPACK_NSIS_PACKAGE_NAME Vorwiderstand)
set(CPACK_NSIS_DISPLAY_NAME Vorwiderstand)
set(CPACK_NSIS_INSTALLED_ICON_NAME Vorwiderstand.exe)
set(CPACK_NSIS_MUI_ICON ${CMAKE_BINARY_DIR}/win32/vorwiderstand.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_BINARY_DIR}/win32/vorwiderstand.ico)
set(CPACK_NSIS_MUI_WELCOMEFINISHPAGE_BITMAP ${VW_INSTALLER_WELCOME_BITMAP})
set(CPACK_NSIS_MUI_HEADERIMAGE ${VW_INSTALLER_HEADER_BITMAP})
set(CPACK_NSIS_URL_INFO_ABOUT ${VW_HOMEPAGE})
set(CPACK_NSIS_HELP_LINK ${VW_HOMEPAGE}/issues)
set(CPACK_VW_COPYRIGHT "${VW_COPYRIGHT}")
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/installer.nsi.in
               ${CMAKE_BINARY_DIR}/packaging/nsis/NSIS.template.in COPYONLY)
set(CPACK_MODULE_PATH ${CMAKE_BINARY_DIR}/packaging/nsis)
# A 64-bit installer for the 64-bit programs: it installs into the 64-bit Program Files and
# registry, and runs where Windows runs no 32-bit programs (nor Wine without them).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_BINARY_DIR}/packaging/LICENSE.txt)
# Signed when a certificate is given (see there).
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/windows/sign.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/windows/sign.cmake)
include(CPack)
