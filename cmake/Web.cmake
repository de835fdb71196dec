# The browser build (preset web): Debian's emscripten compiles everything to
# WebAssembly. C++ errors are thrown and caught as everywhere else (the
# compiler leaves catching off unless asked); the build's programs run
# under Debian's Node.js, the emulator the preset names.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
