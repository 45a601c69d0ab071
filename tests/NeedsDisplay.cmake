# Read by CTest before the tests' discovery (tests/CMakeLists.txt).
if("$ENV{DISPLAY}" STREQUAL "")
  message(FATAL_ERROR "no X display for Wine: set DISPLAY, or run scripts/test, which makes one")
endif()
