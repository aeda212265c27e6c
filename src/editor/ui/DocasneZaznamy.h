#pragma once
// Paths and places read from a file for an import: deleted with the list.
#include "model/TUkazateleNaHrany.h"
#include "model/TUkazateleNaUzly.h"

struct TDocasneHrany {
    TUkazateleNaHrany h;
    ~TDocasneHrany() { h.SmazVse(); }
};

struct TDocasnaMista {
    TUkazateleNaUzly m;
    ~TDocasnaMista() { m.SmazVse(); }
};
