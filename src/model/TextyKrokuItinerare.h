#pragma once
#include <string_view>

// The words of an itinerary step named after what changes there; a "#"
// marks each name (the language's message texts, the caller's choice).
struct TTextyKrokuItinerare {
    std::string_view ZmenaTypuCesty;  // from "#" to "#"
    std::string_view ZacatekZnaceni;
    std::string_view KonecZnaceni;
};
