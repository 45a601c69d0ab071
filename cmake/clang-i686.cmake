# Cross-compiling for 32-bit Windows with clang and lld, on the mingw-w64
# headers and libraries of Debian's mingw-w64 gcc. The C++ library is the
# -posix gcc's, as in the gcc build, because GoogleTest needs std::mutex.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

# Debian 12's clang and lld 22 (its security suite carries them), not its
# default 14: lld takes a DOS stub of the program's own from version 20 on,
# 512 bytes of the executable's headers, and clang 22's code for it is 156
# bytes smaller. llvm-windres, llvm-dlltool and llvm-ar come from the same
# LLVM, which also reads what clang 22 puts into its objects for link-time
# optimisation.
set(VITRELL_CLANG_VERSION 22)
set(CMAKE_C_COMPILER clang-${VITRELL_CLANG_VERSION})
set(CMAKE_CXX_COMPILER clang++-${VITRELL_CLANG_VERSION})
set(CMAKE_C_COMPILER_TARGET i686-w64-windows-gnu)
set(CMAKE_CXX_COMPILER_TARGET i686-w64-windows-gnu)

# clang's mingw driver finds the gcc installation only in a directory named
# by a plain version, and Debian's are named 12-posix and 12-win32: so the
# -posix g++ itself says where its libraries and C++ headers are.
set(_vitrell_gxx i686-w64-mingw32-g++-posix)
execute_process(COMMAND ${_vitrell_gxx} -print-libgcc-file-name
  OUTPUT_VARIABLE _vitrell_libgcc OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE _vitrell_result)
if(NOT _vitrell_result EQUAL 0)
  message(FATAL_ERROR "${_vitrell_gxx} is needed for its C++ library (package g++-mingw-w64-i686)")
endif()
get_filename_component(_vitrell_gcc_lib ${_vitrell_libgcc} DIRECTORY)

execute_process(COMMAND ${_vitrell_gxx} -x c++ -E -v -
  INPUT_FILE /dev/null OUTPUT_QUIET ERROR_VARIABLE _vitrell_search)
string(REGEX REPLACE ".*#include <...> search starts here:\n(.*)End of search list.*" "\\1"
  _vitrell_search "${_vitrell_search}")
string(REPLACE "\n" ";" _vitrell_search "${_vitrell_search}")
set(_vitrell_cxx_flags "")
foreach(_vitrell_dir IN LISTS _vitrell_search)
  string(STRIP "${_vitrell_dir}" _vitrell_dir)
  if(_vitrell_dir MATCHES "/c\\+\\+(/|$)")
    string(APPEND _vitrell_cxx_flags " -stdlib++-isystem ${_vitrell_dir}")
  endif()
endforeach()
set(CMAKE_CXX_FLAGS_INIT "${_vitrell_cxx_flags}")

# lld; gcc's crtbegin.o and crtend.o (-B), which register the unwind tables
# that exceptions need, and its libraries (-L); winpthreads, as the -posix
# gcc links it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=lld -B${_vitrell_gcc_lib} -L${_vitrell_gcc_lib} -pthread")

# llvm-windres, which preprocesses with clang; asked of clang, so that it is
# the one of the same LLVM.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-prog-name=llvm-windres
  OUTPUT_VARIABLE CMAKE_RC_COMPILER OUTPUT_STRIP_TRAILING_WHITESPACE)
set(CMAKE_RC_FLAGS_INIT "--target=pe-i386")

set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# Tests are Windows executables: CTest runs them through Wine, in the build's
# own prefix and locale (wine.sh).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine.sh ${CMAKE_BINARY_DIR})
