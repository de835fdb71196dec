# The browser build (preset web): Debian's emscripten compiles everything to
# WebAssembly. C++ errors are thrown and caught as everywhere else, with
# WebAssembly's own exceptions: emscripten's other way of catching them goes
# through JavaScript and wraps every call that may throw in a JavaScript
# function of its own, which cost the page some 3 ms of its start-up. The
# build's programs run under Debian's Node.js, the emulator the preset names.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
