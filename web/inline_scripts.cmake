# cmake -DPAGE=<index.html> -DMODULE=<module.js> -DWINDOW_SCRIPT=<window.js> -DCARD_SCRIPT=<card.js>
#       -DOUTPUT=<index.html> -P inline_scripts.cmake
# Writes the module's loader and the page's two scripts into the page itself, so the page needs
# no script file: the loader runs in its head and starts the module at once; the window part and
# then the card "Bauteile wählen" run at its end.
file(READ ${PAGE} page)
file(READ ${MODULE} module)
file(READ ${WINDOW_SCRIPT} window)
file(READ ${CARD_SCRIPT} card)
foreach(part module window card)
  string(FIND "${${part}}" "</script" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${part} holds </script and cannot be written into the page")
  endif()
endforeach()
foreach(marker MODULE_SCRIPT WINDOW_SCRIPT CARD_SCRIPT)
  string(FIND "${page}" "%${marker}%" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${PAGE} lacks %${marker}%")
  endif()
endforeach()
string(REPLACE "%MODULE_SCRIPT%" "${module}" page "${page}")
string(REPLACE "%WINDOW_SCRIPT%" "${window}" page "${page}")
string(REPLACE "%CARD_SCRIPT%" "${card}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
