# The program starts at its own entry point, without the C run-time's
# start-up: nothing runs static constructors, TLS callbacks or atexit
# handlers for it, and nothing applies pseudo-relocations. This check fails
# the build when the linked image comes to need any of them.
#
# Included, it gives vitrell_check_image(target), a step after the target's
# link. Run as a script (cmake -P), it checks IMAGE against MAP, its link
# map (GNU ld's or lld's), reading the image's headers with OBJDUMP.

if(NOT CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  # The link writes its map beside the image; the check reads both. The
  # option names the map after the target it is evaluated for, so that a
  # target that copies these link options writes a map of its own.
  function(vitrell_check_image target)
    if(NOT CMAKE_OBJDUMP)
      message(FATAL_ERROR "No objdump was found beside the compiler: the image of ${target} cannot be checked")
    endif()
    set(map_option "-Wl,-Map=$<TARGET_PROPERTY:BINARY_DIR>/$<TARGET_PROPERTY:NAME>.map")
    get_target_property(options ${target} LINK_OPTIONS)
    if(NOT map_option IN_LIST options)
      target_link_options(${target} PRIVATE "${map_option}")
    endif()
    get_target_property(dir ${target} BINARY_DIR)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -DIMAGE=$<TARGET_FILE:${target}> -DMAP=${dir}/${target}.map
              -DOBJDUMP=${CMAKE_OBJDUMP} -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
      VERBATIM)
  endfunction()
  return()
endif()

foreach(input IMAGE MAP OBJDUMP)
  if(NOT ${input})
    message(FATAL_ERROR "CheckImage.cmake needs -D${input}=...")
  endif()
endforeach()
file(READ "${MAP}" map)
string(APPEND map "\n")
execute_process(COMMAND "${OBJDUMP}" -h -p "${IMAGE}"
  OUTPUT_VARIABLE headers ERROR_VARIABLE error RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} could not read ${IMAGE}: ${error}")
endif()
string(APPEND headers "\n")

set(problems "")
macro(problem text)
  string(APPEND problems "\n  - ${text}")
endmacro()

# Input sections of a given kind with bytes in them: GNU ld's map gives
# " .ctors.1  0xADDRESS  0xSIZE  FILE" (the name may stand on a line of its
# own; discarded sections are listed at address 0), lld's "ADDRESS SIZE ALIGN  FILE:(.ctors.1)".
function(nonempty_input_sections pattern out)
  set(found "")
  string(REGEX MATCHALL "\n (${pattern})[^ \n]*[ \n]+0x0*[1-9a-f][0-9a-f]* +0x0*[1-9a-f][0-9a-f]* +[^\n]+" gnu "${map}")
  foreach(line IN LISTS gnu)
    string(REGEX REPLACE ".* 0x[0-9a-f]+ +0x[0-9a-f]+ +" "" file "${line}")
    list(APPEND found "${file}")
  endforeach()
  string(REGEX MATCHALL "\n[0-9a-f]+ +0*[1-9a-f][0-9a-f]* +[0-9]+ +[^\n]*:\\((${pattern})[^)]*\\)" lld "${map}")
  foreach(line IN LISTS lld)
    string(REGEX REPLACE "^\n[0-9a-f]+ +[0-9a-f]+ +[0-9]+ +" "" file "${line}")
    list(APPEND found "${file}")
  endforeach()
  list(REMOVE_DUPLICATES found)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# A symbol that the map shows, defined or asked for: GNU ld writes C names
# ("__main"; "(atexit)" for what pulled in an archive member), lld adds the
# underscore of i386 ("___main").
function(map_names_symbol pattern out)
  if(map MATCHES "[ \t(]_?(${pattern})[)\n]")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

# Static constructors: a global that needs code to initialize or destroy it.
nonempty_input_sections("\\.ctors|\\.init_array|\\.CRT\\$XC|\\.CRT\\$XI" constructors)
if(constructors)
  problem("static constructors, from ${constructors}: a global is not constant-initialized, or has a destructor that is not trivial; make it constexpr or constinit with a trivial type")
endif()
map_names_symbol("__main|__do_global_ctors|__do_global_dtors" symbol)
if(symbol)
  problem("${symbol} is linked in: something asks for the run-time's constructor list")
endif()

# TLS: the loader runs TLS callbacks only from a TLS directory, which only the
# start-up files provide; gcc's thread_local goes through emutls, whose
# destructors hang on such callbacks.
if(headers MATCHES "\nEntry 9 [0-9a-fA-F]+ ([0-9a-fA-F]+)" AND NOT CMAKE_MATCH_1 MATCHES "^0+$")
  problem("a TLS directory: thread-local storage or TLS callbacks")
endif()
foreach(section tls CRT)
  if(headers MATCHES "\n *[0-9]+ \\.${section}[ \t]")
    problem("a .${section} section: run-time initializer or thread-local tables")
  endif()
endforeach()
map_names_symbol("__emutls_get_address|_tls_used|__tls_used" symbol)
if(symbol)
  problem("${symbol} is linked in: a thread_local variable")
endif()

# Pseudo-relocations: data imported from a DLL without dllimport, patched by
# the start-up at run time. GNU ld's map gives the list's bounds; lld's does
# not, so the clang build links with lld's --disable-runtime-pseudo-reloc,
# which refuses them.
string(REGEX MATCH "0x([0-9a-f]+) +_?__RUNTIME_PSEUDO_RELOC_LIST__ = " start "${map}")
set(start "${CMAKE_MATCH_1}")
string(REGEX MATCH "0x([0-9a-f]+) +_?__RUNTIME_PSEUDO_RELOC_LIST_END__ = " end "${map}")
set(end "${CMAKE_MATCH_1}")
if(NOT start STREQUAL end)
  problem("pseudo-relocations (the list runs from 0x${start} to 0x${end}): data imported from a DLL without __declspec(dllimport)")
endif()

# atexit: handlers that only the run-time's exit would call.
set(exit_handlers "atexit|_onexit|__dllonexit|_crt_atexit|__cxa_atexit|__cxa_thread_atexit")
map_names_symbol("${exit_handlers}" symbol)
if(symbol)
  problem("${symbol} is linked in: an exit handler, which ExitProcess never calls")
endif()
if(headers MATCHES "\n[ \t]+([0-9a-f]+[ \t]+)?[0-9]+[ \t]+(${exit_handlers})\n")
  problem("${CMAKE_MATCH_2} is imported: an exit handler, which ExitProcess never calls")
endif()

if(problems)
  # Removed, so that the next build links it again and checks it again.
  file(REMOVE "${IMAGE}")
  cmake_path(GET IMAGE FILENAME name)
  message(FATAL_ERROR "${name} needs what the C run-time's start-up would do, and it has none:${problems}")
endif()
