#pragma once
// The folder chooser.
#include <string>

class QWidget;

// Shows the folder dialog with the title, the initial folder preselected,
// owned by `vlastnik` (the active window when null). Returns the chosen
// folder (UTF-8, without a trailing "/" except for the root), or an empty
// text on cancel. `sit` asked for the network neighbourhood, which Linux does
// not have: network folders are reached through the file system.
std::string VyberSlozku(const std::string& titulek, const std::string& pocatecniSlozka,
                        bool sit = false, QWidget* vlastnik = nullptr);
