# Test sources of this folder, by layer (see ../CMakeLists.txt).
list(APPEND VITRELL_WINDOW_TEST_SOURCES
  app/MainWindowTest.cpp
  app/FormLifecycleTest.cpp
  app/KeyboardTest.cpp
  app/ModalCloseTest.cpp
)
list(APPEND VITRELL_E2E_TEST_SOURCES
  app/ExecutableTest.cpp
  app/ExecutableFileTest.cpp
)

