# Copies the fonts, our art and the icons in use into OUT, and lists them in the manifest that the game checks at launch.
# A picture is in use when the code names it, as "icons/bread" or "art/dam"; a name without a file fails the build.
set(packages ${ROOT}/assets/node_modules)

file(COPY ${packages}/vazirmatn/fonts/ttf/Vazirmatn-Medium.ttf ${packages}/vazirmatn/fonts/ttf/Vazirmatn-Bold.ttf
          ${packages}/vazirmatn/OFL.txt DESTINATION ${OUT}/fonts)
file(COPY ${packages}/fluentui-emoji/LICENSE DESTINATION ${OUT}/icons)

file(GLOB_RECURSE code ${ROOT}/src/*.cpp ${ROOT}/src/*.h)
foreach(source IN LISTS code)
  file(READ ${source} text)
  string(REGEX MATCHALL "\"(icons|art)/[a-z0-9_-]+\"" named "${text}")
  list(APPEND pictures ${named})
endforeach()
list(REMOVE_DUPLICATES pictures)

set(manifest fonts/Vazirmatn-Medium.ttf fonts/Vazirmatn-Bold.ttf)
foreach(picture IN LISTS pictures)
  string(REGEX MATCH "(icons|art)/([^\"]+)" picture ${picture})
  if(CMAKE_MATCH_1 STREQUAL "icons")
    file(COPY ${packages}/fluentui-emoji/icons/flat/${CMAKE_MATCH_2}.svg DESTINATION ${OUT}/icons)
  else()
    file(COPY ${ROOT}/assets/${picture}.svg DESTINATION ${OUT}/art)
  endif()
  list(APPEND manifest ${picture}.svg)
endforeach()

file(GLOB sounds RELATIVE ${OUT} ${OUT}/sounds/*.wav)
list(APPEND manifest ${sounds})
list(JOIN manifest "\n" lines)
file(WRITE ${OUT}/manifest.txt "${lines}\n")
