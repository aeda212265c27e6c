# The link graph of the targets of a source folder, for the layer check
# (KontrolaVrstev.cmake): every library and program defined there, with its
# kind, its sources and the targets it links directly, and the layer order
# that the folder's CMakeLists.txt writes in BL_VRSTVY (folders, bottom to
# top). Nothing here names a library.
#
#   include(cmake/GrafVrstev.cmake)
#   bl_graf_vrstev(<source folder> <graph file>)
#
# The graph is written when the whole project is configured, so that links
# added after this call (in later folders) are in it too.

function(bl_cile_slozky slozka vysledek)
  get_property(cile DIRECTORY ${slozka} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(podslozky DIRECTORY ${slozka} PROPERTY SUBDIRECTORIES)
  foreach(podslozka ${podslozky})
    bl_cile_slozky(${podslozka} vnorene)
    list(APPEND cile ${vnorene})
  endforeach()
  set(${vysledek} ${cile} PARENT_SCOPE)
endfunction()

function(bl_zapis_graf_vrstev slozka soubor)
  bl_cile_slozky(${slozka} cile)
  set(text "# Written by cmake/GrafVrstev.cmake when the project is configured.\n")
  string(APPEND text "set(bl_koren \"${slozka}\")\n")
  get_directory_property(vrstvy DIRECTORY ${slozka} DEFINITION BL_VRSTVY)
  string(APPEND text "set(bl_vrstvy \"${vrstvy}\")\n")
  set(zapsane "")
  foreach(cil ${cile})
    get_target_property(druh ${cil} TYPE)
    if(NOT druh MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(zdroj ${cil} SOURCE_DIR)
    get_target_property(soubory ${cil} SOURCES)
    set(vlastni "")
    foreach(s ${soubory})
      if(s MATCHES "\\$<")
        continue()
      endif()
      get_filename_component(s "${s}" ABSOLUTE BASE_DIR "${zdroj}")
      if(s MATCHES "\\.(h|hpp|cpp|inc)$")
        list(APPEND vlastni "${s}")
      endif()
    endforeach()
    get_target_property(odkazy ${cil} LINK_LIBRARIES)
    if(NOT odkazy)
      set(odkazy "")
    endif()
    # Only names: generator expressions and the directory markers CMake adds
    # for links made in another folder are no target of ours.
    list(FILTER odkazy EXCLUDE REGEX "\\$<|^::@")
    if(druh STREQUAL "EXECUTABLE")
      set(druh program)
    else()
      set(druh knihovna)
    endif()
    list(APPEND zapsane ${cil})
    string(APPEND text "set(bl_druh_${cil} ${druh})\n"
                       "set(bl_soubory_${cil} \"${vlastni}\")\n"
                       "set(bl_odkazy_${cil} \"${odkazy}\")\n")
  endforeach()
  string(APPEND text "set(bl_cile \"${zapsane}\")\n")
  file(WRITE ${soubor} "${text}")
endfunction()

function(bl_graf_vrstev slozka soubor)
  # A deferred call reads its arguments when it runs: the values go in now.
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL bl_zapis_graf_vrstev [[${slozka}]] [[${soubor}]])")
endfunction()
