# The benchmark's view of the notification area, checked against real tray
# calls; read by the tests' directory. The benchmark itself is no test.
vitrell_test_program(bench_tests
  ${CMAKE_CURRENT_LIST_DIR}/TrayWatchTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrayWatch.cpp
)
target_link_libraries(bench_tests PRIVATE user32 shell32)
# It stands where the shell is looked for: no other test may see it there.
# It reads Wine's record of each tray call, as the stand-in does, and counts
# the icons of Wine's own tray: no case of it can run on Windows.
vitrell_discover_tests(bench_tests bench WINE_TRAY LOCKS desktop)
