# Tests of the shell's own modules in the real shell (keyring, theme icon, window background,
# menu, bank-link window), run like the other integration tests in a session of their own.
# Included by this folder's CMakeLists.
pkg_check_modules(XTEST REQUIRED IMPORTED_TARGET x11 xtst)
find_program(TALVIK_NODE node REQUIRED)

add_executable(talvik_x_probe x_probe.cpp)
talvik_target_defaults(talvik_x_probe)
target_link_libraries(talvik_x_probe PRIVATE PkgConfig::XTEST)

# Drops an address on the screen through a GTK drag source (the shell's integration tests).
add_executable(talvik_x_drop x_drop.cpp)
talvik_target_defaults(talvik_x_drop)
target_link_libraries(talvik_x_drop PRIVATE PkgConfig::GTK PkgConfig::XTEST)
target_compile_definitions(talvik_integration_tests PRIVATE
  TALVIK_X_DROP="$<TARGET_FILE:talvik_x_drop>")
add_dependencies(talvik_integration_tests talvik_x_drop)

add_executable(talvik_shell_modules_tests shell_modules_test.cpp webdriver.cpp)
talvik_target_defaults(talvik_shell_modules_tests)
target_link_libraries(talvik_shell_modules_tests PRIVATE PkgConfig::CURL PkgConfig::SECRET
  PkgConfig::GTK nlohmann_json::nlohmann_json GTest::gtest GTest::gtest_main)
target_compile_definitions(talvik_shell_modules_tests PRIVATE
  TALVIK_DESKTOP_BINARY="$<TARGET_FILE:talvik-desktop>"
  TALVIK_WEBDRIVER="${TALVIK_WEBDRIVER}"
  TALVIK_X_PROBE="$<TARGET_FILE:talvik_x_probe>"
  TALVIK_NODE="${TALVIK_NODE}"
  TALVIK_LINK_PAGES="${CMAKE_CURRENT_SOURCE_DIR}/link_pages.js")
add_dependencies(talvik_shell_modules_tests talvik-desktop talvik_x_probe)
set_target_properties(talvik_shell_modules_tests PROPERTIES
  CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_SOURCE_DIR}/session.sh)
gtest_discover_tests(talvik_shell_modules_tests
  TEST_PREFIX "integration."
  DISCOVERY_MODE PRE_TEST
  DISCOVERY_TIMEOUT 300
  PROPERTIES TIMEOUT 120 LABELS integration RESOURCE_GROUPS sessions:1)
