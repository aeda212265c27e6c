/*
 * Searches a region's places in list order for an exact name; a miss is a non-fatal failure, so
 * the caller goes on with null.
 */
#include "support/MistaOblasti.h"

#include <gtest/gtest.h>

#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "regions/TOblast.h"

namespace bltest {

TUzel* mistoOblasti(TOblast& oblast, const std::string& nazev)
{
    for (TUzel* u : oblast.Uzly)
        if (u->Nazev == nazev)
            return u;
    ADD_FAILURE() << "no place " << nazev;
    return nullptr;
}

}  // namespace bltest
