# Makes the release package into a directory of its own and checks what a
# user unpacks: exactly the program that was built and the text, the text
# with Windows line ends.
#   cmake -DCONFIG=<CPackConfig.cmake> -DOUT=<dir> -DEXE=<Vitrell.exe> -DNAME=<file name> -P CheckPackage.cmake
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CMAKE_CPACK_COMMAND} --config ${CONFIG} -B ${OUT}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${output}")
endif()
set(zip ${OUT}/${NAME})
if(NOT EXISTS ${zip})
  file(GLOB made ${OUT}/*.zip)
  message(FATAL_ERROR "no ${NAME}; cpack made: ${made}")
endif()

file(MAKE_DIRECTORY ${OUT}/unpacked)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${zip} WORKING_DIRECTORY ${OUT}/unpacked
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cannot unpack ${zip}")
endif()
file(GLOB_RECURSE entries RELATIVE ${OUT}/unpacked LIST_DIRECTORIES true ${OUT}/unpacked/*)
list(SORT entries)
if(NOT entries STREQUAL "ReadMe.txt;Vitrell.exe")
  message(FATAL_ERROR "the package holds [${entries}], not [ReadMe.txt;Vitrell.exe]")
endif()

file(SHA256 ${EXE} built)
file(SHA256 ${OUT}/unpacked/Vitrell.exe packed)
if(NOT built STREQUAL packed)
  message(FATAL_ERROR "the packed Vitrell.exe is not the one built")
endif()

# One "xx " per byte, so that a match cannot straddle two bytes.
file(READ ${OUT}/unpacked/ReadMe.txt text HEX)
string(REGEX REPLACE "(..)" "\\1 " text "${text}")
string(REGEX MATCHALL "0a " lf "${text}")
string(REGEX MATCHALL "0d 0a " crlf "${text}")
list(LENGTH lf lfCount)
list(LENGTH crlf crlfCount)
if(lfCount EQUAL 0 OR NOT lfCount EQUAL crlfCount)
  message(FATAL_ERROR "ReadMe.txt has ${lfCount} line ends, ${crlfCount} of them CR LF")
endif()
