# Sources of this folder in the library shared by the product and the tests.
list(APPEND VITRELL_CORE_SOURCES
  transparency/ForegroundTracker.cpp
  transparency/Level.cpp
  transparency/LevelSlider.cpp
  transparency/WindowAlpha.cpp
)
