# Build settings of the application menu: the product's web origin ("Talvik Help") and the
# support address ("Report a Problem…").
set(TALVIK_WEB_ORIGIN "https://talvik.app" CACHE STRING "The product's web origin (https, no path)")
set(TALVIK_SUPPORT_EMAIL "support@talvik.app" CACHE STRING "Support mail address")
if(NOT TALVIK_WEB_ORIGIN MATCHES "^https://[^/]+$")
  message(FATAL_ERROR "TALVIK_WEB_ORIGIN must be an https origin without a path")
endif()
set_property(SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/src/menu.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  TALVIK_WEB_ORIGIN="${TALVIK_WEB_ORIGIN}" TALVIK_SUPPORT_EMAIL="${TALVIK_SUPPORT_EMAIL}")
