# CLI11 and nlohmann-json are header-only, so a cross build needs nothing of
# them built for the target: it takes their headers from the host's Debian
# packages (libcli11-dev, nlohmann-json3-dev). Only their own folders reach the
# include path, copied into a folder of the build tree (a copy, not a link, so no
# system needs the right to make symbolic links); the host's whole include folder
# never does, as its C library headers are not the target's.
# Defines the same target names as the packages' CMake files, each once for the whole build
# (the command line and the report both take nlohmann-json).
set(VW_HOST_INCLUDE_DIR /usr/include CACHE PATH
    "Where the host's header-only libraries are installed (cross builds)")
set(vw_host_headers ${CMAKE_BINARY_DIR}/host-headers)

# vw_host_header_library(<target> <folder> <package>): <target> gives the
# folder <folder> of the host's include folder, from the Debian <package>.
function(vw_host_header_library target folder package)
  if(TARGET ${target})
    return()
  endif()
  if(NOT IS_DIRECTORY ${VW_HOST_INCLUDE_DIR}/${folder})
    message(FATAL_ERROR "${VW_HOST_INCLUDE_DIR}/${folder} not found: install ${package}")
  endif()
  file(MAKE_DIRECTORY ${vw_host_headers})
  # A build tree made before the copy holds a link there; copying through it would write into
  # the host's folder.
  if(IS_SYMLINK ${vw_host_headers}/${folder})
    file(REMOVE ${vw_host_headers}/${folder})
  endif()
  file(COPY ${VW_HOST_INCLUDE_DIR}/${folder} DESTINATION ${vw_host_headers})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${vw_host_headers})
endfunction()
