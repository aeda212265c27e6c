/*
 * Works in two stages. The loop reads each file, fills a trip and puts its file into the archive
 * session, while the finished trips wait in a local list; the diary receives them only after the
 * session has closed successfully. A file without a route adds its error text and the loop goes
 * on, whereas an archive failure ends the run with no trip added.
 */
#include "diary/PridaniVyletu.h"

#include <climits>
#include <unordered_set>

#include "diary/CasDeniku.h"
#include "diary/StopaVyletu.h"
#include "diary/TDenik.h"
#include "diary/TVylet.h"
#include "language/TZpravy.h"
#include "platform/MessageService.h"
#include "platform/Progress.h"

namespace {

// The id after `id`; past the largest int the smallest one nobody holds.
int dalsiId(int id, const TDenik& denik, const std::unordered_set<int>& pouzita)
{
    if (id < INT_MAX)
        return id + 1;
    // The ids given in this run belong to trips that the diary does not hold yet, so both sets
    // count as taken. The copy keeps the caller's set free of the diary's ids.
    std::unordered_set<int> obsazena = pouzita;
    for (int i = 0; i < denik.PocetVyletu(); ++i)
        obsazena.insert(denik.DejVylet(i)->ID);
    // The first gap from 0 up wins: with 0, 1 and 3 taken the result is 2.
    int volne = 0;
    while (obsazena.count(volne))
        ++volne;
    return volne;
}

}  // namespace

TVysledekPridani PridejVylety(TDenik& denik, const std::vector<std::string>& soubory, const TSpolecneUdaje& udaje,
                              const std::string& slozkaMap, bl::ProgressSink* postup)
{
    TVysledekPridani vysledek;
    std::vector<std::unique_ptr<TVylet>> nove;
    std::unordered_set<int> pouzita;
    TUpravaArchivu archiv(denik);
    int id = -1;
    for (size_t i = 0; i < soubory.size(); ++i) {
        const std::string& soubor = soubory[i];
        id = i == 0 ? denik.NoveId() : dalsiId(id, denik, pouzita);
        pouzita.insert(id);
        const TStopaSouboru s = PrectiStopu(soubor, slozkaMap, postup, 90);
        if (postup)
            postup->setPosition(0);
        if (!s.Trasa) {
            vysledek.Chyby.push_back(s.Chyba);
            continue;
        }
        auto v = std::make_unique<TVylet>();
        v->ID = id;
        v->Poznamka = udaje.Poznamka;
        v->Pocasi = udaje.Pocasi;
        v->Vitr = udaje.Vitr;
        v->Kolo = udaje.Kolo;
        v->Nazev = s.Nazev;
        if (s.ZGps) {
            v->MaxRychlost = denik::ZaokrouhliNaDesetiny(s.MaxRychlost);
            v->Od = s.PrvniCas;
            v->Do = s.PosledniCas;
            // A track without dates is dated today.
            v->Datum = s.PrvniDatum != 0 ? s.PrvniDatum : denik::Dnes();
            // Dates count whole days and times are fractions of a day, so a ride over midnight
            // comes out right: from 23:00 to 01:00 the next day is 2/24. A difference that is not
            // positive is stored as 0.
            const double doba = (s.PosledniDatum + s.PosledniCas) - (s.PrvniDatum + s.PrvniCas);
            v->Cas = doba > 0 ? doba : 0;
        }
        v->Delka = denik::ZaokrouhliNaDesetiny(s.Delka);
        // Cas is in days: 30 km in 0.0625 of a day is 1.5 hours, so 20 km/h. The test also
        // prevents a division by zero.
        if (v->Cas > 0)
            v->PrumernaRychlost = denik::ZaokrouhliNaDesetiny(v->Delka / (v->Cas * 24));
        v->NastVyska = denik::ZaokrouhliNaDesetiny(s.Stoupani);
        v->SjetaVyska = denik::ZaokrouhliNaDesetiny(s.Klesani);
        if (!archiv.Vloz(*v, soubor)) {
            // The working archive cannot take files: nothing is added.
            bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
            vysledek.ChybaArchivu = true;
            return vysledek;
        }
        nove.push_back(std::move(v));
    }
    if (nove.empty())
        return vysledek;
    if (!archiv.Zavri()) {
        vysledek.ChybaArchivu = true;
        return vysledek;
    }
    for (auto& v : nove) {
        // The pointer must be taken before the move, which leaves `v` null.
        vysledek.Pridane.push_back(v.get());
        denik.PridejVylet(std::move(v));
    }
    return vysledek;
}
