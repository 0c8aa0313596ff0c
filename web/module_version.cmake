# module_version(<file> <variable>): the first 16 hex digits of the module's SHA-256, the
# version under which the page asks for it (vorwiderstand.wasm?v=...), so that no cache can
# answer a page with the module of another build.
function(module_version file variable)
  file(SHA256 ${file} digest)
  string(SUBSTRING ${digest} 0 16 digest)
  set(${variable} ${digest} PARENT_SCOPE)
endfunction()
