# cmake -DPAGE=<index.html> -DLOADER=<module's loader.js> -DMODULE=<module.wasm>
#       -DSTART_SCRIPT=<start.js> -DLINK_SCRIPT=<link.js> -DADDRESS_SCRIPT=<address.js>
#       -DBRIDGE_SCRIPT=<bridge.js>
#       -DWINDOW_SCRIPT=<window.js> -DUPDATES_SCRIPT=<updates.js> -DCARD_SCRIPT=<card.js>
#       -DOUTPUT=<index.html> -P inline_scripts.cmake
# Writes the module's loader and the page's scripts into the page itself, so the page needs
# no script file: the loader and start.js run in its head and start the module; the link, the
# address, the module's bridge, the window part, the updates and then the card "Bauteile wählen" run at its
# end. The module (the .wasm beside
# the loader, as the site has it) is asked for under its digest (%MODULE_VERSION%,
# module_version.cmake); %PAGE_VERSION% becomes a digest of the page itself, which its service worker tells the page
# (write_service_worker.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/module_version.cmake)
file(READ ${PAGE} page)
file(READ ${LOADER} module)
file(READ ${START_SCRIPT} start)
file(READ ${LINK_SCRIPT} link)
file(READ ${ADDRESS_SCRIPT} address)
file(READ ${BRIDGE_SCRIPT} bridge)
file(READ ${WINDOW_SCRIPT} window)
file(READ ${UPDATES_SCRIPT} updates)
file(READ ${CARD_SCRIPT} card)
module_version(${MODULE} version)
foreach(part module start link address bridge window updates card)
  string(FIND "${${part}}" "</script" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${part} holds </script and cannot be written into the page")
  endif()
endforeach()
foreach(marker MODULE_SCRIPT START_SCRIPT LINK_SCRIPT ADDRESS_SCRIPT BRIDGE_SCRIPT WINDOW_SCRIPT UPDATES_SCRIPT
               CARD_SCRIPT MODULE_VERSION PAGE_VERSION)
  string(FIND "${page}" "%${marker}%" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${PAGE} lacks %${marker}%")
  endif()
endforeach()
string(REPLACE "%MODULE_SCRIPT%" "${module}" page "${page}")
string(REPLACE "%START_SCRIPT%" "${start}" page "${page}")
string(REPLACE "%LINK_SCRIPT%" "${link}" page "${page}")
string(REPLACE "%ADDRESS_SCRIPT%" "${address}" page "${page}")
string(REPLACE "%BRIDGE_SCRIPT%" "${bridge}" page "${page}")
string(REPLACE "%WINDOW_SCRIPT%" "${window}" page "${page}")
string(REPLACE "%UPDATES_SCRIPT%" "${updates}" page "${page}")
string(REPLACE "%CARD_SCRIPT%" "${card}" page "${page}")
string(REPLACE "%MODULE_VERSION%" "${version}" page "${page}")
string(SHA256 page_version "${page}")
string(SUBSTRING ${page_version} 0 16 page_version)
string(REPLACE "%PAGE_VERSION%" "${page_version}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
