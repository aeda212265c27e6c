# What makes the build faster without changing what it builds.
#
# - Debian's ccache, when it is installed and no other launcher was chosen.
# - LLVM's linker when it is installed and no other linker was chosen: it
#   links a test program in about a tenth of the time of the default one,
#   and after a touch of one file linking is most of the wait.
# - Line tables only (-g1) for the test programs: a failed assertion and a
#   backtrace need no more, and full debug information of the test sources
#   took a third of their compile time. The program's code keeps -g.
# The sanitizer tree's -O1 -g1 is set with the sanitizer options in the top
# CMakeLists.txt.
find_program(BL_CCACHE ccache)
if(BL_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${BL_CCACHE})
  message(STATUS "Compiling through ${BL_CCACHE}")
endif()

if(NOT CMAKE_EXE_LINKER_FLAGS MATCHES "-fuse-ld=")
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=lld" BL_LLD)
  if(BL_LLD)
    add_link_options(-fuse-ld=lld)
    message(STATUS "Linking with lld")
  endif()
endif()

# Compile options of the test programs.
set(BL_TEST_OPTIONS $<$<CONFIG:RelWithDebInfo>:-g1>)
