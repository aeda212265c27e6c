#pragma once
// Reading and writing whole navigation files.
#include <memory>
#include <string>
#include <string_view>

#include "platform/Files.h"

// The whole content of a regular file; for a missing or unreadable file and
// for what is not a regular file (a folder, a device, a FIFO) the file
// layer's reason instead, so that reading can neither block nor run forever.
bl::FileContent CtiCelySoubor(const std::string& soubor);
// Writes the bytes through a temporary file renamed over the old one; false
// (and the old file as it was) on any failure.
bool UlozCelySoubor(const std::string& soubor, std::string_view bajty);

// A file written piece by piece through a temporary file that is renamed
// over the old one only when everything was written.
class TPostupnyZapis {
public:
    explicit TPostupnyZapis(const std::string& soubor);
    ~TPostupnyZapis();
    TPostupnyZapis(const TPostupnyZapis&) = delete;
    TPostupnyZapis& operator=(const TPostupnyZapis&) = delete;

    bool Otevreno() const;
    // Appends the bytes to the temporary file; false once anything failed.
    bool Zapis(std::string_view bajty);
    // Puts the file in place; false (and the old file as it was) when
    // anything failed.
    bool Dokonci();

private:
    struct TStav;
    std::unique_ptr<TStav> s_;
};

// The file name with the extension (".gpx") appended unless it already ends
// in it, compared without regard to case: "Trasa.GPX" stays.
std::string SPriponou(const std::string& soubor, std::string_view pripona);
// An address that may be fetched or opened in the browser: http or https
// with a host (a link read from a file may hold anything).
bool JeWebovaAdresa(std::string_view adresa);

// The name without folder, with or without its extension.
std::string JmenoSouboru(const std::string& soubor);
std::string JmenoBezPripony(const std::string& soubor);
