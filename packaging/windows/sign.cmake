# Authenticode signatures on the Windows programs and the installer, made by cpack when a
# certificate is given (scripts/package passes these on from its environment):
#   VW_SIGN_CERTIFICATE    the certificate: a PKCS#12 file (.p12, .pfx) with its key, or a PEM
#                          or DER certificate (chain) when VW_SIGN_KEY names the key's file
#   VW_SIGN_KEY            the private key's file, for a certificate that is not PKCS#12
#   VW_SIGN_PASSWORD_FILE  a file holding the password of the PKCS#12 file or of the key
#   VW_SIGN_TIMESTAMP      an RFC 3161 time-stamping server's address: the signature then
#                          stays valid after the certificate expires
# Without VW_SIGN_CERTIFICATE nothing is signed. Run three ways: as cpack's pre-build script on
# the programs installed into its staging folder (after stripping, which would break a
# signature), so the zip and the installer carry signed programs; by NSIS on the uninstaller
# it makes (cmake -DVW_SIGN_FILE=... -P, see packaging/windows/cpack-options.cmake); and as
# cpack's post-build script on the installer itself.
if(NOT DEFINED ENV{VW_SIGN_CERTIFICATE} OR "$ENV{VW_SIGN_CERTIFICATE}" STREQUAL "")
  return()
endif()
find_program(osslsigncode osslsigncode)
if(NOT osslsigncode)
  message(FATAL_ERROR "signing needs osslsigncode (Debian package osslsigncode)")
endif()

if(DEFINED VW_SIGN_FILE)
  set(files ${VW_SIGN_FILE})
elseif(DEFINED CPACK_PACKAGE_FILES)
  set(files)
  foreach(file IN LISTS CPACK_PACKAGE_FILES)
    if(file MATCHES "\\.exe$")
      list(APPEND files ${file})
    endif()
  endforeach()
else()
  file(GLOB_RECURSE files ${CPACK_TEMPORARY_DIRECTORY}/*.exe)
endif()

if(DEFINED ENV{VW_SIGN_KEY} AND NOT "$ENV{VW_SIGN_KEY}" STREQUAL "")
  set(credentials -certs $ENV{VW_SIGN_CERTIFICATE} -key $ENV{VW_SIGN_KEY})
else()
  set(credentials -pkcs12 $ENV{VW_SIGN_CERTIFICATE})
endif()
if(DEFINED ENV{VW_SIGN_PASSWORD_FILE} AND NOT "$ENV{VW_SIGN_PASSWORD_FILE}" STREQUAL "")
  list(APPEND credentials -readpass $ENV{VW_SIGN_PASSWORD_FILE})
endif()
set(timestamp)
if(DEFINED ENV{VW_SIGN_TIMESTAMP} AND NOT "$ENV{VW_SIGN_TIMESTAMP}" STREQUAL "")
  set(timestamp -ts $ENV{VW_SIGN_TIMESTAMP})
endif()

foreach(file IN LISTS files)
  get_filename_component(name ${file} NAME)
  execute_process(
    COMMAND ${osslsigncode} sign ${credentials} -h sha256 -n "${CPACK_PACKAGE_NAME}"
            -i "${CPACK_NSIS_URL_INFO_ABOUT}" ${timestamp} -in ${file} -out ${file}.signed
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    file(REMOVE ${file}.signed)
    message(FATAL_ERROR "signing ${name} failed:\n${output}")
  endif()
  file(RENAME ${file}.signed ${file})
  message(STATUS "signed ${name}")
endforeach()
