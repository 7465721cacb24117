# Fails when a file of engine module DIR reaches a header by a path of its own ("../render/Sprite.h", an
# absolute path) rather than through the module's include folder, which holds only what it may use.
# Then touches STAMP.
file(GLOB files ${DIR}/*.h ${DIR}/*.cpp)
set(bad "")
foreach(f IN LISTS files)
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "\"([^\"]*)\"" _ "${line}")
    set(inc "${CMAKE_MATCH_1}")
    if(inc MATCHES "(^|/)\\.\\.(/|$)" OR IS_ABSOLUTE "${inc}")
      string(APPEND bad "\n  ${f}: #include \"${inc}\"")
    endif()
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "engine headers are included as \"engine/MODULE/File.h\", through the module's own include folder:${bad}")
endif()
file(TOUCH ${STAMP})
