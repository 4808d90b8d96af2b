# Built-in configuration: release settings and the embedded access-policy data.
# Included by the top CMakeLists after the talvik_config and talvik_embed_assets targets.

# Release settings. The defaults are the product's; a test build points them at its own
# HTTPS server and signing key. Only a public key ever goes here.
set(TALVIK_UPDATE_ENDPOINT "https://download.talvik.app/latest.json" CACHE STRING
    "HTTPS URL of the update manifest (path /latest.json)")
set(TALVIK_UPDATE_PUBKEY
    "dW50cnVzdGVkIGNvbW1lbnQ6IG1pbmlzaWduIHB1YmxpYyBrZXkgMDFCNEFCMzNFOEUxOUM5MwpSV1NUbk9Ib002dTBBYkdIWVBhd25oMVlyR0VPa05rUU15cVo0a1ZQelc1TDhsa1hRdEVoWlZybQo="
    CACHE STRING "Update-signature public key: Base64 of the two-line Minisign public key text")
if(NOT TALVIK_UPDATE_ENDPOINT MATCHES "^https://")
  message(FATAL_ERROR "TALVIK_UPDATE_ENDPOINT must be an https:// URL")
endif()
target_compile_definitions(talvik_config PRIVATE
  TALVIK_VERSION="${TALVIK_VERSION}"
  TALVIK_UPDATE_ENDPOINT="${TALVIK_UPDATE_ENDPOINT}"
  TALVIK_UPDATE_PUBKEY="${TALVIK_UPDATE_PUBKEY}")

# The capability files become string constants of the program.
set(talvik_capability_json ${CMAKE_CURRENT_SOURCE_DIR}/capabilities/default.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${talvik_capability_json})
file(READ ${talvik_capability_json} TALVIK_CAPABILITY_DEFAULT_JSON)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/src/config/capability_data.h.in
               ${CMAKE_CURRENT_BINARY_DIR}/generated/config/capability_data.h @ONLY)

# The generator shares its compression and hashing code with the unit tests.
target_sources(talvik_embed_assets PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/platform/asset_bundle.cpp)
