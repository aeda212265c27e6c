#pragma once
// A job of the record editors that asks the elevation service: on a worker
// behind the wait "Zjišťování výšek" with its Storno, over `okno`. `hotovo`
// gets the job's result on the UI thread; a failure of the job is reported
// (OhlasChybuPrace), and Storno delivers nothing.
#include <string>
#include <utility>

#include "language/TZpravy.h"
#include "model/ui/TCekaniNaPraci.h"
#include "platform/Worker.h"

template <class Prace, class Hotovo>
void ZjistujVysky(QWidget* okno, Prace prace, Hotovo hotovo)
{
    auto* cekani = new TCekaniNaPraci(okno, Zpravy().VyskovaSluzba.Zjistovani, Zpravy().Cekani.Storno);
    cekani->Prace().start(
        std::move(prace),
        [cekani, hotovo = std::move(hotovo)](auto vysledek) {
            cekani->Skonci();
            hotovo(std::move(vysledek));
        },
        [cekani](const std::string& chyba) {
            cekani->Skonci();
            OhlasChybuPrace(chyba);
        });
    cekani->open();
}
