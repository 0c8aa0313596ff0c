# The Windows packages (`cpack` in a Windows build folder, as scripts/package does): a zip with
# both programs, the licence and a short read-me, to run from any folder, and an installer
# made with NSIS that adds a Start-menu entry and an uninstaller registered with Windows.
set(programs)
if(TARGET vorwiderstand)
  list(APPEND programs vorwiderstand)
endif()
if(TARGET vorwiderstand-cli)
  list(APPEND programs vorwiderstand-cli)
endif()
install(TARGETS ${programs} RUNTIME DESTINATION . COMPONENT programs)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt COMPONENT programs)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/LIESMICH.txt.in
               ${CMAKE_BINARY_DIR}/packaging/LIESMICH.txt @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/LIESMICH.txt DESTINATION . COMPONENT programs)

set(CPACK_GENERATOR "NSIS;ZIP")
set(CPACK_PACKAGE_NAME vorwiderstand)
set(CPACK_PACKAGE_VENDOR "The Vorwiderstand authors")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Exact calculator for the series resistor of LEDs")
set(CPACK_PACKAGE_FILE_NAME vorwiderstand-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Vorwiderstand)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Vorwiderstand)
set(CPACK_STRIP_FILES ON)
# The zip unpacks into a folder of its own.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
# The installer: named apart from the zip (see packaging/windows/cpack-options.cmake), into
# Program Files, one Start-menu entry for the window, the icon in Windows' list of programs.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/windows/cpack-options.cmake)
set(CPACK_NSIS_PACKAGE_NAME Vorwiderstand)
set(CPACK_NSIS_DISPLAY_NAME "Vorwiderstand ${PROJECT_VERSION}")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_PACKAGE_EXECUTABLES "Vorwiderstand;Vorwiderstand")
set(CPACK_NSIS_INSTALLED_ICON_NAME Vorwiderstand.exe)
set(CPACK_NSIS_MUI_ICON ${CMAKE_BINARY_DIR}/win32/vorwiderstand.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_BINARY_DIR}/win32/vorwiderstand.ico)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# A 64-bit installer for the 64-bit programs: it installs into the 64-bit Program Files and
# registry, and runs where Windows runs no 32-bit programs (nor Wine without them).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_MODIFY_PATH OFF)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_BINARY_DIR}/packaging/LICENSE.txt)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${CMAKE_BINARY_DIR}/packaging/LICENSE.txt COPYONLY)
include(CPack)
