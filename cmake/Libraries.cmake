find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)

# All that game code may include besides the standard library.
add_library(common INTERFACE)
target_link_libraries(common INTERFACE fmt::fmt glm::glm Threads::Threads)
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT)

pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
  bullet freetype2 glesv2 harfbuzz libcurl libpng libsodium libunibreak muparser openal pugixml sdl2 sqlite3 stb)
add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE PkgConfig::PLATFORM)
