# Test sources of this folder, by layer (see ../CMakeLists.txt).
list(APPEND VITRELL_UNIT_TEST_SOURCES
  base/CentreTest.cpp
  base/OffScreenTest.cpp
)

# The build step that writes the texts in Windows-1251 runs on the build
# machine, and so does its test.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME unit.Windows1251Test
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/windows1251_test.py ${PROJECT_SOURCE_DIR}/src/base)
