# The portable zip: Vintra.exe and README.txt, in this order, with one fixed
# time and mode for both and no extra attributes (zip -X: no access or
# change times, no owner), so that the same tree gives the same bytes.
#   cmake -DEXE=... -DSTAGE=<folder with README.txt> -DZIP=... -P Portable.cmake
foreach(variable EXE STAGE ZIP)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "Portable.cmake needs -D${variable}=")
  endif()
endforeach()
find_program(ZIP_PROGRAM zip)
if(NOT ZIP_PROGRAM)
  message(FATAL_ERROR "zip was not found: install Debian's zip (tools/release.sh does)")
endif()

set(files Vintra.exe README.txt)
file(COPY_FILE ${EXE} ${STAGE}/Vintra.exe)
foreach(name IN LISTS files)
  file(CHMOD ${STAGE}/${name} FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endforeach()
get_filename_component(zip_dir ${ZIP} DIRECTORY)
file(MAKE_DIRECTORY ${zip_dir})
file(REMOVE ${ZIP})
# A zip keeps local times without a zone: with TZ=UTC both ends read
# 2000-01-01 00:00.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env TZ=UTC touch -d "2000-01-01 00:00:00" ${files}
  COMMAND_ERROR_IS_FATAL ANY
  WORKING_DIRECTORY ${STAGE})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${ZIP_PROGRAM} -q -X -D -9 ${ZIP} ${files}
  WORKING_DIRECTORY ${STAGE}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "zip could not make ${ZIP}")
endif()
