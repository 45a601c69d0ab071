# Test sources of this folder, by layer (see ../CMakeLists.txt).
list(APPEND VITRELL_UNIT_TEST_SOURCES
  tray/AboutTextsTest.cpp
)
list(APPEND VITRELL_WINDOW_TEST_SOURCES
  tray/ShellTrayDouble.cpp
  tray/TrayTesting.cpp
  tray/TrayIconTest.cpp
  tray/TrayMenuTest.cpp
  tray/AboutBoxTest.cpp
  tray/HomePageLinkTest.cpp
)
list(APPEND VITRELL_E2E_TEST_SOURCES
  support/WindowTesting.cpp
  tray/ShellTrayDouble.cpp
  tray/TrayTesting.cpp
  tray/TrayEndToEndTest.cpp
)

# Stands in for the browser when the link test asks the shell to open an
# address; it lands beside the test executables, where the test looks for it.
add_executable(vitrell_open_recorder tray/OpenRecorder.cpp)
target_link_options(vitrell_open_recorder PRIVATE -static -mwindows)
cmake_language(DEFER DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
  CALL add_dependencies vitrell_window_tests vitrell_open_recorder)
