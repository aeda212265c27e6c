cmake_minimum_required(VERSION 3.25)
# How windows reach each other: a window asks another through that form's
# methods and entry function, never through its controls or fields. Fails
# when a file of the source folder
# - reaches through a pointer into a form's generated controls (`->ui.`,
#   `->ui->`, `->ui_->`) and is not that form's own file (the .cpp or .h
#   beside a .ui of the same name);
# - assigns to a member of a form through the form's global pointer
#   (`FStopa->X = ...`, the pointers that the ui folders' headers declare
#   `extern`) and is neither that form's own file nor the program's entry
#   (mainwindow/ui/Program.cpp, mainwindow/main.cpp);
# - uses a form through its global pointer for anything but opening it:
#   only its entry functions (`Zobraz...`, `Vyber...`, `Otevri...`,
#   `Spust...`) may be called so, outside the same files. A window that
#   works with another beyond opening it is handed that window or its data
#   by whoever creates it.
# Run as: cmake -DKOREN=<source folder> -P KontrolaOken.cmake
if(NOT KOREN OR NOT IS_DIRECTORY "${KOREN}")
  message(FATAL_ERROR "KontrolaOken: no source folder (-DKOREN=<folder>)")
endif()

# The forms' global pointers and the form each belongs to.
get_filename_component(KOREN "${KOREN}" ABSOLUTE)
set(ukazatele "")
file(GLOB_RECURSE hlavicky "${KOREN}/*/ui/*.h")
foreach(h ${hlavicky})
  file(STRINGS "${h}" radky REGEX "^[ \t]*extern[ \t]+T[A-Za-z0-9_]+[ \t]*\\*[ \t]*F[A-Za-z0-9_]+[ \t]*;")
  foreach(r ${radky})
    string(REGEX REPLACE ".*\\*[ \t]*(F[A-Za-z0-9_]+)[ \t]*;.*" "\\1" u "${r}")
    list(APPEND ukazatele ${u})
  endforeach()
endforeach()
list(REMOVE_DUPLICATES ukazatele)

set(chyby "")
file(GLOB_RECURSE soubory "${KOREN}/*.cpp" "${KOREN}/*.h")
foreach(soubor ${soubory})
  file(RELATIVE_PATH jmeno "${KOREN}" "${soubor}")
  get_filename_component(slozka "${soubor}" DIRECTORY)
  get_filename_component(zaklad "${soubor}" NAME_WE)
  set(vlastniFormular FALSE)
  if(EXISTS "${slozka}/${zaklad}.ui")
    set(vlastniFormular TRUE)
  endif()
  set(vstup FALSE)
  if(jmeno MATCHES "^mainwindow/(ui/Program\\.cpp|main\\.cpp)$")
    set(vstup TRUE)
  endif()
  file(STRINGS "${soubor}" radky REGEX "->[ \t]*ui_?[ \t]*(\\.|->)|F[A-Za-z0-9_]+[ \t]*->[ \t]*[A-Za-z_]")
  foreach(r ${radky})
    string(STRIP "${r}" text)
    if(NOT vlastniFormular AND r MATCHES "->[ \t]*ui_?[ \t]*(\\.|->)")
      string(APPEND chyby "  ${jmeno}: reaches into another form's controls: ${text}\n")
    endif()
    if(NOT vstup AND r MATCHES "(^|[^A-Za-z0-9_])(F[A-Za-z0-9_]+)[ \t]*->[ \t]*[A-Za-z_][A-Za-z0-9_]*[ \t]*=[^=]")
      set(u "${CMAKE_MATCH_2}")
      string(SUBSTRING "${u}" 1 -1 forma)
      if(u IN_LIST ukazatele AND NOT zaklad STREQUAL "TF${forma}")
        string(APPEND chyby "  ${jmeno}: sets a member of the form ${u}: ${text}\n")
        continue()
      endif()
    endif()
    if(NOT vstup)
      # Brackets would group the list items below.
      string(REGEX REPLACE "[][]" " " bezZavorek "${r}")
      string(REGEX MATCHALL "(^|[^A-Za-z0-9_])F[A-Za-z0-9_]*[ \t]*->[ \t]*[A-Za-z_][A-Za-z0-9_]*" pouziti "${bezZavorek}")
      foreach(p ${pouziti})
        string(REGEX REPLACE "^[^A-Za-z0-9_]*(F[A-Za-z0-9_]*)[ \t]*->[ \t]*([A-Za-z_][A-Za-z0-9_]*)$" "\\1;\\2" dvojice "${p}")
        list(GET dvojice 0 u)
        list(GET dvojice 1 metoda)
        string(SUBSTRING "${u}" 1 -1 forma)
        if(u IN_LIST ukazatele AND NOT zaklad STREQUAL "TF${forma}"
           AND NOT metoda MATCHES "^(Zobraz|Vyber|Otevri|Spust)")
          string(APPEND chyby "  ${jmeno}: uses the form ${u} beyond opening it (${u}->${metoda}): ${text}\n")
          break()
        endif()
      endforeach()
    endif()
  endforeach()
endforeach()

if(chyby)
  message(FATAL_ERROR "A window reaches into another:\n${chyby}")
endif()
list(LENGTH ukazatele pocet)
message(STATUS "KontrolaOken: no file reaches into the controls or fields of the ${pocet} forms, nor uses one beyond opening it")
