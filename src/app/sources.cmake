# Sources of this folder in the library shared by the product and the tests.
list(APPEND VITRELL_CORE_SOURCES
  app/CreateForm1.cpp
  app/SettingsHandlers.cpp
  app/TransparencyHandlers.cpp
  app/TrayHandlers.cpp
)
