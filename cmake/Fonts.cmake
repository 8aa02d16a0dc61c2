# Links the system's font files into the built assets, where the fonts of assets/fonts find them.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/assets/fonts)
foreach(name Quicksand-Bold.ttf NotoSansCJK-Bold.ttc)
  find_file(FONT_${name} ${name} PATH_SUFFIXES share/fonts/truetype/quicksand share/fonts/opentype/noto REQUIRED)
  file(CREATE_LINK ${FONT_${name}} ${PROJECT_BINARY_DIR}/assets/fonts/${name} SYMBOLIC)
endforeach()
