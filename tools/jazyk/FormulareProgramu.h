#pragma once
// Every form of the program, created as the program creates them, each
// registering itself with the form registry. The language file generator
// tool makes data/Jazyky/Česky.ini from them, and the tests check that this
// file is current and that a language file reaches every visible text.
//
// A new form is added here in the program's creation order (the main window
// first); then rebuild data/Jazyky/Česky.ini with the target cesky_ini.
#include <QWidget>

#include <memory>
#include <vector>

std::vector<std::unique_ptr<QWidget>> VytvorFormulareProgramu();
