# Sources of this folder in the library shared by the product and the tests.
list(APPEND VITRELL_CORE_SOURCES
  settings/LevelText.cpp
  settings/RuntimeError.cpp
  settings/RuntimeErrorText.cpp
  settings/SettingsFile.cpp
)
