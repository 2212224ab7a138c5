# SHA256SUMS beside the release files, in the format sha256sum -c reads.
#   cmake -DDIR=<dist> "-DFILES=<file>;<file>" -P Sums.cmake
set(sums "")
foreach(file IN LISTS FILES)
  file(SHA256 ${file} hash)
  get_filename_component(name ${file} NAME)
  string(APPEND sums "${hash}  ${name}\n")
endforeach()
file(WRITE ${DIR}/SHA256SUMS "${sums}")
