# The benchmark's view of the notification area, checked against real tray
# calls; read by the tests' directory. The benchmark itself is no test.
vitrell_test_program(bench_tests
  ${CMAKE_CURRENT_LIST_DIR}/TrayWatchTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrayWatch.cpp
)
target_link_libraries(bench_tests PRIVATE user32 shell32)
# It stands where the shell is looked for: no other test may see it there.
vitrell_discover_tests(bench_tests bench PROPERTIES RESOURCE_LOCK desktop)
