# Makes the release package as the build does, into a directory of its own,
# and checks what a user unpacks: exactly the program that was built, the
# text and the licence, both texts with Windows line ends. Made again after
# the inputs' times change, it must not change by a byte.
#   cmake -DMAKE_ZIP=<command> -DTIME=<entry time> -DENTRIES=<files> -DOUT=<dir> -DNAME=<file name>
#         -P CheckPackage.cmake
file(REMOVE_RECURSE ${OUT})
# Copies keep the inputs' times; only theirs are touched later.
file(COPY ${ENTRIES} DESTINATION ${OUT}/inputs)
set(inputs)
foreach(entry IN LISTS ENTRIES)
  get_filename_component(entry ${entry} NAME)
  list(APPEND inputs ${OUT}/inputs/${entry})
endforeach()

function(make_package zip)
  get_filename_component(dir ${zip} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  execute_process(COMMAND ${MAKE_ZIP} ${zip} ${TIME} ${inputs}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0 OR NOT EXISTS ${zip})
    message(FATAL_ERROR "packing ${zip} failed:\n${output}")
  endif()
endfunction()
set(zip ${OUT}/${NAME})
make_package(${zip})

file(MAKE_DIRECTORY ${OUT}/unpacked)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${zip} WORKING_DIRECTORY ${OUT}/unpacked
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cannot unpack ${zip}")
endif()
file(GLOB_RECURSE entries RELATIVE ${OUT}/unpacked LIST_DIRECTORIES true ${OUT}/unpacked/*)
list(SORT entries)
if(NOT entries STREQUAL "LICENSE;ReadMe.txt;Vitrell.exe")
  message(FATAL_ERROR "the package holds [${entries}], not [LICENSE;ReadMe.txt;Vitrell.exe]")
endif()

list(GET ENTRIES 0 exe)
file(SHA256 ${exe} built)
file(SHA256 ${OUT}/unpacked/Vitrell.exe packed)
if(NOT built STREQUAL packed)
  message(FATAL_ERROR "the packed Vitrell.exe is not the one built")
endif()

# One "xx " per byte, so that a match cannot straddle two bytes.
foreach(text IN ITEMS ReadMe.txt LICENSE)
  file(READ ${OUT}/unpacked/${text} bytes HEX)
  string(REGEX REPLACE "(..)" "\\1 " bytes "${bytes}")
  string(REGEX MATCHALL "0a " lf "${bytes}")
  string(REGEX MATCHALL "0d 0a " crlf "${bytes}")
  list(LENGTH lf lfCount)
  list(LENGTH crlf crlfCount)
  if(lfCount EQUAL 0 OR NOT lfCount EQUAL crlfCount)
    message(FATAL_ERROR "${text} has ${lfCount} line ends, ${crlfCount} of them CR LF")
  endif()
endforeach()

# New times for every input: touched until the clock has moved on from the
# time each had.
foreach(input IN LISTS inputs)
  file(TIMESTAMP ${input} before "%s")
  set(after ${before})
  while(after STREQUAL before)
    file(TOUCH ${input})
    file(TIMESTAMP ${input} after "%s")
    if(after STREQUAL before)
      execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.2)
    endif()
  endwhile()
endforeach()
make_package(${OUT}/again/${NAME})
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${zip} ${OUT}/again/${NAME} RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "the package made again after touching its inputs differs from the first")
endif()
