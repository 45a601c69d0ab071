# Test sources of this folder, by layer (see ../CMakeLists.txt).
list(APPEND VITRELL_WINDOW_TEST_SOURCES
  window/ControlsTest.cpp
  window/HandlesTest.cpp
  window/LifecycleTest.cpp
)
