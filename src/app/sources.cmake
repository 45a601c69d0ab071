# Sources of this folder in the library shared by the product and the tests.
list(APPEND VITRELL_CORE_SOURCES
  app/Controls.cpp
  app/CreateForm1.cpp
  app/MainWindow.cpp
  app/Menu.cpp
  app/MessageLoop.cpp
  app/ThemeSupport.cpp
  app/Window.cpp
)
