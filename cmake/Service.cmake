# The programs without a window take from this archive only the little of the platform that they use.
add_library(platform_archive STATIC $<TARGET_OBJECTS:platform>)
target_link_libraries(platform_archive INTERFACE common platform_libraries)
target_link_options(platform_archive INTERFACE $<TARGET_PROPERTY:platform,INTERFACE_LINK_OPTIONS>)

pkg_check_modules(HTTP_SERVER REQUIRED IMPORTED_TARGET cpp-httplib)
sources_in(service_sources src/service)
list(FILTER service_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(service_objects OBJECT ${service_sources})
target_link_libraries(service_objects PRIVATE common PkgConfig::HTTP_SERVER)
use_precompiled_header(service_objects)

# As objects, because nothing names the files of the routes.
add_library(service INTERFACE)
target_link_libraries(service INTERFACE $<TARGET_OBJECTS:service_objects> ${HTTP_SERVER_LINK_LIBRARIES})
add_dependencies(service service_objects)

add_executable(wildmarch-service src/service/main.cpp)
target_link_libraries(wildmarch-service PRIVATE service platform_archive)

add_executable(wildmarch-bake-sheets tools/bake/sheets/main.cpp)
target_link_libraries(wildmarch-bake-sheets PRIVATE service platform_archive)

set(packed_sheets)
foreach(name main large)
  set(folder ${PROJECT_SOURCE_DIR}/assets/sheets/${name})
  set(packed ${PROJECT_BINARY_DIR}/assets/sheets/${name}.json)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.csv)
  # Changes when a file is removed, which no remaining file's date would tell.
  file(CONFIGURE OUTPUT sheets-${name}.list CONTENT "${files}")
  add_custom_command(OUTPUT ${packed} COMMAND wildmarch-bake-sheets ${folder} ${packed}
                     DEPENDS wildmarch-bake-sheets ${files} ${PROJECT_BINARY_DIR}/sheets-${name}.list
                     COMMENT "Packing assets/sheets/${name}" VERBATIM)
  list(APPEND packed_sheets ${packed})
endforeach()

set(served_pictures)
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/assets/pictures/*.svg)
foreach(drawing IN LISTS drawings)
  string(REGEX REPLACE "svg$" "png" picture "${PROJECT_BINARY_DIR}/${drawing}")
  add_custom_command(OUTPUT "${picture}" COMMAND wildmarch-bake-pictures png "${picture}" "${PROJECT_SOURCE_DIR}/${drawing}"
                     DEPENDS wildmarch-bake-pictures "${drawing}" COMMENT "Baking ${drawing}" VERBATIM)
  list(APPEND served_pictures "${picture}")
endforeach()

add_custom_target(service-content ALL DEPENDS ${packed_sheets} ${served_pictures})
add_dependencies(wildmarch-service service-content)
