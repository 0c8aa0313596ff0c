# cmake -DSITE=<folder> -DFILES=<names> -DTEMPLATE=<sw.js.in> -DOUTPUT=<sw.js> -P write_service_worker.cmake
# Fills in the list of files the service worker keeps ("./" for the page itself) and a digest of
# their contents, so every build with other contents gets a cache of its own.
set(list "'./'")
set(digests "")
foreach(name IN LISTS FILES)
  file(SHA256 ${SITE}/${name} digest)
  string(APPEND digests "${name} ${digest}\n")
  string(APPEND list ", './${name}'")
endforeach()
string(SHA256 DIGEST "${digests}")
string(SUBSTRING ${DIGEST} 0 16 DIGEST)
set(FILES "${list}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
