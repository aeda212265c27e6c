cmake_minimum_required(VERSION 3.25)
# Fails when a core folder of src/ includes a header of a folder above it.
# Run as: cmake -DSRC=<src folder> -P KontrolaVrstev.cmake
# Bottom to top; each folder may include itself and the folders before it.
# The forms of a folder (ui/) may use more, so they are not checked here.
# An include names its layer by its folder: "gpsdata/TTrack.h" is of
# gpsdata, which lies far below gps.
set(vrstvy platform model language gpsdata settings routes regions routing map gps diary export editor mainwindow)
set(chyby "")
set(povolene "")
foreach(slozka ${vrstvy})
  list(APPEND povolene ${slozka})
  file(GLOB soubory ${SRC}/${slozka}/*.h ${SRC}/${slozka}/*.cpp)
  # The program's entry stands above every layer.
  list(FILTER soubory EXCLUDE REGEX "/main\\.cpp$")
  foreach(soubor ${soubory})
    file(STRINGS ${soubor} radky REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z_]+/")
    foreach(radek ${radky})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z_/]+)/[^/\"]*\".*" "\\1" cil "${radek}")
      if(IS_DIRECTORY ${SRC}/${cil} AND NOT cil IN_LIST povolene)
        file(RELATIVE_PATH jmeno ${SRC} ${soubor})
        string(APPEND chyby "  ${jmeno} includes ${cil}/\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(chyby)
  message(FATAL_ERROR "A library reaches above its layer:\n${chyby}")
endif()
