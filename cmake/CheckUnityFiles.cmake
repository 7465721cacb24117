# The files of a unity-built folder (DIR) share a translation unit, so a name that one file keeps to itself
# at namespace scope could meet another file's: refuses anonymous namespaces, namespace-scope statics and
# using-directives there. A file's own helpers go in a namespace named after the file
# ("namespace level13 {" in Level13.cpp). Then touches STAMP.
file(GLOB files ${DIR}/*.cpp)
set(bad "")
foreach(f IN LISTS files)
  file(STRINGS ${f} lines REGEX "^[ \t]*(namespace[ \t]*{|static[ \t]|using[ \t]+namespace[ \t])")
  foreach(line IN LISTS lines)
    # Indented statics are members or locals.
    if(line MATCHES "^[ \t]+static")
      continue()
    endif()
    string(APPEND bad "\n  ${f}: ${line}")
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "files built together keep their own names in a namespace named after the file "
    "(\"namespace level13 {\"), not in an anonymous namespace, a static or a using-directive:${bad}")
endif()
file(TOUCH ${STAMP})
