# Sources of this folder in the library shared by the product and the tests.
list(APPEND VITRELL_CORE_SOURCES
  tray/AboutDialog.cpp
  tray/AboutTexts.cpp
  tray/TrayIcon.cpp
)
