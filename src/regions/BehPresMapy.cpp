/*
 * Loads the named maps one after another and hands each loaded one to the caller's work function,
 * turning messages raised during loading into text for the final list.
 */
#include "regions/BehPresMapy.h"

#include "platform/MessageService.h"
#include "platform/Progress.h"
#include "regions/TOblast.h"

std::string SlozkaBehu(const std::string& slozkaMap)
{
    std::string slozka = slozkaMap;
    // An empty folder stays empty, since adding the slash would make it the root "/"; "maps"
    // becomes "maps/".
    if (!slozka.empty() && slozka.back() != '/')
        slozka += '/';
    return slozka;
}

bool NactiMapuBehu(TOblast& oblast, const std::string& jmeno, const std::string& slozkaMap, std::string& duvod)
{
    // ProjdiMapy reuses one string for all maps, so an old reason would otherwise mark the next
    // map as faulty.
    duvod.clear();
    // Only this thread's messages: the reader runs on the run's worker.
    bl::ScopedThreadMessages zpravy([&duvod](const std::string& text, bl::MessageKind, int tlacitka) {
        // A later message overwrites an earlier one, so the last is kept.
        duvod = text;
        return bl::defaultAnswer(tlacitka);
    });
    oblast.NastavSoubor(jmeno);
    return oblast.NactiOblast(SlozkaBehu(slozkaMap), true, true);
}

TProchazeniMap ProjdiMapy(const std::vector<std::string>& mapy, const std::string& slozkaMap,
                          const std::atomic<bool>* zrusit, bl::ProgressSink* postup,
                          const std::function<void(TOblast& oblast)>& prace)
{
    TProchazeniMap beh;
    bl::ProgressStep krok(postup, 100, int(mapy.size()));
    std::string duvod;
    for (const std::string& jmeno : mapy) {
        if (zrusit && zrusit->load()) {
            beh.Zruseno = true;
            break;
        }
        // Destroyed at the end of each turn, so `prace` must not keep pointers into it.
        TOblast oblast;
        const bool nactena = NactiMapuBehu(oblast, jmeno, slozkaMap, duvod);
        // A map read in part is listed with the reader's reason too.
        if (!nactena || !duvod.empty())
            beh.Nenactene.push_back(duvod.empty() ? jmeno : jmeno + " (" + duvod + ")");
        if (nactena)
            prace(oblast);
        krok.step();
    }
    return beh;
}
