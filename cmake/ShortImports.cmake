# lld links mingw-w64's import libraries, which are in the long format (an
# object of its own, with a thunk, for each function), with a thunk for
# every function it imports, though the program calls only a few of them
# through a thunk and the rest through the import table itself. From import
# libraries in the short format, which llvm-dlltool makes, lld makes a thunk
# only for a function that is called through one (1024 bytes of the clang
# build). They are made at build time from the .def files in cmake/imports,
# which name the functions the product imports, with their stdcall
# decorations (-k takes these off the imported names).
#
# vitrell_short_imports(target): the libraries, linked by target before any
# other. A function that its library's .def file lacks still links, from
# mingw-w64's library, and brings back the thunks: add it there.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  function(vitrell_short_imports target)
  endfunction()
  return()
endif()

execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-prog-name=llvm-dlltool
  OUTPUT_VARIABLE VITRELL_DLLTOOL OUTPUT_STRIP_TRAILING_WHITESPACE)
file(GLOB _vitrell_imports CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/imports/*.def)
set(_vitrell_import_libraries "")
foreach(def IN LISTS _vitrell_imports)
  cmake_path(GET def STEM name)
  set(library ${CMAKE_BINARY_DIR}/imports/lib${name}.a)
  add_custom_command(OUTPUT ${library}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/imports
    COMMAND ${VITRELL_DLLTOOL} -m i386 -k -d ${def} -l ${library}
    DEPENDS ${def}
    COMMENT "Making the short import library of ${name}.dll"
    VERBATIM)
  list(APPEND _vitrell_import_libraries ${library})
endforeach()
add_custom_target(vitrell_short_import_libraries DEPENDS ${_vitrell_import_libraries})
set(VITRELL_SHORT_IMPORT_LIBRARIES ${_vitrell_import_libraries} CACHE INTERNAL "")

function(vitrell_short_imports target)
  add_dependencies(${target} vitrell_short_import_libraries)
  # Before the libraries of the compiler's and of every other target: lld
  # takes a symbol from the first library that has it.
  target_link_options(${target} PRIVATE ${VITRELL_SHORT_IMPORT_LIBRARIES})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${VITRELL_SHORT_IMPORT_LIBRARIES})
endfunction()
