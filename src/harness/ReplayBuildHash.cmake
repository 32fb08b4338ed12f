# Writes the build's name for replays: a hash of the sources that define play (everything under
# src/ but the platform layer, the harness and main.cpp), by relative path and content, so every
# clone of the same sources gets the same name.
#   cmake -DSOURCE_DIR=<repo> -DOUTPUT=<header> -P ReplayBuildHash.cmake
file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h)
list(FILTER files EXCLUDE REGEX "^src/(platform|harness)/|^src/main\\.cpp$")
list(SORT files)
set(all "")
foreach(f ${files})
  file(SHA256 ${SOURCE_DIR}/${f} h)
  string(APPEND all "${f} ${h}\n")
endforeach()
string(SHA256 digest "${all}")
string(SUBSTRING ${digest} 0 16 short)
set(text "// Generated at build time: the hash of the sources that define play.\n#define VORTELLA_BUILD_HASH \"${short}\"\n")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
else()
  set(old "")
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUTPUT} "${text}")
endif()
