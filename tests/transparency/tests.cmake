# Test sources of this folder, by layer (see ../CMakeLists.txt).
list(APPEND VITRELL_UNIT_TEST_SOURCES
  transparency/LevelTest.cpp
  transparency/NotificationAreaTest.cpp
)
list(APPEND VITRELL_WINDOW_TEST_SOURCES
  transparency/FormFixture.cpp
  transparency/LevelSliderTest.cpp
  transparency/WindowAlphaTest.cpp
  transparency/ForegroundTrackerTest.cpp
)
list(APPEND VITRELL_E2E_TEST_SOURCES
  transparency/OtherProcessAlphaTest.cpp
)
