# The resources every Windows program of the project carries: its version (from project()),
# the publisher, and its manifest (win32/vorwiderstand.rc.in, win32/vorwiderstand.manifest.in).
#   vw_windows_resources(TARGET FILE_NAME DESCRIPTION [ICON file] [WINDOW])
# WINDOW adds what only the window needs: Windows' common controls of version 6. Every program
# handles the display's resolution itself (DPI-aware).
include_guard(GLOBAL)

# The copyright line, as LICENSE has it: the version resources and the installer show it.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE copyright REGEX "^Copyright " LIMIT_COUNT 1)
set(VW_COPYRIGHT "${copyright}" CACHE INTERNAL "The copyright line of LICENSE")
string(REGEX REPLACE "^Copyright (\\([cC]\\) )?([0-9]+ )?" "" copyright_holder "${copyright}")
# Whoever builds the programs and the installer may put their own name here
# (-DVW_PUBLISHER=...): the version resources' company, the installer's publisher. By default
# the holder of the copyright.
set(VW_PUBLISHER "${copyright_holder}" CACHE STRING
    "Publisher of the Windows programs and their installer")
# Where people read about the programs and ask for help (the uninstall entry's links).
set(VW_HOMEPAGE "https://github.com/vorwiderstand/vorwiderstand" CACHE STRING
    "Home page of the Windows programs")

function(vw_windows_resources target file_name description)
  cmake_parse_arguments(PARSE_ARGV 3 arg "WINDOW" "ICON" "")
  set(VW_RC_FILE_NAME ${file_name})
  set(VW_RC_DESCRIPTION ${description})
  get_filename_component(VW_RC_INTERNAL_NAME ${file_name} NAME_WE)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}-resources)
  set(VW_MANIFEST_FILE ${dir}/program.manifest)
  set(depends ${VW_MANIFEST_FILE})
  if(arg_ICON)
    set(VW_RC_ICON "MAINICON ICON \"${arg_ICON}\"")
    list(APPEND depends ${arg_ICON})
  else()
    set(VW_RC_ICON "")
  endif()
  if(arg_WINDOW)
    set(VW_MANIFEST_NAME ${VW_APP_ID})
    set(VW_MANIFEST_WINDOW [=[
  <!-- Windows' common controls of version 6: the fields and the button look as in every
       other program of the system. -->
  <dependency>
    <dependentAssembly>
      <assemblyIdentity type="win32" name="Microsoft.Windows.Common-Controls" version="6.0.0.0"
                        processorArchitecture="*" publicKeyToken="6595b64144ccf1df"
                        language="*"/>
    </dependentAssembly>
  </dependency>]=])
  else()
    set(VW_MANIFEST_NAME ${VW_APP_ID}.${VW_RC_INTERNAL_NAME})
    set(VW_MANIFEST_WINDOW "")
  endif()
  set(VW_MANIFEST_DPI [=[
      <!-- The window measures its font at the display's resolution and scales its layout by
           it, so Windows must not stretch it as a bitmap; the command line draws nothing of
           its own and is marked the same, so that no box Windows shows for it is blurred. -->
      <dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true</dpiAware>
      <dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">system</dpiAwareness>]=])
  configure_file(${PROJECT_SOURCE_DIR}/win32/vorwiderstand.manifest.in ${VW_MANIFEST_FILE} @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/win32/vorwiderstand.rc.in ${dir}/program.rc @ONLY)
  set_source_files_properties(${dir}/program.rc PROPERTIES OBJECT_DEPENDS "${depends}")
  target_sources(${target} PRIVATE ${dir}/program.rc)
  if(MSVC)
    # The manifest is the one in the resources; the linker adds none of its own.
    target_link_options(${target} PRIVATE /MANIFEST:NO)
  endif()
endfunction()
