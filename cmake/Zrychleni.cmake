# What makes the build faster without changing what it builds.
#
# - Debian's ccache, when it is installed and no other launcher was chosen.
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

# Compile options of the test programs.
set(BL_TEST_OPTIONS $<$<CONFIG:RelWithDebInfo>:-g1>)
