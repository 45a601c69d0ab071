# Test sources of this folder, by layer (see ../CMakeLists.txt).
list(APPEND VITRELL_UNIT_TEST_SOURCES
  settings/LevelTextTest.cpp
  settings/RuntimeErrorTextTest.cpp
)
list(APPEND VITRELL_WINDOW_TEST_SOURCES
  settings/SettingsFileTest.cpp
  settings/SettingsTesting.cpp
)
list(APPEND VITRELL_E2E_TEST_SOURCES
  settings/SettingsExecutableTest.cpp
  settings/SettingsTesting.cpp
)

# The run-time error report on its own, for error codes that no file step
# can be made to give here.
add_executable(vitrell_report_probe settings/ReportProbe.cpp)
target_compile_options(vitrell_report_probe PRIVATE ${VITRELL_TEST_WARNINGS})
target_link_options(vitrell_report_probe PRIVATE -static)
target_link_libraries(vitrell_report_probe PRIVATE vitrell_core)
set_property(SOURCE settings/SettingsExecutableTest.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  VITRELL_REPORT_PROBE="$<TARGET_FILE:vitrell_report_probe>")
# The end-to-end tests are defined after this file is read.
cmake_language(DEFER CALL add_dependencies vitrell_e2e_tests vitrell_report_probe)
