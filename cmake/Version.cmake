# The version is written once, in project(). Windows wants four numbers in
# places (the version records, the manifest, the installer's
# VIProductVersion); a version of fewer parts counts the missing ones as 0.
# File names and the uninstall entry's DisplayVersion keep project()'s own.
foreach(part MAJOR MINOR PATCH TWEAK)
  set(VINTRA_VERSION_${part} "${PROJECT_VERSION_${part}}")
  if(VINTRA_VERSION_${part} STREQUAL "")
    set(VINTRA_VERSION_${part} 0)
  endif()
endforeach()
set(VINTRA_VERSION_FOUR_PARTS
    "${VINTRA_VERSION_MAJOR}.${VINTRA_VERSION_MINOR}.${VINTRA_VERSION_PATCH}.${VINTRA_VERSION_TWEAK}")
