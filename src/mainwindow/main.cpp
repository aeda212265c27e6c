// Bralinovka: a route planner for cyclists on offline vector maps.
#include "mainwindow/ui/Program.h"

int main(int argc, char** argv) { return SpustProgram(argc, argv); }
