# Keeps the release Vintra.exe small when it is built with MinGW and linked
# statically (docs/measurements.md, "Size", has the measurements). Other
# compilers keep their own release settings.
#
#   vintra_lean_code(target)     program code: no exceptions
#   vintra_lean_runtime(target)  the shipped executable: the small C++ runtime
#                                and a process entry of its own
if(MINGW)
  # Every target: code for size, each function and datum in a section of its
  # own so that the linker drops what nothing calls, no symbol table.
  set(CMAKE_C_FLAGS_RELEASE "-Os -DNDEBUG")
  set(CMAKE_CXX_FLAGS_RELEASE "-Os -DNDEBUG")
  add_compile_options($<$<CONFIG:Release,MinSizeRel>:-ffunction-sections>
                      $<$<CONFIG:Release,MinSizeRel>:-fdata-sections>)
  add_link_options($<$<CONFIG:Release,MinSizeRel>:-Wl,--gc-sections>
                   $<$<CONFIG:Release,MinSizeRel>:-s>)
  # No link time in the header: the same sources give the same bytes.
  add_link_options(-Wl,--no-insert-timestamp)
endif()

function(vintra_lean_code target)
  if(MINGW)
    # The program throws and catches nothing. Unwind tables stay: x64 Windows
    # walks every frame with them, for its own exceptions through callbacks.
    target_compile_options(${target} PRIVATE -fno-exceptions)
    # One thread: a function-local static needs no lock, and the lock's
    # guard would link the runtime's exception and thread support (60 KB).
    target_compile_options(${target} PRIVATE -fno-threadsafe-statics)
    # Nothing asks an object for its type (no dynamic_cast, no typeid): no
    # type-info objects, and no type_info support from the library (8 KB).
    target_compile_options(${target} PRIVATE -fno-rtti)
  endif()
endfunction()

function(vintra_lean_runtime target)
  if(MINGW)
    # Built with the target's options, so with vintra_lean_code's too.
    target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/runtime/LeanRuntime.cpp
                                     ${CMAKE_SOURCE_DIR}/cmake/runtime/ProcessEntry.cpp)
    # The process starts in ProcessEntry.cpp, without the compiler's start-up
    # code. Nothing would apply pseudo relocations: data imported from a DLL
    # without dllimport is a link error.
    target_link_options(${target} PRIVATE -nostartfiles -Wl,-e,VintraProcessEntry
                                          -Wl,--disable-auto-import -Wl,--disable-runtime-pseudo-reloc)
  endif()
endfunction()
