// The layer check on small projects of its own: each case is a tree of four
// libraries and a program, configured with CMake (which writes the link
// graph as the real build does) and then checked. The layers, bottom to top:
// dole, vedle, nahore, nahore/ui.
//
//   bl_dole          src/dole        the bottom
//   bl_vedle         src/vedle       links bl_dole (privately); below
//                                    bl_nahore, but neither links the other
//   bl_nahore        src/nahore      links bl_dole
//   bl_nahore_ui     src/nahore/ui   links bl_nahore and QtWidgets
//   program          src/program     links bl_nahore_ui
#include <gtest/gtest.h>


#include <map>
#include <string>

#include "cmake/MalyStrom.h"
#include "support/TestSupport.h"

namespace {

const std::map<std::string, std::string> zakladniSoubory = {
    {"dole/D.h", "#pragma once\n#include \"dole/Texty.inc\"\n#include <vector>\n"},
    {"dole/Texty.inc", "// texts\n"},
    {"dole/D.cpp", "#include \"dole/D.h\"\n"},
    {"nahore/N.h", "#pragma once\n#include \"dole/D.h\"\n"},
    // Beside the file, and a generated header that is no file of ours.
    {"nahore/N.cpp", "#include \"N.h\"\n#include \"ui_Generovany.h\"\n"},
    {"vedle/V.h", "#pragma once\n"},
    {"vedle/V.cpp", "#include \"vedle/V.h\"\n#include \"dole/D.h\"\n"},
    {"nahore/ui/F.h", "#pragma once\n#include \"nahore/N.h\"\n"},
    // The bottom through the links of bl_nahore.
    {"nahore/ui/F.cpp", "#include \"nahore/ui/F.h\"\n  #  include \"dole/D.h\"\n"},
    {"program/main.cpp", "#include \"nahore/ui/F.h\"\nint main() { return 0; }\n"},
};

const char* const zakladniKnihovny = R"(
set(BL_VRSTVY dole vedle nahore nahore/ui)
function(knihovna jmeno slozka)
  file(GLOB zdroje CONFIGURE_DEPENDS ${slozka}/*.cpp ${slozka}/*.h)
  add_library(${jmeno} STATIC ${zdroje})
  target_include_directories(${jmeno} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()
knihovna(bl_dole dole)
knihovna(bl_nahore nahore)
target_link_libraries(bl_nahore PUBLIC bl_dole)
knihovna(bl_vedle vedle)
target_link_libraries(bl_vedle PRIVATE bl_dole)
knihovna(bl_nahore_ui nahore/ui)
target_link_libraries(bl_nahore_ui PUBLIC bl_nahore Qt6::Widgets)
add_executable(program program/main.cpp)
target_link_libraries(program PRIVATE bl_nahore_ui)
)";

struct Pripad {
    const char* nazev;
    // Appended to src/CMakeLists.txt.
    std::string cmake;
    // Files written or appended to (a line each) over the tree above.
    std::map<std::string, std::string> soubory;
    // What the check reports; empty: it passes.
    std::string hlaseni;
};

void PrintTo(const Pripad& p, std::ostream* os) { *os << p.nazev; }

using malystrom::spust;
using malystrom::Vysledek;
using malystrom::zapis;

class KontrolaVrstev : public ::testing::TestWithParam<Pripad> {};

TEST_P(KontrolaVrstev, OnASmallProject)
{
    const Pripad& p = GetParam();
    const QString koren = bltest::freshDir(QStringLiteral("vrstvy-") + p.nazev);
    zapis(koren + "/CMakeLists.txt",
          "cmake_minimum_required(VERSION 3.25)\nproject(Pokus LANGUAGES CXX)\n"
          "include(" BL_SOURCE_DIR "/cmake/GrafVrstev.cmake)\n"
          "add_library(Qt6::Widgets INTERFACE IMPORTED)\n"
          "add_subdirectory(src)\n"
          "bl_graf_vrstev(${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/graf.cmake)\n",
          false);
    zapis(koren + "/src/CMakeLists.txt", zakladniKnihovny + p.cmake, false);
    for (const auto& [jmeno, text] : zakladniSoubory)
        zapis(koren + "/src/" + QString::fromStdString(jmeno), text, false);
    for (const auto& [jmeno, text] : p.soubory)
        zapis(koren + "/src/" + QString::fromStdString(jmeno), text + "\n", true);

    const Vysledek konfigurace = spust({"-S", koren, "-B", koren + "/b", "-G", QStringLiteral(BL_CMAKE_GENERATOR),
                                        "-DCMAKE_CXX_COMPILER=" BL_CXX_COMPILER});
    ASSERT_EQ(konfigurace.kod, 0) << konfigurace.vystup;
    const Vysledek kontrola =
        spust({"-DGRAF=" + koren + "/b/graf.cmake", "-P", QStringLiteral(BL_SOURCE_DIR "/cmake/KontrolaVrstev.cmake")});
    if (p.hlaseni.empty()) {
        EXPECT_EQ(kontrola.kod, 0) << kontrola.vystup;
    } else {
        EXPECT_NE(kontrola.kod, 0) << kontrola.vystup;
        EXPECT_NE(kontrola.vystup.find(p.hlaseni), std::string::npos) << kontrola.vystup;
    }
}

const Pripad pripady[] = {
    {"IncludesAlongTheLinksPass", {}, {}, {}},
    {"TheBottomIncludesALibraryAboveIt",
     {},
     {{"dole/D.cpp", "#include \"nahore/N.h\""}},
     "dole/D.cpp includes nahore/N.h of bl_nahore, which does not stand below bl_dole in the layer order"},
    // The map view and the route planning stand so: neither links the other.
    {"ALibraryIncludesALowerOneItDoesNotLink",
     {},
     {{"nahore/N.cpp", "#include \"vedle/V.h\""}},
     "nahore/N.cpp includes vedle/V.h of bl_vedle, which bl_nahore does not link"},
    // Linked, but against the order: the include is refused with the link.
    {"AnIncludeAlongALinkThatRunsUp",
     "target_link_libraries(bl_vedle PUBLIC bl_nahore)\n",
     {{"vedle/V.cpp", "#include \"nahore/N.h\""}},
     "vedle/V.cpp includes nahore/N.h of bl_nahore, which does not stand below bl_vedle in the layer order"},
    {"ALinkRunsUpTheOrder",
     "target_link_libraries(bl_vedle PUBLIC bl_nahore)\n",
     {},
     "bl_vedle links bl_nahore, which does not stand below it in the layer order"},
    // A window band in the core's order: the lower subsystem's windows
    // do not link the higher one's.
    {"AWindowLinksAWindowAboveIt",
     "knihovna(bl_vedle_ui vedle/ui)\ntarget_link_libraries(bl_vedle_ui PUBLIC bl_vedle)\n"
     "set(BL_VRSTVY dole vedle nahore nahore/ui vedle/ui)\n"
     "target_link_libraries(bl_nahore_ui PUBLIC bl_vedle_ui)\n",
     {{"vedle/ui/W.h", "#pragma once"}},
     "bl_nahore_ui links bl_vedle_ui, which does not stand below it in the layer order"},
    {"AWindowIncludesACoreLibraryItDoesNotLink",
     {},
     {{"nahore/ui/F.cpp", "#include \"vedle/V.h\""}},
     "nahore/ui/F.cpp includes vedle/V.h of bl_vedle, which bl_nahore_ui does not link"},
    {"ACoreLibraryIncludesAWindow",
     {},
     {{"nahore/N.h", "#include \"nahore/ui/F.h\""}},
     "nahore/N.h includes nahore/ui/F.h of bl_nahore_ui, which does not stand below bl_nahore in the layer order"},
    {"AProgramIncludesWhatItDoesNotLink",
     {},
     {{"program/main.cpp", "#include \"vedle/V.h\""}},
     "program/main.cpp includes vedle/V.h of bl_vedle, which program does not link"},
    {"AHeaderOfNoLibrary",
     {},
     {{"volne/X.h", "#pragma once"}, {"nahore/N.cpp", "#include \"volne/X.h\""}},
     "nahore/N.cpp includes volne/X.h, which belongs to no library"},
    {"AFolderOfNoLibrary", {}, {{"nahore/model/M.h", "#pragma once"}}, "nahore/model/M.h belongs to no library"},
    // A new folder with its library needs no edit of the check, only its
    // place in the order: then its links and includes are checked like the
    // others'.
    {"ANewLibraryAboveTheOthers",
     "knihovna(bl_novy novy)\ntarget_link_libraries(bl_novy PUBLIC bl_nahore bl_vedle)\n"
     "list(APPEND BL_VRSTVY novy)\n",
     {{"novy/A.cpp", "#include \"nahore/N.h\"\n#include \"vedle/V.h\"\n#include \"dole/D.h\""}},
     {}},
    {"ANewLibraryWithoutAPlace",
     "knihovna(bl_novy novy)\ntarget_link_libraries(bl_novy PUBLIC bl_nahore)\n",
     {{"novy/A.cpp", "#include \"nahore/N.h\""}},
     "bl_novy (novy/) has no place in the layer order"},
    {"ANewLibraryIsChecked",
     "knihovna(bl_novy novy)\ntarget_link_libraries(bl_novy PUBLIC bl_nahore)\nlist(APPEND BL_VRSTVY novy)\n",
     {{"novy/A.cpp", "#include \"nahore/N.h\"\n#include \"vedle/V.h\""}},
     "novy/A.cpp includes vedle/V.h of bl_vedle, which bl_novy does not link"},
    {"ACoreLibraryLinksAWindowLibrary",
     "target_link_libraries(bl_vedle PUBLIC bl_nahore_ui)\n",
     {},
     "bl_vedle is a core library and links the window library bl_nahore_ui"},
    {"ACoreLibraryLinksQtWidgets",
     "target_link_libraries(bl_vedle PUBLIC Qt6::Widgets)\n",
     {},
     "bl_vedle is a core library and links QtWidgets"},
    {"TwoLibrariesInOneFolder",
     "add_library(bl_druha STATIC dole/E.cpp)\n",
     {{"dole/E.cpp", "#include \"dole/D.h\""}},
     "dole/ holds files of bl_dole and bl_druha: a folder is one layer"},
    {"LinksInACircle",
     "target_link_libraries(bl_dole PUBLIC bl_vedle)\n",
     {},
     "the links run in a circle: bl_dole -> bl_vedle -> bl_dole"},
};

INSTANTIATE_TEST_SUITE_P(Pripady, KontrolaVrstev, ::testing::ValuesIn(pripady),
                         [](const auto& info) { return std::string(info.param.nazev); });

}  // namespace
