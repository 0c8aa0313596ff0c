# Read by cpack for each generator: the installer is ...-win64-setup.exe beside the zip.
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}-setup")
  # With a certificate given, the uninstaller the installer writes is signed too, as NSIS
  # makes it (packaging/windows/sign.cmake).
  if(NOT "$ENV{VW_SIGN_CERTIFICATE}" STREQUAL "")
    string(APPEND CPACK_NSIS_DEFINES "\n  !uninstfinalize '\"${CMAKE_COMMAND}\" \"-DVW_SIGN_FILE=%1\" \"-DCPACK_PACKAGE_NAME=${CPACK_PACKAGE_NAME}\" \"-DCPACK_NSIS_URL_INFO_ABOUT=${CPACK_NSIS_URL_INFO_ABOUT}\" -P \"${CMAKE_CURRENT_LIST_DIR}/sign.cmake\"'")
  endif()
endif()
