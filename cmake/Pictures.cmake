pkg_check_modules(PICTURE_BAKER REQUIRED IMPORTED_TARGET librsvg-2.0 libpng pugixml stb)
sources_in(picture_baker_sources tools/bake/pictures)
add_executable(wildmarch-bake-pictures ${picture_baker_sources} src/platform/render/AtlasIndex.cpp
               src/platform/render/Bitmap.cpp)
target_include_directories(wildmarch-bake-pictures PRIVATE tools)
target_link_libraries(wildmarch-bake-pictures PRIVATE common PkgConfig::PICTURE_BAKER)
# Every bake waits for the baker, and a sanitized one would only report the leaks of its libraries.
target_compile_options(wildmarch-bake-pictures PRIVATE -fno-sanitize=all)
target_link_options(wildmarch-bake-pictures PRIVATE -fno-sanitize=all)

# Bakes each folder of SVG files below `source` to an atlas below `baked`, and appends those to `atlases`.
function(bake_pictures source baked)
  file(GLOB_RECURSE folders CONFIGURE_DEPENDS ${source}/*.svg)
  list(TRANSFORM folders REPLACE "/[^/]*$" "")
  list(REMOVE_DUPLICATES folders)
  foreach(folder IN LISTS folders)
    file(GLOB files "${folder}/*.svg")
    string(REPLACE ${source} ${baked} output "${folder}")
    file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} "${folder}")
    add_custom_command(OUTPUT "${output}/sprites.atlas" COMMAND wildmarch-bake-pictures atlas "${output}" ${files}
                       DEPENDS wildmarch-bake-pictures ${files} COMMENT "Baking ${name}" VERBATIM)
    list(APPEND atlases "${output}/sprites.atlas")
  endforeach()
  set(atlases ${atlases} PARENT_SCOPE)
endfunction()

bake_pictures(${PROJECT_SOURCE_DIR}/assets/art ${PROJECT_BINARY_DIR}/assets/art)
bake_pictures(${PROJECT_SOURCE_DIR}/tests/assets/art ${PROJECT_BINARY_DIR}/assets/art/tests)
add_custom_target(pictures ALL DEPENDS ${atlases})

# The atlas of a folder that is gone would go on answering for its sprites.
file(GLOB_RECURSE leftovers ${PROJECT_BINARY_DIR}/assets/sprites.atlas)
list(REMOVE_ITEM leftovers ${atlases})
if(leftovers)
  file(REMOVE ${leftovers})
endif()
