# Writes OUTPUT: a line `{"name", width, height},` for each PNG file in ASSETS_DIR, whatever its name ends in.
# The file is only touched when a size changes, so that what includes it is rebuilt only then.
file(GLOB files LIST_DIRECTORIES false "${ASSETS_DIR}/*")
list(SORT files)
set(lines "")
foreach(file IN LISTS files)
  file(READ "${file}" start LIMIT 24 HEX)
  # The signature, the length and name of the header chunk, then the width and the height.
  if(NOT start MATCHES "^89504e470d0a1a0a0000000d49484452(........)(........)$")
    continue()
  endif()
  math(EXPR width "0x${CMAKE_MATCH_1}")
  math(EXPR height "0x${CMAKE_MATCH_2}")
  get_filename_component(name "${file}" NAME)
  string(APPEND lines "{\"${name}\", ${width}, ${height}},\n")
endforeach()
file(WRITE "${OUTPUT}.new" "${lines}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
