# Sources of this folder in the library shared by the product and the tests.
list(APPEND VITRELL_CORE_SOURCES
  window/Controls.cpp
  window/MainWindow.cpp
  window/Menu.cpp
  window/MessageLoop.cpp
  window/ThemeSupport.cpp
  window/Timer.cpp
  window/TrackBar.cpp
  window/Window.cpp
)
