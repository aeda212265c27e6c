#pragma once
// What a command does when the server or web address it needs is not set:
// no address is built in (TFNast::NaAdrese), so the user is told which key
// of section "Prostredi" of the settings file to fill in.
#include <string>
#include <string_view>

// True when `adresa` is not empty; otherwise shows the message naming the
// setting `klic` and returns false.
bool AdresaNastavena(const std::string& adresa, std::string_view klic);
