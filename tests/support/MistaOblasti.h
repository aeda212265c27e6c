#pragma once
// A place of a region found by its name, for tests over the sample maps.
#include <gtest/gtest.h>

#include <string>

#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "regions/TOblast.h"

namespace bltest {

// The first place of that name; a test failure and null when there is none.
inline TUzel* mistoOblasti(TOblast& oblast, const std::string& nazev)
{
    for (TUzel* u : oblast.Uzly)
        if (u->Nazev == nazev)
            return u;
    ADD_FAILURE() << "no place " << nazev;
    return nullptr;
}

}  // namespace bltest
