#include "model/TUzel.h"

#include "model/TData.h"
#include "model/THrana.h"
#include "model/TUkazateleNaData.h"

TUzel::TUzel() : SeznamDat(std::make_unique<TUkazateleNaData>()), Svy(std::make_unique<TSvy>()) {}

TUzel::~TUzel() = default;
