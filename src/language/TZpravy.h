#pragma once
// The message texts of every form: what the forms show in their message
// boxes, and a few captions, labels and words they take from the language
// file's message keys. One member per key, grouped by the section that holds
// it (the form's global name):
//
//     bl::showMessage(NahradText(Zpravy().Form1.UlozitOblast, "#", nazev),
//                     bl::MessageKind::Question, bl::ButtonsYesNoCancel);
//
// Zpravy() gives the texts in force: the built-in Czech texts until a
// language is loaded, then the loaded language's. The language loader
// installs a new table with NastavZpravy; earlier tables are kept, so a
// reference taken from Zpravy() stays valid (worker threads may hold one),
// it just does not see a later language.
#include <exception>
#include <span>
#include <string>
#include <string_view>

struct TZpravy {
#define BL_SEKCE(s) struct TSekce##s {
#define BL_ZPRAVA(s, k, t) std::string k = t;
#define BL_KONEC_SEKCE(s) } s;
#include "language/Zpravy.inc"
#undef BL_SEKCE
#undef BL_ZPRAVA
#undef BL_KONEC_SEKCE

    // One key of the table, with the member that holds its text.
    struct TKlic {
        std::string_view Sekce;
        std::string_view Klic;
        std::string_view Vestaveny;  // the built-in Czech text
        std::string& (*Text)(TZpravy&);
    };
    // Every key, in the order of the language file.
    static std::span<const TKlic> Klice();

    std::string& Text(const TKlic& k) { return k.Text(*this); }
    const std::string& Text(const TKlic& k) const { return k.Text(const_cast<TZpravy&>(*this)); }
};

// The texts in force. Read them on the UI thread, or keep the reference a
// task was started with.
const TZpravy& Zpravy();
// Makes `zpravy` the texts in force (the language loader, on the UI thread).
void NastavZpravy(const TZpravy& zpravy);

struct TTextyKrokuItinerare;
// The words of the itinerary's steps in the texts in force.
TTextyKrokuItinerare TextyKrokuItinerare();

// What the user is told of an exception that stopped a read: a value that
// does not convert (bl::ConversionError) is named in the table's text,
// anything else is the table's unexpected error.
std::string TextChyby(const std::exception& e);

// Shows that a worker's job failed unexpectedly (bl::Worker's `failed`):
// the table's text, with the reason when there is one.
void OhlasChybuPrace(const std::string& duvod);
