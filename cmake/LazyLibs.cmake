# Needs the ASM language enabled by the caller (it can only be in file scope).
# shouty_lazy_libs(TARGET ARCHIVES <targets> LIBS <library names> PREFIXES <symbol prefixes>): TARGET links
# stand-ins for the functions with PREFIXES that ARCHIVES call (cmake/LazyStubs.cmake), so the linker
# leaves the libraries out and src/LazyLibs.cpp opens them at the first call. A library whose soname
# can't be read, or a function the stand-ins miss, leaves it linked as usual.
function(shouty_lazy_libs target)
  cmake_parse_arguments(PARSE_ARGV 1 L "" "" "ARCHIVES;LIBS;PREFIXES")
  set(sonames "")
  foreach(name IN LISTS L_LIBS)
    find_library(SHOUTY_LAZY_${name} NAMES ${name})
    if(NOT SHOUTY_LAZY_${name})
      message(STATUS "lazy libraries: no ${name}; linked as usual")
      set(SHOUTY_LAZY_LIBS_OFF TRUE PARENT_SCOPE)
      return()
    endif()
    execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${SHOUTY_LAZY_${name}} OUTPUT_VARIABLE dump ERROR_QUIET)
    if(NOT dump MATCHES "SONAME[ \t]+([^ \t\n]+)")
      message(STATUS "lazy libraries: no soname in ${SHOUTY_LAZY_${name}}; linked as usual")
      set(SHOUTY_LAZY_LIBS_OFF TRUE PARENT_SCOPE)
      return()
    endif()
    list(APPEND sonames ${CMAKE_MATCH_1})
  endforeach()
  set(files "")
  foreach(a IN LISTS L_ARCHIVES)
    list(APPEND files $<TARGET_FILE:${a}>)
  endforeach()
  string(REPLACE ";" "|" files "${files}")
  string(REPLACE ";" "|" prefixes "${L_PREFIXES}")
  string(REPLACE ";" "|" libs "${sonames}")
  set(out ${CMAKE_BINARY_DIR}/LazyStubs.S)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} "-DARCHIVES=${files}" "-DPREFIXES=${prefixes}" "-DLIBS=${libs}"
      -DOUT=${out} -P ${CMAKE_SOURCE_DIR}/cmake/LazyStubs.cmake
    DEPENDS ${L_ARCHIVES} ${CMAKE_SOURCE_DIR}/cmake/LazyStubs.cmake
    COMMENT "Writing the stand-ins of the libraries opened at their first call"
    VERBATIM)
  target_sources(${target} PRIVATE ${out} ${CMAKE_SOURCE_DIR}/src/LazyLibs.cpp)
  # The stand-ins answer every call into the libraries, so the linker drops them.
  target_link_options(${target} PRIVATE LINKER:--as-needed)
  target_link_libraries(${target} PRIVATE ${CMAKE_DL_LIBS})
endfunction()
