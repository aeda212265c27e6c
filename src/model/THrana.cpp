#include "model/THrana.h"

#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"

THrana::THrana()
    : BodyProfilu(std::make_unique<TBody>()),
      BodyTvaru(std::make_unique<TBody>()),
      SeznamPesi(std::make_unique<TZnaceni>(MaxZnaceniPesi)),
      SeznamCyklo(std::make_unique<TZnaceni>(MaxZnaceniCyklo)),
      SeznamLyze(std::make_unique<TZnaceni>(MaxZnaceniLyze))
{
}

THrana::~THrana() = default;
