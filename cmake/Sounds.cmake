# Bakes assets/music/**.abc and assets/sounds/**.sound to Ogg files, one job a source.
pkg_check_modules(SOUND_BAKING REQUIRED IMPORTED_TARGET fluidsynth ogg vorbis vorbisenc)
find_file(SOUND_FONT TimGM6mb.sf2 PATH_SUFFIXES share/sounds/sf2 REQUIRED)

sources_in(sound_baking_sources tools/bake/sounds)
list(FILTER sound_baking_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(sound_baking STATIC ${sound_baking_sources})
target_include_directories(sound_baking PUBLIC tools)
target_link_libraries(sound_baking PRIVATE fmt::fmt PkgConfig::SOUND_BAKING)
target_compile_definitions(sound_baking PRIVATE SOUND_FONT="${SOUND_FONT}")
add_executable(wildmarch-bake-sounds tools/bake/sounds/main.cpp)
target_link_libraries(wildmarch-bake-sounds PRIVATE sound_baking)

file(GLOB_RECURSE sound_sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets
     assets/music/*.abc assets/sounds/*.sound)
set(sound_lists)
foreach(source ${sound_sources})
  cmake_path(REMOVE_EXTENSION source LAST_ONLY OUTPUT_VARIABLE name)
  set(list ${PROJECT_BINARY_DIR}/baked-sounds/${name}.list)
  add_custom_command(
    OUTPUT ${list}
    COMMAND wildmarch-bake-sounds ${PROJECT_SOURCE_DIR}/assets/${source} ${PROJECT_BINARY_DIR}/assets/${name} ${list}
    DEPENDS wildmarch-bake-sounds assets/${source}
    COMMENT "Baking ${source}"
    VERBATIM)
  list(APPEND sound_lists ${list})
endforeach()
add_custom_target(sounds ALL DEPENDS ${sound_lists})

# What a deleted source left behind would hide a reference to it.
file(GLOB_RECURSE old_sound_lists ${PROJECT_BINARY_DIR}/baked-sounds/*.list)
list(REMOVE_ITEM old_sound_lists ${sound_lists})
foreach(list ${old_sound_lists})
  file(STRINGS ${list} outputs)
  file(REMOVE ${list} ${outputs})
endforeach()
