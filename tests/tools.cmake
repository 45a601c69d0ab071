# The checks of the tools a contributor runs, on the build machine as the
# include check is, each with a test of its own on small trees. Read by the
# tests' directory.
find_program(VITRELL_CLANG_TIDY clang-tidy DOC "clang-tidy, for the check of the product's sources")
set(clang_tidy ${VITRELL_CLANG_TIDY})
if(NOT clang_tidy)
  set(clang_tidy clang-tidy)  # the checks then say it is missing
endif()
# clang-tidy reads the compile commands as clang does: only the clang
# build's are its own. It analyses the sources in parallel.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_test(NAME tools.ClangTidy
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/check_tidy.py ${CMAKE_BINARY_DIR})
  set_tests_properties(tools.ClangTidy PROPERTIES ENVIRONMENT "CLANG_TIDY=${clang_tidy}" TIMEOUT 900 LABELS tools)
endif()
add_test(NAME tools.CheckTidyTest
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/check_tidy_test.py ${CMAKE_CURRENT_LIST_DIR})
set_tests_properties(tools.CheckTidyTest PROPERTIES ENVIRONMENT "CLANG_TIDY=${clang_tidy}" TIMEOUT 300 LABELS tools)

# The layout of every C++ file, the same for every build.
find_program(VITRELL_CLANG_FORMAT clang-format DOC "clang-format 14, which lays out the sources")
set(clang_format ${VITRELL_CLANG_FORMAT})
if(NOT clang_format)
  set(clang_format clang-format)
endif()
add_test(NAME tools.ClangFormat
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/check_format.py ${PROJECT_SOURCE_DIR})
add_test(NAME tools.CheckFormatTest
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/check_format_test.py ${CMAKE_CURRENT_LIST_DIR})
set_tests_properties(tools.ClangFormat tools.CheckFormatTest PROPERTIES ENVIRONMENT "CLANG_FORMAT=${clang_format}"
  LABELS tools)
