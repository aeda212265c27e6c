#pragma once
// A place of a region found by its name, for tests over the sample maps.
#include <string>

class TOblast;
class TUzel;

namespace bltest {

// The first place of that name; a test failure and null when there is none.
TUzel* mistoOblasti(TOblast& oblast, const std::string& nazev);

}  // namespace bltest
